#pragma once

#include <string_view>
#include <vector>

// The X keyboard extension names layouts by short names ("us", "cz",
// "de(nodeadkeys)") and keeps up to four of them as groups; the keyboard
// component knows layouts by language identifier.

// The language identifier of a layout name (its variant in brackets
// ignored); -1 for a name without one.
int LanguageIdOfXkbLayout(std::string_view name);

struct XkbGroupLayout {
  int group = 0;  // 0-3
  int languageId = -1;
};
// The layouts of the symbols description the server gives
// ("pc+us+cz:2+inet(evdev)"): each layout part with its group (its ":n"
// suffix, else the next group in order); parts that are not layouts
// (pc, inet, group options) are passed over, and so are unknown names and
// groups above 4.
std::vector<XkbGroupLayout> ParseXkbSymbols(std::string_view symbols);
