// Tag parsing and encoding, tag weights, word scores and auxiliary verbs.
#include "2-foundation/gram_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2-foundation/morphology.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Sets the lexicon mode, language code and target the tag functions read.
class TagContext {
 public:
  // The initializer list saves the old globals before the body overwrites them. Only the code's
  // pointer is stored, so the string must outlive the context, as a literal does.
  TagContext(int16_t mode, const char* code, int16_t slovak = 0)
      : mode_(g_nLexiconMode), code_(g_pszLangCode), slovak_(g_bSlovakTarget) {
    g_nLexiconMode = mode;
    g_pszLangCode = code;
    g_bSlovakTarget = slovak;
  }
  // Restores the globals when the scope ends, also when an ASSERT leaves the test early, so no
  // test inherits another's mode.
  ~TagContext() {
    g_nLexiconMode = mode_;
    g_pszLangCode = code_;
    g_bSlovakTarget = slovak_;
  }

 private:
  int16_t mode_;
  const char* code_;
  int16_t slovak_;
};

// Keeps the order in which the set holds its values, so the tests check order as well as content.
std::vector<uint32_t> Parse(const char* tag, const char* text = "") {
  CFeatureSet set;
  ParseGramTag(tag, set, text);
  std::vector<uint32_t> values;
  for (int i = 0; i < set.GetCount(); ++i) values.push_back(set.GetAt(i));
  return values;
}

// The buffer starts with "unchanged", so an expected empty string proves that the encoder wrote a
// terminator. The capacity must not exceed the 16 bytes of the buffer.
std::string Encode(uint32_t value, int capacity = 16) {
  char buffer[16] = "unchanged";
  EncodeGramTag(value, buffer, capacity);
  return buffer;
}

using Values = std::vector<uint32_t>;

// In mode 1 each tag gives one value built from bits. For S2pn these are 0x1 for S, 0x10000 for 2,
// 0x400 for p and 0x4000 for n. The digit's bit doubles with each step: 0x8000 for 1, 0x20000 for
// 3. A final ^ sets the top bit, and a text that is not empty adds 0x100.
TEST(ParseGramTag, CzechTags) {
  TagContext context(1, "EN");
  const struct {
    const char* tag;
    const char* text;
    Values expected;
  } cases[] = {
      {"Vr", "", {0x10 | 0x10000000 | 0x20000 | 0x800}},
      {"A1sx", "", {0x2 | 0x8000 | 0x200 | 0x7800}},
      {"S2pn", "", {0x1 | 0x10000 | 0x400 | 0x4000}},
      {"S1sx", "", {0x1 | 0x8000 | 0x200}},  // x counts only for adjectives
      {"V0", "", {0x10 | 0x800000}},
      {"V1p", "", {0x10 | 0x8000000 | 0x8000 | 0x400 | 0x800}},
      {"Vsfr", "", {0x10 | 0x10000000 | 0x200 | 0x2000 | 0x20000}},
      {"Cc", "", {0x8080}},
      {"Cs", "", {0x10080}},
      {"Ca", "", {0x80}},
      {"S1sm^", "x", {0x80000000 | 0x100 | 0x1 | 0x8000 | 0x200 | 0x800}},
      {"P4pmo", "", {0x4 | 0x40000 | 0x400 | 0x800 | 0x40000000}},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.tag, c.text), c.expected) << c.tag;
}

