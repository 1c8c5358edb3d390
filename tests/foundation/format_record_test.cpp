// Format runs: what IsEqual compares, what Copy leaves alone, array growth.
#include "2-foundation/format_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

// Leaves cbSize and the fields not set here at their constructed values. The character set is a
// parameter so that two formats can differ in that field alone.
CCharFormat Arial(uint8_t charSet) {
  CCharFormat format;
  format.dwMask = 0x7;
  format.dwEffects = 0x1;
  format.yHeight = 240;
  format.crTextColor = 0x00FF00;
  format.bCharSet = charSet;
  std::strcpy(format.szFaceName, "Arial");
  return format;
}

TEST(CharFormat, CharacterSetIsNeitherComparedNorCopied) {
  CCharFormat eastern = Arial(238);
  CCharFormat western = Arial(0);
  EXPECT_EQ(eastern.IsEqual(western), 1);

  CCharFormat target;
  // 204 differs from the 238 in the source, so finding it again after Copy proves that the field
  // was left alone rather than happening to match.
  target.bCharSet = 204;
  target.Copy(eastern);
  EXPECT_EQ(target.bCharSet, 204);
  EXPECT_EQ(target.IsEqual(eastern), 1);
  EXPECT_STREQ(target.szFaceName, "Arial");
  EXPECT_EQ(target.cbSize, 60u);
}

TEST(CharFormat, EveryComparedFieldMakesADifference) {
  const CCharFormat base = Arial(0);
  // Lambdas without captures convert to plain function pointers, which lets one array hold them
  // all. Index 5 of the face name is where the terminator of "Arial" stands, so that change
  // lengthens the name.
  void (*changes[])(CCharFormat&) = {
      [](CCharFormat& f) { f.dwMask ^= 1; },        [](CCharFormat& f) { f.dwEffects ^= 2; },
      [](CCharFormat& f) { f.yHeight += 20; },      [](CCharFormat& f) { f.yOffset = 3; },
      [](CCharFormat& f) { f.crTextColor = 1; },    [](CCharFormat& f) { f.bPitchAndFamily = 2; },
      [](CCharFormat& f) { f.szFaceName[5] = 'X'; }};
  for (auto change : changes) {
    // A fresh copy on each pass keeps every comparison down to one changed field.
    CCharFormat other = base;
    change(other);
    EXPECT_EQ(base.IsEqual(other), 0);
  }
}

TEST(CharFormat, FaceNameWithoutTerminatorStaysInsideItsField) {
  CCharFormat broken;
  std::memset(broken.szFaceName, 'A', sizeof broken.szFaceName);  // no NUL at all
  CCharFormat copy;
  copy.Copy(broken);
  // The field has 32 bytes, so 31 letters and a terminator fit. The two formats still count as
  // equal although their last bytes differ.
  EXPECT_EQ(std::strlen(copy.szFaceName), 31u);
  EXPECT_EQ(copy.IsEqual(broken), 1);
}

TEST(ParaFormat, TabStopsAreComparedOnlyUpToTheCount) {
  CParaFormat a;
  CParaFormat b;
  EXPECT_EQ(a.cbSize, 156u);
  a.cTabCount = b.cTabCount = 2;
  a.rgxTabs[0] = b.rgxTabs[0] = 720;
  a.rgxTabs[1] = b.rgxTabs[1] = 1440;
  // With a count of 2 the third stop is unused, so 100 against 200 must not matter, while 1441
  // against 1440 in the second must.
  a.rgxTabs[2] = 100;
  b.rgxTabs[2] = 200;
  EXPECT_EQ(a.IsEqual(b), 1);
  b.rgxTabs[1] = 1441;
  EXPECT_EQ(a.IsEqual(b), 0);
}

TEST(ParaFormat, CopyLeavesSizeAndUnusedTabStopsAlone) {
  CParaFormat source;
  source.cbSize = 999;
  source.dwMask = 0x10;
  source.dxStartIndent = 360;
  source.wAlignment = 3;
  source.cTabCount = 1;
  source.rgxTabs[0] = 500;
  source.rgxTabs[1] = 600;
  CParaFormat target;
  // Index 1 lies beyond the copied count of 1. The 77 would turn into 600 if Copy moved the whole
  // table.
  target.rgxTabs[1] = 77;
  target.Copy(source);
  EXPECT_EQ(target.cbSize, 156u);
  EXPECT_EQ(target.rgxTabs[0], 500);
  EXPECT_EQ(target.rgxTabs[1], 77);
  EXPECT_EQ(target.IsEqual(source), 1);
}

TEST(ParaFormat, TabCountOutsideTheTableIsHeldToIt) {
  CParaFormat a;
  CParaFormat b;
  a.cTabCount = b.cTabCount = 1000;
  EXPECT_EQ(a.UsedTabCount(), 32);
  EXPECT_EQ(a.IsEqual(b), 1);
  // Runs while the count is still 1000, so Copy has to hold it to the 32 entries as well.
  b.Copy(a);
  a.cTabCount = b.cTabCount = -5;
  EXPECT_EQ(a.UsedTabCount(), 0);
  EXPECT_EQ(a.IsEqual(b), 1);
}

TEST(FormatRun, NewRunAndAssignment) {
  s_Format run;
  EXPECT_EQ(run.start, -1);
  EXPECT_EQ(run.end, -1);
  EXPECT_EQ(run.flag, 0);

  s_Format source;
  source.start = 3;
  source.end = 9;
  source.flag = 2;
  source.format.chr = Arial(238);
  run.format.chr.bCharSet = 161;
  run = source;
  EXPECT_EQ(run.start, 3);
  EXPECT_EQ(run.end, 9);
  EXPECT_EQ(run.flag, 2);
  EXPECT_EQ(run.format.chr.bCharSet, 161);
  EXPECT_STREQ(run.format.chr.szFaceName, "Arial");
}

TEST(FormatArray, AddGrowsByTheFrameworkRule) {
  CFormatArray runs;
  s_Format run;
  run.start = 0;
  run.format.chr.bCharSet = 238;
  EXPECT_EQ(runs.Add(run), 0);
  EXPECT_GE(runs.GetCapacity(), 4);
  // An added run is a new run assigned from the given one: no character set.
  EXPECT_EQ(runs[0].format.chr.bCharSet, 0);
  EXPECT_EQ(runs[0].start, 0);
  for (int i = 1; i < 40; ++i) {
    run.start = i;
    // The argument refers into the array's own storage, which growth may move. The copy arrives
    // with start i - 1, hence the correction on the next line.
    EXPECT_EQ(runs.Add(runs[i - 1]), i);  // adding an element of the array itself
    runs[i].start = i;
  }
  EXPECT_EQ(runs.GetSize(), 40);
  EXPECT_EQ(runs[39].start, 39);

  // Index 45 in an array of 40 creates places 40 to 44 as new runs with start -1. The run itself
  // still carries 39 from the last pass of the loop.
  runs.SetAtGrow(45, run);
  EXPECT_EQ(runs.GetSize(), 46);
  EXPECT_EQ(runs[44].start, -1);
  EXPECT_EQ(runs[45].start, 39);
  EXPECT_THROW(runs[46], std::out_of_range);
  EXPECT_THROW(runs[-1], std::out_of_range);
  // Six of 46 runs go, and the one that started at 6 moves to the front.
  runs.RemoveAt(0, 6);
  EXPECT_EQ(runs.GetSize(), 40);
  EXPECT_EQ(runs[0].start, 6);
}

}  // namespace
