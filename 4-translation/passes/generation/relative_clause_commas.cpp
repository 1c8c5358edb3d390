#include "4-translation/passes/generation/relative_clause_commas.h"

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Relative words that open a clause (code page 1250): the forms of
// "který", the possessives "jehož", "jejíž", "jejichž" and "kde" of a place.
bool IsCzechRelativeWord(const std::string& word) {
  return word.starts_with("kter") || word == "jeho\x9E" || word == "jej\xED\x9E" || word == "jejich\x9E" ||
         word == "kde";
}

// Words that join another clause or verb to the relative clause: the
// comma would then be wrong or is the joiner's own.
constexpr std::array<std::string_view, 10> kRelativeClauseJoiners = {
    "a",     "i",       "ani",   "nebo",       "ale",
    "\236e", "kdy\236", "pokud", "proto\236e", "jak"};  // octal: "\x9E" runs into "e"

bool IsRelativeClauseJoiner(const std::string& word) {
  for (std::string_view joiner : kRelativeClauseJoiners)
    if (word == joiner) return true;
  return IsCzechRelativeWord(word);
}

std::string RelativeClauseText(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return {};
  return english::CutTrim(phrase.items.GetAt(1).text);
}

std::string LowerNthWord(const std::string& text, int n) {
  std::string word;
  GetNthWord(text, n, word);
  MakeLowerCase(word);
  return word;
}

// Sorted: the list look-up halves it.
const char* const kEnglishObjectPronouns[] = {"her", "him", "it", "me", "them", "us", "you", nullptr};

bool IsShortObjectPronoun(const std::string& word) {
  for (std::string_view pronoun :
       {"to", "ho", "ji", "je", "mi", "mu", "ti", "jim", "m\xEC", "t\xEC", "se", "si"})
    if (word == pronoun) return true;
  return false;
}

// The finite forms of "být", plain and negated, which the lexicon reads
// as no verb form of its own (code page 1250).
bool IsFiniteFormOfByt(const std::string& word) {
  static constexpr std::array<std::string_view, 9> kForms = {"je",   "jsou", "byl",  "byla", "bylo",
                                                             "byli", "byly", "bude", "budou"};
  if (word == "nen\xED") return true;
  std::string_view plain = word;
  if (plain.size() > 3 && plain.starts_with("ne")) plain.remove_prefix(2);
  for (std::string_view form : kForms)
    if (plain == form) return true;
  return false;
}

// A verb phrase whose first word is a finite Czech form: present, future
// or past participle. A unit of several words ("is missing") may carry no
// class; a noun's or adjective's never counts.
bool OpensWithFiniteVerb(const CPhrase& phrase, const std::string& text) {
  const std::string classes = phrase.ReadVariant(0).classes;
  if (classes.find('C') == std::string::npos && classes.find_first_of("AB") != std::string::npos)
    return false;
  // An object pronoun ("je": them) is none; one put before the verb ("to
  // může") is passed over.
  if (phrase.IsCodeInList(kEnglishObjectPronouns, 0, 0)) return false;
  std::string first = LowerNthWord(text, 1);
  if (IsShortObjectPronoun(first) && CountWords(text) > 1) first = LowerNthWord(text, 2);
  if (IsFiniteFormOfByt(first)) return true;
  CzechVerbReading reading;
  // The lexicon stores few negated forms ("neobsahuje").
  if (!ReadCzechVerbForm(first, reading) &&
      !(first.size() > 5 && first.starts_with("ne") && ReadCzechVerbForm(first.substr(2), reading)))
    return false;
  const std::string& tag = reading.tag;
  const bool present = tag.size() == 3 && tag[1] >= '1' && tag[1] <= '3' && (tag[2] == 's' || tag[2] == 'p');
  const bool past = tag.size() == 4 && tag[3] == 'r';
  return present || past;
}

// Forms of "být" that an English verb group may leave alone in its own
// phrase (code page 1250).
constexpr std::array<std::string_view, 14> kRelativeClauseAuxiliaries = {
    "jsem",  "jsi",  "jsme", "jste", "je", "jsou",   "bude",
    "budou", "budu", "bych", "bys",  "by", "bychom", "byste"};

bool IsRelativeClauseAuxiliary(const std::string& word) {
  for (std::string_view auxiliary : kRelativeClauseAuxiliaries)
    if (word == auxiliary) return true;
  return false;
}

