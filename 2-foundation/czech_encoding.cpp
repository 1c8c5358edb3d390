/*
 * Converts Czech text in place, one byte for one byte, through 256-entry maps, so the length of a
 * text does not change. The conversions between code pages 1250 and 852 take their map from iconv,
 * the others from the tables of accented letters. The whole-text functions build their map on the
 * first call and keep it; ConvertCzechEncoding builds one for each call that has work.
 */
#include "2-foundation/czech_encoding.h"

#include <iconv.h>

#include <array>

#include "2-foundation/letter_tables.h"

namespace {

using ByteMap = std::array<unsigned char, 256>;

// Starts from the identity, then redirects the letters. Code page 1250 is the reference: its list
// ends at a zero byte and gives the index i into the other tables.
ByteMap BuildLetterMap(int from, int to) {
  ByteMap map;
  for (int b = 0; b < 256; ++b) map[b] = static_cast<unsigned char>(b);
  for (int i = 0; g_szCzechLetters[i]; ++i) {
    const unsigned char source = from == kEncodingCp1250 ? g_szCzechLetters[i] : g_CzechLetterCodes[from][i];
    const unsigned char target = to == kEncodingCp1250 ? g_szCzechLetters[i] : g_CzechLetterCodes[to][i];
    map[source] = target;
  }
  return map;
}

// Every byte of one single-byte code page converted to another through
// iconv; '?' where the target has no such character or the source byte is
// undefined. Without the converter only the Czech letters are mapped.
ByteMap BuildCodePageMap(const char* from, const char* to, int fromEncoding, int toEncoding) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return BuildLetterMap(fromEncoding, toEncoding);
  ByteMap map;
  for (int b = 0; b < 256; ++b) {
    char in = static_cast<char>(b);
    char out = '?';
    char* inPtr = &in;
    char* outPtr = &out;
    std::size_t inLeft = 1, outLeft = 1;
    // Puts the converter back in its initial state, so a byte that failed cannot affect the next
    // one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // A conversion that reports success but wrote no byte also counts as failed.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || outLeft != 0)
      out = '?';
    map[b] = static_cast<unsigned char>(out);
  }
  iconv_close(cd);
  return map;
}

void Apply(const ByteMap& map, std::string& text) {
  for (char& c : text) c = static_cast<char>(map[static_cast<unsigned char>(c)]);
}

bool ValidEncoding(int encoding) { return encoding >= kEncodingCp852 && encoding <= kEncodingCp1250; }

}  // namespace

bool ConvertCzechEncoding(int from, int to, char* buffer, std::size_t length) {
  if (!ValidEncoding(from) || !ValidEncoding(to)) return false;
  if (from == to || length == 0) return true;
  const ByteMap map = BuildLetterMap(from, to);
  for (std::size_t i = 0; i < length; ++i)
    buffer[i] = static_cast<char>(map[static_cast<unsigned char>(buffer[i])]);
  return true;
}

void ConvertCp1250ToCp852(std::string& text) {
  static const ByteMap map = BuildCodePageMap("CP1250", "CP852", kEncodingCp1250, kEncodingCp852);
  Apply(map, text);
}

void ConvertCp852ToCp1250(std::string& text) {
  static const ByteMap map = BuildCodePageMap("CP852", "CP1250", kEncodingCp852, kEncodingCp1250);
  Apply(map, text);
}

void ConvertKamenickyToCp1250(std::string& text) {
  static const ByteMap map = BuildLetterMap(kEncodingKamenicky, kEncodingCp1250);
  Apply(map, text);
}
