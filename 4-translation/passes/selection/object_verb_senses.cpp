#include "4-translation/passes/selection/object_verb_senses.h"

#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// A verb and the sense it takes with an object. `anyObject` false limits
// the sense to objects that are programs or machines ("start the server",
// but "start the day" keeps začít).
struct ObjectVerbSense {
  const char* lemma;
  const char* czech;
  const char* slovak;
  const char* thirdPerson;  // "runs", "starts": an entry of their own with finite forms
  const char* slovakThirdPerson;
  bool anyObject;
};

constexpr ObjectVerbSense kObjectVerbSenses[] = {
    {"run", "spustit", "spusti\x9d", "spou\x9At\xED", "sp\xFA\x9A\x9D\x61", true},
    {"start", "spustit", "spusti\x9d", "spou\x9At\xED", "sp\xFA\x9A\x9D\x61", false},
};

// Words that open a noun phrase in object position.
constexpr const char* kObjectPhraseOpeners[] = {"the",  "a",     "an",  "this",   "that",    "these", "those",
                                                "my",   "your",  "his", "her",    "its",     "our",   "their",
                                                "each", "every", "any", "some",   "another", "all",   "both",
                                                "no",   "one",   "two", "several"};

// Objects a verb of starting starts as a program or a machine.
constexpr const char* kStartedThings[] = {
    "program",  "application", "app",       "service",  "server",    "daemon",     "process",
    "script",   "command",     "installer", "test",     "job",       "task",       "engine",
    "motor",    "machine",     "computer",  "system",   "session",   "tool",       "editor",
    "browser",  "shell",       "terminal",  "wizard",   "backup",    "scan",       "update",
    "download", "instance",    "container", "timer",    "thread",    "worker",     "module",
    "emulator", "interpreter", "debugger",  "compiler", "build",     "agent",      "client",
    "console",  "manager",     "utility",   "setup",    "generator", "simulation", "game",
    "player",   "recording",   "playback",  "virtual",  "network",   "pump",       "computation"};

// Objects with which "run" means something else than starting a program.
constexpr const char* kNotRunThings[] = {
    "risk",    "race",     "marathon", "mile",   "errand",   "fever",      "bath",    "tap",
    "company", "business", "shop",     "store",  "hotel",    "restaurant", "country", "household",
    "farm",    "course",   "gauntlet", "length", "distance", "show",       "meeting", "campaign"};

// Marks on a verb variant that ask the synthesis for a form: imperative,
// infinitive, past, the continuous groups, the infinitive rule kept off.
constexpr const char kCarriedVerbFormMarks[] = "\xED~'\xFD#\xEC\x9D\x9A";

// Forms of "be" before a passive participle.
constexpr const char* kBeFormsBeforeParticiple[] = {"be", "is", "are", "was", "were", "been", "being", "am"};

template <size_t N>
bool IsListedWord(const std::string& word, const char* const (&list)[N]) {
  for (const char* w : list) {
    if (word == w) return true;
  }
  return false;
}

std::string LowerCodeOf(const CPhrase& phrase, int c) {
  std::string w = phrase.codes[c];
  MakeLowerCase(w);
  return w;
}

// One of the phrase's word forms (as written or a lemma) is listed.
template <size_t N>
bool AnyCodeListed(const CPhrase& phrase, const char* const (&list)[N]) {
  for (int c = 0; c < CPhrase::kCodeCount; ++c) {
    if (!phrase.codes[c].empty() && IsListedWord(LowerCodeOf(phrase, c), list)) return true;
  }
  return false;
}

bool HasVerbLemma(const CPhrase& phrase, const char* lemma) {
  if (phrase.headword == lemma) return true;
  for (int c = 0; c < CPhrase::kCodeCount; ++c) {
    if (LowerCodeOf(phrase, c) == lemma) return true;
  }
  return false;
}

std::string FirstClassesOf(const CPhrase& phrase) {
  return phrase.GetVariantCount() > 0 ? phrase.items.GetAt(1).classes : std::string();
}

// A quotation mark (code page 1250 or ASCII) opens the name of a command.
bool IsNamedCommand(const std::string& code) {
  static constexpr const char* kQuotes[] = {"'", "\"", "`", "\x84", "\x93", "\x82", "\x91"};
  return IsListedWord(code, kQuotes);
}

