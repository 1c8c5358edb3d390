// A Russian noun's number from its ending: the lexicon reads every form to
// its lemma, and the Czech noun follows the plural the ending shows.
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

std::string RuNoun(const char* utf8) { return Utf8ToCodePage(utf8, "CP1251"); }

TEST(RussianNounNumberTest, PluralEndings) {
  const struct {
    const char* form;
    const char* lemma;
    bool plural;
  } cases[] = {
      // Endings only the plural has.
      {"файлов", "файл", true},     {"Файлами", "файл", true},     {"ошибках", "ошибка", true},
      {"версиям", "версия", true},  {"случаев", "случай", true},   {"полями", "поле", true},
      {"значений", "значение", true}, {"версий", "версия", true},
      // "-ы", "-и" of a masculine noun ending in a consonant or "й".
      {"файлы", "файл", true},      {"диски", "диск", true},       {"случаи", "случай", true},
      // Either number: a feminine's or a soft noun's "-и", "-ы"; "-а".
      {"версии", "версия", false},  {"ошибки", "ошибка", false},   {"памяти", "память", false},
      {"файла", "файл", false},     {"окна", "окно", false},
      // The lemma itself, another word's form, nothing.
      {"файл", "файл", false},      {"столов", "файл", false},     {"", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRussianPluralNoun(RuNoun(c.form), RuNoun(c.lemma)), c.plural) << c.form;
}

TEST(RussianNounNumberTest, FormsThatCanOnlyBeTheNominative) {
  const struct {
    const char* form;
    const char* lemma;
    bool nominative;
  } cases[] = {
      // The lemma in "-а", "-я", in any letters' case.
      {"ошибка", "ошибка", true},  {"Ошибка", "ошибка", true},  {"версия", "версия", true},
      // Forms the accusative shares, or other forms.
      {"ошибку", "ошибка", false}, {"файл", "файл", false},     {"окно", "окно", false},
      {"файла", "файл", false},    {"версии", "версия", false}, {"я", "я", false},
      {"", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsRussianNominativeOnly(RuNoun(c.form), RuNoun(c.lemma)), c.nominative) << c.form;
}

TEST(RussianNounNumberTest, GenitiveEndings) {
  const struct {
    const char* form;
    const char* lemma;
    uint32_t number;
  } cases[] = {
      {"файлов", "файл", feature::kPlural},
      {"случаев", "случай", feature::kPlural},
      {"версий", "версия", feature::kPlural},
      {"значений", "значение", feature::kPlural},
      {"файла", "файл", feature::kSingular},
      {"устройства", "устройство", feature::kSingular},
      {"поля", "поле", feature::kSingular},
      {"системы", "система", feature::kSingular},
      {"версии", "версия", feature::kSingular},
      // Nouns in "-ь" of either gender.
      {"записи", "запись", feature::kSingular},
      {"словаря", "словарь", feature::kSingular},
      {"записей", "запись", feature::kPlural},
      {"пользователей", "пользователь", feature::kPlural},
      {"записью", "запись", 0},
      // No genitive ending, the lemma itself, another word's form.
      {"файлы", "файл", 0},
      {"файлом", "файл", 0},
      {"система", "система", 0},
      {"столов", "файл", 0},
      {"", "", 0},
      // The bare stem of "-а", "-о" nouns, with or without a vowel put in.
      {"строк", "строка", feature::kPlural},
      {"слов", "слово", feature::kPlural},
      {"ошибок", "ошибка", feature::kPlural},
      {"окон", "окно", feature::kPlural},
      {"ошибук", "ошибка", 0},
      {"ошибкок", "ошибка", 0},
      {"ош", "оша", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RussianGenitiveNumber(RuNoun(c.form), RuNoun(c.lemma)), c.number) << c.form;
}

TEST(RussianNounNumberTest, InstrumentalEndings) {
  const struct {
    const char* form;
    const char* lemma;
    uint32_t number;
  } cases[] = {
      {"учителем", "учитель", feature::kSingular},
      {"файлом", "файл", feature::kSingular},
      {"проблемой", "проблема", feature::kSingular},
      {"частью", "часть", feature::kSingular},
      {"словарём", "словарь", feature::kSingular},
      {"файлами", "файл", feature::kPlural},
      {"друзьями", "друг", feature::kPlural},
      // Other cases, the lemma itself, another word's form, too short.
      {"файла", "файл", 0},
      {"учителя", "учитель", 0},
      {"дом", "дом", 0},
      {"столом", "файл", 0},
      {"ем", "есть", 0},
      {"", "", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RussianInstrumentalNumber(RuNoun(c.form), RuNoun(c.lemma)), c.number) << c.form;
}

TEST(RussianNounNumberTest, AGenitiveIsMarkedOnlyAfterANounAndCountedAfterTwoToFour) {
  FixtureWordServices dict;
  VariantLimitScope limit(3);
  LanguageScope scope("RU");
  const struct {
    const char* text;
    const char* classes[3];  // of each word's Czech sense
    uint32_t wanted;         // the last word's target features, 0 for none
  } cases[] = {
      {"список плохих блоков", {"A", "B", "A"}, feature::kNoun | feature::kPlural | (feature::kCase1 << 1)},
      {"размер файла", {"A", "A", nullptr}, feature::kNoun | feature::kSingular | (feature::kCase1 << 1)},
      // After a verb or a preposition the case is theirs to give.
      {"удалено файлов", {"C", "A", nullptr}, feature::kNoun | feature::kPlural},
      // What "нет" says is missing stays a genitive in the plural ("není
      // souborů"); the singular is the subject of "není".
      {"нет файлов", {"C", "A", nullptr}, feature::kNoun | feature::kPlural | (feature::kCase1 << 1)},
      {"Нет новых блоков", {"C", "B", "A"}, feature::kNoun | feature::kPlural | (feature::kCase1 << 1)},
      {"нет файла", {"C", "A", nullptr}, 0},
      {"для файла", {"R", "A", nullptr}, 0},
      // After "два", "три", "четыре", "оба" the singular genitive counts as
      // the Czech plural.
      {"два файла", {" ", "A", nullptr}, feature::kNoun | feature::kPlural},
      {"Четыре новых блока", {" ", "B", "A"}, feature::kNoun | feature::kPlural},
      {"пять файла", {" ", "A", nullptr}, 0},
      // After a number of five and more or a counting word the genitive
      // plural stays one ("pět souborů", "12 souborů", "mnoho souborů").
      {"пять файлов", {" ", "A", nullptr}, feature::kNoun | feature::kPlural | (feature::kCase1 << 1)},
      {"12 файлов", {" ", "A", nullptr}, feature::kNoun | feature::kPlural | (feature::kCase1 << 1)},
      {"много новых блоков", {"P", "B", "A"}, feature::kNoun | feature::kPlural | (feature::kCase1 << 1)},
  };
  const char* lemmas[] = {"блок", "файл"};
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, RuNoun(c.text));
    const int last = phrases.GetSize() - 1;
    for (int i = 0; i <= last; ++i) phrases[i].AddVariant("slovo", 3600, 0, " ", c.classes[i]);
    phrases[last].headword = RuNoun(lemmas[last == 2 ? 0 : 1]);
    phrases.ApplyWordRules();
    const CFeatureSet& target = phrases[last].targetFeatures;
    if (c.wanted == 0) {
      EXPECT_EQ(target.GetCount(), 0) << c.text;
    } else {
      ASSERT_EQ(target.GetCount(), 1) << c.text;
      EXPECT_EQ(target.GetAt(0), c.wanted) << c.text;
    }
  }
}

TEST(RussianNounNumberTest, APluralNounTakesThePluralAndOthersAreLeftAlone) {
  FixtureWordServices dict;
  VariantLimitScope limit(3);
  LanguageScope scope("RU");
  const struct {
    const char* word;
    const char* lemma;
    const char* classes;  // of the Czech sense
    bool plural;
  } cases[] = {
      {"файлы", "файл", "A", true},
      {"файла", "файл", "A", false},
      // The nominative-only form is marked so; the case keeps it from
      // becoming the object of a verb before it.
      {"ошибка", "ошибка", "A", false},
      // An adjective's plural a noun keeps ("данные").
      {"данные", "данные", "A", true},
      // A verb's or an adjective's sense: no noun to count.
      {"новыми", "новый", "B", false},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, RuNoun(c.word));
    phrases[0].headword = RuNoun(c.lemma);
    phrases[0].AddVariant("slovo", 3600, 0, " ", c.classes);
    phrases.ApplyWordRules();
    const CFeatureSet& target = phrases[0].targetFeatures;
    if (c.plural) {
      ASSERT_EQ(target.GetCount(), 1) << c.word;
      EXPECT_EQ(target.GetAt(0), feature::kNoun | feature::kPlural) << c.word;
    } else if (IsRussianNominativeOnly(RuNoun(c.word), RuNoun(c.lemma))) {
      ASSERT_EQ(target.GetCount(), 1) << c.word;
      EXPECT_EQ(target.GetAt(0), feature::kNoun | feature::kSingular | feature::kCase1) << c.word;
    } else {
      EXPECT_EQ(target.GetCount(), 0) << c.word;
    }
  }
  LanguageScope german("GR");
  CPhraseArray phrases;
  Tokens(phrases, RuNoun("файлы"));
  phrases[0].headword = RuNoun("файл");
  phrases[0].AddVariant("slovo", 3600, 0, " ", "A");
  phrases.ApplyWordRules();
  EXPECT_EQ(phrases[0].targetFeatures.GetCount(), 0);
}

}  // namespace
