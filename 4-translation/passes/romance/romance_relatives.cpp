// French, Spanish and Italian relative pronouns that are the object of
// their clause ("le paquet que vous avez choisi", "la tabella che hai
// scelto"): Czech says "který" in the accusative, in the gender and number
// of the noun before it ("balík, který jste vybrali", "tabulka, kterou jsi
// vybral").
#include <string>
#include <string_view>

#include "4-translation/passes/romance/romance_passes.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/phrase/phrase_array.h"

namespace romance {

namespace {

std::string LowerWord(CPhraseArray& phrases, int i) {
  if (i < 0 || i >= phrases.GetSize()) return {};
  return word_rules::Lowered(phrases.GetAt(i).codes[0]);
}

bool IsRelative(Language language, const std::string& w) {
  switch (language) {
    case Language::kFrench:
      return w == "que" || w == "qu'" || w == "qu\x92";
    case Language::kSpanish:
      return w == "que";
    case Language::kItalian:
      return w == "che";
  }
  return false;
}

// Whether the source spells the noun as a plural: French and Spanish "-s"
// and "-x", Italian "-i".
bool PluralNoun(Language language, const std::string& w) {
  if (w.empty()) return false;
  if (language == Language::kItalian) return w.back() == 'i';
  return w.back() == 's' || w.back() == 'x';
}

// The clause after the pronoun has a subject of its own: a subject
// pronoun, an article opening a noun, or (where the subject goes unsaid) an
// auxiliary of the first or second person ("hai scelto", "hemos creado").
bool OwnSubjectAfter(CPhraseArray& phrases, Language language, int next) {
  const std::string w = LowerWord(phrases, next);
  if (w.empty() || phrases.GetAt(next).IsPunctuation() != 0) return false;
  if (IsSubjectPronoun(language, w) || IsArticle(language, w)) return true;
  const uint32_t person = PersonOfHave(language, w) & 0x38000;
  return person == 0x8000 || person == 0x10000;
}

// "který" in the accusative by gender, singular then plural.
const char* AccusativeOfKtery(CzechGender gender, bool plural) {
  if (plural) return gender == CzechGender::kNeuter ? "kter\xE1" : "kter\xE9";
  switch (gender) {
    case CzechGender::kAnimate:
      return "kter\xE9ho";
    case CzechGender::kInanimate:
      return "kter\xFD";
    case CzechGender::kFeminine:
      return "kterou";
    case CzechGender::kNeuter:
      return "kter\xE9";
  }
  return "kter\xFD";
}

}  // namespace

void GiveObjectRelativesTheirCase(CPhraseArray& phrases, Language language) {
  for (int i = 1; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& pronoun = phrases.GetAt(i);
    const CPhrase& noun = phrases.GetAt(i - 1);
    if (pronoun.fixed != 0 || !IsRelative(language, LowerWord(phrases, i)) || noun.items.GetSize() < 2 ||
        noun.items.GetAt(1).classes.find('A') == std::string::npos)
      continue;
    // "le fait que": the fact that.
    if (language == Language::kFrench && LowerWord(phrases, i - 1) == "fait") continue;
    if (!OwnSubjectAfter(phrases, language, i + 1)) continue;
    const std::string& sense = noun.items.GetAt(1).text;
    const std::string head = sense.substr(0, sense.find(' '));
    CzechGender gender = CzechGender::kInanimate;
    if (!CzechNounGender(head, gender)) continue;
    // A noun that is a thing as well as a person is mostly a thing in the
    // text of programs.
    if (gender == CzechGender::kAnimate && CzechNounHasGender(head, CzechGender::kInanimate))
      gender = CzechGender::kInanimate;
    const bool plural = PluralNoun(language, LowerWord(phrases, i - 1));
    pronoun.SettleOn(std::string(", ") + AccusativeOfKtery(gender, plural), 21000, " ");
  }
}

}  // namespace romance
