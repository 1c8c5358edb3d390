// Acceptance of the Russian-Czech pair the build writes beside the starter
// pair: the Russian lexicon in the shared morphology container analyses
// inflected forms, written in code page 1251, to their lemmas, and trntool
// translates Russian sentences given in UTF-8 into Czech a reader accepts.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/morphology.h"
#include "tests/starter_pair/source_pair_fixture.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class RussianPair : public ::testing::Test {
 protected:
  void SetUp() override {
    if (TRN_RUSSIAN_PAIR_ON == 0) GTEST_SKIP() << "the Russian pair is switched off (TRN_BUILD_RUSSIAN_PAIR)";
    TRN_REQUIRE_STARTER_PAIR();
    ASSERT_TRUE(fs::exists(StarterPairFolder() / "RUCZ.DBF")) << "the Russian pair was not built in " << StarterPairFolder();
  }
};

std::string Cp1251(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1251"); }

// Whether the lexicon names `lemma` a base form of `word` (both UTF-8).
bool AnalysesTo(const std::string& word, const std::string& lemma, std::string& seen) {
  std::vector<char> buffer(1024);
  AnalyzeWord(Cp1251(word), buffer.data(), static_cast<int>(buffer.size()));
  seen = CodePageToUtf8(buffer.data(), "CP1251");
  std::istringstream in(buffer.data());
  for (std::string line; std::getline(in, line);) {
    const std::string bases = "," + line.substr(line.rfind('*') + 1) + ",";
    if (bases.find("," + Cp1251(lemma) + ",") != std::string::npos) return true;
  }
  return false;
}

TEST_F(RussianPair, TheLexiconAnalysesFormsToTheirLemmas) {
  ASSERT_EQ(InitMorphology("RU", (StarterPairFolder() / "MORPH.DAT").string(), 0), 1) << MorphologyError();
  SetReverseDirection(0);
  SelectLexicon(2);
  const struct {
    const char* word;
    const char* lemma;
  } cases[] = {
      {"книги", "книга"},     {"книгу", "книга"},     {"городе", "город"},  {"новую", "новый"},
      {"большого", "большой"}, {"читает", "читать"}, {"читали", "читать"}, {"работаем", "работать"},
      // Words with "ч", and capitals the first case pair lacks (Ч, Я).
      {"ночью", "ночь"},      {"читали", "читать"},   {"Чёрная", "чёрный"}, {"Человека", "человек"},
      // Verbs the spelling dictionary gives no forms, written form by form.
      {"идёт", "идти"},       {"хочет", "хотеть"},
      // Reflexive forms read as the verb's own; a short adjective from the
      // analyser's listing; a word of international stock.
      {"поддерживается", "поддерживать"}, {"открылось", "открыть"}, {"пуст", "пустой"},
      {"операции", "операция"},
      // An ordinal takes every form of an adjective.
      {"первого", "первый"}, {"Первая", "первый"},
      // A participle is an adjective of its own, short forms included.
      {"удаленного", "удаленный"}, {"удалена", "удаленный"}, {"Обновленная", "обновленный"},
  };
  for (const auto& c : cases) {
    std::string seen;
    EXPECT_TRUE(AnalysesTo(c.word, c.lemma, seen)) << c.word << " -> " << c.lemma << ": " << seen;
  }
  std::string seen;
  EXPECT_FALSE(AnalysesTo("кщзт", "кщзт", seen)) << seen;
  FreeMorphology();
}

TEST_F(RussianPair, TranslatesSentencesIntoCzech) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Я читаю книгу.", "Čtu knihu."},
                                      {"Дети живут в доме.", "Děti žijí v domě."},
                                      {"Мы работаем в большом городе.", "Pracujeme ve velkém městě."},
                                      {"Чёрная кошка спит.", "Černá kočka spí."},
                                      {"Яблоко лежит на столе.", "Jablko leží na stole."},
                                  });
}

