/*
 * Converts scroll positions to alphabet marks and headwords to scroll positions. Every language
 * choice goes through ScaleLanguage, and the two text functions share MarkAt, differing only in
 * how they render one special mark.
 */
#include "5-models/dictwin_model/alphabet_scale.h"

#include "2-foundation/sort_keys.h"

namespace {

std::string MarkAt(int position, int languageIndex, int direction) {
  std::string mark;
  GetSyllableMark(MarkIndexAtPosition(position), ScaleLanguage(languageIndex, direction), mark);
  return mark;
}

}  // namespace

int ScaleLanguage(int languageIndex, int direction) { return direction != 0 ? 0 : languageIndex; }

int ScaleMaximum(int languageIndex, int direction) {
  return GetSyllableMarkCount(ScaleLanguage(languageIndex, direction)) * kScaleStep;
}

// Position 80 gives mark 0 and 81 gives mark 1. Subtracting 1 keeps the scale's maximum, marks x
// 80, on the last mark instead of one past it.
int MarkIndexAtPosition(int position) { return position <= 0 ? 0 : (position - 1) / kScaleStep; }

// Mark 1 gives 160, which MarkIndexAtPosition turns back into 1; an index below 1 gives the very
// start, 0.
int PositionOfMark(int markIndex) { return markIndex < 1 ? 0 : markIndex * kScaleStep + kScaleStep; }

int ScalePositionOfHeadword(std::string_view headword, int languageIndex, int direction) {
  return PositionOfMark(FindSyllableMark(ScaleLanguage(languageIndex, direction), headword, direction == 0));
}

std::string BalloonMarkText(int position, int languageIndex, int direction) {
  const std::string mark = MarkAt(position, languageIndex, direction);
  return mark == "''" ? "' '" : mark;
}

std::string SeekMarkText(int position, int languageIndex, int direction) {
  const std::string mark = MarkAt(position, languageIndex, direction);
  return mark == "''" ? " " : mark;
}
