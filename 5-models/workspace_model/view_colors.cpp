/*
 * Reads and writes colours as profile text, and keeps the sentence display's set of them on top of
 * those two functions. A CViewColorSettings object starts with the defaults, so it is usable
 * before Load.
 */
#include "5-models/workspace_model/view_colors.h"

#include "4-translation/engine/engine_profile.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrSectionColors = 31;

// Red goes into the lowest byte: Rgb(219, 234, 245) gives 0xF5EADB.
constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>(r) | static_cast<ColorRef>(g) << 8 | static_cast<ColorRef>(b) << 16;
}

}  // namespace

ColorRef ReadProfileColor(const std::string& section, const std::string& key, ColorRef defaultColor) {
  ColorRef color = defaultColor;
  // The default is set again on failure, so the result does not depend on what a failed parse
  // leaves in color.
  if (!ParseRgb(EngineProfileString(section, key), color)) color = defaultColor;
  return color;
}

void WriteProfileColor(const std::string& section, const std::string& key, ColorRef color) {
  std::string text;
  FormatRgb(color, text);
  WriteEngineProfileString(section, key, text);
}

const std::array<ColorRef, CViewColorSettings::kCount>& CViewColorSettings::Defaults() {
  // Red words on white, white translations on black, black alternatives
  // and the pane on light blue.
  static const std::array<ColorRef, kCount> kDefaults = {
      Rgb(255, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(0, 0, 0),
      Rgb(0, 0, 0),   Rgb(219, 234, 245), Rgb(219, 234, 245)};
  return kDefaults;
}

CViewColorSettings::CViewColorSettings() : colors_(Defaults()) {}

// Each fallback is the default, not the current colour, so loading again discards changes that
// were not saved.
void CViewColorSettings::Load() {
  const std::string section = LoadResourceString(kStrSectionColors);
  for (int i = 0; i < kCount; ++i)
    colors_[static_cast<size_t>(i)] =
        ReadProfileColor(section, LoadResourceString(kFirstKey + i), Defaults()[static_cast<size_t>(i)]);
}

void CViewColorSettings::Save() const {
  const std::string section = LoadResourceString(kStrSectionColors);
  for (int i = 0; i < kCount; ++i) {
    const std::string key = LoadResourceString(kFirstKey + i);
    // A key missing from the string table is skipped, so no colour is written under an empty name.
    if (!key.empty()) WriteProfileColor(section, key, colors_[static_cast<size_t>(i)]);
  }
}
