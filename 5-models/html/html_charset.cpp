#include "5-models/html/html_charset.h"

#include <algorithm>

namespace {

constexpr size_t kDetectBytes = 4096;
constexpr size_t kFirstPiece = 64 * 1024;
constexpr size_t kLongestHeldTag = 4096;
std::string CharsetMeta(const std::string& charset) {
  return "<META content=\"text/html; charset=" + charset + "\" http-equiv=Content-Type>";
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool IsValueChar(char c) { return IsWordChar(c) || c == ':' || c == '.' || c == '-'; }

// The first place at or after `from` where the lower-case word stands,
// letter case ignored; npos when none.
size_t FindNoCase(std::string_view text, std::string_view lower, size_t from) {
  if (lower.empty() || text.size() < lower.size()) return std::string_view::npos;
  for (size_t i = from; i + lower.size() <= text.size(); ++i) {
    if (LowerAscii(text[i]) != lower[0]) continue;
    size_t k = 1;
    while (k < lower.size() && LowerAscii(text[i + k]) == lower[k]) ++k;
    if (k == lower.size()) return i;
  }
  return std::string_view::npos;
}

// A tag name "<name" followed by a word boundary, from `from` on.
size_t FindTag(std::string_view text, std::string_view lowerName, size_t from) {
  for (size_t at = FindNoCase(text, lowerName, from); at != std::string_view::npos;
       at = FindNoCase(text, lowerName, at + 1)) {
    const size_t after = at + lowerName.size();
    if (after == text.size() || !IsWordChar(text[after])) return at;
  }
  return std::string_view::npos;
}

// The value of a "charset = value" that starts at `at`: [start, end), or
// false when none starts there.
bool CharsetValueAt(std::string_view text, size_t at, size_t& start, size_t& end) {
  size_t i = at + 7;  // "charset"
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i >= text.size() || text[i] != '=') return false;
  ++i;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '"' || text[i] == '\'')) ++i;
  while (i < text.size() && IsSpace(text[i])) ++i;
  start = i;
  while (i < text.size() && IsValueChar(text[i])) ++i;
  end = i;
  return end > start;
}

// Finds the charset values of META tags one after another, each search
// going on where the last one ended; linear in the text however many
// unfinished META tags it holds.
class MetaCharsets {
 public:
  explicit MetaCharsets(std::string_view text) : text_(text) {}

  // The next value at or after `from`: [start, end).
  bool Next(size_t from, size_t& start, size_t& end) {
    for (size_t meta = FindTag(text_, "<meta", from); meta != std::string_view::npos;
         meta = FindTag(text_, "<meta", meta + 1)) {
      // Both ends are kept between the tags, for the many unfinished
      // tags of a hostile page share them.
      if (close_ == std::string_view::npos || close_ < meta)
        close_ = std::min(text_.find('>', meta), text_.size());
      const size_t close = close_;
      // The first "charset = value" after the tag's name and before its end.
      if (valueAt_ == std::string_view::npos || valueAt_ < meta + 5) FindValue(meta + 5);
      if (valueAt_ < close) {
        start = valueStart_;
        end = valueEnd_;
        return true;
      }
    }
    return false;
  }

 private:
  void FindValue(size_t from) {
    valueAt_ = std::string_view::npos;
    for (size_t at = FindNoCase(text_, "charset", from); at != std::string_view::npos;
         at = FindNoCase(text_, "charset", at + 1)) {
      if (CharsetValueAt(text_, at, valueStart_, valueEnd_)) {
        valueAt_ = at;
        return;
      }
    }
    valueAt_ = text_.size();
  }

  std::string_view text_;
  size_t close_ = std::string_view::npos;
  size_t valueAt_ = std::string_view::npos;
  size_t valueStart_ = 0, valueEnd_ = 0;
};

// Appends the text with every META charset value set to the charset;
// answers how many there were.
int RewriteMetaCharsets(std::string_view text, const std::string& charset, std::string& out) {
  MetaCharsets metas(text);
  int count = 0;
  size_t done = 0, start = 0, end = 0;
  while (metas.Next(done, start, end)) {
    out.append(text.substr(done, start - done)).append(charset);
    done = end;
    ++count;
  }
  out.append(text.substr(done));
  return count;
}

// Where a declaration goes in a page without one: after its HEAD tag, or
// npos when it has none.
size_t AfterHeadTag(std::string_view text) {
  const size_t head = FindTag(text, "<head", 0);
  if (head == std::string_view::npos) return head;
  const size_t close = text.find('>', head);
  return close == std::string_view::npos ? close : close + 1;
}

void DeclareInto(std::string_view page, const std::string& charset, std::string& out) {
  std::string rewritten;
  if (RewriteMetaCharsets(page, charset, rewritten) > 0) {
    out += rewritten;
    return;
  }
  const size_t after = AfterHeadTag(page);
  if (after == std::string_view::npos) {
    out.append("<HTML><HEAD>").append(CharsetMeta(charset)).append(page);
  } else {
    out.append(page.substr(0, after)).append(CharsetMeta(charset)).append(page.substr(after));
  }
}

std::string CanonicalCharset(const std::string& name) {
  std::string upper = name;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (upper.rfind("WINDOWS-", 0) == 0) upper = "CP" + upper.substr(8);
  if (upper == "UTF8") upper = "UTF-8";
  return upper;
}

}  // namespace

bool SameCharset(const std::string& a, const std::string& b) {
  return CanonicalCharset(a) == CanonicalCharset(b);
}

std::string HtmlCharsetName(const std::string& name) {
  for (const char* page : {"CP1250", "CP1251", "CP1252"})
    if (SameCharset(name, page)) return std::string("windows-") + (page + 2);
  return name;
}

std::string DetectHtmlCharset(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return "UTF-8";
  if (bytes.substr(0, 2) == "\xFF\xFE") return "UTF-16LE";
  if (bytes.substr(0, 2) == "\xFE\xFF") return "UTF-16BE";
  const std::string_view head = bytes.substr(0, kDetectBytes);
  size_t start = 0, end = 0;
  if (MetaCharsets(head).Next(0, start, end)) return std::string(head.substr(start, end - start));
  return {};
}

std::string DeclareHtmlCharset(const std::string& page, const std::string& charset) {
  std::string out;
  DeclareInto(page, charset, out);
  return out;
}

void CharsetDeclarer::Add(std::string_view piece, bool last, std::string& out) {
  held_.append(piece);
  if (!started_ && !last && held_.size() < kFirstPiece) return;
  // A tag whose end has not come yet waits for the next piece.
  size_t keep = held_.size();
  if (!last) {
    const size_t open = held_.rfind('<');
    if (open != std::string::npos && held_.find('>', open) == std::string::npos &&
        held_.size() - open <= kLongestHeldTag)
      keep = open;
  }
  Flush(std::string_view(held_).substr(0, keep), out);
  held_.erase(0, keep);
  if (last && !held_.empty()) {
    Flush(held_, out);
    held_.clear();
  }
}

void CharsetDeclarer::Flush(std::string_view text, std::string& out) {
  if (text.empty() && started_) return;
  if (!started_) {
    started_ = true;
    DeclareInto(text, charset_, out);
  } else {
    RewriteMetaCharsets(text, charset_, out);
  }
}
