// The French, Spanish and Italian verb pass: person and number from the
// verb's ending, the negation joined to its verb, the compound past, the
// reflexive passive and the fixed "cannot" openings.
#include "4-translation/passes/romance/romance_passes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/passes_fixture.h"
#include "tests/passes/word_services_fixture.h"

namespace {

using romance::Language;

constexpr uint32_t kFirst = 0x8000, kSecond = 0x10000, kThird = 0x20000;
constexpr uint32_t kSg = 0x200, kPl = 0x400;
constexpr uint32_t kRomancePassesVerb = 0x10;
constexpr uint32_t kPresent = 0x8000000 | kRomancePassesVerb;
constexpr uint32_t kRomancePassesPast = 0x10000000 | kRomancePassesVerb;
constexpr uint32_t kPastReading = 0x10000000 | kRomancePassesVerb;
constexpr uint32_t kNegated = 0x100;
constexpr uint32_t kAnimate = 0x800, kInanimate = 0x1000;

// Words in code page 1252 written with escapes.
TEST(RomanceVerbForms, EndingsGivePersonAndNumber) {
  struct Case {
    Language language;
    const char* form;
    uint32_t wanted;
  } cases[] = {
      {Language::kSpanish, "hablo", kFirst | kSg},       {Language::kSpanish, "hablas", kSecond | kSg},
      {Language::kSpanish, "habla", kThird | kSg},       {Language::kSpanish, "hablamos", kFirst | kPl},
      {Language::kSpanish, "habl\xE1is", kSecond | kPl}, {Language::kSpanish, "hablan", kThird | kPl},
      {Language::kSpanish, "habl\xE9", kFirst | kSg},    {Language::kSpanish, "habl\xF3", kThird | kSg},
      {Language::kSpanish, "hablaron", kThird | kPl},    {Language::kFrench, "parlons", kFirst | kPl},
      {Language::kFrench, "parlez", kSecond | kPl},      {Language::kFrench, "parlent", kThird | kPl},
      {Language::kFrench, "parle", kThird | kSg},        {Language::kFrench, "parlerai", kFirst | kSg},
      {Language::kItalian, "parlo", kFirst | kSg},       {Language::kItalian, "parli", kSecond | kSg},
      {Language::kItalian, "parla", kThird | kSg},       {Language::kItalian, "parliamo", kFirst | kPl},
      {Language::kItalian, "parlate", kSecond | kPl},    {Language::kItalian, "parlano", kThird | kPl},
      {Language::kItalian, "possono", kThird | kPl},     {Language::kItalian, "legger\xF2", kFirst | kSg},
  };
  for (const auto& c : cases) EXPECT_EQ(romance::PersonOfEnding(c.language, c.form), c.wanted) << c.form;
}

TEST(RomanceVerbForms, AuxiliariesAndParticiples) {
  EXPECT_EQ(romance::PersonOfHave(Language::kFrench, "ont"), kThird | kPl);
  EXPECT_EQ(romance::PersonOfHave(Language::kSpanish, "he"), kFirst | kSg);
  EXPECT_EQ(romance::PersonOfHave(Language::kItalian, "abbiamo"), kFirst | kPl);
  EXPECT_EQ(romance::PersonOfHave(Language::kItalian, "ho"), kFirst | kSg);
  // "a" has no other French reading; Spanish "a" is the preposition.
  EXPECT_EQ(romance::PersonOfHave(Language::kFrench, "a"), kThird | kSg);
  EXPECT_EQ(romance::PersonOfHave(Language::kSpanish, "a"), 0u);
  EXPECT_EQ(romance::PersonOfBe(Language::kItalian, "\xE8"), kThird | kSg);
  EXPECT_EQ(romance::PersonOfBe(Language::kSpanish, "fueron"), kThird | kPl | 0x10000000);
  EXPECT_EQ(romance::PersonOfBe(Language::kFrench, "parle"), 0u);

  struct Case {
    Language language;
    const char* word;
    bool participle;
    uint32_t agreement;
  } cases[] = {
      {Language::kSpanish, "hablado", true, 0},
      {Language::kSpanish, "borradas", true, kPl | 0x2000},
      {Language::kSpanish, "abierto", true, 0},
      {Language::kSpanish, "archivo", false, 0},
      {Language::kFrench, "parl\xE9", true, 0},
      {Language::kFrench, "d\xE9sactiv\xE9" "es", true, kPl | 0x2000},
      {Language::kFrench, "\xE9" "crite", true, 0x2000},
      {Language::kFrench, "mis", true, 0},
      {Language::kFrench, "fichier", false, 0},
      {Language::kItalian, "parlato", true, 0},
      {Language::kItalian, "cancellati", true, kPl},
      {Language::kItalian, "fatto", true, 0},
      {Language::kItalian, "libro", false, 0},
  };
  for (const auto& c : cases) {
    uint32_t agreement = 99;
    EXPECT_EQ(romance::IsParticipleForm(c.language, c.word, agreement), c.participle) << c.word;
    if (c.participle) {
      EXPECT_EQ(agreement, c.agreement) << c.word;
    }
  }
  EXPECT_TRUE(romance::IsBeenParticiple(Language::kFrench, "\xE9t\xE9"));
  EXPECT_TRUE(romance::IsBeenParticiple(Language::kItalian, "stati"));
  EXPECT_FALSE(romance::IsBeenParticiple(Language::kSpanish, "estado"));
}

// A word of a test sentence: its code, its first variant and that
// variant's classes, its own feature value (0: none).
struct RomancePassesWord {
  const char* code;
  const char* czech = "x";
  const char* classes = "A";
  uint32_t features = 0;
};

class RomanceVerbsTest : public PassesTest {
 protected:
  void Sentence(const char* pair, const std::vector<RomancePassesWord>& words) {
    SetPair(pair);
    std::vector<PhraseDesc> descs;
    for (const RomancePassesWord& w : words) descs.push_back({w.code, {{w.czech, " ", w.classes}}});
    MakePhrases(descs);
    for (size_t i = 0; i < words.size(); ++i) {
      if (words[i].features != 0) Phrases()[static_cast<int>(i)].features.Add(words[i].features);
    }
  }
  std::vector<uint32_t> Forms(int i) {
    std::vector<uint32_t> forms;
    const CFeatureSet& set = Phrases()[i].targetFeatures;
    for (int n = 0; n < set.GetCount(); ++n) forms.push_back(set.GetAt(n));
    return forms;
  }
  // A pair's sentence and the first texts the verbs pass leaves it.
  struct ResolvedCase {
    const char* pair;
    std::vector<RomancePassesWord> words;
    std::vector<std::string> texts;
  };
  // A sentence of spaced words, the order of its source words after the
  // verbs pass and their first texts.
  struct ReorderedCase {
    const char* pair;
    std::vector<RomancePassesWord> words;
    std::vector<std::string> codes;
    std::vector<std::string> texts;
  };
  void ExpectReordered(const ReorderedCase& c) {
    Sentence(c.pair, c.words);
    for (int i = 1; i < Phrases().GetSize(); ++i) Phrases()[i].spaceBefore = " ";
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(Codes(), c.codes) << c.words[0].code << " " << c.words[1].code;
    EXPECT_EQ(FirstTexts(), c.texts) << c.words[0].code << " " << c.words[1].code;
  }
  void ExpectResolvedTexts(const std::vector<ResolvedCase>& cases) {
    for (const auto& c : cases) {
      Sentence(c.pair, c.words);
      ResolveRomanceVerbs(Phrases());
      std::string where = c.pair;
      for (const RomancePassesWord& w : c.words) where += std::string(" ") + w.code;
      EXPECT_EQ(FirstTexts(), c.texts) << where;
    }
  }
};

TEST_F(RomanceVerbsTest, FiniteVerbsTakeThePersonOfTheirEnding) {
  struct Case {
    const char* pair;
    std::vector<RomancePassesWord> words;
    int verb;
    std::vector<uint32_t> forms;
  } cases[] = {
      // "Hablamos." -> "Mluvíme."
      {"SP", {{"Hablamos", "mluvit", "C"}, {"."}}, 0, {kPresent | kFirst | kPl}},
      {"IT", {{"Parlano", "mluvit", "C"}, {"."}}, 0, {kPresent | kThird | kPl}},
      // A past reading: "pudo" is the third person, not the first.
      {"SP", {{"Habl\xF3", "mluvit", "C", kPastReading}, {"."}}, 0, {kRomancePassesPast | kThird | kSg | kInanimate}},
      // A subject pronoun gives the person itself.
      {"FR", {{"Nous"}, {"parlons", "mluvit", "C"}, {"."}}, 1, {}},
      // An infinitive stays one.
      {"FR", {{"Comparer", "porovnat", "C"}, {"deux"}, {"fichiers"}}, 0, {0x800000 | kRomancePassesVerb}},
      // A noun is left alone.
      {"SP", {{"Archivo", "soubor", "A"}, {"."}}, 0, {}},
      // English and the reverse direction are not this pass's.
      {"EN", {{"Hablamos", "mluvit", "C"}, {"."}}, 0, {}},
  };
  for (const auto& c : cases) {
    Sentence(c.pair, c.words);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(Forms(c.verb), c.forms) << c.pair << " " << c.words[0].code;
  }
  Sentence("SP", {{"Hablamos", "mluvit", "C"}});
  SetPair("SP", 1);
  ResolveRomanceVerbs(Phrases());
  EXPECT_TRUE(Forms(0).empty());
}

TEST_F(RomanceVerbsTest, NegationJoinsItsVerb) {
  struct Case {
    const char* pair;
    std::vector<RomancePassesWord> words;
    int verb;
    std::vector<uint32_t> forms;
    std::vector<std::string> texts;
  } cases[] = {
      // "No puedo": the verb variant comes first after "no".
      {"SP",
       {{"No", "ne", "P"}, {"puedo", "schopnost", "A"}, {"."}},
       1,
       {kPresent | kFirst | kSg | kNegated},
       {" ", "moci", "x"}},
      // "ne ... pas" with the pronoun: only the negation is given.
      {"FR",
       {{"Je", " ", "Q"}, {"ne", "ne", "P"}, {"peux", "moci", "C"}, {"pas", "ne", "P"}, {"ouvrir", "otev\xF8\xEDt", "C"}},
       2,
       {kRomancePassesVerb | kNegated},
       {" ", " ", "moci", " ", "otev\xF8\xEDt"}},
      // "non" before a noun stays a word of its own.
      {"IT", {{"Non"}, {"valido", "platn\xFD", "B"}, {"."}}, 1, {}, {"x", "platn\xFD", "x"}},
  };
  for (const auto& c : cases) {
    Sentence(c.pair, c.words);
    // A second, verb sense for "puedo".
    if (std::string(c.words[1].code) == "puedo") Phrases()[1].AddVariant("moci", 90, 0, " ", "C");
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(Forms(c.verb), c.forms) << c.pair << " " << c.words[0].code;
    EXPECT_EQ(FirstTexts(), c.texts) << c.pair << " " << c.words[0].code;
  }
}

TEST_F(RomanceVerbsTest, CompoundPastAndPassive) {
  // "a parlé": "have" goes silent, the participle is the past of its person.
  Sentence("FR", {{"Il", " ", "H"}, {"a", "m\xEDt", "C"}, {"parl\xE9", "mluvit", "C"}, {"."}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[1], " ");
  EXPECT_EQ(Forms(2), (std::vector<uint32_t>{kRomancePassesPast | kThird | kSg | kInanimate}));
  // "hemos hablado": first person plural, people.
  Sentence("SP", {{"Hemos", "m\xEDt", "C"}, {"hablado", "mluvit", "C"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{kRomancePassesPast | kFirst | kPl | kAnimate}));
  // "No ha sido borrado": "se" and a negated past; opening the clause, "se"
  // goes second ("nesmazal se").
  Sentence("SP", {{"No", "ne", "P"}, {"ha", "m\xEDt", "C"}, {"sido", "b\xFDt", "C"}, {"borrado", "smazat", "C"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{" ", " ", "smazat", "se"}));
  EXPECT_EQ(Forms(2), (std::vector<uint32_t>{kRomancePassesPast | kThird | kSg | kInanimate | kNegated}));
  // Inside a clause it stays before the verb.
  Sentence("SP", {{"El"}, {"archivo", "soubor", "A"}, {"no", "ne", "P"}, {"ha", "m\xEDt", "C"}, {"sido", "b\xFDt", "C"},
                  {"borrado", "smazat", "C"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "soubor", " ", " ", "se", "smazat"}));
  // Italian "è stato" + participle is a passive of a finished act:
  // "byl" and the short participle, the neuter where no subject follows;
  // alone, "byl".
  Sentence("IT", {{"\xE8", "je", "C"}, {"stato", "st\xE1t", "C"}, {"cancellato", "smazat", "C"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{" ", "bylo", "smaz\xE1no"}));
  Sentence("IT", {{"\xE8", "je", "C"}, {"stato", "st\xE1t", "C"}, {"facile", "snadn\xFD", "B"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{" ", "b\xFDt", "snadn\xFD"}));
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{kRomancePassesPast | kThird | kSg | kInanimate}));
  // An adverb of manner between: "ont fortement augmenté".
  Sentence("FR", {{"ont", "m\xEDt", "C"}, {"fortement", "siln\xEC", "P"}, {"augment\xE9", "zv\xEDt\x9Ait", "C"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[0], " ");
  EXPECT_EQ(Forms(2), (std::vector<uint32_t>{kRomancePassesPast | kThird | kPl | kInanimate}));
  // An elided object pronoun between "non" and "have" keeps the negation
  // on the verb ("Non l'ho trovato": the negated past, the pronoun after it).
  Sentence("IT", {{"Non", "ne", "P"}, {"l'"}, {"ho", "m\xEDt", "C"}, {"trovato", "naj\xEDt", "C"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{" ", " ", "naj\xEDt", "ho"}));
  EXPECT_EQ(Forms(2), (std::vector<uint32_t>{kRomancePassesPast | kFirst | kSg | kAnimate | kNegated}));
  // "ha" without a participle is "have" itself.
  Sentence("IT", {{"ha", "m\xEDt", "C"}, {"un"}, {"libro", "kniha", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[0], "m\xEDt");
}

TEST_F(RomanceVerbsTest, SimplePastOfBeWithAParticipleIsAnEvent) {
  constexpr uint32_t kDone = kRomancePassesPast | kThird | kInanimate;
  struct Case {
    const char* pair;
    std::vector<RomancePassesWord> words;
    std::vector<std::string> texts;
    int participle;
    std::vector<uint32_t> forms;  // the participle's Czech form; none where it keeps its own
  } cases[] = {
      {"SP",
       {{"La"}, {"lista", "seznam", "A"}, {"fue", "j\xEDt", "C"}, {"eliminada", "odstranit", "C"}},
       {"x", "seznam", "se", "odstranit"},
       3,
       {kDone | kSg}},
      {"SP",
       {{"Los"}, {"datos", "data", "A"}, {"fueron", "j\xEDt", "C"}, {"copiados", "kop\xEDrovat", "C"}},
       {"x", "data", "se", "kop\xEDrovat"},
       3,
       {kDone | kPl}},
      {"SP",
       {{"El"}, {"archivo", "soubor", "A"}, {"no", "ne", "P"}, {"fue", "j\xEDt", "C"}, {"borrado", "smazat", "C"}},
       {"x", "soubor", " ", "se", "smazat"},
       4,
       {kDone | kSg | kNegated}},
      {"FR",
       {{"Le"}, {"fichier", "soubor", "A"}, {"fut", "b\xFDt", "C"}, {"supprim\xE9", "odstranit", "C"}},
       {"x", "soubor", "se", "odstranit"},
       3,
       {kDone | kSg}},
      {"FR",
       {{"Les"}, {"fichiers", "soubor", "A"}, {"furent", "b\xFDt", "C"}, {"supprim\xE9s", "odstranit", "C"}},
       {"x", "soubor", "se", "odstranit"},
       3,
       {kDone | kPl}},
      {"IT",
       {{"I"}, {"file", "soubor", "A"}, {"furono", "b\xFDt", "C"}, {"eliminati", "odstranit", "C"}},
       {"x", "soubor", "se", "odstranit"},
       3,
       {kDone | kPl}},
      // The imperfect describes a state: "být" stays, the participle is
      // left to its adjective.
      {"SP",
       {{"La"}, {"puerta", "dve\xF8" "e", "A"}, {"era", "b\xFDt", "C"}, {"cerrada", "zav\xF8\xEDt", "C"}},
       {"x", "dve\xF8" "e", "b\xFDt", "zav\xF8\xEDt"},
       3,
       {}},
      // Without a participle "fue" is left alone ("fue a casa": went).
      {"SP", {{"fue", "j\xEDt", "C"}, {"a", "k", "2"}, {"casa", "d\xF9m", "A"}}, {"j\xEDt", "k", "d\xF9m"}, 0, {}},
  };
  for (const auto& c : cases) {
    Sentence(c.pair, c.words);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(FirstTexts(), c.texts) << c.pair << " " << c.words[0].code << " " << c.words[2].code;
    if (!c.forms.empty()) {
      EXPECT_EQ(Forms(c.participle), c.forms) << c.pair << " " << c.words[2].code;
    }
  }
}

TEST_F(RomanceVerbsTest, ReflexiveWithBeIsTheReflexivePast) {
  constexpr uint32_t kDone = kRomancePassesPast | kThird | kInanimate;
  struct Case {
    const char* pair;
    std::vector<RomancePassesWord> words;
    std::vector<std::string> texts;
    int participle;
    std::vector<uint32_t> forms;  // the participle's Czech form; none where it keeps its own
  } cases[] = {
      {"IT",
       {{"Si", "se", "P"}, {"\xE8", "b\xFDt", "C"}, {"verificato", "vyskytnout", "C"}, {"un"}, {"errore", "chyba", "A"}},
       {"vyskytnout", "se", " ", "x", "chyba"},  // the reflexive follows the verb it opened
       0,
       {kDone | kSg}},
      {"IT",
       {{"I"}, {"file", "soubor", "A"}, {"si", "se", "P"}, {"sono", "b\xFDt", "C"}, {"chiusi", "zav\xF8\xEDt", "C"}},
       {"x", "soubor", "se", " ", "zav\xF8\xEDt"},
       4,
       {kDone | kPl}},
      {"IT",
       {{"non", "ne", "P"}, {"si", "se", "P"}, {"\xE8", "b\xFDt", "C"}, {"aperto", "otev\xF8\xEDt", "C"}},
       {" ", "otev\xF8\xEDt", "se", " "},
       1,
       {kDone | kSg | kNegated}},
      {"FR",
       {{"Une"}, {"erreur", "chyba", "A"}, {"s'", "se", "P"}, {"est", "b\xFDt", "C"}, {"produite", "vyskytnout", "C"}},
       {"x", "chyba", "se", " ", "vyskytnout"},
       4,
       {kDone | kSg}},
      {"FR",
       {{"ne", "ne", "P"}, {"s'", "se", "P"}, {"est", "b\xFDt", "C"}, {"pas", "ne", "P"}, {"ouvert", "otev\xF8\xEDt", "C"}},
       {" ", "otev\xF8\xEDt", "se", " ", " "},
       1,
       {kDone | kSg | kNegated}},
      // Without the reflexive "be" and the participle are a state, as before.
      {"IT",
       {{"La"}, {"porta", "dve\xF8" "e", "A"}, {"\xE8", "b\xFDt", "C"}, {"chiusa", "zav\xF8\xEDt", "C"}},
       {"x", "dve\xF8" "e", "b\xFDt", "zav\xF8\xEDt"},
       3,
       {}},
      // Spanish makes this past with "haber", which the compound past reads.
      {"SP",
       {{"se", "se", "P"}, {"es", "b\xFDt", "C"}, {"cerrado", "zav\xF8\xEDt", "C"}},
       {"se", "b\xFDt", "zav\xF8\xEDt"},
       2,
       {}},
  };
  for (const auto& c : cases) {
    Sentence(c.pair, c.words);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(FirstTexts(), c.texts) << c.pair << " " << c.words[0].code << " " << c.words[2].code;
    if (!c.forms.empty()) {
      EXPECT_EQ(Forms(c.participle), c.forms) << c.pair << " " << c.words[2].code;
    }
  }
}

TEST(RomanceVerbForms, ParticiplesOfVerbsThatTakeBe) {
  struct Case {
    Language language;
    const char* word;
    bool withBe;
  } cases[] = {
      {Language::kFrench, "survenue", true},     {Language::kFrench, "arriv\xE9" "es", true},
      {Language::kFrench, "n\xE9", true},        {Language::kFrench, "parti", true},
      {Language::kFrench, "supprim\xE9", false}, {Language::kFrench, "venus", true},
      {Language::kItalian, "arrivati", true},    {Language::kItalian, "successo", true},
      {Language::kItalian, "rimasta", true},     {Language::kItalian, "cancellato", false},
      {Language::kItalian, "nat", false},        {Language::kItalian, "stato", false},
      {Language::kSpanish, "llegado", false},    {Language::kSpanish, "ido", false},
  };
  for (const auto& c : cases) EXPECT_EQ(romance::IsPastWithBe(c.language, c.word), c.withBe) << c.word;
}

TEST_F(RomanceVerbsTest, PastOfVerbsThatTakeBe) {
  constexpr uint32_t kThings = kRomancePassesPast | kThird | kInanimate;
  struct Case {
    const char* pair;
    std::vector<RomancePassesWord> words;
    std::vector<std::string> texts;
    int participle;
    std::vector<uint32_t> forms;  // the participle's Czech form; none where it keeps its own
  } cases[] = {
      {"FR",
       {{"Une"}, {"erreur", "chyba", "A"}, {"est", "b\xFDt", "C"}, {"survenue", "nastat", "C"}},
       {"x", "chyba", " ", "nastat"},
       3,
       {kThings | kSg}},
      {"FR",
       {{"Le"}, {"paquet", "bal\xED\x9A" "ek", "A"}, {"n'est", "b\xFDt", "C"}, {"pas", "ne", "P"},
        {"arriv\xE9", "doj\xEDt", "C"}},
       {"x", "bal\xED\x9A" "ek", " ", " ", "doj\xEDt"},
       4,
       {kThings | kSg | kNegated}},
      {"IT",
       {{"I"}, {"dati", "data", "A"}, {"sono", "b\xFDt", "C"}, {"arrivati", "doj\xEDt", "C"}},
       {"x", "data", " ", "doj\xEDt"},
       3,
       {kThings | kPl}},
      // "sono" with a singular participle is the first person.
      {"IT",
       {{"Sono", "b\xFDt", "C"}, {"arrivato", "doj\xEDt", "C"}},
       {" ", "doj\xEDt"},
       1,
       {kRomancePassesPast | kFirst | kSg | kAnimate}},
      {"IT",
       {{"Non"}, {"\xE8", "b\xFDt", "C"}, {"successo", "st\xE1t", "C"}, {"niente", "nic", "P"}},
       {" ", " ", "st\xE1t", "nic"},
       2,
       {kThings | kSg | kNegated}},
      // Another participle after "be" is still a state.
      {"FR",
       {{"Le"}, {"fichier", "soubor", "A"}, {"est", "b\xFDt", "C"}, {"supprim\xE9", "odstranit", "C"}},
       {"x", "soubor", "b\xFDt", "odstranit"},
       3,
       {}},
  };
  for (const auto& c : cases) {
    Sentence(c.pair, c.words);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(FirstTexts(), c.texts) << c.pair << " " << c.words[c.participle].code;
    EXPECT_EQ(Forms(c.participle), c.forms) << c.pair << " " << c.words[c.participle].code;
  }
}

TEST_F(RomanceVerbsTest, NegationBeforeAnAdjectiveIsItsPrefix) {
  // "una firma non valida": "non" goes silent, the adjective is negated.
  Sentence("IT", {{"Una"}, {"firma", "zna\xE8ka", "A"}, {"non", "ne", "P"}, {"valida", "platn\xFD", "B"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "zna\xE8ka", " ", "platn\xFD"}));
  EXPECT_EQ(Forms(3), (std::vector<uint32_t>{kNegated | 0x2}));
  // An adverb sense, or no noun before, keeps "ne" a word of its own.
  Sentence("IT", {{"una"}, {"password", "heslo", "A"}, {"non", "ne", "P"}, {"sicura", "jist\xEC", "B"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[2], "ne");
  EXPECT_TRUE(Forms(3).empty());
  Sentence("SP", {{"No", "ne", "P"}, {"v\xE1lido", "platn\xFD", "B"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_TRUE(Forms(1).empty());
}

// A noun, "por"/"par"/"per" and the same noun again: "po" and the locative;
// between two other nouns the preposition keeps its sense.
TEST_F(RomanceVerbsTest, OneAfterAnotherIsPoWithTheLocative) {
  ExpectResolvedTexts({
      {"SP",
       {{"l\xEDnea", "\xF8\xE1\x64\x65k"},
        {"por", "p\xF8\x65s (4.p.)", "4"},
        {"l\xEDnea", "\xF8\xE1\x64\x65k"}},
       {"\xF8\xE1\x64\x65k", "po (6.p.)", "\xF8\xE1\x64\x65k"}},
      {"FR",
       {{"octet", "bajt"}, {"par", "podle (2.p.)", "2"}, {"octet", "bajt"}},
       {"bajt", "po (6.p.)", "bajt"}},
      {"IT",
       {{"riga", "\xF8\xE1\x64\x65k"}, {"per", "pro (4.p.)", "4"}, {"riga", "\xF8\xE1\x64\x65k"}},
       {"\xF8\xE1\x64\x65k", "po (6.p.)", "\xF8\xE1\x64\x65k"}},
      {"SP",
       {{"fichero", "soubor"}, {"por", "p\xF8\x65s (4.p.)", "4"}, {"usuario", "u\x9Eivatel"}},
       {"soubor", "p\xF8\x65s (4.p.)", "u\x9Eivatel"}},
  });
}

TEST_F(RomanceVerbsTest, CannotOpeningsBecomeNelze) {
  ExpectResolvedTexts({
      {"SP",
       {{"No", "ne", "P"}, {"se", "se", "P"}, {"pudo", "schopnost", "A"}, {"conectar", "spojit", "C"}},
       {"nepoda\xF8ilo se", " ", " ", "spojit"}},
      {"SP",
       {{"Los"},
        {"datos", "data", "A"},
        {"no", "ne", "P"},
        {"se", "se", "P"},
        {"pueden", "moci", "C"},
        {"leer",
         "\xE8"
         "\xEDst",
         "C"}},
       {"x", "data", "nelze", " ", " ", "\xE8\xEDst"}},
      // "Impossible", "Impossibile" say the act cannot be done once: the
      // perfective.
      {"FR",
       {{"Impossible", "nemo\x9En\xFD", "B"}, {"de", "z", "2"}, {"lire", "\xE8\xEDst", "C"}},
       {"nelze", " ",
        "p\xF8"
        "e\xE8\xEDst"}},
      {"IT",
       {{"Impossibile", "nemo\x9En\xFD", "B"}, {"leggere", "\xE8\xEDst", "C"}},
       {"nelze",
        "p\xF8"
        "e\xE8\xEDst"}},
      // The reflexive of "can" and "must" before an infinitive, anywhere.
      {"SP",
       {{"El"},
        {"fichero", "soubor", "A"},
        {"se", "se", "P"},
        {"puede", "moci", "C"},
        {"leer", "\xE8\xEDst", "C"}},
       {"x", "soubor", "lze", " ", "\xE8\xEDst"}},
      {"SP",
       {{"se", "se", "P"}, {"deben", "muset", "C"}, {"leer", "\xE8\xEDst", "C"}},
       {"je t\xF8\x65\x62\x61", " ", "\xE8\xEDst"}},
      // "can" before an infinitive with its reflexive joined.
      {"SP",
       {{"No", "ne", "P"},
        {"pueden", "moci", "C"},
        {"leerse", "\xE8\xEDst", "C"},
        {"los"},
        {"bloques", "blok", "A"}},
       {"nelze", " ", "\xE8\xEDst", "x", "blok"}},
      {"SP",
       {{"No", "ne", "P"}, {"pudo", "moci", "C"}, {"abrirse", "otev\xF8\xEDt", "C"}},
       {"nepoda\xF8ilo se", " ", "otev\xF8\xEDt"}},
      {"SP",
       {{"El"}, {"fichero", "soubor", "A"}, {"puede", "moci", "C"}, {"abrirse", "otev\xF8\xEDt", "C"}},
       {"x", "soubor", "lze", "otev\xF8\xEDt"}},
      // Only at the head of a clause in French and Italian.
      {"FR",
       {{"Il"}, {"est"}, {"impossible", "nemo\x9En\xFD", "B"}, {"de"}},
       {"x", "x", "nemo\x9En\xFD", "x"}},
      // The impersonal "on" and "si" that cannot.
      {"FR",
       {{"On", "on", "H"},
        {"ne", "ne", "P"},
        {"peut", "moci", "C"},
        {"pas", "ne", "P"},
        {"lire", "\xE8\xEDst", "C"}},
       {"nelze", " ", " ", " ", "\xE8\xEDst"}},
      {"IT",
       {{"Non", "ne", "P"}, {"si", "se", "P"}, {"possono", "moci", "C"}, {"aprire", "otev\xF8\xEDt", "C"}},
       {"nelze", " ", " ", "otev\xF8\xEDt"}},
      // "On peut" is not a refusal.
      {"FR",
       {{"On", "on", "H"}, {"peut", "moci", "C"}, {"lire", "\xE8\xEDst", "C"}},
       {"on", "moci", "\xE8\xEDst"}},
  });
}

// "ne ... plus", "non ... più": "už" before the negated verb, after it at
// the head of the clause; Spanish "nunca" before the verb negates it too.
TEST_F(RomanceVerbsTest, NoLongerAndNever) {
  struct Case {
    const char* pair;
    std::vector<RomancePassesWord> words;
    std::vector<std::string> codes;
    std::vector<std::string> texts;
    int verb;  // where the verb ends up
  } cases[] = {
      {"FR",
       {{"Le", " ", "0"}, {"fichier", "soubor", "A"}, {"ne", "ne", "P"}, {"existe", "existovat", "C"}, {"plus", "v\xED" "ce", "P"}},
       {"Le", "fichier", "ne", "plus", "existe"},
       {" ", "soubor", " ", "u\x9E", "existovat"},
       4},
      {"IT",
       {{"Non", "ne", "P"}, {"esiste", "existovat", "C"}, {"pi\xF9", "v\xED" "ce", "P"}},
       {"Non", "esiste", "pi\xF9"},
       {" ", "existovat", "u\x9E"},
       1},
      {"SP", {{"Nunca", "nikdy", "P"}, {"leo", "\xE8\xEDst", "C"}}, {"Nunca", "leo"}, {"nikdy", "\xE8\xEDst"}, 1},
  };
  for (const auto& c : cases) {
    Sentence(c.pair, c.words);
    for (int i = 1; i < Phrases().GetSize(); ++i) Phrases()[i].spaceBefore = " ";
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(Codes(), c.codes) << c.pair;
    EXPECT_EQ(FirstTexts(), c.texts) << c.pair;
    const std::vector<uint32_t> forms = Forms(c.verb);
    ASSERT_EQ(forms.size(), 1u) << c.pair;
    EXPECT_NE(forms[0] & kNegated, 0u) << c.pair;
  }
  // Without the negation "plus" keeps its sense.
  Sentence("FR", {{"Le", " ", "0"}, {"fichier", "soubor", "A"}, {"existe", "existovat", "C"}, {"plus", "v\xED" "ce", "P"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[3], "v\xED" "ce");
}

TEST_F(RomanceVerbsTest, RequestsTakeThePoliteImperative) {
  constexpr uint32_t kPolite = 0x1000000 | kSecond | kPl | kRomancePassesVerb;
  struct Case {
    const char* word;
    const char* lemma;
    std::vector<uint32_t> forms;
  } cases[] = {
      {"Utilice", "utilizar", {kPolite}},
      {"Repita", "repetir", {kPolite}},
      // Indicatives: "Compara" (comparar), "Debe" (deber).
      {"Compara", "comparar", {kPresent | kThird | kSg}},
      {"Debe", "deber", {kPresent | kThird | kSg}},
  };
  for (const auto& c : cases) {
    Sentence("SP", {{c.word, "x", "C"}, {"esto", "to", "I"}});
    Phrases()[0].headword = c.lemma;
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(Forms(0), c.forms) << c.word;
  }
  // Inside a clause a subjunctive is no request.
  Sentence("SP", {{"que"}, {"utilice", "pou\x9E\xEDt", "C"}});
  Phrases()[1].headword = "utilizar";
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{kPresent | kThird | kSg}));
  // French "-ez" without "vous" opening the clause, also after "ne"; with
  // "vous" it is the present.
  struct French {
    std::vector<RomancePassesWord> words;
    int verb;
    std::vector<uint32_t> forms;
  } french[] = {
      {{{"Appuyez", "stisknout", "C"}, {"sur"}}, 0, {kPolite}},
      {{{"Ne", "ne", "P"}, {"laissez", "nechat", "C"}, {"pas", "ne", "P"}, {"les"}}, 1, {kPolite | kNegated}},
      {{{"Vous", "vy", "Y"}, {"appuyez", "stisknout", "C"}}, 1, {}},
  };
  for (const auto& c : french) {
    Sentence("FR", c.words);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(Forms(c.verb), c.forms) << c.words[0].code;
  }
  EXPECT_EQ(FirstTexts()[0], "vy");
  Sentence("FR", {{"Ne", "ne", "P"}, {"laissez", "nechat", "C"}, {"pas", "ne", "P"}, {"les"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{" ", "nechat", " ", "x"}));
  // "Veuillez" + infinitive: the infinitive is the request.
  Sentence("FR", {{"Veuillez", "p\xF8\xE1t si", "C"}, {"entrer", "zadat", "C"}, {"le"}, {"nom", "jm\xE9no", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[0], " ");
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{kPolite}));
}

// Czech never opens a clause with "se": it follows the verb.
TEST_F(RomanceVerbsTest, ReflexiveFollowsTheVerbItOpens) {
  Sentence("SP", {{"Se", "se", "P"}, {"encuentra", "naj\xEDt", "C"}, {"una"}, {"firma", "podpis", "A"}});
  Phrases()[1].spaceBefore = " ";
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"encuentra", "Se", "una", "firma"}));
  EXPECT_EQ(Phrases()[0].items.GetAt(0).text, "Encuentra");
  EXPECT_EQ(Phrases()[0].spaceBefore, "");
  EXPECT_EQ(Phrases()[1].spaceBefore, " ");
  // Past the auxiliary that went silent, where Czech has no passive
  // participle ("moci").
  Sentence("SP", {{"Se", "se", "P"}, {"ha", "m\xEDt", "C"}, {"podido", "moci", "C"}, {"una"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"podido", "Se", "ha", "una"}));
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"moci", "se", " ", "x"}));
  // Inside the clause it stays where it is.
  Sentence("IT", {{"Il"}, {"file", "soubor", "A"}, {"si", "se", "P"}, {"apre", "otev\xF8\xEDt", "C"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"Il", "file", "si", "apre"}));
}

// French glues the negation to a verb beginning with a vowel: "n'a pas
// été", "n'est pas".
TEST_F(RomanceVerbsTest, GluedFrenchNegation) {
  Sentence("FR", {{"Une"}, {"zone", "z\xF3na", "A"}, {"n'a", "N'A", "H"}, {"pas", "ne", "P"}, {"\xE9t\xE9", "l\xE9to", "A"},
                  {"r\xE9" "allou\xE9" "e", "p\xF8id\xEClit", "C"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "z\xF3na", " ", " ", "se", "p\xF8id\xEClit"}));
  EXPECT_EQ(Forms(5), (std::vector<uint32_t>{kRomancePassesPast | kThird | kSg | kInanimate | kNegated}));
  // Without a participle the glued forms are "nebýt" and "nemít" in their
  // person ("n'est pas" -> "není", "n'ont pas de" -> "nemají").
  Sentence("FR", {{"Cette"}, {"fonction", "funkce", "A"}, {"n'est", "jsou", "C"}, {"pas", "ne", "P"}, {"disponible", "dostupn\xFD", "B"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "funkce", "b\xFDt", " ", "dostupn\xFD"}));
  EXPECT_EQ(Forms(2), (std::vector<uint32_t>{kPresent | kThird | kSg | kNegated}));
  Sentence("FR", {{"Ils", " ", "T"}, {"n'ont", "N'ONT", "H"}, {"pas", "ne", "P"}, {"de"}, {"nom", "jm\xE9no", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[1], "m\xEDt");
  EXPECT_EQ(FirstTexts()[2], " ");
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{kPresent | kThird | kPl | kNegated}));
}

// "être", "essere": "být"; with a participle after a modal, the reflexive
// passive ("doivent être enlevés" -> "musí se odstranit").
TEST_F(RomanceVerbsTest, BeInfinitive) {
  Sentence("FR", {{"doivent", "muset", "C"}, {"\xEAtre", "bytost", "A"}, {"enlev\xE9s", "odstranit", "C"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"muset", "se", "odstranit"}));
  EXPECT_EQ(Forms(0), (std::vector<uint32_t>{kPresent | kThird | kPl}));
  EXPECT_EQ(Forms(2), (std::vector<uint32_t>{0x800000 | kRomancePassesVerb}));
  Sentence("IT", {{"pu\xF2", "moci", "C"}, {"essere", "prosp\xEC" "ch", "A"}, {"pericoloso", "nebezpe\xE8n\xFD", "B"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"moci", "b\xFDt", "nebezpe\xE8n\xFD"}));
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{0x800000 | kRomancePassesVerb}));
}

// The future of "be" is a Czech word of its own, negated with "ne".
TEST_F(RomanceVerbsTest, FutureOfBe) {
  struct Case {
    const char* pair;
    const char* word;
    bool negated;
    const char* czech;
  } cases[] = {
      {"IT", "Sar\xF2", false, "budu"},     {"SP", "ser\xE1n", false, "budou"}, {"FR", "serez", false, "budete"},
      {"FR", "sera", true, "nebude"},        {"IT", "saremo", true, "nebudeme"},
  };
  for (const auto& c : cases) {
    std::vector<RomancePassesWord> words;
    if (c.negated) words.push_back({std::string(c.pair) == "FR" ? "ne" : "non", "ne", "P"});
    words.push_back({c.word, "prosp\xEC" "ch", "A"});
    words.push_back({"pronto", "p\xF8ipraven\xFD", "B"});
    Sentence(c.pair, words);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(FirstTexts()[c.negated ? 1 : 0], c.czech) << c.word;
    if (c.negated) {
      EXPECT_EQ(FirstTexts()[0], " ") << c.word;
    }
  }
}

// A sense without class letters is a verb's when the lexicon reads the word
// as a verb: the participle of "abbiamo ricevuto" takes the past; "Non"
// before an infinitive is its negation.
TEST_F(RomanceVerbsTest, UnclassedSensesOfVerbs) {
  Sentence("IT", {{"Abbiamo", "m\xEDt", "C"}, {"ricevuto", "dostat", " ", 0x10400010}, {"il"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[0], " ");
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{kRomancePassesPast | kFirst | kPl | kAnimate}));
  // Without the verb reading the sense is not taken for a verb's.
  Sentence("IT", {{"Abbiamo", "m\xEDt", "C"}, {"ricevuto", "dostat", " "}, {"il"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[0], "m\xEDt");
  Sentence("IT", {{"Non", "ne", "P"}, {"aprire", "otev\xF8\xEDt", " ", 0x11}, {"il"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[0], " ");
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{0x800000 | kRomancePassesVerb | kNegated}));
  // A classless sense that is no infinitive is not the verb's ("visto":
  // "poněvadž"): the lemma's verb after it is taken, and keeps the lead by
  // its score too.
  Sentence("IT", {{"Ho", "m\xEDt", "C"}, {"visto", "pon\xECvad\x9E", " ", 0x10400010}});
  Phrases()[1].AddVariant("vid\xECt", 10, 0, " ", "C");
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{" ", "vid\xECt"}));
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{kRomancePassesPast | kFirst | kSg | kAnimate}));
  EXPECT_GT(Phrases()[1].items.GetAt(1).score, Phrases()[1].items.GetAt(2).score);
}

}  // namespace

// French and Italian elided words: the length of the glued first word.
TEST(RomanceElisions, ElidedWordLength) {
  struct Case {
    Language language;
    const char* word;
    size_t length;
  } cases[] = {
      {Language::kFrench, "l'\xE9tat", 2},        {Language::kFrench, "L'archive", 2},
      {Language::kFrench, "d'un", 2},             {Language::kFrench, "n\x92" "a", 2},
      {Language::kFrench, "qu'il", 3},            {Language::kFrench, "jusqu'\xE0", 6},
      {Language::kFrench, "lorsqu'on", 7},        {Language::kFrench, "aujourd'hui", 0},
      {Language::kFrench, "l'", 0},               {Language::kFrench, "l'-x", 0},
      {Language::kFrench, "fichier", 0},          {Language::kItalian, "dell'archivio", 5},
      {Language::kItalian, "all'utente", 4},      {Language::kItalian, "un'altra", 3},
      {Language::kItalian, "L'utente", 2},        {Language::kItalian, "c'\xE8", 0},
      {Language::kSpanish, "l'estado", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(romance::ElisionLength(c.language, c.word), c.length) << c.word;
}

// The glued word becomes two phrases, spaced apart for Czech; the
// apostrophe of the left word is the plain one the lexicon writes.
TEST_F(RomanceVerbsTest, ElidedWordsSplitIntoTwo) {
  Sentence("FR", {{"Le"}, {"fichier", "soubor", "A"}, {"qu\x92il"}, {"lit", "\xE8\xEDst", "C"}, {"d'un"}});
  Phrases()[4].spaceAfter = "\n";
  SplitRomanceElisions(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"Le", "fichier", "qu'", "il", "lit", "d'", "un"}));
  EXPECT_EQ(Phrases()[3].spaceBefore, " ");
  EXPECT_EQ(Phrases()[6].spaceAfter, "\n");
  EXPECT_EQ(Phrases()[5].spaceAfter, "");
  Sentence("IT", {{"Il"}, {"nome"}, {"dell'archivio"}});
  SplitRomanceElisions(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"Il", "nome", "dell'", "archivio"}));
  // Other sources and the reverse direction keep the word.
  Sentence("SP", {{"l'estado"}});
  SplitRomanceElisions(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"l'estado"}));
  SetPair("FR", 1);
  MakePhrases({{"l'\xE9tat", {}}});
  SplitRomanceElisions(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"l'\xE9tat"}));
}

