// French, Spanish and Italian possessives of the clause's own subject: Czech
// says "svůj" where the owner is the subject ("María lee su libro": "Marie
// čte svou knihu"), not "jeho", which would name someone else.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/romance/romance_passes.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/phrase/phrase_array.h"

namespace romance {

namespace {

constexpr uint32_t kPoliteCommand = 0x1000000;

bool IsPossessiveListWord(const std::string& word, std::initializer_list<std::string_view> list) {
  for (std::string_view entry : list)
    if (word == entry) return true;
  return false;
}

// Words that open a clause of their own, whose subject may be another one.
bool OpensPossessiveClause(Language language, const std::string& word) {
  switch (language) {
    case Language::kFrench:
      return IsPossessiveListWord(word, {"que", "qu'", "qui", "quand", "si", "et", "ou", "mais", "car", "parce", "o\xF9"});
    case Language::kSpanish:
      return IsPossessiveListWord(word, {"que", "quien", "cuando", "si", "y", "e", "o", "u", "pero", "porque", "donde"});
    case Language::kItalian:
      return IsPossessiveListWord(word, {"che", "chi", "quando", "se", "e", "o", "ma", "perch\xE9", "dove"});
  }
  return false;
}

// The possessive's owner: 3 for "su", "son", "suo"; 2 for the plural "you"
// ("votre", "vuestro", "vostro"); 0 for another word.
int PossessiveOwner(Language language, const std::string& word) {
  switch (language) {
    case Language::kFrench:
      if (IsPossessiveListWord(word, {"son", "sa", "ses", "leur", "leurs"})) return 3;
      return IsPossessiveListWord(word, {"votre", "vos"}) ? 2 : 0;
    case Language::kSpanish:
      if (IsPossessiveListWord(word, {"su", "sus"})) return 3;
      return IsPossessiveListWord(word, {"vuestro", "vuestra", "vuestros", "vuestras"}) ? 2 : 0;
    case Language::kItalian:
      if (IsPossessiveListWord(word, {"suo", "sua", "suoi", "sue"})) return 3;
      return IsPossessiveListWord(word, {"vostro", "vostra", "vostri", "vostre"}) ? 2 : 0;
  }
  return 0;
}

// Whether the verb forms the verb pass gave a phrase have `owner` as their
// subject: the third person singular or plural, the second plural; a
// Spanish polite command speaks to "usted", whose possessive is "su".
bool VerbSubjectOwns(Language language, const CFeatureSet& forms, int owner) {
  for (int n = 0; n < forms.GetCount(); ++n) {
    const uint32_t form = forms.GetAt(n);
    if ((form & feature::kVerb) == 0) continue;
    const uint32_t person = form & feature::kPersonMask;
    const bool polite = (form & kPoliteCommand) != 0;
    if (owner == 3 && (polite ? language == Language::kSpanish : person == 0x20000)) return true;
    if (owner == 2 && person == 0x10000 && (form & feature::kPlural) != 0 &&
        !(polite && language == Language::kSpanish))
      return true;
  }
  return false;
}

}  // namespace

void UseOwnPossessives(CPhraseArray& phrases, Language language) {
  for (int i = 1; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& possessive = phrases.GetAt(i);
    const int owner = PossessiveOwner(language, word_rules::Lowered(possessive.codes[0]));
    if (owner == 0 || possessive.GetVariantCount() == 0 || possessive.fixed != 0) continue;
    // "leur" before a verb is the pronoun "them" ("je leur donne").
    if (phrases.GetAt(i + 1).targetFeatures.HasBits(feature::kVerb)) continue;
    bool own = false;
    for (int k = i - 1; k >= 0; --k) {
      const CPhrase& before = phrases.GetAt(k);
      if (before.IsPunctuation() != 0 || OpensPossessiveClause(language, word_rules::Lowered(before.codes[0]))) break;
      if (before.targetFeatures.HasBits(feature::kVerb) == 0) continue;
      own = VerbSubjectOwns(language, before.targetFeatures, owner);
      break;
    }
    if (!own) continue;
    possessive.SettleOn("sv\xF9j", 21000, possessive.items.GetAt(1).classes);
    // Declined with its noun as the word it stands for was.
    possessive.fixed = 0;
  }
}

}  // namespace romance
