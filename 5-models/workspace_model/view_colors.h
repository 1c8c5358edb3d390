#pragma once

#include <array>
#include <cstdint>

#include "2-foundation/string_helpers.h"

// The seven colours of the sentence display in the order of the engine's
// colour record (s_ViewColors), as the settings keep them: section string
// 31, keys strings 80 to 86, each "r,g,b". A value that does not parse
// keeps its default.
class CViewColorSettings {
 public:
  static constexpr int kCount = 7;
  static constexpr int kFirstKey = 80;

  CViewColorSettings();
  void Load();
  void Save() const;

  std::array<ColorRef, kCount>& Colors() { return colors_; }
  const std::array<ColorRef, kCount>& Colors() const { return colors_; }
  static const std::array<ColorRef, kCount>& Defaults();

 private:
  std::array<ColorRef, kCount> colors_;
};

// Reads "r,g,b" under the key; the default when missing or malformed.
ColorRef ReadProfileColor(const std::string& section, const std::string& key, ColorRef defaultColor);
void WriteProfileColor(const std::string& section, const std::string& key, ColorRef color);
