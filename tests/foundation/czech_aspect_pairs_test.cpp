// The perfective partners of frequent imperfective Czech verbs.
#include "2-foundation/czech_aspect_pairs.h"

#include <gtest/gtest.h>

#include <string>

#include "2-foundation/code_page.h"
#include "tests/support/print_fields.h"

namespace {

struct PartnerCase {
  const char* verb;     // UTF-8
  const char* partner;  // UTF-8; empty where the list holds none
};
TRN_PRINT_FIELDS(PartnerCase, 2)

class CzechAspectPairsTest : public testing::TestWithParam<PartnerCase> {};

TEST_P(CzechAspectPairsTest, GivesThePerfective) {
  const PartnerCase& c = GetParam();
  EXPECT_EQ(CzechPerfectivePartner(Utf8ToCodePage(c.verb, "CP1250")), Utf8ToCodePage(c.partner, "CP1250"))
      << c.verb;
}

INSTANTIATE_TEST_SUITE_P(Verbs, CzechAspectPairsTest,
                         testing::Values(
                             // A prefix, a new stem, or another verb altogether.
                             PartnerCase{"číst", "přečíst"}, PartnerCase{"ukládat", "uložit"},
                             PartnerCase{"brát", "vzít"}, PartnerCase{"nacházet", "najít"},
                             // The reflexive goes along.
                             PartnerCase{"vracet se", "vrátit se"},
                             // Perfectives, verbs of both aspects and words the list lacks.
                             PartnerCase{"přečíst", ""}, PartnerCase{"analyzovat", ""},
                             PartnerCase{"stůl", ""}, PartnerCase{"", ""}, PartnerCase{" se", ""}));

class CzechImperfectivePartnerTest : public testing::TestWithParam<PartnerCase> {};

TEST_P(CzechImperfectivePartnerTest, GivesTheImperfective) {
  const PartnerCase& c = GetParam();
  EXPECT_EQ(CzechImperfectivePartner(Utf8ToCodePage(c.verb, "CP1250")), Utf8ToCodePage(c.partner, "CP1250"))
      << c.verb;
}

INSTANTIATE_TEST_SUITE_P(Verbs, CzechImperfectivePartnerTest,
                         testing::Values(PartnerCase{"ukázat", "ukazovat"}, PartnerCase{"vzít", "brát"},
                                         PartnerCase{"vrátit se", "vracet se"},
                                         // Two imperfectives share it: the prefixed one.
                                         PartnerCase{"zapsat", "zapisovat"},
                                         // Imperfectives and words the list lacks.
                                         PartnerCase{"číst", ""}, PartnerCase{"stůl", ""},
                                         PartnerCase{"", ""}, PartnerCase{" se", ""}));

}  // namespace
