// The German verb rules of the word-level pass: modal participles,
// separable particles, the perfect and conditional, and "zu".
#include <gtest/gtest.h>

#include <set>

#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/passes/wordrules/word_rules_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

int Find(CPhraseArray& phrases, const std::string& code) {
  for (int i = 0; i < phrases.GetSize(); ++i)
    if (phrases[i].codes[0] == code) return i;
  return -1;
}

// The blank translation a rule gives, with its score; 0 when none.
int BlankScore(CPhraseArray& phrases, int i) {
  for (int k = 0; k < phrases[i].GetVariantCount(); ++k) {
    std::string text, marks, classes;
    int score = 0, record = 0;
    phrases[i].GetVariant(k, text, score, record, marks, classes);
    if (text == " ") return score;
  }
  return 0;
}

std::string FirstVariantText(CPhraseArray& phrases, int i) {
  std::string text, marks, classes;
  int score = 0, record = 0;
  phrases[i].GetVariant(0, text, score, record, marks, classes);
  return text;
}

constexpr uint32_t kHatForms = 0x200 | 0x10 | 0x800;  // singular, verb, masculine

struct PerfectCase {
  const char* text;
  const char* participle;
  const char* auxiliary;
  uint32_t tense;
  std::vector<std::string> order;
};

TEST(GermanVerbRulesTest, PerfectAndConditional) {
  FixtureWordServices dict;
  dict.Add("Buch", "kniha", " ", "A")
      .Add("das", "to")
      .Add("er", "on")
      .Add("hat", CP1250("má"))
      .Add("dass", CP1250("že"));
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  const PerfectCase cases[] = {
      {"Er hat das Buch gelesen .",
       "gelesen",
       "hat",
       0x10000010,
       {"Er", "hat", "gelesen", "das", "Buch", "."}},
      {CP1250("Er hätte das Buch gelesen ."),
       "gelesen",
       CP1250("hätte"),
       0x2000010,
       {"Er", CP1250("hätte"), "gelesen", "das", "Buch", "."}},
      {CP1250(", dass er das Buch gelesen hätte ."),
       "gelesen",
       CP1250("hätte"),
       0x10000010,
       {",", "dass", "er", "das", "Buch", "gelesen", CP1250("hätte"), "."}},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    phrases[Find(phrases, c.participle)].features.Add(0x10400010);
    phrases[Find(phrases, c.auxiliary)].targetFeatures.Add(kHatForms);
    phrases.ApplyWordRules();
    EXPECT_EQ(Codes(phrases), c.order) << c.text;
    const CPhrase& participle = phrases[Find(phrases, c.participle)];
    ASSERT_EQ(participle.targetFeatures.GetCount(), 1) << c.text;
    EXPECT_EQ(participle.targetFeatures.GetAt(0), kHatForms | c.tense) << c.text;
    EXPECT_EQ(participle.extra, 1) << c.text;
    EXPECT_EQ(BlankScore(phrases, Find(phrases, c.auxiliary)), 21000) << c.text;
    EXPECT_EQ(phrases[Find(phrases, c.auxiliary)].targetFeatures.GetCount(), 0) << c.text;
    // The blank is the auxiliary's chosen variant, and no later choice
    // gives it a dictionary sense back.
    EXPECT_EQ(FirstVariantText(phrases, Find(phrases, c.auxiliary)), " ") << c.text;
    EXPECT_EQ(phrases[Find(phrases, c.auxiliary)].fixed, 1) << c.text;
  }
  // The reverse direction reads Czech: nothing moves.
  LanguageScope reverse("GR", 1);
  CPhraseArray phrases;
  Tokens(phrases, "Er hat das Buch gelesen .");
  phrases[4].features.Add(0x10400010);
  phrases.ApplyWordRules();
  EXPECT_EQ(Codes(phrases)[2], "das");
}

