// The present of "быть" Russian leaves out: "это" opening a clause with no
// verb, "это не", and "нет" before a word.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "2-foundation/code_page.h"
#include "2-foundation/feature_set.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/passes/wordrules/word_rules_fixture.h"

namespace {

std::string Ru(const char* utf8) { return Utf8ToCodePage(utf8, "CP1251"); }

constexpr uint32_t kFinite = 0x8000010;

struct CopulaCase {
  const char* text;
  const char* verb;   // a word given a verb reading; "" for none
  int word;           // the phrase looked at
  const char* said;   // what it must say once settled; "" when left alone
  int alsoWord;       // a second phrase settled with it; -1 for none
  const char* alsoSaid;
};

TEST(RussianCopulaTest, ThePresentOfBeTakesItsPlace) {
  FixtureWordServices dict;
  VariantLimitScope limit(3);
  LanguageScope scope("RU");
  const CopulaCase cases[] = {
      {"Это файл .", "", 0, "to je", -1, ""},
      {"Готово , это файл", "", 2, "to je", -1, ""},
      {"это не файл .", "", 0, "to", 1, "nen\xED"},
      {"Нет файла .", "", 0, "nen\xED", -1, ""},
      {"У нас нет времени", "", 2, "nen\xED", -1, ""},
      // A verb in the clause: "это" is "this" or the subject of that verb.
      {"Это окно открыто и работает", "работает", 0, "", -1, ""},
      // Not at a clause's start: a demonstrative.
      {"Я вижу это окно", "", 2, "", -1, ""},
      // Alone or before punctuation: "no".
      {"Нет , спасибо", "", 0, "", -1, ""},
      {"нет", "", 0, "", -1, ""},
      // "это не" at the sentence's end says nothing more.
      {"это не", "", 0, "", -1, ""},
  };
  for (const CopulaCase& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, Ru(c.text));
    for (int i = 0; i < phrases.GetSize(); ++i)
      if (*c.verb != '\0' && phrases[i].codes[0] == Ru(c.verb)) phrases[i].features.Add(kFinite);
    phrases.ApplyWordRules();
    ASSERT_LT(c.word, phrases.GetSize()) << c.text;
    if (*c.said == '\0') {
      EXPECT_EQ(phrases[c.word].fixed, 0) << c.text;
    } else {
      EXPECT_EQ(phrases[c.word].fixed, 1) << c.text;
      EXPECT_EQ(VariantOf(phrases, c.word).text, c.said) << c.text;
    }
    if (c.alsoWord >= 0) {
      EXPECT_EQ(phrases[c.alsoWord].fixed, 1) << c.text;
      EXPECT_EQ(VariantOf(phrases, c.alsoWord).text, c.alsoSaid) << c.text;
    }
  }
}

TEST(RussianCopulaTest, OtherSourcesAndTheReverseDirectionAreLeftAlone) {
  FixtureWordServices dict;
  VariantLimitScope limit(3);
  for (const auto& [code, reverse] : {std::pair{"RU", 1}, std::pair{"GR", 0}}) {
    LanguageScope scope(code, reverse);
    CPhraseArray phrases;
    Tokens(phrases, Ru("Это файл"));
    phrases.ApplyWordRules();
    EXPECT_EQ(phrases[0].fixed, 0) << code << reverse;
  }
}

}  // namespace