TEST_F(RussianPair, PastNegationAndInfinitivesTakeTheirCzechForms) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Она читала книгу.", "Četla knihu."},
                                      {"Мы не читали книгу.", "Nečetli jsme knihu."},
                                      {"Я хочу читать.", "Chci číst."},
                                      {"Окно не открылось.", "Okno se neotevřelo."},
                                      {"Программа импортирует файл.", "Program importuje soubor."},
                                  });
}

// "начать" before an infinitive is "začít", its past no noun "začátek"; the
// predicate of "стать", "становиться" is in the instrumental in Czech too.
TEST_F(RussianPair, BeginBeforeAnInfinitiveAndThePredicateInstrumental) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Она начала работать.", "Začala pracovat."},
                                      {"Мы начали читать книгу.", "Začali jsme číst knihu."},
                                      {"Начало работы.", "Začátek práce."},
                                      {"Он стал учителем.", "Stal se učitelem."},
                                      {"Он стал большим учителем.", "Stal se velkým učitelem."},
                                      {"Она становится врачом.", "Stává se lékařem."},
                                      {"Он стоит с учителем.", "Stojí s učitelem."},
                                  });
}

// "дома" after a verb of being or staying is "doma"; elsewhere it stays a
// form of "дом" ("у дома": "u domu").
TEST_F(RussianPair, DomaAfterAVerbOfStayingIsAtHome) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Я был дома.", "Byl jsem doma."},
                                      {"Он работает дома.", "Pracuje doma."},
                                      {"Мы будем дома.", "Budeme doma."},
                                      {"Он стоит у дома.", "Stojí u domu."},
                                  });
}

// Russian leaves out the present of "быть", and a verb may open the sentence
// with no subject; a reflexive form of a verb that is not reflexive takes
// "se"; words in Latin letters are names and stay as written.
TEST_F(RussianPair, CopulaSubjectlessPastReflexivesAndLatinWords) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Это файл.", "To je soubor."},
                                      {"Это не новая книга.", "To není nová kniha."},
                                      {"Нет файла.", "Není soubor."},
                                      {"Не удалось открыть файл.", "Nepodařilo se otevřít soubor."},
                                      {"Открылось окно.", "Otevřelo se okno."},
                                      {"Программа dpkg работает.", "Program dpkg pracuje."},
                                  });
}

// A participle no dictionary translates takes the Czech participle of its
// verb's sense, also where only a later source or a loan verb gives the
// verb ("означать", "активировать"), and one negated with "не" the
// positive one's with "ne".
TEST_F(RussianPair, ParticiplesTakeTheCzechParticipleOfTheirVerb) {
  ExpectPairTranslations("RU-CZ",
                         {
                             {"Удаленный файл.", "Smazaný soubor."},
                             {"Обновленная книга.", "Aktualizovaná kniha."},
                             {"Файл, означающий успех.", "Soubor, znamenající úspěch."},
                             {"Список активируемых служб.", "Seznam aktivovaných služeb."},
                             {"Игнорировать несуществующие файлы.", "Ignorovat neexistující soubory."},
                         });
}

// A word only the Polish-Russian dictionary has ("десятичный"), and an
// "-ьский" adjective read through its noun ("пользователь").
TEST_F(RussianPair, WordsOnlyTheLastSourceOrTheirNounGives) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Это десятичное число.", "To je desetinné číslo."},
                                      {"Пользовательский формат.", "Uživatelský formát."},
                                  });
}

// Nouns in "-ть" are nouns, not verbs ("сеть", "память", "-ость"); a
// noun in "-ь" after another noun is its genitive in either number; a
// verb whose articles mark no class takes a verb's sense; Czech nouns
// with the mobile e or the plural of "odpověď" decline ("větve",
// "mezipaměti").
TEST_F(RussianPair, SoftNounsVerbSensesAndTheirCzechDeclension) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Ошибка в памяти.", "Chyba v paměti."},
                                      {"Проверка безопасности.", "Kontrola bezpečnosti."},
                                      {"Настройки сети.", "Nastavení sítě."},
                                      {"Файл записи.", "Soubor záznamu."},
                                      {"Список пользователей.", "Seznam uživatelů."},
                                      {"Обновление кэша.", "Aktualizace mezipaměti."},
                                      {"Имя ветки.", "Jméno větve."},
                                      {"Я считаю, что файл удалён.", "Považuji, že soubor je smazán."},
                                  });
}

