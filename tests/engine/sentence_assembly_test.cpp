// The three assemblies of the sentence model: capitals, dropped notes,
// spacing, character references, title case and the target format runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/engine/sentence.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/format_record.h"
#include "2-foundation/morphology.h"
#include "tests/engine/fake_lookup_table.h"
#include "tests/support/cp1250_literal.h"

namespace {

// One token of a test sentence. The first row is the source and the second its translation; by
// default a blank follows, no format run is set and the token counts as translated.
struct T {
  T(std::vector<std::string> rows, std::string before = "", std::string after = " ", int run = -1,
    int untranslated = 0)
      : rows(std::move(rows)),
        before(std::move(before)),
        after(std::move(after)),
        run(run),
        untranslated(untranslated) {}
  std::vector<std::string> rows;
  std::string before;
  std::string after;
  int run;
  int untranslated;
};

// Builds the sentence through AddToken, as RemoveAllAndAddToken relies on when it checks that
// adding a token marks the model as changed.
CSentence Model(const std::vector<T>& tokens) {
  CSentence model;
  for (const T& t : tokens) {
    CToken token;
    token.rows = t.rows;
    token.spaceBefore = t.before;
    token.spaceAfter = t.after;
    token.run = t.run;
    token.untranslated = static_cast<int16_t>(t.untranslated);
    model.AddToken(token);
  }
  return model;
}

// Sets the source language code for one test.
class LangCode {
 public:
  // Keeps only the pointer, so the code must outlive the object; the tests pass literals. The
  // destructor puts the old code back, so one case cannot change the language of the next.
  explicit LangCode(const char* code) : saved_(g_pszLangCode) { g_pszLangCode = code; }
  ~LangCode() { g_pszLangCode = saved_; }

