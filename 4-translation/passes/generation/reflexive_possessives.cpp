#include "4-translation/passes/generation/reflexive_possessives.h"

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/passes/generation/nominative_agreement.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

std::string LowerCode(const CPhrase& phrase) {
  std::string code = english::Word(phrase);
  TrimLeft(code);
  TrimRight(code);
  return code;
}

bool EndsClause(const CPhrase& phrase) {
  const std::string code = LowerCode(phrase);
  if (code.size() == 1 && std::string_view(",;:.!?()\"").find(code[0]) != std::string_view::npos) return true;
  return english::OpensClauseWithItsOwnSubject(code);
}

// A verb whose Czech form is the second person plural, the imperative
// ("zadejte", "nezapomeňte") or the present ("musíte"), from an English
// verb that is no third person ("reads" -> "čte" ends alike).
bool IsReadersVerb(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return false;
  const CTextItem& variant = phrase.items.GetAt(1);
  if (variant.classes.find('\xED') != std::string::npos) return true;
  if (variant.classes.find('C') == std::string::npos) return false;
  const std::string code = LowerCode(phrase);
  if (code.empty() || code.back() == 's') return false;
  std::string text = variant.text;
  CutAtParenthesis(text);
  TrimRight(text);
  return text.size() > 4 && text.compare(text.size() - 2, 2, "te") == 0;
}

// Whether the clause before phrase i has the reader as its subject: a
// verb of the reader's person or "you" in it.
bool ReaderIsSubject(const CPhraseArray& phrases, int i) {
  for (int k = i - 1; k >= 0; --k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (EndsClause(phrase)) return false;
    if (LowerCode(phrase) == "you") return true;
    if (IsReadersVerb(phrase)) return true;
  }
  return false;
}

// The forms of "váš" with the form of "svůj" that stands for each in every
// case it spells (CP1250).
struct PossessiveForm {
  std::string_view polite;
  std::string_view reflexive;
};
constexpr std::array<PossessiveForm, 11> kPoliteForms = {{
    {"v\xE1\x9A", "sv\xF9j"},
    {"va\x9A" "e", "svoje"},
    {"va\x9A" "i", "svoji"},
    {"va\x9A\xED", "svoj\xED"},
    {"va\x9A" "eho", "sv\xE9ho"},
    {"va\x9A" "emu", "sv\xE9mu"},
    {"va\x9A" "em", "sv\xE9m"},
    {"va\x9A\xEDm", "sv\xFDm"},
    {"va\x9A" "ich", "sv\xFD" "ch"},
    {"va\x9A" "im", "sv\xFDm"},
    {"va\x9A" "imi", "sv\xFDmi"},
}};

// The reflexive form of a possessive of the reader, empty for another word:
// in Czech the form of "svůj" for a form of "tvůj" or "váš"; every form of
// Slovak "váš" is that of "svoj" with "svoj" for "váš" or "vaš" (vášho,
// svojho; vašu, svoju).
std::string ReflexiveForm(const std::string& text) {
  if (text.size() < 3 || text.find(' ') != std::string::npos) return {};
  if (g_bSlovakTarget) {
    if (text.compare(0, 3, "v\xE1\x9A") == 0 || text.compare(0, 3, "va\x9A") == 0) return "svoj" + text.substr(3);
    return {};
  }
  // Every form of "tvůj" is the form of "svůj" with "sv" for "tv".
  if (text.compare(0, 2, "tv") == 0) return "sv" + text.substr(2);
  for (const PossessiveForm& form : kPoliteForms)
    if (text == form.polite) return std::string(form.reflexive);
  return {};
}

// A third person's possessive of the subject: "his", "her" or "its" of a
// singular noun or its pronoun, "their" of a plural. Only a direct object
// right after the verb is taken ("The program saves its settings"), whose
// noun stands in the accusative.
bool IsThirdPersonPossessive(const std::string& code) {
  return code == "its" || code == "their" || code == "his" || code == "her";
}

// The possessive a subject pronoun owns ("he" -> "his"); empty for another
// word.
std::string_view PossessiveOfSubjectPronoun(const std::string& code) {
  if (code == "he") return "his";
  if (code == "she") return "her";
  if (code == "it") return "its";
  if (code == "they") return "their";
  return {};
}

bool LooksLikeEnglishPlural(const std::string& word) {
  return word.size() > 3 && word.back() == 's' && !english::EndsWith(word, "ss") &&
         !english::EndsWith(word, "us") && !english::EndsWith(word, "is");
}

bool ChosenSenseHas(const CPhrase& phrase, char wordClass) {
  return phrase.GetVariantCount() > 0 && phrase.items.GetAt(1).classes.find(wordClass) != std::string::npos;
}

