/*
 * Checks CPhraseArray, which owns a row of phrases and an index named current, and the free
 * functions that read or print such an array. Phrases are added, inserted, moved and deleted by
 * position, and deleted ones are handed out again, so a reused phrase must look new. Bad positions
 * are treated differently: moving, deleting and GetAt throw, InsertPhrase ignores them, and the
 * item record reader returns 0.
 */
#include "4-translation/phrase/phrase_array.h"

#include <gtest/gtest.h>

#include "4-translation/phrase/index_error.h"

namespace {

// An array whose phrases carry their starting position as code 0.
CPhraseArray Numbered(int count) {
  CPhraseArray phrases;
  for (int i = 0; i < count; ++i) phrases.AddPhrase().SetCode(0, std::to_string(i));
  return phrases;
}

std::string Order(const CPhraseArray& phrases) {
  std::string order;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const std::string& code = phrases.GetAt(i).GetCode(0);
    // An inserted phrase has no code yet and shows as "n", which tells it apart from the numbered
    // ones.
    order += code.empty() ? "n" : code;
  }
  return order;
}

TEST(PhraseArray, AddAndDeleteAll) {
  // The address is made up; the test only compares it and never reads through it.
  auto* owner = reinterpret_cast<CTrnEngine*>(0x10);
  CPhraseArray phrases(owner);
  EXPECT_EQ(phrases.current, -1);
  phrases.DeleteAll();
  EXPECT_EQ(phrases.current, -1);
  phrases.titleCase = 1;
  phrases.AddPhrase();
  phrases.AddPhrase();
  EXPECT_EQ(phrases.current, 1);
  EXPECT_EQ(phrases.GetAt(1).owner, owner);
  phrases.DeleteAll();
  EXPECT_EQ(phrases.GetSize(), 0);
  EXPECT_EQ(phrases.current, -1);
  // DeleteAll resets current to -1 but leaves titleCase as it was set.
  EXPECT_EQ(phrases.titleCase, 1);
}

// Deleted phrases come back through AddPhrase and InsertPhrase: each must
// be as new, whatever the old one held.
TEST(PhraseArray, ReusedPhrasesCarryNothingOver) {
  auto* owner = reinterpret_cast<CTrnEngine*>(0x10);
  CPhraseArray phrases(owner);
  auto fill = [](CPhrase& phrase, int i) {
    phrase.SetToken("word" + std::to_string(i), 0, i);
    phrase.AddVariant("slovo (2.p.)", i, i, "=NN", "N");
    phrase.spaceAfter = " ";
    phrase.kind = 3;
    phrase.unitLength = 2;
    phrase.parseInfo.mark = "1";
    phrase.links.push_back(s_LinkG{"word", "NP", 1, 0, i});
    phrase.features.Add(0x1).Add(0x400);
    phrase.codeTexts1[1] = "x";
  };
  auto expectNew = [owner](const CPhrase& phrase, const std::string& where) {
    EXPECT_EQ(phrase.owner, owner) << where;
    EXPECT_EQ(phrase.GetItemCount(), 0) << where;
    EXPECT_EQ(phrase.GetCodeCount(), 0) << where;
    EXPECT_EQ(phrase.run, -1) << where;
    EXPECT_EQ(phrase.piece, 1) << where;
    EXPECT_EQ(phrase.spaceAfter, "") << where;
    EXPECT_EQ(phrase.kind, 0) << where;
    EXPECT_EQ(phrase.unitLength, 0) << where;
    EXPECT_EQ(phrase.parseInfo.mark, "") << where;
    EXPECT_TRUE(phrase.links.empty()) << where;
    EXPECT_EQ(phrase.features.GetCount(), 0) << where;
    EXPECT_EQ(phrase.codeTexts1[1], "") << where;
  };
  for (int i = 0; i < 5; ++i) fill(phrases.AddPhrase(), i);
  // One phrase goes through DeletePhrase and the other four through DeleteAll, so both ways of
  // giving phrases back are covered. The seven additions below then need more phrases than the
  // five deleted.
  phrases.DeletePhrase(2);
  phrases.DeleteAll();
  for (int i = 0; i < 7; ++i) expectNew(phrases.AddPhrase(), "added " + std::to_string(i));
  for (int i = 0; i < phrases.GetSize(); ++i) fill(phrases.GetAt(i), i);
  phrases.DeletePhrase(0);
  // Deleting phrase 0 leaves six, and the insert at 3 can take the deleted one, whose members were
  // all filled just before. It must come out new in the middle of the array as well as at the end.
  phrases.InsertPhrase(3);
  expectNew(phrases.GetAt(3), "inserted");
  EXPECT_EQ(phrases.GetSize(), 7);
  EXPECT_EQ(phrases.current, 6);
}

