/*
 * Checks keyboard remapping from single table cells up to the component that the program talks to.
 * Sequences of keystrokes go through a KeyRemapState, which remembers a dead key until the next
 * stroke; the tables are also read directly, cell by cell. Expected characters are written in
 * UTF-8 and turned into a single byte of the table's code page before they are compared. The
 * component tests work on global state, g_pKbd and the user's profile, so their fixture has to
 * take both down after each test. Without a created component the facade functions answer 0 and
 * keystrokes pass through as typed. The last test covers the single observer slot shared by all
 * keyboard hooks.
 */
#include "5-models/keyboard/keyboard_emulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "5-models/keyboard/key_remap_tables.h"
#include "5-models/keyboard/window_hook.h"
#include "tests/support/print_fields.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Scan codes of a PC keyboard by US key cap.
enum Scan : int {
  // The digit keys have consecutive codes from k1 = 2 to k0 = 11. The table test counts on this
  // when it walks the row as k2 + i: i = 8 gives 3 + 8 = 11, the key 0.
  k1 = 2, k2 = 3, k3 = 4, k8 = 9, k0 = 11, kW = 17, kEquals = 13, kQ = 16, kE = 18, kY = 21, kU = 22, kA = 30, kSemicolon = 39,
  kGraveKey = 41, kBackslashKey = 43, kZ = 44, kM = 50, kSpace = 57
};

// The text must be one character that the code page can hold as one byte. If nothing comes back,
// the test fails and 0 is returned, so that bytes[0] is not read from an empty string. The cast
// keeps bytes above 127 from turning negative where char is signed.
uint8_t Ch(const char* utf8, const char* codePage = "CP1250") {
  const std::string bytes = Utf8ToCodePage(utf8, codePage);
  EXPECT_EQ(bytes.size(), 1u) << utf8;
  return bytes.empty() ? 0 : static_cast<uint8_t>(bytes[0]);
}

// The default 'x' is a marker: no sequence below expects it, so an 'x' in a result shows that the
// key was left as typed.
KeyStroke Key(int scan, bool shift = false, uint8_t typed = 'x') {
  KeyStroke key;
  key.scanCode = scan;
  key.shift = shift;
  key.character = typed;
  return key;
}

// A sequence of keystrokes and what each gives: the character, or 0 for a
// swallowed dead key.
struct SequenceCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits and
  // underscores only.
  const char* name;
  int code;
  bool us;
  std::vector<KeyStroke> keys;
  std::vector<const char*> expected;  // UTF-8 character, or "" for dead
  // Stands last and has a default, so that the CP1250 cases can leave it out.
  const char* codePage = "CP1250";
};
// The number matches the six fields of SequenceCase; keep the two in step when a field is added.
TRN_PRINT_FIELDS(SequenceCase, 6)

class KeySequenceTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequenceTest, GivesTheTablesCharacters) {
  const SequenceCase& c = GetParam();
  // One state serves the whole sequence. A new one for each key would lose the pending dead key,
  // and the letter after it would come out without its accent.
  KeyRemapState state;
  // The loop indexes both lists with the same i, so the test has to stop here when their lengths
  // differ.
  ASSERT_EQ(c.keys.size(), c.expected.size());
  for (size_t i = 0; i < c.keys.size(); ++i) {
    const KeyRemapResult result = state.Remap(c.code, c.us, c.keys[i]);
    if (*c.expected[i] == '\0') {
      EXPECT_TRUE(result.dead) << "key " << i;
      EXPECT_EQ(result.character, c.keys[i].character) << "key " << i;  // left as typed
    } else {
      EXPECT_FALSE(result.dead) << "key " << i;
      EXPECT_EQ(result.character, Ch(c.expected[i], c.codePage)) << "key " << i << " " << c.expected[i];
    }
  }
}

