// Czech words of the same international stock for French, Spanish and
// Italian words, kept only where a Czech word list knows them, verbal nouns'
// verbs, and the parts the Russian builder shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "6-cli/starter/czech_loan_words.h"
#include "6-cli/starter/romance_cognates.h"

namespace {

using Words = std::vector<std::string>;
constexpr RomanceLanguage kEs = RomanceLanguage::kSpanish;
constexpr RomanceLanguage kFr = RomanceLanguage::kFrench;
constexpr RomanceLanguage kIt = RomanceLanguage::kItalian;

bool Has(const Words& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

TEST(RomanceCognatesTest, CandidatesByEndingAndSpelling) {
  struct Case {
    RomanceLanguage language;
    const char* word;
    char wordClass;
    const char* wanted;
  };
  const Case cases[] = {
      {kEs, "información", 'A', "informace"},   {kEs, "versión", 'A', "verze"},
      {kEs, "sistema", 'A', "systém"},          {kEs, "programa", 'A', "program"},
      {kEs, "estructura", 'A', "struktura"},    {kEs, "selección", 'A', "selekce"},
      {kEs, "automático", 'B', "automatický"},
      {kEs, "virtual", 'B', "virtuální"},       {kEs, "compatible", 'B', "kompatibilní"},
      {kEs, "configurar", 'C', "konfigurovat"}, {kEs, "organizar", 'C', "organizovat"},
      {kEs, "desactivar", 'C', "deaktivovat"},  {kFr, "vérification", 'A', "verifikace"},
      {kFr, "qualité", 'A', "kvalita"},         {kFr, "système", 'A', "systém"},
      {kFr, "processeur", 'A', "procesor"},     {kFr, "archive", 'A', "archiv"},
      {kFr, "automatique", 'B', "automatický"}, {kFr, "virtuel", 'B', "virtuální"},
      {kFr, "actif", 'B', "aktivní"},           {kFr, "importer", 'C', "importovat"},
      {kFr, "désactiver", 'C', "deaktivovat"},  {kIt, "applicazione", 'A', "aplikace"},
      {kIt, "programma", 'A', "program"},       {kIt, "università", 'A', "univerzita"},
      {kIt, "processo", 'A', "proces"},         {kIt, "automatico", 'B', "automatický"},
      {kIt, "normale", 'B', "normální"},        {kIt, "organizzare", 'C', "organizovat"},
      {kIt, "disattivare", 'C', "deaktivovat"}, {kIt, "effetto", 'A', "efekt"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Has(RomanceCognateCandidates(c.language, c.word, c.wordClass), c.wanted)) << c.word << " " << c.wanted;
  // A short word, a bare word with a plural's "-s", a capital, a foreign
  // letter, no fitting ending, a too short stem: no candidate.
  const std::pair<const char*, char> none[] = {{"texto", 'A'}, {"archivos", 'A'}, {"Sistema", 'A'}, {"системa", 'A'},
                                               {"hablo", 'C'},  {"mar", 'C'},      {"", 'A'},        {"bueno", 'B'}};
  for (const auto& [word, wordClass] : none) EXPECT_TRUE(RomanceCognateCandidates(kEs, word, wordClass).empty()) << word;
  EXPECT_TRUE(RomanceCognateCandidates(kEs, "sistema", 'P').empty());
  // Without the plain endings a derived ending still counts, a bare stem
  // or one vowel does not.
  EXPECT_TRUE(Has(RomanceCognateCandidates(kEs, "información", 'A', false), "informace"));
  EXPECT_TRUE(RomanceCognateCandidates(kEs, "paquete", 'A', false).empty());
  EXPECT_TRUE(Has(RomanceCognateCandidates(kEs, "paquete", 'A'), "paket"));
}

TEST(RomanceCognatesTest, CognatesAreKeptWhereCzechKnowsThem) {
  const std::set<std::string> czech = {"informace", "automatický", "automaticky", "konfigurovat", "normální",
                                       "normálně",  "aktivní",     "paket"};
  std::vector<std::pair<std::string, char>> asked;
  auto knows = [&](const std::string& word, char wordClass) {
    asked.emplace_back(word, wordClass);
    return czech.count(word) != 0;
  };
  auto listed = [](const std::vector<RomanceCognate>& found) {
    Words got;
    for (const RomanceCognate& cognate : found)
      got.push_back(cognate.word + "=" + cognate.czech + ":" + std::string(1, cognate.wordClass));
    return got;
  };
  // Each word once; the verb tried first, then the adjective with its
  // adverb, then the noun; a word Czech knows no candidate of gets none.
  EXPECT_EQ(listed(RomanceCognates(kEs, {"información", "automático", "configurar", "información", "perro"}, {}, knows)),
            (Words{"información=informace:A", "automático=automatický:B", "automáticamente=automaticky:P",
                   "configurar=konfigurovat:C"}));
  EXPECT_NE(std::find(asked.begin(), asked.end(), std::pair<std::string, char>{"automaticky", 'P'}), asked.end());
  EXPECT_EQ(listed(RomanceCognates(kIt, {"normale"}, {}, knows)),
            (Words{"normale=normální:B", "normalmente=normálně:P"}));
  EXPECT_EQ(listed(RomanceCognates(kFr, {"actif"}, {}, knows)), (Words{"actif=aktivní:B"}));  // "aktivně" unknown
  // A derived word from the affix rules takes only derived endings: the
  // bare "paquete" is no cognate there, but is as a listed word; a word in
  // both lists is tried once, as a listed word.
  EXPECT_TRUE(RomanceCognates(kEs, {}, {"paquete"}, knows).empty());
  EXPECT_EQ(listed(RomanceCognates(kEs, {"paquete"}, {"paquete", "información"}, knows)),
            (Words{"paquete=paket:A", "información=informace:A"}));
}

TEST(RomanceCognatesTest, VerbsOfVerbalNouns) {
  EXPECT_EQ(RomanceVerbsOfNoun(kEs, "comprobación"), (Words{"comprobar"}));
  EXPECT_EQ(RomanceVerbsOfNoun(kEs, "definición"), (Words{"definir", "definer"}));
  EXPECT_EQ(RomanceVerbsOfNoun(kEs, "procesamiento"), (Words{"procesar"}));
  EXPECT_EQ(RomanceVerbsOfNoun(kFr, "vérification"), (Words{"vérifier", "vérifiquer"}));
  EXPECT_EQ(RomanceVerbsOfNoun(kFr, "installation"), (Words{"installer"}));
  EXPECT_EQ(RomanceVerbsOfNoun(kFr, "établissement"), (Words{"établir"}));
  EXPECT_EQ(RomanceVerbsOfNoun(kFr, "chargement"), (Words{"charger"}));
  EXPECT_EQ(RomanceVerbsOfNoun(kIt, "caricamento"), (Words{"caricare"}));
  EXPECT_EQ(RomanceVerbsOfNoun(kIt, "rimozione"), Words{});
  EXPECT_EQ(RomanceVerbsOfNoun(kIt, "esecuzione"), Words{});
  for (const char* none : {"perro", "ación", "ción", ""}) EXPECT_TRUE(RomanceVerbsOfNoun(kEs, none).empty()) << none;
  // Of the affix rules' forms only those ending as derived words are asked.
  for (const char* derived : {"comprobación", "organizar", "automático", "procesamiento"})
    EXPECT_TRUE(HasDerivedEnding(kEs, derived)) << derived;
  for (const char* inflected : {"activamos", "hablo", "casas", ""}) EXPECT_FALSE(HasDerivedEnding(kEs, inflected)) << inflected;
  EXPECT_TRUE(HasDerivedEnding(kIt, "caricamento"));
}

TEST(RomanceCognatesTest, VerbsOfPresentParticiples) {
  struct Case {
    RomanceLanguage language;
    const char* word;
    Words verbs;
  };
  const Case cases[] = {
      {kIt, "mancante", {"mancare"}},         {kIt, "corrente", {"correre", "corrire"}},
      {kEs, "sirviente", {"sirver", "sirvir"}}, {kEs, "restante", {"restar"}},
      {kEs, "existente", {"existir", "exister"}}, {kFr, "existant", {"exister"}},
      {kFr, "finissant", {"finir"}},          {kIt, "ante", {}},
      {kIt, "mancanza", {}},                  {kFr, "chant", {}},
      {kEs, "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RomanceVerbsOfPresentParticiple(c.language, c.word), c.verbs) << c.word;
}

TEST(CzechLoanWordsTest, AdverbsAndSpellingLists) {
  EXPECT_EQ(CzechAdverbOf("automatický"), "automaticky");
  EXPECT_EQ(CzechAdverbOf("technický"), "technicky");
  EXPECT_EQ(CzechAdverbOf("normální"), "normálně");
  EXPECT_EQ(CzechAdverbOf("pasivní"), "pasivně");
  EXPECT_EQ(CzechAdverbOf("tmavý"), "");
  EXPECT_EQ(CzechAdverbOf(""), "");
  // The count line, flags, morphological fields, carriage returns and
  // empty lines are no words.
  EXPECT_EQ(SpellingListWords("3\nactivar/REDA\r\n\nsistema\nautomatique/S.() po:nom\n"),
            (Words{"activar", "sistema", "automatique"}));
  EXPECT_TRUE(SpellingListWords("").empty());
  EXPECT_TRUE(SpellingListWords("12").empty());
}

}  // namespace
