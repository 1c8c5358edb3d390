#include "4-translation/passes/generation/subject_pronouns.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/czech_aspect.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/generation/conditional_conjunctions.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Person 1-3 and number 's' or 'p' of a Czech form.
struct PersonNumber {
  int person = 0;
  char number = 0;
  bool operator==(const PersonNumber&) const = default;
};

struct NamedForm {
  std::string_view text;
  PersonNumber form;
};

// Nominative personal pronouns (code page 1250).
constexpr std::array<NamedForm, 9> kSubjectPronounsSubjectPronouns = {{{"j\xE1", {1, 's'}},
                                                        {"ty", {2, 's'}},
                                                        {"on", {3, 's'}},
                                                        {"ona", {3, 's'}},
                                                        {"ono", {3, 's'}},
                                                        {"my", {1, 'p'}},
                                                        {"vy", {2, 'p'}},
                                                        {"oni", {3, 'p'}},
                                                        {"ony", {3, 'p'}}}};

// The clitic auxiliaries of the past and the conditional; Czech puts them
// second in their clause.
constexpr std::array<NamedForm, 9> kClitics = {{{"jsem", {1, 's'}},
                                                {"jsi", {2, 's'}},
                                                {"jsme", {1, 'p'}},
                                                {"jste", {2, 'p'}},
                                                {"bych", {1, 's'}},
                                                {"bys", {2, 's'}},
                                                {"bychom", {1, 'p'}},
                                                {"byste", {2, 'p'}},
                                                {"by", {3, 0}}}};

// Words before a pronoun that make it stressed: coordination, focus
// particles, comparison ("i on", "jen já", "než ty").
constexpr std::array<std::string_view, 12> kStressingWords = {
    "a", "i", "ani", "nebo", "jen", "jenom", "pouze", "tak\xE9", "taky", "ne\x9E", "jako", "ani\x9E"};

// Adverbs that stand between a subject and its verb ("it also keeps": také
// zachovává); the verb after them still carries the person. An English
// "-ly" word is one too.
constexpr std::array<std::string_view, 14> kMidAdverbs = {
    "tak\xE9", "b\xECn\xECn\xEC", "obvykle", "\xE8" "asto", "v\x9E" "dy", "nikdy", "u\x9E",
    "ji\x9E",  "je\x9At\xEC",        "nyn\xED",  "te\xEF",     "pak",   "st\xE1le", "pr\xE1v\xEC"};

// The same for a Slovak target (code page 1250).
constexpr std::array<NamedForm, 9> kSlovakSubjectPronouns = {{{"ja", {1, 's'}},
                                                              {"ty", {2, 's'}},
                                                              {"on", {3, 's'}},
                                                              {"ona", {3, 's'}},
                                                              {"ono", {3, 's'}},
                                                              {"my", {1, 'p'}},
                                                              {"vy", {2, 'p'}},
                                                              {"oni", {3, 'p'}},
                                                              {"ony", {3, 'p'}}}};
constexpr std::array<NamedForm, 5> kSlovakClitics = {
    {{"som", {1, 's'}}, {"si", {2, 's'}}, {"sme", {1, 'p'}}, {"ste", {2, 'p'}}, {"by", {3, 0}}}};
constexpr std::array<std::string_view, 11> kSlovakStressingWords = {
    "a", "i", "aj", "ani", "alebo", "len", "iba", "tie\x9E", "ne\x9E", "ako", "ani\x9E"};
constexpr std::array<std::string_view, 10> kSlovakMidAdverbs = {
    "tie\x9E", "obvykle", "\xE8" "asto", "v\x9E" "dy", "nikdy", "u\x9E", "e\x9A" "te", "teraz", "potom", "st\xE1le"};

std::span<const NamedForm> SubjectPronouns() {
  return g_bSlovakTarget ? std::span<const NamedForm>(kSlovakSubjectPronouns) : kSubjectPronounsSubjectPronouns;
}
std::span<const NamedForm> Clitics() {
  return g_bSlovakTarget ? std::span<const NamedForm>(kSlovakClitics) : kClitics;
}
std::span<const std::string_view> StressingWords() {
  return g_bSlovakTarget ? std::span<const std::string_view>(kSlovakStressingWords) : kStressingWords;
}

bool IsMidAdverb(const CPhrase& phrase, const std::string& czech) {
  for (std::string_view word : g_bSlovakTarget ? std::span<const std::string_view>(kSlovakMidAdverbs)
                                               : std::span<const std::string_view>(kMidAdverbs))
    if (czech == word) return true;
  const std::string& english = phrase.codes[0];
  return english.size() > 4 && english.ends_with("ly");
}

const NamedForm* FindForm(std::span<const NamedForm> table, std::string_view word) {
  for (const NamedForm& entry : table)
    if (entry.text == word) return &entry;
  return nullptr;
}

std::string FirstVariantText(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return {};
  std::string text = phrase.items.GetAt(1).text;
  CutAtParenthesis(text);
  TrimRight(text);
  TrimLeft(text);
  return text;
}

std::string LowerWord(std::string word) {
  MakeLowerCase(word);
  return word;
}

// The first word without a comma the clause rules put behind it ("řekla,").
std::string FirstWord(const std::string& text) {
  std::string word;
  GetNthWord(text, 1, word);
  TrimRightPunctuation(word, 1);
  return LowerWord(word);
}

std::string LastWord(const std::string& text) {
  std::string word;
  GetNthWord(text, CountWords(text), word);
  return LowerWord(word);
}

