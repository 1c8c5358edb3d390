#pragma once

#include <string>
#include <string_view>

// A font as the settings keep it: the fields of a Windows logical font that
// the program uses. Heights are in pixels, negative for the character
// height (the way the font dialog fills them).
struct FontRecord {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 0;  // 400 normal, 700 bold
  int italic = 0;
  int underline = 0;
  int strikeOut = 0;
  int charSet = 0;  // 0 Western, 2 symbol, 204 Cyrillic, 238 Central European
  int outPrecision = 0;
  int clipPrecision = 0;
  int quality = 0;
  int pitchAndFamily = 0;
  std::string face;  // at most 31 characters

  bool operator==(const FontRecord&) const = default;
};

inline constexpr size_t kMaxFaceLength = 31;

// Reads a font text "face,size,bold,italic[,charset]". False (out
// untouched) for a text without a comma, with fewer than four fields or a
// face of no or more than 31 characters. A size below 3 or above 50 becomes
// 14; a face ending in " Cyr" or " CE"/" EE" loses it and takes the
// Cyrillic or Central European character set; otherwise only the character
// sets 2, 204 and 238 are kept.
bool ParseFontText(std::string_view text, FontRecord& out);
// The font text of a record. A weight above normal is written as bold.
std::string FormatFontText(const FontRecord& font);

// One named font of the settings: the name is the settings key.
struct CFontDef {
  std::string name;
  FontRecord font;
};
