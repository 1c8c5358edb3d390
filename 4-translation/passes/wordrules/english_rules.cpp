/*
 * Mends the dictionary variants of an English source word in three passes, each working on the
 * phrase at state.i and doing nothing without services or outside the forward direction from
 * English. One pass reorders phrases so that a verb meets its particle. The other two cut an
 * ending off the word, look up the rest and hand the entry found to a shared loop, which adds it
 * and the entries after it under the same headword. Marks on a phrase's codes record that a longer
 * headword was found, and the reordering pass skips a phrase that already has one.
 */
#include <string>

#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/lookup/word_tests.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Searched with IsInSortedList, as is the next list: keep the alphabetical order and the closing
// nullptr.
const char* const kObjectPronouns[] = {
    "everything", "her",       "herself", "him",      "himself",    "it", "itself", "me",       "myself",
    "ourself",    "something", "them",    "themself", "themselves", "us", "you",    "yourself", nullptr};
const char* const kEnglishRulesParticles[] = {
    "about", "above", "across", "after",   "against",  "ahead",   "along", "apart", "around",  "aside",
    "away",  "back",  "behind", "between", "down",     "forward", "into",  "off",   "onto",    "out",
    "over",  "past",  "round",  "through", "together", "under",   "up",    "upon",  "without", nullptr};

constexpr char kEnglishRulesPluralMark = '\xF8';    // "ř"
constexpr char kEnglishRulesThroughForm = '\xE1';   // "á"
constexpr char kEnglishRulesPastFormMark = '\xA7';  // "§"

// The entries of one headword as variants, from the entry already read.
// The English rules count every variant against the limit.
struct EntryRun {
  bool markForms = false;     // the plural and inflected-form marks on TYPE
  bool replaceFirst = false;  // the phrase's variants go when the first entry comes
  const std::string* formMark = nullptr;
};

// The caller must have read a matching entry: it is added before any comparison, so the result is
// at least 1. The entry is overwritten as the run goes on.
int AddEntryRun(WordRuleState& state, CPhrase& phrase, const std::string& word, s_EntryLookup& entry,
                const EntryRun& run) {
  // Read from the first entry before the loop, because later look-ups refill the entry; the mark
  // is then carried to the whole run.
  const bool plural = run.markForms && entry.type.find(kEnglishRulesPluralMark) != std::string::npos;
  int added = 0;
  for (int n = 0;; ++n) {
    if (n == 0) phrase.headword = entry.source;
    if (plural && entry.type.find(kEnglishRulesPluralMark) == std::string::npos) entry.type.push_back(kEnglishRulesPluralMark);
    if (run.markForms && run.formMark != nullptr && run.formMark->find(kEnglishRulesPastFormMark) != std::string::npos &&
        entry.type.find(kEnglishRulesThroughForm) == std::string::npos) {
      entry.type.push_back(kEnglishRulesThroughForm);
    }
    // Deleting only now means a caller that found no entry keeps its old variants.
    if (run.replaceFirst && n == 0) phrase.DeleteVariants();
    // With a score of 100 coming back each time, the entries get 100, 99, 98, which keeps the
    // dictionary's order.
    phrase.AddVariant(entry.target, entry.score - n, entry.record, entry.type, entry.clen);
    ++added;
    // Variants the phrase had before count too. With extra set or subject codes present, the limit
    // does not apply and the run goes to the headword's end.
    if (phrase.extra == 0 && phrase.GetVariantCount() >= g_nVariantLimit &&
        state.services->SubjectCodes().empty())
      break;
    entry.score = phrase.codeScores[0];
    state.services->LookupNextEntry(entry);
    if (entry.source.empty() || CompareHeadwords(word, entry.source) != 0) break;
  }
  return added;
}

// An adverb in "ly" found with entries takes its own translation only.
void ApplyLyRule(CPhrase& phrase, const std::string& word, int added) {
  // The word tested is the headword found, not the text's form. Clearing extra comes after the
  // run, so it does not change that run's limit.
  if (added > 0 && phrase.GetCodeCount() > 0 && word.size() > 2 &&
      word.compare(word.size() - 2, 2, "ly") == 0)
    phrase.extra = 0;
}

bool EnglishForward() { return IsSourceLanguage("EN") && !IsReverseDirection(); }

}  // namespace