// Whether any reading of a Czech word has a grammar tag (the analysis's
// last starred field, a negation mark dropped) that `accept` takes.
template <typename Accept>
bool AnyReadingTag(const std::string& word, Accept accept) {
  return AnyAnalysisLine(word, [&](std::string_view line) {
    const size_t last = line.rfind('*');
    if (last == std::string_view::npos || last == 0) return false;
    const size_t before = line.rfind('*', last - 1);
    if (before == std::string_view::npos) return false;
    std::string_view tag = line.substr(before + 1, last - before - 1);
    if (tag.ends_with('^')) tag.remove_suffix(1);  // a negated form
    return static_cast<bool>(accept(tag));
  });
}

// "stát se" (to become) has the forms of "nastat" without the prefix
// ("stal", "stane"), which the Czech lexicon files under no lemma.
bool IsBecomeForm(const std::string& word) {
  if (g_bSlovakTarget || !word.starts_with("sta") ||
      AnyAnalysisLine(word, [](std::string_view) { return true; }))
    return false;
  return AnyAnalysisLine(
      "na" + word, [](std::string_view line) { return line.find("*nastat*") != std::string_view::npos; });
}

// A past participle's tag ("Vsfr": number, gender, then 'r'); the Slovak
// plural has one form for every gender and no gender letter ("Vpr").
bool IsPastParticipleTag(std::string_view tag) {
  if (tag.size() == 3) return g_bSlovakTarget && tag == "Vpr";
  return tag.size() == 4 && tag[0] == 'V' && tag[3] == 'r';
}

// The finite readings of a Czech word: present and future forms give
// person and number ("V3s"); a past participle ("Vsfr") gives the number
// with person 0, as it stands without an auxiliary only in the third
// person. False when the word is no finite verb form.
bool FiniteReading(const std::string& word, PersonNumber want) {
  if (const NamedForm* clitic = FindForm(Clitics(), word))
    return clitic->form.person == want.person && (clitic->form.number == 0 || clitic->form.number == want.number);
  const auto participleOfPerson = [&](std::string_view tag) {
    return IsPastParticipleTag(tag) && want.person == 3 && tag[1] == want.number;
  };
  const auto ofPerson = [&](std::string_view tag) {
    if (tag.size() == 3 && tag[0] == 'V' && tag[1] >= '1' && tag[1] <= '3' &&
        (tag[2] == 's' || tag[2] == 'p'))
      return tag[1] - '0' == want.person && tag[2] == want.number;
    return participleOfPerson(tag);
  };
  if (AnyReadingTag(word, ofPerson)) return true;
  if (IsBecomeForm(word)) return AnyReadingTag("na" + word, ofPerson);
  // The Slovak lexicon stores no negated forms: "nebudete", "nemôžete" and
  // "nepracovali" are read as "ne" and the form.
  return g_bSlovakTarget && word.size() > 4 && word.starts_with("ne") && FiniteReading(word.substr(2), want);
}

bool AnyFiniteReading(const std::string& word) {
  for (int person = 1; person <= 3; ++person)
    for (char number : {'s', 'p'})
      if (FiniteReading(word, {person, number})) return true;
  return false;
}

// A past participle ("četl"): a form of "jsem" before it is the past
// auxiliary, not the copula of "jsem unavený".
// The Slovak lexicon stores no negated forms: "nepracovali" is read as
// "ne" and its participle.
bool IsPastParticiple(const std::string& word) {
  if (AnyReadingTag(word, IsPastParticipleTag)) return true;
  return g_bSlovakTarget && word.size() > 4 && word.starts_with("ne") &&
         AnyReadingTag(word.substr(2), IsPastParticipleTag);
}

// Whether the clitic moves before this word: the conditional's always, the
// past auxiliary before its participle.
bool CliticMovesBefore(const std::string& clitic, const std::string& word) {
  return clitic.starts_with("by") || IsPastParticiple(LowerWord(word));
}

bool IsPunctuation(const std::string& text) {
  return text.size() == 1 && std::string_view(",;:-()\"").find(text[0]) != std::string_view::npos;
}

// The nearest phrase before i (or after, step 1) with a translation.
int NearestWithText(const CPhraseArray& phrases, int i, int step) {
  for (int k = i + step; k >= 0 && k < phrases.GetSize(); k += step) {
    if (!FirstVariantText(phrases.GetAt(k)).empty()) return k;
  }
  return -1;
}

