// A Russian gerund by its ending: at the same time as its main verb, or
// before it.
#include <gtest/gtest.h>

#include <string>

#include "2-foundation/code_page.h"
#include "4-translation/passes/wordrules/word_rules.h"

namespace {

std::string RuGerund(const char* utf8) { return Utf8ToCodePage(utf8, "CP1251"); }

TEST(RussianGerundTest, EndingsSayWhenTheActionHappens) {
  const struct {
    const char* form;
    RussianGerund kind;
  } cases[] = {
      // "-я", "-а" after "ж", "ш", "ч", "щ", also reflexive.
      {"используя", RussianGerund::kWhile},  {"Учитывая", RussianGerund::kWhile},
      {"держа", RussianGerund::kWhile},      {"улыбаясь", RussianGerund::kWhile},
      {"учась", RussianGerund::kWhile},
      // "-в", "-вши", "-вшись" after a vowel.
      {"открыв", RussianGerund::kBefore},    {"Сохранив", RussianGerund::kBefore},
      {"нажав", RussianGerund::kBefore},     {"вернувшись", RussianGerund::kBefore},
      {"прочитавши", RussianGerund::kBefore},
      // Other verb forms: the past, the reflexive present, the infinitive,
      // the imperative; short words.
      {"улыбалась", RussianGerund::kNone},   {"открывается", RussianGerund::kNone},
      {"открыла", RussianGerund::kNone},     {"открыть", RussianGerund::kNone},
      {"откройте", RussianGerund::kNone},    {"дав", RussianGerund::kNone},
      {"в", RussianGerund::kNone},           {"", RussianGerund::kNone},
      // A genitive plural ends alike: the rule asks for a verb's lemma too.
      {"файлов", RussianGerund::kBefore},
  };
  for (const auto& c : cases) EXPECT_EQ(RussianGerundOf(RuGerund(c.form)), c.kind) << c.form;
}

}  // namespace
