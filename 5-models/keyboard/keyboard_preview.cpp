/*
 * Builds the key caps that show what a remap table produces in one dead-key state.
 * PreviewTableCode settles the table first, then PreviewKeys reads its unshifted and shifted
 * planes side by side.
 */
#include "5-models/keyboard/keyboard_preview.h"

#include "5-models/keyboard/key_remap_tables.h"
#include "5-models/keyboard/keyboard_emulation.h"

namespace {

// This byte is the acute accent in code pages 1250 and 1252 alike, so one constant serves both
// accent pairs.
constexpr char kAcute = '\xB4';
constexpr char kCaron = '\xA1';       // code page 1250
constexpr char kCircumflex = '\x88';  // code page 1252

bool IsDeadByte(uint8_t byte) { return byte == kDeadKeyAny || byte == kDeadKeyCaron; }

}  // namespace

int PreviewTableCode(int position, int languageIndex) {
  if (position >= 1 && position <= 9) return position;
  const int code = ResolveTableCode(0, languageIndex);
  // A language without a table of its own previews table 1, so the result is within 1-9.
  return code < 1 ? 1 : code;
}

bool HasPreview(int tableCode) { return tableCode >= 1 && tableCode <= 9 && tableCode != 4; }

// Tables 4, 8 and 9 repeat their base planes for every dead-key state.
bool HasDeadKeyPlanes(int tableCode) { return HasPreview(tableCode) && tableCode != 8 && tableCode != 9; }

PreviewFont PreviewFontFor(int tableCode) {
  if (tableCode >= 1 && tableCode <= 3) return PreviewFont::kCentralEuropean;
  if (tableCode == 8 || tableCode == 9) return PreviewFont::kCyrillic;
  return PreviewFont::kWestern;
}

std::vector<PreviewKey> PreviewKeys(int tableCode, bool usPositions, int displayState) {
  std::vector<PreviewKey> keys;
  if (!HasPreview(tableCode)) return keys;
  // A state the table has no planes for falls back to the base planes instead of giving an empty
  // preview.
  if (displayState < 0 || displayState > 2 || (!HasDeadKeyPlanes(tableCode) && displayState != 0)) displayState = 0;
  const RemapTable& table = GetRemapTable(tableCode, usPositions);
  const int plane = 2 * displayState;
  for (int scan = 1; scan <= kRemapScanCodes && static_cast<int>(keys.size()) < kPreviewKeys; ++scan) {
    const uint8_t plain = table.At(plane, scan);
    const uint8_t base = table.At(0, scan);
    // The base byte is tested in every state, so a key left out for its base value stays out after
    // a dead key too.
    if (plain == 0 || base == 1 || (base >= 4 && base <= 7)) continue;
    const uint8_t shifted = table.At(plane + 1, scan);
    std::string label = " ";
    if (IsDeadByte(plain) && IsDeadByte(shifted)) {
      label += kAcute;
      label += tableCode <= 3 ? kCaron : kCircumflex;
    } else {
      label += static_cast<char>(plain);
      label += static_cast<char>(shifted);
    }
    keys.push_back({scan, label});
  }
  return keys;
}
