// The aspect of Slovak verbs from their word formation.
#include "2-foundation/slovak_aspect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "2-foundation/code_page.h"
#include "tests/support/case_name.h"
#include "tests/support/print_fields.h"

namespace {

// The simple verbs a small lexicon knows; "mieť" and "umieť" are there so
// that "smieť" and "rozumieť" show the named exceptions.
bool KnownSlovakVerb(std::string_view word) {
  static const std::set<std::string> verbs = [] {
    std::set<std::string> set;
    for (const char* w : {"robiť", "písať", "hrať", "platiť", "ísť", "mazať", "tlačiť", "tvoriť", "brať",
                          "pracovať", "dávať", "mieť", "umieť", "znať", "inštalovať", "viazať"})
      set.insert(Utf8ToCodePage(w, "CP1250"));
    return set;
  }();
  return verbs.count(std::string(word)) > 0;
}

struct SlovakAspectCase {
  const char* verb;  // UTF-8
  bool perfective;
};
TRN_PRINT_FIELDS(SlovakAspectCase, 2)

class SlovakAspectTest : public testing::TestWithParam<SlovakAspectCase> {};

TEST_P(SlovakAspectTest, FollowsTheWordFormation) {
  const SlovakAspectCase& c = GetParam();
  EXPECT_EQ(IsPerfectiveSlovakVerb(Utf8ToCodePage(c.verb, "CP1250"), KnownSlovakVerb), c.perfective) << c.verb;
}

INSTANTIATE_TEST_SUITE_P(
    Verbs, SlovakAspectTest,
    testing::Values(
        // Unprefixed perfectives are named; simple verbs are imperfective.
        SlovakAspectCase{"kúpiť", true}, SlovakAspectCase{"dať", true}, SlovakAspectCase{"poslať", true},
        SlovakAspectCase{"robiť", false}, SlovakAspectCase{"pracovať", false}, SlovakAspectCase{"čítať", false},
        SlovakAspectCase{"ísť", false},
        // A prefix on a known verb or on a bound root makes it perfective,
        // also with a capital and with "sa"/"si".
        SlovakAspectCase{"urobiť", true}, SlovakAspectCase{"vymazať", true}, SlovakAspectCase{"vytvoriť", true},
        SlovakAspectCase{"odísť", true}, SlovakAspectCase{"nainštalovať", true}, SlovakAspectCase{"prehrať", true},
        SlovakAspectCase{"Zaplatiť", true}, SlovakAspectCase{"vrátiť sa", true}, SlovakAspectCase{"zahrať si", true},
        SlovakAspectCase{"vložiť", true}, SlovakAspectCase{"zapnúť", true}, SlovakAspectCase{"prejsť", true},
        // A long stem vowel that the perfective keeps too.
        SlovakAspectCase{"napísať", true}, SlovakAspectCase{"ukázať", true}, SlovakAspectCase{"zaviazať", true},
        // A start that looks like a prefix on no known verb says nothing.
        SlovakAspectCase{"opakovať", false}, SlovakAspectCase{"učiť", false}, SlovakAspectCase{"prosiť", false},
        SlovakAspectCase{"volať", false},
        // Secondary imperfectives: by ending, or by a long vowel or a
        // diphthong before -ať.
        SlovakAspectCase{"predávať", false}, SlovakAspectCase{"používať", false},
        SlovakAspectCase{"zatvárať", false}, SlovakAspectCase{"posielať", false},
        SlovakAspectCase{"prichádzať", false}, SlovakAspectCase{"vypisovať", false},
        SlovakAspectCase{"ukladať", false},
        // The prefixed imperfectives, each on a known verb.
        SlovakAspectCase{"rozumieť", false}, SlovakAspectCase{"smieť", false}, SlovakAspectCase{"poznať", false},
        SlovakAspectCase{"", false}, SlovakAspectCase{"z", false}, SlovakAspectCase{"sa", false}),
    NamedBy([](const SlovakAspectCase& c) { return std::string(c.verb); }));

}  // namespace
