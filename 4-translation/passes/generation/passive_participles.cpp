#include "4-translation/passes/generation/passive_participles.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_passive_forms.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/passes/generation/slovak_passives.h"
#include "4-translation/passes/generation/slovak_purpose_clauses.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// What a form of "být" (code page 1250) says of its subject's number and
// gender: the short participle's ending it fixes, or, for a form that
// names only the number, '?' singular and '+' plural. "byl" counts as the
// latter: a dictionary's fixed "nebyl" ("was not") stays masculine whatever
// the subject, while the long participle was agreed with it.
struct BeFormEnding {
  std::string_view word;
  char ending;
};
constexpr std::array<BeFormEnding, 30> kBeFormEndings = {{
    {"byl", '?'},    {"byla", 'a'},   {"bylo", 'o'},   {"byli", 'i'},   {"byly", 'y'},     {"nebyl", '?'},
    {"nebyla", 'a'}, {"nebylo", 'o'}, {"nebyli", 'i'}, {"nebyly", 'y'}, {"je", '?'},       {"nen\xED", '?'},
    {"bude", '?'},   {"nebude", '?'}, {"b\xFDt", '?'}, {"jsem", '?'},   {"jsi", '?'},      {"bude\x9A", '?'},
    {"budu", '?'},   {"nebudu", '?'}, {"jsou", '+'},   {"nejsou", '+'}, {"budou", '+'},    {"nebudou", '+'},
    {"jsme", '+'},   {"jste", '+'},   {"budeme", '+'}, {"budete", '+'}, {"nebudeme", '+'}, {"nebudete", '+'},
}};

// The ending the form of "být" asks for; 0 when the word is no such form.
char BeEnding(std::string word) {
  MakeLowerCase(word);
  for (const BeFormEnding& form : kBeFormEndings) {
    if (form.word == word) return form.ending;
  }
  return 0;
}

// The phrase's chosen text, trimmed, without a note in brackets.
std::string ChosenText(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return {};
  std::string text = phrase.items.GetAt(1).text;
  CutAtParenthesis(text);
  TrimLeft(text);
  TrimRight(text);
  return text;
}

// Adverbs of time and frequency that stand between "be" and its
// participle ("was never deleted", "is always used").
constexpr std::array<std::string_view, 12> kAdverbsBeforeParticiple = {
    "again", "already", "also",      "always", "just", "never",
    "now",   "often",   "sometimes", "still",  "then", "usually"};

bool IsBetweenAdverb(const std::string& code) {
  return std::find(kAdverbsBeforeParticiple.begin(), kAdverbsBeforeParticiple.end(), code) !=
         kAdverbsBeforeParticiple.end();
}

// The last word of the nearest phrase before i with a text, past an adverb
// in -ly ("was successfully installed") or of time, and that phrase's
// index; empty when there is none.
std::string BeWordBefore(CPhraseArray& phrases, int i, int* at = nullptr) {
  for (int k = i - 1; k >= 0; --k) {
    const CPhrase& before = phrases.GetAt(k);
    const std::string text = ChosenText(before);
    if (text.empty()) continue;
    const std::string code = english::Word(before);
    if (((code.size() > 4 && english::EndsWith(code, "ly")) || IsBetweenAdverb(code)) &&
        text.find(' ') == std::string::npos)
      continue;
    if (at != nullptr) *at = k;
    const size_t blank = text.rfind(' ');
    return blank == std::string::npos ? text : text.substr(blank + 1);
  }
  return {};
}

// The short ending the long form's own ending gives, where the form of
// "být" names the number only: the long form was agreed with the subject.
char EndingOfLongForm(unsigned char last, bool plural) {
  switch (last) {
    case 0xE1:  // á: feminine singular, neuter plural
      return 'a';
    case 0xE9:  // é: neuter singular, plural of the others
      return plural ? 'y' : 'o';
    case 0xED:  // í: masculine animate plural
      return plural ? 'i' : '-';
    default:  // ý
      return plural ? 'y' : '-';
  }
}

// English participles that mostly name a state ("The window is broken",
// "She was tired"): Czech keeps the adjective ("je rozbité", "byla
// unavená").
constexpr std::array<std::string_view, 14> kStates = {
    "bored",      "broken", "closed",  "crowded", "dressed", "excited", "finished",
    "interested", "lost",   "married", "open",    "pleased", "tired",   "worried"};

bool NamesAState(const std::string& english) {
  for (std::string_view word : kStates) {
    if (english == word) return true;
  }
  return false;
}