// The relative word's clause runs from `from`: the phrase index of the
// main clause's verb after it, or -1.
int MainVerbAfterRelative(const CPhraseArray& phrases, int from) {
  bool verbSeen = false;
  bool afterAuxiliary = false;
  for (int k = from; k < phrases.GetSize(); ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    // A subject after the clause's verb opens a clause of its own ("which
    // holds all you need").
    if (verbSeen && phrase.IsCodeInList(english::kSubjectPronouns, 0, 0)) return -1;
    const std::string text = RelativeClauseText(phrase);
    if (text.empty()) continue;
    if (text.find_first_of(",;:()\"?!.") != std::string::npos) return -1;
    if (IsRelativeClauseJoiner(LowerNthWord(text, 1))) return -1;
    if (OpensWithFiniteVerb(phrase, text)) {
      // A lone auxiliary takes the participle after it into its group
      // ("jste" "otevřeli").
      if (verbSeen && !afterAuxiliary) return k;
      verbSeen = true;
      afterAuxiliary = CountWords(text) == 1 && IsRelativeClauseAuxiliary(LowerNthWord(text, 1));
    } else {
      afterAuxiliary = false;
    }
  }
  return -1;
}

// A preposition before a form of "který" opens the clause: the comma goes
// before the preposition ("disk, na kterém"). 1 when one was added.
int OpenPrepositionalRelatives(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 2; i < phrases.GetSize(); ++i) {
    if (phrases.GetAt(i).GetVariantCount() == 0 ||
        !LowerNthWord(RelativeClauseText(phrases.GetAt(i)), 1).starts_with("kter"))
      continue;
    CPhrase& preposition = phrases.GetAt(i - 1);
    const CTextItem* chosen = preposition.VariantAt(0);
    // The preposition's classes are the case it governs alone.
    if (chosen == nullptr || chosen->classes.size() != 1 || chosen->classes[0] < '2' ||
        chosen->classes[0] > '7')
      continue;
    const CPhrase& noun = phrases.GetAt(i - 2);
    const CTextItem* head = noun.VariantAt(0);
    const std::string before = RelativeClauseText(noun);
    if (head == nullptr || head->classes.empty() || head->classes[0] != 'A' || before.empty() ||
        before.back() == ',')
      continue;
    const CTextItem item = *chosen;
    preposition.SetItem(1, ", " + item.text, item.score, item.record, item.sourceText, item.classes);
    changed = 1;
  }
  return changed;
}

}  // namespace

int CloseRelativeClauses(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = OpenPrepositionalRelatives(phrases);
  for (int i = 1; i < phrases.GetSize(); ++i) {
    const std::string text = RelativeClauseText(phrases.GetAt(i));
    const int words = CountWords(text);
    // The comma the clause rules put before the relative word, on its
    // phrase or the noun's.
    int relative = 0;
    for (int w = 1; w <= words && relative == 0; ++w)
      if (IsCzechRelativeWord(LowerNthWord(text, w))) relative = w;
    if (relative == 0) continue;
    std::string before;
    if (relative > 1) {
      GetNthWord(text, relative - 1, before);
    } else {
      before = RelativeClauseText(phrases.GetAt(i - 1));
    }
    // A preposition before the word may carry the opening comma ("v kterém").
    const bool prepositionOpens =
        relative == 1 && !before.empty() && before.front() == ',' && CountWords(before) == 2;
    if (before.empty() || before.back() != ',') {
      if (relative > 1 || (text.front() != ',' && !prepositionOpens)) continue;
    }
    if (relative < words) continue;  // the clause's words share the phrase
    const int verb = MainVerbAfterRelative(phrases, i + 1);
    if (verb < 0) continue;
    int last = verb - 1;
    while (last > i && RelativeClauseText(phrases.GetAt(last)).empty()) --last;
    CPhrase& closing = phrases.GetAt(last);
    const CTextItem item = closing.items.GetAt(1);
    // The comma goes on the words, before a note after them ("(4.p.)").
    const size_t note = item.text.find('(');
    std::string closed = item.text.substr(0, note);
    TrimRight(closed);
    if (closed.empty()) continue;
    closed += note == std::string::npos ? std::string(",") : ", " + item.text.substr(note);
    closing.SetItem(1, closed, item.score, item.record, item.sourceText, item.classes);
    changed = 1;
    i = verb;
  }
  return changed;
}
