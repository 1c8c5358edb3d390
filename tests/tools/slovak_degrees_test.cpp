// Degrees of comparison in the English-Slovak pair's builder: the Slovak
// comparative and superlative of an adjective, the English comparatives
// and superlatives by the spelling dictionary's rules, and the entries they
// give the dictionary.
#include "6-cli/starter/slovak_degrees.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "6-cli/starter/english_forms.h"

namespace {

std::string CpDegree(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

std::string DegreesSourceText(const std::string& relative) {
  std::ifstream in(std::string(TRN_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Stands in for the spelling dictionary: knows the listed words only.
SlovakDegrees DegreesKnowing(const std::vector<std::string>& known) {
  std::set<std::string> words;
  for (const std::string& word : known) words.insert(CpDegree(word));
  return SlovakDegrees(DegreesSourceText("data/morph/sk_degrees.txt"),
                       [words](const std::string& form) { return words.count(form) > 0; });
}

TEST(SlovakDegrees, ComparativeIrregularRegularOrNone) {
  const SlovakDegrees degrees = DegreesKnowing({"dôležitejší", "tvrdší", "krásnejší", "novejší"});
  const struct {
    const char* positive;
    const char* comparative;
  } cases[] = {
      {"dobrý", "lepší"},
      {"veľký", "väčší"},
      {"vysoký", "vyšší"},
      {"ďaleký", "ďalší"},
      {"nový", "novší"},  // the list wins over a regular form the dictionary knows
      {"dôležitý", "dôležitejší"},
      {"tvrdý", "tvrdší"},
      {"krásny", "krásnejší"},
      {"zelený", ""},  // no form the dictionary knows
      {"cudzí", ""},   // soft adjectives have none made so
      {"", ""},
      {"ý", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(degrees.Comparative(CpDegree(c.positive)), CpDegree(c.comparative)) << c.positive;
  EXPECT_EQ(SlovakDegrees::Superlative(CpDegree("lepší")), CpDegree("najlepší"));
}

TEST(SlovakDegrees, DegreeFormsForTheLexicon) {
  const SlovakDegrees degrees = DegreesKnowing({"dôležitejšieho"});
  const struct {
    const char* form;
    bool degree;
  } cases[] = {
      {"väčšieho", true},
      {"najväčšími", true},
      {"najdôležitejšieho", true},
      {"väčšinou", false},
      {"dôležitejšieho", false},  // the dictionary's own form needs no help
      {"najmä", false},
      {"naj", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(degrees.IsDegreeForm(CpDegree(c.form)), c.degree) << c.form;
}

TEST(SlovakDegrees, ComparativeAdverbs) {
  const struct {
    const char* comparative;
    const char* adverb;
  } cases[] = {
      {"rýchlejší", "rýchlejšie"},
      {"lepší", "lepšie"},
      {"najlepší", "najlepšie"},
      {"väčší", "väčšmi"},
      {"menší", "menej"},
      {"ďalší", "ďalej"},
      {"rýchly", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SlovakDegrees::ComparativeAdverb(CpDegree(c.comparative)), CpDegree(c.adverb)) << c.comparative;
}

TEST(SlovakDegreeRecords, MoreAndMostBeforeAnAdverbOfAnAdjective) {
  // "quickly" is "rýchlo", the adverb of "quick"'s "rýchly": "more quickly"
  // is its comparative adverb. "likely" is no adverb of "like"'s adjective,
  // and "simply" has a sense of another word.
  const SlovakDegrees degrees = DegreesKnowing({"rýchlejší", "jednoduchší", "ľahší", "podobnejší"});
  const std::vector<DictRecord> records = {
      {"quick", CpDegree("rýchly"), "", "B"},
      {"quickly", CpDegree("rýchlo"), "", "P"},
      {"easy", CpDegree("ľahký"), "", "B"},
      {"easily", CpDegree("ľahko"), "", "P"},
      {"like", CpDegree("podobný"), "", "B"},
      {"likely", CpDegree("pravdepodobne"), "", "P"},
      {"simple", CpDegree("jednoduchý"), "", "B"},
      {"simply", CpDegree("skrátka"), "", "P"},
      {"more quickly", CpDegree("rýchlejšie"), "", "P"},
  };
  std::vector<std::pair<std::string, std::string>> added;
  for (const DictRecord& record : SlovakDegreeRecords(records, {}, degrees))
    if (record.classes == "P") added.emplace_back(record.foreign, record.czech);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"most quickly", CpDegree("najrýchlejšie")},  // "more quickly" has an entry
      {"more easily", CpDegree("ľahšie")},
      {"most easily", CpDegree("najľahšie")},
  };
  EXPECT_EQ(added, expected);
}

TEST(SlovakDegrees, MalformedIrregularLineIsRejected) {
  const auto known = [](const std::string&) { return false; };
  for (const char* text : {"dobrý\n", "dobrý lepší horší\n", "dobrý lepšie\n"})
    EXPECT_THROW(SlovakDegrees(text, known), std::runtime_error) << text;
  EXPECT_NO_THROW(SlovakDegrees("# comment\n\ndobrý lepší # better\n", known));
}

TEST(EnglishDegreeForms, SuffixRulesAndIrregularOnes) {
  const std::string aff =
      "SFX R Y 3\nSFX R   0     r          e\nSFX R   y     ier        [^aeiou]y\nSFX R   0     er         "
      "[^ey]\n"
      "SFX T Y 2\nSFX T   0     st         e\nSFX T   0     est        [^e]\n";
  const std::string dic = "6\nlarge/RT\nhappy/R\ngood/RT\ntable/S\nill\nbe/T\n";
  const std::string irregular = "adj bad worse worst\nadj good better best\nadj ill worse worst\n";
  const auto degrees = EnglishDegreeForms(aff, dic, irregular);
  using Forms = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(degrees.at("large"), (Forms{{"larger", "Ar"}, {"largest", "At"}}));
  EXPECT_EQ(degrees.at("happy"), (Forms{{"happier", "Ar"}}));
  EXPECT_EQ(degrees.at("good"), (Forms{{"better", "Ar"}, {"best", "At"}}));  // not "gooder"
  EXPECT_EQ(degrees.at("bad"), (Forms{{"worse", "Ar"}, {"worst", "At"}}));
  EXPECT_EQ(degrees.count("ill"), 0u);    // "worse" is bad's
  EXPECT_EQ(degrees.count("be"), 0u);     // "best" is good's
  EXPECT_EQ(degrees.count("table"), 0u);  // no degrees
}

TEST(SlovakDegreeRecords, FirstAdjectiveSenseOfHeadwordsWithoutEntries) {
  // "important" has no forms of its own: "more important", "most important";
  // a phrase or a name is not compared so.
  const SlovakDegrees degrees = DegreesKnowing({"dôležitejší", "známejší", "slovenskejší"});
  const std::vector<DictRecord> records = {
      {"big", CpDegree("veľký"), "", "B"},        {"big", CpDegree("dôležitý"), "", "B"},
      {"good", CpDegree("dobro"), "", "A"},       {"good", CpDegree("dobrý"), "", "B"},
      {"weighty", CpDegree("dôležitý"), "", "B"}, {"green", CpDegree("zelený"), "", "B"},
      {"best", CpDegree("optimum"), "", "A"},     {"important", CpDegree("dôležitý"), "", "B"},
      {"well known", CpDegree("známy"), "", "B"}, {"Slovak", CpDegree("slovenský"), "", "B"},
  };
  const std::map<std::string, std::vector<std::pair<std::string, std::string>>> english = {
      {"big", {{"bigger", "Ar"}, {"biggest", "At"}}},
      {"good", {{"better", "Ar"}, {"best", "At"}}},
      {"weighty", {{"weightier", "Ar"}}},
      {"green", {{"greener", "Ar"}}},
  };
  std::vector<std::pair<std::string, std::string>> added;
  for (const DictRecord& record : SlovakDegreeRecords(records, english, degrees)) {
    EXPECT_EQ(record.classes, "B");
    added.emplace_back(record.foreign, record.czech);
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"bigger", CpDegree("väčší")},
      {"biggest", CpDegree("najväčší")},
      {"better", CpDegree("lepší")},  // "best" has an entry of its own
      {"weightier", CpDegree("dôležitejší")},
      {"more important", CpDegree("dôležitejší")},
      {"most important", CpDegree("najdôležitejší")},
  };
  EXPECT_EQ(added, expected);
}

}  // namespace
