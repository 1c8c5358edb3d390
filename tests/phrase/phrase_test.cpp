/*
 * Checks CPhrase and the CTextArray of items inside it, along with the helpers for case notes and
 * word lists. Item 0 holds the source entry and the variants follow, so variant 0 is item 1;
 * methods that take an item number and methods that take a variant number differ by one. Adding a
 * variant either appends an item or updates one with equal text and classes, and the case note is
 * taken from the text. Clear empties part of a phrase, while Reset makes it new for reuse by the
 * phrase array.
 */
#include "4-translation/phrase/phrase.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>

#include "4-translation/phrase/index_error.h"

namespace {

TEST(CaseNote, ExtractCaseNoteTable) {
  struct Case {
    const char* text;
    const char* note;
  };
  // The note runs from the nearest "(" before the first "p.)" up to and including that "p.)". In
  // "(a) b (2.p.) c (4.p.)" the search ends at "2.p.)" and goes back to its own parenthesis, not
  // to "(a)".
  const Case cases[] = {
      {"k (3.p.)", "(3.p.)"},
      {"(0.p.)", "(0.p.)"},
      {"dát komu (3.p.) něco", "(3.p.)"},
      {"slovo", ""},
      {"", ""},
      {"bez závorky 4.p.) dál", "bez závorky 4.p.)"},  // no "(" before: from the start
      {"(a) b (2.p.) c (4.p.)", "(2.p.)"},             // the first "p.)" decides
  };
  for (const Case& c : cases) {
    // A text without a note must empty the output, not leave the old value in it.
    std::string note = "stale";
    ExtractCaseNote(c.text, note);
    EXPECT_EQ(note, c.note) << c.text;
  }
}

TEST(CaseNote, JoinVariantTextTable) {
  struct Case {
    const char* text;
    const char* complement;
    const char* out;
  };
  // Outer blanks of the complement and trailing blanks of the text are dropped, then both are
  // joined by one space. A text that already carries a case note takes no complement, so "komu" is
  // left out in the second row. An empty text still gets the joining space, which gives " x".
  const Case cases[] = {
      {"dát  ", "", "dát"},
      {"dát (3.p.)  ", "komu", "dát (3.p.)"},
      {"dát ", "  komu  ", "dát komu"},
      {"", "x", " x"},
  };
  for (const Case& c : cases) {
    std::string out;
    JoinVariantText(c.text, c.complement, out);
    EXPECT_EQ(out, c.out) << c.text << "|" << c.complement;
  }
}

TEST(TextArray, AddOrUpdateKeepsOneVariantPerTextAndClasses) {
  CPhrase phrase;
  phrase.AddVariant("word", 0, 0, "", "");  // the source entry
  phrase.AddVariant("slovo", 10, 1, "a", "A");
  phrase.AddVariant("slovo", 30, 2, "b", "A");  // higher score: updates
  phrase.AddVariant("slovo", 20, 3, "c", "A");  // lower score: ignored
  phrase.AddVariant("slovo", 5, 4, "d", "B");   // other classes: new variant
  // Five additions leave three items: the source entry, the "A" variant and the "B" variant. The
  // count leaves out the source entry.
  ASSERT_EQ(phrase.GetVariantCount(), 2);
  std::string text, source, classes;
  int score = 0, record = 0;
  phrase.GetVariant(0, text, score, record, source, classes);
  EXPECT_EQ(score, 30);
  // An update replaces the record and source text along with the score, so the three stay from the
  // same addition.
  EXPECT_EQ(record, 2);
  EXPECT_EQ(source, "b");
  phrase.GetVariant(1, text, score, record, source, classes);
  EXPECT_EQ(classes, "B");
  EXPECT_EQ(score, 5);
}

TEST(TextArray, ItemZeroIsNeverMatchedAsAVariant) {
  CPhrase phrase;
  // The second "dog" scores higher and would have updated item 0 if that took part in the search.
  // It becomes item 1 instead, so a word can be its own translation.
  phrase.AddVariant("dog", 5, 0, "", "");
  phrase.AddVariant("dog", 9, 0, "", "");
  EXPECT_EQ(phrase.GetVariantCount(), 1);
}

TEST(TextArray, SettersRecomputeTheCaseNote) {
  CPhrase phrase;
  // There is no item 0 before the first addition, and setting its text does not create one.
  EXPECT_THROW(phrase.SetSourceText("x"), PhraseIndexError);
  phrase.AddVariant("src", 0, 0, "", "");
  phrase.AddVariant("k (3.p.)", 1, 0, "", "3");
  std::string note;
  phrase.GetCaseNote(1, note);
  EXPECT_EQ(note, "(3.p.)");
  // SetItem derives the note again from the new text; "bez" has none, so the old "(3.p.)" must go.
  phrase.SetItem(1, "bez", 1, 0, "", "");
  phrase.GetCaseNote(1, note);
  EXPECT_EQ(note, "");
  phrase.SetItem(5, "nothing", 1, 0, "", "");  // out of range: ignored
  // SetCaseNote stores the note as given and does not look at the text, which is still "bez".
  phrase.SetCaseNote(1, "(7.p.)");
  phrase.GetCaseNote(1, note);
  EXPECT_EQ(note, "(7.p.)");
  // Reading the note of a missing item leaves the output untouched, so a caller must give it a
  // value beforehand.
  note = "kept";
  phrase.GetCaseNote(9, note);
  EXPECT_EQ(note, "kept");
}

TEST(TextArray, VariantsReadInPlaceAndWrittenBackFromThemselves) {
  CPhrase phrase;
  // VariantAt reports a missing variant with a null pointer, unlike GetVariantText, which throws.
  EXPECT_EQ(phrase.VariantAt(0), nullptr);
  phrase.AddVariant("src", 0, 0, "", "");
  phrase.AddVariant("do (2.p.)", 7, 3, "&mark", "  R2");
  phrase.AddVariant("na", 5, 4, "", "R4");
  for (int bad : {-1, 2, 100}) EXPECT_EQ(phrase.VariantAt(bad), nullptr) << bad;
  // The pointer refers to the stored item, not to a copy. It is read again after each SetItem
  // below, so SetItem has to change the item in place.
  const CTextItem* first = phrase.VariantAt(0);
  ASSERT_NE(first, nullptr);
  const PhraseVariant copy = phrase.ReadVariant(0);
  EXPECT_EQ(first->text, copy.text);
  EXPECT_EQ(first->sourceText, copy.marks);
  EXPECT_EQ(first->classes, copy.classes);
  EXPECT_EQ(first->score, copy.score);
  EXPECT_EQ(phrase.VariantAt(1)->text, "na");

  // The item handed its own marks and classes back keeps them whole; a
  // part of its own classes replaces them.
  phrase.SetItem(1, "ze", first->score, first->record, first->sourceText, first->classes);
  EXPECT_EQ(first->text, "ze");
  EXPECT_EQ(first->sourceText, "&mark");
  EXPECT_EQ(first->classes, "  R2");
  // The note "(2.p.)" belonged to "do (2.p.)" and goes with that text.
  EXPECT_EQ(first->caseNote, "");
  // Both views point into the strings that SetItem overwrites. It has to cope with this overlap:
  // dropping the first character of "&mark" must give "mark", and dropping two from "  R2" must
  // give "R2".
  phrase.SetItem(1, "ze", first->score, first->record, std::string_view(first->sourceText).substr(1),
                 std::string_view(first->classes).substr(2));
  EXPECT_EQ(first->sourceText, "mark");
  EXPECT_EQ(first->classes, "R2");
  EXPECT_EQ(first->score, 7);
  EXPECT_EQ(first->record, 3);
}

TEST(Phrase, NewAndClearedState) {
  CPhrase phrase;
  EXPECT_EQ(phrase.piece, 1);
  EXPECT_EQ(phrase.run, -1);
  EXPECT_EQ(phrase.owner, nullptr);
  EXPECT_EQ(phrase.GetVariantCount(), 0);

  phrase.SetToken("dog", 1, 7);
  phrase.spaceBefore = " ";
  phrase.kind = 4;
  phrase.unitLength = 2;
  phrase.parseInfo.mark = "1";
  phrase.links.push_back(s_LinkG{"dog", "NP", 1, 0, 3});
  phrase.AddVariant("dog", 0, 0, "", "");
  phrase.marks[2] = 1;
  phrase.replaced = 1;
  phrase.fixed = 1;
  phrase.features.Add(0x1);
  // Clear drops items, codes, marks, features and the replaced and fixed flags. Spacing, run,
  // kind, unit length, parse info and links survive, so it cannot stand in for Reset when a phrase
  // is reused.
  phrase.Clear();
  EXPECT_EQ(phrase.GetItemCount(), 0);
  EXPECT_EQ(phrase.GetCodeCount(), 0);
  EXPECT_EQ(phrase.HasMarks(), 0);
  EXPECT_EQ(phrase.replaced, 0);
  EXPECT_EQ(phrase.fixed, 0);
  EXPECT_EQ(phrase.features.GetCount(), 0);
  EXPECT_EQ(phrase.spaceBefore, " ");
  EXPECT_EQ(phrase.run, 7);
  EXPECT_EQ(phrase.kind, 4);
  EXPECT_EQ(phrase.unitLength, 2);
  EXPECT_EQ(phrase.parseInfo.mark, "1");
  EXPECT_EQ(phrase.links.size(), 1u);
}

// Sets every member of a phrase away from its new state.
void FillEveryMember(CPhrase& phrase) {
  // A member added to CPhrase needs a line here and a check in ExpectNewState; otherwise the reset
  // test will not notice when Reset leaves it alone.
  phrase.SetToken("dog", 0, 7);
  phrase.AddVariant("pes", 3, 4, "dog=NN", "N");
  phrase.AddVariant("psa (4.p.)", 2, 5, "", "N");
  phrase.untranslated = 1;
  // This owner differs from the one later passed to Reset, so keeping the old owner would fail the
  // test.
  phrase.owner = reinterpret_cast<CTrnEngine*>(0x20);
  phrase.parseInfo.kind = 1;
  phrase.parseInfo.text1 = "a";
  phrase.parseInfo.text2 = "b";
  phrase.parseInfo.text3 = "c";
  phrase.parseInfo.mark = "1";
  phrase.parseInfo.tags = {"NH N"};
  phrase.parseInfo.extra = 2;
  phrase.links.push_back(s_LinkG{"dog", "NP", 1, 0, 3});
  phrase.reserved = 1;
  phrase.replaced = 1;
  phrase.headword = "dog";
  phrase.markLast = 1;
  phrase.fixed = 1;
  phrase.extra = 1;
  phrase.features.Add(0x1).Add(0x200);
  phrase.targetFeatures.Add(0x2);
  // The arrays are filled directly, up to the last slot. The offsets 1 and 2 keep the first mark
  // and score away from 0, so a slot that was not reset shows up.
  for (int i = 0; i < CPhrase::kCodeCount; ++i) {
    phrase.codes[i] = "code" + std::to_string(i);
    phrase.marks[i] = i + 1;
    phrase.codeScores[i] = i + 2;
    phrase.codeTexts1[i] = "one";
    phrase.codeTexts2[i] = "two";
  }
  phrase.pendingCode = "p";
  phrase.kind = 4;
  phrase.spaceBefore = " ";
  phrase.spaceAfter = "  ";
  phrase.unitLength = 2;
  phrase.unitLength2 = 3;
  phrase.unitCodes.fill(9);
}

// Every member as a new phrase of `owner` has it.
void ExpectNewState(const CPhrase& phrase, CTrnEngine* owner) {
  // Most members are compared with a newly built phrase instead of fixed values, so a changed
  // default needs no change here.
  const CPhrase fresh(owner);
  EXPECT_EQ(phrase.GetItemCount(), fresh.GetItemCount());
  EXPECT_EQ(phrase.piece, fresh.piece);
  EXPECT_EQ(phrase.untranslated, fresh.untranslated);
  EXPECT_EQ(phrase.owner, owner);
  EXPECT_EQ(phrase.parseInfo.kind, fresh.parseInfo.kind);
  EXPECT_EQ(phrase.parseInfo.text1 + phrase.parseInfo.text2 + phrase.parseInfo.text3, "");
  EXPECT_EQ(phrase.parseInfo.mark, fresh.parseInfo.mark);
  EXPECT_EQ(phrase.parseInfo.tags, fresh.parseInfo.tags);
  EXPECT_EQ(phrase.parseInfo.extra, fresh.parseInfo.extra);
  EXPECT_TRUE(phrase.links.empty());
  EXPECT_EQ(phrase.reserved, fresh.reserved);
  EXPECT_EQ(phrase.replaced, fresh.replaced);
  EXPECT_EQ(phrase.run, fresh.run);
  EXPECT_EQ(phrase.headword, fresh.headword);
  EXPECT_EQ(phrase.markLast, fresh.markLast);
  EXPECT_EQ(phrase.fixed, fresh.fixed);
  EXPECT_EQ(phrase.extra, fresh.extra);
  EXPECT_EQ(phrase.features.GetCount(), 0);
  EXPECT_EQ(phrase.targetFeatures.GetCount(), 0);
  EXPECT_EQ(phrase.codes, fresh.codes);
  EXPECT_EQ(phrase.pendingCode, fresh.pendingCode);
  EXPECT_EQ(phrase.kind, fresh.kind);
  EXPECT_EQ(phrase.marks, fresh.marks);
  EXPECT_EQ(phrase.codeScores, fresh.codeScores);
  EXPECT_EQ(phrase.codeTexts1, fresh.codeTexts1);
  EXPECT_EQ(phrase.codeTexts2, fresh.codeTexts2);
  EXPECT_EQ(phrase.spaceBefore, fresh.spaceBefore);
  EXPECT_EQ(phrase.spaceAfter, fresh.spaceAfter);
  EXPECT_EQ(phrase.unitLength, fresh.unitLength);
  EXPECT_EQ(phrase.unitLength2, fresh.unitLength2);
  EXPECT_EQ(phrase.unitCodes, fresh.unitCodes);
}

// The array reuses deleted phrases through Reset: nothing of the old
// phrase may show through, its new owner included.
TEST(Phrase, ResetGivesTheNewState) {
  CPhrase phrase;
  FillEveryMember(phrase);
  auto* owner = reinterpret_cast<CTrnEngine*>(0x10);
  phrase.Reset(owner);
  ExpectNewState(phrase, owner);
  // A reset phrase takes variants as a new one does.
  phrase.AddVariant("kočka", 1, 2, "", "N");
  ASSERT_EQ(phrase.GetItemCount(), 1);
  EXPECT_EQ(phrase.items.GetAt(0).text, "kočka");
  // The second item of the filled phrase had the note "(4.p.)"; a text without a note must not
  // bring an old one back.
  EXPECT_EQ(phrase.items.GetAt(0).caseNote, "");
}

TEST(Phrase, SetTokenCutsOnlyWholeTokens) {
  struct Case {
    const char* text;
    int piece;
    const char* code0;
    const char* after;
  };
  // With piece 0 a token keeps at most ten characters, and the rest goes in front of the spacing
  // after it: "abcdefghijk" leaves "abcdefghij" as code 0 and "k " as spacing, so no character is
  // lost. With piece 1 the same text stays whole, and ten characters exactly need no cut.
  const Case cases[] = {
      {"abcdefghijk", 0, "abcdefghij", "k "},
      {"abcdefghijk", 1, "abcdefghijk", " "},
      {"abcdefghij", 0, "abcdefghij", " "},
  };
  for (const Case& c : cases) {
    CPhrase phrase;
    // The spacing is set before SetToken because the cut rest is put in front of what is already
    // there.
    phrase.spaceAfter = " ";
    phrase.SetToken(c.text, c.piece, 3);
    EXPECT_EQ(phrase.GetCode(0), c.code0) << c.text << c.piece;
    EXPECT_EQ(phrase.spaceAfter, c.after);
    EXPECT_EQ(phrase.piece, c.piece);
    EXPECT_EQ(phrase.run, 3);
  }
}

TEST(Phrase, AddSpacingStopsAtTheEndOfTheText) {
  // The text has six characters, with blanks at 1, 2, 4 and 5. The end position is exclusive, so 1
  // to 3 yields the two blanks between the letters. The first argument selects the side: 1 for the
  // spacing before, 2 for the spacing after.
  const std::string text = "a  b  ";
  CPhrase phrase;
  phrase.AddSpacing(1, text, 1, 3);
  phrase.AddSpacing(2, text, 4, 6);   // ends at the end: nothing
  phrase.AddSpacing(2, text, 4, 60);  // past the end: nothing
  phrase.AddSpacing(2, text, 1, 2);
  EXPECT_EQ(phrase.spaceBefore, "  ");
  EXPECT_EQ(phrase.spaceAfter, " ");
}

TEST(Phrase, Codes) {
  CPhrase phrase;
  for (const char* code : {"a", "b", "c", "d", "e", "f"}) phrase.AddCode(code);
  EXPECT_EQ(phrase.GetCodeCount(), 5);
  EXPECT_EQ(phrase.GetCode(4), "e");  // the sixth did not fit
  phrase.SetCode(2, "");
  EXPECT_EQ(phrase.GetCodeCount(), 2);  // stops at the first empty code
  // The new code goes into slot 2, the first empty one, where the count had stopped.
  phrase.AddCode("x");
  EXPECT_EQ(phrase.GetCode(2), "x");
  // Writing outside the five slots is ignored, whereas reading there throws.
  phrase.SetCode(5, "y");
  phrase.SetCode(-1, "y");
  for (int bad : {-1, 5}) EXPECT_THROW(phrase.GetCode(bad), PhraseIndexError) << bad;
  phrase.headword = "h";
  // ClearCodes empties the headword as well as the codes.
  phrase.ClearCodes();
  EXPECT_EQ(phrase.GetCodeCount(), 0);
  EXPECT_EQ(phrase.headword, "");
}

// Builds a source entry followed by count variants. Variant i is item i + 1 and has text "v" plus
// i, score 100 + i and record i, so a result shows which variant it came from.
CPhrase PhraseWithVariants(int count) {
  CPhrase phrase;
  phrase.AddVariant("src", 0, 0, "", "");
  for (int i = 0; i < count; ++i) phrase.AddVariant("v" + std::to_string(i), 100 + i, i, "s", "A");
  return phrase;
}

TEST(Phrase, VariantAccessorsOnlyOnlyThrowWhereSaid) {
  CPhrase phrase = PhraseWithVariants(0);
  std::string text = "kept", source, classes;
  int score = -5, record = -5;
  // GetVariant signals a missing variant by returning 0 and leaves its outputs alone, so callers
  // have to look at the result. The text and score readers below throw for the same index.
  EXPECT_EQ(phrase.GetVariant(0, text, score, record, source, classes), 0);
  EXPECT_EQ(text, "kept");
  EXPECT_THROW(phrase.GetVariantText(0), PhraseIndexError);
  EXPECT_THROW(phrase.GetVariantScore(0, score, record), PhraseIndexError);
  phrase.GetSourceEntry(text, score, record, source, classes);
  EXPECT_EQ(text, "src");
  // A phrase without items has no source entry either, and reading one throws.
  CPhrase empty;
  EXPECT_THROW(empty.GetSourceEntry(text, score, record, source, classes), PhraseIndexError);

  CPhrase two = PhraseWithVariants(2);
  EXPECT_EQ(two.GetVariantText(1), "v1");
  two.GetVariantScore(1, score, record);
  EXPECT_EQ(score, 101);
  EXPECT_THROW(two.GetVariantText(-1), PhraseIndexError);
  EXPECT_THROW(two.GetVariantText(2), PhraseIndexError);
}

TEST(Phrase, MakeVariantFirstSwapsOnlyValidItems) {
  // The argument is an item number. Item 0 is the source entry, item 1 is already the first
  // variant, and 4 lies past the four items, so none of these calls changes the order.
  for (int item : {-1, 0, 1, 4}) {
    CPhrase phrase = PhraseWithVariants(3);
    phrase.MakeVariantFirst(item);
    EXPECT_EQ(phrase.GetVariantText(0), "v0") << item;
  }
  CPhrase phrase = PhraseWithVariants(3);
  phrase.SetItem(3, "k (3.p.)", 7, 9, "z", "3");
  // Items 3 and 1 trade places and v1 stays between them, so v0 ends up as variant 2. The whole
  // item moves, which is why the case note is found at item 1 afterwards.
  phrase.MakeVariantFirst(3);
  EXPECT_EQ(phrase.GetVariantText(0), "k (3.p.)");
  EXPECT_EQ(phrase.GetVariantText(2), "v0");
  std::string note;
  phrase.GetCaseNote(1, note);
  EXPECT_EQ(note, "(3.p.)");
}

// A count of -1 deletes up to the end, and a count that is too large stops there: from item 2 on,
// 10 removes only two of the four. A start at 0 deletes nothing, which protects the source entry,
// and so do a start outside the items and a count of 0.
TEST(Phrase, DeleteItemsTable) {
  struct Case {
    int start, count, left;
  };
  // Four items: the source entry and three variants.
  const Case cases[] = {{1, 1, 3}, {1, -1, 1}, {2, 10, 2}, {1, 0, 4}, {0, 2, 4}, {4, 1, 4}, {-3, 1, 4}};
  for (const Case& c : cases) {
    CPhrase phrase = PhraseWithVariants(3);
    phrase.DeleteItems(c.start, c.count);
    EXPECT_EQ(phrase.GetItemCount(), c.left) << c.start << "," << c.count;
  }
  CPhrase phrase = PhraseWithVariants(3);
  phrase.DeleteVariants();
  EXPECT_EQ(phrase.GetItemCount(), 1);
}

// Resetting the parse info alone keeps the mark, yet a reset phrase must come back without it.
// CPhrase::Reset therefore has to clear the mark in addition to what this method does.
TEST(ParseInfo, ResetKeepsTheMark) {
  s_ParseInfo info;
  info.kind = 1;
  info.extra = 3;
  info.text1 = info.text2 = info.text3 = "t";
  info.mark = "1";
  info.tags = {"NH N"};
  info.Reset();
  EXPECT_EQ(info.kind, 0);
  EXPECT_EQ(info.extra, 0);
  EXPECT_EQ(info.text1 + info.text2 + info.text3, "");
  EXPECT_TRUE(info.tags.empty());
  EXPECT_EQ(info.mark, "1");
}

}  // namespace

