/*
 * Picks the keyboard pane's string number, derives two pane widths from the word line's edges and
 * finds the tip for a TYPE code, all without stored state.
 */
#include "5-models/dictwin_model/dic_status_rules.h"

#include <algorithm>

int KeyboardPaneStringId(bool hasEmulation, int type, bool systemSwitching) {
  if (!hasEmulation) return 0;
  if (type == 1) return systemSwitching ? 65 : 305;
  return systemSwitching ? 306 : 0;
}

StatusPaneWidths StatusPaneWidthsFor(int wordLineLeft, int wordLineRight, int scrollBarWidth) {
  StatusPaneWidths widths;
  widths.spacer = std::max(0, wordLineLeft - 11);
  // A word line from 40 to 340 with a scroll bar of 16 gives 499.
  widths.pronunciation = std::max(0, scrollBarWidth + 2 * (wordLineRight - wordLineLeft) - 117);
  return widths;
}

int FindTypeTip(std::string_view type, const std::vector<std::string>& tips) {
  const size_t first = type.find_first_not_of(' ');
  if (first == std::string_view::npos) return -1;
  for (size_t i = 0; i < tips.size(); ++i)
    if (!tips[i].empty() && tips[i][0] == type[first]) return static_cast<int>(i);
  return -1;
}
