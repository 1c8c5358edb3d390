#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/phrase/synthesis/target_phrase.h"
#include "3-services/parser/dependency_parser.h"
#include "tests/phrase/synthesis/synthesis_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

using VariantAssembly = SynthesisTest;

std::unique_ptr<CVar> Variant(const char* translation, const char* classes, const char* sourceText = "",
                              int score = 1000) {
  return std::make_unique<CVar>(nullptr, "word", translation, score, 1, sourceText, classes, 0, 0, 0,
                                nullptr);
}

TEST_F(VariantAssembly, ClassDefaultsOfOneWordVariants) {
  struct Case {
    const char* translation;
    const char* classes;
    const char* sourceText;
    uint32_t own;
  };
  const Case cases[] = {
      {"qqqq", "A", "", 0x1},               // no noun reading: treated as a noun
      {"qqqq", "A", CP1250("xř"), 0x401},   // "ř": plural
      {"hrad", "A", CP1250("xř"), 0x9401},  // the singular reading becomes plural
      {"qqqq", "C~", "", 0x800010},
      {"qqqq", "C'", "", 0x10000010},
      {"qqqq", "C:", "", 0},  // no verb form: nothing set
      {"qqqq", "P", "", 0x20},
      {"qqqq", "J", "", 0},
      {"qqqq", "Q", "", 0x4},
  };
  for (const Case& c : cases) {
    auto variant = Variant(c.translation, c.classes, c.sourceText);
    int hits = 0;
    variant->AnalyzeWords(CFeatureSet(), hits);
    std::vector<CWrd*> words;
    variant->PrepareWords(words);
    ASSERT_EQ(words.size(), 1u) << c.translation;
    ASSERT_EQ(words[0]->ownFeatures.GetCount(), 1) << c.classes;
    EXPECT_EQ(words[0]->ownFeatures.GetAt(0), c.own) << c.translation << " " << c.classes;
  }
  // Variants of several words get no defaults; notes go to the array too.
  auto two = Variant("qqqq zzzz (4.p.)", "A");
  int hits = 0;
  two->AnalyzeWords(CFeatureSet(), hits);
  std::vector<CWrd*> words;
  two->PrepareWords(words);
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0]->ownFeatures.GetAt(0), 0u);
}

// Case notes keep their own classes and source text; every other word,
// the fixing note "(+.p.)" among them, takes the variant's. Words the
// refresh has just given them are left as they are.
TEST_F(VariantAssembly, PrepareWordsPassesOverCaseNotes) {
  struct Case {
    const char* text;
    bool note;
  };
  const Case cases[] = {
      {"(4.p.)", true}, {"(2.p.,", true}, {"p.)", true},  {"(+.p.)", false}, {"(+.p.) (3.p.)", false},
      {"(p.p.)", true}, {"(4.p.", false}, {"p.x", false}, {"zzzz", false},   {"+.p.,", true},
  };
  for (const Case& c : cases) {
    for (const bool refreshed : {false, true}) {
      auto variant = Variant("qqqq zzzz", "A", "src=SG3");
      CWrd& word = variant->GetAt(1);
      word.baseText = c.text;
      word.classes = "old";
      word.sourceForm = "old";
      word.sourceTags = "old";
      std::vector<CWrd*> words;
      variant->PrepareWords(words, refreshed);
      ASSERT_EQ(words.size(), 2u);
      const bool takesVariant = !c.note && !refreshed;
      EXPECT_EQ(word.classes, takesVariant ? "A" : "old") << c.text << " refreshed " << refreshed;
      EXPECT_EQ(word.sourceForm, takesVariant ? "src" : "old") << c.text << " refreshed " << refreshed;
      EXPECT_EQ(word.sourceTags, takesVariant ? "SG3" : "old") << c.text << " refreshed " << refreshed;
    }
  }
}

class NoReadings : public DependencyParser {
 public:
  std::string Parse(const std::string&) override { return {}; }
};

