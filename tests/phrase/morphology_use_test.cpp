// The phrase and word operations that read the morphology tables of the open
// pair, over tables set up by the test.
#include <gtest/gtest.h>

#include "2-foundation/gram_tags.h"
#include "2-foundation/morphology.h"
#include "4-translation/phrase/phrase.h"
#include "4-translation/phrase/synthesis/target_word.h"

namespace {

class MorphologyUse : public ::testing::Test {
 protected:
  void SetUp() override {
    savedTables_ = g_MorphTables[0];
    savedSet_ = g_nTableSet;
    savedMode_ = g_nLexiconMode;
    g_nTableSet = 1;
  }
  void TearDown() override {
    g_MorphTables[0] = savedTables_;
    g_nTableSet = savedSet_;
    g_nLexiconMode = savedMode_;
  }
  static void UseNounList(const std::string& list) {
    g_MorphTables[0].endings.assign(list.begin(), list.end());
  }

  MorphTables savedTables_;
  int16_t savedSet_ = 1;
  int16_t savedMode_ = 0;
};

TEST_F(MorphologyUse, MarkPluralNounTable) {
  UseNounList(std::string("*0\0es*S\0ies*S\0s*S\0run*V\0", 24));
  struct Case {
    const char* word;
    const char* base;
    bool plural;
  };
  const Case cases[] = {
      {"boxes", "box", true},                           // the base ended where the ending starts
      {"cities", "city", true},                         // one base character left at the difference
      {"cats", "cat", true},    {"runs", "ru", false},  // "ns" is no listed noun
      {"abc", "abcde", false},                          // the word ends inside the common part
      {"boxes", "bo", false},                           // too much of the base left
      {"", "", false},
  };
  for (const Case& c : cases) {
    CPhrase phrase;
    phrase.MarkPluralNoun(c.word, c.base);
    ASSERT_EQ(phrase.features.GetCount(), c.plural ? 1 : 0) << c.word;
    if (c.plural) {
      EXPECT_EQ(phrase.features.GetAt(0), 0x401u);
    }
  }
  CPhrase known;
  known.features.Add(0x2);
  known.MarkPluralNoun("boxes", "box");
  EXPECT_EQ(known.features.GetCount(), 1);
}

TEST_F(MorphologyUse, AddFormsReadsEntriesUpToTwenty) {
  g_nLexiconMode = 1;
  CWrd word;
  std::string entries;
  for (int i = 0; i < 25; ++i) entries += "-tvar" + std::to_string(i) + "*";
  word.AddForms(entries, 3000, "SIs1", "lemma,jiné", "");
  ASSERT_EQ(word.formCount, CWrd::kMaxForms);
  EXPECT_EQ(word.forms[0].form, "tvar");
  EXPECT_EQ(word.forms[0].paradigm, 0);
  EXPECT_EQ(word.forms[7].paradigm, 7);
  EXPECT_EQ(word.forms[0].text, "lemma");
  EXPECT_EQ(word.forms[0].priority, 3000);
  EXPECT_EQ(word.forms[19].priority, 2981);
  CFeatureSet lineFeatures;
  ParseGramTag("SIs1", lineFeatures, "");
  EXPECT_EQ(word.forms[3].features.GetCount(), lineFeatures.GetCount());

  // Once forms exist, a line below priority 1000 adds nothing; the list is full anyway.
  CWrd other;
  other.AddForms("a1*", 2000, "SIs1", "a", "");
  other.AddForms("b2*", 999, "SIs1", "b", "");
  EXPECT_EQ(other.formCount, 1);
  other.AddForms("c3*", 1000, "SIs1", "c", "");
  EXPECT_EQ(other.formCount, 2);
  EXPECT_EQ(other.forms[1].form, "c");
}

TEST_F(MorphologyUse, AddFormsStoredFormsLimitsAndMarks) {
  g_nLexiconMode = 1;
  CWrd word;
  const std::string longStem(25, 'a');
  const std::string longLemma(40, 'b');
  word.AddForms("psa*SMs2*" + longStem + "5^*", 1500, "SMs1", longLemma, "");
  ASSERT_EQ(word.formCount, 2);
  EXPECT_EQ(word.forms[0].form, "psa");
  EXPECT_EQ(word.forms[0].paradigm, -1);  // a stored form with its own tag
  CFeatureSet own, line;
  ParseGramTag("SMs2", own, "");
  ParseGramTag("SMs1", line, "");
  ASSERT_EQ(word.forms[0].features.GetCount(), own.GetCount());
  ASSERT_GT(own.GetCount(), 0);
  EXPECT_EQ(word.forms[0].features.GetAt(0), own.GetAt(0));
  EXPECT_NE(own.GetAt(0), line.GetAt(0));
  EXPECT_EQ(word.forms[0].marks, 0);
  EXPECT_EQ(word.forms[1].form, std::string(19, 'a'));
  EXPECT_EQ(word.forms[1].paradigm, 5);
  EXPECT_EQ(word.forms[1].marks, static_cast<int>(0x80000000u));
  EXPECT_EQ(word.forms[1].text, std::string(29, 'b'));
  EXPECT_EQ(word.GetLemma(), std::string(29, 'b'));

  CWrd clearMe = CWrd();
  clearMe.AddForms("x1", 2000, "SIs1", "x", "");
  clearMe.output = "y";
  clearMe.fixed = 1;
  clearMe.Clear();
  EXPECT_EQ(clearMe.formCount + clearMe.analysed + clearMe.fixed, 0);
  EXPECT_EQ(clearMe.output, "");
}

}  // namespace
