/*
 * Converts between Unicode code points, UTF-8 and the 8-bit code pages the engine reads. The code
 * page lookups share a cache of two-way tables, each built under a lock the first time its code
 * page is asked for; ASCII goes around them. Text bound for a code page is decoded to code points
 * first, then each one becomes a byte or a numeric reference. The validity check and the trimming
 * of a cut sequence work on the raw bytes alone.
 */
#include "5-models/html/unicode_text.h"

#include <array>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "2-foundation/code_page.h"

namespace {

struct CodePageMap {
  std::array<char32_t, 256> toUnicode{};
  std::unordered_map<char32_t, unsigned char> fromUnicode;
};

// The lock is held while a new table is filled, so no caller gets a half-built one. The reference
// stays valid after the lock is released, because std::map does not move its elements and nothing
// here erases them.
const CodePageMap& MapOf(const char* codePage) {
  static std::mutex mutex;
  static std::map<std::string, CodePageMap> maps;
  std::lock_guard<std::mutex> lock(mutex);
  auto [it, inserted] = maps.try_emplace(codePage ? codePage : "CP1250");
  CodePageMap& map = it->second;
  if (inserted) {
    for (int b = 0; b < 256; ++b) {
      char32_t code = static_cast<char32_t>(b);
      if (b >= 0x80) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = CodePageToUtf8(byte, it->first.c_str());
        const std::vector<char32_t> codes = DecodeUtf8(utf8);
        // A byte the code page leaves undefined comes back as '?'.
        code = codes.size() == 1 && codes[0] != '?' ? codes[0] : 0xFFFD;
      }
      map.toUnicode[b] = code;
      // Bytes without a character stay out of the reverse map, so U+FFFD is never found there.
      // Should two bytes share a code point, emplace keeps the lower one.
      if (code != 0xFFFD) map.fromUnicode.emplace(code, static_cast<unsigned char>(b));
    }
  }
  return map;
}

}  // namespace

bool CodePointToByte(char32_t code, const char* codePage, unsigned char& byte) {
  if (code < 0x80) {
    byte = static_cast<unsigned char>(code);
    return true;
  }
  const CodePageMap& map = MapOf(codePage);
  auto it = map.fromUnicode.find(code);
  if (it == map.fromUnicode.end()) return false;
  byte = it->second;
  return true;
}

char32_t ByteToCodePoint(unsigned char byte, const char* codePage) {
  return byte < 0x80 ? byte : MapOf(codePage).toUnicode[byte];
}

std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t code = 0;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
      extra = 3;
      code = c & 0x07;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A sequence running past the end costs one U+FFFD for its lead byte alone; decoding resumes
    // at the next byte, so a final E2 82 gives two of them.
    if (i + static_cast<size_t>(extra) >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      code = (code << 6) | (cc & 0x3F);
    }
    // The smallest code point each length may carry, indexed by the count of continuation bytes:
    // E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t extra = 0;
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      if (c == 0xE0) low = 0xA0;   // no overlong forms
      if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
      return false;
    }
    if (i + extra >= bytes.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(bytes[i + k]);
      if (k == 1 ? (cc < low || cc > high) : (cc & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

size_t CompleteUtf8Length(std::string_view bytes) {
  // The last byte that is not a continuation byte, among the last four.
  size_t start = bytes.size();
  for (size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
    if ((static_cast<unsigned char>(bytes[bytes.size() - back]) & 0xC0) != 0x80) {
      start = bytes.size() - back;
      break;
    }
  }
  // Empty input, or four continuation bytes at the end, shows no lead byte to wait for, so
  // everything counts as complete.
  if (start == bytes.size()) return bytes.size();
  const unsigned char lead = static_cast<unsigned char>(bytes[start]);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // For 61 E2 82 the lead at index 1 wants 3 bytes and has 2, so the result is 1.
  return bytes.size() - start < length ? start : bytes.size();
}

std::string Utf8ToCodePageWithReferences(std::string_view utf8, const char* codePage) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t code : DecodeUtf8(utf8)) {
    unsigned char byte = 0;
    // Malformed bytes arrive as U+FFFD, which no table holds, so they come out as a reference to
    // 65533.
    if (CodePointToByte(code, codePage, byte))
      out += static_cast<char>(byte);
    else
      out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
  }
  return out;
}