// In mode 2 one tag can stand for several values, and the language code decides which: Dp gives
// two values under EN but a single one under gr.
TEST(ParseGramTag, SourceTags) {
  {
    TagContext english(2, "EN");
    EXPECT_EQ(Parse("S"), (Values{0x401, 0x8020010}));
    EXPECT_EQ(Parse("Dp"), (Values{0x10400010, 0x2}));
    EXPECT_EQ(Parse("G"), (Values{0x20000010, 0x2, 0x1}));
    EXPECT_EQ(Parse("0A"), (Values{0x11}));
    EXPECT_EQ(Parse("T2"), (Values{0x20008}));
    EXPECT_EQ(Parse("Cx"), (Values{0x10080}));
    EXPECT_EQ(Parse("Y^"), (Values{0x80000020}));
    EXPECT_EQ(Parse("Q"), Values{});
  }
  {
    TagContext german(2, "gr");
    EXPECT_EQ(Parse("Sp"), (Values{0x401}));
    EXPECT_EQ(Parse("V0"), (Values{0x800010}));
    EXPECT_EQ(Parse("V3s"), (Values{0x10 | 0x8000000 | 0x20000 | 0x200}));
    EXPECT_EQ(Parse("Dp"), (Values{0x10 | 0x10000000 | 0x400000}));
    EXPECT_EQ(Parse("0"), (Values{0x10, 0x2, 0x1}));
    EXPECT_EQ(Parse("T0"), (Values{0x8008}));
    EXPECT_EQ(Parse("F^"), (Values{0x200}));  // never negated
    EXPECT_EQ(Parse("A^"), (Values{0x80000002}));
  }
  // With mode 0 the parser yields nothing, even for a tag that mode 1 understands.
  TagContext none(0, "EN");
  EXPECT_EQ(Parse("S1sm"), Values{});
}