// "jsem četl" after a dropped pronoun at a clause's start: "četl jsem";
// a clitic that is a phrase of its own goes behind the next phrase's first
// word.
void PutCliticSecond(CPhraseArray& phrases, int at) {
  CPhrase& verb = phrases.GetAt(at);
  const CTextItem old = verb.items.GetAt(1);
  std::string text = old.text;
  TrimLeft(text);
  TrimRight(text);
  const size_t blank = text.find(' ');
  if (blank == std::string::npos) {
    const int next = NearestWithText(phrases, at, 1);
    if (FindForm(Clitics(), LowerWord(text)) == nullptr || next < 0) return;
    CPhrase& host = phrases.GetAt(next);
    const CTextItem hostItem = host.items.GetAt(1);
    std::string hostText = hostItem.text;
    TrimLeft(hostText);
    const size_t end = hostText.find(' ');
    const std::string first = hostText.substr(0, end);
    if (first.empty() || first.front() == '(' || IsPunctuation(first) ||
        !CliticMovesBefore(LowerWord(text), first))
      return;
    hostText.insert(end == std::string::npos ? hostText.size() : end, " " + text);
    host.SetItem(1, hostText, hostItem.score, hostItem.record, hostItem.sourceText, hostItem.classes);
    verb.SetItem(1, " ", old.score, old.record, old.sourceText, old.classes);
    return;
  }
  std::string clitic = text.substr(0, blank);
  if (FindForm(Clitics(), LowerWord(clitic)) == nullptr) return;
  std::string rest = text.substr(blank + 1);
  TrimLeft(rest);
  // Slovak "by ste mali" moves as a pair: "mali by ste".
  if (g_bSlovakTarget && LowerWord(clitic) == "by") {
    const size_t after = rest.find(' ');
    const std::string person = rest.substr(0, after);
    if (after != std::string::npos && person != "by" && FindForm(Clitics(), LowerWord(person)) != nullptr) {
      clitic += " " + person;
      rest = rest.substr(after + 1);
      TrimLeft(rest);
    }
  }
  const size_t next = rest.find(' ');
  const std::string word = rest.substr(0, next);
  if (word.empty() || word.front() == '(' || !CliticMovesBefore(LowerWord(clitic), word)) return;
  std::string tail = next == std::string::npos ? std::string() : rest.substr(next);
  verb.SetItem(1, word + " " + clitic + tail, old.score, old.record, old.sourceText, old.classes);
}

bool IsReflexiveClitic(const std::string& word) {
  return word == "se" || word == "si" || (g_bSlovakTarget && word == "sa");
}

// "se vrátil domů" whose subject pronoun went: the clitic second, behind
// the verb that now opens the clause ("vrátil se domů").
void PutReflexiveAfterVerb(CPhrase& verb) {
  const CTextItem old = verb.items.GetAt(1);
  std::string text = old.text;
  TrimLeft(text);
  const size_t first = text.find(' ');
  if (first == std::string::npos) return;
  const size_t second = text.find(' ', first + 1);
  const std::string clitic = text.substr(0, first);
  const std::string word =
      text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  const std::string tail = second == std::string::npos ? std::string() : text.substr(second);
  if (word.empty()) return;
  verb.SetItem(1, word + " " + clitic + tail, old.score, old.record, old.sourceText, old.classes);
}

bool IsQuestion(const CPhraseArray& phrases) {
  for (int i = phrases.GetSize() - 1; i >= 0; --i) {
    const std::string& code = phrases.GetAt(i).codes[0];
    if (code.find_first_not_of(" ") == std::string::npos) continue;
    return code.find('?') != std::string::npos;
  }
  return false;
}

void DropPronoun(CPhrase& phrase) {
  const CTextItem old = phrase.items.GetAt(1);
  phrase.SetItem(1, " ", old.score, old.record, old.sourceText, old.classes);
}

// A pronoun merged with its verb into one unit ("he is" -> "on je") goes
// as the pronoun alone would, unless a word before stresses it.
bool DropPronounOfUnit(CPhraseArray& phrases, int i, const std::string& text) {
  const NamedForm* pronoun = FindForm(SubjectPronouns(), FirstWord(text));
  if (pronoun == nullptr || !FiniteReading(LastWord(text), pronoun->form)) return false;
  const int before = NearestWithText(phrases, i, -1);
  const std::string previous = before < 0 ? std::string() : FirstVariantText(phrases.GetAt(before));
  const std::string lastBefore = previous.empty() ? std::string() : LastWord(previous);
  for (std::string_view word : StressingWords())
    if (lastBefore == word) return false;
  CPhrase& phrase = phrases.GetAt(i);
  const CTextItem old = phrase.items.GetAt(1);
  std::string verb;
  GetNthWord(text, 2, verb);
  phrase.SetItem(1, verb, old.score, old.record, old.sourceText, old.classes);
  return true;
}

// An imperative ("vypněte": "V2pi"), which takes no subject pronoun.
bool ImperativeReading(const std::string& word) {
  const auto imperative = [](std::string_view tag) {
    return tag.size() == 4 && tag[0] == 'V' && tag[3] == 'i';
  };
  if (AnyReadingTag(word, imperative)) return true;
  // A negated imperative the lexicon does not store ("nezme\xF2te"): its
  // verb without the "ne".
  return word.size() > 4 && word.starts_with("ne") && AnyReadingTag(word.substr(2), imperative);
}

// A German subject pronoun that is never an object: not "es" or "sie".
bool NominativeOnlyGermanPronoun(const CPhrase& phrase) {
  if (!IsSourceLanguage("GR")) return false;
  const std::string source = LowerWord(phrase.codes[0]);
  return source != "es" && source != "sie";
}

// The last translated phrase of the clause after phrase i opens with a
// finite form of this person and number.
bool FiniteClosesClause(const CPhraseArray& phrases, int i, PersonNumber form) {
  std::string last;
  for (int k = i + 1; k < phrases.GetSize(); ++k) {
    const std::string text = FirstVariantText(phrases.GetAt(k));
    if (text.empty()) continue;
    if (IsPunctuation(text) || text == "." || text == "!" || text == "?") break;
    last = text;
  }
  return !last.empty() && FiniteReading(FirstWord(last), form);
}

// The neuter subject after "a", "nebo" or "ale" (Slovak "alebo") that joins
// two clauses; a masculine or feminine one there may stand for a new
// subject and stays.
bool NeuterItJoinsClause(const NamedForm& pronoun, const std::string& lastBefore) {
  return pronoun.text == "ono" &&
         (lastBefore == "a" || lastBefore == "ale" || lastBefore == (g_bSlovakTarget ? "alebo" : "nebo"));
}

