#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/generation/nominative_agreement.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/passes/wordrules/russian_letters.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Code page 1251 endings of a Russian long adjective that say its gender
// in the singular: masculine or neuter, feminine. The plural's endings
// ("-ые", "-ых") and "-ым", "-им" (a masculine's instrumental or the
// plural's dative, one Czech ending for both) say none.
constexpr std::string_view kRussianMasculineOrNeuterEndings[] = {
    "\xFB\xE9",     "\xE8\xE9",     "\xEE\xE5", "\xE5\xE5", "\xEE\xE3\xEE", "\xE5\xE3\xEE",
    "\xEE\xEC\xF3", "\xE5\xEC\xF3", "\xEE\xEC", "\xE5\xEC"};  // ый ий ое ее ого его ому ему ом ем
constexpr std::string_view kRussianFeminineEndings[] = {"\xE0\xFF", "\xFF\xFF", "\xF3\xFE", "\xFE\xFE",
                                                        "\xEE\xE9", "\xE5\xE9"};  // ая яя ую юю ой ей
constexpr std::string_view kRussianPluralNominatives[] = {"\xFB\xE5", "\xE8\xE5"};     // ые ие
constexpr std::string_view kRussianMasculineNominatives[] = {"\xFB\xE9", "\xE8\xE9"};  // ый ий
constexpr std::string_view kRussianFeminineNominatives[] = {"\xE0\xFF", "\xFF\xFF", "\xF3\xFE",
                                                            "\xFE\xFE"};            // ая яя ую юю
constexpr std::string_view kRussianNeuterNominatives[] = {"\xEE\xE5", "\xE5\xE5"};  // ое ее

// A plural adjective's endings, and those that may be either number.
constexpr std::string_view kRussianPluralEndings[] = {"\xFB\xE5",     "\xE8\xE5",    "\xFB\xF5", "\xE8\xF5",
                                                      "\xFB\xEC\xE8", "\xE8\xEC\xE8"};  // ые ие ых их ыми ими
constexpr std::string_view kRussianEitherNumberEndings[] = {"\xFB\xEC", "\xE8\xEC"};  // ым им
// The endings of a plural noun a singular's do not share: "-ы", "-и" say
// either and are left out.
constexpr std::string_view kRussianPluralNounEndings[] = {"\xEE\xE2", "\xE5\xE2", "\xE0\xEC", "\xFF\xEC",
                                                          "\xE0\xF5", "\xFF\xF5"};  // ов ев ам ям ах ях

// The instrumental's endings of a long adjective: singular, plural.
constexpr std::string_view kRussianSingularInstrumentals[] = {"\xFB\xEC", "\xE8\xEC", "\xEE\xE9",
                                                              "\xE5\xE9"};  // ым им ой ей
constexpr std::string_view kRussianPluralInstrumentals[] = {"\xFB\xEC\xE8", "\xE8\xEC\xE8"};  // ыми ими

template <size_t N>
bool RussianPostposedEndsWithOne(std::string_view word, const std::string_view (&endings)[N]) {
  for (std::string_view ending : endings)
    if (word.ends_with(ending)) return true;
  return false;
}

// The Czech hard ending for a nominative (or an accusative alike) whose
// Russian gender is not the Czech noun's ("адрес, указанный": "adresa,
// uvedená"); empty where the Czech noun asks for none of them.
std::string RussianPostposedNominative(std::string_view word, CzechGender gender, bool& changed) {
  changed = false;
  const bool masculine = RussianPostposedEndsWithOne(word, kRussianMasculineNominatives);
  const bool feminine = RussianPostposedEndsWithOne(word, kRussianFeminineNominatives);
  const bool neuter = RussianPostposedEndsWithOne(word, kRussianNeuterNominatives);
  if (!masculine && !feminine && !neuter) return {};
  const bool accusative = word.ends_with("\xF3\xFE") || word.ends_with("\xFE\xFE");
  changed = true;
  switch (gender) {
    case CzechGender::kFeminine:
      return accusative ? "ou" : "\xE1";
    case CzechGender::kNeuter:
      return "\xE9";
    case CzechGender::kInanimate:
      return "\xFD";
    case CzechGender::kAnimate:
      return accusative ? "\xE9ho" : "\xFD";
  }
  return {};
}

}  // namespace