// Words of computer programs take their computing sense, not the household
// one the dictionaries put first ("пакет" a bag, "терминал" an idea); a
// "-нуть" verb whose past drops the suffix has that past; a participle of
// "-стить" takes the Czech "-štěn-".
TEST_F(RussianPair, ComputingSensesAndPastsWithoutNu) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Пакет установлен.", "Balík je nainstalován."},
                                      {"Откройте терминал.", "Otevřete terminál."},
                                      {"Введите пароль.", "Zadejte heslo."},
                                      {"Сервер недоступен.", "Server je nedostupný."},
                                      {"Ошибка возникла.", "Chyba vznikla."},
                                      {"Ошибка обнаружена.", "Chyba je zjištěna."},
                                  });
}

// Verbs whose present stem is not the infinitive's ("выбрать": "выберите"),
// and a noun whose form can only be the nominative after its verb.
TEST_F(RussianPair, ImperativesOfOwnStemsAndSubjectsAfterTheVerb) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Выберите файл.", "Vyberte soubor."},
                                      {"Нажмите кнопку.", "Stiskněte tlačítko."},
                                      {"Возникла ошибка.", "Vznikla chyba."},
                                      {"Используется первая половина.", "Používá se první polovina."},
                                      {"Функция не поддерживается.", "Funkce se nepodporuje."},
                                      {"Это список файлов.", "To je seznam souborů."},
                                      {"Сравнивает два файла.", "Porovnává dva soubory."},
                                  });
}

// A word in capitals is a placeholder the reader fills in: translated, kept
// in capitals, with a number joined to it kept joined.
TEST_F(RussianPair, PrepositionsTakeTheCaseOfTheWordAfterThem) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Записать данные в файл.", "Zapsat data do souboru."},
                                      {"Скопируйте файл в папку.", "Zkopírujte soubor do složky."},
                                      {"Это папка, в которой лежат файлы.", "To je složka, v které leží soubory."},
                                      {"Он уехал на три дня.", "Odjel na tři dny."},
                                      {"В понедельник он работал.", "V pondělí pracoval."},
                                  });
}

TEST_F(RussianPair, GerundsAsAPrepositionAndTheVerbalNoun) {
  ExpectPairTranslations(
      "RU-CZ", {
                   {"Программа работает, используя память.", "Program pracuje, při používání paměti."},
                   {"Открыв файл, он прочитал его.", "Po otevření souboru, přečetl ho."},
                   {"Файлы были открыты.", "Soubory byly otevřeny."},
                   {"Файлы не могут быть прочитаны.", "Soubory nemohou být přečteny."},
               });
}

TEST_F(RussianPair, WhatNetSaysIsMissingStaysAGenitiveInThePlural) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Нет новых сообщений.", "Není nových zpráv."},
                                      {"Нет доступа к файлу.", "Není přístup k souboru."},
                                  });
}

// "нет" after its noun ends the clause: the noun is the subject of "není",
// a genitive plural that of "nejsou".
TEST_F(RussianPair, NetAfterItsNounIsNeniOrNejsou) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Файла нет.", "Soubor není."},
                                      {"Новых сообщений нет.", "Nové zprávy nejsou."},
                                      {"Файлов нет, ошибок нет.", "Soubory nejsou, chyby nejsou."},
                                      {"Ответ: нет.", "Odpověď: ne."},
                                  });
}

