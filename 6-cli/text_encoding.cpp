#include "6-cli/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "2-foundation/code_page.h"
#include "2-foundation/iconv_run.h"
#include "5-models/html/html_charset.h"

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

bool IsUtf8(const std::string& name) { return SameCharset(name, "UTF-8"); }

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that
// starts none.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Whether the second byte may follow the lead (no overlong form, no
// surrogate, nothing past U+10FFFF).
bool SecondFits(unsigned char lead, unsigned char second) {
  if ((second & 0xC0) != 0x80) return false;
  if (lead == 0xE0) return second >= 0xA0;
  if (lead == 0xED) return second < 0xA0;
  if (lead == 0xF0) return second >= 0x90;
  if (lead == 0xF4) return second < 0x90;
  return true;
}

// The well-formed sequence at the start of `bytes`: its length; 0 when
// the bytes start no sequence; npos when they are cut short before its end.
size_t WellFormedLength(std::string_view bytes) {
  const unsigned char lead = static_cast<unsigned char>(bytes[0]);
  const size_t length = SequenceLength(lead);
  if (length <= 1) return length;
  for (size_t k = 1; k < length; ++k) {
    if (k >= bytes.size()) return std::string_view::npos;
    const unsigned char c = static_cast<unsigned char>(bytes[k]);
    if (k == 1 ? !SecondFits(lead, c) : (c & 0xC0) != 0x80) return 0;
  }
  return length;
}

// The unit size Iconv is given when it reads UTF-8: a bad sequence costs
// its whole well-formed prefix.
constexpr size_t kFromUtf8 = 0;

// Converts what iconv can of `in` into `out`; a unit it cannot read (or a
// character it cannot write) becomes `replacement`, counted in `lost`.
// `unitBytes` is the input charset's unit (kFromUtf8 for UTF-8), so that a
// lone UTF-16 surrogate costs its two bytes and the rest stays in step.
// Answers the bytes taken: a sequence cut at the end stays untaken.
size_t Iconv(iconv_t cd, std::string_view in, std::string& out, std::string_view replacement,
             std::uint64_t& lost, size_t unitBytes) {
  std::string_view rest = in;
  while (!rest.empty()) {
    const int stop = IconvAppend(cd, rest, out);
    if (stop == 0 || stop == EINVAL) break;
    // From UTF-8 the whole character goes; else one unit.
    size_t skip = unitBytes;
    if (unitBytes == kFromUtf8) {
      const size_t length = WellFormedLength(rest);
      skip = length == 0 || length == std::string_view::npos ? 1 : length;
    }
    out.append(replacement);
    ++lost;
    rest.remove_prefix(std::min(skip, rest.size()));
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return in.size() - rest.size();
}

std::string MarkOf(const std::string& name) {
  if (IsUtf8(name)) return "\xEF\xBB\xBF";
  if (SameCharset(name, "UTF-16LE")) return "\xFF\xFE";
  if (SameCharset(name, "UTF-16BE")) return "\xFE\xFF";
  return {};
}

}  // namespace

bool IsKnownEncoding(const std::string& name) {
  if (name.empty()) return false;
  const iconv_t in = iconv_open("UTF-8", name.c_str());
  if (in == kNoConverter) return false;
  iconv_close(in);
  const iconv_t out = iconv_open(name.c_str(), "UTF-8");
  if (out == kNoConverter) return false;
  iconv_close(out);
  return true;
}

TextEncoding DetectEncoding(std::string_view head, const std::string& fallbackCodePage) {
  if (head.substr(0, 3) == "\xEF\xBB\xBF") return {"UTF-8", true};
  if (head.substr(0, 2) == "\xFF\xFE") return {"UTF-16LE", true};
  if (head.substr(0, 2) == "\xFE\xFF") return {"UTF-16BE", true};
  for (size_t i = 0; i < head.size();) {
    const size_t length = WellFormedLength(head.substr(i));
    if (length == std::string_view::npos) break;  // cut by the end of the head
    if (length == 0) return {fallbackCodePage, false};
    i += length;
  }
  return {"UTF-8", false};
}

