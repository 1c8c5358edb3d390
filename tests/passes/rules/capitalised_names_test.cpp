// Capitalised words inside a sentence taken as names: pairs of a first name
// and a surname through the names table, and common words written with a
// capital.
#include "4-translation/passes/rules/capitalised_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/rules/engine_words_fixture.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"

namespace {

using Texts = std::vector<std::string>;

struct NameVar {
  std::string text;
  int record = 0;
  std::string classes = " ";
};
TRN_PRINT_FIELDS(NameVar, 3)

struct NameWord {
  std::string code;
  std::vector<NameVar> variants;  // score 100
  std::string reading = "";       // first reading; empty: none
  std::string parseWord = "=";    // "=" the code itself
};
TRN_PRINT_FIELDS(NameWord, 4)

class CapitalisedNamesTest : public EngineWordsTest {
 protected:
  void Make(const std::vector<NameWord>& words) {
    Phrases().DeleteAll();
    for (const NameWord& w : words) {
      CPhrase& phrase = Phrases().AddPhrase();
      phrase.SetToken(w.code, 1, -1);
      phrase.AddVariant(w.code, 0, 0, "", "");
      for (const NameVar& v : w.variants) phrase.AddVariant(v.text, 100, v.record, " ", v.classes);
      if (!w.reading.empty()) phrase.parseInfo.tags = {w.reading};
      phrase.parseInfo.text1 = w.parseWord == "=" ? w.code : w.parseWord;
    }
  }
  // The name variants of every phrase as "text/classes", joined by "+".
  Texts Names() {
    Texts out;
    for (int i = 0; i < Phrases().GetSize(); ++i) {
      const CPhrase& phrase = Phrases()[i];
      std::string names;
      for (int k = 0; k < phrase.GetVariantCount(); ++k) {
        std::string text, marks, classes;
        int score = 0, record = 0;
        phrase.GetVariant(k, text, score, record, marks, classes);
        if (record != -154) continue;
        EXPECT_EQ(score, 20000);
        EXPECT_EQ(marks, "");
        if (!names.empty()) names += '+';
        names += text + "/" + classes;
      }
      out.push_back(names);
    }
    return out;
  }
};

struct PairCase {
  const char* name;
  std::vector<NameWord> words;
  Texts names;
};
TRN_PRINT_FIELDS(PairCase, 3)

class NamePairTest : public CapitalisedNamesTest, public testing::WithParamInterface<PairCase> {
 protected:
  void SetUp() override {
    CapitalisedNamesTest::SetUp();
    dict_.names = {{"John", {"John", "H"}},
                   {"BROWN", {"Brown", "H"}},
                   {"Times", {"Times", "H"}},
                   {"Anna", {"Anna", "O"}},
                   {"Paris", {CP1250("Paříž"), "H"}}};
  }
  LanguageScope language_{"EN"};
};

TEST_P(NamePairTest, NamesPairs) {
  const PairCase& c = GetParam();
  Make(c.words);
  EXPECT_EQ(ResolveNamePairs(Phrases()), 0);
  EXPECT_EQ(Names(), c.names);
}

const NameWord kI{"I", {{CP1250("já")}}, "NH PRON"};
const NameWord kMet{"met", {{"potkal"}}, "VA V PAST"};
const NameWord kSaw{"saw", {{CP1250("viděl")}}, "VA V PAST"};
const NameWord kYesterday{"yesterday", {{CP1250("včera")}}, "ADV"};

INSTANTIATE_TEST_SUITE_P(
    Pairs, NamePairTest,
    testing::Values(
        // The surname takes the first name's grammar code.
        PairCase{"FirstNameAndSurname",
                 {kI, kMet, {"John", {}, ">N N"}, {"Smith", {}, "NH N"}, kYesterday},
                 {"", "", "John/#H", "Smith/#H", ""}},
        PairCase{"FirstNameWithCommonWordKeepsIt",
                 {kI, kMet, {"John", {{CP1250("záchod"), 3}}, "NH N"}, {"Smith", {}, "NH N"}},
                 {"", "", "", "Smith/#H"}},
        // A title two places back lets a surname that does not look like a
        // name through; another capitalised word there does not.
        PairCase{"TitleBeforePair",
                 {kSaw, {"Mr.", {{"pan"}}}, {"Jim", {}, "NH N"}, {"BROWN", {}, "NH N"}},
                 {"", "", "Jim/#H", ""}},
        PairCase{"CapitalBeforePair",
                 {kSaw, {"Dr", {{"dr."}}}, {"Jim", {}, "NH N"}, {"BROWN", {}, "NH N"}},
                 {"", "", "", ""}},
        PairCase{"ArticleFirstIsLeftAlone",
                 {{"read", {{CP1250("číst")}}}, {"The", {}}, {"Times", {}, "NH N"}},
                 {"", "", ""}},
        // A possessive name before a noun takes the table's form as an
        // attribute.
        PairCase{"AttributiveName",
                 {kSaw, {"Anna", {}, "NH N"}, {"Paris", {}, ">N N"}, {"hotels", {{"hotely"}}, "NH N"}},
                 {"", "Anna/#O", CP1250("Paříž/B"), ""}},
        // Both words known only in other cases: nothing to settle.
        PairCase{"NeitherInTable", {kSaw, {"Bob", {}}, {"Smith", {}}}, {"", "", ""}}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(CapitalisedNamesTest, PairsOnlyForEnglishForward) {
  dict_.names = {{"John", {"John", "H"}}};
  for (const auto& [code, reverse] : {std::pair{"DE", 0}, std::pair{"EN", 1}}) {
    LanguageScope language(code, reverse);
    Make({kMet, {"John", {}}, {"Smith", {}}});
    ResolveNamePairs(Phrases());
    EXPECT_EQ(Names(), (Texts{"", "", ""})) << code << reverse;
  }
}

TEST_F(CapitalisedNamesTest, PossessiveLookup) {
  LanguageScope language("EN");
  dict_.names = {{"Jones", {"Jones", "H"}}};
  struct Case {
    std::vector<NameWord> words;
    int index;
    int bits;
  } cases[] = {
      {{{"Jones'", {}}, {"car", {}}}, 0, 3},
      {{{"Jones", {}, ">N N"}, {"car", {}}}, 0, 3},
      {{{"Jones", {}, ">N N"}, {"Car", {}}}, 0, 1},
      {{{"Jones", {}, ">N N"}}, 0, 3},
      {{{"Smith", {}, ">N N"}, {"car", {}}}, 0, 2},
      {{{"J", {}}}, 0, 0},
      {{{"Jones", {}}}, 4, 0},
  };
  for (const Case& c : cases) {
    Make(c.words);
    std::string translation = "x", grammar = "x", reading = "x";
    int number = 7;
    EXPECT_EQ(LookupNameAt(Phrases(), c.index, translation, grammar, number, reading), c.bits) << c.words[0].code;
    EXPECT_EQ(number, 0);
    if ((c.bits & 1) != 0) {
      EXPECT_EQ(translation, "Jones");
      EXPECT_EQ(grammar, "#H");
    } else {
      EXPECT_EQ(translation, "");
      EXPECT_EQ(grammar, "");
    }
  }
}

struct MarkCase {
  const char* name;
  std::vector<NameWord> words;
  Texts names;
};
TRN_PRINT_FIELDS(MarkCase, 3)

class MarkNamesTest : public CapitalisedNamesTest, public testing::WithParamInterface<MarkCase> {
 protected:
  void SetUp() override {
    CapitalisedNamesTest::SetUp();
    // Records 1.. in the order of the lower-cased headwords: bill, Elan,
    // gate, then the accented one.
    dict_.Add("bill", CP1250("účet"))
        .Add("Elan", "Elan")
        .Add(CP1250("élan"), CP1250("elán"))
        .Add("gate", CP1250("brána"));
  }
  LanguageScope language_{"EN"};
};

TEST_P(MarkNamesTest, MarksNames) {
  const MarkCase& c = GetParam();
  Make(c.words);
  const int changed = MarkCapitalisedNames(Phrases());
  EXPECT_EQ(Names(), c.names);
  EXPECT_EQ(changed != 0, c.names != Texts(c.names.size()));
}

const NameWord kWe{"we", {{"my"}}, "NH PRON"};
const NameWord kBill{"Bill", {{CP1250("účet"), 1}}, "NH N"};
const NameWord kGates{"Gates", {{CP1250("brány"), 3}}, "NH N"};
const NameWord kComma{",", {{","}}};

TEST_F(CapitalisedNamesTest, WithoutTheAnalysisTheWordAsWrittenStandsForTheParseWord) {
  // No parse word comes with the analysis off: a capitalised word inside
  // the sentence is still a name, unless the sentence is a title, where
  // every word has a capital.
  dict_.Add("bill", CP1250("účet"));
  LanguageScope language{"EN"};
  const std::vector<NameWord> words = {{"we", {{"my"}}, "", ""},
                                       {"met", {{"potkal"}}, "", ""},
                                       {"Bill", {{CP1250("účet"), 1}}, "", ""}};
  const struct {
    int title;
    const char* name;
  } cases[] = {{0, "Bill/H"}, {1, ""}};
  for (const auto& c : cases) {
    Make(words);
    Phrases().titleCase = c.title;
    MarkCapitalisedNames(Phrases());
    EXPECT_EQ(Names(), Texts({"", "", c.name})) << c.title;
  }
}

TEST_F(CapitalisedNamesTest, WithoutTheAnalysisANounAfterADeterminerIsATerm) {
  // "this License applies": a dictionary noun written with a capital after
  // a determiner keeps its translation; without the determiner, without a
  // noun sense, or before a noun it modifies ("the Info file"), it is still
  // a name.
  dict_.Add("bill", CP1250("účet"));
  LanguageScope language{"EN"};
  const NameVar noun{CP1250("účet"), 1, "A"};
  const NameVar unclassed{CP1250("účet"), 1, " "};
  const struct {
    const char* before;
    NameVar sense;
    const char* name;
  } cases[] = {
      {"the", noun, ""},       {"this", noun, ""},    {"your", noun, ""},
      {"met", noun, "Bill/H"}, {"a", noun, "Bill/H"}, {"the", unclassed, "Bill/H"},
  };
  for (const auto& c : cases) {
    Make({{"we", {{"my"}}, "", ""}, {c.before, {{"x"}}, "", ""}, {"Bill", {c.sense}, "", ""}});
    MarkCapitalisedNames(Phrases());
    EXPECT_EQ(Names(), Texts({"", "", c.name})) << c.before << " " << c.sense.classes;
  }
  // Before a noun it modifies, a name without a subject letter.
  Make({{"we", {{"my"}}, "", ""},
        {"the", {{"x"}}, "", ""},
        {"Bill", {noun}, "", ""},
        {"file", {{"soubor", 2, "A"}}, "", ""}});
  MarkCapitalisedNames(Phrases());
  EXPECT_EQ(Names(), Texts({"", "", "Bill/", ""}));
  // Capitals in a row are one name ("the Midnight Commander").
  Make({{"we", {{"my"}}, "", ""}, {"the", {{"x"}}, "", ""}, {"Bill", {noun}, "", ""}, kGates});
  MarkCapitalisedNames(Phrases());
  EXPECT_EQ(Names(), Texts({"", "", "Bill/H", "Gates/"}));
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkNamesTest,
    testing::Values(
        MarkCase{"InsideSentence", {kWe, kMet, kBill}, {"", "", "Bill/H"}},
        // The second of two capitalised words gets no class of its own.
        MarkCase{"TwoCapitals", {kWe, kMet, kBill, kGates}, {"", "", "Bill/H", "Gates/"}},
        MarkCase{"SentenceStart", {kBill, kMet, kWe}, {"", "", ""}},
        MarkCase{"AfterComma", {{"yes", {{"ano"}}}, kComma, kBill}, {"", "", ""}},
        // The dictionary writes the word with a capital: a proper noun already.
        MarkCase{"KnownProperNoun", {kWe, kMet, {"Elan", {{"elan", 2}}, "NH N"}}, {"", "", ""}},
        MarkCase{"VerbReadingPassedOver", {kWe, {"Bill", {{CP1250("účtovat"), 1}}, "VA V"}}, {"", ""}},
        MarkCase{
            "LowerCaseParseWord", {kWe, kMet, {"Bill", {{CP1250("účet"), 1}}, "NH N", "bill"}}, {"", "", ""}},
        MarkCase{"CapitalisedTranslationLeft", {kWe, kMet, {"Bill", {{"Bill", 1}}, "NH N"}}, {"", "", ""}},
        // A capital above 0x80 ("É") is a letter: inside the sentence it is
        // a name, and the word after it follows it as a second capital.
        MarkCase{"LetterAboveAscii",
                 {kWe, kMet, {CP1250("Élan"), {{CP1250("elán"), 4}}, "NH N"}, kBill},
                 {"", "", CP1250("Élan/H"), "Bill/"}}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

}  // namespace