// The clause's subject before phrase verb suits the possessive: its own
// pronoun ("he" for "his"), a singular noun for "his", "her" or "its", a
// plural noun for "their".
bool SubjectOwnsPossessive(const CPhraseArray& phrases, int verb, const std::string& possessive) {
  int start = verb;
  while (start > 0 && !EndsClause(phrases.GetAt(start - 1))) --start;
  for (int k = start; k < verb; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    const std::string code = LowerCode(phrase);
    const std::string_view owned = PossessiveOfSubjectPronoun(code);
    if (!owned.empty()) return possessive == owned;
    if (!ChosenSenseHas(phrase, 'A')) continue;
    // A noun of a preposition's phrase comes after the subject's own.
    if (k + 1 < verb && LowerCode(phrases.GetAt(k + 1)) == "of") return false;
    return LooksLikeEnglishPlural(code) == (possessive == "their");
  }
  return false;
}

// The accusative form of "svůj" for the noun after the possessive at i, in
// the English number; empty when no noun there reads so.
std::string ReflexiveAccusativeBefore(const CPhraseArray& phrases, int i) {
  for (int k = i + 1; k < phrases.GetSize() && k <= i + 4; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (ChosenSenseHas(phrase, 'B')) continue;
    if (!ChosenIsNoun(phrase)) return {};
    // An English noun before another modifies it: the head comes last
    // ("its principal place", "her password settings").
    if (k + 1 < phrases.GetSize() && ChosenIsNoun(phrases.GetAt(k + 1))) continue;
    std::string text = ChosenPhraseText(phrase);
    // The head noun of a unit is its first word ("nastavení programu").
    text = text.substr(0, text.find(' '));
    MakeLowerCase(text);
    // The English number first; an irregular plural ("children") reads
    // only so in Czech.
    bool plural = LooksLikeEnglishPlural(LowerCode(phrase));
    char gender = CzechNounGenderInNumber(text, plural);
    if (gender == 0) {
      gender = CzechNounGenderInNumber(text, !plural);
      // A soft noun's plural may read as its singular ("nastavení",
      // "funkce"): the English plural stands.
      const unsigned char last = text.empty() ? 0 : static_cast<unsigned char>(text.back());
      if (!plural || (last != 0xED && last != 'e' && last != 0xEC)) plural = !plural;
    }
    if (gender == 0) return {};
    if (plural) return gender == 'n' ? "sv\xE1" : "sv\xE9";
    switch (gender) {
      case 'm':
        return "sv\xE9ho";
      case 'f':
        return "svou";
      case 'n':
        return "sv\xE9";
      default:
        return "sv\xF9j";
    }
  }
  return {};
}

// "its"/"their" as the object's possessive after the verb at i - 1, whose
// subject it names: the form of "svůj" ("Uživatelé uloží své soubory").
bool UseReflexiveOfThirdPerson(CPhraseArray& phrases, int i) {
  CPhrase& phrase = phrases.GetAt(i);
  const std::string code = LowerCode(phrase);
  if (!IsThirdPersonPossessive(code) || phrase.GetVariantCount() == 0) return false;
  // The verb's sense may come without a class ("četli").
  const CPhrase& verb = phrases.GetAt(i - 1);
  CzechVerbReading reading;
  if (!ChosenSenseHas(verb, 'C') &&
      (ChosenIsNoun(verb) || !ReadCzechVerbForm(ChosenPhraseText(verb), reading)))
    return false;
  if (!SubjectOwnsPossessive(phrases, i - 1, code)) return false;
  const std::string reflexive = ReflexiveAccusativeBefore(phrases, i);
  if (reflexive.empty()) return false;
  const CTextItem old = phrase.items.GetAt(1);
  phrase.SetItem(1, reflexive, old.score, old.record, old.sourceText, old.classes);
  return true;
}

}  // namespace

int UseReflexivePossessives(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!g_bSlovakTarget && UseReflexiveOfThirdPerson(phrases, i)) {
      changed = 1;
      continue;
    }
    if (LowerCode(phrase) != "your" || phrase.GetVariantCount() == 0) continue;
    const CTextItem old = phrase.items.GetAt(1);
    std::string text = old.text;
    TrimLeft(text);
    TrimRight(text);
    const std::string reflexive = ReflexiveForm(text);
    if (reflexive.empty() || !ReaderIsSubject(phrases, i)) continue;
    phrase.SetItem(1, reflexive, old.score, old.record, old.sourceText, old.classes);
    changed = 1;
  }
  return changed;
}