// An expression of several words is said in Czech as a whole, its
// earlier words silent; a word of it alone keeps its own sense.
TEST_F(RussianPair, ExpressionsOfSeveralWordsAreSaidAsAWhole) {
  ExpectPairTranslations(
      "RU-CZ", {
                   {"Это значение по умолчанию.", "To je hodnota ve výchozím nastavení."},
                   {"ПО УМОЛЧАНИЮ.", "VE VÝCHOZÍM NASTAVENÍ."},
                   {"По крайней мере один файл.", "Alespoň jeden soubor."},
                   {"Он работает, потому что файл открыт.", "Pracuje, protože soubor je otevřen."},
                   {"Я читаю книгу по вечерам.", "Čtu knihu po večerech."},
                   {"Не удаётся открыть файл.", "Nedaří se otevřít soubor."},
                   {"Не удается найти сервер.", "Nedaří se najít server."},
                   {"Файл не найден, так как он удалён.", "Soubor nebyl nalezen, protože je smazán."},
                   {"Найдена как минимум одна ошибка.", "Byla nalezena nejméně jedna chyba."},
                   {"К сожалению, файл удалён.", "Bohužel, soubor je smazán."},
                   {"В противном случае файл будет удалён.", "Jinak soubor bude smazán."},
                   {"Ещё раз проверьте файл.", "Ještě jednou zkontrolujte soubor."},
                   {"Он всё ещё работает.", "Stále pracuje."},
                   {"Создайте базу данных.", "Vytvořte databázi."},
                   {"Чтобы удалить файл, необходимо пройти аутентификацию.",
                    "Chcete-li smazat soubor, je nutné ověřit se."},
                   {"Пройдите аутентификацию.", "Ověřte se."},
                   {"Вам нужно указать файл.", "Musíte uvést soubor."},
                   {"Имейте в виду, что файл удалён.", "Mějte na paměti, že soubor je smazán."},
               });
}

// "чтобы" before an infinitive: the condition "Chcete-li" opening the
// sentence, "abyste" with the past after a polite imperative, else the
// impersonal "aby bylo možné"; never "aby" with an infinitive.
TEST_F(RussianPair, ChtobyBeforeAnInfinitiveTakesACzechClause) {
  ExpectPairTranslations(
      "RU-CZ",
      {
          {"Чтобы удалить файл, нажмите кнопку.", "Chcete-li smazat soubor, stiskněte tlačítko."},
          {"Для того чтобы удалить файл, нажмите кнопку.", "Chcete-li smazat soubor, stiskněte tlačítko."},
          {"Нажмите кнопку, чтобы сохранить файл.", "Stiskněte tlačítko, abyste uložili soubor."},
          {"Нажмите кнопку, чтобы не потерять файл.", "Stiskněte tlačítko, abyste neztratili soubor."},
          {"Программа использует сеть, чтобы найти файл.",
           "Program používá síť, aby bylo možné najít soubor."},
      });
}

// "стоять" is "stát" (to stand: "stál"), "стать" is "stát se" (to become:
// "stal se", "stane se"); Czech writes both infinitives alike.
TEST_F(RussianPair, StandAndBecomeTakeTheFormsOfTheirOwnCzechVerb) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Дом стоял на улице.", "Dům stál na ulici."},
                                      {"Она станет.", "Stane se."},
                                  });
}

TEST_F(RussianPair, WordsInCapitalsAndJoinedNumbers) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Сравнивает ФАЙЛ1 с ФАЙЛОМ2.", "Porovnává SOUBOR1 se SOUBOREM2."},
                                      {"Различия между ФАЙЛОМ и файлом.", "Rozdíl mezi SOUBOREM a souborem."},
                                  });
}

// Of a word's senses, the one of the word's own stock comes first.
TEST_F(RussianPair, SensesOfTheWordsOwnStockFirst) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Это фотография.", "To je fotografie."},
                                      {"Транспорт работает.", "Transport pracuje."},
                                  });
}

// The polite imperative is the Czech second person plural; a short
// adjective or participle is a predicate with "je", "jsou" or "není".
TEST_F(RussianPair, ImperativesAndShortFormsAsPredicates) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Используйте программу.", "Používejte program."},
                                      {"Повторите этот процесс.", "Opakujte tento proces."},
                                      {"Файл пуст.", "Soubor je prázdný."},
                                      {"Файл удалён.", "Soubor je smazán."},
                                      {"Окружение слишком велико.", "Okolí je příliš velké."},
                                      {"Файл необходимо удалить.", "Soubor je nutné smazat."},
                                  });
}

