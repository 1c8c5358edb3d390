// The dictionary window offscreen over the starter English-Czech pair: a
// looked-up word is the first row, and the status refresh shows its
// pronunciation from the pair's notes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "7-front/qt_kit/picture_pane.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "5-models/dictwin_model/find_array.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "7-front/dictwin/window/dic_services.h"
#include "2-foundation/phonetic.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

// Timers that never fire and never report running, so the test itself decides when a tick happens.
class HandTimers : public CDicTimers {
 public:
  void Start(int, int) override {}
  void Stop(int) override {}
  bool IsRunning(int) const override { return false; }
};

TEST(StarterDictionaryWindow, HouseIsLookedUpWithItsPronunciation) {
  TRN_REQUIRE_STARTER_PAIR();
  TempDir settings("trn-dicwin-starter");
  // Declared after the temporary folder, so it is destroyed before the folder is.
  StarterPairSetting pair(settings.Path());
  std::string error;
  ASSERT_TRUE(pair.Ready(&error)) << error;
  InstallNotesLookup();
  CTrnDoc document;
  document.DeliverPendingMessages();
  ASSERT_TRUE(document.Engine().IsPairOpen());
  std::string word = "house";
  CDicDlg window(&document, &word, 0, 0);
  // Installed before show(), so a timer started while showing reaches the stub.
  window.SetTimers(std::make_unique<HandTimers>());
  window.show();
  ASSERT_FALSE(window.Browser().Rows().empty());
  EXPECT_EQ(window.Browser().Rows().front().headword, "house");
  EXPECT_EQ(window.SelectedRow(), 0);
  // The stub delivers no ticks, so the status tick is made by hand before the pronunciation is
  // read.
  window.OnTimer(CDicDlg::kStatusTimer);
  // The literal is split because a hex escape takes in every hex digit that follows: \x88 directly
  // before the letter a would be read as \x88a, too large for a char.
  EXPECT_EQ(PhoneticToIpa(window.PronunciationText()), " [h\xCB\x88" "a\xCA\x8As]");
  EXPECT_FALSE(window.PronunciationPane()->Picture().isNull());
  window.reject();
}

}  // namespace
