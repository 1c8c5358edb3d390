// A verb noted with two cases, such as "(3.p.,4.p.)": which of its objects
// take which case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/phrase/synthesis/synthesis_text.h"
#include "4-translation/phrase/synthesis/target_sentence.h"
#include "tests/phrase/synthesis/synthesis_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Checks which case each object gets when the verb's translation carries a note with two cases. A
// test lists its sentence as phrase specs, Build turns them into a fresh sentence, Generate
// assigns the cases, and CaseOf reads the result back by source word. One test walks through
// sentence patterns that do or do not split the two cases; the other measures how many objects the
// note reaches.
struct TwoObjectVerbPhraseSpec {
  const char* source;
  const char* translation;
  const char* classes;
  const char* sourceText;  // "form=TAGS" gives the source tags
};

class TwoObjectVerb : public SynthesisTest {
 protected:
  // Each phrase gets a single variant with the same score, so no choice between translations can
  // affect the cases. Clearing the sentence first lets one test build many in turn.
  void Build(const std::vector<TwoObjectVerbPhraseSpec>& phrases) {
    sentence_.DeleteAll();
    int record = 1;
    for (const TwoObjectVerbPhraseSpec& p : phrases) {
      sentence_.AddPhrase(CFeatureSet());
      sentence_.AddVariant(p.source, p.translation, 1000, record++, p.sourceText, p.classes,
                           TargetVariantAttributes{});
    }
  }
  // The case of the first word translating the source word.
  unsigned CaseOf(const char* source) const {
    // Lookup is by source word, so sources must differ within a sentence even where the
    // translations are equal.
    for (const CWrd* word : sentence_.words) {
      if (word->sourceWord == source) return word->agreement.GetCase(0);
    }
    ADD_FAILURE() << "no word for " << source;
    // The failure is already recorded, so a missing word fails the test even where the caller
    // expects some other case.
    return 0;
  }

  CPhrArr sentence_;
};

// The NH tag matters: the rows below that drop it or add VA to it expect no split.
const TwoObjectVerbPhraseSpec kWoman = {"woman", CP1250("žena"), "A", "woman=NH"};
constexpr TwoObjectVerbPhraseSpec kCastle = {"castle", "hrad", "A", ""};

TEST_F(TwoObjectVerb, ObjectsTakeTheirCases) {
  struct Case {
    const char* name;
    std::vector<TwoObjectVerbPhraseSpec> phrases;
    char womanCase;
    char castleCase;
  };
  // In a split, woman takes the first noted case and castle the second; otherwise the objects
  // reached take the second. The "provides" and "gives" rows share one translation and differ in
  // the source verb. The last two rows note 3 as the second case because castle comes out as 4
  // when it is not reached, which a second case of 4 could not tell apart.
  const Case cases[] = {
      {"provide someone with something",
       {{"provides", CP1250("dělat (3.p.,4.p.)"), "", ""}, kWoman, {"with", "se", "", ""}, kCastle},
       '3',
       '4'},
      {"a verb tag before with: no split, both take the second case",
       {{"provides", CP1250("dělat (3.p.,4.p.)"), "", ""},
        {"woman", CP1250("žena"), "A", "woman=NH VA"},
        {"with", "se", "", ""},
        kCastle},
       '4',
       '4'},
      {"allow someone to do something",
       {{"allows", "nechat (3.p.,4.p.)", "", ""}, kWoman, {"to make", CP1250("dělat"), "", ""}, kCastle},
       '3',
       '4'},
      {"no head noun before to: no split",
       {{"allows", "nechat (3.p.,4.p.)", "", ""},
        {"woman", CP1250("žena"), "A", ""},
        {"to make", CP1250("dělat"), "", ""},
        kCastle},
       '4',
       '4'},
      {"other verbs never split",
       {{"gives", CP1250("dělat (3.p.,4.p.)"), "", ""}, kWoman, {"with", "se", "", ""}, kCastle},
       '4',
       '4'},
      {"a word that is no noun is passed over",
       {{"gives", CP1250("dělat (4.p.,3.p.)"), "", ""}, kWoman, {"then", "pak", "P", ""}, kCastle},
       '3',
       '3'},
      {"after a conjunction such a word ends the phrase",
       {{"gives", CP1250("dělat (4.p.,3.p.)"), "", ""},
        {"and", "a", "", ""},
        kWoman,
        {"then", "pak", "P", ""},
        kCastle},
       '3',
       '4'},
  };
  for (const Case& c : cases) {
    Build(c.phrases);
    sentence_.Generate();
    EXPECT_EQ(CaseOf("woman"), CaseOfDigit(c.womanCase)) << c.name;
    EXPECT_EQ(CaseOf("castle"), CaseOfDigit(c.castleCase)) << c.name;
  }
}

TEST_F(TwoObjectVerb, ObjectsToTheSentenceEndAreCutToEightWords) {
  std::vector<TwoObjectVerbPhraseSpec> phrases = {{"gives", CP1250("dělat (4.p.,3.p.)"), "", ""}};
  const char* const sources[] = {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"};
  // All ten objects share one translation and class, so only their position can make their cases
  // differ.
  for (const char* source : sources) phrases.push_back({source, "hrad", "A", ""});
  Build(phrases);
  sentence_.Generate();
  for (int k = 0; k < 10; ++k) {
    const unsigned caseBits = CaseOf(sources[k]);
    if (k < 8) {
      EXPECT_EQ(caseBits, CaseOfDigit('3')) << sources[k];
    } else {
      // Only the noted case is ruled out for c9 and c10; which case they get instead is left open.
      EXPECT_NE(caseBits, CaseOfDigit('3')) << sources[k];
    }
  }
}

}  // namespace