// A subject pronoun hyphened after its verb goes, "-t-" with it; an object
// pronoun, a spaced hyphen and Italian keep theirs.
TEST_F(RomanceVerbsTest, InvertedSubjectPronounsGo) {
  // A leading space marks a word spaced off the word before it.
  struct Case {
    const char* pair;
    std::vector<const char*> words;
    std::vector<std::string> codes;
  } cases[] = {
      {"FR", {"Voulez", "-", " vous", " installer"}, {"Voulez", "installer"}},
      {"FR", {"a", "-", " t", "-", " il", " fini"}, {"a", "fini"}},
      {"FR", {"Peut", "-", " On", " lire"}, {"Peut", "lire"}},
      {"FR", {"Donnez", "-", " le", " moi"}, {"Donnez", "-", "le", "moi"}},
      {"FR", {"lire", " -", " vous"}, {"lire", "-", "vous"}},
      {"IT", {"Vuole", "-", " lui"}, {"Vuole", "-", "lui"}},
  };
  for (const Case& c : cases) {
    std::vector<RomancePassesWord> words;
    for (const char* w : c.words) words.push_back({w[0] == ' ' ? w + 1 : w});
    Sentence(c.pair, words);
    const int count = static_cast<int>(c.words.size());
    for (int k = 0; k < count; ++k) {
      Phrases()[k].spaceBefore = c.words[k][0] == ' ' ? " " : "";
      Phrases()[k].spaceAfter = "";
    }
    Phrases()[count - 1].spaceAfter = "\n";
    SplitRomanceElisions(Phrases());
    EXPECT_EQ(Codes(), c.codes) << c.words[0];
    EXPECT_EQ(Phrases()[Phrases().GetSize() - 1].spaceAfter, "\n") << c.words[0];
  }
}