TEST(PhraseArray, InsertPhraseTable) {
  struct Case {
    int position;
    const char* order;
  };
  // Position 3 equals the size and appends. Positions 4 and -1 are ignored without an exception.
  const Case cases[] = {{0, "n012"}, {1, "0n12"}, {3, "012n"}, {4, "012"}, {-1, "012"}};
  for (const Case& c : cases) {
    CPhraseArray phrases = Numbered(3);
    // Starting from 0 makes the effect on current visible: a successful insert sets it to the last
    // index, 3, and a rejected position leaves it at 0.
    phrases.current = 0;
    phrases.InsertPhrase(c.position);
    EXPECT_EQ(Order(phrases), c.order) << c.position;
    // The current phrase never moves to the inserted one.
    EXPECT_EQ(phrases.current, phrases.GetSize() == 4 ? 3 : 0) << c.position;
  }
}

TEST(PhraseArray, MovePhraseTable) {
  struct Case {
    int from, to;
    const char* order;
  };
  // The target is the index the phrase has after the move: taking 0 out of "0123" and putting it
  // at 3 gives "1230". Moving a phrase onto itself changes nothing.
  const Case cases[] = {{0, 3, "1230"}, {3, 0, "3012"}, {1, 2, "0213"}, {2, 2, "0123"}};
  for (const Case& c : cases) {
    CPhraseArray phrases = Numbered(4);
    phrases.current = 1;
    phrases.MovePhrase(c.from, c.to);
    EXPECT_EQ(Order(phrases), c.order) << c.from << "->" << c.to;
    // current is an index and does not follow a phrase that moves: it stays 1 even when another
    // phrase now stands there.
    EXPECT_EQ(phrases.current, 1);
  }
}

TEST(PhraseArray, MovesOutOfRangeAreRejectedWithoutChange) {
  // A target equal to the size, as in 0 to 4, is rejected here, while InsertPhrase accepts that
  // position as an append.
  const int bad[][2] = {{-1, 0}, {4, 0}, {0, 4}, {0, 9}, {1, -1}};
  for (const auto& move : bad) {
    CPhraseArray phrases = Numbered(4);
    EXPECT_THROW(phrases.MovePhrase(move[0], move[1]), PhraseIndexError) << move[0] << "->" << move[1];
    EXPECT_EQ(Order(phrases), "0123");
  }
}

TEST(PhraseArray, IndexErrorsAreOutOfRange) {
  CPhraseArray phrases = Numbered(2);
  // EXPECT_THROW also accepts derived types, so callers that catch std::out_of_range are covered.
  EXPECT_THROW(phrases.GetAt(2), std::out_of_range);
  EXPECT_THROW(phrases.DeletePhrase(-1), PhraseIndexError);
  phrases.DeletePhrase(0);
  EXPECT_EQ(Order(phrases), "1");
}

TEST(PhraseArray, NoSynthesisSwitch) {
  SetNoSynthesis(1);
  EXPECT_EQ(g_bNoSynthesis, 1);
  // The switch is a global variable and is put back to 0 for tests that run later in the same
  // process.
  SetNoSynthesis(0);
  EXPECT_EQ(g_bNoSynthesis, 0);
}

TEST(PhraseArray, ShownItemTextTable) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // Blanks around the text go first, then a part in parentheses at the end is cut together with
  // the blanks before it. A text that starts with the parenthesis is kept, so " (inf.)" shows as
  // "(inf.)" and not as an empty string.
  const Case cases[] = {
      {" (inf.)", "(inf.)"},
      {"dát něco (4.p.)", "dát něco"},
      {"  dům  ", "dům"},
      {"(0.p.) ", "(0.p.)"},
      {"", ""},
      {"a\t(x)", "a\t"},  // blanks are spaces only
  };
  for (const Case& c : cases) EXPECT_EQ(ShownItemText(c.text), c.shown) << c.text;
}

}  // namespace