int SayObjectItAsTo(CPhrase& phrase) {
  const CTextItem old = phrase.items.GetAt(1);
  phrase.SetItem(1, "to", old.score, old.record, old.sourceText, old.classes);
  return 1;
}

}  // namespace

int DropSubjectPronouns(CPhraseArray& phrases) {
  if (IsReverseDirection()) return 0;
  const int16_t mode = GetLexiconMode();
  SelectLexicon(1);
  int changed = 0;
  int verbWithSubject = -1;  // the verb whose subject pronoun went before it
  int droppedAt = -1;        // the last pronoun dropped before its verb-last clause
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string text = FirstVariantText(phrase);
    if (CountWords(text) == 2 && DropPronounOfUnit(phrases, i, text)) {
      changed = 1;
      continue;
    }
    if (CountWords(text) != 1) continue;
    const NamedForm* pronoun = FindForm(SubjectPronouns(), LowerWord(text));
    if (pronoun == nullptr) continue;
    const int before = NearestWithText(phrases, i, -1);
    const int after = NearestWithText(phrases, i, 1);
    const std::string previous = before < 0 ? std::string() : FirstVariantText(phrases.GetAt(before));
    const std::string next = after < 0 ? std::string() : FirstVariantText(phrases.GetAt(after));
    const std::string lastBefore = previous.empty() ? std::string() : LastWord(previous);
    bool stressed = false;
    for (std::string_view word : StressingWords()) stressed = stressed || lastBefore == word;
    // Czech leaves the neuter "ono" out as the subject of a joined clause
    // ("a vrátí 0"); the verb's person is checked below all the same.
    if (NeuterItJoinsClause(*pronoun, lastBefore)) stressed = false;
    std::string firstAfter = next.empty() ? std::string() : FirstWord(next);
    // The Slovak conditional writes its person apart ("by ste mali"): the
    // clitic after "by" tells the person.
    if (g_bSlovakTarget && firstAfter == "by") {
      std::string second;
      GetNthWord(next, 2, second);
      if (FindForm(Clitics(), LowerWord(second)) != nullptr) firstAfter = LowerWord(second);
    }
    // The Slovak negated present of "byť" is written apart ("nie je"): the
    // verb after "nie" tells the person.
    if (g_bSlovakTarget && firstAfter == "nie" && CountWords(next) > 1) {
      std::string verbWord;
      GetNthWord(next, 2, verbWord);
      firstAfter = LowerWord(verbWord);
    }
    if (stressed || firstAfter == "a" || firstAfter == "i" || firstAfter == "ani" || firstAfter == "nebo" ||
        firstAfter == "alebo") {
      // "change it or remove it": after a verb the neuter pronoun is its
      // object, whatever comes next.
      if (!stressed && pronoun->text == "ono" && !g_bSlovakTarget && !lastBefore.empty() &&
          (AnyFiniteReading(lastBefore) || IsCzechInfinitive(lastBefore) || ImperativeReading(lastBefore)))
        changed = SayObjectItAsTo(phrase);
      continue;
    }
    if (after >= 0 && CountWords(next) == 1 && IsMidAdverb(phrases.GetAt(after), LowerWord(next))) {
      const int verb = NearestWithText(phrases, after, 1);
      const std::string verbText = verb < 0 ? std::string() : FirstVariantText(phrases.GetAt(verb));
      if (!verbText.empty() && FiniteReading(FirstWord(verbText), pronoun->form)) firstAfter = FirstWord(verbText);
    }
    // A reflexive clitic the verb's sense put before it ("on se vrátil"):
    // the verb after it says the person.
    const bool reflexiveFirst = IsReflexiveClitic(firstAfter) && CountWords(next) > 1;
    if (reflexiveFirst) {
      std::string verbWord;
      GetNthWord(next, 2, verbWord);
      firstAfter = LowerWord(verbWord);
    }
    // The verb follows its subject, or in a question stands before it.
    if (!firstAfter.empty() && FiniteReading(firstAfter, pronoun->form)) {
      // The clitic goes behind the verb where the verb opens the clause; a
      // subordinating "že", "protože" or "když" holds the first place
      // itself ("že jsi mi dal").
      const bool verbFirst = before < 0 || IsPunctuation(previous) || lastBefore == "ale";
      DropPronoun(phrase);
      if (verbFirst && reflexiveFirst) PutReflexiveAfterVerb(phrases.GetAt(after));
      if (verbFirst) PutCliticSecond(phrases, after);
      verbWithSubject = after;
      changed = 1;
    } else if (IsSourceLanguage("GR") && droppedAt != i - 1 &&
               FiniteClosesClause(phrases, i, pronoun->form)) {
      // German puts the verb of a subordinate clause last ("dass er
      // braucht"): the verb closing the clause tells the person. A second
      // pronoun behind a dropped subject is the object.
      DropPronoun(phrase);
      droppedAt = i;
      changed = 1;
    } else if (lastBefore.empty()) {
      continue;
    } else if ((IsQuestion(phrases) || NominativeOnlyGermanPronoun(phrase)) && before != verbWithSubject) {
      // Only a question puts its subject after the verb; a German statement
      // may put any part first and its subject behind the verb ("Heute kauft
      // er"), where "es" and "sie" may be objects.
      if (FiniteReading(lastBefore, pronoun->form)) {
        DropPronoun(phrase);
        changed = 1;
      } else if (pronoun->text == "ono" && IsCzechInfinitive(lastBefore)) {
        changed = SayObjectItAsTo(phrase);
      }
    } else if (pronoun->text == "ono" && (AnyFiniteReading(lastBefore) || IsCzechInfinitive(lastBefore) ||
                                          ImperativeReading(lastBefore))) {
      // A neuter pronoun after a verb that has its subject (any verb in a
      // statement), after an infinitive or after an imperative is the
      // object "it", which Czech says as "to".
      changed = SayObjectItAsTo(phrase);
    }
  }
  // French, Spanish and Italian leave no pronoun to drop, but a past whose
  // auxiliary opens the clause ("Jsme dostali") takes it second all the same.
  if (IsSourceLanguage("FR") || IsSourceLanguage("SP") || IsSourceLanguage("IT")) {
    for (int i = 0; i < phrases.GetSize(); ++i) {
      if (phrases.GetAt(i).targetFeatures.HasBits(0x10000010) == 0) continue;
      const std::string text = FirstVariantText(phrases.GetAt(i));
      const int before = NearestWithText(phrases, i, -1);
      if (CountWords(text) != 2 || (before >= 0 && !IsPunctuation(FirstVariantText(phrases.GetAt(before))))) continue;
      PutCliticSecond(phrases, i);
      if (FirstVariantText(phrases.GetAt(i)) != text) changed = 1;
    }
  }
  if (JoinConditionalToConjunctions(phrases)) changed = 1;
  RestoreLexicon(mode);
  return changed;
}