// A word joined to its number is the word and the number, with nothing
// between them; short names and words with other characters stay whole.
TEST_F(RomanceVerbsTest, WordsJoinedToTheirNumberSplit) {
  struct Case {
    const char* pair;
    const char* word;
    std::vector<std::string> codes;
  } cases[] = {
      {"SP", "FICHERO1", {"FICHERO", "1"}}, {"IT", "file22", {"file", "22"}},
      {"FR", "fichier2", {"fichier", "2"}}, {"SP", "F1", {"F1"}},
      {"IT", "md5", {"md5"}},               {"SP", "ext2fs", {"ext2fs"}},
      {"IT", "file", {"file"}},             {"FR", "\xE9" "tape3", {"\xE9" "tape", "3"}},
  };
  for (const Case& c : cases) {
    Sentence(c.pair, {{"x"}, {c.word}, {"y"}});
    Phrases()[1].spaceAfter = " ";
    SplitRomanceElisions(Phrases());
    std::vector<std::string> wanted = {"x"};
    wanted.insert(wanted.end(), c.codes.begin(), c.codes.end());
    wanted.push_back("y");
    EXPECT_EQ(Codes(), wanted) << c.word;
    if (c.codes.size() == 2) {
      EXPECT_EQ(Phrases()[1].spaceAfter, "") << c.word;
      EXPECT_EQ(Phrases()[2].spaceBefore, "") << c.word;
      EXPECT_EQ(Phrases()[2].spaceAfter, " ") << c.word;
    }
  }
  // Other sources keep the word.
  Sentence("GR", {{"Datei1"}});
  SplitRomanceElisions(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"Datei1"}));
}

