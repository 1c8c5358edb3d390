/*
 * Runs the spelling check over short texts and compares the words it asks about, the text it
 * leaves behind and its result. A StringSpellTarget holds the text in code page 1250, TSpellText
 * scans it with a TSpeller, and a scripted dialog stands in for the user and acts on the session
 * word by word. CheckRange gives 1 for a check that ran to its end and 0 for a cancelled one. The
 * dictionary has to be open before a check starts, and ignored or added words stay with the
 * speller, so they outlast a single TSpellText. The profile and the string table are shared by the
 * whole program, so tests that set them put them back.
 */
#include "5-models/proofing/spell_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "tests/support/case_name.h"
#include "tests/support/print_fields.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_dir.h"

namespace {

// Positions in a text count bytes of code page 1250, one for each letter: "kočca" is 5 long here
// but 6 in UTF-8. Ranges worked out on the UTF-8 literal would be off.
std::string ToCp(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1250"); }
std::string U8(const std::string& cp) { return CodePageToUtf8(cp, "CP1250"); }

// Answers the dialog from a script: for each word it is shown, the step
// records the word and its suggestions and acts.
class ScriptedDialog : public SpellDialogService {
 public:
  using Step = std::function<bool(TSpellSession&)>;
  // The step returns what the session's action returned: true to be shown a word again, false when
  // the check has nothing more to ask.
  explicit ScriptedDialog(Step step) : step_(std::move(step)) {}
  bool Run(TSpellSession& session) override {
    for (;;) {
      // Word and suggestions are stored together, so the same index in both lists belongs to the
      // same showing. A word that stays current is stored again.
      words.push_back(U8(session.Word()));
      suggestions.push_back(session.Suggestions());
      // The test comes after the recording and before the step, so cancelAt = 4 lets four steps
      // run, records the fifth word and leaves it untouched. A negative value never cancels.
      if (cancelAt >= 0 && static_cast<int>(words.size()) > cancelAt) return false;
      if (!step_(session)) return true;
    }
  }
  std::vector<std::string> words;
  std::vector<std::vector<std::string>> suggestions;
  int cancelAt = -1;

 private:
  Step step_;
};

// Checks with Debian's Czech dictionary.
class SpellTextTest : public testing::Test {
 protected:
  // The profile path is set first and points into the test's own folder, so settings are neither
  // read from nor written to a user's file.
  void SetUp() override {
    Profile().SetPath(home_ / "Zylan32.INI");
    if (!UseCzechDictionary()) {
      // A small dictionary of a few words beside the main path serves
      // instead, with the Czech letter classes; it loads at once.
      WriteFileBytes(home_ / "CZEN.aff", "SET UTF-8\n");
      // The first line of a .dic file gives the number of words, so it changes with the list. With
      // just "a", "je" and "to" known, made-up words such as "xq" are reported.
      WriteFileBytes(home_ / "CZEN.dic", "3\na\nje\nto\n");
    }
    ASSERT_TRUE(speller_.Get().Open((home_ / "CZEN.DIC").string(), (home_ / "CZEN.USD").string()));
  }
  // SetUp calls this after the object is fully built, so the override in a derived fixture takes
  // effect; a call from the constructor would not reach it.
  virtual bool UseCzechDictionary() const { return true; }
  void TearDown() override { Profile().SetPath({}); }

  // Members are destroyed in reverse order, so the speller goes before the folder that holds its
  // files.
  TempDir home_;
  TSpeller speller_;
};

// The scanner's rules, where only the letter classes and a few known words
// matter.
class SmallSpellTextTest : public SpellTextTest {
 protected:
  bool UseCzechDictionary() const override { return false; }
};

const char kCzechSample[] = "Včera jsme šli do lesa. Pes běžel napřed a štěkal na kočcu, "
                            "která sedela na stromě. Potom jsme se vrátili domú.";

TEST_F(SpellTextTest, ACzechSampleShowsItsMisspellingsInOrderWithSuggestions) {
  StringSpellTarget target(ToCp(kCzechSample));
  TSpellText text(target, speller_);
  ScriptedDialog dialog([](TSpellSession& s) { return s.Ignore(); });
  EXPECT_EQ(text.CheckRange(0, static_cast<int>(target.Value().size()), &dialog), 1);
  EXPECT_EQ(dialog.words, (std::vector<std::string>{"kočcu", "sedela", "domú"}));
  const std::vector<std::string> expected = {ToCp("kočku"), ToCp("seděla"), ToCp("domů")};
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& list = dialog.suggestions[i];
    // The wanted word may stand anywhere in the list, which holds ten suggestions at most.
    EXPECT_LE(list.size(), 10u);
    EXPECT_NE(std::find(list.begin(), list.end(), expected[i]), list.end()) << U8(expected[i]);
  }
  EXPECT_EQ(target.Value(), ToCp(kCzechSample));  // ignoring changes nothing
}

TEST_F(SpellTextTest, ChangeAllReplacesLaterOccurrencesWithoutAsking) {
  StringSpellTarget target(ToCp("Malá kočca a velká kočca. Kočca spí."));
  TSpellText text(target, speller_);
  ScriptedDialog dialog([](TSpellSession& s) { return s.ChangeAll(s.Word(), ToCp("kočka")); });
  // The range is given backwards, from the end to 0, and is checked just like a forward one.
  EXPECT_EQ(text.CheckRange(static_cast<int>(target.Value().size()), 0, &dialog), 1);
  // The capitalised form is another word: it is asked about on its own.
  EXPECT_EQ(dialog.words, (std::vector<std::string>{"kočca", "Kočca"}));
  // The replacement goes in exactly as given, so the sentence that began with "Kočca" now begins
  // with a small letter.
  EXPECT_EQ(U8(target.Value()), "Malá kočka a velká kočka. kočka spí.");
  EXPECT_EQ(text.RangeEnd(), static_cast<int>(target.Value().size()));
}

TEST_F(SmallSpellTextTest, ALongerReplacementMovesTheRangeEndSoTheRestIsStillChecked) {
  const std::string sample = ToCp("a xq je yq to");
  StringSpellTarget target(sample);
  TSpellText text(target, speller_);
  ScriptedDialog dialog([](TSpellSession& s) { return s.Change(ToCp("nejpravděpodobnějšími")); });
  speller_.Get().SetAlwaysSuggest(false);
  // The range ends right after "yq": the second word is still reached after
  // the first was replaced by a much longer one.
  EXPECT_EQ(text.CheckRange(0, 10, &dialog), 1);
  // "xq" at 2 grows from 2 to 21 bytes, which moves "yq" from 8 to 27 and the range end from 10 to
  // 29. With the end left at 10 the check would stop before "yq".
  EXPECT_EQ(dialog.words, (std::vector<std::string>{"xq", "yq"}));
  EXPECT_EQ(U8(target.Value()), "a nejpravděpodobnějšími je nejpravděpodobnějšími to");
  EXPECT_TRUE(dialog.suggestions[0].empty());  // AlwaysSuggest off
}

TEST_F(SpellTextTest, AddedWordsPersistForTheNextCheck) {
  const std::string sample = ToCp("Quenvarka je tady a quenvarka tam.");
  {
    StringSpellTarget target(sample);
    TSpellText text(target, speller_);
    // Adding the small-letter form makes the capitalised word at the start correct too, and the
    // second occurrence is no longer asked about.
    ScriptedDialog dialog([](TSpellSession& s) { return s.Add(ToCp("quenvarka")); });
    EXPECT_EQ(text.CheckRange(0, static_cast<int>(sample.size()), &dialog), 1);
    EXPECT_EQ(dialog.words, (std::vector<std::string>{"Quenvarka"}));
  }
  // The user file already holds the word, one to a line in code page 1250, while the first speller
  // is still open.
  EXPECT_EQ(ReadFileBytes(home_ / "CZEN.USD"), ToCp("quenvarka") + "\n");
  // A second speller knows nothing of the first one's memory, so it can accept the word only by
  // reading the user file.
  TSpeller fresh;
  ASSERT_TRUE(fresh.Get().Open((home_ / "CZEN.DIC").string(), (home_ / "CZEN.USD").string()));
  StringSpellTarget target(sample);
  TSpellText text(target, fresh);
  ScriptedDialog dialog([](TSpellSession& s) { return s.Ignore(); });
  EXPECT_EQ(text.CheckRange(0, static_cast<int>(sample.size()), &dialog), 1);
  EXPECT_TRUE(dialog.words.empty());
}

TEST_F(SmallSpellTextTest, CancelEndsTheCheckWithZeroAndEmptyInputsDoNotMoveOn) {
  StringSpellTarget target(ToCp("xq yq zq"));
  TSpellText text(target, speller_);
  int calls = 0;
  ScriptedDialog dialog([&](TSpellSession& s) {
    ++calls;
    // Empty texts leave the word current; only the third call moves on.
    if (calls == 1) return s.IgnoreAll("");
    // Both calls have to return true here: a false from Change would skip Add and end the dialog
    // as finished.
    if (calls == 2) return s.Change("") && s.Add("");
    return s.Ignore();
  });
  dialog.cancelAt = 4;
  EXPECT_EQ(text.CheckRange(0, 8, &dialog), 0);
  // "xq" is shown three times because the first two steps leave it current. The fourth step
  // ignores "yq", and "zq" is recorded just before the cancel.
  EXPECT_EQ(dialog.words, (std::vector<std::string>{"xq", "xq", "xq", "yq", "zq"}));
  EXPECT_EQ(target.Value(), "xq yq zq");
}

TEST_F(SmallSpellTextTest, IgnoreAllLastsForTheSpeller) {
  StringSpellTarget target(ToCp("xq a xq je xq"));
  TSpellText text(target, speller_);
  ScriptedDialog dialog([](TSpellSession& s) { return s.IgnoreAll(s.Word()); });
  EXPECT_EQ(text.CheckRange(0, 13, &dialog), 1);
  EXPECT_EQ(dialog.words, (std::vector<std::string>{"xq"}));
  // A new target and a new TSpellText share the old speller, which still ignores "xq". The dialog
  // is the same one, so its count would rise to 2 if the word were asked about again.
  StringSpellTarget again(ToCp("je xq"));
  TSpellText second(again, speller_);
  EXPECT_EQ(second.CheckRange(0, 5, &dialog), 1);
  EXPECT_EQ(dialog.words.size(), 1u);
}

TEST_F(SmallSpellTextTest, AnEmptyRangeIsCheckedAtOnce) {
  StringSpellTarget target(ToCp("xq"));
  TSpellText text(target, speller_);
  ScriptedDialog dialog([](TSpellSession& s) { return s.Ignore(); });
  // Position 1 lies inside "xq", from where FindWord goes back to the start of the word, yet an
  // empty range reports nothing.
  EXPECT_EQ(text.CheckRange(1, 1, &dialog), 1);
  EXPECT_TRUE(dialog.words.empty());
}

// Words found in a text, with the classes of the Czech dictionary.
struct WordCase {
  const char* text;
  int from;
  bool found;
  const char* word;
};
TRN_PRINT_FIELDS(WordCase, 4)

class FindWordTest : public SmallSpellTextTest, public testing::WithParamInterface<WordCase> {};

TEST_P(FindWordTest, FindsTheWordAtOrAfterAPosition) {
  const WordCase& c = GetParam();
  StringSpellTarget target(ToCp(c.text));
  TSpellText text(target, speller_);
  int start = -1, end = -1;
  // This has to be an ASSERT, because start and end are used for the substring below and are still
  // -1 when no word was found. The end is exclusive.
  ASSERT_EQ(text.FindWord(c.from, start, end), c.found ? 1 : 0);
  if (c.found) {
    EXPECT_EQ(U8(target.Value().substr(start, end - start)), c.word);
  }
}

// In "end \fs20" position 3 is the blank right after "end", which no longer counts as inside that
// word; the scan goes forward, skips the control word and finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, FindWordTest,
    testing::Values(WordCase{"don't stop", 0, true, "don't"},       // an inner apostrophe belongs to the word
                    WordCase{"the dogs' bone", 4, true, "dogs"},   // a final one does not
                    WordCase{"ab'' cd", 0, true, "ab"},
                    WordCase{"abc", 1, true, "abc"},               // from inside a word: back to its start
                    WordCase{"x abc2d", 2, true, "abc2d"},         // digits count where the word starts
                    WordCase{"x abc2d", 3, true, "abc"},           // but not when it is met from inside
                    WordCase{"\\par text", 0, true, "text"},       // after a backslash: skipped
                    WordCase{"\\par text", 2, true, "text"},
                    WordCase{"a \\b1 \\i0 word", 1, true, "word"}, // two control words in a row
                    WordCase{"end \\fs20", 3, false, ""},
                    WordCase{"  ...  ", 0, false, ""},
                    WordCase{"příliš žluťoučký", 7, true, "žluťoučký"}),
    NamedBy([](const WordCase& c) { return std::string(c.text); }));