namespace {

// A Czech object pronoun in the genitive, dative, accusative and
// instrumental, by the text the look-up gave it (code page 1250).
struct ObjectForms {
  std::string_view english;
  std::array<std::string_view, 3> given;  // the texts the look-up may give
  std::string_view genitive, dative, accusative, instrumental;
};

constexpr std::array<ObjectForms, 8> kObjectForms = {{
    {"me", {"m\xEC", "mne", "m\xEC"}, "m\xEC", "mi", "m\xEC", "mnou"},
    {"him", {"jeho", "ho", "jej"}, "ho", "mu", "ho", "j\xEDm"},
    {"her", {"ji", "ji", "ji"}, "j\xED", "j\xED", "ji", "j\xED"},
    {"us", {"n\xE1s", "n\xE1s", "n\xE1s"}, "n\xE1s", "n\xE1m", "n\xE1s", "n\xE1mi"},
    {"them", {"je", "jich", "n\xEC"}, "jich", "jim", "je", "jimi"},
    {"you", {"t\xEC", "ty", "tebe"}, "t\xEC", "ti", "t\xEC", "tebou"},
    {"you", {"v\xE1s", "vy", "v\xE1s"}, "v\xE1s", "v\xE1m", "v\xE1s", "v\xE1mi"},
    // A neuter "it" that stands for a thing or a whole statement is said by
    // the demonstrative: "potřebuji to", "pomůže tomu", "s tím".
    {"it", {"ono", "to", "ono"}, "toho", "tomu", "to", "t\xEDm"},
}};

// The case each Czech preposition takes before the demonstrative "to" that
// says an object "it" ("v tom", "z toho", "k tomu", "s tím"); "na" and "o"
// take the locative they mostly govern after a noun.
struct PrepositionForm {
  std::string_view preposition;
  std::string_view form;
};
constexpr std::array<PrepositionForm, 27> kNeuterAfterPreposition = {{
    {"v", "tom"},      {"ve", "tom"},         {"na", "tom"},        {"o", "tom"},         {"po", "tom"},
    {"p\xF8i", "tom"}, {"z", "toho"},         {"ze", "toho"},       {"do", "toho"},       {"od", "toho"},
    {"bez", "toho"},   {"u", "toho"},         {"krom\xEC", "toho"}, {"b\354hem", "toho"}, {"podle", "toho"},
    {"k", "tomu"},     {"ke", "tomu"},        {"proti", "tomu"},    {"s", "t\xEDm"},      {"se", "t\xEDm"},
    {"za", "t\xEDm"},  {"p\370ed", "t\xEDm"}, {"pod", "t\xEDm"},    {"nad", "t\xEDm"},    {"mezi", "t\xEDm"},
    {"pro", "to"},     {"p\370es", "to"},
}};

// The same for Slovak ("bez toho", "o tom", "s tým").
constexpr std::array<PrepositionForm, 26> kSlovakNeuterAfterPreposition = {{
    {"v", "tom"},     {"vo", "tom"},      {"na", "tom"},     {"o", "tom"},         {"po", "tom"},
    {"pri", "tom"},   {"z", "toho"},      {"zo", "toho"},    {"do", "toho"},       {"od", "toho"},
    {"bez", "toho"},  {"u", "toho"},      {"okrem", "toho"}, {"po\350as", "toho"}, {"pod\276a", "toho"},
    {"k", "tomu"},    {"ku", "tomu"},     {"proti", "tomu"}, {"s", "t\xFDm"},      {"so", "t\xFDm"},
    {"za", "t\xFDm"}, {"pred", "t\xFDm"}, {"pod", "t\xFDm"}, {"nad", "t\xFDm"},    {"medzi", "t\xFDm"},
    {"pre", "to"},
}};

// The demonstrative "to" in the case the preposition at `before` governs,
// or empty when that phrase is no preposition. A preposition is a phrase of
// its own; "se" closing a verb's phrase ("týče se") is the reflexive.
std::string_view NeuterFormAfterPreposition(const CPhraseArray& phrases, int before) {
  const std::string text = FirstVariantText(phrases.GetAt(before));
  if (CountWords(text) != 1) return {};
  const std::string word = LastWord(text);
  for (const PrepositionForm& entry : g_bSlovakTarget
                                          ? std::span<const PrepositionForm>(kSlovakNeuterAfterPreposition)
                                          : std::span<const PrepositionForm>(kNeuterAfterPreposition))
    if (word == entry.preposition) return entry.form;
  return {};
}

// A "this" standing alone after a preposition is the demonstrative in the
// preposition's case ("bez toho", "o tom", "s tím"). True when the phrase
// is such a "this", whether or not its form changed.
bool PutStandaloneThisInCase(CPhraseArray& phrases, int i, const std::string& english,
                             const std::string& text, int& changed) {
  if (english != "this" || text != "to") return false;
  const int before = NearestWithText(phrases, i, -1);
  const std::string_view form = before < 0 ? std::string_view() : NeuterFormAfterPreposition(phrases, before);
  if (form.empty() || form == text) return true;
  CPhrase& phrase = phrases.GetAt(i);
  const CTextItem old = phrase.items.GetAt(1);
  phrase.SetItem(1, std::string(form), old.score, old.record, old.sourceText, old.classes);
  changed = 1;
  return true;
}

// Slovak has its own pronoun passes; here it only takes the standalone "this".
int PutSlovakThisInCase(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    const std::string text = LowerWord(FirstVariantText(phrases.GetAt(i)));
    if (CountWords(text) != 1) continue;
    std::string english = phrases.GetAt(i).codes[0];
    MakeLowerCase(english);
    PutStandaloneThisInCase(phrases, i, english, text, changed);
  }
  return changed;
}