// The negation split off its verb works as the glued one did, and a
// reflexive after a negation that went silent still follows the verb.
TEST_F(RomanceVerbsTest, SplitNegationAndReflexiveAfterIt) {
  Sentence("FR", {{"Ils", " ", "T"}, {"n'", " ", "P"}, {"ont", "maj\xED", "C"}, {"pas", "ne", "P"}, {"de"}, {"nom", "jm\xE9no", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[2], "m\xEDt");
  EXPECT_EQ(Forms(2), (std::vector<uint32_t>{kPresent | kThird | kPl | kNegated}));
  EXPECT_EQ(FirstTexts()[3], " ");
  Sentence("SP", {{"No", "ne", "P"},
                  {"se", "se", "P"},
                  {"escribe", "ps\xE1t", "C"},
                  {"un"},
                  {"informe", "zpr\xE1va", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"No", "escribe", "se", "un", "informe"}));
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{kPresent | kThird | kSg | kNegated}));
  // A silent word the move leaves before a comma takes no space (a verb
  // with a reflexive of its own moves; another one's past with "se" is a
  // passive).
  Sentence("SP", {{"se", "se", "P"}, {"han", "m\xEDt", "C"}, {"omitido", "vr\xE1tit se", "C"}, {","}, {"o"}});
  for (int i = 1; i < 4; ++i) Phrases()[i].spaceBefore = i == 3 ? "" : " ";
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"omitido", "se", "han", ",", "o"}));
  EXPECT_EQ(Phrases()[2].spaceBefore, "");
}

