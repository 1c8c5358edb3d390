#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the keyboard settings dialog shows of a remap table: one key cap per
// remapped key, in scan-code order, labelled with the characters the table
// gives without and with Shift in one dead-key state.

// At most this many key caps per keyboard.
inline constexpr int kPreviewKeys = 45;

// The family of fonts a table's labels need.
enum class PreviewFont { kCentralEuropean, kWestern, kCyrillic };

struct PreviewKey {
  int scanCode = 0;
  // Characters in the table's code page; a dead key shows as the accent
  // pair of its table.
  std::string label;
};

// The table a preview shows for a combo position: 1-9 that table, 0 the
// table of the keyboard language (as the emulation resolves it).
int PreviewTableCode(int position, int languageIndex);
// Table 4 (the plain US layout) remaps nothing and has no preview.
bool HasPreview(int tableCode);
// Whether the table has planes of its own after dead key 1 and 2.
bool HasDeadKeyPlanes(int tableCode);
PreviewFont PreviewFontFor(int tableCode);

// The key caps of the table in dead-key display state 0, 1 or 2: positions
// whose byte in that plane is 0 or whose base byte is a control value are
// left out; at most kPreviewKeys caps. The label is a blank, the unshifted
// and the shifted character; a dead-key pair shows the acute and the caron
// (tables 1-3) or the acute and the circumflex (tables 5-7).
std::vector<PreviewKey> PreviewKeys(int tableCode, bool usPositions, int displayState);
