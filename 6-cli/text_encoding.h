#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The charsets of trntool's text: what comes in is read in any charset
// iconv knows and turned into UTF-8 for the core's edge; what goes out is
// turned from UTF-8 into the charset the user reads.

// Whether iconv can convert from and to the charset.
bool IsKnownEncoding(const std::string& name);

// A charset as found or chosen: its iconv name and whether the text starts
// with (or is to start with) a byte-order mark.
struct TextEncoding {
  std::string name;
  bool mark = false;
};

// The charset of text that starts with `head` (a few KiB, or all of a
// shorter text): a byte-order mark of UTF-8 or UTF-16 decides; else UTF-8
// when the head is well-formed UTF-8 (a sequence cut at its end allowed);
// else the fallback code page.
TextEncoding DetectEncoding(std::string_view head, const std::string& fallbackCodePage);

// Reads text in pieces into UTF-8. A byte-order mark at the start is
// dropped. UTF-8 that is not well-formed is read byte for byte in the
// fallback code page, so that a text that mixes the two loses nothing; in
// another charset a unit (one byte, two in UTF-16) that fits no character
// gives one U+FFFD.
class TextDecoder {
 public:
  TextDecoder(const TextEncoding& encoding, const std::string& fallbackCodePage);
  ~TextDecoder();
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;

  // Appends the UTF-8 form of the bytes; a character cut at their end
  // waits for the next piece.
  void Decode(std::string_view bytes, std::string& utf8);
  // Ends the text: a character left cut short becomes U+FFFD.
  void Finish(std::string& utf8);

 private:
  void DecodeUtf8(std::string_view bytes, std::string& utf8);
  void DecodeIconv(std::string_view bytes, std::string& utf8);

  void* iconv_ = nullptr;  // null for UTF-8
  size_t unitBytes_ = 1;   // the bytes a unit iconv cannot read costs
  std::string fallbackUtf8_[256];
  std::string pending_;
  bool started_ = false;
  bool mark_ = false;
};

// Writes UTF-8 text in a charset, a byte-order mark first when asked for.
// A character the charset lacks becomes '?' and is counted.
class TextEncoder {
 public:
  explicit TextEncoder(const TextEncoding& encoding);
  ~TextEncoder();
  TextEncoder(const TextEncoder&) = delete;
  TextEncoder& operator=(const TextEncoder&) = delete;

  // The bytes of the UTF-8 text (the mark before the first).
  std::string Encode(std::string_view utf8);
  std::uint64_t Lost() const { return lost_; }

 private:
  void* iconv_ = nullptr;  // null for UTF-8
  std::string name_;
  std::string replacement_ = "?";  // '?' in the charset
  bool markDue_ = false;
  std::string pending_;
  std::uint64_t lost_ = 0;
};