 private:
  const char* saved_;
};

struct AssemblyCase {
  const char* name;
  const char* lang;
  std::vector<T> tokens;
  std::string formatted;
  std::string plain;
};

TEST(SentenceAssembly, FormattedAndPlainText) {
  // Each case gives the formatted text first and the plain text second, and several differ on
  // purpose. BuildText writes "pes který" with a blank where a source token opens with a comma,
  // while BuildPlainText joins the two words. In the references case the formatted text takes the
  // translations, but the plain text takes the source and turns a number into its character where
  // code page 1250 has one: 8364 becomes the byte 0x80, while 12354 and 0 stay as written.
  const AssemblyCase cases[] = {
      {"capital carried to the translation",
       "EN",
       {{{"The", "ten"}}, {{"dog", "pes"}, "", ""}},
       "Ten pes",
       "Ten pes"},
      {"all-capital source",
       "EN",
       {{{"HELLO", "ahoj"}, "", ""}, {{",", ","}}, {{"WORLD", CP1250("světe")}, "", ""}},
       CP1250("AHOJ, SVĚTE"),
       CP1250("AHOJ, SVĚTE")},
      {"a name kept as written keeps its small letters",
       "EN",
       {{{"GStreamer", "GStreamer"}}, {{"and", "a"}}, {{"CMake", "CMake"}, "", ""}},
       "GStreamer a CMake",
       "GStreamer a CMake"},
      {"no capitals rule in Russian text",
       "RU",
       {{{"NATO", "nato"}}, {{"XY", "xy"}, "", ""}},
       "Nato xy",
       "NATO XY"},
      {"capitals after a capital word only in the formatted text",
       "EN",
       {{{"the", "ten"}}, {{"NATO", "nato"}, "", ""}},
       "ten nato",
       "ten NATO"},
      {"case note and infinitive mark dropped",
       "EN",
       {{{"to", "(4.p.)"}}, {{"go", "(inf.)"}}, {{"home", CP1250("domů")}, "", ""}},
       CP1250("  domů"),
       CP1250("  domů")},
      {"a token with one row gives its spaces only",
       "EN",
       {{{"a", "b"}, "", "-"}, {{"x"}, "<", ">"}, {{"c", "d"}, "", ""}},
       "b-<>d",
       "b-<>d"},
      {"no double blank after an empty translation",
       "EN",
       {{{"dog", "pes"}}, {{"the", ""}, "", ""}, {{"cat", CP1250("kočka")}, " ", ""}},
       CP1250("pes kočka"),
       CP1250("pes kočka")},
      {"empty first translation",
       "EN",
       {{{"the", ""}, "", ""}, {{"cat", CP1250("kočka")}, " ", ""}},
       CP1250("kočka"),
       CP1250("kočka")},
      {"comma rule",
       "EN",
       {{{"dog", "pes"}, "", ""}, {{", which", CP1250("který")}, "", ""}},
       CP1250("pes který"),
       CP1250("peskterý")},
      {"a translation opening with a comma joins the word before",
       "EN",
       {{{"woman", CP1250("žena")}, "", ""},
        {{"who", CP1250(", která")}, " ", ""},
        {{"sang", CP1250("zpívala")}, " ", ""}},
       CP1250("žena, která zpívala"),
       CP1250("žena, která zpívala")},
      {"no second comma after a comma of the text",
       "EN",
       {{{"brother", "bratr"}, "", ""}, {{",", ","}, "", ""}, {{"who", CP1250(", který")}, " ", ""}},
       CP1250("bratr, který"),
       CP1250("bratr, který")},
      {"apostrophe before the first word",
       "EN",
       {{{"'", "'"}, "", ""}, {{"Hello", "ahoj"}, "", ""}},
       "'Ahoj",
       "'ahoj"},
      {"references",
       "EN",
       {{{"&#233;", "x"}, "", ""},
        {{"&#8364;", "x"}, "", ""},
        {{"&#12354;", "x"}, "", ""},
        {{"&amp;", "x"}, "", ""},
        {{"&#0;", "x"}, "", ""}},
       "xxxxx",
       "\xE9\x80&#12354;&amp;&#0;"},
  };
  for (const AssemblyCase& c : cases) {
    LangCode lang(c.lang);
    const CSentence model = Model(c.tokens);
    std::string out;
    model.BuildText(out, nullptr, nullptr, 0, 0, 1);
    EXPECT_EQ(out, c.formatted) << c.name;
    // The string still holds the formatted text, so this also checks that the old contents are
    // replaced and not added to.
    model.BuildPlainText(out, nullptr, nullptr, 0, 0, 1);
    EXPECT_EQ(out, c.plain) << c.name;
  }
}

TEST(SentenceAssembly, PlainTextRestoresTheBlankAfterAControlCharacter) {
  LangCode lang("EN");
  std::string out;
  // The empty translation in the middle would normally swallow the blank before "pes". After a tab
  // that blank is kept, but after a line break it is not, as the second model shows.
  Model({{{"ab", "xy"}, "", "\t"}, {{"the", ""}, "", ""}, {{"dog", "pes"}, " ", ""}})
      .BuildPlainText(out, nullptr, nullptr, 0, 0, 1);
  EXPECT_EQ(out, "xy\t pes");
  Model({{{"ab", "xy"}, "", "\r\n"}, {{"the", ""}, "", ""}, {{"dog", "pes"}, " ", ""}})
      .BuildPlainText(out, nullptr, nullptr, 0, 0, 1);
  EXPECT_EQ(out, "xy\r\npes");
}

TEST(SentenceAssembly, TargetRunsFollowTheTokens) {
  LangCode lang("EN");
  CFormatArray source;
  // The two runs differ in height, 100 and 101, so the result shows which source run each target
  // run was copied from. Both start with automatic colour set in dwEffects.
  for (int i = 0; i < 2; ++i) {
    s_Format run;
    run.start = 10 * i;
    run.end = 10 * i + 5;
    run.format.chr.yHeight = 100 + i;
    run.format.chr.dwEffects = 0x40000000;
    source.Add(run);
  }
  const CSentence model = Model({{{"big", CP1250("velký")}, "", " ", 0},
                                 {{"to", "(4.p.)"}, "", "", 1},  // dropped: the position moves by one
                                 {{"the", ""}, "", "", 1},       // empty, same series
                                 {{"Xyz", "Xyz"}, "", " ", 1, 1},
                                 {{"q", "q"}, "", "", 7},       // no such run
                                 {{"a", "b"}, "", "", 0, 1}});  // one letter: not coloured
  CFormatArray target;
  target.Add(s_Format{});  // cleared first
  std::string out;
  // The 2 sets bit 1 of the flags, which asks for target runs. The same call with 0 at the end of
  // the test makes none.
  model.BuildText(out, &source, &target, 2, 1, 1);
  EXPECT_EQ(out, CP1250("velký Xyz qb"));
  // The target held one run before the call, so a list that was not cleared would have four.
  // Stopping here on a wrong count also keeps GetAt below within the list.
  ASSERT_EQ(target.GetSize(), 3);
  struct Expected {
    int start, end, flag, height;
    bool coloured;
  };
  // "velký" fills 0 to 5 and its blank brings the position to 6. The dropped note adds one, so the
  // run of "Xyz" goes from 7 to 10. It takes height 101 from source run 1 and is the one coloured
  // run, being untranslated and longer than one letter.
  const Expected expected[] = {{0, 5, 6, 100, false}, {7, 10, 4, 101, true}, {11, 11, 1, 100, false}};
  for (int i = 0; i < 3; ++i) {
    const s_Format& run = target.GetAt(i);
    EXPECT_EQ(run.start, expected[i].start) << i;
    EXPECT_EQ(run.end, expected[i].end) << i;
    EXPECT_EQ(run.flag, expected[i].flag) << i;
    EXPECT_EQ(run.format.chr.yHeight, expected[i].height) << i;
    // The bit has opposite meanings in the two fields: in dwMask it says that the colour is valid,
    // in dwEffects that the colour is automatic. A coloured run therefore needs it set in the
    // first and cleared in the second, or crTextColor would have no effect.
    EXPECT_EQ((run.format.chr.dwMask & 0x40000000) != 0, expected[i].coloured) << i;
    EXPECT_EQ((run.format.chr.dwEffects & 0x40000000) == 0, expected[i].coloured) << i;
    if (expected[i].coloured) {
      EXPECT_EQ(run.format.chr.crTextColor, 0xFF00FFu);  // no setting: magenta
    }
  }
  // Without bit 1 of the flags no runs are made.
  target.RemoveAll();
  model.BuildText(out, &source, &target, 0, 1, 1);
  EXPECT_EQ(target.GetSize(), 0);
}

struct SourceCase {
  const char* name;
  std::vector<std::string> words;
  std::string expected;
};

TEST(SentenceAssembly, SourceTextBringsCapitalsToRunningText) {
  LangCode lang("EN");
  // Bill is present with both a capital and a small letter, Zeus only with a capital, meeting and
  // summit only with a small one. This decides which title words may be lowered: "Bill" becomes
  // "bill", while "Zeus" stays.
  FakeTable table({{"Bill", "Bill", "", ""},
                   {"bill", CP1250("účet"), "", ""},
                   {"meeting", CP1250("schůzka"), "", ""},
                   {"summit", "summit", "", ""},
                   {"Zeus", "Zeus", "", ""}});
  CTrnEngine engine;
  engine.Lookups().table = &table;
  // Capitals are judged over the whole sentence. "NATO" is kept beside the small-letter "summit",
  // but in "THE NATO SUMMIT" every word is in capitals, so the sentence is first put in mixed case
  // and gives "The nato summit".
  const SourceCase cases[] = {
      // Of finds no entry of its own: the first lower-case headword the
      // search stops at decides.
      {"title words found in lower case", {"The", "Meeting", "Of", "Bill"}, "The meeting of bill"},
      {"a word with capital headwords only", {"The", "Bill", "Of", "Zeus"}, "The bill of Zeus"},
      {"May before a number keeps its capital", {"Meeting", "May", "5"}, "Meeting May 5"},
      {"capitals kept beside a lower-case word", {"The", "NATO", "summit", "ended"}, "The NATO summit ended"},
      {"a capital sentence in mixed case, then title words", {"THE", "NATO", "SUMMIT"}, "The nato summit"},
      {"a long lower-case word ends the title check", {"My", "friend", "Bill"}, "My friend Bill"},
  };
  for (const SourceCase& c : cases) {
    std::vector<T> tokens;
    // Every translation is "x", so a text built from the wrong row would show at once. The blank
    // after the last word is then removed, because the expected texts end without one.
    for (const std::string& w : c.words) tokens.push_back({{w, "x"}, "", " "});
    tokens.back().after = "";
    CSentence model = Model(tokens);
    std::string out;
    // Returns 1 when the capitals check ran. The call further down, with no engine and 0 as the
    // last argument, returns -1.
    EXPECT_EQ(model.BuildSourceText(&engine, out, nullptr, nullptr, 0, 0, 0, 1), 1) << c.name;
    EXPECT_EQ(out, c.expected) << c.name;
  }
  // The table is a local object that the engine only points to, so the pointer is taken out before
  // the two are destroyed.
  engine.Lookups().table = nullptr;

  // Without the check the rows stay as they are and the result is -1.
  CSentence model = Model({{{"THE", "x"}, "", " "}, {{"END", "x"}, "", ""}});
  std::string out;
  EXPECT_EQ(model.BuildSourceText(nullptr, out, nullptr, nullptr, 0, 0, 0, 0), -1);
  EXPECT_EQ(out, "THE END");
}

TEST(SentenceModel, RemoveAllAndAddToken) {
  CSentence model = Model({{{"a", "b"}}});
  EXPECT_EQ(model.changed, 1);
  // The row comes first and the token second: this selects the translation of the only token.
  // RemoveAll must set both back to -1, or the selection would point into an empty model.
  model.SetCurrent(1, 0);
  model.blockStarts.push_back(0);
  model.RemoveAll();
  EXPECT_EQ(model.GetSize(), 0);
  EXPECT_EQ(model.current, -1);
  EXPECT_EQ(model.currentRow, -1);
  EXPECT_EQ(model.changed, 0);
  EXPECT_TRUE(model.blockStarts.empty());
  // The index is checked, so reading a token from an emptied model throws instead of reaching past
  // the end.
  EXPECT_THROW(model.GetAt(0), std::out_of_range);

  CToken token;
  token.rows = {"a"};
  token.spaceBefore = " ";
  token.run = 3;
  token.untranslated = 1;
  token.rect = {1, 2, 3, 4};
  // Reset clears the texts and the rectangle but keeps the run and the untranslated mark. Code
  // that reuses a token for another word has to set those two itself.
  token.Reset();
  EXPECT_TRUE(token.rows.empty());
  EXPECT_TRUE(token.spaceBefore.empty());
  EXPECT_TRUE(token.rect.IsEmpty());
  EXPECT_EQ(token.run, 3);
  EXPECT_EQ(token.untranslated, 1);
}

}  // namespace
