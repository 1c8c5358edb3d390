/*
 * Converts a font record to and from the comma-separated text "face,size,bold,italic,charset".
 * Parsing needs the first four fields and replaces odd sizes and character sets with defaults,
 * while too few fields or an unusable face name make it fail.
 */
#include "5-models/workspace_model/font_def.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr int kDefaultSize = 14;
constexpr int kBold = 700;
constexpr int kNormal = 400;
constexpr int kCharSetSymbol = 2;
constexpr int kCharSetCyrillic = 204;
constexpr int kCharSetCentralEurope = 238;

// The views point into text, which must outlive them. Empty fields are kept, so "a,,b" gives
// three.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

// The leading decimal number (blanks and a sign allowed); 0 for none.
int Number(std::string_view field) {
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  long value = 0;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9' && value < 100000) value = value * 10 + (field[i++] - '0');
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

bool ParseFontText(std::string_view text, FontRecord& out) {
  if (text.find(',') == std::string_view::npos) return false;
  const std::vector<std::string_view> fields = SplitFields(text);
  if (fields.size() < 4) return false;
  std::string face(fields[0]);
  if (face.empty() || face.size() > kMaxFaceLength) return false;
  // Filled locally and copied at the end, so out stays untouched on failure.
  FontRecord font;
  int size = Number(fields[1]);
  // A missing number reads as 0 and so also ends up as 14.
  if (size < 3 || size > 50) size = kDefaultSize;
  font.height = -size;
  font.weight = Number(fields[2]) != 0 ? kBold : kNormal;
  font.italic = Number(fields[3]) != 0 ? 1 : 0;
  // Old settings name the character set by the face's suffix.
  if (face.find(" Cyr") != std::string::npos) {
    face.resize(face.size() - 4);
    font.charSet = kCharSetCyrillic;
  } else if (face.find(" CE") != std::string::npos || face.find(" EE") != std::string::npos) {
    face.resize(face.size() - 3);
    font.charSet = kCharSetCentralEurope;
  } else if (fields.size() > 4) {
    const int charSet = Number(fields[4]);
    // Only these three sets are accepted; any other number becomes 0.
    font.charSet = charSet == kCharSetSymbol || charSet == kCharSetCyrillic || charSet == kCharSetCentralEurope ? charSet : 0;
  }
  font.face = face;
  out = font;
  return true;
}

// The stored negative height goes out as a positive size: -14, weight 700, upright, set 238 gives
// "Arial,14,1,0,238" for the face Arial.
std::string FormatFontText(const FontRecord& font) {
  // A light face is no bold one: only weights above normal count as bold.
  return font.face + "," + std::to_string(std::abs(font.height)) + "," + (font.weight > kNormal ? "1," : "0,") +
         (font.italic ? "1" : "0") + "," + std::to_string(font.charSet);
}