// "все" before a noun and a short participle after its subject agree with
// the Czech noun, whose gender may differ from the Russian one.
TEST_F(RussianPair, AllAndShortFormsAgreeWithTheCzechNoun) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Все файлы удалены.", "Všechny soubory jsou smazány."},
                                      {"Все пользователи вошли.", "Všichni uživatelé vstoupili."},
                                      {"Сообщение отправлено.", "Zpráva je odeslána."},
                                      {"Настройки сохранены.", "Nastavení jsou uložena."},
                                      {"Файл был восстановлен.", "Soubor byl obnoven."},
                                      {"Книга была прочитана.", "Kniha byla přečtena."},
                                  });
}

// The copula Czech adds before a predicate is the verb "být", not the
// pronoun "je" or a noun "není": the words before the subject keep
// agreeing with it.
TEST_F(RussianPair, WordsBeforeTheSubjectOfAnAddedCopulaAgreeWithIt) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Новый файл удалён.", "Nový soubor je smazán."},
                                      {"Новая книга пуста.", "Nová kniha je prázdná."},
                                      {"Этот файл удалён.", "Tento soubor je smazán."},
                                      {"Мой файл успешно удалён.", "Můj soubor je úspěšně smazán."},
                                      {"Новая книга не пуста.", "Nová kniha není prázdná."},
                                      {"Новая политика применена.", "Nová politika je použita."},
                                  });
}

// A preposition whose Czech is spelled like a noun ("mimo", "místo") is
// the preposition its case note names: the adjective before the noun ahead
// of it agrees with that noun.
TEST_F(RussianPair, APrepositionSpelledLikeANounIsThePreposition) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Числовой результат вне диапазона.", "Číselný výsledek mimo rozsah."},
                                      {"Новый список вместо файла.", "Nový seznam místo souboru."},
                                  });
}

// A noun whose ending reads as the dative alone ("-у", "-ю" of a masculine
// or neuter, "-ам", "-ям") is the Czech dative after a verb or a noun, or
// opening its clause; a preposition before it keeps its own case.
TEST_F(RussianPair, TheDativeFormIsTheCzechDative) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Отправить сообщение пользователю.", "Odeslat zprávu uživateli."},
                                      {"Помогите другу.", "Pomozte příteli."},
                                      {"Ответ новым пользователям.", "Odpověď novým uživatelům."},
                                      {"Пользователю не удалось войти.", "Uživateli se nepodařilo vstoupit."},
                                      {"Доступ к файлу запрещён.", "Přístup k souboru je zakázán."},
                                  });
}

// A short participle the lexicon lacks takes its verb's Czech participle in
// the Czech subject's gender, after "был" ("Ссылка была применена": the
// Czech "odkaz" is masculine) or ending a verbless clause after its noun,
// with the copula Czech needs there.
TEST_F(RussianPair, UnknownShortParticiplesAgreeWithTheCzechSubject) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Ссылка была применена.", "Odkaz byl použit."},
                                      {"Политика применена.", "Politika je použita."},
                                      {"Правило применено.", "Pravidlo je použito."},
                                      {"Политика не применена.", "Politika nebyla použita."},
                                      {"Ссылка применена, файл пуст.", "Odkaz je použit, soubor je prázdný."},
                                  });
}

