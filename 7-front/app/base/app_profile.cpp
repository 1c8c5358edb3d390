/*
 * Passes integer and string settings straight to the engine's settings functions, and stores byte
 * blocks as text in an IniProfile the caller supplies. The binary pair works on that profile
 * directly, so it converts section and key names to UTF-8 itself. Its writer and reader share one
 * layout, and a change to either must be matched in the other.
 */
#include "7-front/app/base/app_profile.h"

#include <cstdint>

#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "4-translation/engine/engine_profile.h"

namespace {

std::string Utf8(std::string_view text) { return CodePageToUtf8(text, "CP1250"); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// The engine's settings functions with names in code page 1250 and values
// in it too.
int AppProfileInt(std::string_view section, std::string_view key, int defaultValue) {
  return EngineProfileInt(section, key, defaultValue);
}

bool WriteAppProfileInt(std::string_view section, std::string_view key, int value) {
  return WriteEngineProfileInt(section, key, value);
}

std::string AppProfileString(std::string_view section, std::string_view key, std::string_view defaultValue) {
  return EngineProfileString(section, key, defaultValue);
}

bool WriteAppProfileString(std::string_view section, std::string_view key, std::string_view value) {
  return WriteEngineProfileString(section, key, value);
}

bool GetProfileBinary(const IniProfile& profile, std::string_view section, std::string_view key, void* data,
                      size_t size) {
  const std::string text = profile.GetProfileString(Utf8(section), Utf8(key));
  // Two digits per byte plus two for the checksum: a block of 4 bytes needs exactly 10 characters.
  // An empty text fails here even for a block of size 0.
  if (text.size() != 2 * (size + 1)) return false;
  std::string bytes(size + 1, '\0');
  for (size_t i = 0; i <= size; ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    bytes[i] = static_cast<char>(high * 16 + low);
  }
  // The sum wraps at 256, as in the writer: bytes F0 and 20 give 10.
  uint8_t sum = 0;
  for (size_t i = 0; i < size; ++i) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(bytes[i]));
  if (sum != static_cast<uint8_t>(bytes[size])) return false;
  bytes.copy(static_cast<char*>(data), size);
  return true;
}

bool WriteProfileBinary(IniProfile& profile, std::string_view section, std::string_view key, const void* data,
                        size_t size) {
  static const char kDigits[] = "0123456789ABCDEF";
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::string text;
  uint8_t sum = 0;
  // Runs one step past the block: the last pass writes the sum of the bytes before it. Bytes 01
  // and FF become "01FF00".
  for (size_t i = 0; i <= size; ++i) {
    const uint8_t b = i < size ? bytes[i] : sum;
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
    sum = static_cast<uint8_t>(sum + b);
  }
  return profile.WriteProfileString(Utf8(section), Utf8(key), text);
}