// "wird gelöscht": the auxiliary says "se", the participle takes the
// auxiliary's tense (present, past, or the infinitive after a modal).
TEST(GermanVerbRulesTest, PassiveWithWerden) {
  FixtureWordServices dict;
  dict.Add("Datei", "soubor", " ", "A").Add("wird", "bude").Add("wurde", "byl");
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  constexpr uint32_t kThirdSingular = 0x20000 | 0x200 | 0x10;
  const struct {
    const char* text;
    const char* participle;
    const char* auxiliary;
    uint32_t auxiliaryForms;
    uint32_t wanted;  // the participle's one value
    std::vector<std::string> order;
    uint32_t auxiliaryOwn = 0;  // the auxiliary's own reading; 0 for none
  } cases[] = {
      {"Die Datei wird heute gelesen .",
       "gelesen",
       "wird",
       kThirdSingular,
       kThirdSingular | 0x8000010,
       {"Die", "Datei", "wird", "gelesen", "heute", "."}},
      // Without the auxiliary's person and number: the third singular.
      {"Die Datei wird gelesen .",
       "gelesen",
       "wird",
       0,
       kThirdSingular | 0x8000010,
       {"Die", "Datei", "wird", "gelesen", "."}},
      {"Die Datei wurde gelesen .",
       "gelesen",
       "wurde",
       kHatForms,
       kHatForms | 0x10000010,
       {"Die", "Datei", "wurde", "gelesen", "."}},
      {"Die Datei kann gelesen werden .",
       "gelesen",
       "werden",
       0,
       0x800010,
       {"Die", "Datei", "kann", "gelesen", "werden", "."}},
      // In a verb-last clause "se" stands second, after the conjunction,
      // and the participle joins it ("zda se přečte soubor").
      {", ob die Datei gelesen wird .",
       "gelesen",
       "wird",
       kThirdSingular,
       kThirdSingular | 0x8000010,
       {",", "ob", "wird", "gelesen", "die", "Datei", "."}},
      // A noun subject gives the auxiliary no form: the number of its own
      // reading, else the verb would stay an infinitive.
      {"Die Dateien wurden gelesen .",
       "gelesen",
       "wurden",
       0,
       0x400 | 0x10000010,
       {"Die", "Dateien", "wurden", "gelesen", "."},
       0x10020410},
      {"Die Datei wurde gelesen .",
       "gelesen",
       "wurde",
       0,
       0x200 | 0x10000010,
       {"Die", "Datei", "wurde", "gelesen", "."},
       0x10020210},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    phrases[Find(phrases, c.participle)].features.Add(0x10400010);
    if (c.auxiliaryForms != 0) phrases[Find(phrases, c.auxiliary)].targetFeatures.Add(c.auxiliaryForms);
    if (c.auxiliaryOwn != 0) phrases[Find(phrases, c.auxiliary)].features.Add(c.auxiliaryOwn);
    phrases.ApplyWordRules();
    EXPECT_EQ(Codes(phrases), c.order) << c.text;
    const CPhrase& participle = phrases[Find(phrases, c.participle)];
    ASSERT_EQ(participle.targetFeatures.GetCount(), 1) << c.text;
    EXPECT_EQ(participle.targetFeatures.GetAt(0), c.wanted) << c.text;
    EXPECT_EQ(participle.extra, 1) << c.text;
    EXPECT_EQ(FirstVariantText(phrases, Find(phrases, c.auxiliary)), "se") << c.text;
    EXPECT_EQ(phrases[Find(phrases, c.auxiliary)].fixed, 1) << c.text;
  }
  // "werden" with no participle is no passive.
  CPhraseArray phrases;
  Tokens(phrases, "Die Datei wird heute .");
  phrases.ApplyWordRules();
  EXPECT_NE(FirstVariantText(phrases, 2), "se");
}