TEST_F(VariantAssembly, RuleChoiceBonusStandsWhereTheParserAgreesOrGaveNoReading) {
  CTrnEngine engine;
  engine.SetParser(std::make_unique<NoReadings>());
  const struct {
    bool parser;
    const char* reading;
    int bonus;
  } cases[] = {
      {false, "", 3000},          {false, "NH N SG", 3000},  // no parser: the rule decides
      {true, "", 3000},                                       // no reading for this word
      {true, "VA V INF", 3000},   {true, "&VA V", 3000},     // read as a verb, as the rule says
      {true, "NH N SG", 0},       {true, "AH PREP", 0},      // read otherwise: the reading decides
  };
  for (const auto& c : cases) {
    // A rule-chosen phrase (extra) whose features name a verb.
    CVar variant(c.parser ? &engine : nullptr, "like", CP1250("dělat"), 1000, 1, "", "C", 0, 1, 0, nullptr);
    variant.reading = c.reading;
    int hits = 0;
    EXPECT_EQ(variant.AnalyzeWords(Features(feature::kVerb), hits), c.bonus) << c.parser << " " << c.reading;
  }
}

TEST_F(VariantAssembly, PrepositionFixesTheRestOfItsVariant) {
  auto variant = Variant("hrad na hrad", "A");
  int hits = 0;
  variant->AnalyzeWords(CFeatureSet(), hits);
  EXPECT_EQ(variant->GetAt(0).fixed, 0);
  EXPECT_EQ(variant->GetAt(1).fixed, 1);
  EXPECT_EQ(variant->GetAt(2).fixed, 1);
}

TEST_F(VariantAssembly, VerbFormMarkersOfTheClasses) {
  struct Case {
    const char* classes;
    uint32_t agreement;
    const char* shown;
  };
  const Case cases[] = {
      {"C'", 0x8020210 | 0x2000, CP1250("dělala")},        // past from the class, gender kept
      {CP1250("Cý"), 0x10020210 | 0x800, CP1250("dělá")},  // present
      {CP1250("Cť"), 0x8020210, CP1250("nedělat")},        // negated, no form
      {"C:", 0x8020210, CP1250("dělá")},                   // no form: the agreement as it is
  };
  for (const Case& c : cases) {
    auto variant = Variant(CP1250("dělat"), c.classes);
    variant->GetAt(0).agreement = Features(c.agreement);
    CFeatureSet agreement;
    variant->InflectWords(agreement, CFeatureSet());
    EXPECT_EQ(variant->GetAt(0).GetDisplayText(), c.shown) << c.classes;
    EXPECT_EQ(agreement.GetCount(), 1);
  }
}

TEST_F(VariantAssembly, ScoringAfterAnInfinitiveMark) {
  CPhr phrase(nullptr, Features(0x800010));
  phrase.Add(Variant("hrad", "A", "", 500));
  phrase.Add(Variant(CP1250("dělat"), "C", "", 900));
  phrase.ScoreVariants("to", "to~", "", 1);
  // Sorted by score; after "to~" the verb phrase's first variant gains 5000
  // and every word is kept as written.
  EXPECT_EQ(phrase.GetAt(0).score, 5900);
  EXPECT_EQ(phrase.GetAt(0).GetAt(0).fixed, 2);
  EXPECT_EQ(phrase.GetAt(1).score, 500);

  CPhr plain(nullptr, CFeatureSet());
  plain.Add(Variant("hrad", "A", "", 500));
  plain.Add(Variant(CP1250("dělat"), "C", "", 900));
  plain.ScoreVariants("", "", "!x", 0);  // no sorting; "!x" fixes the words
  EXPECT_EQ(plain.GetAt(0).score, 500);
  EXPECT_EQ(plain.GetAt(0).GetAt(0).fixed, 2);
  EXPECT_EQ(plain.GetAt(1).GetAt(0).fixed, 0);  // only variant 0 is looked at
}

}  // namespace