// The adjective is read from its Russian ending, which agrees with the
// Russian noun; where the Czech noun is of another gender, the nominative
// takes the Czech gender and another case is left as the dictionary gives
// it. A Czech plural nominative of a hard adjective follows its gender too
// ("файлы, указанные": "soubory, uvedené"); people's "-í" changes the stem,
// which is left alone.
void ApplyRussianPostposedAdjective(WordRuleState& state) {
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (i < 2 || phrases.GetAt(i - 1).codes[0] != ",") return;
  CPhrase& adjective = phrases.GetAt(i);
  if (adjective.fixed != 0 || adjective.GetVariantCount() == 0) return;
  if (!ChosenHasClass(adjective, 'B') || ChosenHasClass(adjective, 'A')) return;
  std::string word = LoweredRussian(adjective.codes[0]);
  // The noun of the adjective's number: a singular adjective after a plural
  // genitive belongs to the noun before it ("число попыток, заданное").
  const bool pluralAdjective = RussianPostposedEndsWithOne(word, kRussianPluralEndings);
  const bool singularAdjective =
      !pluralAdjective && !RussianPostposedEndsWithOne(word, kRussianEitherNumberEndings);
  int at = i - 2;
  for (; at >= 0 && at >= i - 3; --at) {
    const CPhrase& candidate = phrases.GetAt(at);
    if (candidate.GetVariantCount() == 0 || !ChosenHasClass(candidate, 'A')) return;
    const std::string form = LoweredRussian(candidate.codes[0]);
    const bool pluralNoun = IsRussianPluralNoun(form, candidate.headword) ||
                            RussianGenitiveNumber(form, candidate.headword) == feature::kPlural;
    const bool singularNoun = !pluralNoun && !RussianPostposedEndsWithOne(form, kRussianPluralNounEndings);
    if (!(singularAdjective && pluralNoun) && !(pluralAdjective && singularNoun)) break;
  }
  if (at < 0 || at < i - 3) return;
  const CPhrase& noun = phrases.GetAt(at);
  // Only at the clause's start is a noun whose nominative and accusative
  // are one form surely the subject.
  bool clauseStart = at == 0;
  if (!clauseStart) {
    const std::string& before = phrases.GetAt(at - 1).codes[0];
    clauseStart = before.size() == 1 && std::string_view(",;:(").find(before[0]) != std::string_view::npos;
  }
  const std::string czech = ChosenPhraseText(adjective);
  if (czech.size() < 4 || czech.find(' ') != std::string::npos) return;
  const char last = czech.back();
  const bool hard = last == '\xFD';     // "ý"
  if (!hard && last != '\xED') return;  // "í"
  CzechGender gender;
  if (!CzechNounGender(CzechHeadNoun(ChosenPhraseText(noun)), gender) &&
      !CzechPluralOnlyNounGender(ChosenPhraseText(noun), gender))
    return;
  std::string hardEnding;
  std::string softEnding;
  if (CzechAdjectiveEndings(word, hardEnding, softEnding) == 0) return;
  const bool czechFeminine = gender == CzechGender::kFeminine;
  std::string ending = hard ? hardEnding : softEnding;
  if (RussianPostposedEndsWithOne(word, kRussianPluralNominatives)) {
    if (hard && gender == CzechGender::kAnimate) return;
    if (hard) ending = gender == CzechGender::kNeuter ? "\xE1" : "\xE9";
  } else if ((czechFeminine && RussianPostposedEndsWithOne(word, kRussianMasculineOrNeuterEndings)) ||
             (!czechFeminine && RussianPostposedEndsWithOne(word, kRussianFeminineEndings)) ||
             (gender == CzechGender::kNeuter &&
              RussianPostposedEndsWithOne(word, kRussianMasculineNominatives)) ||
             (gender != CzechGender::kNeuter &&
              RussianPostposedEndsWithOne(word, kRussianNeuterNominatives))) {
    const bool eitherCase = RussianPostposedEndsWithOne(word, kRussianMasculineNominatives) ||
                            RussianPostposedEndsWithOne(word, kRussianNeuterNominatives);
    if (eitherCase && !clauseStart) return;
    bool nominative = false;
    const std::string agreeing = RussianPostposedNominative(word, gender, nominative);
    if (!nominative) return;
    if (hard)
      ending = agreeing;
    else if (ending != "\xED")
      return;
  }
  const std::string form = czech.substr(0, czech.size() - 1) + ending;
  if (form == czech) return;
  adjective.SettleOn(form, 21000, " ");
}

// "быть" with an adjective in the instrumental says what the subject is
// ("Имя не может быть пустым"); Czech says it in the nominative, agreeing
// with the subject, the clause's first noun ("Jméno nemůže být prázdné").
void ApplyRussianPredicateAdjective(WordRuleState& state) {
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  constexpr std::string_view kByt = "\xE1\xFB\xF2\xFC";  // "быть"
  if (i < 2 || phrases.GetAt(i - 1).codes[0].size() != kByt.size() ||
      LoweredRussian(phrases.GetAt(i - 1).codes[0]) != kByt)
    return;
  CPhrase& adjective = phrases.GetAt(i);
  if (adjective.fixed != 0 || adjective.GetVariantCount() == 0 || !ChosenHasClass(adjective, 'B') ||
      ChosenHasClass(adjective, 'A'))
    return;
  const std::string word = LoweredRussian(adjective.codes[0]);
  const bool plural = RussianPostposedEndsWithOne(word, kRussianPluralInstrumentals);
  if (!plural && !RussianPostposedEndsWithOne(word, kRussianSingularInstrumentals)) return;
  const std::string czech = ChosenPhraseText(adjective);
  if (czech.size() < 4 || czech.find(' ') != std::string::npos) return;
  const bool hard = czech.back() == '\xFD';  // "ý"
  if (!hard) return;                         // a soft adjective's nominative is "-í" in every gender
  int subject = -1;
  for (int k = i - 2; k >= 0; --k) {
    const std::string& code = phrases.GetAt(k).codes[0];
    if (code.size() == 1 && std::string_view(",;:(").find(code[0]) != std::string_view::npos) break;
    if (phrases.GetAt(k).GetVariantCount() > 0 && ChosenHasClass(phrases.GetAt(k), 'A')) subject = k;
  }
  if (subject < 0) return;
  const std::string noun = ChosenPhraseText(phrases.GetAt(subject));
  CzechGender gender;
  if (!CzechNounGender(CzechHeadNoun(noun), gender) && !CzechPluralOnlyNounGender(noun, gender)) return;
  std::string ending = "\xFD";
  if (plural || CzechPluralOnlyNounGender(noun, gender)) {
    if (gender == CzechGender::kAnimate) return;
    ending = gender == CzechGender::kNeuter ? "\xE1" : "\xE9";
  } else if (gender == CzechGender::kFeminine) {
    ending = "\xE1";
  } else if (gender == CzechGender::kNeuter) {
    ending = "\xE9";
  }
  const std::string form = czech.substr(0, czech.size() - 1) + ending;
  if (form != czech) adjective.SettleOn(form, 21000, " ");
}