// The next phrase with a text is a noun: the participle stands before it
// as an attribute ("je preferovaný nástroj").
bool NounFollows(CPhraseArray& phrases, int i) {
  for (int k = i + 1; k < phrases.GetSize(); ++k) {
    const CPhrase& after = phrases.GetAt(k);
    if (ChosenText(after).empty()) continue;
    return after.items.GetAt(1).classes.find('A') != std::string::npos;
  }
  return false;
}

// The English "by" right after the participle at i names its doer ("is
// deleted by the user"): the noun after it is the agent, not the noun the
// participle would describe.
bool PassiveAgentFollows(CPhraseArray& phrases, int i) {
  return i + 1 < phrases.GetSize() && english::Word(phrases.GetAt(i + 1)) == "by";
}

bool IsLongAdjectiveEnding(unsigned char last) {
  return last == 0xFD || last == 0xE1 || last == 0xE9 || last == 0xED;
}

// The short participle's ending a past form's tag names ("Vsfr": singular
// feminine, "-a"); 0 for another form, which names no gender.
char EndingOfPastTag(const std::string& tag) {
  if (tag.size() != 4 || tag[3] != 'r') return 0;
  const char gender = tag[2];
  if (tag[1] == 's') return gender == 'f' ? 'a' : (gender == 'n' ? 'o' : '-');
  if (tag[1] == 'p') return gender == 'm' ? 'i' : (gender == 'n' ? 'a' : 'y');
  return 0;
}

// The short ending the subject noun right before the singular form of
// "být" at beAt asks for ("Volba není podporována"): a fixed "není" or
// "nebyl" carries no gender. 0 when that word is no noun in the nominative
// singular.
char EndingOfGender(char gender) {
  return gender == 'f' ? 'a' : (gender == 'n' ? 'o' : (gender == 'm' || gender == 'w' ? '-' : 0));
}

// The relative clause's word that stands nearest before beAt, when
// the verb there follows a relative clause ("Balík, který jste vybrali, není"):
// its phrase index and the antecedent's word written before it in the
// same phrase, if any; -1 when no relative word stands there.
int RelativeWordBefore(CPhraseArray& phrases, int beAt, std::string& antecedent) {
  for (int k = beAt - 1; k > 0; --k) {
    const std::string text = ChosenText(phrases.GetAt(k));
    const size_t relative = text.find("kter");
    if (relative == std::string::npos) continue;
    if (relative != 0 && text.compare(0, relative, ", ") != 0) {
      std::string before = text.substr(0, relative);
      TrimRight(before);
      if (before.empty() || before.back() != ',') return -1;
      before.pop_back();
      const size_t blank = before.rfind(' ');
      antecedent = blank == std::string::npos ? before : before.substr(blank + 1);
    }
    return k;
  }
  return -1;
}

char EndingOfSubjectBefore(CPhraseArray& phrases, int beAt) {
  for (int k = beAt - 1; k >= 0; --k) {
    const std::string text = ChosenText(phrases.GetAt(k));
    if (text.empty()) continue;
    const size_t blank = text.rfind(' ');
    const char ending = EndingOfGender(
        CzechNominativeSingularGender(blank == std::string::npos ? text : text.substr(blank + 1)));
    if (ending != 0) return ending;
    // The verb closes a relative clause: its subject is the noun the
    // clause tells of.
    std::string antecedent;
    const int relative = RelativeWordBefore(phrases, beAt, antecedent);
    if (relative < 0) return 0;
    if (!antecedent.empty()) return EndingOfGender(CzechNominativeSingularGender(antecedent));
    for (int a = relative - 1; a >= 0; --a) {
      const std::string noun = ChosenText(phrases.GetAt(a));
      if (noun.empty()) continue;
      const size_t last = noun.rfind(' ');
      return EndingOfGender(
          CzechNominativeSingularGender(last == std::string::npos ? noun : noun.substr(last + 1)));
    }
    return 0;
  }
  return 0;
}

// The number the Czech modal right before "být" at beAt shows: 'p' for
// "mohou", "musejí" or a plural past ("mohli", "musely"), 's' for "může",
// "mohl(a/o)"; 0 where it shows none ("musí").
char NumberOfModalBefore(CPhraseArray& phrases, int beAt) {
  for (int k = beAt - 1; k >= 0; --k) {
    std::string text = ChosenText(phrases.GetAt(k));
    if (text.empty()) continue;
    MakeLowerCase(text);
    // The modal's own word, past a conditional "by" ("by mohly").
    size_t from = 0;
    while (from < text.size()) {
      const size_t end = std::min(text.find(' ', from), text.size());
      std::string word = text.substr(from, end - from);
      from = end + 1;
      if (word.starts_with("ne")) word.erase(0, 2);
      if (word == "mohou" || word == "musej\xED" || english::EndsWith(word, "li") || english::EndsWith(word, "ly"))
        return 'p';
      if (word == "m\xF9\x9E\x65" || word == "mohl" || word == "mohla" || word == "mohlo" || word == "musel" ||
          word == "musela" || word == "muselo")
        return 's';
    }
    return 0;
  }
  return 0;
}