// The form of an object "it" left as "ono" where no verb governs it: after
// a preposition its case, after a noun ("rekompilování ono") the genitive,
// after a verb form or a participle the accusative. Empty after anything
// else (a conjunction opens a clause) and when a finite verb follows, which
// makes the pronoun that verb's subject.
std::string_view NeuterObjectForm(const CPhraseArray& phrases, int i) {
  const int after = NearestWithText(phrases, i, 1);
  if (after >= 0 && AnyFiniteReading(FirstWord(FirstVariantText(phrases.GetAt(after))))) return {};
  const int before = NearestWithText(phrases, i, -1);
  if (before < 0) return {};
  const std::string_view governed = NeuterFormAfterPreposition(phrases, before);
  if (!governed.empty()) return governed;
  const std::string previous = LastWord(FirstVariantText(phrases.GetAt(before)));
  if (AnyReadingTag(previous, [](std::string_view tag) { return tag.starts_with('S'); })) return "toho";
  const bool verbal = AnyReadingTag(
      previous, [](std::string_view tag) { return tag.starts_with('V') || tag.starts_with('A'); });
  return verbal ? "to" : std::string_view();
}

// The case digit a verb's entry carries (its type's second character),
// '4' for none.
char GovernedCase(const CPhrase& verb) {
  const std::string marks = verb.ReadVariant(0).marks;
  const char digit = marks.size() >= 2 ? marks[1] : ' ';
  return digit == '2' || digit == '3' || digit == '7' ? digit : '4';
}

// The genitive, dative or instrumental a phrase translated by a case alone
// stands for ("of" -> "(2.p.)"), else 0.
char CaseNoteOf(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return 0;
  std::string text = phrase.items.GetAt(1).text;
  TrimLeft(text);
  TrimRight(text);
  return text.size() == 6 && text.starts_with('(') && text.ends_with(".p.)") && (text[1] == '2' || text[1] == '3' || text[1] == '7')
             ? text[1]
             : 0;
}

bool IsVerbPhrase(const CPhrase& phrase, const std::string& text) {
  if (phrase.ReadVariant(0).classes.find('C') != std::string::npos) return true;
  const std::string last = LastWord(text);
  return AnyFiniteReading(last) || AnyReadingTag(last, [](std::string_view tag) { return tag == "V0"; });
}

// The short object pronouns Czech puts second in the clause (code page
// 1250), and the English words they stand for.
constexpr std::array<std::string_view, 10> kObjectCliticForms = {"to", "ho", "ji",  "je",    "mi",
                                                                 "mu", "ti", "jim", "m\xEC", "t\xEC"};
constexpr std::array<std::string_view, 6> kObjectCliticSources = {"it", "him", "her", "them", "me", "you"};