// French "on" is said with the reflexive after the verb of its ending.
TEST_F(RomanceVerbsTest, FrenchOnTakesTheReflexive) {
  Sentence("FR", {{"On", "se", "P"}, {"continue", "pokra\xE8ovat", "C"}});
  Phrases()[1].spaceBefore = " ";
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"continue", "On"}));
  EXPECT_EQ(Forms(0), (std::vector<uint32_t>{kPresent | kThird | kSg}));
  EXPECT_EQ(Phrases()[0].items.GetAt(0).text, "Continue");
}

// Object pronouns before their verb come after it in Czech; a word the
// article shares stays an article before a noun.
TEST_F(RomanceVerbsTest, ObjectPronounsFollowTheVerb) {
  const ReorderedCase cases[] = {
      {"SP",
       {{"Lo", " ", "0"}, {"encontr\xE9", "naj\xEDt", "C", kPastReading | 0x2}},
       {"encontr\xE9", "Lo"},
       {"naj\xEDt", "ho"}},
      {"SP",
       {{"Le", "mu", "H"}, {"da", "d\xE1t", "C", 0x401}, {"el", " ", "0"}, {"archivo", "soubor", "A"}},
       {"da", "Le", "el", "archivo"},
       {"d\xE1t", "mu", " ", "soubor"}},
      // After the subject noun: "Le programme le supprime".
      {"FR",
       {{"Le", " ", "0"},
        {"programme", "program", "A"},
        {"le", " ", "0"},
        {"supprime", "odstranit", "C", 0x1}},
       {"Le", "programme", "supprime", "le"},
       {" ", "program", "odstranit", "ho"}},
      // Past the silent auxiliary: "je l'ai vu" -> "viděl jsem ho".
      {"FR",
       {{"Je", " ", "Q"}, {"l'", " ", "0"}, {"ai", "m\xEDt", "C"}, {"vu", "vid\xEFt", "C"}},
       {"Je", "ai", "vu", "l'"},
       {" ", " ", "vid\xEFt", "ho"}},
      {"IT",
       {{"Gli", " ", "0"}, {"utenti", "u\x9Eivatel\xE9", "A", 0x1}, {"leggono", "\xE8\xEDst", "C"}},
       {"Gli", "utenti", "leggono"},
       {" ", "u\x9Eivatel\xE9", "\xE8\xEDst"}},
      // Before an auxiliary made silent the article reading is out, though
      // the participle has a noun's too: "L'ho visto" -> "Viděl jsem ho".
      {"IT",
       {{"L'", " ", "0"}, {"ho", "m\xEDt", "C"}, {"visto", "vid\xECt", "C", 0x10400010 | 0x1}},
       {"ho", "visto", "L'"},
       {" ", "vid\xECt", "ho"}},
      // A noun reading at the clause's head: the article it is.
      {"FR",
       {{"La", " ", "0"}, {"ferme", "zav\xF8\xEDt", "C", 0x1}, {"est", "je", "C"}},
       {"La", "ferme", "est"},
       {" ", "zav\xF8\xEDt", "je"}},
  };
  for (const ReorderedCase& c : cases) {
    ExpectReordered(c);
    EXPECT_EQ(Phrases()[0].spaceBefore, "") << c.words[0].code;
  }
  // The capital of the moved pronoun goes to the words that now open the
  // sentence, the silent auxiliary's included.
  Sentence("IT", {{"L'", " ", "0"}, {"ho", "m\xEDt", "C"}, {"trovato", "naj\xEDt", "C", 0x10400010}});
  ResolveRomanceVerbs(Phrases());
  ASSERT_EQ(Codes(), (std::vector<std::string>{"ho", "trovato", "L'"}));
  EXPECT_EQ(Phrases()[0].items.GetAt(0).text, "Ho");
  EXPECT_EQ(Phrases()[1].items.GetAt(0).text, "Trovato");
}

// An object pronoun of the first or second person follows its verb: the
// Czech accusative, the dative where the verb governs it or takes a direct
// object besides, the reflexive where it names the verb's own subject.
TEST_F(RomanceVerbsTest, SpeakerPronounsTakeTheCaseOfTheirVerb) {
  const ReorderedCase cases[] = {
      {"SP",
       {{"Te", "t\xEC", "Y"}, {"veo", "vid\xECt", "C", kPresent | kFirst | kSg}},
       {"veo", "Te"},
       {"vid\xECt", "t\xEC"}},
      {"SP",
       {{"Nos", " ", "0"}, {"ayudan", "pom\xE1hat", "C", kPresent | kThird | kPl}},
       {"ayudan", "Nos"},
       {"pom\xE1hat", "n\xE1m"}},
      // A direct object after the verb: the pronoun is the one given to.
      {"SP",
       {{"Te", "t\xEC", "Y"},
        {"deseo", "p\xF8\xE1t", "C", kPresent | kFirst | kSg},
        {"un", " ", "0"},
        {"viaje", "cesta", "A"}},
       {"deseo", "Te", "un", "viaje"},
       {"p\xF8\xE1t", "ti", " ", "cesta"}},
      // French "vous" after the subject pronoun is the object.
      {"FR",
       {{"Je", " ", "Q"}, {"vous", "vy", "Q"}, {"remercie", "d\xECkovat", "C", kPresent | kThird | kSg}},
       {"Je", "remercie", "vous"},
       {" ", "d\xECkovat", "v\xE1m"}},
      {"IT",
       {{"Vi", " ", "0"}, {"vedo", "vid\xECt", "C", kPresent | kFirst | kSg}},
       {"vedo", "Vi"},
       {"vid\xECt", "v\xE1s"}},
      // The verb's own person: the reflexive, said once where the Czech
      // verb brings its own.
      {"SP",
       {{"Nos", " ", "0"}, {"vemos", "vid\xECt", "C", kPresent | kFirst | kPl}},
       {"vemos", "Nos"},
       {"vid\xECt", "se"}},
      {"SP",
       {{"Me", "m\xEC", "Q"}, {"llamo", "jmenovat se", "C", kPresent | kFirst | kSg}},
       {"llamo", "Me"},
       {"jmenovat se", " "}},
      // Italian "ci" before "be" says "there": no pronoun.
      {"IT", {{"Ci", " ", "0"}, {"sono", "b\xFDt", "C"}}, {"Ci", "sono"}, {"je", " "}},
  };
  for (const ReorderedCase& c : cases) ExpectReordered(c);
}

TEST_F(RomanceVerbsTest, PossessivesOfTheSubjectBecomeSvuj) {
  constexpr uint32_t kPolite = 0x1000000 | kSecond | kPl | kRomancePassesVerb;
  // Each word's verb forms as the verb pass left them; "svůj" or "jeho"
  // expected of the possessive at `possessive`.
  struct Case {
    const char* pair;
    std::vector<std::pair<const char*, uint32_t>> words;
    int possessive;
    bool own;
  } cases[] = {
      {"SP", {{"Mar\xED" "a", 0}, {"lee", kPresent | kThird | kSg}, {"su", 0}, {"libro", 0}}, 2, true},
      {"IT", {{"Legge", kPresent | kThird | kSg}, {"il", 0}, {"suo", 0}, {"libro", 0}}, 2, true},
      {"FR", {{"Ils", 0}, {"lisent", kPresent | kThird | kPl}, {"leurs", 0}, {"livres", 0}}, 2, true},
      // "usted" is spoken to in the third person, "vous" in the second.
      {"SP", {{"Utilice", kPolite}, {"su", 0}, {"clave", 0}}, 1, true},
      {"FR", {{"V\xE9rifiez", kPolite}, {"votre", 0}, {"connexion", 0}}, 1, true},
      {"FR", {{"V\xE9rifiez", kPolite}, {"son", 0}, {"nom", 0}}, 1, false},
      // The owner is not the subject: another person, no verb before it,
      // or a new clause between.
      {"SP", {{"Leo", kPresent | kFirst | kSg}, {"su", 0}, {"libro", 0}}, 1, false},
      {"SP", {{"Su", 0}, {"casa", 0}, {"es", kPresent | kThird | kSg}}, 0, false},
      {"SP", {{"Lee", kPresent | kThird | kSg}, {"y", 0}, {"su", 0}, {"hijo", 0}}, 2, false},
      {"IT", {{"Legge", kPresent | kThird | kSg}, {",", 0}, {"suo", 0}, {"figlio", 0}}, 2, false},
      // "leur" before a verb is the pronoun "them".
      {"FR", {{"Il", 0}, {"dit", kPresent | kThird | kSg}, {"leur", 0}, {"parle", kPresent | kThird | kSg}}, 2, false},
  };
  for (const auto& c : cases) {
    std::vector<RomancePassesWord> words;
    for (const auto& [code, forms] : c.words) words.push_back({code, std::string(code) == "," ? "," : "jeho", "B"});
    Sentence(c.pair, words);
    for (size_t i = 0; i < c.words.size(); ++i)
      if (c.words[i].second != 0) Phrases()[static_cast<int>(i)].targetFeatures.Add(c.words[i].second);
    romance::UseOwnPossessives(Phrases(), c.pair[0] == 'F'   ? romance::Language::kFrench
                                          : c.pair[0] == 'S' ? romance::Language::kSpanish
                                                             : romance::Language::kItalian);
    const std::string where = std::string(c.pair) + " " + c.words[0].first;
    EXPECT_EQ(FirstTexts()[c.possessive], c.own ? std::string("sv\xF9j") : std::string("jeho")) << where;
    // "svůj" is declined with its noun.
    EXPECT_EQ(Phrases()[c.possessive].fixed, 0) << where;
  }
}

