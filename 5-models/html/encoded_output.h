#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class FileReplacement;

// The output of a file translation in the charset the user reads: the
// engine's 8-bit text (markup in the source language's code page,
// translations in the target's) converted on its way to the file. A
// character the charset lacks becomes a numeric reference in a page and
// '?' in a text, and is counted. Without a charset the bytes are written
// as they come.
class EncodedOutput {
 public:
  // `mark`: the text starts with the charset's byte-order mark.
  EncodedOutput(FileReplacement& out, std::string charset, bool mark, bool html);
  ~EncodedOutput();
  EncodedOutput(const EncodedOutput&) = delete;
  EncodedOutput& operator=(const EncodedOutput&) = delete;

  // Writes the bytes of the code page; false when the write failed.
  bool Write(std::string_view bytes, const char* codePage);
  std::uint64_t Lost() const { return lost_; }

 private:
  std::string Convert(std::string_view utf8);

  FileReplacement& out_;
  std::string charset_;
  void* iconv_ = nullptr;  // null when UTF-8 goes out as it is
  bool markDue_ = false;
  bool html_ = false;
  std::uint64_t lost_ = 0;
};
