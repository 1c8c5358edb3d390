// The Russian pair's build sources: the forms of an analyser's listing by
// lemma and class, reflexive forms, and Czech words of the same
// international stock kept only where a Czech word list knows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "6-cli/starter/russian_analyser.h"
#include "6-cli/starter/russian_cognates.h"
#include "6-cli/starter/russian_derivations.h"
#include "6-cli/starter/russian_forms.h"
#include "6-cli/starter/russian_participles.h"
#include "6-cli/starter/russian_verbal_nouns.h"

namespace {

// Checks the steps that supply Russian words and their Czech counterparts: forms grouped from an
// analyser's listing or made by rule, Czech words of the same stock, and the verbs, nouns and
// adjectives a word derives from. The form functions work in CP1251, so their tests send words
// through this helper; the functions for cognates and derivations take and return UTF-8 and get
// the literals as they stand. The derivation functions offer candidates by spelling, real words or
// not, and RussianCognates keeps those that a word check passed in by its caller confirms.
std::string Ru(const char* utf8) { return Utf8ToCodePage(utf8, "CP1251"); }

// Makes a CP1251 set for listed or expected forms, so neither order nor repeats matter when two
// are compared.
std::set<std::string> RuSet(std::initializer_list<const char*> words) {
  std::set<std::string> out;
  for (const char* word : words) out.insert(Ru(word));
  return out;
}

TEST(RussianSourcesTest, AnalyserFormsByLemmaAndClass) {
  // Each path pairs a surface form with its lemma and tags. They go in as UTF-8, while the keys
  // and forms that come out are CP1251. Among the kept paths <n> leads to class 'A', <adj> to 'B',
  // <vblex> to 'C' and <adv> to 'P'.
  const std::vector<TransducerPath> paths = {
      {"книгу", "книга<n><f><nn><sg><acc>"},
      {"книги", "книга<n><f><nn><sg><gen>"},
      {"пуст", "пустой<adj><sint><short><m><sg>"},
      {"читала", "читать<vblex><impf><tv><past><f><sg>"},
      {"читая", "читать<vblex><impf><tv><gpr_impf>"},                   // a gerund: left out
      {"прочитанный", "прочитать<vblex><perf><tv><pp><pasv><m><sg>"},  // a participle: left out
      {"Москвы", "Москва<np><top><f><sg><gen>"},                        // a name: left out
      {"быстро", "быстро<adv>"},
      {"и", "и<cnjcoo>"},                                              // no taken class
      {"café", "café<n><m><sg>"},                                      // not Russian letters
      {"книга", "книга"},                                              // no tag
  };
  const RussianAnalysedForms forms = RussianAnalyserForms(paths);
  // Five of the eleven paths are kept, and the two forms of "книга" share an entry, which leaves
  // four lemmas. The size shows that no left-out path opened an entry under a lemma of its own.
  ASSERT_EQ(forms.size(), 4u);
  // The untagged path has this same lemma, so the size above could not show it being taken; the
  // exact set does.
  EXPECT_EQ(forms.at(Ru("книга")).at('A'), RuSet({"книгу", "книги"}));
  EXPECT_EQ(forms.at(Ru("пустой")).at('B'), RuSet({"пуст"}));
  // The gerund "читая" shares this lemma, so only the exact set shows that it was dropped.
  EXPECT_EQ(forms.at(Ru("читать")).at('C'), RuSet({"читала"}));
  EXPECT_EQ(forms.at(Ru("быстро")).at('P'), RuSet({"быстро"}));
}

// After a consonant or "ь" the ending is "-ся", after a vowel "-сь": "открыл" gives "открылся",
// "открыла" gives "открылась". A form that is reflexive already comes back unchanged, so applying
// the step twice does no harm.
TEST(RussianSourcesTest, ReflexiveFormsOfVerbs) {
  const struct {
    const char* form;
    const char* reflexive;
  } cases[] = {
      {"открыл", "открылся"}, {"открыла", "открылась"}, {"поддерживает", "поддерживается"},
      {"открыть", "открыться"}, {"учиться", "учиться"},  {"открылись", "открылись"},
  };
  for (const auto& c : cases) EXPECT_EQ(RussianReflexive(Ru(c.form)), Ru(c.reflexive)) << c.form;
  // A verb's lemma forms take their reflexive forms, tagged as the form.
  const RussianForms forms = RussianLemmaForms(Ru("открыть"), 'C', RuSet({"открыл", "открывает"}));
  // Skips the lemma, which is checked on its own as the first entry, and puts the rest in a set
  // because their order is not part of what is tested.
  const std::set<std::pair<std::string, std::string>> got(forms.begin() + 1, forms.end());
  EXPECT_EQ(forms.front(), (std::pair<std::string, std::string>{Ru("открыть"), "0"}));
  // Past forms carry "D" and present ones "Sv", and a reflexive form takes the tag of the form it
  // is made from. The infinitive is the exception: the lemma has "0" but its reflexive has "Sv".
  for (const auto& [form, tag] : std::vector<std::pair<const char*, const char*>>{
           {"открыл", "D"}, {"открылся", "D"}, {"открывает", "Sv"}, {"открываетсь", ""}, {"открывается", "Sv"},
           {"открыться", "Sv"}}) {
    const bool present = got.count({Ru(form), tag}) != 0;
    EXPECT_EQ(present, std::string(tag) != "") << form;
  }
  // A noun gets no reflexive forms.
  EXPECT_EQ(RussianLemmaForms(Ru("книга"), 'A', RuSet({"книги"})).size(), 2u);
}

TEST(RussianSourcesTest, RegularDeclensionOfWordsNoSourceInflects) {
  // Both lists are samples of a declension, so a form in neither of them goes unchecked.
  const struct {
    const char* lemma;
    char wordClass;
    // The rows cover the choices that the ending forces: "и" in place of "ы" after "г", "к" and
    // "ч" ("теги", "привязки", "патчи"), "-ей" after "ч" ("патчей"), soft endings for "дочерний",
    // and one "н" in the short "исправлен". "переменная" and "метаданные" are asked as nouns but
    // decline like adjectives.
    std::vector<const char*> present;
    // Mostly what a wrong choice of ending would make, such as "опцы" for a soft stem treated as a
    // hard one.
    std::vector<const char*> absent;
  } cases[] = {
      {"репозиторий",
       'A',
       {"репозитория", "репозиторию", "репозиторием", "репозиториев", "репозиториях"},
       {"репозиторы"}},
      {"опция", 'A', {"опции", "опцию", "опцией", "опциям", "опциями"}, {"опцы"}},
      {"патч", 'A', {"патча", "патчи", "патчей", "патчем"}, {"патчы", "патчов"}},
      {"тег", 'A', {"тега", "теги", "тегов", "тегом"}, {"тегы"}},
      {"подмодуль", 'A', {"подмодуля", "подмодули", "подмодулей", "подмодулем"}, {}},
      {"гистограмма", 'A', {"гистограммы", "гистограмму", "гистограммой", "гистограммах"}, {"гистограмми"}},
      {"привязка", 'A', {"привязки", "привязку", "привязкой"}, {"привязкы"}},
      {"смещение", 'A', {"смещения", "смещению", "смещении", "смещений"}, {}},
      {"переменная", 'A', {"переменной", "переменную", "переменные", "переменных"}, {"переменнаы"}},
      {"метаданные", 'A', {"метаданных", "метаданным", "метаданными"}, {}},
      {"отладочный", 'B', {"отладочная", "отладочного", "отладочных", "отладочную"}, {"отладочен"}},
      {"синтаксический", 'B', {"синтаксическая", "синтаксических", "синтаксическим"}, {"синтаксическых"}},
      {"дочерний", 'B', {"дочерняя", "дочернего", "дочерних"}, {"дочерная"}},
      {"исправленный", 'B', {"исправленная", "исправлен", "исправлена", "исправлены"}, {"исправленн"}},
  };
  for (const auto& c : cases) {
    const std::set<std::string> forms = RussianRegularForms(Ru(c.lemma), c.wordClass);
    for (const char* form : c.present) EXPECT_EQ(forms.count(Ru(form)), 1u) << c.lemma << " " << form;
    for (const char* form : c.absent) EXPECT_EQ(forms.count(Ru(form)), 0u) << c.lemma << " " << form;
    // The lemma is left out even where a case form equals it, as the accusative "тег" does, so a
    // caller that needs it has to add it.
    EXPECT_EQ(forms.count(Ru(c.lemma)), 0u) << c.lemma;
  }
  // Verbs, adverbs and words too short to tell get none.
  EXPECT_TRUE(RussianRegularForms(Ru("отслеживать"), 'C').empty());
  EXPECT_TRUE(RussianRegularForms(Ru("напрямую"), 'P').empty());
  // Two letters leave too little to pick a declension by.
  EXPECT_TRUE(RussianRegularForms(Ru("ум"), 'A').empty());
  // Asked as an adjective, this word has no adjective ending, so the class letter does not force a
  // form.
  EXPECT_TRUE(RussianRegularForms(Ru("кофе"), 'B').empty());
}

TEST(RussianSourcesTest, PastOfNuVerbsThatDropTheSuffix) {
  using Tagged = std::set<std::pair<std::string, std::string>>;
  // Keeps each form together with its tag, so that a lookup fails when the text is there under
  // another tag.
  const auto tagged = [](const RussianForms& forms) { return Tagged(forms.begin(), forms.end()); };
  // No past among the listed forms: the past drops "-ну-" after a consonant.
  const Tagged arose = tagged(RussianLemmaForms(Ru("возникнуть"), 'C', RuSet({"возникнет"})));
  for (const char* form : {"возник", "возникла", "возникло", "возникли"})
    EXPECT_EQ(arose.count({Ru(form), "D"}), 1u) << form;
  // The listed form stays beside the past forms made from the lemma.
  EXPECT_EQ(arose.count({Ru("возникнет"), "Sv"}), 1u);
  // Each row names the past form that dropping the suffix wrongly would make: "толкнуть" less
  // "-нуть" is "толк", which would give "толкла". The last row shows that a verb of another type
  // gets no past of this kind, though none is listed for it.
  const struct {
    const char* lemma;
    std::vector<std::string> listed;
    const char* notAForm;
  } kept[] = {
      {"толкнуть", {"толкнул", "толкнула"}, "толкла"},  // the listed past keeps the suffix
      {"тянуть", {"тянет"}, "тяла"},                     // a vowel before "-нуть"
      {"нуть", {}, "ла"},                                // nothing before the ending
      {"читать", {"читает"}, "читала"},                  // no "-нуть" verb
  };
  for (const auto& c : kept) {
    std::set<std::string> listed;
    for (const std::string& form : c.listed) listed.insert(Ru(form.c_str()));
    const Tagged forms = tagged(RussianLemmaForms(Ru(c.lemma), 'C', listed));
    // Looked up as a past form only; the other forms of these verbs are not checked here.
    EXPECT_EQ(forms.count({Ru(c.notAForm), "D"}), 0u) << c.lemma;
  }
}

TEST(RussianSourcesTest, PresentAndImperativeFromTheVerbsOwnStem) {
  using Tagged = std::set<std::pair<std::string, std::string>>;
  const auto tagged = [](const RussianForms& forms) { return Tagged(forms.begin(), forms.end()); };
  // These verbs change their stem in the present, so cutting off the infinitive ending is not
  // enough: "выбрать" goes to "выбер-", "нажать" to "нажм-", "найти" to "найд-", "взять" to
  // "возьм-". The imperatives share the tag "Sv" with the present, and "нажать" needs its form
  // with "ё" and with plain "е", as texts write both.
  const struct {
    const char* lemma;
    std::vector<const char*> forms;
  } stems[] = {
      {"выбрать", {"выберите", "выбери", "выберет", "выберут", "выберется"}},
      {"нажать", {"нажмите", "нажмёт", "нажмет"}},
      {"показать", {"покажите", "покажет"}},
      {"найти", {"найдите", "найдёт"}},
      {"прийти", {"придите", "придут"}},
      {"взять", {"возьмите"}},
      {"принять", {"примите"}},
      {"подождать", {"подождите"}},
      {"вызвать", {"вызовите"}},
  };
  for (const auto& c : stems) {
    // Nothing is listed, so each form found here was made from the lemma.
    const Tagged forms = tagged(RussianLemmaForms(Ru(c.lemma), 'C', {}));
    for (const char* form : c.forms) EXPECT_EQ(forms.count({Ru(form), "Sv"}), 1u) << c.lemma << " " << form;
  }
  // Verbs that only end like them keep their own stems: no "лежмите",
  // "убеждите", "держмите"; a noun gets no verb forms.
  const struct {
    const char* lemma;
    char wordClass;
    // What the stem change of a similar verb would give: "лежать" ends like "нажать", whose
    // "нажмите" would lead to "лежмите".
    const char* notAForm;
  } others[] = {{"лежать", 'C', "лежмите"}, {"убеждать", 'C', "убеждите"}, {"держать", 'C', "держмите"},
                {"собирать", 'C', "соберите"}, {"забота", 'A', "заботите"}};
  for (const auto& c : others) {
    const Tagged forms = tagged(RussianLemmaForms(Ru(c.lemma), c.wordClass, {}));
    // Compares the text under whatever tag it stands, as a wrong form would do harm with any of
    // them.
    for (const auto& [form, tag] : forms) EXPECT_NE(form, Ru(c.notAForm)) << c.lemma;
    // The exact size also rules out wrong forms that the row does not name.
    EXPECT_EQ(forms.size(), c.wordClass == 'C' ? 2u : 1u) << c.lemma;  // the lemma and its reflexive
  }
}

TEST(RussianSourcesTest, CognateCandidatesFollowTheEndings) {
  // Where a Russian spelling leaves the Czech one open, several candidates are expected: "г" may
  // be "g" or "h" ("geometrie", "heometrie"), "кс" may be "x" or "ks" ("export", "eksport"), and a
  // double "с" may stay or become single ("passivní", "pasivní").
  const struct {
    const char* lemma;
    char wordClass;
    std::vector<std::string> some;  // candidates that must be among them
  } cases[] = {
      {"операция", 'A', {"operace"}},
      {"геометрия", 'A', {"geometrie", "heometrie"}},
      {"версия", 'A', {"verze"}},
      {"дескриптор", 'A', {"deskriptor"}},
      {"тривиальный", 'B', {"triviální"}},
      {"пассивный", 'B', {"pasivní", "passivní"}},
      {"логический", 'B', {"logický"}},
      {"импортированный", 'B', {"importovaný"}},
      {"импортировать", 'C', {"importovat"}},
      {"экспорт", 'A', {"export", "eksport"}},
  };
  for (const auto& c : cases) {
    // Extra candidates are allowed and their order is not checked, because sorting real words from
    // invented ones is left to the word check of RussianCognates.
    const std::vector<std::string> got = RussianCognateCandidates(c.lemma, c.wordClass);
    for (const std::string& wanted : c.some)
      EXPECT_NE(std::find(got.begin(), got.end(), wanted), got.end()) << c.lemma << " " << wanted;
  }
  // Too short to tell a loan from a native word, an inflected form, a
  // word of other letters: no candidate.
  for (const char* none : {"час", "дом", "унесла", "версты", "вашего", "Москва", "file", ""})
    EXPECT_TRUE(RussianCognateCandidates(none, 'A').empty()) << none;
  EXPECT_TRUE(RussianCognateCandidates("читать", 'C').empty());
}

TEST(RussianSourcesTest, CognatesAreKeptWhereCzechKnowsThem) {
  // "pasivně" is missing here on purpose for the result below: the adjective "pasivní" is known
  // but its adverb is not.
  const std::set<std::string> czech = {"operace", "triviální", "triviálně", "pasivní", "importovat", "nezvučný"};
  // Records each question put to the word check, so that the class letter sent with a word can be
  // tested as well as the answer.
  std::vector<std::pair<std::string, char>> asked;
  auto knows = [&](const std::string& word, char wordClass) {
    asked.emplace_back(word, wordClass);
    return czech.count(word) != 0;
  };
  // The words come without a class, so it has to be worked out from their endings. One word is
  // given twice, and "файлообменник" has no candidate in the set.
  const std::vector<RussianCognate> found = RussianCognates(
      {"операция", "тривиальный", "пассивный", "импортировать", "операция", "незвучный", "файлообменник"}, knows);
  std::vector<std::string> got;
  for (const RussianCognate& cognate : found)
    got.push_back(cognate.russian + "=" + cognate.czech + ":" + std::string(1, cognate.wordClass));
  // Results follow the order of the input, with an adverb right after its adjective. "операция"
  // appears once despite its repeat, and "пассивный" comes without an adverb because the check
  // does not know one.
  EXPECT_EQ(got, (std::vector<std::string>{"операция=operace:A", "тривиальный=triviální:B", "тривиально=triviálně:P",
                                           "пассивный=pasivní:B", "импортировать=importovat:C",
                                           "незвучный=nezvučný:B"}));
  // The adverb is asked as an adverb; a participle brings none.
  EXPECT_NE(std::find(asked.begin(), asked.end(), std::pair<std::string, char>{"triviálně", 'P'}), asked.end());
  // This check knows the adverb "importovaně" too, so a single result means that the participle's
  // adverb is left out by rule and not for being unknown.
  EXPECT_EQ(RussianCognates({"импортированный"},
                            [](const std::string& word, char) { return word == "importovaný" || word == "importovaně"; })
                .size(),
            1u);
}

TEST(RussianSourcesTest, VerbalNounsOnBothSides) {
  using Words = std::vector<std::string>;
  // The ending "-ение" does not tell whether the verb has "-ить" or "-еть", so both are given, and
  // the order is part of the expectation. "удалеть" is no real word; a caller has to look the
  // candidates up.
  EXPECT_EQ(RussianVerbsOfNoun("удаление"), (Words{"удалить", "удалеть"}));
  EXPECT_EQ(RussianVerbsOfNoun("распознавание"), (Words{"распознавать"}));
  EXPECT_EQ(RussianVerbsOfNoun("преобразование"), (Words{"преобразовать"}));
  EXPECT_EQ(RussianVerbsOfNoun("стояние"), (Words{"стоять"}));
  // Endings with no stem or a single letter before them give nothing, as does a noun of another
  // type.
  for (const char* none : {"книга", "ение", "зание", ""}) EXPECT_TRUE(RussianVerbsOfNoun(none).empty()) << none;
  // Softening of the last consonant decides the rows in "-it": "prosit" gives "prošení" and
  // "zjistit" gives "zjištění". For "t" and "d" alone both outcomes are offered, the softened one
  // first, as in "placení" and "platění". A verb with a separate "se", a noun and a bare ending
  // give an empty list.
  const struct {
    const char* infinitive;
    Words nouns;
  } cases[] = {
      {"odstranit", {"odstranění"}}, {"smazat", {"smazání"}},     {"importovat", {"importování"}},
      {"platit", {"placení", "platění"}}, {"vodit", {"vození", "vodění"}}, {"prosit", {"prošení"}},
      {"vařit", {"vaření"}},        {"trpět", {"trpění"}},        {"zapomenout", {"zapomenutí"}},
      {"zjistit", {"zjištění"}},    {"čistit", {"čištění"}},      {"jezdit", {"ježdění"}},
      {"dát se", {}},               {"soubor", {}},               {"it", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CzechVerbalNouns(c.infinitive), c.nouns) << c.infinitive;
}

TEST(RussianSourcesTest, ParticiplesOnBothSides) {
  using Words = std::vector<std::string>;
  constexpr ParticipleVoice kPassive = ParticipleVoice::kPassive;
  constexpr ParticipleVoice kActive = ParticipleVoice::kActive;
  // The consonant before "-енный" may be the result of a change, so it is undone in each way that
  // fits and also kept. "запрещенный" leaves "запрещ", whose "щ" may stand for "т" or "ст": hence
  // "запретить" and "запрестить", then the unchanged "запрещить" and "запрещеть". Stems in "д",
  // "с" and "т" can also belong to verbs in "-ти", so "найденный" ends its list with "найти".
  const struct {
    const char* participle;
    ParticipleVoice voice;
    Words verbs;
  } russian[] = {
      {"установленный", kPassive, {"установить", "установлить", "установлеть"}},
      {"запрещенный", kPassive, {"запретить", "запрестить", "запрещить", "запрещеть"}},
      {"освобожденный", kPassive, {"освободить", "освобождить", "освобождеть"}},
      {"удаленный", kPassive, {"удалить", "удалеть"}},
      {"найденный", kPassive, {"найдить", "найдеть", "найти"}},
      {"введенный", kPassive, {"введить", "введеть", "ввести"}},
      {"принесенный", kPassive, {"принесить", "принесеть", "принести"}},
      {"приобретенный", kPassive, {"приобретить", "приобрететь", "приобрести"}},
      {"прерванный", kPassive, {"прервать"}},
      {"импортированный", kPassive, {"импортировать"}},
      {"открытый", kPassive, {"открыть"}},
      {"используемый", kPassive, {"использовать"}},
      {"указывающий", kActive, {"указывать"}},
      {"имеющий", kActive, {"иметь"}},
      {"говорящий", kActive, {"говорить", "говореть"}},
  };
  for (const auto& c : russian) {
    const RussianParticipleVerbs found = RussianVerbsOfParticiple(c.participle);
    EXPECT_EQ(found.verbs, c.verbs) << c.participle;
    // The voice says which Czech participle fits: the two values are the ones CzechParticiples
    // takes below.
    EXPECT_EQ(found.voice, c.voice) << c.participle;
  }
  // Too short a stem, or no participle ending at all.
  for (const char* none : {"книга", "анный", "пустой", "ящий", ""})
    EXPECT_TRUE(RussianVerbsOfParticiple(none).verbs.empty()) << none;
  // The passive ends in "-ný" or "-tý", the active in "-ící" or "-oucí". Verbs in "-ovat" change
  // to "-ující", "krýt" shortens its vowel in "kryjící", and for the short verbs in "-ít" the stem
  // cannot be told, so "mít" gives both "mající" and "mijící". A phrase, a noun and a bare ending
  // give nothing in either voice.
  const struct {
    const char* infinitive;
    ParticipleVoice voice;
    Words participles;
  } czech[] = {
      {"smazat", kPassive, {"smazaný"}},
      {"odstranit", kPassive, {"odstraněný"}},
      {"nainstalovat", kPassive, {"nainstalovaný"}},
      {"platit", kPassive, {"placený", "platěný"}},
      {"zapomenout", kPassive, {"zapomenutý"}},
      {"ukazovat", kActive, {"ukazující"}},
      {"dělat", kActive, {"dělající"}},
      {"mluvit", kActive, {"mluvící"}},
      {"trpět", kActive, {"trpící"}},
      {"tisknout", kActive, {"tisknoucí"}},
      {"mít", kActive, {"mající", "mijící"}},
      {"pít", kActive, {"pající", "pijící"}},
      {"krýt", kActive, {"kryjící"}},
      {"dát se", kPassive, {}},
      {"dát se", kActive, {}},
      {"soubor", kActive, {}},
      {"at", kActive, {}},
  };
  for (const auto& c : czech) EXPECT_EQ(CzechParticiples(c.infinitive, c.voice), c.participles) << c.infinitive;
}

TEST(RussianSourcesTest, DerivedWordsThroughARelatedWord) {
  // A perfective's imperfective partner is among the candidates.
  const struct {
    const char* perfective;
    const char* partner;
  } partners[] = {
      {"исправить", "исправлять"},     {"подтвердить", "подтверждать"}, {"запретить", "запрещать"},
      {"установить", "устанавливать"}, {"закрыть", "закрывать"},       {"возникнуть", "возникать"},
      {"прервать", "прерывать"},       {"выбрать", "выбирать"},         {"передать", "передавать"},
      {"показать", "показывать"},      {"скачать", "скачивать"},        {"нажать", "нажимать"},
      {"ввести", "вводить"},           {"принести", "приносить"},       {"переполниться", "переполняться"},
      {"сохранить", "сохранять"},     {"снять", "снимать"},
  };
  for (const auto& p : partners) {
    const std::vector<std::string> found = RussianImperfectivesOf(p.perfective);
    EXPECT_NE(std::find(found.begin(), found.end(), p.partner), found.end()) << p.perfective;
  }
  // No infinitive, or too short a word to tell.
  for (const char* word : {"файл", "дать", "быть", ""}) EXPECT_TRUE(RussianImperfectivesOf(word).empty()) << word;

  // The suffix hides how the noun ended, so the bare stem is tried with several endings:
  // "файловый" leaves "файл", then "файль" and "файла". After "-ный" an "-о" is tried too.
  // "пользовательский" needs no guess, since its stem already shows the final "ь".
  const struct {
    const char* adjective;
    std::vector<std::string> nouns;
  } adjectives[] = {
      {"файловый", {"файл", "файль", "файла"}},
      {"сетевой", {"сет", "сеть", "сета"}},
      {"индексный", {"индекс", "индекса", "индексь", "индексо"}},
      // A participle's "-нный", too short a stem, another ending.
      {"удаленный", {}},
      {"новый", {}},
      {"русский", {}},
      {"пользовательский", {"пользователь"}},
      {"ский", {}},
  };
  for (const auto& a : adjectives) EXPECT_EQ(RussianNounsOfAdjective(a.adjective), a.nouns) << a.adjective;

  // The ending "-ový" replaces a final vowel, so "tabulka" gives "tabulkový", and follows a
  // consonant directly, as in "souborový". The empty string stands for no adjective, here for a
  // phrase, a very short noun and empty input.
  const struct {
    const char* noun;
    const char* adjective;
  } czech[] = {
      {"soubor", "souborový"}, {"tabulka", "tabulkový"}, {"síť", "síťový"}, {"systém", "systémový"},
      {"pevný disk", ""},      {"já", ""},                {"", ""},
  };
  for (const auto& c : czech) EXPECT_EQ(CzechAdjectiveOfNoun(c.noun), c.adjective) << c.noun;
  // The same question for "-ský", where "tabulka" has no answer although it has one in "-ový"; a
  // caller cannot take one result as a sign of the other.
  const struct {
    const char* noun;
    const char* adjective;
  } sky[] = {
      {"uživatel", "uživatelský"}, {"student", "studentský"}, {"tabulka", ""},
      {"já", ""},                  {"pevný disk", ""},        {"", ""},
  };
  for (const auto& c : sky) EXPECT_EQ(CzechSkyAdjectiveOfNoun(c.noun), c.adjective) << c.noun;

  // Takes off a leading "не-" and returns the rest, or an empty string when there is nothing to
  // take off.
  EXPECT_EQ(RussianUnnegated("небезопасный"), "безопасный");
  EXPECT_EQ(RussianUnnegated("неверно"), "");  // too little left to be sure
  // The prefix "без-" also denies something, but it is not removed.
  EXPECT_EQ(RussianUnnegated("безопасный"), "");
}

TEST(RussianSourcesTest, SensesOfTheWordsOwnStock) {
  // Endings may differ between the languages, as in "функция" and "funkce", so what counts is the
  // shared beginning and not the whole word.
  const struct {
    const char* russian;
    const char* czech;
    bool same;
  } cases[] = {
      {"диск", "disk", true},         {"архив", "archiv", true},      {"система", "systém", true},
      {"функция", "funkce", true},    {"процесс", "proces", true},    {"терминал", "terminál", true},
      {"программа", "programový", true},                              // the Czech word may run on
      {"диск", "deska", false},       {"архив", "záznamy", false},    {"пакет", "zavazadlo", false},
      {"дом", "dům", false},          // too short a stem to tell
      {"диск", "pevný disk", false},  // a phrase is no one word
      {"disk", "disk", false},        {"", "", false},                {"диск", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSameStock(c.russian, c.czech), c.same) << c.russian << " " << c.czech;
  // Counts the letters both words share from the start, the Russian one read in Latin letters:
  // "велико" and "velký" part after "vel", which makes 3.
  EXPECT_EQ(SharedStockLetters("велико", "velký"), 3u);
  // Here the "i" matches as well, so the count runs through "velik" to 5. It counts letters and
  // not bytes, as a Cyrillic letter takes two bytes in UTF-8.
  EXPECT_EQ(SharedStockLetters("велико", "veliký"), 5u);
  EXPECT_EQ(SharedStockLetters("архив", "záznamy"), 0u);
  EXPECT_EQ(SharedStockLetters("archiv", "archiv"), 0u);  // no Russian word
}

}  // namespace