// "kein" keeps its "žádný" and the verb of its clause is negated too: the
// verb before it, else a finite verb after it; a participle after it is
// left to the perfect, and a verb past the clause's end is not reached.
TEST(GermanVerbRulesTest, KeinNegatesTheVerbOfItsClause) {
  FixtureWordServices dict;
  dict.Add("keine", CP1250("žádný")).Add("kein", CP1250("žádný")).Add("Zeit", CP1250("čas"), " ", "A");
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  constexpr uint32_t kHat = 0x8020210;
  const struct {
    const char* text;
    const char* verb;
    uint32_t verbFeatures;
    uint32_t negated;  // the verb's one value after it; 0: left alone
  } cases[] = {
      {"Er hat keine Zeit .", "hat", kHat, kHat | 0x100},
      {"Kein Mann liest das Buch .", "liest", kHat, kHat | 0x100},
      {"Kein Mann , er liest .", "liest", kHat, 0},
      {"Kein Mann gelesen .", "gelesen", 0x10400010, 0},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    CPhrase& verb = phrases[Find(phrases, c.verb)];
    verb.features.Add(c.verbFeatures);
    verb.targetFeatures.Add(c.verbFeatures);
    phrases.ApplyWordRules();
    const CPhrase& after = phrases[Find(phrases, c.verb)];
    ASSERT_EQ(after.targetFeatures.GetCount(), 1) << c.text;
    EXPECT_EQ(after.targetFeatures.GetAt(0), c.negated != 0 ? c.negated : c.verbFeatures) << c.text;
    const int kein = Find(phrases, std::string(c.text).starts_with("Kein") ? "Kein" : "keine");
    EXPECT_EQ(FirstVariantText(phrases, kein), CP1250("žádný")) << c.text;
  }
}

// "es gibt" says "existuje": the verb takes "existovat" in the third person
// singular of its tense, "es" goes silent; "gibt es" after its subject is
// "gives it" and stays as it was.
TEST(GermanVerbRulesTest, EsGibtIsExistovat) {
  FixtureWordServices dict;
  dict.Add("es", "to").Add("gibt", CP1250("dát")).Add("gab", CP1250("dát")).Add("Zeit", CP1250("čas"), " ", "A");
  dict.Add("keine", CP1250("žádný")).Add("Mann", CP1250("muž"), " ", "A").Add("hier", "tady").Add("dass", CP1250("že"));
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  constexpr uint32_t kPresent3 = 0x8020210;
  constexpr uint32_t kPastNeuter = 0x10004210;
  const struct {
    const char* text;
    const char* verb;
    uint32_t forms;  // the verb's one value after it; 0: left as it was
  } cases[] = {
      {"Es gibt Zeit .", "gibt", kPresent3},
      {"Es gibt keine Zeit .", "gibt", kPresent3 | 0x100},  // "kein" negates it afterwards
      {"Es gab Zeit .", "gab", kPastNeuter},
      {"Hier gibt es Zeit .", "gibt", kPresent3},
      {"gibt es Zeit ?", "gibt", kPresent3},
      {"Er sagt , dass es keine Zeit gibt .", "gibt", kPresent3 | 0x100},
      {"Der Mann gibt es ihm .", "gibt", 0},
      {"er gibt es ihm .", "gibt", 0},
      {"Mann gibt es ihm .", "gibt", 0},
      {"Er gibt , es ist Zeit .", "gibt", 0},
      {"Er sagt , dass er es gibt .", "gibt", 0},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    CPhrase& verb = phrases[Find(phrases, c.verb)];
    verb.features.Add(kPresent3);
    verb.targetFeatures.Add(kPresent3);
    const int man = Find(phrases, "Mann");
    if (man >= 0) phrases[man].features.Add(0x201);
    const int dass = Find(phrases, "dass");  // a conjunction, as the analysis reads it
    if (dass >= 0) phrases[dass].features.Add(0x80);
    phrases.ApplyWordRules();
    const int v = Find(phrases, c.verb);
    const int es = Find(phrases, "es") >= 0 ? Find(phrases, "es") : Find(phrases, "Es");
    ASSERT_EQ(phrases[v].targetFeatures.GetCount(), 1) << c.text;
    if (c.forms != 0) {
      EXPECT_EQ(FirstVariantText(phrases, v), "existovat") << c.text;
      EXPECT_EQ(phrases[v].targetFeatures.GetAt(0), c.forms) << c.text;
      EXPECT_EQ(FirstVariantText(phrases, es), " ") << c.text;
    } else {
      EXPECT_EQ(FirstVariantText(phrases, v), CP1250("dát")) << c.text;
      EXPECT_EQ(phrases[v].targetFeatures.GetAt(0), kPresent3) << c.text;
      EXPECT_EQ(FirstVariantText(phrases, es), "to") << c.text;
    }
  }
}

