// "на", "за", "в" before an accusative: the Czech sense that governs it.
#include <gtest/gtest.h>

#include <string>

#include "2-foundation/code_page.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/passes/wordrules/word_rules_fixture.h"

namespace {

std::string RuWords(const char* utf8) { return Utf8ToCodePage(utf8, "CP1251"); }

TEST(RussianPrepositionCaseTest, AccusativeFormsAfterAPreposition) {
  const struct {
    const char* form;
    const char* lemma;
    bool accusative;
  } cases[] = {
      // The lemma as it stands: a masculine in a consonant or "-й", a
      // feminine in "-ь".
      {"сервер", "сервер", true},  {"Файл", "файл", true},      {"край", "край", true},
      {"сеть", "сеть", true},      {"папку", "папка", true},    {"неделю", "неделя", true},
      {"файлы", "файл", true},
      // Their prepositional and other cases.
      {"сервере", "сервер", false}, {"сети", "сеть", false},    {"папке", "папка", false},
      {"файлах", "файл", false},   {"файла", "файл", false},   {"папка", "папка", false},
      // A neuter or an indeclinable noun says nothing by its form.
      {"поле", "поле", false},     {"меню", "меню", false},    {"окно", "окно", false},
      {"", "", false},             {"у", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsRussianAccusativeAfterPreposition(RuWords(c.form), RuWords(c.lemma)), c.accusative) << c.form;
}

TEST(RussianPrepositionCaseTest, TheSenseOfTheCaseComesFirst) {
  FixtureWordServices dict;
  VariantLimitScope limit(3);
  LanguageScope scope("RU");
  const struct {
    const char* text;
    const char* lemma;      // of the word after the preposition
    const char* classes;    // of that word's Czech sense
    const char* wanted;     // the preposition's first sense afterwards
    bool countedInFour;     // the numeral's sense governs the accusative
  } cases[] = {
      {"на сервер", "сервер", "A", "na4", false},
      {"на сервере", "сервер", "A", "na6", false},
      {"на неделю", "неделя", "A", "na4", false},
      {"в папку", "папка", "A", "do", false},
      {"в папке", "папка", "A", "v", false},
      {"за два", "два", "N", "za4", true},
      {"на пять", "пять", "N", "na4", false},
      // Times and measures after "в" keep "v".
      {"в понедельник", "понедельник", "A", "v", false},
      {"в два", "два", "N", "v", false},
      // A verb's sense after it: nothing to read.
      {"на работал", "работать", "C", "na6", false},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, RuWords(c.text));
    ASSERT_EQ(phrases.GetSize(), 2) << c.text;
    CPhrase& preposition = phrases[0];
    const std::string text = c.text;
    if (!text.starts_with("в ")) {
      const std::string czech = text.starts_with("на ") ? "na" : "za";
      preposition.AddVariant(czech + "6", 5000, 0, " 6", "6");
      preposition.AddVariant(czech + "4", 4999, 0, " 4", "4");
    } else {
      preposition.AddVariant("v", 5000, 0, " 6", "6");
      preposition.AddVariant("do", 4999, 0, " 2", "2");
    }
    phrases[1].headword = RuWords(c.lemma);
    phrases[1].AddVariant("slovo", 3600, 0, " ", c.classes);
    phrases.ApplyWordRules();
    EXPECT_EQ(VariantOf(phrases, 0).text, c.wanted) << c.text;
    EXPECT_EQ(VariantOf(phrases, 1).classes.find('4') != std::string::npos, c.countedInFour) << c.text;
  }
  // Another source language keeps the order.
  LanguageScope german("GR");
  CPhraseArray phrases;
  Tokens(phrases, RuWords("на сервер"));
  phrases[0].AddVariant("na6", 5000, 0, " 6", "6");
  phrases[0].AddVariant("na4", 4999, 0, " 4", "4");
  phrases[1].headword = RuWords("сервер");
  phrases[1].AddVariant("slovo", 3600, 0, " ", "A");
  phrases.ApplyWordRules();
  EXPECT_EQ(VariantOf(phrases, 0).text, "na6");
}

}  // namespace
