// Placeholders of program messages: how much of a text's start is one.
#include "2-foundation/format_placeholder.h"

#include <gtest/gtest.h>

namespace {

// Checks how many leading characters of a text form one message placeholder, with 0 when none
// starts there. The table pairs texts with lengths that leave out trailing punctuation, so "%s:"
// gives 2; the second test asks whether a placeholder fills the whole text.
TEST(FormatPlaceholder, LengthAtTheStart) {
  const struct {
    const char* text;
    size_t length;
  } cases[] = {
      {"%s", 2},
      {"%s'", 2},
      {"%s:", 2},
      {"%d.", 2},
      {"%u)", 2},
      {"%ld", 3},
      {"%llu", 4},
      {"%zu,", 3},
      {"%1$s", 4},
      {"%2$d'", 4},
      {"%%", 2},
      {"%-10s", 5},
      {"%.*s", 4},
      {"%*.*f", 5},
      {"%08.3f", 6},
      {"%'d", 3},
      {"%#x", 3},
      {"${HOME}", 7},
      {"${VAR}'", 6},
      {"{0}", 3},
      {"{1}.", 3},
      {"{}", 2},
      {"{name}", 6},
      // no placeholder: a per cent, a word after the sign, open braces
      {"%", 0},
      {"% of", 0},
      {"%increase", 0},
      {"%sx", 0},
      {"%1s2", 0},
      {"%y", 0},
      {"${}", 0},
      {"${1}", 0},
      {"${HOME", 0},
      {"{a b}", 0},
      {"{", 0},
      {"50%", 0},
      {"$HOME", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPlaceholderLength(c.text), c.length) << c.text;
}

TEST(FormatPlaceholder, WholeTextIsOnePlaceholder) {
  for (const char* text : {"%s", "%1$s", "%-10s", "%.*s", "%%", "${VAR}", "{0}"})
    EXPECT_TRUE(IsFormatPlaceholder(text)) << text;
  // "%s." and "{0}." start with a placeholder but fail because a full stop follows; "'%s'" already
  // fails at its first character.
  for (const char* text : {"", "%s'", "'%s'", "%s.", "{0}.", "s"})
    EXPECT_FALSE(IsFormatPlaceholder(text)) << text;
}

}  // namespace