// A participle the dictionary lists as an adjective takes its verb's senses
// once the perfect or the passive gives it a tense; one whose first sense is
// a verb, or whose verb has no verb sense, keeps its own.
TEST(GermanVerbRulesTest, TensedParticipleTakesItsVerbSenses) {
  FixtureWordServices dict;
  dict.Add("Datei", "soubor", " ", "A")
      .Add("wurde", "byl")
      .Add("gesperrt", CP1250("zamčený"), " ", "B")
      .Add("sperren", "zamknout", " ", "C")
      .Add("sperren", "blokovat", " ", "C")
      .Add("geteilt", CP1250("dělený"), " ", "B")
      .Add("teilen", "podíl", " ", "A")
      .Add("gelesen", CP1250("číst"), " ", "C");
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  const struct {
    const char* participle;
    const char* lemma;
    std::vector<std::string> senses;
  } cases[] = {
      {"gesperrt", "sperren", {"zamknout", "blokovat"}},
      {"geteilt", "teilen", {CP1250("dělený")}},
      {"gelesen", "lesen", {CP1250("číst")}},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    // The present passive: its participle keeps the verb's senses and
    // takes its form later ("wurde" says the Czech passive participle,
    // below).
    Tokens(phrases, std::string("Die Datei wird ") + c.participle + " .");
    CPhrase& participle = phrases[Find(phrases, c.participle)];
    participle.features.Add(0x10400010);
    participle.codes[1] = c.lemma;
    phrases.ApplyWordRules();
    const int i = Find(phrases, c.participle);
    std::vector<std::string> senses;
    for (int k = 0; k < phrases[i].GetVariantCount(); ++k) {
      std::string text, marks, classes;
      int score = 0, record = 0;
      phrases[i].GetVariant(k, text, score, record, marks, classes);
      senses.push_back(text);
    }
    EXPECT_EQ(senses, c.senses) << c.participle;
    EXPECT_EQ(phrases[i].codes[0], c.participle);
  }
  // "wurde" + participle: the short passive participle of the verb's first
  // sense, neuter without a subject noun, and "wurde" says "být" in the past.
  CPhraseArray phrases;
  Tokens(phrases, "Wurde gelesen .");
  CPhrase& participle = phrases[Find(phrases, "gelesen")];
  participle.features.Add(0x10400010);
  participle.codes[1] = "lesen";
  phrases.ApplyWordRules();
  EXPECT_EQ(phrases[Find(phrases, "gelesen")].GetVariantText(0), CP1250("čteno"));
  EXPECT_EQ(phrases[Find(phrases, "Wurde")].GetVariantText(0), "bylo");
}