// The head noun of the noun phrase opening at j, or -1 when j opens none:
// openers and adjectives are passed over, and of nouns in a row the last is
// the head ("the X server").
int ObjectHeadAt(const CPhraseArray& phrases, int j) {
  const int n = phrases.GetSize();
  int head = -1;
  for (int k = j; k < n && k < j + 6; ++k) {
    const CPhrase& word = phrases.GetAt(k);
    if (word.GetVariantCount() == 0) break;
    const std::string classes = FirstClassesOf(word);
    const bool opener = IsListedWord(LowerCodeOf(word, 0), kObjectPhraseOpeners);
    if (classes.find('A') != std::string::npos && !opener) {
      head = k;
      continue;
    }
    if (head >= 0) break;
    if (opener || classes.find('B') != std::string::npos) continue;
    break;
  }
  return head;
}

// A passive participle: a form of "be" stands before the word.
bool FollowsBe(const CPhraseArray& phrases, int i) {
  for (int k = i - 1; k >= 0 && k >= i - 2; --k) {
    const CPhrase& word = phrases.GetAt(k);
    if (IsListedWord(LowerCodeOf(word, 0), kBeFormsBeforeParticiple)) return true;
    if (FirstClassesOf(word).find('P') == std::string::npos) return false;
  }
  return false;
}

bool TakesObjectSense(const CPhraseArray& phrases, int i, const ObjectVerbSense& sense) {
  const CPhrase& verb = phrases.GetAt(i);
  const std::string written = LowerCodeOf(verb, 0);
  if ((written == "run" || written == "started") && FollowsBe(phrases, i)) return true;
  const int j = FindNthNextWord(phrases, i, 1, 1, 0);
  if (j >= phrases.GetSize()) return false;
  const CPhrase& next = phrases.GetAt(j);
  const std::string nextWord = LowerCodeOf(next, 0);
  if (sense.anyObject &&
      (nextWord == "it" || nextWord == "them" || IsNamedCommand(nextWord) || next.untranslated != 0))
    return true;
  const int head = ObjectHeadAt(phrases, j);
  if (head < 0) return false;
  const CPhrase& object = phrases.GetAt(head);
  if (sense.anyObject) return !AnyCodeListed(object, kNotRunThings);
  return AnyCodeListed(object, kStartedThings);
}

// Index of the variant whose text is the verb (a case note may follow).
int VariantOfVerb(const CPhrase& phrase, const std::string& verb) {
  for (int k = 0; k < phrase.GetVariantCount(); ++k) {
    const std::string& text = phrase.items.GetAt(k + 1).text;
    if (text.compare(0, verb.size(), verb) == 0 &&
        (text.size() == verb.size() || text[verb.size()] == ' ' || text[verb.size()] == '('))
      return k;
  }
  return -1;
}

// Variant k becomes the first; the marks of mood and tense the old first
// variant carried (imperative, infinitive, past ...) go with it, and its
// text is the dictionary form again so the synthesis inflects it.
void MakeChosenFirst(SelectionRun& run, int i, int k, const std::string& addedMarks = std::string()) {
  if (k <= 0) return;
  CPhrase& phrase = run.Phrases().GetAt(i);
  const std::string oldClasses = phrase.ReadVariant(0).classes + addedMarks;
  PhraseVariant chosen = phrase.ReadVariant(k);
  run.Choose(i, k);
  phrase.MakeVariantFirst(k + 1);
  run.MarkChanged();
  bool carried = false;
  for (char mark : oldClasses) {
    if (std::string_view(kCarriedVerbFormMarks).find(mark) == std::string_view::npos) continue;
    if (chosen.classes.find(mark) != std::string::npos) continue;
    chosen.classes += mark;
    carried = true;
  }
  if (!carried) return;
  WordServices* services = GetWordServices(run.Engine());
  s_EntryLookup entry;
  entry.source = phrase.codes[0];
  if (services != nullptr && chosen.record > 0 && services->ReadTranslationEntry(chosen.record, entry) != 0)
    chosen.text = entry.target;
  run.RewriteFirst(i, chosen);
}

