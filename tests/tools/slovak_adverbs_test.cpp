// Slovak adverbs of adjectives in the English-Slovak pair's builder, and
// the entries of English adverbs in -ly they give the dictionary.
#include "6-cli/starter/slovak_adverbs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "6-cli/starter/english_forms.h"

namespace {

std::string CpAdverb(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

// Stands in for the spelling dictionary: knows the listed words only.
std::function<bool(const std::string&)> AdverbsKnowing(const std::vector<std::string>& known) {
  std::set<std::string> words;
  for (const std::string& word : known) words.insert(CpAdverb(word));
  return [words](const std::string& form) { return words.count(form) > 0; };
}

TEST(SlovakAdverbOfAdjective, EndingTheDictionaryKnows) {
  const auto accepts = AdverbsKnowing({"jasne", "vysoko", "krásne", "rýchlo", "dobre"});
  const struct {
    const char* adjective;
    const char* adverb;
  } cases[] = {
      {"jasný", "jasne"},
      {"vysoký", "vysoko"},
      {"krásny", "krásne"},
      {"rýchly", "rýchlo"},
      {"dobrý", "dobre"},
      {"zelený", ""},  // neither form known
      {"cudzí", ""},   // soft adjectives are left out
      {"", ""},
      {"ý", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SlovakAdverbOfAdjective(CpAdverb(c.adjective), accepts), CpAdverb(c.adverb)) << c.adjective;
}

TEST(SlovakAdverbRecords, FirstAdjectiveSenseOfAdverbsWithoutEntries) {
  const auto accepts = AdverbsKnowing({"jasne", "slobodne", "nové"});
  const std::vector<DictRecord> records = {
      {"clear", CpAdverb("jasný"), "", "B"},   {"clear", CpAdverb("čistý"), "", "B"},
      {"free", CpAdverb("slobodný"), "", "B"}, {"new", CpAdverb("nový"), "", "B"},
      {"quick", CpAdverb("rýchly"), "", "B"},  {"quickly", CpAdverb("rýchlo"), "", "P"},
      {"green", CpAdverb("zelený"), "", "A"},
  };
  const std::map<std::string, std::string> english = {
      {"clear", "clearly"}, {"free", "freely"}, {"new", "newly"}, {"quick", "quickly"}, {"green", "greenly"}};
  std::vector<std::pair<std::string, std::string>> added;
  for (const DictRecord& record : SlovakAdverbRecords(records, english, accepts)) {
    EXPECT_EQ(record.classes, "P");
    added.emplace_back(record.foreign, record.czech);
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"clearly", CpAdverb("jasne")},  // the first sense's
      {"freely", CpAdverb("slobodne")},
      // "newly": "nové" is an adjective's form, no adverb; "quickly" has an
      // entry; "green" has no adjective sense.
  };
  EXPECT_EQ(added, expected);
}

TEST(EnglishAdverbForms, SuffixRuleAndListedWordsInIly) {
  const std::string aff = "SFX Y Y 1\nSFX Y   0     ly         .\n";
  const std::string dic = "6\nclear/PY\nhappy/UR\nhappily/U\nbusily\ngreen/S\nfamily/M\n";
  const std::map<std::string, std::string> expected = {{"clear", "clearly"}, {"happy", "happily"}};
  EXPECT_EQ(EnglishAdverbForms(aff, dic), expected);
}

}  // namespace
