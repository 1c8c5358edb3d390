// The look-ups of a sentence, remembered: every answer and every place the
// cursor is read from must be what the table itself gives.
#include "4-translation/engine/dictionary/lookup_memo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "2-foundation/code_page.h"
#include "tests/engine/fake_lookup_table.h"

namespace {

std::string Cz(const char* utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

std::vector<FakeEntry> Entries() {
  return {
      {"run", Cz("běžet"), "A", "C"},       {"run", Cz("utíkat (2.p.)"), "-", "C"},
      {"run away", Cz("utéct"), "A/", "C"}, {"run out", Cz("dojít"), "B", "C"},
      {"runner", Cz("běžec"), "A", "N"},    {"the", "ten", "", ""},
      {"then", "potom", "-", "P"},          {"walk", Cz("jít"), "A", "C"},
      {"walk", "chodit", "", "C"},          {"walker", "chodec", "", "N"},
  };
}

// One step of a script: F word (first entry), N (next entry, given a
// score of its own), R record (an entry read again by its record), C (the
// cursor read by someone else).
struct Step {
  char op;
  const char* word = "";
  int record = 0;
};

// A headword with more candidates than a walk's first room holds, so that
// remembering them moves the walk's earlier steps in memory.
std::vector<FakeEntry> ManyCandidates() {
  std::vector<FakeEntry> entries;
  for (int k = 0; k < 40; ++k)
    entries.push_back({"go", "jet " + std::to_string(k), k % 3 == 0 ? "A" : "B", "C"});
  entries.push_back({"go on", Cz("pokračovat"), "", "C"});
  entries.push_back({"gone", Cz("pryč"), "", "B"});
  return entries;
}

// The answers of a script and the records the cursor was read at.
std::vector<std::string> RunScript(const std::vector<Step>& script, bool remember,
                                   std::vector<FakeEntry> entries = Entries()) {
  FakeTable table(std::move(entries));
  PassLookupContext context;
  context.table = &table;
  context.subjectCodes = "A";
  LookupMemo memo;
  if (remember) memo.Start();
  std::vector<std::string> seen;
  s_EntryLookup entry;
  for (const Step& step : script) {
    switch (step.op) {
      case 'F':
        memo.LookupFirstEntry(context, step.word, entry);
        break;
      case 'N':
        entry.score = 1000;
        memo.LookupNextEntry(context, entry);
        break;
      case 'R': {
        LookupMemo::Hold hold(memo);
        ReadTranslationEntry(context, step.record, entry);
        break;
      }
      case 'C':
        if (memo.CursorBehind()) memo.CatchUp(context);
        entry = s_EntryLookup{};
        entry.record = table.GetRecNo();
        break;
    }
    seen.push_back(entry.source + "|" + entry.target + "|" + entry.type + "|" + entry.clen + "|" +
                   std::to_string(entry.score) + "|" + std::to_string(entry.record));
  }
  return seen;
}

TEST(LookupMemo, AnswersAsTheTableDoes) {
  const std::vector<std::vector<Step>> scripts = {
      // The same word again, and its candidates again after another word.
      {{'F', "run"}, {'N'}, {'N'}, {'N'}, {'N'}, {'F', "walk"}, {'F', "run"}, {'N'}, {'N'}, {'N'}, {'N'}},
      // Reads past the end of a walk, first and then remembered.
      {{'F', "then"}, {'N'}, {'N'}, {'F', "then"}, {'N'}, {'N'}, {'N'}},
      // A remembered walk continued further than before.
      {{'F', "walk"}, {'F', "run"}, {'N'}, {'F', "walk"}, {'F', "run"}, {'N'}, {'N'}, {'N'}},
      // Entries read again by record keep the walk where it is.
      {{'F', "run"}, {'N'}, {'F', "the"}, {'F', "run"}, {'N'}, {'R', "", 8}, {'N'}, {'C'}, {'N'}},
      // Someone else reading the cursor after remembered answers.
      {{'F', "walk"}, {'N'}, {'F', "then"}, {'F', "walk"}, {'N'}, {'C'}, {'N'}, {'N'}, {'C'}},
      // A next entry without a first one.
      {{'N'}, {'F', "walker"}, {'N'}, {'F', "walker"}, {'N'}, {'C'}},
      // The cursor put back over a passed-over entry, in the walk and as
      // the walk's only entry.
      {{'F', "run"}, {'N'}, {'N'}, {'N'}, {'F', "walk"}, {'F', "run"}, {'N'}, {'N'}, {'C'}, {'N'}},
      {{'F', "run away"}, {'F', "walk"}, {'F', "run away"}, {'C'}, {'N'}, {'F', "run away"}, {'N'}, {'C'}},
  };
  for (size_t i = 0; i < scripts.size(); ++i)
    EXPECT_EQ(RunScript(scripts[i], true), RunScript(scripts[i], false)) << "script " << i;
}

// Remembered steps move as a walk grows; answers handed out before must not
// point into them (the sanitizer build would catch a stale one).
TEST(LookupMemo, AnswersStayWholeAsWalksGrow) {
  std::vector<Step> longWalk = {{'F', "go"}};
  for (int k = 0; k < 45; ++k) longWalk.push_back({'N'});
  std::vector<Step> interleaved;
  for (int round = 0; round < 3; ++round) {
    interleaved.push_back({'F', "go"});
    for (int k = 0; k < 12 * (round + 1); ++k) interleaved.push_back({'N'});
    interleaved.push_back({'F', "gone"});
    interleaved.push_back({'N'});
  }
  interleaved.push_back({'C'});
  for (const auto& script : {longWalk, interleaved}) {
    const auto remembered = RunScript(script, true, ManyCandidates());
    EXPECT_EQ(remembered, RunScript(script, false, ManyCandidates()));
    EXPECT_EQ(remembered[1].substr(0, 9), "go|jet 1|");
  }
}

// A sentence of more words than the memo's first room for them: its index
// grows while earlier words are still asked for again.
TEST(LookupMemo, AnswersAsTheTableDoesForManyWords) {
  constexpr int kWords = 300;
  std::vector<FakeEntry> entries;
  std::vector<std::string> words;
  for (int k = 0; k < kWords; ++k) {
    words.push_back("w" + std::to_string(1000 + k));
    entries.push_back({words.back(), "a" + std::to_string(k), "A", "N"});
    entries.push_back({words.back(), "b" + std::to_string(k), "", "N"});
  }
  // The words one after the other, each with an earlier one asked again.
  std::vector<Step> script;
  for (size_t k = 0; k < words.size(); ++k) {
    script.push_back({'F', words[k].c_str()});
    script.push_back({'N'});
    script.push_back({'F', words[k / 2].c_str()});
  }
  script.push_back({'N'});
  script.push_back({'C'});
  const auto remembered = RunScript(script, true, entries);
  EXPECT_EQ(remembered, RunScript(script, false, entries));
  EXPECT_EQ(remembered[3 * (kWords - 1)], "w1299|a299|A|N|200|599");
}

// A look-up of the word an entry holds, into that same entry, finds what a
// look-up of a copy of the word finds, remembered or not.
TEST(LookupMemo, FindsTheWordHeldInTheEntryItFills) {
  for (const bool remember : {true, false}) {
    for (const char* word : {"run away", "walker", "then"}) {
      FakeTable table(Entries());
      PassLookupContext context;
      context.table = &table;
      LookupMemo memo;
      if (remember) memo.Start();
      s_EntryLookup expected;
      memo.LookupFirstEntry(context, std::string(word), expected);
      LookupMemo fresh;
      if (remember) fresh.Start();
      s_EntryLookup entry;
      entry.source = word;
      fresh.LookupFirstEntry(context, entry.source, entry);
      EXPECT_EQ(entry.source, expected.source) << word << (remember ? " remembered" : "");
      EXPECT_EQ(entry.target, expected.target) << word;
      EXPECT_EQ(entry.record, expected.record) << word;
      // Again, now from memory.
      memo.LookupFirstEntry(context, expected.source, expected);
      EXPECT_EQ(expected.source, entry.source) << word;
      EXPECT_EQ(expected.record, entry.record) << word;
    }
  }
}

TEST(LookupMemo, ForgetsWhenStopped) {
  FakeTable table(Entries());
  PassLookupContext context;
  context.table = &table;
  LookupMemo memo;
  memo.Start();
  s_EntryLookup entry;
  memo.LookupFirstEntry(context, "walk", entry);
  memo.LookupFirstEntry(context, "run", entry);
  memo.LookupFirstEntry(context, "walk", entry);
  EXPECT_TRUE(memo.CursorBehind());
  memo.Stop();
  EXPECT_FALSE(memo.CursorBehind());
  // Not remembering, a look-up moves the cursor itself.
  memo.LookupFirstEntry(context, "walker", entry);
  EXPECT_EQ(table.GetRecNo(), 10);
}

// From sentence to sentence the answers for single words stay while the
// scope does; a table written (another change count) makes the memo read
// the table again.
TEST(LookupMemo, KeepsItsAnswersInTheSameScopeOnly) {
  FakeTable table(Entries());
  PassLookupContext context;
  context.table = &table;
  LookupMemo memo;
  LookupMemo::Scope scope;
  scope.table = &table;
  scope.tableChanges = 7;
  s_EntryLookup entry;
  memo.Start(scope);
  memo.LookupFirstEntry(context, "run out fast", entry);
  memo.LookupFirstEntry(context, "run away", entry);
  EXPECT_EQ(entry.target, Cz("utéct (4.p.)"));
  memo.LookupFirstEntry(context, "walk", entry);
  EXPECT_EQ(entry.target, Cz("jít (4.p.)"));
  memo.Pause();
  EXPECT_FALSE(memo.Active());

  table.reverse = true;  // the table now answers otherwise
  memo.Start(scope);
  memo.LookupFirstEntry(context, "walk", entry);
  EXPECT_EQ(entry.target, Cz("jít (4.p.)"));
  EXPECT_TRUE(memo.CursorBehind());  // answered from memory
  // A pair of words is remembered in the scope as a single word is.
  memo.LookupFirstEntry(context, "run away", entry);
  EXPECT_EQ(entry.target, Cz("utéct (4.p.)"));
  // A longer run of words is remembered for its sentence only.
  memo.LookupFirstEntry(context, "run out fast", entry);
  EXPECT_EQ(entry.target, "runner");
  memo.Pause();

  scope.tableChanges = 8;
  memo.Start(scope);
  memo.LookupFirstEntry(context, "walk", entry);
  EXPECT_EQ(entry.target, "walk");
  EXPECT_FALSE(memo.CursorBehind());
}

TEST(LookupMemo, KeepsSingleWordsAndPairsForTheScope) {
  const struct {
    const char* word;
    bool kept;
  } cases[] = {
      {"walk", true}, {"of the", true}, {"", true}, {"in spite of", false}, {"as far as it goes", false},
  };
  for (const auto& c : cases) EXPECT_EQ(LookupMemo::KeptForTheScope(c.word), c.kept) << c.word;
}

}  // namespace