void ChooseStartingSense(SelectionRun& run, int i) {
  CPhraseArray& phrases = run.Phrases();
  const CPhrase& verb = phrases.GetAt(i);
  const PhraseVariant first = verb.ReadVariant(0);
  // A collocation's sense (record 0) or a fixed word stays.
  if (first.record == 0 || first.classes.find('C') == std::string::npos || FindEntryMarker(first.marks) >= 0)
    return;
  for (const ObjectVerbSense& sense : kObjectVerbSenses) {
    if (!HasVerbLemma(verb, sense.lemma)) continue;
    if (!TakesObjectSense(phrases, i, sense)) return;
    const bool slovak = g_bSlovakTarget != 0;
    const int k = VariantOfVerb(verb, slovak ? sense.slovak : sense.czech);
    if (k >= 0) {
      MakeChosenFirst(run, i, k);
    } else if (LowerCodeOf(verb, 0) == std::string(sense.lemma) + "s") {
      // The present tense goes on: the imperfective verb's form.
      PhraseVariant rewritten = first;
      rewritten.text = slovak ? sense.slovakThirdPerson : sense.thirdPerson;
      rewritten.record = 0;
      run.RewriteFirst(i, rewritten);
      run.MarkChanged();
    }
    return;
  }
}

// "Open the file": the first word of the sentence, read as an adjective,
// has a verb variant and an article, a possessive or an object pronoun
// follows it.
void ChooseOpeningInstruction(SelectionRun& run) {
  CPhraseArray& phrases = run.Phrases();
  const int n = phrases.GetSize();
  int i = 0;
  while (i < n && phrases.GetAt(i).GetVariantCount() == 0) ++i;
  if (i + 1 >= n) return;
  const CPhrase& word = phrases.GetAt(i);
  const PhraseVariant first = word.ReadVariant(0);
  if (first.classes.find('B') == std::string::npos || first.classes.find('C') != std::string::npos ||
      FindEntryMarker(first.marks) >= 0)
    return;
  static constexpr const char* kObjectPronouns[] = {"it", "them", "me", "us", "him"};
  const std::string nextWord = LowerCodeOf(phrases.GetAt(i + 1), 0);
  if (nextWord == "one" || nextWord == "two" ||
      !(IsListedWord(nextWord, kObjectPhraseOpeners) || IsListedWord(nextWord, kObjectPronouns)))
    return;
  for (int k = 1; k < word.GetVariantCount(); ++k) {
    if (word.items.GetAt(k + 1).classes.find('C') != std::string::npos) {
      // The opening verb is an imperative, or an infinitive on a title line.
      MakeChosenFirst(run, i, k, std::string(1, english::OpeningVerbMark(phrases)));
      return;
    }
  }
}

// "The door opens": a verb of opening, closing or stopping with a thing
// as its subject and no object after it is reflexive in Czech ("dveře se
// otevřou"); the subject noun stands right before it.
void MakeObjectlessVerbReflexive(SelectionRun& run, int i) {
  static constexpr const char* kReflexiveWithoutObject[] = {"opens", "closes", "stops"};
  CPhraseArray& phrases = run.Phrases();
  const CPhrase& verb = phrases.GetAt(i);
  if (i == 0 || g_bSlovakTarget != 0 || !IsListedWord(LowerCodeOf(verb, 0), kReflexiveWithoutObject)) return;
  const CPhrase& subject = phrases.GetAt(i - 1);
  if (subject.GetVariantCount() == 0 || FirstClassesOf(subject).find('A') == std::string::npos ||
      LowerCodeOf(subject, 0) == "it")
    return;
  const int j = FindNthNextWord(phrases, i, 1, 1, 0);
  if (j < phrases.GetSize()) {
    const CPhrase& next = phrases.GetAt(j);
    const std::string nextWord = LowerCodeOf(next, 0);
    if (IsListedWord(nextWord, kObjectPhraseOpeners) ||
        FirstClassesOf(next).find_first_of("AB") != std::string::npos || next.untranslated != 0)
      return;
  }
  PhraseVariant v = verb.ReadVariant(0);
  if (v.text.empty() || v.text.compare(0, 3, "se ") == 0 || FindEntryMarker(v.marks) >= 0) return;
  v.text = "se " + v.text;
  run.RewriteFirst(i, v);
  run.MarkChanged();
}

}  // namespace

void ChooseObjectVerbSenses(SelectionRun& run) {
  if (g_bReverseDirection != 0 || !IsSourceLanguage("EN")) return;
  ChooseOpeningInstruction(run);
  for (int i = 0; i < run.Phrases().GetSize(); ++i) {
    if (run.Phrases().GetAt(i).GetVariantCount() == 0) continue;
    ChooseStartingSense(run, i);
    MakeObjectlessVerbReflexive(run, i);
  }
}