// The encoder has one fixed order of letters: the parser accepts P4pmo, but o is written before
// the gender. A value without a usable word class gives an empty string.
TEST(EncodeGramTag, WritesCzechTags) {
  TagContext context(1, "EN");
  const struct {
    uint32_t value;
    const char* expected;
  } cases[] = {
      {0x10 | 0x800000, "V0"},
      {0x10 | 0x8000000 | 0x20000 | 0x200, "V3s"},
      {0x10 | 0x10000000 | 0x200 | 0x2000, "Vsfr"},
      {0x01 | 0x10000 | 0x400 | 0x4000, "S2pn"},
      {0x10 | 0x1000000 | 0x400, "V-pi"},
      {0x10 | 0x10000000 | 0x600, "V--r"},
      {0x10 | 0x20000000, "V"},
      {0x2 | 0x7800, "A1sw"},  // no single case: 1; several genders: w
      {0x4 | 0x20000 | 0x40000000 | 0x400 | 0x800, "P3pom"},
      {0x20, "Da"},
      {0x03, ""},
      {0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Encode(c.value), c.expected) << std::hex << c.value;
  // The same value gives V0 with 16 bytes. With 9 the result is empty although V0 would fit, so
  // the encoder asks for more room than the tag at hand needs.
  EXPECT_EQ(Encode(0x10 | 0x800000, 9), "");
  // Round trips through the parser for Czech tags.
  for (const char* tag : {"S2pn", "A7sf", "V3s", "Vsfr", "V0", "P4pom", "N1pw"}) {
    const Values values = Parse(tag);
    // Stops the test here if the parser returned nothing, because the next line reads the first
    // value.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(Encode(values[0]), tag);
  }
}

// With the Slovak target the gender bit 0x2000 is dropped beside the plural bit 0x400, giving Vpr,
// but kept beside the singular bit 0x200, giving Vsfr.
TEST(EncodeGramTag, SlovakPluralPastHasNoGender) {
  TagContext context(1, "EN", 1);
  EXPECT_EQ(Encode(0x10 | 0x10000000 | 0x400 | 0x2000), "Vpr");
  EXPECT_EQ(Encode(0x10 | 0x10000000 | 0x200 | 0x2000), "Vsfr");
}

// The whole tag counts, not just its beginning: S1sm weighs 4000 but S1smx nothing, while V0 keeps
// its 2000 with a $ added.
TEST(GetTagPriority, Weights) {
  const struct {
    const char* tag;
    int expected;
  } cases[] = {{"S1sm", 4000}, {"S1sn", 4000}, {"S1smx", 0},   {"S1pf", 3000}, {"V0", 2000}, {"V0$", 2000},
               {"V3s", 1200},  {"V-pi", 0},    {"A1sm", 1100}, {"A2sm", 0},    {"", 0},      {"S2sm", 0}};
  for (const auto& c : cases) EXPECT_EQ(GetTagPriority(c.tag), c.expected) << c.tag;
}

// An exact match scores 5000 as the first entry of the list and 4999 as the second, so the earlier
// entry wins a tie. A match that differs only in case gives 4500, still far above the 300 or less
// of words that merely resemble each other.
TEST(ScoreWordMatch, Table) {
  const struct {
    const char* list;
    const char* word;
    int expected;
  } cases[] = {
      {CP1250("dům,domy"), CP1250("dům"), 5000},
      {CP1250("dům,domy"), "domy", 4999},
      // The soft adjective's own lemma before the hard one's plural form.
      {CP1250("vstupní,vstupní"), CP1250("vstupní"), 5000},
      {CP1250("vstupný,vstupní"), CP1250("vstupní"), 4999},
      {"dom", "dum", 300},
      {"dom", "domov", 100},
      {"dom", "DOM", 4500},
      {CP1250("dům"), CP1250("DŮM"), 4500},
      {"domek", "dom", 100},
      {"domov", "domovina", 100},
      {"domov", "domovin", 200},
      {"abc,x", "xyz", 100},
      {"", "", 5000},
      {"ab", "", 100},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScoreWordMatch(c.list, c.word), c.expected) << c.list << " " << c.word;
}

// Where in the text an auxiliary stands: at the start, at the end, cut off
// by the end, or only nearly there.
TEST(AuxiliaryVerbs, FoundAtEveryPlaceOfTheText) {
  TagContext czech(1, "EN", 0);
  const struct {
    const char* text;
    int inner;
  } cases[] = {
      {"", 0},
      {" ", 0},
      {" by", 1},
      {" b", 0},
      {"udělal by", 1},
      {"udělal bys to", 1},
      {"udělal byt", 1},  // " by" begins the word
      {"byt", 0},
      {CP1250("budeš"), 0},
      {CP1250("budeš "), 1},
      {CP1250("já budu psát"), 1},
      {"budu", 0},
      {"psal jste", 1},
      {"psal js", 0},
      {"psal (-.p.)", 1},
      {"psal (-.p", 0},
      {"bbudou psát", 1},
      {"kabát", 0},
  };
  // The forms differ in the blanks they need. "by" needs one in front but none behind, so "byt"
  // counts only after a blank. "budeš" needs one behind but none in front, so it is found at the
  // start of the text and "budou" even inside "bbudou".
  for (const auto& c : cases) EXPECT_EQ(HasInnerAuxiliaryVerb(c.text), c.inner) << c.text;
  // At the very start of the text "bys" counts only with a blank after it.
  EXPECT_EQ(HasAuxiliaryVerb("bys "), 1);
  EXPECT_EQ(HasAuxiliaryVerb("bys"), 0);
  EXPECT_EQ(HasAuxiliaryVerb("jsme tu"), 1);
}

// A leading "jsem" or "som" is seen only by HasAuxiliaryVerb, not by the inner check. The target
// flag selects the verb list, so each language's form is unknown to the other.
TEST(AuxiliaryVerbs, CzechAndSlovak) {
  {
    TagContext czech(1, "EN", 0);
    EXPECT_EQ(HasAuxiliaryVerb("jsem doma"), 1);
    EXPECT_EQ(HasInnerAuxiliaryVerb("jsem doma"), 0);
    EXPECT_EQ(HasAuxiliaryVerb("byl jsem"), 1);
    EXPECT_EQ(HasInnerAuxiliaryVerb(CP1250("budeš psát")), 1);
    EXPECT_EQ(HasAuxiliaryVerb(CP1250("dobrý den")), 0);
    EXPECT_EQ(HasAuxiliaryVerb("som doma"), 0);
  }
  TagContext slovak(1, "EN", 1);
  EXPECT_EQ(HasAuxiliaryVerb("som doma"), 1);
  EXPECT_EQ(HasInnerAuxiliaryVerb("som doma"), 0);
  EXPECT_EQ(HasInnerAuxiliaryVerb(CP1250("budú robiť")), 1);
  EXPECT_EQ(HasAuxiliaryVerb("jsem doma"), 0);
}

}  // namespace