// "nicht" goes silent and its verb is negated: the finite verb after it
// or before it in the clause; before a participle the perfect takes it.
TEST(GermanVerbRulesTest, NichtNegatesItsVerb) {
  FixtureWordServices dict;
  dict.Add("nicht", "ne").Add("Buch", "kniha", " ", "A");
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  constexpr uint32_t kLiest = 0x8020210;  // third person singular present
  const struct {
    const char* text;
    const char* verb;
    uint32_t verbFeatures;
    uint32_t verbForms;  // before the rule; 0 for none
    uint32_t negated;    // the verb's one value after it
  } cases[] = {
      {"Er liest das Buch nicht .", "liest", kLiest, kLiest, kLiest | 0x100},
      // Without target forms of its own the verb gets the negation alone.
      {"Er liest das Buch nicht .", "liest", kLiest, 0, 0x110},
      {", dass er nicht liest .", "liest", kLiest, kLiest, kLiest | 0x100},
      {"Er hat das Buch nicht gelesen .", "gelesen", 0x10400010, 0, 0x10000010 | 0x100},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    CPhrase& verb = phrases[Find(phrases, c.verb)];
    verb.features.Add(c.verbFeatures);
    if (c.verbForms != 0) verb.targetFeatures.Add(c.verbForms);
    phrases.ApplyWordRules();
    const CPhrase& after = phrases[Find(phrases, c.verb)];
    ASSERT_EQ(after.targetFeatures.GetCount(), 1) << c.text;
    EXPECT_EQ(after.targetFeatures.GetAt(0), c.negated) << c.text;
    EXPECT_EQ(FirstVariantText(phrases, Find(phrases, "nicht")), " ") << c.text;
  }
  // A clause without a verb before the end keeps its "nicht".
  CPhraseArray phrases;
  Tokens(phrases, "Das Buch , nicht .");
  phrases.ApplyWordRules();
  EXPECT_EQ(FirstVariantText(phrases, Find(phrases, "nicht")), "ne");
}

TEST(GermanVerbRulesTest, ModalInfinitiveStandsForItsParticiple) {
  FixtureWordServices dict;
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  struct Case {
    const char* text;
    const char* modal;
    bool participle;
  } cases[] = {
      {CP1250(", dass er nicht hat kommen können ."), CP1250("können"), true},
      {CP1250("er wird kommen können würde ."), CP1250("können"), true},   // forward: a würde form
      {CP1250("er wird kommen können hätte ."), CP1250("können"), false},  // forward: no hätte form
      {CP1250("er würde kommen können ."), CP1250("können"), false},       // backward: no würde form
      {CP1250("er hat , kommen können ."), CP1250("können"), false},       // the comma ends the clause
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    const int i = Find(phrases, c.modal);
    phrases[i].features.Add(0x10);
    WordRuleState state{phrases, &dict, 0, 0, i, {}, {}, 0, 0};
    ApplyGermanModalParticiple(state);
    EXPECT_EQ(phrases[i].codes[0] == "gekonnt", c.participle) << c.text;
    EXPECT_EQ(phrases[i].features.HasValue(0x10400010) != 0, c.participle) << c.text;
  }
  // Through the whole pass the participle then finds "hat".
  CPhraseArray phrases;
  Tokens(phrases, CP1250(", dass er nicht hat kommen können ."));
  phrases[6].features.Add(0x10);
  phrases[4].targetFeatures.Add(kHatForms);
  phrases.ApplyWordRules();
  EXPECT_EQ(Codes(phrases),
            (std::vector<std::string>{",", "dass", "er", "nicht", "hat", "gekonnt", "kommen", "."}));
}

TEST(GermanVerbRulesTest, SeparableParticleJoinsItsVerb) {
  FixtureWordServices dict;
  dict.Add("anfangen", CP1250("začít"), " ", "C")
      .Add("anfangen", CP1250("zahájit"), " ", "C")
      .Add("morgen", CP1250("zítra"));
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  struct Case {
    const char* text;
    bool joined;
  } cases[] = {{CP1250("Er fängt morgen an ."), true},
               {CP1250("Er fängt und an ."), false},
               {CP1250("Er fängt , an ."), false},
               {CP1250("Er fängt morgen an heute"), false}};
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    phrases[1].codes[1] = "fangen";
    phrases[1].features.Add(0x10 | 0x200 | 0x4000000);
    phrases[3].features.Add(0x200);
    phrases.ApplyWordRules();
    const CPhrase& verb = phrases[1];
    EXPECT_EQ(verb.items.GetAt(0).text == "anfangen", c.joined) << c.text;
    if (c.joined) {
      ASSERT_EQ(verb.GetVariantCount(), 2) << c.text;
      EXPECT_EQ(verb.items.GetAt(1).text, CP1250("začít"));
      EXPECT_EQ(verb.items.GetAt(2).text, CP1250("zahájit"));
      EXPECT_EQ(BlankScore(phrases, 3), 10000);
    }
  }
}