// The first phrase of the clause whose form of "být" stands at beAt.
int PassiveClauseStart(CPhraseArray& phrases, int beAt) {
  constexpr std::array<std::string_view, 12> kClauseStarts = {",",  ";",    ":",     "and",  "but",   "or",
                                                              "if", "that", "which", "when", "where", "because"};
  int start = beAt;
  while (start > 0) {
    const std::string code = english::Word(phrases.GetAt(start - 1));
    if (std::find(kClauseStarts.begin(), kClauseStarts.end(), code) != kClauseStarts.end()) break;
    --start;
  }
  return start;
}

// Czech numerals from five on and words of quantity: their noun stands in
// the genitive plural and the verb in the neuter singular ("pět souborů
// bude smazáno", "několik chyb bylo nalezeno").
bool CountsInGenitive(std::string word) {
  // Blank-separated, a blank at both ends; code page 1250 in octal escapes.
  static constexpr std::string_view kGenitiveCounts =
      " p\354t \232est sedm osm dev\354t deset jeden\341ct dvan\341ct t\370in\341ct "
      "\350trn\341ct patn\341ct \232estn\341ct sedmn\341ct osmn\341ct devaten\341ct dvacet "
      "t\370icet \350ty\370icet pades\341t \232edes\341t sedmdes\341t osmdes\341t "
      "devades\341t sto tis\355c n\354kolik mnoho v\355ce m\351n\354 m\341lo hodn\354 ";
  MakeLowerCase(word);
  return !word.empty() && kGenitiveCounts.find(" " + word + " ") != std::string_view::npos;
}

// The subject of the clause before beAt opens with such a count and a word
// after it; a count word alone is no count ("less is run").
bool CountedSubjectBefore(CPhraseArray& phrases, int beAt) {
  for (int k = PassiveClauseStart(phrases, beAt); k < beAt; ++k) {
    const std::string text = ChosenText(phrases.GetAt(k));
    if (text.empty()) continue;
    const size_t blank = text.rfind(' ');
    if (!CountsInGenitive(blank == std::string::npos ? text : text.substr(blank + 1))) return false;
    for (int next = k + 1; next < beAt; ++next)
      if (!ChosenText(phrases.GetAt(next)).empty()) return true;
    return false;
  }
  return false;
}

// After "může/mohou být" the subject opens the clause, before any noun of
// its prepositions ("Informace o balíku může být nalezena"): the ending the
// first noun's nominative asks for, singular where the noun has one
// ("Jména musejí být dána"); 0 when no such noun stands before the modal.
char EndingOfSubjectBeforeModal(CPhraseArray& phrases, int beAt, char knownNumber = 0) {
  const int start = PassiveClauseStart(phrases, beAt);
  const char number = knownNumber != 0 ? knownNumber : NumberOfModalBefore(phrases, beAt);
  for (int k = start; k < beAt; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    const std::string text = ChosenText(phrase);
    if (text.empty()) continue;
    const size_t blank = text.rfind(' ');
    const std::string word = blank == std::string::npos ? text : text.substr(blank + 1);
    // An adjective before the noun may read as a noun too ("Nové").
    if (phrase.items.GetAt(1).classes.find('A') == std::string::npos && ReadsAsCzechAdjective(word)) continue;
    const char singular = number == 'p' ? 0 : CzechNominativeSingularGender(word);
    if (singular != 0) return singular == 'f' ? 'a' : (singular == 'n' ? 'o' : '-');
    const char plural = number == 's' ? 0 : CzechNominativePluralGender(word);
    if (plural != 0) return plural == 'm' ? 'i' : (plural == 'n' ? 'a' : 'y');
  }
  return 0;
}

// "jsou", "budou" and their negations: a plural of the third person, whose
// subject noun gives the gender ("Hosté budou pozdraveni").
bool IsThirdPersonPluralBe(std::string word) {
  MakeLowerCase(word);
  return word == "jsou" || word == "nejsou" || word == "budou" || word == "nebudou";
}

