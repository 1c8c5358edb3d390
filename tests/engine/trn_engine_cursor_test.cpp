// The engine's dictionary operations before any dictionary is open: every
// one answers safely and moves nothing.
#include <gtest/gtest.h>

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_dir.h"

namespace {

// The engine writes its settings when destroyed, so it lives in an inner block: the profile must
// still point into the temporary directory at that moment and is reset only afterwards. The
// notifier is declared outside the block and therefore outlives the engine.
TEST(TrnEngineCursorTest, WithoutADictionaryEveryOperationIsANoOp) {
  TempDir dir{"trn-engine-cursor"};
  Profile().SetPath(dir / "Zylan32.INI");
  RecordingNotifier notifier;
  {
    CTrnEngine engine;
    EXPECT_EQ(engine.IsDictionaryOpen(), 0);
    EXPECT_EQ(engine.IsPartTableOpen(), 0);
    EXPECT_EQ(engine.SetSequentialRead(1), 0);
    EXPECT_EQ(engine.GetSequentialReadCount(), 0);
    EXPECT_EQ(engine.ScanFind(1, "", "", "", "", nullptr), 0);
    EXPECT_EQ(engine.ScanFindByType(1, "", "", "", "", "", nullptr), 0);
    EXPECT_EQ(engine.SkipRecords(1), 0);
    EXPECT_EQ(engine.SkipEntries(-1), 0);
    EXPECT_EQ(engine.GoTop(), 0);
    EXPECT_EQ(engine.GoBottom(), 0);
    EXPECT_EQ(engine.DeleteEntry(), 0);
    EXPECT_EQ(engine.RecallRecord(1), 0);
    EXPECT_EQ(engine.FindWord("house", 0, 0), 0);
    // These two return nothing, so the test can only require that they come back; the record
    // number read below must still be 0.
    engine.FindEditorWord("house");
    engine.SeekEntry("house");
    EXPECT_EQ(engine.NextCandidateEntry(), 0);
    EXPECT_EQ(engine.GetRecNo(), 0);
    EXPECT_EQ(engine.PollEscape(), 0);
  }
  Profile().SetPath({});
}

}  // namespace