namespace {

constexpr uint32_t kPresentReading = 0x8000000 | 0x20000 | kRomancePassesVerb;
constexpr uint32_t kPastThirdReading = 0x10000000 | 0x20000 | kRomancePassesVerb;
constexpr uint32_t kParticipleReading = 0x10400010;
constexpr uint32_t kInfinitiveForm = 0x800000 | kRomancePassesVerb;

// A sentence, the word whose infinitive the analysis names, that
// infinitive, and the first texts the pass leaves.
struct LemmaCase {
  const char* pair;
  std::vector<RomancePassesWord> words;
  int verb;
  const char* lemma;
  std::vector<std::string> texts;
};

// The pass with a small dictionary of infinitives behind the test engine.
class RomanceLemmaTest : public RomanceVerbsTest {
 protected:
  // Runs the pass on the case's sentence and checks its texts.
  void Run(const LemmaCase& c) {
    Sentence(c.pair, c.words);
    Lemma(c.verb, c.lemma);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(FirstTexts(), c.texts) << c.pair << " " << c.words[c.verb].code;
  }
  void SetUp() override {
    RomanceVerbsTest::SetUp();
    SetWordServices(Engine(), &dictionary_);
  }
  void TearDown() override {
    SetWordServices(Engine(), nullptr);
    RomanceVerbsTest::TearDown();
  }
  FixtureWordServices& Dictionary() { return dictionary_; }
  // The analysis names `lemma` for word i.
  void Lemma(int i, const char* lemma) { Phrases()[i].codes[1] = lemma; }

 private:
  FixtureWordServices dictionary_;
};

// Endings two persons share: Spanish "-iste" is the present of "existir"
// and its kin, else the preterite's "you"; French "-ient" is the singular of
// "tenir" and "venir", else a plural.
TEST(RomanceVerbForms, EndingsThatTwoPersonsShare) {
  struct Case {
    Language language;
    const char* form;
    uint32_t wanted;
  } cases[] = {
      {Language::kSpanish, "existe", kThird | kSg},      {Language::kSpanish, "consiste", kThird | kSg},
      {Language::kSpanish, "insiste", kThird | kSg},     {Language::kSpanish, "comiste", kSecond | kSg},
      {Language::kSpanish, "hablaste", kSecond | kSg},   {Language::kSpanish, "quisiste", kSecond | kSg},
      {Language::kFrench, "contient", kThird | kSg},     {Language::kFrench, "devient", kThird | kSg},
      {Language::kFrench, "obtient", kThird | kSg},      {Language::kFrench, "tiennent", kThird | kPl},
      {Language::kFrench, "v\xE9rifient", kThird | kPl}, {Language::kFrench, "copient", kThird | kPl},
  };
  for (const auto& c : cases) EXPECT_EQ(romance::PersonOfEnding(c.language, c.form), c.wanted) << c.form;
}

TEST_F(RomanceLemmaTest, InfinitiveSensesComeFromTheInfinitivesEntry) {
  Dictionary()
      .Add("lire", "\xE8\xEDst (4.p.)", " 4", "C")
      .Add("lire", "p\xF8\x65\xE8\xEDst", " ", "C")
      .Add("lire", "lira", " ", "A")
      .Add("lirer", "x", " ", "C");
  SetPair("FR");
  MakePhrases({{"lit", {{"postel", " ", "A", 5000}}}});
  CPhrase& phrase = Phrases()[0];
  phrase.codes[1] = "lits";
  phrase.codes[2] = "lire";
  EXPECT_EQ(romance::InfinitiveOfForm(Language::kFrench, phrase), "lire");
  ASSERT_TRUE(romance::AddInfinitiveVerbSenses(Language::kFrench, phrase, &Dictionary()));
  // The verb senses only, after the phrase's own and below them.
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"postel"}));
  ASSERT_EQ(phrase.items.GetSize(), 4);
  EXPECT_EQ(phrase.items.GetAt(2).text, "\xE8\xEDst (4.p.)");
  EXPECT_EQ(phrase.items.GetAt(2).caseNote, "(4.p.)");
  EXPECT_EQ(phrase.items.GetAt(3).text, "p\xF8\x65\xE8\xEDst");
  EXPECT_LT(phrase.items.GetAt(2).score, phrase.items.GetAt(1).score);

  // No infinitive among the codes, no entry of that very word, no services.
  MakePhrases({{"lit", {{"postel", " ", "A"}}}});
  EXPECT_EQ(romance::InfinitiveOfForm(Language::kFrench, Phrases()[0]), "");
  EXPECT_FALSE(romance::AddInfinitiveVerbSenses(Language::kFrench, Phrases()[0], &Dictionary()));
  Phrases()[0].codes[1] = "lier";
  EXPECT_FALSE(romance::AddInfinitiveVerbSenses(Language::kFrench, Phrases()[0], &Dictionary()));
  Phrases()[0].codes[1] = "lire";
  EXPECT_FALSE(romance::AddInfinitiveVerbSenses(Language::kFrench, Phrases()[0], nullptr));
  EXPECT_EQ(Phrases()[0].items.GetSize(), 2);
}

// A word with a finite-verb reading between a subject and an article is the
// verb, its senses from its infinitive where its own are a noun's.
TEST_F(RomanceLemmaTest, VerbBetweenSubjectAndObject) {
  Dictionary()
      .Add("leggere", "\xE8\xEDst (4.p.)", " 4", "C")
      .Add("lire", "\xE8\xEDst (4.p.)", " 4", "C")
      .Add("faltar", "chyb\xECt", " ", "C")
      .Add("copiare", "kop\xEDrovat", " ", "C")
      .Add("parar", "zastavit", " ", "C");
  const LemmaCase cases[] = {
      {"IT",
       {{"Maria", "Maria", "#O"},
        {"legge", "z\xE1kon", "A", kPresentReading},
        {"il"},
        {"libro", "kniha", "A"}},
       1,
       "leggere",
       {"Maria", "\xE8\xEDst (4.p.)", "x", "kniha"}},
      {"FR",
       {{"Le"},
        {"programme", "program", "A"},
        {"lit", "postel", "A", kPresentReading},
        {"ce"},
        {"fichier", "soubor", "A"}},
       2,
       "lire",
       {"x", "program", "\xE8\xEDst (4.p.)", "x", "soubor"}},
      // An adjective may follow the subject.
      {"FR",
       {{"Le"},
        {"programme", "program", "A"},
        {"principal", "hlavn\xED", "B"},
        {"lit", "postel", "A", kPresentReading},
        {"le"},
        {"fichier", "soubor", "A"}},
       3,
       "lire",
       {"x", "program", "hlavn\xED", "\xE8\xEDst (4.p.)", "x", "soubor"}},
      // Spanish and Italian open a clause with the verb before its subject.
      {"SP",
       {{"Falta", "nedostatek", "A", kPresentReading}, {"el"}, {"nombre", "jm\xE9no", "A"}},
       0,
       "faltar",
       {"chyb\xECt", "x", "jm\xE9no"}},
      // French does not.
      {"FR",
       {{"Lit", "postel", "A", kPresentReading}, {"le"}, {"fichier", "soubor", "A"}},
       0,
       "lire",
       {"postel", "x", "soubor"}},
      // Nothing that opens an object after it.
      {"IT",
       {{"Il"}, {"programma", "program", "A"}, {"legge", "z\xE1kon", "A", kPresentReading}, {"."}},
       2,
       "leggere",
       {"x", "program", "z\xE1kon", "x"}},
      // French "des" is also "of the", and is that after the noun.
      {"FR",
       {{"Le"},
        {"programme", "program", "A"},
        {"lit", "postel", "A", kPresentReading},
        {"des"},
        {"fichiers", "soubor", "A"}},
       2,
       "lire",
       {"x", "program", "postel", "(2.p.)", "soubor"}},
      // The clause has its verb already.
      {"IT",
       {{"Il"},
        {"server", "server", "A"},
        {"ha", "m\xEDt", "C"},
        {"la"},
        {"chiave", "kl\xED\xE8", "A"},
        {"copia", "kopie", "A", kPresentReading},
        {"il"},
        {"file", "soubor", "A"}},
       5,
       "copiare",
       {"x", "server", "m\xEDt", "x", "kl\xED\xE8", "kopie", "x", "soubor"}},
      // A preposition that shares a verb's spelling stays one.
      {"SP",
       {{"La"},
        {"p\xE1gina", "str\xE1nka", "A"},
        {"para", "pro", "6", kPresentReading},
        {"los"},
        {"detalles", "detail", "A"}},
       2,
       "parar",
       {"x", "str\xE1nka", "pro", "x", "detail"}},
  };
  for (const auto& c : cases) {
    Run(c);
    const bool madeVerb = c.texts[c.verb] != c.words[c.verb].czech;
    EXPECT_EQ(Forms(c.verb),
              madeVerb ? std::vector<uint32_t>{kPresent | kThird | kSg} : std::vector<uint32_t>{})
        << c.pair << " " << c.words[c.verb].code;
  }
}

TEST_F(RomanceVerbsTest, MoreCannotOpenings) {
  const std::string kFailed = "nepoda\xF8ilo se";
  ExpectResolvedTexts({
      {"SP",
       {{"No", "ne", "P"},
        {"se", "se", "P"},
        {"ha", "m\xEDt", "C"},
        {"podido", "moci", "C"},
        {"abrir", "otev\xF8\xEDt", "C"}},
       {kFailed, " ", " ", " ", "otev\xF8\xEDt"}},
      {"SP",
       {{"No", "ne", "P"},
        {"fue", "b\xFDt", "C"},
        {"posible", "mo\x9En\xFD", "B"},
        {"conectar", "p\xF8ipojit", "C"}},
       {kFailed, " ", " ", "p\xF8ipojit"}},
      {"SP",
       {{"Imposible", "nemo\x9En\xFD", "B"}, {"abrir", "otev\xF8\xEDt", "C"}},
       {"nelze", "otev\xF8\xEDt"}},
      // A message without its subject.
      {"FR",
       {{"Ne", "ne", "P"}, {"peut", "moci", "C"}, {"pas", "ne", "P"}, {"ouvrir", "otev\xF8\xEDt", "C"}},
       {"nelze", " ", " ", "otev\xF8\xEDt"}},
      {"FR",
       {{"Il"}, {"n'"}, {"a"}, {"pas"}, {"\xE9t\xE9"}, {"possible"}, {"de"}, {"lire", "\xE8\xEDst", "C"}},
       {kFailed, " ", " ", " ", " ", " ", " ", "p\xF8\x65\xE8\xEDst"}},
      {"IT",
       {{"Non", "ne", "P"},
        {"\xE8", "b\xFDt", "C"},
        {"stato"},
        {"possibile"},
        {"aprire", "otev\xF8\xEDt", "C"}},
       {kFailed, " ", " ", " ", "otev\xF8\xEDt"}},
      {"IT",
       {{"Non", "ne", "P"},
        {"si", "se", "P"},
        {"\xE8", "b\xFDt", "C"},
        {"potuto"},
        {"creare", "vytvo\xF8it", "C"}},
       {kFailed, " ", " ", " ", "vytvo\xF8it"}},
      // French "il y a": "there is".
      {"FR",
       {{"Il"}, {"y"}, {"a"}, {"un"}, {"probl\xE8me", "probl\xE9m", "A"}},
       {"je", " ", " ", "x", "probl\xE9m"}},
      {"FR",
       {{"Il"}, {"n'"}, {"y"}, {"a"}, {"pas"}, {"de"}, {"m\xE9moire", "pam\xEC\x9D", "A"}},
       {"nen\xED", " ", " ", " ", " ", " ", "pam\xEC\x9D"}},
      // Inside a clause "ne peut pas" is the negated modal of its subject.
      {"FR",
       {{"Le"},
        {"fichier", "soubor", "A"},
        {"ne", "ne", "P"},
        {"peut", "moci", "C"},
        {"pas", "ne", "P"},
        {"lire", "\xE8\xEDst", "C"}},
       {"x", "soubor", " ", "moci", " ", "\xE8\xEDst"}},
  });
}