// A negated short participle, or one that opens its clause, says what was
// (not) done: the past of "být" in the gender of the Czech subject, before
// or after it ("Файл не найден": "Soubor nebyl nalezen"). An adjective and
// an affirmative participle after its subject keep the present.
TEST_F(RussianPair, NegatedAndLeadingShortParticiplesAreInThePast) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Файл не найден.", "Soubor nebyl nalezen."},
                                      {"Страница не найдена.", "Stránka nebyla nalezena."},
                                      {"Данные не сохранены.", "Data nebyla uložena."},
                                      {"Файл ещё не сохранён.", "Soubor ještě nebyl uložen."},
                                      {"Найдена ошибка.", "Byla nalezena chyba."},
                                      {"Не заданы аргументы.", "Nebyly zadány argumenty."},
                                      // People take "byli" and the participle in -i.
                                      {"Пользователи не найдены.", "Uživatelé nebyli nalezeni."},
                                      {"Найдены пользователи.", "Byli nalezeni uživatelé."},
                                      {"Данные не найдены.", "Data nebyla nalezena."},
                                      {"Передача успешно прервана.", "Přenos je úspěšně přerušen."},
                                      {"Файл найден.", "Soubor je nalezen."},
                                      {"Файл не пуст.", "Soubor není prázdný."},
                                  });
}

// A reflexive lemma whose Czech sense is a transitive verb takes "se"
// ("закрыться": "zavřít se"); one said by a verb of no object keeps none,
// and a noun ending in "-сь" is no reflexive.
TEST_F(RussianPair, ReflexiveLemmasTakeSeWithATransitiveCzechVerb) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Окно закрылось.", "Okno se zavřelo."},
                                      {"Ошибка исправляется.", "Chyba se opravuje."},
                                      {"Он остался дома.", "Zůstal doma."},
                                      {"Мы надеемся.", "Doufáme."},
                                      {"Это неправильная подпись.", "To je chybný podpis."},
                                  });
}

// "se" follows the first word of its clause, an adverb too ("Zítra se
// očekává"), and is said once after a verb that has it; a noun after a
// reflexive verb is its subject, in the nominative ("Načítá se
// aktualizace").
TEST_F(RussianPair, SeFollowsALeadingAdverbAndTheReflexiveTakesASubject) {
  ExpectPairTranslations("RU-CZ",
                         {
                             {"Автоматически создаётся файл.", "Automaticky se vytváří soubor."},
                             {"Сейчас загружается обновление.", "Teď se načítá aktualizace."},
                             {"Используется первая половина.", "Používá se první polovina."},
                             {"Открылось окно.", "Otevřelo se okno."},
                             {"Не удалось соединиться с сервером.", "Nepodařilo se spojit se serverem."},
                             {"Удалось соединиться.", "Podařilo se spojit."},
                             {"Для установки требуется пароль.", "Pro instalaci se vyžaduje heslo."},
                         });
}

// "это" with no verb is "to je", "to jsou" before a plural noun, and with
// "не" "to není", "to nejsou", also before a noun that has a verb reading.
TEST_F(RussianPair, EtoTakesTheNumberOfItsNounAndTheNegation) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Это мои файлы.", "To jsou moje soubory."},
                                      {"Это не мои файлы.", "To nejsou moje soubory."},
                                      {"Это не файл.", "To není soubor."},
                                      {"Это не ошибка.", "To není chyba."},
                                      {"Это список файлов.", "To je seznam souborů."},
                                  });
}

// "два" counts in the gender of the Czech noun, not of the Russian one;
// the genitive of a numeral keeps its noun a genitive.
TEST_F(RussianPair, NumeralsTakeTheGenderOfTheCzechNoun) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Я работал на два часа больше.", "Pracoval jsem na dvě hodiny více."},
                                      {"Он уехал на две недели.", "Odjel na dva týdny."},
                                      {"Две книги лежат на столе.", "Dvě knihy leží na stole."},
                                      {"Три файла были удалены.", "Tři soubory byly smazány."},
                                      {"Список двух файлов.", "Seznam dvou souborů."},
                                      {"Список нескольких файлов.", "Seznam několika souborů."},
                                  });
}

// A number written in digits: five and more count the Czech genitive
// plural the Russian form shows, adjectives between them too; two to four
// the plural in the clause's case.
TEST_F(RussianPair, DigitsOfFiveAndMoreCountAGenitivePlural) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Программа удалила 5 файлов.", "Program smazal 5 souborů."},
                                      {"Он открыл 12 больших файлов.", "Otevřel 12 velkých souborů."},
                                      {"Осталось 10 минут.", "Zůstalo 10 minut."},
                                      {"Он открыл 3 файла.", "Otevřel 3 soubory."},
                                  });
}

