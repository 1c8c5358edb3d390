#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the dictionary window's status bar and TYPE tip show.

// The string of the keyboard pane: 65 (system layouts) or 305 (emulation)
// with the emulation's own key filter (type 1), 306 (layouts) when only the
// system layouts switch, 0 (empty) otherwise or without an emulation.
int KeyboardPaneStringId(bool hasEmulation, int type, bool systemSwitching);

// The widths of the spacer pane (0) and the pronunciation pane (1), which
// follow the word line.
struct StatusPaneWidths {
  int spacer = 10;
  int pronunciation = 0;
};
StatusPaneWidths StatusPaneWidthsFor(int wordLineLeft, int wordLineRight, int scrollBarWidth);

// The explanation of a TYPE code: the first text whose first character is
// the code's first character (the code trimmed at the left); -1 for an
// empty code or when no text explains it.
int FindTypeTip(std::string_view type, const std::vector<std::string>& tips);