bool PluralOnlySubjectBefore(CPhraseArray& phrases, int beAt) {
  for (int k = beAt - 1; k >= 0; --k) {
    const std::string text = ChosenText(phrases.GetAt(k));
    if (text.empty()) continue;
    const size_t blank = text.rfind(' ');
    const std::string word = blank == std::string::npos ? text : text.substr(blank + 1);
    return ReadsAsCzechNoun(word) && CzechNominativeSingularGender(word) == 0;
  }
  return false;
}

// The English word before phrase i is an article or a possessive.
bool AfterDeterminer(CPhraseArray& phrases, int i) {
  if (i == 0) return false;
  constexpr std::array<std::string_view, 12> kDeterminers = {"a",   "an",   "her", "his",  "its",  "my",
                                                             "our", "that", "the", "their", "this", "your"};
  const std::string before = english::Word(phrases.GetAt(i - 1));
  for (std::string_view word : kDeterminers) {
    if (before == word) return true;
  }
  return false;
}

bool IsFixedNegatedBe(std::string word) {
  MakeLowerCase(word);
  return word == "nen\xED" || word == "nebyl";
}

int BeIndexBefore(CPhraseArray& phrases, int i) {
  int at = -1;
  BeWordBefore(phrases, i, &at);
  return at;
}

// The verb reading of the chosen word or, where the lexicon does not know
// it ("našel"), of the first other sense that reads as a past form, as the
// dictionary lists a participle's past senses together ("nalezl").
bool ReadVerbOfPhrase(const CPhrase& phrase, const std::string& chosen, CzechVerbReading& reading) {
  if (ReadCzechVerbForm(chosen, reading)) return true;
  for (int v = 2; v <= phrase.GetVariantCount(); ++v) {
    std::string text = phrase.items.GetAt(v).text;
    CutAtParenthesis(text);
    TrimLeft(text);
    TrimRight(text);
    if (text.empty() || text.find(' ') != std::string::npos) continue;
    if (ReadCzechVerbForm(text, reading) && EndingOfPastTag(reading.tag) != 0) return true;
  }
  return false;
}

// The form of "být" made to agree with the participle's ending where it
// came as a fixed text: "nebyl" -> "nebyla", "není" -> "nejsou".
std::string AgreeingBeForm(const std::string& be, char ending) {
  std::string lower = be;
  MakeLowerCase(lower);
  const bool plural = ending == 'i' || ending == 'y' || ending == 'a';
  if (lower == "byl" || lower == "nebyl") return ending == '-' ? be : be + ending;
  if (!plural || ending == 'a') return be;
  const bool capital = lower != be;
  std::string form = lower == "je" ? "jsou" : (lower == "nen\xED" ? "nejsou" : std::string());
  if (form.empty()) return be;
  if (capital) form[0] = static_cast<char>(form[0] - 'a' + 'A');
  return form;
}

// A participle the dictionary gave as a finite verb ("není dovolila",
// "nebyl našel", "není implementujte") becomes the short passive
// participle of that verb, agreeing as the form of "být" or the past form
// says; a fixed "nebyl"/"není" before it agrees too ("nebyla nalezena").
int PassiveFromVerbForm(CPhraseArray& phrases, int i, const std::string& word) {
  CPhrase& phrase = phrases.GetAt(i);
  int beAt = -1;
  const std::string beWord = BeWordBefore(phrases, i, &beAt);
  const char be = BeEnding(beWord);
  if (be == 0 || beAt < 0) return 0;
  const std::string english = english::Word(phrase);
  if (!english::IsPastParticipleShape(english) || NamesAState(english)) return 0;
  // A noun after it is the participle's own ("byl chycen policií", "mohou
  // být změněny překonfigurováním") unless a determiner makes the
  // participle an attribute ("is the preferred method").
  if (NounFollows(phrases, i) && AfterDeterminer(phrases, i)) return 0;
  CzechVerbReading reading;
  if (!ReadVerbOfPhrase(phrase, word, reading)) return 0;
  const std::string stem = ShortPassiveFromInfinitive(reading.infinitive);
  if (stem.empty()) return 0;
  char ending = be != '?' && be != '+' ? be : EndingOfPastTag(reading.tag);
  // A plural past after a singular "je"/"není" stands only for a subject
  // that is a noun without a singular ("hodiny").
  // The infinitive "být" names no number (its long past form was agreed).
  const bool singular = be == '?' && beWord != "b\xFDt";
  if (singular && (ending == 'i' || ending == 'y') && !PluralOnlySubjectBefore(phrases, beAt)) ending = 0;
  if (singular && CountedSubjectBefore(phrases, beAt)) ending = 'o';
  if (!singular && be == '?') {
    const char subject = EndingOfSubjectBeforeModal(phrases, beAt);
    if (subject != 0) ending = subject;
  }
  if (ending == 0 && be == '?') ending = EndingOfSubjectBefore(phrases, beAt);
  if (IsThirdPersonPluralBe(beWord)) {
    const char subject = EndingOfSubjectBeforeModal(phrases, beAt, 'p');
    if (subject != 0) ending = subject;
  }
  if (ending == 0) ending = be == '+' ? 'y' : '-';
  const CTextItem item = phrase.items.GetAt(1);
  phrase.SetItem(1, ending == '-' ? stem : stem + ending, item.score, item.record, item.sourceText, item.classes);
  const std::string agreeing = AgreeingBeForm(beWord, ending);
  if (agreeing != beWord) {
    CPhrase& bePhrase = phrases.GetAt(beAt);
    const CTextItem beItem = bePhrase.items.GetAt(1);
    std::string text = beItem.text;
    const size_t at = text.rfind(beWord);
    if (at != std::string::npos) {
      text.replace(at, beWord.size(), agreeing);
      bePhrase.SetItem(1, text, beItem.score, beItem.record, beItem.sourceText, beItem.classes);
    }
  }
  return 1;
}