// The skipped word at the very end shows that the check finishes with 1 when no further word
// follows.
TEST_F(SmallSpellTextTest, AWordAfterABackslashIsPassedOverAndTheCheckGoesOn) {
  StringSpellTarget target(ToCp("xq \\yq zq \\wq"));
  TSpellText text(target, speller_);
  ScriptedDialog dialog([](TSpellSession& s) { return s.Ignore(); });
  EXPECT_EQ(text.CheckRange(0, static_cast<int>(target.Value().size()), &dialog), 1);
  EXPECT_EQ(dialog.words, (std::vector<std::string>{"xq", "zq"}));
}

// One option drops words with digits, the other words in capitals, and the first four rows try
// each pairing. The longer run of a's is passed over although it is in no dictionary, while the
// slightly shorter one is reported, so the two rows stand on either side of a length limit.
TEST_F(SmallSpellTextTest, WordsThatAreNeverReported) {
  struct Case {
    const char* text;
    bool upperOption, numberOption;
    std::vector<std::string> reported;
  } cases[] = {
      // Digits belong to a word met where it starts (here the range's start).
      {"xq2 XQZ", true, true, {}},
      {"xq2 XQZ", false, false, {"xq2", "XQZ"}},
      {"xq2 XQZ", true, false, {"xq2"}},
      {"xq2 XQZ", false, true, {"XQZ"}},
      // Met while skipping ahead, the digits end the word.
      {"a 1234 xq2", true, true, {"xq"}},
      {"xq aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", true, true, {"xq"}},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa xq", true, true,
       {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "xq"}},
  };
  for (const Case& c : cases) {
    // The speller is shared by all rows, so each row sets both options anew.
    speller_.Get().SetIgnoreWordsInUppercase(c.upperOption);
    speller_.Get().SetIgnoreWordsWithNumbers(c.numberOption);
    StringSpellTarget target(c.text);
    TSpellText text(target, speller_);
    // Ignore passes over one occurrence. IgnoreAll would stay in the shared speller and silence
    // "xq" in the rows that follow.
    ScriptedDialog dialog([](TSpellSession& s) { return s.Ignore(); });
    EXPECT_EQ(text.CheckRange(0, static_cast<int>(target.Value().size()), &dialog), 1);
    EXPECT_EQ(dialog.words, c.reported) << c.text;
  }
}