namespace {

TEST(Phrase, WordListLookUps) {
  // The null pointer ends the list, as no length is passed.
  const char* const list[] = {"give up", "look", "take", "up", nullptr};
  CPhrase phrase;
  phrase.AddCode("Give Up");
  phrase.AddCode("Look after");
  phrase.AddCode("turn it up");
  struct Case {
    int code, mode, found;
  };
  // Mode 0 compares the whole code, mode 1 its first word and mode 2 its last, each without regard
  // to case. "Give Up" is found whole but not in mode 1, because "give" alone is not listed; "turn
  // it up" is found in mode 2 through "up". An empty or invalid code slot gives 0.
  const Case cases[] = {{0, 0, 1}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0},
                        {2, 2, 1}, {2, 1, 0}, {3, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(phrase.IsCodeInList(list, c.code, c.mode), c.found) << c.code << "/" << c.mode;
  }
  EXPECT_EQ(IsWordInList(list, "TAKE off", 1), 1);
  EXPECT_EQ(IsWordInList(list, "TAKE off", 0), 0);
  EXPECT_EQ(IsWordInList(list, "Give up", 0), 1);
}

// Deleted items are reused for new ones: nothing of an old item may show
// through, however many were deleted and however long their texts were.
TEST(TextArray, ReusedItemsCarryNothingOver) {
  CTextArray items;
  const std::string longText(40, 'x');
  items.AddOrUpdate("zdroj", 0, 0, "", "");
  for (int i = 0; i < 40; ++i) {
    items.AddOrUpdate(longText + std::to_string(i) + " (3.p.)", 100 + i, i, longText + "=SG3", "AB#I");
  }
  // This note differs from the one in the text, so a leftover could come from either source.
  items.GetAt(5).caseNote = "(7.p.)";
  // Item 0 stays and the 40 others are released for the additions below.
  items.Erase(1, -1);
  ASSERT_EQ(items.GetSize(), 1);
  // The new values are short or empty where the old ones were long. Odd numbers get empty classes,
  // which would expose a leftover "AB#I".
  for (int i = 0; i < 40; ++i) items.AddOrUpdate(std::to_string(i), i, -i, "", i % 2 ? "" : "C");
  ASSERT_EQ(items.GetSize(), 41);
  for (int i = 0; i < 40; ++i) {
    const CTextItem& item = items.GetAt(i + 1);
    EXPECT_EQ(item.text, std::to_string(i));
    EXPECT_EQ(item.score, i);
    EXPECT_EQ(item.record, -i);
    EXPECT_EQ(item.sourceText, "");
    EXPECT_EQ(item.classes, i % 2 ? "" : "C");
    EXPECT_EQ(item.caseNote, "") << i;
  }
  // A reused item still merges with an equal one and takes the higher score.
  items.AddOrUpdate("3", 50, 7, "=x", "");
  EXPECT_EQ(items.GetSize(), 41);
  // Text "3" was added with i = 3, so it is item 4 and has empty classes. Score 50 beats its 3,
  // and the item is updated in place while the size stays 41.
  EXPECT_EQ(items.GetAt(4).score, 50);
  EXPECT_EQ(items.GetAt(4).sourceText, "=x");
  items.DeleteAll();
  EXPECT_EQ(items.GetSize(), 0);
  // DeleteAll removed the source entry too, so this text becomes item 0, and its own note is
  // derived again.
  items.AddOrUpdate("k (3.p.)", 1, 0, "", "");
  EXPECT_EQ(items.GetAt(0).caseNote, "(3.p.)");
  EXPECT_EQ(items.GetAt(0).score, 1);
}

// Variants read again after a delete find their old items: an item given
// its own text back still takes the note of that text, not one set later.
TEST(TextArray, VariantsReadAgainTakeTheNotesOfTheirTexts) {
  struct Case {
    const char* text;
    const char* classes;
    const char* note;  // what a pass set after the first read
  };
  const Case cases[] = {
      {"k (3.p.)", "3", "(7.p.)"}, {"pes", "A", "(2.p.)"},
      {"(4.p.) pro", "", ""},      {"bez (2.p.) a (4.p.)", "B", "(4.p.)"},
      {"", " ", "(1.p.)"},
  };
  CTextArray items;
  items.AddOrUpdate("source", 0, 0, "", "");
  // Round 0 appends the five variants and releases them all, and round 1 adds them again. It then
  // keeps items 1 and 2, so round 2 meets two variants that are still there and three that have to
  // be appended. The size must be six in each round.
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) items.AddOrUpdate(c.text, 10, 1, "src=NN", c.classes);
    ASSERT_EQ(items.GetSize(), 1 + static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
      CTextItem& item = items.GetAt(static_cast<int>(i) + 1);
      std::string expected;
      ExtractCaseNote(cases[i].text, expected);
      EXPECT_EQ(item.text, cases[i].text);
      EXPECT_EQ(item.classes, cases[i].classes);
      EXPECT_EQ(item.sourceText, "src=NN");
      EXPECT_EQ(item.caseNote, expected) << cases[i].text << ", round " << round;
      // The note is changed only after the checks, so that the next round would show it if it
      // survived.
      item.caseNote = cases[i].note;
    }
    // Only some of them are deleted in the second round.
    items.Erase(round == 1 ? 3 : 1, -1);
    // Items 1 and 2 still carry the notes set above. SetText with the unchanged text must derive
    // them again, or round 2 would find "(7.p.)" at "k (3.p.)".
    if (round == 1) {
      for (size_t i = 0; i < 2; ++i) items.GetAt(static_cast<int>(i) + 1).SetText(cases[i].text);
    }
  }
}

