#include "2-foundation/phonetic.h"

#include <array>
#include <utility>

namespace {

// Byte and IPA symbol; the first byte of a symbol is the one written.
constexpr std::pair<unsigned char, const char*> kSymbols[] = {
    {0xF0, "\xC3\xB0"},      // ð
    {0xF7, "\xC3\xB0"},      // ð, the article's form
    {0xEA, "\xC9\x99"},      // ə
    {0xB6, "\xC9\x99"},      // ə, the article's form
    {0xFE, "\xCE\xB8"},      // θ
    {0xA7, "\xCA\x83"},      // ʃ
    {0xBE, "\xCA\x92"},      // ʒ
    {0xF1, "\xC5\x8B"},      // ŋ
    {0xE6, "\xC3\xA6"},      // æ
    {0xE0, "\xC9\x91"},      // ɑ
    {0xF2, "\xC9\x92"},      // ɒ
    {0xF3, "\xC9\x94"},      // ɔ
    {0xFA, "\xCA\x8A"},      // ʊ
    {0xFB, "\xCA\x8C"},      // ʌ
    {0xE9, "\xC9\x9C"},      // ɜ
    {0xEC, "\xC9\xAA"},      // ɪ
    {0xE8, "\xC9\x9B"},      // ɛ
    {0xE2, "\xC9\x90"},      // ɐ
    {0xA1, "\xCA\x94"},      // ʔ
    {0xD8, "\xC3\xB8"},      // ø
    {0xDE, "\xC5\x93"},      // œ
    {0xFD, "\xCA\x8F"},      // ʏ
    {0xE7, "\xC3\xA7"},      // ç
    {0xA4, "\xCC\x83"},      // nasal mark (combining tilde)
    {':', "\xCB\x90"},       // ː
    {'\'', "\xCB\x88"},      // ˈ
    {',', "\xCB\x8C"},       // ˌ
};

// IPA symbols without a byte of their own.
constexpr std::pair<const char*, const char*> kNearest[] = {
    {"\xC9\xB9", "r"},            // ɹ
    {"\xC9\xBE", "t"},            // ɾ (flapped t)
    {"\xC9\x9A", "\xEAr"},        // ɚ
    {"\xE1\xB5\xBB", "\xEC"},     // ᵻ
    {"\xC9\xA1", "g"},            // ɡ
    {"\xCA\x81", "r"},            // ʁ
    {"\xC9\x90", "\xE2"},         // ɐ
    {"\xC9\xAB", "l"},            // ɫ
    {"\xCA\x8E", "j"},            // ʎ
};

std::string_view Symbol(unsigned char byte) {
  for (const auto& [b, s] : kSymbols) {
    if (b == byte) return s;
  }
  return {};
}

}  // namespace

std::string PhoneticToIpa(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    const std::string_view symbol = Symbol(b);
    if (!symbol.empty()) {
      out += symbol;
    } else if (b < 0x80) {
      out += c;
    } else {
      out += '?';
    }
  }
  return out;
}

std::string IpaToPhonetic(std::string_view ipa) {
  std::string out;
  std::size_t i = 0;
  while (i < ipa.size()) {
    bool matched = false;
    for (const auto& [from, to] : kNearest) {
      const std::string_view f(from);
      if (ipa.substr(i, f.size()) == f) {
        out += to;
        i += f.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    for (const auto& [b, s] : kSymbols) {
      const std::string_view symbol(s);
      if (symbol.size() > 1 && ipa.substr(i, symbol.size()) == symbol) {
        out += static_cast<char>(b);
        i += symbol.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    const unsigned char c = static_cast<unsigned char>(ipa[i]);
    if (c < 0x80) {
      if ((c >= 'a' && c <= 'z') || c == '\'' || c == ',' || c == ':' || c == ' ') out += static_cast<char>(c);
      ++i;
      continue;
    }
    // A symbol without a byte: skip its UTF-8 sequence.
    ++i;
    while (i < ipa.size() && (static_cast<unsigned char>(ipa[i]) & 0xC0) == 0x80) ++i;
  }
  return out;
}
