#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/russian_letters.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The nominative personal pronouns and "это" (code page 1251): "я", "ты",
// "он", "она", "оно", "мы", "вы", "они", "это".
constexpr std::string_view kRussianSubjectWords[] = {"\xFF",         "\xF2\xFB",     "\xEE\xED",
                                                     "\xEE\xED\xE0", "\xEE\xED\xEE", "\xEC\xFB",
                                                     "\xE2\xFB",     "\xEE\xED\xE8", "\xFD\xF2\xEE"};

bool IsSubjectWord(const std::string& code) {
  const std::string word = LoweredRussian(code);
  for (std::string_view subject : kRussianSubjectWords)
    if (word == subject) return true;
  return false;
}

// A plural noun right before a plural past form is its subject ("Файлы
// стали больше"); a singular noun before it would take it as a genitive
// ("производство стали").
bool PluralNounSubjectBefore(const CPhrase& noun, const std::string& verb) {
  if (noun.GetVariantCount() == 0 || noun.ReadVariant(0).classes.find('A') == std::string::npos ||
      noun.headword.empty())
    return false;
  return RussianPastAgreement(verb) == feature::kPlural && IsRussianPluralNoun(noun.codes[0], noun.headword);
}

// An infinitive ("стали работать") or an instrumental ("стал учителем")
// after the form: what a verb of becoming or beginning governs.
bool GovernedWordAfter(const CPhrase& next) {
  if (IsRussianInfinitive(next.codes[0])) return true;
  for (size_t m = 1; m < next.codes.size(); ++m)
    if (RussianInstrumentalNumber(next.codes[0], next.codes[m]) != 0) return true;
  return false;
}

}  // namespace

// A past form that reads as a noun too ("стали": of "сталь", steel, and of
// "стать", to become) is the verb after its subject, or before the
// infinitive or instrumental the verb governs: it takes the senses of its
// verb lemma.
void ApplyRussianVerbHomograph(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  CPhrase& word = phrases.GetAt(i);
  if (word.fixed != 0 || word.GetVariantCount() == 0 ||
      word.ReadVariant(0).classes.find('C') != std::string::npos || !HasRussianPastReading(word))
    return;
  bool verb = i + 1 < phrases.GetSize() && GovernedWordAfter(phrases.GetAt(i + 1));
  if (!verb && i > 0) {
    const CPhrase& before = phrases.GetAt(i - 1);
    verb = IsSubjectWord(before.codes[0]) || PluralNounSubjectBefore(before, word.codes[0]);
  }
  if (verb) UseLemmaVerbSenses(state.services, word);
}
