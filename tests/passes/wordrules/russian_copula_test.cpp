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
  const char* alsoSaid;  // "" when it is left alone
};

void GiveSenses(CPhraseArray& phrases);

// Applies the word rules to the case's sentence (its verb given a finite
// reading, with the dictionary's senses when asked) and checks what the
// phrases looked at were settled on.
void ExpectSettled(const CopulaCase& c, bool withSenses) {
  CPhraseArray phrases;
  Tokens(phrases, Ru(c.text));
  if (withSenses) GiveSenses(phrases);
  for (int i = 0; i < phrases.GetSize(); ++i)
    if (*c.verb != '\0' && phrases[i].codes[0] == Ru(c.verb)) phrases[i].features.Add(kFinite);
  phrases.ApplyWordRules();
  ASSERT_LT(c.word, phrases.GetSize()) << c.text;
  ASSERT_LT(c.alsoWord, phrases.GetSize()) << c.text;
  const auto expect = [&](int word, const char* said) {
    if (*said == '\0') {
      EXPECT_EQ(phrases[word].fixed, 0) << c.text;
    } else {
      EXPECT_EQ(phrases[word].fixed, 1) << c.text;
      EXPECT_EQ(VariantOf(phrases, word).text, said) << c.text;
    }
  };
  expect(c.word, c.said);
  if (c.alsoWord >= 0) expect(c.alsoWord, c.alsoSaid);
}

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
  for (const CopulaCase& c : cases) ExpectSettled(c, false);
}

TEST(RussianCopulaTest, ShortFormsByTheirLemma) {
  const uint32_t kMasculine = feature::kSingular | feature::kMasculineAnimate;
  const uint32_t kFeminine = feature::kSingular | feature::kFeminine;
  const uint32_t kNeuter = feature::kSingular | feature::kNeuter;
  const struct {
    const char* form;
    const char* lemma;
    uint32_t wanted;
  } cases[] = {
      {"пуст", "пустой", kMasculine},
      {"Пуста", "пустой", kFeminine},
      {"велико", "великий", kNeuter},
      {"удалён", "удалённый", kMasculine},
      {"удален", "удалённый", kMasculine},
      {"удалена", "удалённый", kFeminine},
      {"удалены", "удалённый", feature::kPlural},
      {"закрыто", "закрытый", kNeuter},
      // A vowel between the last two consonants of the masculine.
      {"полон", "полный", kMasculine},
      {"должен", "должный", kMasculine},
      // Long forms, the adverb of a "-ский" adjective, no adjective lemma.
      {"пустая", "пустой", 0},
      {"пустого", "пустой", 0},
      {"удаленный", "удалённый", 0},
      {"автоматически", "автоматический", 0},
      {"файлы", "файл", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RussianShortFormAgreement(Ru(c.form), Ru(c.lemma)), c.wanted) << c.form;
}

// Every adjective, adverb and infinitive of the cases with its lemma and
// Czech sense, as the dictionary would give them.
void GiveSenses(CPhraseArray& phrases) {
  const struct {
    const char* word;
    const char* lemma;
    const char* czech;
    const char* classes;
  } senses[] = {
      {"удалён", "удалённый", "smazan\xFD", "B"},     {"удалены", "удалённый", "smazan\xFD", "B"},
      {"удалено", "удалённый", "smazan\xFD", "B"},    {"найден", "найденный", "nalezen\xFD", "B"},
      {"прервана", "прерванный", "p\xF8" "eru\x9A" "en\xFD", "B"}, {"велико", "великий", "velk\xFD", "B"},
      {"Готово", "готовый", "hotov\xFD", "B"},         {"необходимо", "необходимый", "nutn\xFD", "B"},
      {"автоматически", "автоматический", "automatick\xFD", "B"},
      {"потенциально", "потенциальный", "potenci\xE1ln\xED", "B"},
      {"опасный", "опасный", "nebezpe\xE8n\xFD", "B"}, {"успешно", "успешно", "\xFAsp\xEC\x9An\xEC", "P"},
      {"слишком", "слишком", "p\xF8\xEDli\x9A", "P"},  {"удалить", "удалить", "smazat", "C"},
  };
  for (int i = 0; i < phrases.GetSize(); ++i) {
    for (const auto& sense : senses) {
      if (phrases[i].codes[0] != Ru(sense.word)) continue;
      phrases[i].headword = Ru(sense.lemma);
      phrases[i].AddVariant(sense.czech, 3600, 0, " ", sense.classes);
    }
  }
}

TEST(RussianCopulaTest, ShortFormsArePredicatesWithTheCopula) {
  FixtureWordServices dict;
  VariantLimitScope limit(3);
  LanguageScope scope("RU");
  const CopulaCase cases[] = {
      {"Файл удалён .", "", 1, "je smaz\xE1n", -1, ""},
      {"Файлы удалены .", "", 1, "jsou smaz\xE1ny", -1, ""},
      {"Файл не найден", "", 1, "nebyl", 2, "nalezen"},
      // The copula goes before the adverbs that lead the predicate; an
      // adjective that is no participle keeps its long form.
      {"Передача успешно прервана .", "", 1, "je \xFAsp\xEC\x9An\xEC", 2,
       "p\xF8"
       "eru\x9A"
       "ena"},
      {"Окружение слишком велико для exec ( ) .", "", 1, "je p\xF8\xEDli\x9A", 2, "velk\xE9"},
      {"Файлы необходимо удалить .", "", 1, "je nutn\xE9", -1, ""},
      // After a verb the short form only: "nebyl přesunut".
      {"Файл был удалён .", "был", 2, "smaz\xE1n", 1, ""},
      // Alone, the predicate takes no copula; after "это" that rule's "to je".
      {"Готово .", "", 0, "hotov\xE9", -1, ""},
      {"Это удалено .", "", 1, "smaz\xE1no", 0, "to je"},
      // An adverb: "-ски", or "-о" before the adjective it grades.
      {"Программа автоматически работает", "работает", 1, "", -1, ""},
      {"Файл потенциально опасный", "", 1, "", -1, ""},
  };
  for (const CopulaCase& c : cases) ExpectSettled(c, true);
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
