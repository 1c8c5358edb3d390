/*
 * Checks that a word analysis answered from the memo equals one made afresh, and that the memo
 * answers only when it should. The helpers build words from plain rows and compare the results of
 * two analyses field by field. The tests then cover three sides: restoring kept entries under
 * other phrase features, missing when an input of the key changes, and emptying when the installed
 * model word lists change. Passing a null memo to Analyze gives the fresh result used as the
 * yardstick.
 */
#include "4-translation/phrase/synthesis/word_analysis_memo.h"

#include <gtest/gtest.h>

#include "2-foundation/morphology.h"
#include "4-translation/phrase/synthesis/model_word_lists.h"
#include "tests/phrase/synthesis/synthesis_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

using WordAnalysisMemoTest = SynthesisTest;

constexpr uint32_t kAnalysisNoun = 0x1, kAnalysisVerb = 0x10, kAnalysisSg = 0x200, kAnalysisCase2 = 0x10000;

struct MemoWordInputs {
  const char* text;
  const char* classes;
  int value;
  const char* sourceWord;
  const char* sourceText;
  bool beforeSe;
};

CWrd MemoWordOf(const MemoWordInputs& in) {
  CWrd word = MakeWord(in.text, in.classes, in.value, in.sourceWord, in.sourceText);
  // MakeWord has no parameter for this flag, yet it is part of the memo key, so it must be set
  // before the word is analysed.
  word.beforeSe = in.beforeSe;
  return word;
}

void ExpectSameMemoFeatures(const CFeatureSet& a, const CFeatureSet& b, const std::string& what) {
  // Guards the indexing below. A failed ASSERT leaves only this helper, so the caller goes on with
  // its other comparisons.
  ASSERT_EQ(a.GetCount(), b.GetCount()) << what;
  for (int i = 0; i < a.GetCount(); ++i) EXPECT_EQ(a.GetAt(i), b.GetAt(i)) << what << " value " << i;
}

// Everything an analysis gives the word.
void ExpectSameMemoAnalysis(const CWrd& a, const CWrd& b, const std::string& what) {
  EXPECT_EQ(a.analysed, b.analysed) << what;
  EXPECT_EQ(a.flags, b.flags) << what;
  EXPECT_EQ(a.baseText, b.baseText) << what;
  EXPECT_EQ(a.savedText, b.savedText) << what;
  EXPECT_EQ(a.modelText, b.modelText) << what;
  ExpectSameMemoFeatures(a.ownFeatures, b.ownFeatures, what + " own");
  ExpectSameMemoFeatures(a.phraseFeatures, b.phraseFeatures, what + " phrase");
  ASSERT_EQ(a.formCount, b.formCount) << what;
  // Runs to formCount, not to the size of forms: a restored word may have more slots than forms in
  // use.
  for (int i = 0; i < a.formCount; ++i) {
    const s_WrdForm& x = a.forms[i];
    const s_WrdForm& y = b.forms[i];
    EXPECT_EQ(x.form, y.form) << what << " form " << i;
    EXPECT_EQ(x.text, y.text) << what << " form " << i;
    EXPECT_EQ(x.paradigm, y.paradigm) << what << " form " << i;
    EXPECT_EQ(x.marks, y.marks) << what << " form " << i;
    EXPECT_EQ(x.priority, y.priority) << what << " form " << i;
    ExpectSameMemoFeatures(x.features, y.features, what + " form features");
  }
}

// Rows must differ in at least one key input, since the test expects one memo entry per row. The
// two "dělat" rows differ in their source word and tags.
const MemoWordInputs kMemoWords[] = {
    {"hrad", "A", 1, "castle", "castle", false},
    {CP1250("žena"), "A", 1, "woman", "woman", false},
    // A model by the class tag, and a name by the names table.
    {"Jana", "A#O", -154, "Jana", "Jana", false},
    // A possessive: the analysis sets flag 8.
    {CP1250("otcův"), "B", 0, "father's", "father's", false},
    {CP1250("dělat"), "C", 1, "do", "do", false},
    // Found only without "ne".
    {CP1250("nedělat"), "C", 1, "not do", "not do", false},
    // The analysis sets the phrase features itself.
    {CP1250("dělat"), "C", 1, "does", "does=SG3", false},
    {CP1250("být"), "C", 1, "be", "be", true},
    {"qqqq", "A", 1, "qqqq", "qqqq", false},
    {"Smith", "A#T", 5, "Smith", "Smith", false},
};

TEST_F(WordAnalysisMemoTest, KeptAnalysisEqualsAFreshOne) {
  // The two sets share no bits, so phrase features left over from the first pass would show up in
  // the second.
  const CFeatureSet first = Features(kAnalysisNoun | kAnalysisSg);
  const CFeatureSet second = Features(kAnalysisVerb | kAnalysisCase2);
  WordAnalysisMemo memo;
  for (const MemoWordInputs& in : kMemoWords) {
    CWrd kept = MemoWordOf(in);
    kept.Analyze(first, &memo);
    CWrd fresh = MemoWordOf(in);
    fresh.Analyze(first, nullptr);
    ExpectSameMemoAnalysis(kept, fresh, std::string(in.text) + " as kept");
  }
  // One entry per row shows that the first pass stored each analysis and that no two rows fell
  // together.
  EXPECT_EQ(memo.Size(), std::size(kMemoWords));
  // Now every word is answered from the memo, with other phrase features.
  for (const MemoWordInputs& in : kMemoWords) {
    CWrd restored = MemoWordOf(in);
    // A word whose slots were made before takes the kept forms into them.
    restored.forms.resize(CWrd::kMaxForms);
    // The phrase features are not part of the key: the entry made under the first set must be
    // found again and combined with the second.
    restored.Analyze(second, &memo);
    CWrd fresh = MemoWordOf(in);
    fresh.Analyze(second, nullptr);
    ExpectSameMemoAnalysis(restored, fresh, std::string(in.text) + " as restored");
  }
  // An unchanged size shows that the second pass added no entries, so the words were found under
  // their old keys.
  EXPECT_EQ(memo.Size(), std::size(kMemoWords));
}