template <size_t N>
bool InObjectCliticList(const std::array<std::string_view, N>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// A finite verb form or an imperative, which can host a clitic after it.
bool HostsObjectClitic(const std::string& word) { return AnyFiniteReading(word) || ImperativeReading(word); }

// Words that open a clause without taking its first place themselves.
bool IsClauseJoiner(const std::string& word) {
  return word == "a" || word == "ale" || word == "nebo" || word == "i" || word == "ani" || word == "alebo" ||
         word == "aj";
}

// An object clitic after an infinitive that hangs on a finite verb goes
// before the infinitive, into the second place of the clause: "Kde mohu
// stáhnout to?" -> "Kde to mohu stáhnout?", "Můžete stáhnout to." ->
// "Můžete to stáhnout.". 1 when it moved one.
int MoveObjectCliticsForward(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& pronoun = phrases.GetAt(i);
    const std::string clitic = FirstVariantText(pronoun);
    std::string english = pronoun.codes[0];
    TrimRight(english);
    MakeLowerCase(english);
    if (!InObjectCliticList(kObjectCliticForms, clitic) || !InObjectCliticList(kObjectCliticSources, english))
      continue;
    const int infinitiveAt = NearestWithText(phrases, i, -1);
    if (infinitiveAt < 0) continue;
    const std::string infinitiveText = FirstVariantText(phrases.GetAt(infinitiveAt));
    if (CountWords(infinitiveText) != 1 || !IsCzechInfinitive(LowerWord(infinitiveText))) continue;
    const int hostAt = NearestWithText(phrases, infinitiveAt, -1);
    if (hostAt < 0) continue;
    CPhrase& host = phrases.GetAt(hostAt);
    const CTextItem hostItem = host.items.GetAt(1);
    std::string hostText = FirstVariantText(host);
    if (CountWords(hostText) != 1 || !HostsObjectClitic(LowerWord(hostText))) continue;
    const int beforeAt = NearestWithText(phrases, hostAt, -1);
    const std::string before = beforeAt < 0 ? std::string() : FirstVariantText(phrases.GetAt(beforeAt));
    // The verb opens its clause: the clitic follows it; else something
    // holds the first place and the clitic stands before the verb.
    const bool verbFirst = before.empty() || IsPunctuation(before) || IsClauseJoiner(LastWord(before));
    hostText = verbFirst ? hostText + " " + clitic : clitic + " " + hostText;
    host.SetItem(1, hostText, hostItem.score, hostItem.record, hostItem.sourceText, hostItem.classes);
    // The infinitive takes the pronoun's place, so that no blank is left
    // before the closing mark.
    CPhrase& infinitive = phrases.GetAt(infinitiveAt);
    const CTextItem verbItem = infinitive.items.GetAt(1);
    pronoun.SetItem(1, verbItem.text, verbItem.score, verbItem.record, verbItem.sourceText, verbItem.classes);
    DropPronoun(infinitive);
    changed = 1;
  }
  return changed;
}

// The forms of "být" that take an infinitive: the future's ("bude se
// chovat"), not the copula's ("cílem je dostat se").
bool IsFutureOfBytHost(const std::string& word) {
  return word.starts_with("bud") || word.starts_with("nebud");
}

// A finite verb that lets the reflexive of its infinitive climb to it:
// modals and other verbs before an infinitive, and the future auxiliary.
bool TakesClimbingReflexive(const std::string& word) {
  if (!HostsObjectClitic(word)) return false;
  if (IsFutureOfBytHost(word)) return true;
  return !AnyAnalysisLine(
      word, [](std::string_view line) { return line.find("*b\xFDt*") != std::string_view::npos; });
}

// The position of the conditional clitic in a host's words ("by měly",
// "měli byste"), or npos.
size_t ConditionalCliticInHost(const std::vector<std::string>& words) {
  for (size_t k = 0; k < words.size(); ++k)
    if (LowerWord(words[k]).starts_with("by") && FindForm(Clitics(), LowerWord(words[k])) != nullptr)
      return k;
  return std::string::npos;
}

std::vector<std::string> SplitHostWords(const std::string& text) {
  std::vector<std::string> words;
  size_t start = text.find_first_not_of(' ');
  while (start != std::string::npos) {
    const size_t end = text.find(' ', start);
    words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(' ', end);
  }
  return words;
}

std::string JoinHostWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Drops the reflexive that follows the infinitive opening a phrase's text
// ("vyhnout se (3.p.)" -> "vyhnout (3.p.)"; "ověřit si," -> "ověřit,").
void DropReflexiveAfterInfinitive(CPhrase& phrase, const std::string& clitic) {
  const CTextItem old = phrase.items.GetAt(1);
  std::string text = old.text;
  const size_t start = text.find_first_not_of(' ');
  const size_t end = start == std::string::npos ? start : text.find(' ', start);
  if (end == std::string::npos || text.compare(end + 1, clitic.size(), clitic) != 0) return;
  text.erase(end, clitic.size() + 1);
  phrase.SetItem(1, text, old.score, old.record, old.sourceText, old.classes);
}