// A variant read back with its note: the item appended at the place named
// takes the note given, whatever its text holds; one appended elsewhere, or
// an equal item updated instead, keeps the note of its own text.
TEST(TextArray, NotedVariantsTakeTheirNoteOnlyWhereAppended) {
  struct Case {
    const char* text;
    const char* classes;
    int at;
    const char* note;
    bool noted;
    int item;              // the item that holds the text afterwards
    const char* caseNote;  // its case note afterwards
  };
  // The third row names place 5 but is appended as item 3, so it keeps "(2.p.)" from its text and
  // the call returns false. The fourth row equals item 2 and appends nothing, although 4 is the
  // next free place. The last row is appended at 4 as named, and even an empty note replaces the
  // "(2.p.)" of its text.
  const Case cases[] = {
      {"k (3.p.)", "3", 1, "(7.p.)", true, 1, "(7.p.)"},
      {"pes", "A", 2, "", true, 2, ""},
      {"bez (2.p.)", "B", 5, "(4.p.)", false, 3, "(2.p.)"},
      {"pes", "A", 4, "(1.p.)", false, 2, ""},
      {"od (2.p.)", "", 4, "", true, 4, ""},
  };
  CTextArray items;
  items.AddOrUpdate("source (9.p.)", 0, 0, "", "");
  // A reused item brings no note of its own along.
  items.AddOrUpdate("old (6.p.)", 0, 0, "", "");
  items.Erase(1, -1);
  for (const Case& c : cases) {
    EXPECT_EQ(items.AddOrUpdateNoted(c.text, 10, 1, "src=NN", c.classes, c.at, c.note), c.noted) << c.text;
    const CTextItem& item = items.GetAt(c.item);
    EXPECT_EQ(item.text, c.text);
    EXPECT_EQ(item.classes, c.classes);
    EXPECT_EQ(item.sourceText, "src=NN");
    EXPECT_EQ(item.caseNote, c.caseNote) << c.text;
  }
  // Five calls append only four items, since the second "pes" updates the first; with the source
  // entry that makes five.
  EXPECT_EQ(items.GetSize(), 5);
  EXPECT_EQ(items.GetAt(0).caseNote, "(9.p.)");
}

}  // namespace
