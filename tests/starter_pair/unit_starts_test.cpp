// The installed pair carries, for each direction, the beginnings of its
// multi-word headwords: every such headword, as the look-ups read it, must
// begin in the set, or a unit would be missed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "1-platform/dbase/dbase.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/engine/dictionary/unit_start_set.h"
#include "4-translation/engine/trn_engine.h"
#include "tests/starter_pair/dictionary_edit_fixture.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// Every record's headword in the engine's current direction; the count of
// multi-word ones.
long ExpectEveryHeadwordBegins(CTrnEngine& engine) {
  DATA4* table = engine.Dictionary().mainTable;
  const long count = d4recCountDo2(table);
  long multiWord = 0;
  std::string source, target, type, clen;
  for (long record = 1; record <= count; ++record) {
    EXPECT_EQ(d4goLow2(table, record), 0);
    engine.ReadEntry(source, target, type, clen);
    CutAtParenthesis(source);
    TrimRightSpaces(source);
    if (source.find(' ') == std::string::npos) continue;
    ++multiWord;
    std::string trimmed = source;
    TrimRightPunctuation(trimmed, 2);
    EXPECT_TRUE(engine.MayStartMultiWordEntry(source)) << "record " << record;
    // Its beginnings cut inside the second word ("set u" of "set up").
    const size_t blank = source.find(' ');
    for (size_t more = 0; more <= kUnitBeginningBytes && blank + more < source.size(); ++more) {
      EXPECT_TRUE(engine.MayBeginMultiWordEntry(source.substr(0, blank + 1 + more))) << record << " " << more;
    }
    if (trimmed.find(' ') != std::string::npos) {
      EXPECT_TRUE(engine.MayStartMultiWordEntry(trimmed)) << record;
    }
  }
  return multiWord;
}

TEST(UnitStarts, EveryMultiWordHeadwordBeginsInItsDirectionsSet) {
  TRN_REQUIRE_STARTER_PAIR();
  TempDir home;
  std::unique_ptr<CTrnEngine> engine = OpenPairAsUser(StarterPairFolder(), home.Path());
  ASSERT_TRUE(engine != nullptr && engine->IsPairOpen());
  for (int direction = 0; direction <= 1; ++direction) {
    if (engine->GetDirection() != direction) {
      ASSERT_EQ(engine->SwitchDirection(), 1);
    }
    ASSERT_NE(engine->UnitStartsInUse(), nullptr) << "direction " << direction;
    EXPECT_GT(ExpectEveryHeadwordBegins(*engine), 1000) << "direction " << direction;
    // And the set is no list of everything: made-up words begin nothing.
    EXPECT_FALSE(engine->MayStartMultiWordEntry("quenzx vorbly")) << "direction " << direction;
    EXPECT_TRUE(engine->MayStartMultiWordEntry("quenzx")) << "a single word is never ruled out";
    EXPECT_FALSE(engine->MayBeginMultiWordEntry("quenzx vo")) << "direction " << direction;
    EXPECT_TRUE(engine->MayBeginMultiWordEntry("quenzx vorbl"))
        << "past the beginnings kept, nothing is known";
  }
}

}  // namespace