namespace {

TEST(PhraseArray, RulePrefixComparison) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // Only the length of the first text is compared, without regard to case: "take" equals the start
  // of "TAKE OFF:vzlétnout". An empty first text therefore matches whatever it is compared with.
  const Case cases[] = {
      {"take", "TAKE OFF:vzlétnout", 0},
      {"Take Off", "take off:x", 0},
      {"", "x", 0},
      {"tak", "tal", -1},
      {"zz", "AB", 1},
  };
  for (const Case& c : cases) {
    // The arguments are addresses of string pointers, the form in which bsearch passes elements of
    // a string array.
    const int result = ComparePhraseRulePrefix(&c.a, &c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " | " << c.b;
  }
}

}  // namespace

#include "4-translation/phrase/structure_dump.h"

namespace {

TEST(PhraseArray, DumpShowsPhrasesAndItems) {
  CPhraseArray phrases;
  CPhrase& phrase = phrases.AddPhrase();
  phrase.SetToken("dog", 0, 2);
  phrase.spaceAfter = " \t";
  phrase.AddVariant("dog", 0, 0, "", "");
  phrase.AddVariant("k \"x\" (3.p.)", 10, 4, "to=IN", "3");
  phrase.features.Add(0x201);
  // Quotes and control characters are written as hexadecimal escapes, so the tab becomes \x09 and
  // a quote \x22, and each record stays on one line. Features are printed in hexadecimal too:
  // 0x201 appears as 201.
  EXPECT_EQ(
      DumpPhraseArray(phrases),
      "phrases count=1 current=0\n"
      "phrase index=0 codes=[\"dog\"] before=\"\" after=\" \\x09\" run=2 piece=0 untranslated=0 replaced=0 "
      "fixed=0 kind=0 features={201} target={}\n"
      "  item index=0 text=\"dog\" score=0 record=0 source=\"\" classes=\"\" note=\"\"\n"
      "  item index=1 text=\"k \\x22x\\x22 (3.p.)\" score=10 record=4 source=\"to=IN\" classes=\"3\" "
      "note=\"(3.p.)\"\n");
}

}  // namespace

namespace {

TEST(PhraseArray, ReadsForTheSentenceModel) {
  CPhraseArray phrases;
  CPhrase& phrase = phrases.AddPhrase();
  phrase.AddVariant("go", 0, 11, "", "");
  phrase.AddVariant(" (inf.)", 5, 22, "", "");
  phrase.spaceBefore = " ";
  phrase.spaceAfter = "  ";
  phrase.run = 3;
  phrase.untranslated = 1;
  struct Record {
    int i, j, record;
  };
  // Indexes outside the phrases or items give record 0 instead of an exception, so 0 alone does
  // not tell a missing item from one with record 0.
  const Record records[] = {{0, 0, 11}, {0, 1, 22}, {0, 2, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}};
  for (const Record& r : records) EXPECT_EQ(GetPhraseItemRecord(phrases, r.i, r.j), r.record) << r.i << r.j;

  std::string text;
  GetPhraseItemText(phrases, 0, 1, text);
  // The text comes back as shown to the user, without the leading blank of the stored " (inf.)".
  EXPECT_EQ(text, "(inf.)");
  EXPECT_THROW(GetPhraseItemText(phrases, 0, 2, text), PhraseIndexError);
  EXPECT_THROW(GetPhraseItemText(phrases, 1, 0, text), PhraseIndexError);

  std::string before, after;
  int run = 0;
  int16_t untranslated = 0;
  GetPhraseSpacing(phrases, 0, before, after, run, untranslated);
  EXPECT_EQ(before, " ");
  EXPECT_EQ(after, "  ");
  EXPECT_EQ(run, 3);
  EXPECT_EQ(untranslated, 1);
  // The 9 makes it visible that the failing call still writes its output: run is -1 after the
  // exception.
  run = 9;
  EXPECT_THROW(GetPhraseSpacing(phrases, 1, before, after, run, untranslated), PhraseIndexError);
  EXPECT_EQ(run, -1);
}

}  // namespace
