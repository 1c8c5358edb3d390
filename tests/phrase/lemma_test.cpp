/*
 * Checks how CPhrase::AddLemmas takes one code of a phrase, looks it up in the selected lexicon,
 * and writes the lemma to the next code and the grammar tag to the features. The fixture writes a
 * packed container to a temporary directory, opens the morphology from it and frees it after each
 * test. A test has to call SelectLexicon before its lookup: 2 serves the English words here, 1 the
 * Czech ones.
 */
#include <gtest/gtest.h>

#include "2-foundation/gram_tags.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_writer.h"
#include "4-translation/phrase/phrase.h"
#include "tests/support/morph_container_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class Lemmas : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = (dir_ / "morph.dat").string();
    ASSERT_TRUE(WritePackedFile(path, EncodePackedContainer(EnglishCzechSubFiles())));
    ASSERT_EQ(InitMorphology("EN", path, 0), 1);
  }
  void TearDown() override { FreeMorphology(); }

  static void ExpectTagFeatures(const CFeatureSet& features, const char* tag) {
    CFeatureSet expected;
    ParseGramTag(tag, expected, "");
    // Without this check, a tag that parses to nothing would match a phrase that got no features.
    ASSERT_GT(expected.GetCount(), 0);
    ASSERT_EQ(features.GetCount(), expected.GetCount());
    for (int i = 0; i < expected.GetCount(); ++i) EXPECT_EQ(features.GetAt(i), expected.GetAt(i));
  }

  TempDir dir_;
};

TEST_F(Lemmas, AddLemmasFillsTheNextCodesAndTheFeatures) {
  ASSERT_EQ(SelectLexicon(2), 1);
  CPhrase english;
  english.SetCode(0, "houses");
  EXPECT_EQ(english.AddLemmas(0, 0), 1);
  EXPECT_EQ(english.GetCodeCount(), 2);
  EXPECT_EQ(english.GetCode(1), "house");
  ExpectTagFeatures(english.features, "Sp");

  ASSERT_EQ(SelectLexicon(1), 1);
  CPhrase czech;
  czech.SetCode(0, "hrady");
  EXPECT_EQ(czech.AddLemmas(0, 0), 1);
  EXPECT_EQ(czech.GetCodeCount(), 2);  // "hrady" itself is code 0 already
  EXPECT_EQ(czech.GetCode(1), "hrad");
  ExpectTagFeatures(czech.features, "S1pw");

  CPhrase unknown;
  unknown.SetCode(0, "qqqq");
  EXPECT_EQ(unknown.AddLemmas(0, 0), 0);
  EXPECT_EQ(unknown.GetCodeCount(), 1);
  EXPECT_EQ(unknown.features.GetCount(), 0);
  // Code 7 lies past the five slots; the call reports 0 instead of throwing.
  EXPECT_EQ(unknown.AddLemmas(7, 0), 0);
}

TEST_F(Lemmas, FormsStopAtTheLastCode) {
  ASSERT_EQ(SelectLexicon(1), 1);
  CPhrase phrase;
  // Four codes fill slots 0 to 3, so the lemma lands in slot 4, the last one.
  for (const char* code : {"a1", "a2", "a3", "hrady"}) phrase.AddCode(code);
  phrase.AddLemmas(3, 0);
  EXPECT_EQ(phrase.GetCode(4), "hrad");
  phrase.SetCode(4, "x");
  phrase.SetCode(3, "hrady");
  phrase.AddLemmas(4, 0);  // nothing fits after code 4
  EXPECT_EQ(phrase.GetCode(4), "x");
}

}  // namespace