// The past form after a first or second person auxiliary ("jste
// ukázali" -> "ukázali"); empty for any other text.
std::string WithoutPastAuxiliary(const std::string& text) {
  const size_t blank = text.find(' ');
  if (blank == std::string::npos || text.find(' ', blank + 1) != std::string::npos) return {};
  const std::string first = text.substr(0, blank);
  if (first != "jsem" && first != "jsi" && first != "jsme" && first != "jste") return {};
  return text.substr(blank + 1);
}

}  // namespace

int ShortenPassiveParticiples(CPhraseArray& phrases) {
  if (!IsReverseDirection() && g_bSlovakTarget && IsSourceLanguage("EN"))
    return MakeSlovakPassiveParticiples(phrases) | MakeSlovakPurposeClauses(phrases);
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string word = ChosenText(phrase);
    if (word.size() < 4) continue;
    // A past form the dictionary gave with its auxiliary ("budete jste
    // ukázali"): the participle replaces both.
    if (const std::string verb = WithoutPastAuxiliary(word); !verb.empty()) {
      changed |= PassiveFromVerbForm(phrases, i, verb);
      continue;
    }
    if (word.find(' ') != std::string::npos) continue;
    const auto last = static_cast<unsigned char>(word.back());
    if (!IsLongAdjectiveEnding(last)) {
      changed |= PassiveFromVerbForm(phrases, i, word);
      continue;
    }
    // A noun or a verb sense is no participle.
    const CTextItem item = phrase.items.GetAt(1);
    if (item.classes.find_first_of("AC") != std::string::npos) continue;
    const std::string beWord = BeWordBefore(phrases, i);
    const char be = BeEnding(beWord);
    if (be == 0 || (NounFollows(phrases, i) && !PassiveAgentFollows(phrases, i)) ||
        !ReadsAsCzechAdjective(word))
      continue;
    const std::string english = english::Word(phrase);
    if (!english::IsPastParticipleShape(english) || NamesAState(english)) continue;
    const std::string stem = ShortPassiveFromLongForm(word);
    if (stem.empty()) continue;
    char ending = be == '?' || be == '+' ? EndingOfLongForm(last, be == '+') : be;
    // "není"/"nebyl" came fixed, and the long form agreed with nothing.
    if (be == '?' && IsFixedNegatedBe(beWord)) {
      const char subject = EndingOfSubjectBefore(phrases, BeIndexBefore(phrases, i));
      if (subject != 0) ending = subject;
    } else if (beWord == "b\xFDt") {
      const char subject = EndingOfSubjectBeforeModal(phrases, BeIndexBefore(phrases, i));
      if (subject != 0) ending = subject;
    } else if (IsThirdPersonPluralBe(beWord)) {
      const char subject = EndingOfSubjectBeforeModal(phrases, BeIndexBefore(phrases, i), 'p');
      if (subject != 0) ending = subject;
    }
    // A counted subject ("pět souborů") takes the neuter singular.
    if (be == '?' && !IsFixedNegatedBe(beWord) && beWord != "b\xFDt" &&
        CountedSubjectBefore(phrases, BeIndexBefore(phrases, i)))
      ending = 'o';
    const std::string shortForm = ending == '-' ? stem : stem + ending;
    phrase.SetItem(1, shortForm, item.score, item.record, item.sourceText, item.classes);
    changed = 1;
  }
  return changed;
}