// "больше", "меньше" before a genitive plural count it as Czech "více",
// "méně" do, in the genitive plural.
TEST_F(RussianPair, MoreAndLessCountAGenitivePlural) {
  ExpectPairTranslations("RU-CZ",
                         {
                             {"Больше разделов создать нельзя.", "Více oddílů vytvořit nelze."},
                             {"Программа использует меньше файлов.", "Program používá méně souborů."},
                             {"У меня много файлов.", "U mě mnoho souborů."},
                         });
}

// A noun whose "-ы", "-и" may be a singular's genitive is the plural
// subject of a plural verb or short form after it; a past verb after a noun
// subject agrees with the Czech noun's gender.
TEST_F(RussianPair, SubjectsAgreeWithTheirVerbInCzech) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Пользователи вошли в систему.", "Uživatelé vstoupili do systému."},
                                      {"Страницы не загружены.", "Stránky nebyly načteny."},
                                      {"Ошибки были исправлены.", "Chyby byly opraveny."},
                                      {"Сообщения были прочитаны.", "Zprávy byly přečteny."},
                                      {"Данные были удалены.", "Data byla smazána."},
                                      {"Программа завершилась.", "Program se ukončil."},
                                      {"Система работала.", "Systém pracoval."},
                                      {"Книга лежала на столе.", "Kniha ležela na stole."},
                                      {"Два окна открылись.", "Dvě okna se otevřela."},
                                  });
}

// The clitic "se" of a Czech sense stands second in its clause: after a
// subject the verb follows it ("Učitel se stal"); a subject pronoun Czech
// leaves out leaves the verb first ("Stal se", "Vrátil se").
TEST_F(RussianPair, TheReflexiveCliticStandsSecond) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Учитель стал директором.", "Učitel se stal ředitelem."},
                                      {"Это стало проблемой.", "To se stalo problémem."},
                                      {"Она стала врачом.", "Stala se lékařem."},
                                      {"Он вернулся.", "Vrátil se."},
                                  });
}

// "стали" reads as the noun "сталь" (steel) too: after its subject, or
// before the instrumental or infinitive "стать" governs, it is the verb;
// before an infinitive "стать" begins ("začít").
TEST_F(RussianPair, AVerbFormThatIsAlsoANounIsTheVerbInAVerbsPlace) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Они стали друзьями.", "Stali se přáteli."},
                                      {"Мы стали работать.", "Začali jsme pracovat."},
                                      {"Файлы стали больше.", "Soubory se staly více."},
                                  });
}

// "считаться" is "považovat se"; the instrumental of its predicate is "za"
// and the accusative in Czech.
TEST_F(RussianPair, ConsideredIsPovazovatSeZa) {
  ExpectPairTranslations("RU-CZ",
                         {
                             {"Это считается ошибкой.", "To se považuje za chybu."},
                             {"Он считается лучшим учителем.", "Považuje se za nejlepšího učitele."},
                             {"Такой файл считается пустым.", "Takový soubor se považuje za prázdný."},
                         });
}

// A Czech verb sense of several words keeps its other words in the verbal
// noun a gerund becomes.
TEST_F(RussianPair, AVerbSenseOfSeveralWordsKeepsItsOtherWords) {
  ExpectPairTranslations("RU-CZ",
                         {
                             {"Перезагрузив страницу, он ушёл.", "Po znovu načtení stránky, odešel."},
                             {"Перезагрузив файл, мы ушли.", "Po znovu načtení souboru, odešli jsme."},
                         });
}