TEST(GermanVerbRulesTest, ZuMarksItsInfinitive) {
  FixtureWordServices dict;
  LanguageScope scope("GR");
  struct Case {
    const char* text;
    int zu;
    int target;            // the phrase whose values get 0x110
    uint32_t targetValue;  // its second feature value before the rule
    bool blanked;
  } cases[] = {
      {"um das Buch zu lesen", 3, 2, 0x1001, true},  // "Buch" is no verb: its value stays
      {"um das Buch zu lesen", 3, 2, 0, false},      // no target values: nothing
      {"um zu lesen", 1, 2, 0x10, true},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    phrases[c.zu].features.Add(0x100);
    phrases[c.zu].AddVariant("k", 100, 0, " ", " ");
    phrases[c.zu + 1].features.Add(0x10);
    if (c.targetValue != 0) phrases[c.target].targetFeatures.Add(c.targetValue);
    WordRuleState state{phrases, &dict, 0, 0, c.zu, {}, {}, 0, 0};
    ApplyGermanZu(state);
    EXPECT_EQ(BlankScore(phrases, c.zu) == 21000, c.blanked) << c.text;
    if (c.targetValue != 0) {
      const uint32_t expected = (c.targetValue & 0x10) != 0 ? c.targetValue | 0x110 : c.targetValue;
      EXPECT_EQ(phrases[c.target].targetFeatures.GetAt(0), expected) << c.text;
    }
  }
}

// With the English order test, every rule group of the pass runs.
TEST(GermanVerbRulesTest, EveryGermanGroupRunsInItsOrder) {
  FixtureWordServices dict;
  dict.Add("hat", CP1250("má"))
      .Add("Haus", CP1250("dům"), " ", "A")
      .Add(CP1250("Tür"), CP1250("dveře"), " ", "A");
  dict.Add("ein", "jedna").Add("zwanzig", "dvacet");
  dict.capitals = 1;
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  CPhraseArray phrases;
  Tokens(phrases, CP1250("Mr Schmidt hat X12 einundzwanzig Haustür qwrtz ."));
  phrases[3].piece = 0;
  EXPECT_EQ(StepsRunInOrder(phrases), (std::set<int>{2, 3, 4, 5, 6, 7, 9, 10, 12, 14, 15, 16, 17, 18, 19}));
}

// The Czech adverb of manner made from an adjective by rule; none where
// the rule cannot tell ("-cí", "-ší") or for a phrase.
TEST(GermanVerbRulesTest, CzechAdverbOfAnAdjective) {
  const struct {
    const char* adjective;
    const char* adverb;
  } cases[] = {
      {CP1250("správný"), CP1250("správně")},
      {CP1250("automatický"), CP1250("automaticky")},
      {CP1250("lidský"), CP1250("lidsky")},
      {CP1250("krátký"), CP1250("krátce")},
      {CP1250("drahý"), CP1250("draze")},
      {CP1250("tichý"), CP1250("tiše")},
      {CP1250("dobrý"), CP1250("dobře")},
      {CP1250("rychlý"), CP1250("rychle")},
      {CP1250("úspěšný"), CP1250("úspěšně")},
      {CP1250("pravdivý"), CP1250("pravdivě")},
      {CP1250("přímý"), CP1250("přímo")},
      {CP1250("standardní"), CP1250("standardně")},
      {CP1250("výchozí"), CP1250("")},
      {CP1250("větší"), CP1250("")},
      {CP1250("ne"), CP1250("")},
      {CP1250("velmi dobrý"), CP1250("")},
  };
  for (const auto& c : cases) EXPECT_EQ(CzechAdverbOfAdjective(c.adjective), c.adverb) << c.adjective;
}

}  // namespace
