// The aspect of Czech verbs from their word formation.
#include "2-foundation/czech_aspect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "2-foundation/code_page.h"
#include "tests/support/case_name.h"
#include "tests/support/print_fields.h"

namespace {

// The simple verbs a small lexicon knows.
bool KnownVerb(std::string_view word) {
  static const std::set<std::string> verbs = [] {
    std::set<std::string> set;
    for (const char* w : {"dělat", "psát", "hrát", "platit", "jít", "moci", "umět", "padat", "pracovat", "dávat",
                          "povídat", "vidět", "vázat"})
      set.insert(Utf8ToCodePage(w, "CP1250"));
    return set;
  }();
  return verbs.count(std::string(word)) > 0;
}

struct AspectCase {
  const char* verb;  // UTF-8
  bool perfective;
};
TRN_PRINT_FIELDS(AspectCase, 2)

class CzechAspectTest : public testing::TestWithParam<AspectCase> {};

TEST_P(CzechAspectTest, FollowsTheWordFormation) {
  const AspectCase& c = GetParam();
  EXPECT_EQ(IsPerfectiveCzechVerb(Utf8ToCodePage(c.verb, "CP1250"), KnownVerb), c.perfective) << c.verb;
}

INSTANTIATE_TEST_SUITE_P(
    Verbs, CzechAspectTest,
    testing::Values(
        // Unprefixed perfectives are named; simple verbs are imperfective.
        AspectCase{"koupit", true}, AspectCase{"dát", true}, AspectCase{"dělat", false},
        AspectCase{"pracovat", false}, AspectCase{"číst", false},
        // Prefixed perfectives whose root is no verb are named too.
        AspectCase{"uložit", true}, AspectCase{"selhat", true}, AspectCase{"vypnout", true},
        AspectCase{"odstranit", true},
        // A prefix on a known verb makes it perfective, also with the root's
        // vowel shortened (na-psat from psát) and with "se".
        AspectCase{"udělat", true}, AspectCase{"prohrát", true}, AspectCase{"zaplatit", true},
        AspectCase{"přijít", true}, AspectCase{"pomoci", true}, AspectCase{"napsat", true},
        AspectCase{"zpracovat", true}, AspectCase{"uvidět", true}, AspectCase{"otevřít se", true},
        AspectCase{"přivázat", true},
        // A start that looks like a prefix on no known verb says nothing.
        AspectCase{"opakovat", false}, AspectCase{"učit", false}, AspectCase{"prosit", false},
        // Secondary imperfectives: by ending or by the long vowel before -at.
        AspectCase{"prodávat", false}, AspectCase{"odpovídat", false}, AspectCase{"zavírat", false},
        AspectCase{"poslouchat", false}, AspectCase{"přicházet", false},
        // The prefixed imperfectives.
        AspectCase{"rozumět", false}, AspectCase{"vypadat", false}, AspectCase{"stát", false},
        AspectCase{"", false}, AspectCase{"z", false}),
    NamedBy([](const AspectCase& c) { return std::string(c.verb); }));

}  // namespace