// A Spanish past with "se" opening its clause: "byl" and the short passive
// of the perfective, agreeing with the noun after it ("bylo" before a count
// from five); a present, or a sense with its own reflexive, stays.
TEST_F(RomanceVerbsTest, PastReflexiveIsAPassive) {
  struct Case {
    std::vector<RomancePassesWord> words;
    std::vector<std::string> texts;
  } cases[] = {
      {{{"Se", "se", "P"},
        {"borr\xF3", "smazat", "C", kPastReading},
        {"la", " ", "0"},
        {"tabla", "tabulka", "A"}},
       {"byla", "smaz\xE1na", " ", "tabulka"}},
      {{{"No", "ne", "P"},
        {"se", "se", "P"},
        {"ley\xF3", "\xE8\xEDst", "C", kPastReading},
        {"el", " ", "0"},
        {"archivo", "soubor", "A"}},
       {" ", "nebyl", "p\xF8\x65\xE8ten", " ", "soubor"}},
      {{{"Se", "se", "P"},
        {"copiaron", "kop\xEDrovat", "C", kPastReading},
        {"cinco", "p\xECt", "B"},
        {"archivos", "soubor", "A"}},
       {"bylo", "zkop\xEDrov\xE1no", "p\xECt", "soubor"}},
      {{{"Se", "se", "P"},
        {"copiaron", "kop\xEDrovat", "C", kPastReading},
        {"tres", "t\xF8i", "B"},
        {"archivos", "soubor", "A"}},
       {"byly", "zkop\xEDrov\xE1ny", "t\xF8i", "soubor"}},
      {{{"Se", "se", "P"},
        {"encontr\xF3", "nach\xE1zet se", "C", kPastReading},
        {"una", " ", "0"},
        {"firma", "podpis", "A"}},
       {"nach\xE1zet se", " ", " ", "podpis"}},
  };
  for (const auto& c : cases) {
    Sentence("SP", c.words);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(FirstTexts(), c.texts) << c.words[1].code;
  }
}

// After "it could not be done" the perfective partner of an imperfective;
// after "it cannot be done" the verb as it is. Spanish "hacer clic (en)" is
// "kliknout (na)"; "Vea" points to more reading, "viz".
TEST_F(RomanceVerbsTest, FinishedActsAndFixedVerbs) {
  const std::string kFailed = "nepoda\xF8ilo se";
  struct Case {
    std::vector<RomancePassesWord> words;
    const char* lemma;  // of the first word, where the case needs it
    std::vector<std::string> texts;
  } cases[] = {
      {{{"No", "ne", "P"}, {"se", "se", "P"}, {"pudo", "moci", "C"}, {"leer", "\xE8\xEDst", "C"}},
       nullptr,
       {kFailed, " ", " ", "p\xF8\x65\xE8\xEDst"}},
      {{{"No", "ne", "P"}, {"se", "se", "P"}, {"pudo", "moci", "C"}, {"escribir", "ps\xE1t (4.p.)", "C"}},
       nullptr,
       {kFailed, " ", " ", "zapsat (4.p.)"}},
      {{{"No", "ne", "P"}, {"se", "se", "P"}, {"pudo", "moci", "C"}, {"abrir", "otev\xF8\xEDt", "C"}},
       nullptr,
       {kFailed, " ", " ", "otev\xF8\xEDt"}},
      {{{"No", "ne", "P"}, {"se", "se", "P"}, {"puede", "moci", "C"}, {"leer", "\xE8\xEDst", "C"}},
       nullptr,
       {"nelze", " ", " ", "\xE8\xEDst"}},
      {{{"Haga", "d\xEClat", "C"}, {"clic", "kliknut\xED", "A"}, {"en", "v (6.p.)", "6"}, {"el", " ", "0"}},
       "hacer",
       {"kliknout", " ", "na (4.p.)", " "}},
      {{{"Vea", "vid\xECt", "C"}, {"la", " ", "0"}, {"p\xE1gina", "str\xE1nka", "A"}},
       "ver",
       {"viz (4.p.)", " ", "str\xE1nka"}},
  };
  for (const auto& c : cases) {
    Sentence("SP", c.words);
    if (c.lemma != nullptr) Phrases()[0].headword = c.lemma;
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(FirstTexts(), c.texts) << c.words[0].code << " " << c.words.back().code;
  }
}

// "can" of the third person, "be" and a participle: nothing can do it,
// "lze"/"nelze" and the infinitive.
TEST_F(RomanceVerbsTest, CanBeDoneIsLze) {
  struct Case {
    const char* pair;
    std::vector<RomancePassesWord> words;
    std::vector<std::string> texts;
    int participle;
  } cases[] = {
      {"FR",
       {{"Le"},
        {"fichier", "soubor", "A"},
        {"ne", "ne", "P"},
        {"peut", "moci", "C"},
        {"pas", "ne", "P"},
        {"\xEAtre", "b\xFDt", "C"},
        {"lu", "\xE8\xEDst", "C", kParticipleReading}},
       {"x", "soubor", " ", "nelze", " ", " ", "\xE8\xEDst"},
       6},
      {"IT",
       {{"Il"},
        {"file", "soubor", "A"},
        {"pu\xF2", "moci", "C"},
        {"essere", "b\xFDt", "C"},
        {"letto", "\xE8\xEDst", "C", kParticipleReading}},
       {"x", "soubor", "lze", " ", "\xE8\xEDst"},
       4},
      {"SP",
       {{"El"},
        {"archivo", "soubor", "A"},
        {"no", "ne", "P"},
        {"puede", "moci", "C"},
        {"ser", "b\xFDt", "C"},
        {"le\xED\x64o", "\xE8\xEDst", "C", kParticipleReading}},
       {"x", "soubor", " ", "nelze", " ", "\xE8\xEDst"},
       5},
      // Another modal keeps the reflexive passive.
      {"FR",
       {{"Le"},
        {"fichier", "soubor", "A"},
        {"doit", "muset", "C"},
        {"\xEAtre", "b\xFDt", "C"},
        {"lu", "\xE8\xEDst", "C", kParticipleReading}},
       {"x", "soubor", "muset", "se", "\xE8\xEDst"},
       4},
  };
  for (const auto& c : cases) {
    Sentence(c.pair, c.words);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(FirstTexts(), c.texts) << c.pair << " " << c.words[3].code;
    EXPECT_EQ(Forms(c.participle), std::vector<uint32_t>{kInfinitiveForm})
        << c.pair << " " << c.words[3].code;
  }
}

// The past of "happen" before its subject, or after one its article opens:
// "do\x9Alo k" and the dative; after another subject "vyskytnout se".
TEST_F(RomanceLemmaTest, ThingsThatHappened) {
  const std::string kHappened = "do\x9Alo";
  const LemmaCase cases[] = {
      {"SP",
       {{"Se", "se", "P"},
        {"ha", "m\xEDt", "C"},
        {"producido", "vytvo\xF8it", "C", kParticipleReading},
        {"un"},
        {"error", "chyba", "A"}},
       2,
       "producir",
       {kHappened, " ", " ", "k (3.p.)", "chyba"}},
      {"IT",
       {{"Si", "se", "P"},
        {"\xE8", "b\xFDt", "C"},
        {"verificato", "ov\xEC\xF8it", "C", kParticipleReading},
        {"un"},
        {"errore", "chyba", "A"}},
       2,
       "verificare",
       {kHappened, " ", " ", "k (3.p.)", "chyba"}},
      {"FR",
       {{"Il"},
        {"s'", "se", "P"},
        {"est", "b\xFDt", "C"},
        {"produit", "vytvo\xF8it", "C", kParticipleReading},
        {"une"},
        {"erreur", "chyba", "A"}},
       3,
       "produire",
       {" ", " ", " ", kHappened, "k (3.p.)", "chyba"}},
      {"SP",
       {{"Ocurri\xF3", "nastat", "C", kPastThirdReading}, {"un"}, {"error", "chyba", "A"}},
       0,
       "ocurrir",
       {kHappened, "k (3.p.)", "chyba"}},
      {"SP",
       {{"No", "ne", "P"},
        {"se", "se", "P"},
        {"produjo", "vytvo\xF8it", "C", kPastThirdReading},
        {"el"},
        {"error", "chyba", "A"}},
       2,
       "producir",
       {" ", "nedo\x9Alo", " ", "k (3.p.)", "chyba"}},
      // With its subject and the subject's article opening the clause
      // before it: the verb goes first, with the words gone silent.
      {"FR",
       {{"Une"},
        {"erreur", "chyba", "A"},
        {"s'", "se", "P"},
        {"est", "b\xFDt", "C"},
        {"produite", "vytvo\xF8it", "C", kParticipleReading}},
       4,
       "produire",
       {" ", " ", kHappened, "k (3.p.)", "chyba"}},
      {"FR",
       {{"Une"},
        {"erreur", "chyba", "A"},
        {"inattendue", "neo\xE8\x65k\xE1van\xFD", "B"},
        {"est", "b\xFDt", "C"},
        {"survenue", "nastat", "C", kParticipleReading}},
       4,
       "survenir",
       {" ", kHappened, "k (3.p.)", "chyba", "neo\xE8\x65k\xE1van\xFD"}},
      {"IT",
       {{"Un"},
        {"errore", "chyba", "A"},
        {"si", "se", "P"},
        {"\xE8", "b\xFDt", "C"},
        {"verificato", "ov\xEC\xF8it", "C", kParticipleReading}},
       4,
       "verificare",
       {" ", " ", kHappened, "k (3.p.)", "chyba"}},
      // Another subject keeps its place: "vyskytnout se".
      {"FR",
       {{"Cette", "tento", "B"},
        {"erreur", "chyba", "A"},
        {"s'", "se", "P"},
        {"est", "b\xFDt", "C"},
        {"produite", "vytvo\xF8it", "C", kParticipleReading}},
       4,
       "produire",
       {"tento", "chyba", "se", " ", "vyskytnout"}},
      // Another verb keeps its sense: a passive of the finished act.
      {"SP",
       {{"Se", "se", "P"},
        {"ha", "m\xEDt", "C"},
        {"borrado", "smazat", "C", kParticipleReading},
        {"el"},
        {"archivo", "soubor", "A"}},
       2,
       "borrar",
       {"byl", " ", "smaz\xE1n", "x", "soubor"}},
      // Without its reflexive "producir" is "make".
      {"SP",
       {{"El"},
        {"programa", "program", "A"},
        {"produjo", "vytvo\xF8it", "C", kPastThirdReading},
        {"un"},
        {"archivo", "soubor", "A"}},
       2,
       "producir",
       {"x", "program", "vytvo\xF8it", "x", "soubor"}},
  };
  for (const auto& c : cases) Run(c);
}

// French "des" after a noun is "of the".
TEST_F(RomanceVerbsTest, FrenchDesAfterANounIsTheGenitive) {
  Sentence("FR", {{"La"}, {"liste", "seznam", "A"}, {"des"}, {"paquets", "bal\xEDk", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "seznam", "(2.p.)", "bal\xEDk"}));
  // After a verb it is the plural indefinite article.
  Sentence(
      "FR",
      {{"Il"}, {"cr\xE9\x65", "vytvo\xF8it", "C", kPresentReading}, {"des"}, {"fichiers", "soubor", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "vytvo\xF8it", "x", "soubor"}));
}

}  // namespace