TEST_F(WordAnalysisMemoTest, AnyChangedInputIsAnotherEntry) {
  const MemoWordInputs base = {"hrad", "A", 1, "castle", "castle", false};
  struct Change {
    const char* what;
    void (*apply)(CWrd&);
  };
  // Each row changes one input of the base word, so a miss can be put down to that input alone.
  const Change changes[] = {
      {"text", [](CWrd& w) { w.baseText = CP1250("žena"); }},
      {"classes", [](CWrd& w) { w.classes = "A#K"; }},
      {"record", [](CWrd& w) { w.value = 0; }},
      {"flags", [](CWrd& w) { w.flags = 1; }},
      {"se", [](CWrd& w) { w.beforeSe = true; }},
      {"capital source", [](CWrd& w) { w.sourceWord = "Castle"; }},
      {"source of two words", [](CWrd& w) { w.sourceWord = "the castle"; }},
      {"source tags", [](CWrd& w) { w.sourceTags = "PL"; }},
      {"third person tag", [](CWrd& w) { w.sourceTags = "SG3"; }},
      {"first of several words", [](CWrd& w) { w.opensSeveral = true; }},
      {"before a case note", [](CWrd& w) { w.beforeCaseNote = true; }},
  };
  WordAnalysisMemo memo;
  CWrd word = MemoWordOf(base);
  word.Analyze(CFeatureSet(), &memo);
  for (const Change& change : changes) {
    CWrd same = MemoWordOf(base);
    // The unchanged word must still be found before each change; without this check, an emptied
    // memo would make the miss below pass for the wrong reason.
    EXPECT_TRUE(memo.Restore(same, CFeatureSet())) << change.what;
    CWrd changed = MemoWordOf(base);
    change.apply(changed);
    EXPECT_FALSE(memo.Restore(changed, CFeatureSet())) << change.what;
  }
  // The target language is part of the key too.
  g_bSlovakTarget = 1;
  CWrd slovak = MemoWordOf(base);
  EXPECT_FALSE(memo.Restore(slovak, CFeatureSet()));
  // Switching back must find the Czech entry again: a change of language selects other entries but
  // does not drop the kept ones.
  g_bSlovakTarget = 0;
  CWrd czech = MemoWordOf(base);
  EXPECT_TRUE(memo.Restore(czech, CFeatureSet()));
}

class MemoTestLists : public ModelWordLists {
 public:
  std::string numberText;
  // Nothing raises this by itself: a test that changes numberText must also change state, or the
  // memo has no sign that the lists answer differently.
  uint64_t state = 1;
  short LookupNumberListCurrent(CTrnEngine*, std::string_view, std::string_view, std::string& text,
                                short& number) const override {
    text = numberText;
    number = 0;
    return numberText.empty() ? 0 : 1;
  }
  short LookupEndingListCurrent(CTrnEngine*, std::string_view, std::string_view,
                                std::string& text) const override {
    text.clear();
    return 0;
  }
  uint64_t State(CTrnEngine*) const override { return state; }
};

// A list that answers otherwise from now on drops the kept choices: the
// word takes the model the list gives it now.
TEST_F(WordAnalysisMemoTest, ChangedListsEmptyTheMemo) {
  MemoTestLists lists;
  // The lists live on this test's stack, so the pointer must be taken back before the test
  // returns, as its last line does.
  SetModelWordLists(&lists);
  const MemoWordInputs eva = {"Eva", "A", 5, "Eva", "Eva", false};
  WordAnalysisMemo memo;
  CWrd before = MemoWordOf(eva);
  before.Analyze(CFeatureSet(), &memo);
  EXPECT_EQ(before.modelText, "");

  lists.numberText = CP1250("žena");
  ++lists.state;
  CWrd after = MemoWordOf(eva);
  after.Analyze(CFeatureSet(), &memo);
  EXPECT_EQ(after.modelText, CP1250("žena"));
  CWrd fresh = MemoWordOf(eva);
  fresh.Analyze(CFeatureSet(), nullptr);
  ExpectSameMemoAnalysis(after, fresh, "Eva");
  // Still one entry although the word was analysed under two list states: the old one was dropped,
  // not kept beside the new.
  EXPECT_EQ(memo.Size(), 1u);

  // Other lists installed are another setting as well.
  MemoTestLists others;
  // With equal state numbers, only the identity of the installed lists can tell the memo that its
  // entry is out of date. These lists have no text, so a stale entry would show up as "žena".
  others.state = lists.state;
  SetModelWordLists(&others);
  CWrd without = MemoWordOf(eva);
  without.Analyze(CFeatureSet(), &memo);
  EXPECT_EQ(without.modelText, "");
  SetModelWordLists(nullptr);
}

}  // namespace
