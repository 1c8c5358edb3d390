// The main window's rules without a window: which clipboard changes it
// takes up for automatic translation, step by step as a user meets them;
// the files a picture path stands for; where the information window opens.
#include "5-models/app_model/clipboard_watch.h"

#include <gtest/gtest.h>

#include "5-models/app_model/info_placement.h"
#include "5-models/app_model/picture_search.h"

namespace {

// One event of a scenario and what the watch answers to it.
struct Step {
  enum Kind { kCreated, kDeactivate, kToggleWatch, kChange, kOwnChange } kind;
  bool windowActive = false;
  bool takes = false;
};

struct Scenario {
  const char* name;
  CClipboardWatch::Options stored;
  std::vector<Step> steps;
};

TEST(ClipboardWatch, TheStateMachineTable) {
  using S = Step;
  const CClipboardWatch::Options off{}, on{1, 0, 1, 1};
  const Scenario scenarios[] = {
      {"watching from the start: the first change elsewhere counts",
       on,
       {{S::kCreated}, {S::kDeactivate}, {S::kChange, false, true}, {S::kChange, false, true}}},
      {"a copy inside the active program is the user's own",
       on,
       {{S::kCreated}, {S::kChange, true, false}, {S::kChange, false, false}}},
      {"switched on from the menu: the first change elsewhere is passed over",
       off,
       {{S::kCreated}, {S::kToggleWatch}, {S::kDeactivate}, {S::kChange, false, false}, {S::kChange, false, true}}},
      {"the program's own copies never count",
       on,
       {{S::kCreated}, {S::kDeactivate}, {S::kOwnChange, false, false}, {S::kChange, false, true}}},
      {"not watching: nothing counts",
       off,
       {{S::kCreated}, {S::kDeactivate}, {S::kChange, false, false}}},
      {"before the window is built nothing counts",
       on,
       {{S::kDeactivate}, {S::kChange, false, false}, {S::kCreated}, {S::kDeactivate}, {S::kChange, false, true}}},
      {"switched off and on again skips once more",
       on,
       {{S::kCreated}, {S::kDeactivate}, {S::kToggleWatch}, {S::kToggleWatch}, {S::kChange, false, false},
        {S::kChange, false, true}}},
  };
  for (const Scenario& scenario : scenarios) {
    CClipboardWatch watch(scenario.stored);
    int index = 0;
    for (const Step& step : scenario.steps) {
      switch (step.kind) {
        case Step::kCreated: watch.FrameCreated(); break;
        case Step::kDeactivate: watch.SetApplicationActive(false); break;
        case Step::kToggleWatch: watch.ToggleWatching(); break;
        case Step::kChange:
        case Step::kOwnChange: {
          const CClipboardWatch::Steps answer = watch.OnClipboardChanged(step.windowActive, step.kind == Step::kOwnChange);
          EXPECT_EQ(answer.take, step.takes) << scenario.name << ", step " << index;
          break;
        }
      }
      ++index;
    }
  }
}

TEST(ClipboardWatch, CopyBackDoesNotTriggerAgain) {
  CClipboardWatch watch({1, 1, 1, 1});
  watch.FrameCreated();
  watch.SetApplicationActive(false);
  const CClipboardWatch::Steps steps = watch.OnClipboardChanged(false, false);
  ASSERT_TRUE(steps.take);
  EXPECT_TRUE(steps.clearTarget);
  EXPECT_TRUE(steps.translate);
  ASSERT_TRUE(steps.copyBack);
  // The window's own copy of the translation comes while the guard is down.
  watch.CopyBackStarted();
  EXPECT_FALSE(watch.OnClipboardChanged(false, false).take);
  watch.CopyBackDone();
  // Should it arrive late, the program owns what the clipboard holds.
  EXPECT_FALSE(watch.OnClipboardChanged(false, true).take);
  EXPECT_TRUE(watch.OnClipboardChanged(false, false).take);
}

TEST(ClipboardWatch, CopyBackFollowsAutomaticTranslationInTheMenu) {
  CClipboardWatch watch({1, 0, 1, 1});
  EXPECT_TRUE(watch.CopyBackChecked());
  watch.ToggleTranslate();
  EXPECT_FALSE(watch.CopyBackEnabled());
  watch.UpdateMenu();
  EXPECT_EQ(watch.Stored().copyBack, 0);
  watch.ToggleTranslate();
  EXPECT_TRUE(watch.CopyBackEnabled());
  EXPECT_FALSE(watch.CopyBackChecked());
  CClipboardWatch off({0, 1, 1, 1});
  EXPECT_FALSE(off.ClearTargetEnabled());
  EXPECT_FALSE(off.ClearTargetChecked());
}

TEST(PictureSearch, AKnownExtensionIsTheFileAloneElseEveryExtensionInOrder) {
  EXPECT_EQ(PictureCandidates("/data/splash.jpg"), std::vector<std::string>{"/data/splash.jpg"});
  EXPECT_EQ(PictureCandidates("/data/splash.Bmp"), std::vector<std::string>{"/data/splash.Bmp"});
  const std::vector<std::string> all = PictureCandidates("/data/splash");
  ASSERT_EQ(all.size(), 18u);
  EXPECT_EQ(all[0], "/data/splash.BMP");
  EXPECT_EQ(all[1], "/data/splash.bmp");
  EXPECT_EQ(all[8], "/data/splash.JPG");
  EXPECT_EQ(all[15], "/data/splash.ico");
  EXPECT_EQ(all[16], "/data/splash.PNG");
  EXPECT_EQ(PictureCandidates("/data/splash.tif").size(), 18u);  // not one of ours
  EXPECT_TRUE(IsMetafileName("logo.wmf"));
  EXPECT_FALSE(IsMetafileName("logo.gif"));
}

TEST(InfoPlacement, StoredPlaceKeptOnTheScreen) {
  struct Case {
    InfoPlacement stored, expected;
  };
  // Work area 1000 x 700, full screen 1024 x 740.
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 0, 100, 100}},            // nothing stored
      {{50, 60, 400, 300}, {50, 60, 400, 300}},    // as stored
      {{10, 10, 5000, 300}, {10, 10, 1000, 300}},  // wider than the work area
      {{900, 10, 400, 300}, {0, 10, 400, 300}},    // would end beyond the screen
      {{-500, -400, 400, 300}, {0, 0, 400, 300}},  // would end before it
      {{30, 400, 200, 340}, {30, 0, 200, 340}},    // ends exactly at the full height
  };
  for (const Case& c : cases) {
    const InfoPlacement placed = PlaceInfoWindow(c.stored, 1000, 700, 1024, 740);
    EXPECT_EQ(placed.x, c.expected.x);
    EXPECT_EQ(placed.y, c.expected.y);
    EXPECT_EQ(placed.width, c.expected.width);
    EXPECT_EQ(placed.height, c.expected.height);
  }
}

}  // namespace