namespace {

// After "no" a word whose senses are a noun's is its infinitive's verb; one
// whose first sense is an adjective's stays the negated adjective.
TEST_F(RomanceLemmaTest, NegatedWordTakesItsInfinitivesVerb) {
  Dictionary().Add("encontrar", "naj\xEDt", " ", "C").Add("validare", "ov\xEC\xF8it", " ", "C");
  Sentence("SP", {{"No", "ne", "P"},
                  {"encuentro", "setk\xE1n\xED", "A", 0x8008010},
                  {"la"},
                  {"clave", "kl\xED\xE8", "A"}});
  Lemma(1, "encontrar");
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{" ", "naj\xEDt", "x", "kl\xED\xE8"}));
  EXPECT_EQ(Forms(1), (std::vector<uint32_t>{kPresent | kFirst | kSg | kNegated}));

  Sentence(
      "IT",
      {{"una"}, {"firma", "podpis", "A"}, {"non", "ne", "P"}, {"valida", "platn\xFD", "B", kPresentReading}});
  Lemma(3, "validare");
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "podpis", " ", "platn\xFD"}));
  EXPECT_EQ(Forms(3), (std::vector<uint32_t>{kNegated | 0x2}));
}

}  // namespace

namespace {

// Spanish glues the inverted question and exclamation marks to the word
// after them; Czech has none.
TEST_F(RomanceVerbsTest, SpanishOpeningMarksGo) {
  struct Case {
    const char* pair;
    const char* word;
    const char* code;
  } cases[] = {
      {"SP",
       "\xBF"
       "Desea",
       "Desea"},
      {"SP",
       "\xA1"
       "Hecho",
       "Hecho"},
      {"SP", "\xBF", "\xBF"},
      {"SP",
       "\xBF"
       "1",
       "\xBF"
       "1"},
      {"FR",
       "\xA1"
       "abc",
       "\xA1"
       "abc"},
  };
  for (const Case& c : cases) {
    Sentence(c.pair, {{c.word}, {"y"}});
    SplitRomanceElisions(Phrases());
    EXPECT_EQ(Codes(), (std::vector<std::string>{c.code, "y"})) << c.word;
  }
}

}  // namespace

namespace {

// Italian "dei", "degli", "delle" after a noun are "of the"; after a verb
// "some", unsaid in Czech.
TEST_F(RomanceVerbsTest, ItalianPluralArticlesOfThe) {
  Sentence("IT", {{"La"}, {"lista", "seznam", "A"}, {"degli"}, {"utenti", "u\x9Eivatel", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "seznam", "(2.p.)", "u\x9Eivatel"}));
  Sentence("IT", {{"Il"},
                  {"file", "soubor", "A"},
                  {"contiene", "obsahovat", "C", kPresentReading},
                  {"degli"},
                  {"errori", "chyba", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "soubor", "obsahovat", " ", "chyba"}));
  // Spanish has no such word; French "des" after a verb is its article.
  Sentence("FR", {{"Le"},
                  {"fichier", "soubor", "A"},
                  {"contient", "obsahovat", "C", kPresentReading},
                  {"des"},
                  {"erreurs", "chyba", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "soubor", "obsahovat", "x", "chyba"}));
}

}  // namespace

namespace {

// A Spanish question opening with a verb of the third person singular
// before an infinitive asks the reader ("usted"): the Czech second person
// plural.
TEST_F(RomanceVerbsTest, SpanishQuestionAsksTheReader) {
  struct Case {
    std::vector<RomancePassesWord> words;
    uint32_t form;
  } cases[] = {
      {{{"Quiere", "cht\xEDt", "C"}, {"guardar", "ulo\x9Eit", "C"}, {"?"}}, kPresent | kSecond | kPl},
      {{{"Puede", "moci", "C"}, {"abrir", "otev\xF8\xEDt", "C"}, {"el"}, {"archivo", "soubor", "A"}, {"?"}},
       kPresent | kSecond | kPl},
      // An infinitive with its pronoun.
      {{{"Puede", "moci", "C"}, {"enviarme", "poslat m\xEC", " "}, {"?"}}, kPresent | kSecond | kPl},
      // No infinitive after it, another person; a statement opening with a
      // deed of the reader speaks to it too.
      {{{"Puede", "moci", "C"}, {"abrir", "otev\xF8\xEDt", "C"}, {"."}}, kPresent | kSecond | kPl},
      {{{"Existe", "existovat", "C"}, {"el"}, {"archivo", "soubor", "A"}, {"?"}}, kPresent | kThird | kSg},
      {{{"Quieren", "cht\xEDt", "C"}, {"guardar", "ulo\x9Eit", "C"}, {"?"}}, kPresent | kThird | kPl},
  };
  for (const auto& c : cases) {
    Sentence("SP", c.words);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(Forms(0), std::vector<uint32_t>{c.form}) << c.words[0].code << " " << c.words.back().code;
  }
}

}  // namespace

namespace {

// A Spanish message opening with a bare third person singular of what the
// reader does speaks to "usted": the Czech second person plural. A subject
// before it, a verb of no such deed, or an infinitive of something that
// happens keeps the third person.
TEST_F(RomanceVerbsTest, SpanishMessageActsForTheReader) {
  struct Case {
    std::vector<RomancePassesWord> words;
    int verb;
    uint32_t form;
  } cases[] = {
      {{{"Puede", "moci", "C"}, {"seleccionar", "vybrat", "C"}, {"otro"}, {"archivo", "soubor", "A"}, {"."}},
       0,
       kPresent | kSecond | kPl},
      {{{"Necesita", "pot\xF8" "ebovat", "C"}, {"reiniciar", "restartovat", "C"}, {"."}}, 0, kPresent | kSecond | kPl},
      {{{"No", "ne", "P"}, {"puede", "moci", "C"}, {"abrir", "otev\xF8\xEDt", "C"}, {"."}},
       1,
       kPresent | kSecond | kPl | kNegated},
      {{{"El"}, {"usuario", "u\x9Eivatel", "A"}, {"puede", "moci", "C"}, {"abrir", "otev\xF8\xEDt", "C"}, {"."}},
       2,
       kPresent | kThird | kSg},
      {{{"Puede", "moci", "C"}, {"ocurrir", "nastat", "C"}, {"un"}, {"error", "chyba", "A"}, {"."}},
       0,
       kPresent | kThird | kSg},
      {{{"Contiene", "obsahovat", "C"}, {"un"}, {"error", "chyba", "A"}, {"."}}, 0, kPresent | kThird | kSg},
  };
  for (const auto& c : cases) {
    Sentence("SP", c.words);
    ResolveRomanceVerbs(Phrases());
    EXPECT_EQ(Forms(c.verb), std::vector<uint32_t>{c.form}) << c.words[0].code << " " << c.words[1].code;
  }
  // The compound past of such a deed: "Zadali jste".
  Sentence("SP", {{"Ha"}, {"introducido", "zadat", "C", kParticipleReading}, {"una"}, {"clave", "heslo", "A"}});
  ResolveRomanceVerbs(Phrases());
  ASSERT_EQ(Forms(1).size(), 1u);
  EXPECT_EQ(Forms(1)[0] & (kSecond | kThird | kPl | kSg), kSecond | kPl);
  Sentence("SP", {{"Ha"}, {"fallado", "selhat", "C", kParticipleReading}, {"la"}, {"red", "s\xED\x9D", "A"}});
  ResolveRomanceVerbs(Phrases());
  ASSERT_EQ(Forms(1).size(), 1u);
  EXPECT_EQ(Forms(1)[0] & (kSecond | kThird | kPl | kSg), kThird | kSg);
}

}  // namespace

namespace {

// Italian "viene/vengono" and a participle: the Czech reflexive and the
// verb in their person. A future of "be" keeps "budou".
TEST_F(RomanceVerbsTest, ComePassiveIsReflexive) {
  Sentence("IT", {{"Vengono", "p\xF8ij\xEDt", "C"},
                  {"installati", "nainstalovat", "C", kParticipleReading},
                  {"i"},
                  {"pacchetti", "bal\xEDk", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"nainstalovat", "se", "x", "bal\xEDk"}));
  EXPECT_EQ(Forms(0), std::vector<uint32_t>{kPresent | kThird | kPl});
  Sentence("IT", {{"Il"},
                  {"file", "soubor", "A"},
                  {"non", "ne", "P"},
                  {"viene", "p\xF8ij\xEDt", "C"},
                  {"copiato", "kop\xEDrovat", "C", kParticipleReading}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"x", "soubor", " ", "se", "kop\xEDrovat"}));
  EXPECT_EQ(Forms(4), std::vector<uint32_t>{kPresent | kThird | kSg | kNegated});
  // Without a participle "venire" is "come".
  Sentence("IT", {{"Viene", "p\xF8ij\xEDt", "C"}, {"domani", "z\xEDtra", " "}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"p\xF8ij\xEDt", "z\xEDtra"}));
  Sentence("FR", {{"Les"},
                  {"fichiers", "soubor", "A"},
                  {"seront", "b\xFDt", "C"},
                  {"supprim\xE9s", "odstranit", "C", kParticipleReading}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[2], "budou");
}

// A Czech sense with its own reflexive says it once.
TEST_F(RomanceVerbsTest, OneReflexiveBesideAReflexiveSense) {
  Sentence("SP", {{"Se", "se", "P"},
                  {"encontraron", "nach\xE1zet se", "C", kPastThirdReading | 0x400},
                  {"tres"},
                  {"errores", "chyba", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"nach\xE1zet se", " ", "x", "chyba"}));
  // A sense without one keeps the source's (in the present; a past is a
  // passive).
  Sentence("SP", {{"Se", "se", "P"}, {"borran", "smazat", "C"}, {"los"}, {"archivos", "soubor", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"smazat", "se", "x", "soubor"}));
}

}  // namespace

namespace {

// Spanish and Italian "none", "nobody" opening the clause: Czech negates
// its verb too.
TEST_F(RomanceLemmaTest, NoneSubjectNegatesTheVerb) {
  Dictionary().Add("leggere", "\xE8\xEDst (4.p.)", " 4", "C");
  Sentence("IT", {{"Nessun", "\x9E\xE1\x64n\xFD", "B"},
                  {"pacchetto", "bal\xEDk", "A"},
                  {"\xE8", "b\xFDt", "C"},
                  {"pronto", "p\xF8ipraven\xFD", "B"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts()[0], "\x9E\xE1\x64n\xFD");
  EXPECT_EQ(Forms(2), std::vector<uint32_t>{kPresent | kThird | kSg | kNegated});
  Sentence("IT", {{"Nessuno", "nikdo", " "},
                  {"legge", "z\xE1kon", "A", kPresentReading},
                  {"il"},
                  {"file", "soubor", "A"}});
  Lemma(1, "leggere");
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"nikdo", "\xE8\xEDst (4.p.)", "x", "soubor"}));
  EXPECT_EQ(Forms(1), std::vector<uint32_t>{kPresent | kThird | kSg | kNegated});
  Sentence("SP", {{"Nadie", "nikdo", " "}, {"lee", "\xE8\xEDst", "C", kPresentReading}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(Forms(1), std::vector<uint32_t>{kPresent | kThird | kSg | kNegated});
  // Only at the head of the clause, and only until its verb.
  Sentence("SP", {{"El"},
                  {"archivo", "soubor", "A"},
                  {"lee", "\xE8\xEDst", "C", kPresentReading},
                  {"ninguna"},
                  {"l\xEDnea", "\xF8\xE1\x64\x65k", "A"}});
  ResolveRomanceVerbs(Phrases());
  EXPECT_EQ(Forms(2), std::vector<uint32_t>{kPresent | kThird | kSg});
}

}  // namespace
