#include "4-translation/passes/analysis/parse_tags.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/print_fields.h"

namespace {

struct TagCase {
  const char* tags;
  const char* classes;
  const char* letters;
};
TRN_PRINT_FIELDS(TagCase, 3)

class ParseTagsTest : public testing::TestWithParam<TagCase> {};

TEST_P(ParseTagsTest, MapsReadingToClassLetters) {
  const TagCase& c = GetParam();
  EXPECT_EQ(MapParseTagsToClasses(c.tags, c.classes), c.letters) << "tags \"" << c.tags << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ParseTagsTest,
    testing::Values(
        // The three-way tag and the pair of its halves.
        TagCase{"&>N N NH N", "", "AB"}, TagCase{"&>N N &NH N", "", "AB"},
        // The adverb-led tag holds neither: the earliest tag decides, and an
        // adjective variant collects the other letters in tag order.
        TagCase{"&AH ADV >N N NH N", "", "P"}, TagCase{"&AH ADV >N N NH N", "AB", "PBA"},
        TagCase{"VA V PAST", "", "C"}, TagCase{"&VP EN", "", "B"}, TagCase{"VP EN", "", "B"},
        TagCase{"NH A ABS", "", "B"}, TagCase{"AH ADV", "", "P"}, TagCase{">N ADV", "", "BP"},
        // Noun and verb at once: the variant's own letters, else not an adjective.
        TagCase{"NH N SG VA V PRES", "", "!b"}, TagCase{"NH N SG VA V PRES", "AC", "AC"},
        TagCase{"NH A VA V", "B", "!b"},
        // A requirement wins over everything found before it.
        TagCase{"!c AH PREP", "", "!c"}, TagCase{"!a", "", "!a"},
        // A past participle comes before every other tag.
        TagCase{"NH N PL EN", "", "B"},
        TagCase{"NH N SG", "", "A"}, TagCase{"N< PREP", "", ""}, TagCase{"", "", ""},
        TagCase{"AH ADV VA V", "BC", "PC"}, TagCase{"AH ADV VA V", "B", "P"}),
    NamedBy([](const TagCase& c) { return std::string(c.tags) + "_" + c.classes; }));

}  // namespace
