#pragma once

#include <string>
#include <string_view>

// The dictionary window's alphabet scroll bar: a scale of two-letter marks
// (2-foundation/sort_keys.h), 80 scroll units apart. Mark i stands at
// position i x 80 + 80; position p shows mark (p - 1) / 80; the scale runs
// from 0 to marks x 80. The reverse direction uses the Czech marks.

inline constexpr int kScaleStep = 80;

// The language whose marks the scale shows: 0 (Czech) in the reverse
// direction, else the pair's language.
int ScaleLanguage(int languageIndex, int direction);
int ScaleMaximum(int languageIndex, int direction);
int MarkIndexAtPosition(int position);
int PositionOfMark(int markIndex);
// The scroll position of a headword: that of its mark, 0 for the first.
int ScalePositionOfHeadword(std::string_view headword, int languageIndex, int direction);
// The mark at a position, as the drag balloon shows it ("''" as "' '").
std::string BalloonMarkText(int position, int languageIndex, int direction);
// The text the list is moved to when the thumb is let go ("''" as " ").
std::string SeekMarkText(int position, int languageIndex, int direction);
