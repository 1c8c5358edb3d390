// The Russian verb rules of the word-level pass: "не" joined to its verb,
// the past form's gender and number, the infinitive kept.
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

std::string RuVerb(const char* utf8) { return Utf8ToCodePage(utf8, "CP1251"); }

constexpr uint32_t kPast = 0x10000010;
constexpr uint32_t kRussianVerbsFinite = 0x8000010;
constexpr uint32_t kInfinitive = 0x800010;
constexpr uint32_t kSingular = feature::kSingular;
constexpr uint32_t kThird = 0x20000;

TEST(RussianVerbRulesTest, PastFormsGiveGenderAndNumber) {
  const struct {
    const char* form;
    uint32_t wanted;
  } cases[] = {
      {"читал", kSingular | feature::kMasculineAnimate},
      {"читала", kSingular | feature::kFeminine},
      {"Читало", kSingular | feature::kNeuter},
      {"читали", feature::kPlural},
      // Reflexive endings after the past ending.
      {"открылась", kSingular | feature::kFeminine},
      {"открылся", kSingular | feature::kMasculineAnimate},
      {"открылись", feature::kPlural},
      // Masculine forms without "-л".
      {"мог", kSingular | feature::kMasculineAnimate},
      {"нёс", kSingular | feature::kMasculineAnimate},
      // A vowel after no "л", too short a word: no past form.
      {"книга", 0},
      {"читаю", 0},
      {"я", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RussianPastAgreement(RuVerb(c.form)), c.wanted) << c.form;
}

TEST(RussianVerbRulesTest, InfinitiveEndings) {
  const struct {
    const char* form;
    bool infinitive;
  } cases[] = {
      {"читать", true}, {"идти", true}, {"мочь", true}, {"учиться", true}, {"Открыть", true},
      {"читает", false}, {"ночь", true},  // the ending alone cannot tell; the rule asks for a verb reading too
      {"ть", false},    {"", false},     {"мать", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRussianInfinitive(RuVerb(c.form)), c.infinitive) << c.form;
}

TEST(RussianVerbRulesTest, PoliteImperativeEndings) {
  const struct {
    const char* form;
    bool imperative;
  } cases[] = {
      {"Используйте", true}, {"введите", true},  {"оставьте", true}, {"вернитесь", true},
      {"говорите", true},  // the present shares it; the rule looks for "вы"
      {"читаете", false},    {"читает", false},  {"сайт", false},    {"те", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRussianPoliteImperative(RuVerb(c.form)), c.imperative) << c.form;
}

TEST(RussianVerbRulesTest, PresentThirdPersonEndings) {
  const struct {
    const char* form;
    uint32_t number;
  } cases[] = {
      {"читает", kSingular},        {"Используется", kSingular}, {"идёт", kSingular},   {"говорит", kSingular},
      {"читают", feature::kPlural}, {"требуются", feature::kPlural}, {"идут", feature::kPlural},
      {"говорят", feature::kPlural}, {"слышат", feature::kPlural},
      // Other persons, other forms, too short a word.
      {"читаешь", 0},               {"читаем", 0},               {"читать", 0},         {"читал", 0},
      {"нет", 0},                   {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RussianPresentThirdPerson(RuVerb(c.form)), c.number) << c.form;
}

struct RuleCase {
  const char* text;
  const char* verb;
  uint32_t reading;  // the verb's source reading
  uint32_t wanted;   // its one target value; 0 for none
  bool neSilent;     // "не" got the blank translation
};

TEST(RussianVerbRulesTest, NegationPastAndInfinitive) {
  FixtureWordServices dict;
  VariantLimitScope limit(3);
  LanguageScope scope("RU");
  const RuleCase cases[] = {
      {"Она читала книгу .", "читала", kPast, kPast | kThird | kSingular | feature::kFeminine, false},
      {"Она не читала книгу .", "читала", kPast, kPast | kThird | kSingular | feature::kFeminine | feature::kMarked,
       true},
      // The first and second persons come from their pronoun, within the
      // clause only.
      {"Я читал книгу .", "читал", kPast, kPast | kSingular | feature::kMasculineAnimate, false},
      {"Вы не читали", "читали", kPast, kPast | feature::kPlural | feature::kMarked, true},
      {"Я знаю , что книга упала", "упала", kPast, kPast | kThird | kSingular | feature::kFeminine, false},
      {"Он не может", "может", kRussianVerbsFinite | 0x20000 | kSingular, feature::kVerb | feature::kMarked, true},
      {"может открыть", "открыть", kInfinitive, kInfinitive, false},
      {"Не удалось открыть", "удалось", kPast, kPast | kThird | kSingular | feature::kNeuter | feature::kMarked,
       true},
      // The polite imperative, the second person plural in Czech; with
      // "вы" before it the same ending is the present.
      {"Используйте программу .", "Используйте", kRussianVerbsFinite, 0x1000000 | 0x10000 | feature::kPlural | feature::kVerb,
       false},
      {"Файл , введите пароль", "введите", kRussianVerbsFinite, 0x1000000 | 0x10000 | feature::kPlural | feature::kVerb, false},
      {"Вы говорите", "говорите", kRussianVerbsFinite, 0, false},
      // A present form opening its clause has no subject to agree with:
      // the third person of its ending.
      {"Используется первая половина", "Используется", kRussianVerbsFinite, kRussianVerbsFinite | kThird | kSingular, false},
      {"Файл , не открываются окна", "открываются", kRussianVerbsFinite, kRussianVerbsFinite | kThird | feature::kPlural | feature::kMarked,
       true},
      // A present form keeps what later passes give it.
      {"Она читает книгу .", "читает", kRussianVerbsFinite | 0x20000 | kSingular, 0, false},
      // "не" before a word that is no verb stays "ne".
      {"не книга .", "книга", feature::kNoun | kSingular, 0, false},
  };
  for (const RuleCase& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, RuVerb(c.text));
    int verb = -1;
    int ne = -1;
    for (int i = 0; i < phrases.GetSize(); ++i) {
      if (phrases[i].codes[0] == RuVerb(c.verb)) verb = i;
      if (phrases[i].codes[0] == RuVerb("не") || phrases[i].codes[0] == RuVerb("Не")) ne = i;
    }
    ASSERT_GE(verb, 0) << c.text;
    phrases[verb].features.Add(c.reading);
    phrases.ApplyWordRules();
    const CFeatureSet& target = phrases[verb].targetFeatures;
    if (c.wanted == 0) {
      EXPECT_EQ(target.GetCount(), 0) << c.text;
    } else {
      ASSERT_EQ(target.GetCount(), 1) << c.text;
      EXPECT_EQ(target.GetAt(0), c.wanted) << c.text;
    }
    if (ne >= 0) {
      EXPECT_EQ(phrases[ne].fixed, c.neSilent ? 1 : 0) << c.text;
      if (c.neSilent) {
        EXPECT_EQ(VariantOf(phrases, ne).text, " ") << c.text;
      }
    }
  }
}

TEST(RussianVerbRulesTest, TheReflexiveSeStandsBeforeAVerbWithWordsBeforeIt) {
  FixtureWordServices dict;
  VariantLimitScope limit(3);
  LanguageScope scope("RU");
  const struct {
    const char* text;
    const char* verb;
    const char* headword;
    const char* sense;
    const char* wanted;
  } cases[] = {
      {"Функция не поддерживается", "поддерживается", "поддерживать", "podporovat", "se podporovat"},
      {"Поддерживается функция", "Поддерживается", "поддерживать", "podporovat", "podporovat se"},
      {"Не поддерживается функция", "поддерживается", "поддерживать", "podporovat", "podporovat se"},
      // A sense with its own "se".
      {"Файлы скачать не удалось", "удалось", "удаться", "podařit se", "se podařit"},
      {"Не удалось скачать", "удалось", "удаться", "podařit se", "podařit se"},
      // No reflexive form: nothing to add.
      {"Функция работает", "работает", "работать", "pracovat", "pracovat"},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, RuVerb(c.text));
    int verb = -1;
    for (int i = 0; i < phrases.GetSize(); ++i)
      if (phrases[i].codes[0] == RuVerb(c.verb)) verb = i;
    ASSERT_GE(verb, 0) << c.text;
    phrases[verb].features.Add(kRussianVerbsFinite);
    phrases[verb].headword = RuVerb(c.headword);
    phrases[verb].AddVariant(Utf8ToCodePage(c.sense, "CP1250"), 3600, 0, " ", "C");
    phrases.ApplyWordRules();
    EXPECT_EQ(VariantOf(phrases, verb).text, Utf8ToCodePage(c.wanted, "CP1250")) << c.text;
  }
}

TEST(RussianVerbRulesTest, OtherSourcesAndTheReverseDirectionAreLeftAlone) {
  FixtureWordServices dict;
  VariantLimitScope limit(3);
  for (const auto& [code, reverse] : {std::pair{"RU", 1}, std::pair{"GR", 0}}) {
    LanguageScope scope(code, reverse);
    CPhraseArray phrases;
    Tokens(phrases, RuVerb("Она не читала"));
    phrases[2].features.Add(kPast);
    phrases.ApplyWordRules();
    EXPECT_EQ(phrases[2].targetFeatures.GetCount(), 0) << code << reverse;
    EXPECT_EQ(phrases[1].fixed, 0) << code << reverse;
  }
}

}  // namespace