TEST_F(SpellTextTest, TheSuggestButtonFillsTheListWhenAlwaysSuggestIsOff) {
  speller_.Get().SetAlwaysSuggest(false);
  StringSpellTarget target(ToCp("kočca"));
  TSpellText text(target, speller_);
  ScriptedDialog dialog([](TSpellSession& s) {
    EXPECT_TRUE(s.Suggestions().empty());
    // An empty list is not yet a failed search: NoSuggestion stays false as long as nothing has
    // been looked up.
    EXPECT_FALSE(s.NoSuggestion());
    s.Suggest();
    EXPECT_FALSE(s.Suggestions().empty());
    return s.Change(s.Suggestions().front());
  });
  EXPECT_EQ(text.CheckRange(0, 5, &dialog), 1);
  // Whichever suggestion came first, the text now consists of that one word, so the dictionary has
  // to accept it.
  EXPECT_TRUE(speller_.Get().IsWordCorrect(target.Value()));
}

TEST(SpellerCellTest, OpensTheLanguageFilesAndHandsOverTheProfileOptions) {
  TempDir dir;
  Profile().SetPath(dir / "Zylan32.INI");
  Strings().Clear();
  Strings().Set(2101, "CZEN.DBF");
  Strings().Set(2103, "ENCZ.DBF");
  Strings().Set(2104, "NODOT");
  Strings().Set(69, "Cannot open %s.");
  // Two options are switched off before a language is opened, since opening hands them to the
  // speller. The option for capitals is left unwritten and comes out as on.
  Profile().WriteProfileInt("Tools", "AlwaysSuggest", 0);
  Profile().WriteProfileInt("Tools", "IgnoreWordsWithNumbers", 0);
  std::string mainPath, userPath;
  // Index 2 takes string 2103, and its ending .DBF is exchanged for .DIC in the program data
  // folder and .USD in the settings folder.
  TSpeller::DictionaryPaths(false, 2, mainPath, userPath);
  EXPECT_EQ(mainPath, GetProgramDataFolder() + "ENCZ.DIC");
  EXPECT_EQ(userPath, GetSettingsFolder() + "ENCZ.USD");
  TSpeller::DictionaryPaths(false, 3, mainPath, userPath);
  // Index 3 takes "NODOT", which has no ending to exchange. The main path from the call before is
  // cleared, not left standing.
  EXPECT_EQ(mainPath, "");
  {
    RecordingNotifier notifier;
    TSpeller english;
    ASSERT_TRUE(english.OpenLanguage(false, 2));
    EXPECT_FALSE(english.Get().AlwaysSuggest());
    EXPECT_TRUE(english.Get().IgnoreWordsInUppercase());
    EXPECT_FALSE(english.Get().IgnoreWordsWithNumbers());
    EXPECT_TRUE(english.Get().IsWordCorrect("house"));
    TSpeller czech;
    ASSERT_TRUE(czech.OpenLanguage(true, 2));
    EXPECT_TRUE(czech.Get().IsWordCorrect(ToCp("dům")));
    EXPECT_TRUE(notifier.messages.empty());
  }
  {
    // The file name is changed after the good openings, and this block has its own notifier, so
    // exactly one message is expected: string 69 with the full path in place of %s.
    Strings().Set(2101, "QQXX.DBF");  // no such language
    RecordingNotifier notifier;
    TSpeller none;
    EXPECT_FALSE(none.OpenLanguage(true, 0));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, "Cannot open " + GetProgramDataFolder() + "QQXX.DIC.");
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::kWarning);
  }
  Strings().Clear();
  Profile().SetPath({});
}

}  // namespace
