// The engine object with a settings file, string table and notifier of the
// test's own: defaults, the settings and options it reads and writes, the
// replacement lists and the messages it holds until the front is up.
#include "4-translation/engine/trn_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "4-translation/engine/engine_profile.h"
#include "2-foundation/code_page.h"
#include "2-foundation/format_record.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "4-translation/phrase/phrase_array.h"
#include "3-services/parser/sentence_analyser.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_dir.h"

namespace {

// Gives each test its own settings file, a string table with known contents and an empty data
// directory. Tests add data files and profile entries first and build the engine afterwards,
// because it picks them up during construction and writes its settings back in its destructor.
class TrnEngineTest : public testing::Test {
 protected:
  void SetUp() override {
    Profile().SetPath(dir_ / "Zylan32.INI");
    Strings().Clear();
    const char* pairs[] = {"Czech CZ",     "Portuguese PT", "English EN",   "German GR",   "Russian RU",
                           "Italian IT",   "French FR",     "Spanish SP",   "Slovak SK",   "Polish PL",
                           "Hungarian HU", "Croatian HR",   "Slovenian SL", "Romanian RO", "Serbian SR"};
    const char* files[] = {"CZECH.DAT",   "PORTUG.DAT", "ENGLISH.DAT", "GERMAN.DAT", "RUSSIAN.DAT",
                           "ITALIAN.DAT", "FRENCH.DAT", "SPANISH.DAT", "SLOVAK.DAT", "POLISH.DAT",
                           "HUNGAR.DAT",  "CROAT.DAT",  "SLOVEN.DAT",  "ROMAN.DAT",  "SERB.DAT"};
    // The two tables run in parallel and the position is the language index: i = 2 gives string
    // 2002 "English EN" and string 2103 "ENGLISH.DAT". Reordering one without the other would pair
    // languages with the wrong files.
    for (int i = 0; i < 15; ++i) {
      Strings().Set(2000 + i, pairs[i]);
      Strings().Set(2101 + i, files[i]);
    }
    Strings().Set(10, "Languages");
    Strings().Set(11, "Pair");
    Strings().Set(13, "Language");
    Strings().Set(15, "The file cannot be opened.");
    Strings().Set(16, "A dictionary error occurred.");
    Strings().Set(28, "Flags");
    Strings().Set(30, "Direction");
    Strings().Set(32, "Options");
    Strings().Set(96, "View");
    Strings().Set(110, "The morphology cannot be loaded.");
    // The variable must be set, since a path cannot be made from a null pointer, and it must name
    // a directory the tests own: everything in it is deleted before and after each test.
    dataDir_ = std::getenv("TRN_DATA_DIR");
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
  }

  void TearDown() override {
    Profile().SetPath({});
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
  }

  // Four placeholder bytes are enough for a language to count as present.
  void AddDataFile(const std::string& name) { WriteFileBytes(dataDir_ / name, "data"); }

  std::string Value(const std::string& section, const std::string& key) {
    return Profile().GetProfileString(section, key, "<none>");
  }

