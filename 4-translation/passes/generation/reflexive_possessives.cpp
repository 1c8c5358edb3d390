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

// The gender letter and number of the Czech head noun after the possessive
// at i; gender 0 when no noun there reads so.
struct PossessedNoun {
  char gender = 0;
  bool plural = false;
};

PossessedNoun NounAfterPossessive(const CPhraseArray& phrases, int i, bool englishNumberHolds) {
  for (int k = i + 1; k < phrases.GetSize() && k <= i + 4; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    // "own" qualifies the possessive's noun ("its own file").
    if (ChosenSenseHas(phrase, 'B') || LowerCode(phrase) == "own") continue;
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
      // "funkce"): the English plural stands. So does any after a
      // preposition, whose cases share more forms ("klíči").
      const unsigned char last = text.empty() ? 0 : static_cast<unsigned char>(text.back());
      if (!englishNumberHolds && (!plural || (last != 0xED && last != 'e' && last != 0xEC))) plural = !plural;
    }
    return {gender, plural};
  }
  return {};
}

// The form of "svůj" in the case given by its digit (2, 3, 4, 6 or 7) for
// the noun; empty for another case or no noun.
std::string ReflexiveFormInCase(const PossessedNoun& noun, char caseDigit) {
  if (noun.gender == 0) return {};
  const bool feminine = noun.gender == 'f';
  if (noun.plural) {
    switch (caseDigit) {
      case '2':
      case '6':
        return "sv\xFD"
               "ch";
      case '3':
        return "sv\xFDm";
      case '4':
        return noun.gender == 'n' ? "sv\xE1" : "sv\xE9";
      case '7':
        return "sv\xFDmi";
      default:
        return {};
    }
  }
  switch (caseDigit) {
    case '2':
      return feminine ? "sv\xE9" : "sv\xE9ho";
    case '3':
      return feminine ? "sv\xE9" : "sv\xE9mu";
    case '4':
      if (feminine) return "svou";
      if (noun.gender == 'n') return "sv\xE9";
      // The animate masculine's accusative is its genitive.
      return noun.gender == 'm' ? "sv\xE9ho" : "sv\xF9j";
    case '6':
      return feminine ? "sv\xE9" : "sv\xE9m";
    case '7':
      return feminine ? "svou" : "sv\xFDm";
    default:
      return {};
  }
}

void WriteReflexiveForm(CPhrase& phrase, const std::string& reflexive) {
  const CTextItem old = phrase.items.GetAt(1);
  phrase.SetItem(1, reflexive, old.score, old.record, old.sourceText, old.classes);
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
  const std::string reflexive = ReflexiveFormInCase(NounAfterPossessive(phrases, i, false), '4');
  if (reflexive.empty()) return false;
  WriteReflexiveForm(phrase, reflexive);
  return true;
}

// The case digit a preposition's chosen sense governs ("v (6.p.)": '6');
// 0 for a word that is no preposition with a case.
char CaseOfPreposition(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return 0;
  const std::string& classes = phrase.items.GetAt(1).classes;
  if (classes.size() != 1 || classes[0] < '2' || classes[0] > '7') return 0;
  return classes[0];
}

// A one-letter preposition takes its vowel before "sv-" ("se svými",
// "ve svém", "ze svého", "ke svému").
void VocalizeBeforeSv(CPhrase& preposition) {
  const CTextItem old = preposition.items.GetAt(1);
  const std::string& text = old.text;
  if (text.empty() || std::string_view("svzk").find(text[0]) == std::string_view::npos) return;
  if (text.size() > 1 && text[1] != ' ') return;
  preposition.SetItem(1, text.substr(0, 1) + "e" + text.substr(1), old.score, old.record, old.sourceText,
                      old.classes);
}

// "its"/"their" after a preposition in a clause whose subject it names
// ("Each user keeps the settings in its own file"): "svůj" in the case the
// preposition governs ("ve svém vlastním souboru").
bool UseReflexiveAfterPreposition(CPhraseArray& phrases, int i) {
  CPhrase& phrase = phrases.GetAt(i);
  const std::string code = LowerCode(phrase);
  if (i < 3 || !IsThirdPersonPossessive(code) || phrase.GetVariantCount() == 0) return false;
  const char caseDigit = CaseOfPreposition(phrases.GetAt(i - 1));
  if (caseDigit == 0) return false;
  // The clause's verb before the preposition; its subject stands before it.
  int verb = i - 2;
  while (verb > 0 && !EndsClause(phrases.GetAt(verb)) && !ChosenSenseHas(phrases.GetAt(verb), 'C')) --verb;
  if (verb < 1 || !ChosenSenseHas(phrases.GetAt(verb), 'C') || EndsClause(phrases.GetAt(verb))) return false;
  if (!SubjectOwnsPossessive(phrases, verb, code)) return false;
  const std::string reflexive = ReflexiveFormInCase(NounAfterPossessive(phrases, i, true), caseDigit);
  if (reflexive.empty()) return false;
  WriteReflexiveForm(phrase, reflexive);
  VocalizeBeforeSv(phrases.GetAt(i - 1));
  return true;
}

}  // namespace

int UseReflexivePossessives(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!g_bSlovakTarget &&
        (UseReflexiveOfThirdPerson(phrases, i) || UseReflexiveAfterPreposition(phrases, i))) {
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