// "pick it up": the particle is brought next to its verb so that the
// multi-word match finds "pick up".
void ApplyPhrasalVerbPronoun(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  // Verb, pronoun and particle need three places: with five phrases the last i tried is 2.
  if (state.services == nullptr || !EnglishForward() || i >= phrases.GetSize() - 2) return;
  CPhrase& phrase = phrases.GetAt(i);
  if (phrase.GetVariantCount() == 0 || phrase.HasMarks() != 0) return;
  const CPhrase* after = i + 3 < phrases.GetSize() ? &phrases.GetAt(i + 3) : nullptr;
  // "pick it up." passes, but in "take it into the room" a word follows, so the particle may be a
  // preposition and stays.
  if (IsPunctuationOrMissing(after) == 0) return;
  if (IsInSortedList(phrases.GetAt(i + 1).codes[0], kObjectPronouns) == 0) return;
  const std::string particle = phrases.GetAt(i + 2).codes[0];
  if (IsInSortedList(particle, kEnglishRulesParticles) == 0) return;
  const int codeCount = phrase.GetCodeCount();
  for (int m = 0; m < codeCount; ++m) {
    std::string t = phrase.codes[m] + " " + particle;
    s_EntryLookup entry;
    entry.score = phrase.codeScores[m];
    if (phrases.LookupWordAnyCase(t, entry, 1) != 0) t = entry.source;
    if (CompareHeadwords(t, entry.source) == 0) {
      // Nothing moves until a headword matches. The return matters: a second move would put the
      // pronoun back before the particle.
      phrases.MovePhrase(i + 2, i + 1);
      phrase.marks[m] = 1;
      return;
    }
  }
}

void ApplyEnglishEndings(WordRuleState& state) {
  if (state.services == nullptr || !EnglishForward()) return;
  CPhrase& phrase = state.phrases.GetAt(state.i);
  std::string w = phrase.codes[0];
  // One ending at most is cut, "s" first: "needs" gives "need", "added" gives "add". A word with
  // none of them is looked up whole.
  if (EndsWithNoCase(w, "s") != 0) {
    w.pop_back();
  } else if (EndsWithNoCase(w, "ed") != 0 || EndsWithNoCase(w, "ly") != 0) {
    w.resize(w.size() - 2);
  }
  s_EntryLookup entry;
  entry.score = phrase.codeScores[0];
  if (state.phrases.LookupWordAnyCase(w, entry, 1) == 0) return;
  w = entry.source;
  const int added = AddEntryRun(state, phrase, w, entry, EntryRun{});
  ApplyLyRule(phrase, w, added);
  for (const std::string& next : state.nextCodes) {
    // No blank is put between the parts, so the next code must bring its own.
    const std::string t = w + next;
    s_EntryLookup probe;
    state.services->LookupFirstEntry(t, probe);
    // A beginning is enough: for "hard disk" the source "hard disk drive" passes. The size test
    // keeps a shorter source from counting.
    if (probe.source.size() >= t.size() &&
        CompareWordsNoCase(t, probe.source, static_cast<int>(t.size()), 1) == 0) {
      phrase.marks[0] = 1;
      break;
    }
  }
}

// A word in "s" read as a third-person verb or a plural noun whose first
// translation has the other class is translated through its base form.
void ApplyEnglishFinalS(WordRuleState& state) {
  if (state.services == nullptr || !EnglishForward()) return;
  CPhrase& phrase = state.phrases.GetAt(state.i);
  std::string w = phrase.codes[0];
  // Guards the reads of tags[0] and variant 0 below, and leaves at least one letter after the cut.
  if (w.size() <= 1 || w.back() != 's' || phrase.parseInfo.tags.empty() || phrase.GetVariantCount() == 0)
    return;
  const std::string& reading = phrase.parseInfo.tags[0];
  std::string text, marks, classes;
  int score = 0;
  int record = 0;
  phrase.GetVariant(0, text, score, record, marks, classes);
  // One unfitting letter suffices: under SG3 the classes "CA" go on because of the A, while "C"
  // alone is left as it is.
  const bool wrongClass = (word_rules::Holds(reading, "SG3") && classes.find_first_of("BAP") != std::string::npos) ||
                          (word_rules::Holds(reading, "PL") && classes.find_first_of("CBP") != std::string::npos);
  if (!wrongClass) return;
  w.pop_back();
  s_EntryLookup entry;
  entry.score = phrase.codeScores[0];
  entry.type = " ";
  entry.clen = " ";
  std::string formMark;
  if (state.phrases.FindEntryOfInflectedForm(w, entry, formMark) != 0) w = entry.source;
  // A miss leaves w as the word without its "s"; if the entry is not that headword either, the
  // code is noted as not found and the old variants stay.
  if (CompareHeadwords(w, entry.source) != 0) {
    MarkNotFoundCode(phrase, 0, w, entry.source);
    return;
  }
  EntryRun run;
  run.markForms = true;
  run.replaceFirst = true;
  run.formMark = &formMark;
  const int added = AddEntryRun(state, phrase, w, entry, run);
  ApplyLyRule(phrase, w, added);
  if (!state.nextCodes.empty()) MarkMultiWordCode(state, 0, w);
}
