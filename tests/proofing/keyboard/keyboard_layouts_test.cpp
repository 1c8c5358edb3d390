#include "5-models/keyboard/keyboard_layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "5-models/keyboard/layout_switcher.h"
#include "5-models/keyboard/xkb_layout_names.h"
#include "tests/support/temp_dir.h"

namespace {

// A layout back end with a fixed set of layouts that records what it is
// asked to put in force.
class FakeSwitcher : public LayoutSwitcher {
 public:
  std::vector<int> InstalledLayouts() override { return installed; }
  int CurrentLayout() override { return current; }
  bool Activate(int languageId) override {
    activated.push_back(languageId);
    current = languageId;
    return true;
  }
  std::vector<int> installed = {1033, 1029, 1049};
  int current = 1033;
  std::vector<int> activated;
};

class KeyboardLayouts : public testing::Test {
 protected:
  void SetUp() override {
    Strings().Clear();
    const char* names[] = {"Czech CZ",   "Portuguese PT", "English EN", "German GE", "Russian RU",
                           "Italian IT", "French FR",     "Spanish SP", "Slovak SK", "Hungarian HU",
                           "Polish PL",  "Swedish SW",    "Dutch NL",   "Finnish FI", "Serbian SR"};
    for (int k = 0; k < 15; ++k) Strings().Set(2000 + k, names[k]);
    Strings().Set(57, "Keyboards");
    Strings().Set(3002, "For");
    Strings().Set(3003, "use");
    Strings().Set(7024, "Czech");
    path_ = (dir_.Path() / "settings.ini").string();
  }
  void TearDown() override {
    SetLayoutSwitcher(nullptr);
    Strings().Clear();
  }

  TempDir dir_;
  std::string path_;
};

TEST_F(KeyboardLayouts, LayoutsAreNamedByTheTableOrInHexadecimal) {
  EXPECT_EQ(LayoutNamePosition(1029), 24);
  EXPECT_EQ(LayoutName(1029), "Czech");
  // In the table but without a text: the identifier.
  EXPECT_EQ(LayoutName(1033), "409");
  // Not in the table.
  EXPECT_EQ(LayoutNamePosition(0x0c1a + 1), -1);
  EXPECT_EQ(LayoutName(0x0c1b), "c1b");
}

TEST_F(KeyboardLayouts, TheListIsSavedAndReadBackByLanguageName) {
  CKeyboards list = LoadKeyboardSettings(path_);
  // Language 0, then the languages of strings 2002-2014; language 1 has none.
  ASSERT_EQ(list.size(), 14u);
  EXPECT_EQ(list[0].language, 0);
  EXPECT_EQ(list[1].language, 2);
  EXPECT_EQ(list[13].language, 14);
  for (const s_key& entry : list) EXPECT_EQ(entry.keyboard, -1);  // nothing saved yet
  list[0].keyboard = 1029;
  list[3].keyboard = 1049;  // Russian
  ASSERT_TRUE(SaveKeyboardSettings(path_, list));
  EXPECT_EQ(SharedProfile(path_).GetProfileInt("Keyboards", "Russian RU", 0), 1049);
  const CKeyboards again = LoadKeyboardSettings(path_);
  EXPECT_EQ(again[0].keyboard, 1029);
  EXPECT_EQ(again[3].keyboard, 1049);
  // Language index n + 1 is entry n.
  EXPECT_EQ(KeyboardForLanguage(again, 4), 1049);
  EXPECT_EQ(KeyboardForLanguage(again, 0), 1029);
  EXPECT_EQ(KeyboardForLanguage(again, 40), -1);
  EXPECT_EQ(LayoutDescription("Czech CZ", "Czech"), "For czech CZ use Czech");
}

TEST_F(KeyboardLayouts, SwitchingTheLanguageSwitchesTheLayoutOnlyWithABackEnd) {
  CKeyboards list = LoadKeyboardSettings(path_);
  list[0].keyboard = 1029;  // Czech
  list[3].keyboard = 1049;  // Russian
  CKbd kbd(path_);
  kbd.SetKeyboards(list);
  kbd.MutableSettings().system = 1;
  kbd.SetLanguage(0, 4);  // the secondary keyboard types Russian
  // No back end: nothing happens, nothing fails.
  EXPECT_EQ(ActivateLayoutById(1029), 0);
  kbd.SelectLanguage(0);
  FakeSwitcher switcher;
  SetLayoutSwitcher(&switcher);
  kbd.SelectLanguage(1);
  kbd.SelectLanguage(0);
  EXPECT_EQ(switcher.activated, (std::vector<int>{1029, 1049}));
  // Already in force, not installed, or none: not switched.
  EXPECT_EQ(ActivateLayoutById(1049), 0);
  EXPECT_EQ(ActivateLayoutById(1031), 0);
  EXPECT_EQ(ActivateLayoutById(-1), 0);
  // Without "System" the layout stays.
  kbd.MutableSettings().system = 0;
  kbd.SelectLanguage(1);
  EXPECT_EQ(switcher.activated.size(), 2u);
}

struct SymbolsCase {
  const char* symbols;
  std::vector<XkbGroupLayout> layouts;
};

TEST(XkbLayoutNames, TheServersSymbolsGiveTheGroupsLayouts) {
  const SymbolsCase cases[] = {
      {"pc+us+inet(evdev)", {{0, 1033}}},
      {"pc+us+cz(qwerty):2+ru:3+inet(evdev)+group(alt_shift_toggle)", {{0, 1033}, {1, 1029}, {2, 1049}}},
      {"pc+de+xx:2+sk:3", {{0, 1031}, {2, 1051}}},  // an unknown layout keeps its group
      {"pc+us+cz:9", {{0, 1033}}},                  // no such group
      {"", {}},
      {"+++", {}},
  };
  for (const SymbolsCase& c : cases) {
    const std::vector<XkbGroupLayout> layouts = ParseXkbSymbols(c.symbols);
    ASSERT_EQ(layouts.size(), c.layouts.size()) << c.symbols;
    for (size_t k = 0; k < layouts.size(); ++k) {
      EXPECT_EQ(layouts[k].group, c.layouts[k].group) << c.symbols;
      EXPECT_EQ(layouts[k].languageId, c.layouts[k].languageId) << c.symbols;
    }
  }
}

}  // namespace