// ---- reading ----

TextDecoder::TextDecoder(const TextEncoding& encoding, const std::string& fallbackCodePage)
    : mark_(encoding.mark) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    fallbackUtf8_[b] = b < 0x80 ? byte : CodePageToUtf8(byte, fallbackCodePage.c_str());
  }
  if (IsUtf8(encoding.name)) return;
  const iconv_t cd = iconv_open("UTF-8", encoding.name.c_str());
  if (cd != kNoConverter) iconv_ = cd;
  unitBytes_ = CharsetUnitBytes(encoding.name);
}

TextDecoder::~TextDecoder() {
  if (iconv_ != nullptr) iconv_close(static_cast<iconv_t>(iconv_));
}

void TextDecoder::Decode(std::string_view bytes, std::string& utf8) {
  std::string joined;
  if (!pending_.empty()) {
    joined = pending_;
    joined.append(bytes);
    pending_.clear();
    bytes = joined;
  }
  if (!started_ && mark_) {
    // The mark may come cut over the first pieces.
    const size_t markLength = iconv_ == nullptr ? 3 : 2;
    if (bytes.size() < markLength) {
      pending_.assign(bytes);
      return;
    }
    bytes.remove_prefix(markLength);
  }
  started_ = true;
  if (iconv_ == nullptr)
    DecodeUtf8(bytes, utf8);
  else
    DecodeIconv(bytes, utf8);
}

void TextDecoder::DecodeUtf8(std::string_view bytes, std::string& utf8) {
  size_t i = 0;
  while (i < bytes.size()) {
    const size_t length = WellFormedLength(bytes.substr(i));
    if (length == std::string_view::npos) {
      pending_.assign(bytes.substr(i));
      return;
    }
    if (length == 0) {
      utf8 += fallbackUtf8_[static_cast<unsigned char>(bytes[i])];
      ++i;
    } else {
      utf8.append(bytes.substr(i, length));
      i += length;
    }
  }
}

void TextDecoder::DecodeIconv(std::string_view bytes, std::string& utf8) {
  std::uint64_t lost = 0;
  const size_t taken = Iconv(static_cast<iconv_t>(iconv_), bytes, utf8, kReplacement, lost, unitBytes_);
  pending_.assign(bytes.substr(taken));
}

void TextDecoder::Finish(std::string& utf8) {
  if (pending_.empty()) return;
  if (iconv_ == nullptr) {
    // A sequence cut short: its bytes are read in the fallback code page.
    for (const char c : pending_) utf8 += fallbackUtf8_[static_cast<unsigned char>(c)];
  } else if (started_) {
    utf8 += kReplacement;
  }
  pending_.clear();
}

// ---- writing ----

TextEncoder::TextEncoder(const TextEncoding& encoding) : name_(encoding.name), markDue_(encoding.mark) {
  if (IsUtf8(name_)) return;
  const iconv_t cd = iconv_open(name_.c_str(), "UTF-8");
  if (cd == kNoConverter) return;
  iconv_ = cd;
  std::string question;
  std::uint64_t lost = 0;
  Iconv(cd, "?", question, "?", lost, kFromUtf8);
  if (!question.empty()) replacement_ = question;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
}

TextEncoder::~TextEncoder() {
  if (iconv_ != nullptr) iconv_close(static_cast<iconv_t>(iconv_));
}

std::string TextEncoder::Encode(std::string_view utf8) {
  std::string out;
  if (markDue_) {
    out = MarkOf(name_);
    markDue_ = false;
  }
  if (iconv_ == nullptr) {
    out.append(utf8);
    return out;
  }
  pending_.append(utf8);
  const size_t taken = Iconv(static_cast<iconv_t>(iconv_), pending_, out, replacement_, lost_, kFromUtf8);
  pending_.erase(0, taken);
  return out;
}