// A loan word the lexicon lacks takes the Czech word of the same stock,
// "ne" joined, its form from the Russian ending.
TEST_F(RussianPair, LoanWordsTheLexiconLacksTakeTheirCzechStock) {
  ExpectPairTranslations(
      "RU-CZ", {
                   {"Не удалось кэшировать файловую систему.", "Nepodařilo se kešovat souborový systém."},
                   {"Не удалось демультиплексировать поток.", "Nepodařilo se demultiplexovat tok."},
                   {"Программа деинсталлирует пакет.", "Program deinstaluje balík."},
                   {"Конфигурационный файл повреждён.", "Konfigurační soubor je poškozen."},
                   {"Выберите конфигурационную опцию.", "Vyberte konfigurační volbu."},
                   {"Верифицируйте подпись.", "Verifikujte podpis."},
               });
}

// "есть" saying what there is takes the Czech present of "být" agreeing
// with its noun, or "mít" after "у" and a pronoun; after a verb it eats.
TEST_F(RussianPair, EstSaysWhatThereIsOrWhatSomeoneHas) {
  ExpectPairTranslations("RU-CZ", {
                                      {"В архиве есть файлы.", "V archivu jsou soubory."},
                                      {"В системе есть ошибка.", "V systému je chyba."},
                                      {"У вас есть новые файлы.", "Máte nové soubory."},
                                      {"У нас есть новые файлы.", "Máme nové soubory."},
                                      {"Я хочу есть.", "Chci jíst."},
                                  });
}

// A long participle the lexicon lacks takes the Czech participle of its
// verb; "не" before an adjective or a participle joins it, but not before a
// quantifier.
TEST_F(RussianPair, ParticiplesTheLexiconLacksAndNegatedAdjectives) {
  ExpectPairTranslations(
      "RU-CZ", {
                   {"Преобразованный файл сохранён.", "Převedený soubor je uložen."},
                   {"Не удалось сохранить не сохраненные файлы.", "Nepodařilo se uložit neuložené soubory."},
                   {"Выбран не правильный формат.", "Byl vybrán nesprávný formát."},
                   {"Найдены не все файлы.", "Byly nalezeny ne všechny soubory."},
               });
}

// An adjective's plural that is also a noun ("данные") is the noun where
// nothing after it agrees with it, in the case of its own ending; before a
// noun it stays the adjective.
TEST_F(RussianPair, AnAdjectivesPluralWithoutItsNounIsTheNoun) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Ошибка чтения данных.", "Chyba čtení dat."},
                                      {"Обработка входных данных.", "Zpracování vstupních dat."},
                                      {"Источник данных недоступен.", "Zdroj dat je nedostupný."},
                                      {"В данных нет ошибок.", "V datech není chyb."},
                                      {"В данном случае.", "V daném případě."},
                                  });
}

// An adjective or a participle after its noun and a comma agrees with the
// Czech noun: the case and number of its Russian ending, the Czech noun's
// gender where the nominative's differs, and the noun of its own number
// past a plural genitive.
TEST_F(RussianPair, AnAdjectiveAfterItsNounAgreesWithTheCzechNoun) {
  ExpectPairTranslations(
      "RU-CZ",
      {
          {"Задаёт библиотеку, вызываемую для архивации.", "Zadává knihovnu, vyvolanou pro archivaci."},
          {"Значение, установленное в файле.", "Hodnota, nainstalovaná v souboru."},
          {"Удалить файлы, указанные в списке.", "Smazat soubory, uvedené v seznamu."},
          {"Число попыток, заданное для службы.", "Číslo pokusů, zadané pro službu."},
          {"Недопустимое регулярное выражение.", "Neplatný regulární výraz."},
      });
}

// "быть" with an instrumental adjective: the Czech nominative, agreeing
// with the clause's subject.
TEST_F(RussianPair, AnAdjectiveAfterBytAgreesWithTheSubject) {
  ExpectPairTranslations("RU-CZ", {
                                      {"Имя не может быть пустым.", "Jméno nemůže být prázdné."},
                                      {"Значение должно быть положительным.", "Hodnota musí být kladná."},
                                      {"Список должен быть пустым.", "Seznam musí být prázdný."},
                                      {"Файлы должны быть пустыми.", "Soubory musí být prázdné."},
                                  });
}

}  // namespace