  TempDir dir_{"trn-engine"};
  std::filesystem::path dataDir_;
};

TEST_F(TrnEngineTest, BuildsWithDefaultsAndIsPublishedUntilDestroyed) {
  g_nMaxVariants = 4;
  {
    CTrnEngine engine;
    EXPECT_EQ(g_pTrnEngine, &engine);
    EXPECT_EQ(engine.GetLanguageIndex(), 2);
    EXPECT_EQ(engine.GetDirection(), 0);
    // One less than the global 4, because the global also counts the source row.
    EXPECT_EQ(engine.GetMaxVariants(), 3);
    std::string name;
    engine.GetLanguageName(name);
    EXPECT_EQ(name, "English EN");  // no data file anywhere: string 2002
    EXPECT_EQ(engine.GetLanguageIndexInList(), -1);
    const EngineOptions& o = engine.Options();
    EXPECT_EQ(o.capitalsForUntranslated, 1);
    EXPECT_EQ(o.fullMorphology, 1);
    EXPECT_EQ(o.keepForms, 1);
    EXPECT_EQ(o.maskCapitals, 1);
    EXPECT_EQ(o.translateOptionC, 1);
    EXPECT_EQ(o.optionBit2, 1);
    EXPECT_EQ(o.untranslatedMinimumChars, 2);
    EXPECT_EQ(engine.Connection().lockAttempts, 5);
    EXPECT_NE(engine.PhraseArray(), nullptr);
    EXPECT_NE(engine.TargetStructures(), nullptr);
    EXPECT_FALSE(engine.Analyser().IsCreated());
  }
  EXPECT_EQ(g_pTrnEngine, nullptr);
}

TEST_F(TrnEngineTest, LanguageNameComesFromTheListTheSavedNameOrTheFirstDataFile) {
  AddDataFile("GERMAN.DAT");
  {
    CTrnEngine engine;
    std::string name;
    engine.GetLanguageName(name);
    EXPECT_EQ(name, "German GR");
    std::string path;
    engine.GetLanguageDataPath(path);
    EXPECT_EQ(path, (dataDir_ / "GERMAN.DAT").string());
  }
  // Written back at destruction, with the data path of every language found.
  EXPECT_EQ(Value("Languages", "Language"), "German GR");
  EXPECT_EQ(Value("Languages", "German GR"), (dataDir_ / "GERMAN.DAT").string());
  // Only languages whose data file was found get a path, and there is no ENGLISH.DAT here.
  EXPECT_EQ(Value("Languages", "English EN"), "<none>");

  AddDataFile("SLOVAK.DAT");
  Profile().WriteProfileString("Languages", "Language1", "Russian RU");  // no data file: skipped
  Profile().WriteProfileString("Languages", "Language2", "Slovak SK");
  Profile().WriteProfileString("Languages", "Language", "Slovak SK");
  // Built only now, after the profile entries and the second data file are in place.
  CTrnEngine engine;
  std::string name;
  engine.GetLanguageName(name);
  EXPECT_EQ(name, "Slovak SK");
  EXPECT_EQ(engine.GetLanguageIndexInList(), 1);
  EXPECT_EQ(engine.Options().fullMorphology, 0);  // language index 8 or more
}

TEST_F(TrnEngineTest, DataPathsAreWrittenAsTheFileSystemNamesThem) {
  // Copied before the variable changes, so that it can be put back; the next SetUp reads it again.
  const std::string saved = dataDir_.string();
  const std::filesystem::path folder = dir_ / "dáta";  // UTF-8 in the file system
  std::filesystem::create_directories(folder);
  WriteFileBytes(folder / "GERMAN.DAT", "data");
  setenv("TRN_DATA_DIR", folder.c_str(), 1);
  { CTrnEngine engine; }
  setenv("TRN_DATA_DIR", saved.c_str(), 1);
  EXPECT_EQ(Value("Languages", "German GR"), (folder / "GERMAN.DAT").string());
}

// Pair entries are read in sequence until a number is missing. Pair4 does not exist, so E5 is
// never reached, and the first letters of the other three are written back as "ABC".
TEST_F(TrnEngineTest, SettingsAndTheOptionWordAreWrittenAtDestruction) {
  Profile().WriteProfileString("Languages", "Pair1", "A1");
  Profile().WriteProfileString("Languages", "Pair2", "B2");
  Profile().WriteProfileString("Languages", "Pair3", "C3");
  Profile().WriteProfileString("Languages", "Pair5", "E5");  // behind a gap: not read
  Profile().WriteProfileInt("Languages", "Direction", 1);
  Profile().WriteProfileInt("Options", "MIXED", 1);
  Profile().WriteProfileInt("Options", "SPEAKER", 3);
  {
    CTrnEngine engine;
    EXPECT_EQ(engine.GetDirectionPreference(), 1);
    EXPECT_EQ(engine.Mixed(), 1);
    EXPECT_EQ(engine.Speaker(), 3);
    EngineOptions& o = engine.Options();
    o.capitalsForUntranslated = 0;
    o.commaEndsSentence = 1;
    o.maskCapitals = 0;
    o.assemblyOption = 1;
    o.viewOptionA = 1;
    o.focusTarget = 1;
    engine.TextEntryFlags() = 2;
    engine.SetNoSynthesis(0);
    engine.Tts() = 1;
  }
  EXPECT_EQ(Value("Languages", "Pair"), "ABC");
  EXPECT_EQ(Value("Languages", "Direction"), "1");
  EXPECT_EQ(Value("Options", "MIXED"), "1");
  EXPECT_EQ(Value("Options", "TTS"), "1");
  // bits: 2 option bit 2, 3 option C, 4 comma, 8 text-entry flags; keep forms off
  EXPECT_EQ(Value("Options", "Flags"), std::to_string(4 | 8 | 16 | 256));
  EXPECT_EQ(Value("Options", "View"), "3");
  EXPECT_EQ(Value("Options", "DOWN"), "1");
}

TEST_F(TrnEngineTest, SearchOptionsFollowTheProfile) {
  struct Case {
    const char* search;  // null: missing
    int hasLoup;
    const char* searchOn;
    int on, count, savedOn, savedCount;
  };
  // A missing or negative count falls back to 20, but only the negative one turns the search off.
  // With SEARCHON at 1 the live count drops to 0 while the saved one keeps 7. Without the loup the
  // search is off in both the live and the saved value, and the count stays 7.
  const Case cases[] = {
      {nullptr, 1, nullptr, 1, 20, 1, 20}, {"-5", 1, nullptr, 0, 20, 0, 20}, {"7", 1, nullptr, 1, 7, 1, 7},
      {"7", 1, "1", 1, 0, 1, 7},           {"7", 0, "1", 0, 7, 0, 7},
  };
  CTrnEngine engine;
  for (const Case& c : cases) {
    // All rows share one profile, so a missing value is written as an empty one; otherwise the
    // previous row's value would remain.
    Profile().WriteProfileString("Options", "SEARCH", c.search ? c.search : "");
    Profile().WriteProfileString("Options", "SEARCHON", c.searchOn ? c.searchOn : "");
    engine.SetHasLoup(c.hasLoup);
    engine.LoadSearchOptions();
    EXPECT_EQ(engine.SearchOn(), c.on) << c.search;
    EXPECT_EQ(engine.SearchCount(), c.count) << c.search;
    EXPECT_EQ(engine.SavedSearchOn(), c.savedOn) << c.search;
    EXPECT_EQ(engine.SavedSearchCount(), c.savedCount) << c.search;
  }
}

TEST_F(TrnEngineTest, ReplacementListsAreReadPerLanguageUpToTheFirstBadEntry) {
  // The enclosing # signs are removed. An empty right side is valid and deletes the word, but an
  // empty left side ends the list, so EN4 is not read even though it is well formed.
  Profile().WriteProfileString("REPLACE", "EN1", "#colour//color#");
  Profile().WriteProfileString("REPLACE", "EN2", "abc//");
  Profile().WriteProfileString("REPLACE", "EN3", "//lost");
  Profile().WriteProfileString("REPLACE", "EN4", "never//read");
  Profile().WriteProfileString("REPLACE", "RU1", "дом//хата");  // the file is UTF-8
  Profile().WriteProfileString("REPLACE", "SE1", "x//y");       // language index 14
  CTrnEngine engine;
  const CReplacement& english = engine.ReplacementList(2);
  ASSERT_EQ(english.size(), 2u);
  EXPECT_EQ(english[0].from, "colour");
  EXPECT_EQ(english[0].to, "color");
  EXPECT_EQ(english[1].from, "abc");
  EXPECT_EQ(english[1].to, "");
  const CReplacement& russian = engine.ReplacementList(4);
  ASSERT_EQ(russian.size(), 1u);
  // Entries are converted to the language's own code page on reading, so they can be compared with
  // text in that encoding.
  EXPECT_EQ(russian[0].from, Utf8ToCodePage("дом", "CP1251"));
  EXPECT_TRUE(engine.ReplacementList(14).empty());

  // Matching works on substrings, so "abcd" shrinks to "d". The first run loses one character (10
  // to 9). The second also loses two times three, so its end moves from 23 to 16, the length of
  // the new text.
  std::string text = "The colour abc is abcd.";
  CFormatArray runs;
  s_Format run;
  run.start = 0;
  run.end = 10;
  runs.Add(run);
  run.start = 10;
  run.end = 23;
  runs.Add(run);
  engine.ApplyReplacements(&text, &runs, 2);
  EXPECT_EQ(text, "The color  is d.");
  EXPECT_EQ(runs[0].end, 9);
  EXPECT_EQ(runs[1].start, 9);
  EXPECT_EQ(runs[1].end, 16);

  // Without the format flag the runs stay as they are.
  text = "colour";
  engine.ApplyReplacements(&text, &runs, 0);
  EXPECT_EQ(text, "color");
  EXPECT_EQ(runs[1].end, 16);
}

TEST_F(TrnEngineTest, TrnLanOffInAnyCaseSetsTheConnectionFlag) {
  struct Case {
    const char* value;
    int expected;
  };
  // The whole value has to match, whatever its case: "offline" merely begins with the word and
  // does not count.
  const Case cases[] = {{"off", 1}, {"OFF", 1}, {"Off", 1}, {"on", 0}, {"offline", 0}, {nullptr, 0}};
  for (const Case& c : cases) {
    if (c.value)
      setenv("TRNLAN", c.value, 1);
    else
      unsetenv("TRNLAN");
    CTrnEngine engine;
    EXPECT_EQ(engine.TrnLanOff(), c.expected) << (c.value ? c.value : "(unset)");
  }
  // The environment belongs to the process, so the variable is removed for the tests that follow.
  unsetenv("TRNLAN");
}

TEST_F(TrnEngineTest, SmallAccessors) {
  CTrnEngine engine;
  engine.SetMaxVariants(6);
  EXPECT_EQ(engine.GetMaxVariants(), 6);
  // The global is kept one above the engine's number to leave room for the source row. Setting 3
  // below brings it back to 4 for later tests.
  EXPECT_EQ(g_nMaxVariants, 7);
  engine.SetMaxVariants(3);

  s_ViewColors colors;
  colors.colors = {1, 2, 3, 4, 5, 6, 7};
  engine.SetColors(colors);
  // The engine stores the colours in another order: its slots take the given entries 0, 2, 4, 1,
  // 3, 5, 6. GetColors has to undo exactly this permutation.
  EXPECT_EQ(engine.DisplayColors(), (std::array<uint32_t, 7>{1, 3, 5, 2, 4, 6, 7}));
  s_ViewColors back;
  engine.GetColors(back);
  EXPECT_EQ(back.colors, colors.colors);

  engine.SetLanguageName("");
  std::string name;
  engine.GetLanguageName(name);
  EXPECT_EQ(name, "English EN");
  EXPECT_EQ(engine.GetLanguageInitial(), 'E');
  engine.SetLanguageName("Klingon KL");
  // A name outside the string table gives the initial X, yet the current index still falls back to
  // 2, English.
  EXPECT_EQ(engine.GetLanguageInitial(), 'X');
  EXPECT_EQ(engine.GetCurrentLanguageIndex(), 2);
  // The home language is looked up by the name in string 29; German stands at position 3.
  Strings().Set(29, "German GR");
  EXPECT_EQ(engine.GetHomeLanguageIndex(), 3);

  // English headwords keep their letters; the Czech side is keyed.
  std::string word = "house";
  EXPECT_EQ(engine.ToSortKey(word, 1), 5);
  EXPECT_EQ(word, "house");
  word = "chata";
  // The result is the length of the key. Czech treats "ch" as one letter, so the five characters
  // of "chata" give a key of 4.
  EXPECT_EQ(engine.ToSortKey(word, 0), 4);

  engine.SetNoSynthesis(1);
  EXPECT_EQ(engine.Options().keepForms, 1);
  EXPECT_EQ(g_bNoSynthesis, 1);
  engine.SetNoSynthesis(0);
  EXPECT_EQ(g_bNoSynthesis, 0);
}

TEST_F(TrnEngineTest, MessagesWaitUntilTheFrontIsUp) {
  // The notifier exists from the start, so an empty message list below shows that the engine is
  // holding messages back, not that nobody was listening.
  RecordingNotifier notifier;
  CTrnEngine engine;
  engine.LoadMorphology();  // no data: message 110
  engine.Connection().errorCode = e4open;
  // Checking an error also clears it, so the same failure is reported once and the second call
  // answers 0.
  EXPECT_EQ(engine.CheckDbError(0), 1);
  EXPECT_EQ(engine.Connection().errorCode, 0);
  EXPECT_EQ(engine.CheckDbError(0), 0);
  EXPECT_TRUE(notifier.messages.empty());
  // The queue holds string numbers in the order they were raised; the texts are looked up for
  // delivery.
  EXPECT_EQ(engine.PendingMessages(), (std::vector<int>{110, 15}));

  engine.DeliverPendingMessages();
  ASSERT_EQ(notifier.messages.size(), 2u);
  EXPECT_EQ(notifier.messages[0].text, "The morphology cannot be loaded.");
  EXPECT_EQ(notifier.messages[1].text, "The file cannot be opened.");
  // After delivery nothing is queued any more, and the next error reaches the notifier at once. A
  // code without a text of its own gets the general string 16.
  engine.Connection().errorCode = -70;
  EXPECT_EQ(engine.CheckDbError(0), 1);
  EXPECT_EQ(notifier.LastText(), "A dictionary error occurred.");
}

}  // namespace