// The reflexive of an infinitive goes with the finite verb it hangs on,
// into the second place of the clause: "může lišit se" -> "může se lišit",
// "Hodnota může lišit se" -> "Hodnota se může lišit", "by měly účastnit
// se" -> "by se měly účastnit", "bude chovat se" -> "bude se chovat". The
// copula's infinitive keeps it ("cílem je dostat se"). 1 when it moved one.
int MoveReflexiveCliticsForward(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    // Most phrases hold no reflexive: look before copying any text.
    if (verb.GetVariantCount() == 0) continue;
    const std::string& given = verb.items.GetAt(1).text;
    if (given.find(" se") == std::string::npos && given.find(" si") == std::string::npos) continue;
    const std::string text = FirstVariantText(verb);
    std::vector<std::string> words = SplitHostWords(text);
    if (words.size() < 2) continue;
    // The future's auxiliary in the verb's own phrase: "bude chovat se".
    size_t infinitiveAt = 0;
    if (words.size() >= 3 && IsFutureOfBytHost(LowerWord(words[0])) &&
        AnyFiniteReading(LowerWord(words[0])) && IsCzechInfinitive(LowerWord(words[1])))
      infinitiveAt = 1;
    std::string clitic = words[infinitiveAt + 1];
    TrimRightPunctuation(clitic, 1);
    if (!IsReflexiveClitic(clitic) || !IsCzechInfinitive(LowerWord(words[infinitiveAt]))) continue;
    const int beforeAt = NearestWithText(phrases, i, -1);
    if (infinitiveAt == 1) {
      const std::string before = beforeAt < 0 ? std::string() : FirstVariantText(phrases.GetAt(beforeAt));
      const bool verbFirst = before.empty() || IsPunctuation(before) || IsClauseJoiner(LastWord(before));
      std::vector<std::string> moved = {verbFirst ? words[0] : clitic, verbFirst ? clitic : words[0],
                                        words[1]};
      std::string rest = words[2].substr(clitic.size());  // a comma behind the clitic stays
      moved.back() += rest;
      moved.insert(moved.end(), words.begin() + 3, words.end());
      const CTextItem old = verb.items.GetAt(1);
      std::string newText = JoinHostWords(moved);
      // The note in parentheses the look-up gave stays behind the verb.
      const size_t note = old.text.find(" (");
      if (note != std::string::npos) newText += old.text.substr(note);
      verb.SetItem(1, newText, old.score, old.record, old.sourceText, old.classes);
      changed = 1;
      continue;
    }
    // A mid adverb may stand between the host and the infinitive.
    int hostAt = beforeAt;
    if (hostAt >= 0 && IsMidAdverb(phrases.GetAt(hostAt), LowerWord(FirstVariantText(phrases.GetAt(hostAt)))))
      hostAt = NearestWithText(phrases, hostAt, -1);
    if (hostAt < 0) continue;
    CPhrase& host = phrases.GetAt(hostAt);
    std::vector<std::string> hostWords = SplitHostWords(FirstVariantText(host));
    if (hostWords.empty() || hostWords.size() > 2) continue;
    const size_t conditional = ConditionalCliticInHost(hostWords);
    if (conditional != std::string::npos) {
      hostWords.insert(hostWords.begin() + static_cast<std::ptrdiff_t>(conditional) + 1, clitic);
    } else {
      if (hostWords.size() != 1 || !TakesClimbingReflexive(LowerWord(hostWords[0]))) continue;
      const int outerAt = NearestWithText(phrases, hostAt, -1);
      const std::string before = outerAt < 0 ? std::string() : FirstVariantText(phrases.GetAt(outerAt));
      const bool verbFirst = before.empty() || IsPunctuation(before) || IsClauseJoiner(LastWord(before));
      hostWords.insert(verbFirst ? hostWords.end() : hostWords.begin(), clitic);
    }
    const CTextItem hostItem = host.items.GetAt(1);
    host.SetItem(1, JoinHostWords(hostWords), hostItem.score, hostItem.record, hostItem.sourceText,
                 hostItem.classes);
    DropReflexiveAfterInfinitive(verb, clitic);
    changed = 1;
  }
  return changed;
}

}  // namespace

int PutObjectPronounsInCase(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  if (g_bSlovakTarget) return PutSlovakThisInCase(phrases);
  const int16_t mode = GetLexiconMode();
  SelectLexicon(1);
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string text = LowerWord(FirstVariantText(phrase));
    if (CountWords(text) != 1) continue;
    std::string english = phrase.codes[0];
    MakeLowerCase(english);
    if (PutStandaloneThisInCase(phrases, i, english, text, changed)) continue;
    const ObjectForms* forms = nullptr;
    for (const ObjectForms& candidate : kObjectForms)
      for (std::string_view given : candidate.given)
        if (candidate.english == english && given == text) forms = &candidate;
    // "ty" and "vy" after a question's verb are its subject.
    if (forms == nullptr || ((text == "ty" || text == "vy") && IsQuestion(phrases))) continue;
    char governed = CaseNoteOf(phrases.GetAt(i - 1));  // "of" -> "(2.p.)"
    if (governed == 0) {
      const int before = NearestWithText(phrases, i, -1);
      const std::string verbText = before < 0 ? std::string() : FirstVariantText(phrases.GetAt(before));
      if (before < 0 || before != i - 1 || !IsVerbPhrase(phrases.GetAt(before), verbText)) {
        const std::string_view form = text == "ono" ? NeuterObjectForm(phrases, i) : std::string_view();
        if (form.empty() || english != "it") continue;
        const CTextItem old = phrase.items.GetAt(1);
        phrase.SetItem(1, std::string(form), old.score, old.record, old.sourceText, old.classes);
        changed = 1;
        continue;
      }
      governed = GovernedCase(phrases.GetAt(before));
      // A unit of several words ("look at") governs by its last word,
      // which its entry names when it does.
      if (governed == '4' && CountWords(phrases.GetAt(before).codes[0]) > 1) continue;
    }
    std::string_view wanted;
    switch (governed) {
      case '2': wanted = forms->genitive; break;
      case '3': wanted = forms->dative; break;
      case '7': wanted = forms->instrumental; break;
      default: wanted = forms->accusative; break;
    }
    if (wanted == text) continue;
    const CTextItem old = phrase.items.GetAt(1);
    phrase.SetItem(1, std::string(wanted), old.score, old.record, old.sourceText, old.classes);
    changed = 1;
  }
  if (MoveObjectCliticsForward(phrases)) changed = 1;
  if (MoveReflexiveCliticsForward(phrases)) changed = 1;
  RestoreLexicon(mode);
  return changed;
}
