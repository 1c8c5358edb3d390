// The English-Slovak pair's builders: the Slovak-English articles read
// backwards, the ranking of a headword's senses, the class of a Slovak
// sense, and the hand-written Slovak paradigms checked against Hunspell's
// Slovak dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "3-services/spelling/spell_checker.h"
#include "6-cli/starter/paradigm_data.h"
#include "6-cli/starter/slovak_genitive_plural.h"
#include "6-cli/starter/slovak_senses.h"

namespace {

std::string CpSlovak(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

std::string SourceText(const std::string& relative) {
  std::ifstream in(std::string(TRN_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(SlovakArticle, HeadwordWithoutPronunciationAndTheEnglishList) {
  const struct {
    const char* article;
    bool ok;
    const char* slovak;
    std::vector<std::string> english;
  } cases[] = {
      {"autobus /ˈautˌobus/\nbus, autobus, omnibus\n", true, "autobus", {"bus", "autobus", "omnibus"}},
      {"brať /brˈatʲ/\nget, lay hold of, take\n", true, "brať", {"get", "lay hold of", "take"}},
      {"cestovný pas\npassport\n", true, "cestovný pas", {"passport"}},
      {"kľúč /x/\nkey (of a lock, door), clue\n   Note: rare\n", true, "kľúč", {"key (of a lock, door)", "clue"}},
      {"slovo /x/\n", false, "slovo", {}},
      {"slovo /x/\n , \n", false, "slovo", {}},
      {" /x/\nword\n", false, "", {}},
      {"", false, "", {}},
  };
  for (const auto& c : cases) {
    SlovakArticle article;
    EXPECT_EQ(ParseSlovakArticle(c.article, article), c.ok) << c.article;
    if (!c.ok) continue;
    EXPECT_EQ(article.slovak, c.slovak);
    EXPECT_EQ(article.english, c.english);
  }
}

TEST(SlovakArticle, SensesRankedByCzechLikenessThenMainSenseThenSpecificity) {
  const std::vector<SlovakArticle> articles = {
      {"cesta", {"road", "route", "way"}},
      {"trať", {"route", "track"}},
      {"smer", {"way", "direction"}},
      {"spôsob", {"manner", "way", "fashion", "mode"}},
      {"kľúč", {"key"}},
      {"tlačidlo", {"key"}},
      {"cesta", {"road"}},  // a repeated pair counts once
  };
  // The Czech pair's first sense of "key" is "klíč": the like Slovak word
  // goes first though its article comes later in the order of the text.
  const std::map<std::string, std::string> czech = {{"key", "klíč"}, {"way", "cesta"}};
  const auto senses = ReverseArticles(articles, [&czech](const std::string& english) {
    const auto found = czech.find(english);
    return found == czech.end() ? std::string() : found->second;
  });
  std::map<std::string, std::vector<std::string>> byHeadword;
  for (const ReversedSense& sense : senses) byHeadword[sense.english].push_back(sense.slovak);
  EXPECT_EQ(byHeadword["key"], (std::vector<std::string>{"kľúč", "tlačidlo"}));
  EXPECT_EQ(byHeadword["way"], (std::vector<std::string>{"cesta", "smer", "spôsob"}));
  // Main sense of its article first, then the article with fewer words.
  EXPECT_EQ(byHeadword["route"], (std::vector<std::string>{"trať", "cesta"}));
  EXPECT_EQ(byHeadword["road"], (std::vector<std::string>{"cesta"}));
  // A headword's senses lie together, headwords in order.
  EXPECT_TRUE(std::is_sorted(senses.begin(), senses.end(),
                             [](const ReversedSense& a, const ReversedSense& b) { return a.english < b.english; }));
}

TEST(SlovakArticle, CzechLikenessAndWordClasses) {
  const struct {
    const char* slovak;
    const char* czech;
    bool alike;
  } likeness[] = {{"kôň", "kůň", true},   {"ruka", "ruka", true}, {"kľúč", "klíč", true},
                  {"pes", "pes", true},   {"dom", "dům", true},   {"stôl", "stůl", true},
                  {"mesto", "město", true}, {"auto", "vůz", false}, {"ja", "já", true}, {"ja", "ty", false}, {"pes", "pero", false}};
  for (const auto& c : likeness) EXPECT_EQ(LooksLikeCzech(c.slovak, c.czech), c.alike) << c.slovak << " " << c.czech;

  const struct {
    const char* slovak;
    const char* english;
    const char* classes;
  } classes[] = {{"bežať", "run", "C"},      {"bohatý", "rich", "B"},  {"cudzí", "foreign", "B"},
                 {"krásny", "beautiful", ""},  {"noviny", "newspaper", ""}, {"radosť", "joy", "A"},
                 {"pätnásť", "fifteen", "N"}, {"dvadsať", "twenty", "N"}, {"niesť", "carry", "C"},
                 {"bolesť", "pain", "A"}, {"časť", "part", "A"}, {"rásť", "grow", "C"}, {"chytro", "quickly", "P"}, {"mesto", "town", "A"},
                 {"chlieb", "bread", "A"},   {"cestovný pas", "passport", ""}, {"", "x", ""}};
  for (const auto& c : classes) EXPECT_EQ(SlovakClassLetters(c.slovak, c.english), c.classes) << c.slovak;
}

// The paradigms are tried in file order as the build tries them, each form
// checked by Hunspell's Slovak dictionary: the everyday words come out with
// their Slovak forms, the rhythmic rule included.
TEST(SlovakParadigms, EverydayWordsTakeTheirSlovakForms) {
  const std::filesystem::path aff = "/usr/share/hunspell/sk_SK.aff", dic = "/usr/share/hunspell/sk_SK.dic";
  ASSERT_TRUE(std::filesystem::exists(aff) && std::filesystem::exists(dic)) << "scripts/setup installs hunspell-sk";
  const SpellChecker slovak(aff.string(), dic.string());
  const std::vector<ParadigmSource> paradigms = ParseParadigms(SourceText("data/morph/sk_paradigms.txt"));
  const struct {
    const char* lemma;
    const char* kind;
    const char* tag;
    const char* form;
  } cases[] = {
      {"žena", "noun", "S7sf", "ženou"},       {"škola", "noun", "S3pf", "školám"},
      {"lúka", "noun", "S3pf", "lúkam"},       {"ulica", "noun", "S3pf", "uliciam"},
      {"mesto", "noun", "S7sn", "mestom"},     {"číslo", "noun", "S1pn", "čísla"},
      {"obchod", "noun", "S2sw", "obchodu"},     {"chlapec", "noun", "S1pm", "chlapci"},
      // The genitive in -u also where the instrumental plural is -ami.
      {"systém", "noun", "S2sw", "systému"},   {"program", "noun", "S7pw", "programami"},
      {"problém", "noun", "S2sw", "problému"},
      {"pekný", "adj", "A2sf", "peknej"},      {"krásny", "adj", "A7sm", "krásnym"},
      {"robiť", "verb", "V1s", "robím"},       {"súdiť", "verb", "V1s", "súdim"},
      {"volať", "verb", "V3p", "volajú"},      {"čítať", "verb", "V1s", "čítam"},
      {"pracovať", "verb", "V3s", "pracuje"},  {"rozumieť", "verb", "V3p", "rozumejú"},
      {"kuchyňa", "noun", "S2sf", "kuchyne"},  {"pieseň", "noun", "S7sf", "piesňou"},
      {"noc", "noun", "S7sf", "nocou"},        {"horúci", "adj", "A2sm", "horúceho"},
      {"držať", "verb", "V3p", "držia"},       {"žiť", "verb", "V1s", "žijem"},
      {"dostať", "verb", "V1s", "dostanem"},   {"priniesť", "verb", "Vsmr", "priniesol"},
      // Verbs whose present changes the stem: e inserted, a soft consonant,
      // -n- or -m- before the ending; the third plural short after a long
      // syllable.
      {"vybrať", "verb", "V1s", "vyberiem"},   {"vyhnať", "verb", "V3p", "vyženú"},
      {"ukázať", "verb", "V1s", "ukážem"},     {"ukázať", "verb", "V3p", "ukážu"},
      {"mazať", "verb", "V3p", "mažú"},        {"česať", "verb", "V1s", "češem"},
      {"plakať", "verb", "V2si", "plač"},      {"sypať", "verb", "V1s", "sypem"},
      {"chápať", "verb", "V3p", "chápu"},      {"kryť", "verb", "V1s", "kryjem"},
      {"pripomenúť", "verb", "V1s", "pripomeniem"}, {"pripomenúť", "verb", "Vsmr", "pripomenul"},
      {"začať", "verb", "V1s", "začnem"},      {"prijať", "verb", "V3s", "prijme"},
      {"pozvať", "verb", "V1s", "pozvem"},     {"poslať", "verb", "V2pi", "pošlite"},
      // Neuter loan words in -um; a native word in -um keeps its own.
      {"médium", "noun", "S6sn", "médiu"},     {"publikum", "noun", "S2sn", "publika"},
      {"spektrum", "noun", "S6sn", "spektre"}, {"rozum", "noun", "S6sw", "rozume"},
  };
  const auto accepts = [&slovak](const std::string& form) { return slovak.Check(CodePageToUtf8(form, "CP1250")); };
  for (const auto& c : cases) {
    const ParadigmChoice choice = ChooseParadigm(paradigms, c.kind, CpSlovak(c.lemma), accepts);
    ASSERT_NE(choice.paradigm, nullptr) << c.lemma;
    std::vector<std::string> forms;
    for (const auto& [form, tag] : choice.forms)
      if (tag == c.tag) forms.push_back(CodePageToUtf8(form, "CP1250"));
    EXPECT_EQ(forms, std::vector<std::string>{c.form}) << c.lemma << " " << c.tag;
  }
}

// The candidates hold the right form, the likelier first; the spelling
// dictionary picks among them at build time.
TEST(SlovakParadigms, GenitivePluralCandidatesLengthenTheStem) {
  const struct {
    const char* lemma;
    const char* first;   // the first candidate
    const char* held;    // another the candidates must hold
    const char* absent;  // one they must not hold
  } cases[] = {
      {"chyba", "chýb", "chyb", "chyieb"},
      {"zmena", "zmien", "zmen", "zmén"},
      {"strana", "strán", "stran", "strian"},
      {"mesto", "miest", "mest", "mést"},
      {"ulica", "ulíc", "ulic", "uliec"},
      {"nedeľa", "nedieľ", "nedeľ", "nedéľ"},
      // A long syllable stays as it is (the rhythmic rule).
      {"lúka", "lúk", "lúk", "lúúk"},
      {"kvetina", "kvetín", "kvetin", "kvetien"},
      // A final cluster takes a vowel: long after a short syllable, short
      // after a long one; "st" stays together.
      {"karta", "kariet", "kárt", "karát"},
      {"doska", "dosiek", "dôsk", "dôsiek"},
      {"dávka", "dávok", "dávek", "dáviek"},
      {"cesta", "ciest", "cesiet", "cést"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> got = SlovakGenitivePluralCandidates(CpSlovak(c.lemma));
    ASSERT_FALSE(got.empty()) << c.lemma;
    EXPECT_EQ(got.front(), CpSlovak(c.first)) << c.lemma;
    EXPECT_NE(std::find(got.begin(), got.end(), CpSlovak(c.held)), got.end()) << c.lemma << " " << c.held;
    EXPECT_EQ(std::find(got.begin(), got.end(), CpSlovak(c.absent)), got.end()) << c.lemma << " " << c.absent;
  }
  // Other endings and words too short have none.
  for (const char* lemma : {"stroj", "srdce", "pieseň", "a", "ba"})
    EXPECT_TRUE(SlovakGenitivePluralCandidates(CpSlovak(lemma)).empty()) << lemma;
}

TEST(SlovakParadigms, HandWrittenSourcesParse) {
  EXPECT_NO_THROW(ParseStoredWords(SourceText("data/morph/sk_stored.txt")));
  EXPECT_NO_THROW(ParseInvariableWords(SourceText("data/morph/sk_invariable.txt")));
  const auto stored = ParseStoredWords(SourceText("data/morph/sk_stored.txt"));
  const auto be = std::find_if(stored.begin(), stored.end(),
                               [](const StoredWordSource& word) { return word.lemma == CpSlovak("byť"); });
  ASSERT_NE(be, stored.end());
  EXPECT_EQ(be->forms.front(), std::make_pair(CpSlovak("som"), std::string("V1s")));
}

}  // namespace
