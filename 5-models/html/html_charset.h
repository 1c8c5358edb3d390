#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The charset of an HTML page: found in its byte-order mark or its META
// declarations, and declared anew when the page is written in another.

// Whether two names are of one charset: letter case aside, "windows-1250"
// is "CP1250" and "UTF8" is "UTF-8".
bool SameCharset(const std::string& a, const std::string& b);

// The name a page declares for a charset: "windows-1250" for "CP1250".
std::string HtmlCharsetName(const std::string& name);

// The charset a page declares: its byte-order mark ("UTF-8", "UTF-16LE",
// "UTF-16BE"), else the charset of its first META declaration within the
// first 4096 bytes (as written); empty when it names none.
std::string DetectHtmlCharset(std::string_view bytes);
// Makes the page declare the charset (windows-1250 unless named): every
// charset declaration is set to it; a page with none gets one after its
// HEAD tag, or, without HEAD, the header "<HTML><HEAD><META ...>" in front.
std::string DeclareHtmlCharset(const std::string& page, const std::string& charset = "windows-1250");

// The same for a page that comes in pieces: the first 64 KiB decide where a
// declaration goes when the page has none there, and a tag cut between two
// pieces is held back until its end has come (up to 4 KiB of it).
class CharsetDeclarer {
 public:
  explicit CharsetDeclarer(std::string charset = "windows-1250") : charset_(std::move(charset)) {}
  // Appends what can be written of the page so far; `last` with its end.
  void Add(std::string_view piece, bool last, std::string& out);

 private:
  void Flush(std::string_view text, std::string& out);

  std::string charset_;
  std::string held_;
  bool started_ = false;
};