// In AcuteThenE the equals key is swallowed (expected "") and the next key gives é; with Shift the
// same dead key is the caron and gives ě. DeadKeyServesOneKeystroke adds a third key, which gives
// a plain e because the accent is used up. The code page has to suit the table: è has no place in
// CP1250, so the table 6 case names CP1252, and the Russian tables name CP1251.
INSTANTIATE_TEST_SUITE_P(
    Tables, KeySequenceTest,
    testing::Values(
        SequenceCase{"Table1Digit2GivesECaron", 1, false, {Key(k2), Key(k2, true)}, {"ě", "2"}},
        SequenceCase{"AcuteThenE", 1, false, {Key(kEquals), Key(kE)}, {"", "é"}},
        SequenceCase{"CaronThenE", 1, false, {Key(kEquals, true), Key(kE)}, {"", "ě"}},
        SequenceCase{"CaronThenShiftE", 1, false, {Key(kEquals, true), Key(kE, true)}, {"", "Ě"}},
        // A dead key changes the next keystroke only.
        SequenceCase{"DeadKeyServesOneKeystroke", 1, false, {Key(kEquals), Key(kE), Key(kE)}, {"", "é", "e"}},
        SequenceCase{"UmlautKeyAboveEnterThenU", 1, false, {Key(kBackslashKey), Key(kU)}, {"", "ü"}},
        SequenceCase{"TwoKeyShiftPlanes", 1, false, {Key(kGraveKey), Key(kGraveKey, true), Key(kBackslashKey, true)},
                     {";", "°", "'"}},
        SequenceCase{"QwertzYAndZ", 1, false, {Key(kY), Key(kZ), Key(kY, true)}, {"z", "y", "Z"}},
        SequenceCase{"UsPositionsYAndZ", 1, true, {Key(kY), Key(kZ), Key(kEquals), Key(kY)}, {"y", "z", "", "ý"}},
        SequenceCase{"Table2DigitRow", 2, false, {Key(k3), Key(k0), Key(k0, true)}, {"š", "é", "0"}},
        SequenceCase{"Table3CapitalsOnShift", 3, false, {Key(k3, true), Key(k1, true)}, {"Š", "+"}},
        SequenceCase{"Table5GermanLetters", 5, false, {Key(kSemicolon), Key(kEquals, true), Key(kE)}, {"ö", "", "ě"}},
        SequenceCase{"Table5TwoKeyB", 5, false, {Key(kGraveKey), Key(kBackslashKey, true)}, {"`", "|"}},
        SequenceCase{"Table6WestEuropean", 6, false, {Key(k2), Key(kEquals), Key(kA)}, {"è", "", "á"}, "CP1252"},
        SequenceCase{"Table7UsMoves", 7, true, {Key(kEquals), Key(k8)}, {"", "ć"}},
        SequenceCase{"Table9Russian", 9, false, {Key(kQ), Key(kQ, true), Key(kM)}, {"й", "Й", "ь"}, "CP1251"},
        SequenceCase{"Table8TwoKeyC", 8, false, {Key(kGraveKey), Key(kGraveKey, true)}, {"ё", "Ё"}, "CP1251"}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST(KeyRemapStateTest, KeysThatAreNeverRemapped) {
  struct Case {
    int code;
    KeyStroke key;
  };
  // All but the last start from key 2, which table 1 remaps to ě, so the modifier or flag alone
  // explains why a key stays as typed. The last is the space key, which has no modifier but lies
  // outside the remapped keys.
  KeyStroke ctrlOnly = Key(k2), ctrlShift = Key(k2, true), alt = Key(k2), extended = Key(k2), outside = Key(kSpace);
  ctrlOnly.ctrl = true;
  ctrlShift.ctrl = true;
  alt.alt = true;
  extended.extended = true;
  const Case cases[] = {{4, Key(k2)}, {4, Key(kEquals)}, {-1, Key(k2)}, {0, Key(k2)},
                        {1, ctrlOnly}, {1, alt},       {1, extended}, {1, outside}};
  for (const Case& c : cases) {
    KeyRemapState state;
    const KeyRemapResult result = state.Remap(c.code, false, c.key);
    EXPECT_FALSE(result.dead);
    EXPECT_EQ(result.character, 'x') << c.code << " scan " << c.key.scanCode;
    // No dead key may be left pending either, or the following keystroke would be changed.
    EXPECT_EQ(state.DeadState(), 0);
  }
  // Ctrl with Shift is remapped.
  KeyRemapState state;
  // Gives the Shift character of key 2 in table 1, just as without Ctrl.
  EXPECT_EQ(state.Remap(1, false, ctrlShift).character, '2');
}

TEST(KeyRemapTablesTest, VariantsDifferOnlyWhereTheyShould) {
  // Lists each cell, as plane and scan code, in which the two variants of a table differ. Scan
  // codes count from 1 up to and including kRemapScanCodes.
  auto differences = [](int code) {
    std::vector<std::pair<int, int>> cells;  // plane, scan code
    const RemapTable& a = GetRemapTable(code, false);
    const RemapTable& b = GetRemapTable(code, true);
    for (int p = 0; p < kRemapPlanes; ++p)
      for (int s = 1; s <= kRemapScanCodes; ++s)
        if (a.At(p, s) != b.At(p, s)) cells.emplace_back(p, s);
    return cells;
  };
  // Table 4: only Y and Z change places, in every plane.
  const auto four = differences(4);
  // Two keys in eight planes make 16 cells.
  EXPECT_EQ(four.size(), 16u);
  for (auto [plane, scan] : four) {
    EXPECT_TRUE(scan == kY || scan == kZ);
    EXPECT_EQ(GetRemapTable(4, false).At(plane, scan), GetRemapTable(4, true).At(plane, scan == kY ? kZ : kY));
  }
  EXPECT_TRUE(differences(9).empty());
  // Tables 1 and 2: keys 2 to 0 give the Czech letters, with Shift the digits.
  const char* letters[] = {"ě", "š", "č", "ř", "ž", "ý", "á", "í", "é"};
  for (int code : {1, 2})
    for (bool us : {false, true})
      for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(GetRemapTable(code, us).At(0, k2 + i), Ch(letters[i])) << code << " " << i;
        // The row runs from 2 to 9 and then to 0, so '2' + i holds only up to i = 7, which gives
        // '9'. At i = 8 it would give ':' and the digit is named outright.
        EXPECT_EQ(GetRemapTable(code, us).At(1, k2 + i), i < 8 ? '2' + i : '0') << code << " " << i;
      }
  // Outside the four rows only the Shift planes of tables 1-3 hold the
  // semicolon on the key above Enter.
  for (int code = 1; code <= 9; ++code)
    for (int p = 0; p < kRemapPlanes; ++p)
      for (int scan : {1, 14, 15, 28, 29, 41, 42, 43}) {
        // Planes with odd numbers are the Shift planes. For tables 5 and 8 the cells of key 41 are
        // empty here, yet the sequences above get characters from that key, so Remap does not take
        // them from these cells.
        const uint8_t expected = (scan == 43 && code <= 3 && p % 2 == 1) ? ';' : 0;
        EXPECT_EQ(GetRemapTable(code, false).At(p, scan), expected) << code << " " << p << " " << scan;
      }
  EXPECT_STREQ(RemapTableCodePage(6), "CP1252");
  EXPECT_STREQ(RemapTableCodePage(8), "CP1251");
}

// Code 0 leaves the choice to the language, and a code from the tables' range stands for itself: 7
// stays 7 even with language 4, which alone would give 8. Language 15 and code 10 lie just past
// their ranges and give -1.
TEST(KeyboardTableCodeTest, ResolvedFromTheChoiceOrTheLanguage) {
  const int byLanguage[] = {1, 1, 1, 5, 8, 6, 6, 6, 1, 1, 1, 6, 6, 1, 1};
  for (int lang = 0; lang < 15; ++lang) EXPECT_EQ(ResolveTableCode(0, lang), byLanguage[lang]) << lang;
  EXPECT_EQ(ResolveTableCode(0, 15), -1);
  EXPECT_EQ(ResolveTableCode(7, 4), 7);
  EXPECT_EQ(ResolveTableCode(10, 0), -1);
}

class KeyboardComponentTest : public testing::Test {
 protected:
  void SetUp() override { Profile().SetPath(path_); }
  // Runs after a failed assertion too, so the next test finds neither a component nor a settings
  // file. The component goes first, while the profile still points at its file. Removing a file
  // that was never written is no error.
  void TearDown() override {
    DestroyKeyboardEmulation();
    Profile().SetPath({});
    fs::remove(path_);
  }
  std::string path_ = GetUserSettingsPath();
};

TEST_F(KeyboardComponentTest, TheFacadeIsSafeWithoutAComponent) {
  ASSERT_EQ(g_pKbd, nullptr);
  EXPECT_EQ(EnableKeyboardEmulation(1), 0);
  EXPECT_EQ(SwitchKeyboardLanguage(0), 0);
  EXPECT_EQ(SetKeyboardLayoutSwitching(1), 0);
  EXPECT_EQ(SetKeyboardLanguage(0, 5), 0);
  EXPECT_EQ(IsPrimaryKeyboardLanguage(), 0);
  EXPECT_EQ(SetKeyboardDeadKeySpan(1), 0);
  EXPECT_EQ(LoadLanguageKeyboardLayouts(), 0);
  EXPECT_EQ(ActivateLanguageKeyboardLayout(1), 0);
  KeyRemapResult result;
  // The return value says whether the keystroke goes on: 1 here, with the character as typed, and
  // 0 for a swallowed dead key, as the next test shows.
  EXPECT_EQ(RemapKeyStroke(Key(kEquals), result), 1);
  EXPECT_EQ(result.character, 'x');
  EXPECT_EQ(DestroyKeyboardEmulation(), 0);
  EXPECT_FALSE(fs::exists(path_));  // nothing written
}

TEST_F(KeyboardComponentTest, RemapsThroughTheFacadeWithTheCurrentLanguage) {
  // Secondary language 4 resolves to table 8, the Russian one, so a switch of language can be seen
  // in the characters as well as in the code page.
  WriteFileBytes(path_, "[Settings]\r\nType=1\r\nPrimLang=0\r\nSecLang=4\r\nSecondary=0\r\n");
  ASSERT_EQ(CreateKeyboardEmulation(), 1);
  ASSERT_NE(g_pKbd, nullptr);
  EXPECT_EQ(g_pKbd->PrimaryCode(), 1);
  EXPECT_EQ(g_pKbd->SecondaryCode(), 8);
  KeyRemapResult result;
  EXPECT_EQ(RemapKeyStroke(Key(k2), result), 1);
  EXPECT_EQ(result.character, Ch("ě"));
  EXPECT_EQ(RemapKeyStroke(Key(kEquals), result), 0);
  // Switching the language ends a pending dead key.
  EXPECT_EQ(SwitchKeyboardLanguage(0), 1);
  EXPECT_EQ(g_pKbd->DeadState(), 0);
  // The W key gives the plain letter of table 8, which shows both that the secondary language is
  // in force and that the acute pressed before the switch is forgotten.
  EXPECT_EQ(RemapKeyStroke(Key(kW), result), 1);
  EXPECT_EQ(result.character, Ch("ю", "CP1251"));
  // A QWERTY change reaches the installed tables only when the emulation
  // is switched on again.
  SwitchKeyboardLanguage(1);
  g_pKbd->SetQwerty(1);
  EXPECT_EQ(EnableKeyboardEmulation(1), 1);  // already on: nothing changes
  RemapKeyStroke(Key(kY), result);
  EXPECT_EQ(result.character, 'z');
  // Switched off, nothing is remapped.
  EXPECT_EQ(EnableKeyboardEmulation(0), 1);
  EXPECT_EQ(RemapKeyStroke(Key(kY), result), 1);
  EXPECT_EQ(result.character, 'x');
  EXPECT_EQ(EnableKeyboardEmulation(1), 0);
  RemapKeyStroke(Key(kY), result);
  EXPECT_EQ(result.character, 'y');
}

TEST_F(KeyboardComponentTest, SettingsSurviveARoundTrip) {
  // Neither language number in this file is taken over: 12 is read as 0 and -1 as 2. The font
  // entry is there to show that saving leaves other sections alone.
  WriteFileBytes(path_, "[Fonts]\r\nCzech=Liberation Sans, bold\r\n[Settings]\r\nPrimLang=12\r\nSecLang=-1\r\n");
  {
    CKbd kbd(path_);
    EXPECT_EQ(kbd.Settings().primLang, 0);
    EXPECT_EQ(kbd.Settings().secLang, 2);
    // Index 0 sets the secondary language and the call returns the previous one, 2. The new value
    // is in the profile at once, before ApplySettings.
    EXPECT_EQ(kbd.SetLanguage(0, 5), 2);
    EXPECT_EQ(SharedProfile(path_).GetProfileInt("Settings", "SecLang", 0), 5);
    // Starts from a copy of the current settings, so the fields not set below, such as the
    // secondary language 5, are saved as they are.
    KeyboardSettings chosen = kbd.Settings();
    chosen.type = 1;
    chosen.qwerty = 1;
    chosen.primary = 3;
    chosen.system = 0;
    kbd.ApplySettings(chosen);
  }
  CKbd again(path_);
  EXPECT_EQ(again.Settings().secLang, 5);
  EXPECT_EQ(again.Settings().type, 1);
  EXPECT_EQ(again.Settings().qwerty, 1);
  EXPECT_EQ(again.Settings().primary, 3);
  // The chosen table 3 wins over the primary language, while the secondary code still follows its
  // language: 5 gives table 6.
  EXPECT_EQ(again.PrimaryCode(), 3);
  EXPECT_EQ(again.SecondaryCode(), 6);
  // The default of -1 tells an entry that was never written from a stored 0 or 1.
  EXPECT_EQ(SharedProfile(path_).GetProfileInt("Settings", "EnUs", -1), 1);
  // The other sections of the file stay.
  EXPECT_EQ(ReadKeyboardFontFace(path_, "Czech"), "Liberation Sans");
  EXPECT_EQ(ReadKeyboardFontFace(path_, "Russian"), "Arial");
  EXPECT_EQ(Profile().GetProfileInt("settings", "seclang", 0), 5);  // the same file as the user's profile
}

TEST(KeyboardHookTest, OneObserverSlot) {
  // Notes the scan codes it is given. Any hook code other than 0 is answered with -5, so getting 1
  // or 0 back also shows that the dispatch passed code 0.
  struct Recorder : KeyboardHook::Observer {
    int OnHookMessage(int code, const KeyStroke& key) override {
      seen.push_back(key.scanCode);
      return code == 0 ? answer : -5;
    }
    std::vector<int> seen;
    int answer = 1;
  };
  EXPECT_EQ(DispatchKeyHookMessage(Key(kQ)), -1);
  KeyboardHook never;
  never.Uninstall();  // nothing happens
  // Declared before the hooks and so destroyed after them: hook a still has its observer
  // registered when the test ends.
  Recorder first, second;
  KeyboardHook a, b;
  ASSERT_TRUE(a.Install(&first));
  EXPECT_FALSE(b.Install(&second));  // the first registration stays
  EXPECT_EQ(DispatchKeyHookMessage(Key(kQ)), 1);
  // This hook never got the slot, so uninstalling it must not remove the registration of a. The
  // next dispatch still reaches the first observer.
  b.Uninstall();
  first.answer = 0;
  EXPECT_EQ(DispatchKeyHookMessage(Key(kE)), 0);
  EXPECT_EQ(first.seen, (std::vector<int>{kQ, kE}));
  a.Uninstall();
  EXPECT_EQ(DispatchKeyHookMessage(Key(kQ)), -1);
  ASSERT_TRUE(a.Install(&second));  // installed again after uninstalling
  EXPECT_EQ(DispatchKeyHookMessage(Key(kA)), 1);
  EXPECT_EQ(second.seen, (std::vector<int>{kA}));
}

}  // namespace
