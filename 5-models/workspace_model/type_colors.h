#pragma once

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/string_helpers.h"

// One colour per dictionary entry type, as the settings keep them: section
// string 132, the 34 type names (strings 50000 onward) as keys. A type's
// letter is the first character of its name; a missing name has no letter
// and no key.
class CTypeColors {
 public:
  static constexpr int kCount = 34;
  static constexpr int kFirstType = 50000;

  void Load();
  // Writes the colours of the types that have a name.
  void SaveColors() const;

  // The colour of the type whose letter is the text's first character; 0
  // (black) for an empty text or a letter of no type.
  ColorRef GetTypeColor(std::string_view text) const;

  std::array<ColorRef, kCount>& Colors() { return colors_; }
  const std::array<ColorRef, kCount>& Colors() const { return colors_; }
  char Letter(int type) const { return letters_[static_cast<size_t>(type)]; }

 private:
  std::array<ColorRef, kCount> colors_{};
  std::array<char, kCount> letters_{};
};
