/*
 * Goes through the sentence from left to right and lets the marks and class characters of each
 * word's first variant restrict the class of the word after it. Each restriction is a test passed
 * to Select, except the ':' rule, which rewrites the next verb directly. All steps share one
 * SelectionRun, so a word chosen for one rule is not chosen again by a later one, and the two
 * sense passes at the end add to the same changed flag.
 */
#include "2-foundation/letters.h"
#include "4-translation/passes/analysis/syntax_analysis.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/selection/any_senses.h"
#include "4-translation/passes/selection/object_verb_senses.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/passes/selection/selection_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

bool PatternHas(const std::string& text, char c) { return text.find(c) != std::string::npos; }

}  // namespace

int SelectVerbPatterns(CPhraseArray& phrases) {
  if (g_bReverseDirection != 0) return 0;
  SelectionRun run(phrases);
  const bool english = IsSourceLanguage("EN");
  const bool readings = HasParserReadings(phrases) != 0;
  const int n = phrases.GetSize();
  for (int i = 0; i < n; ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() == 0) continue;
    // A copy taken before the "-ed" step, so the rules below judge the word by the variant it had
    // on entry, not by the one that step picks.
    const PhraseVariant first = phrase.ReadVariant(0);

    // English "-ed" words read as nouns: a participle or verb variant.
    if (english && !readings) {
      const std::string trimmed = TrimRightBlanks(first.classes);
      std::string w = phrase.codes[0];
      MakeLowerCase(w);
      // Empty classes count as a noun here. The search for "ed " also catches a code of several
      // words, such as "based on".
      if ((trimmed.empty() || PatternHas(trimmed, 'A')) && w.size() >= 2 &&
          (w.compare(w.size() - 2, 2, "ed") == 0 || w.find("ed ") != std::string::npos)) {
        SelectOptions o;
        // A '!' or '*' on the first variant must not end this selection.
        o.markerStop = false;
        o.useHeadword = true;
        run.Select(i, [](const std::string& c) { return HasAnyOf(c, "BC"); }, o);
      }
    }

    const int j = FindNthNextWord(phrases, i, 1, 1, 0);
    const bool next = j < n;
    // This step and the longer chain below are independent, so one word can restrict its neighbour
    // twice. In English a '`' does nothing itself but still keeps the '_' rule from running.
    if (PatternHas(first.marks, '`')) {
      if (!english && next) run.Select(j, [](const std::string& c) { return !HasAnyOf(c, "C"); });
    } else if (PatternHas(first.marks, '_')) {
      // Negative tests like this also accept a variant without class letters; if the first variant
      // passes, nothing changes.
      if (next) run.Select(j, [](const std::string& c) { return !HasAnyOf(c, "CB"); });
    }

    SelectOptions trimmed;
    trimmed.trimVariants = true;
    trimmed.trimEntries = true;
    if (HasAnyOf(first.classes, "0123456789") && !readings) {
      if (next) run.Select(j, [](const std::string& c) { return !PatternHas(c, 'C'); });
    } else if (HasAnyOf(first.classes, ">)}")) {
      // Trimming matters for c.empty(): classes made only of blanks must count as empty.
      if (next) run.Select(j, [](const std::string& c) { return c.empty() || PatternHas(c, 'C'); }, trimmed);
    } else if (PatternHas(first.marks, '[') && n > 0 && phrases.GetAt(n - 1).codes[0].find('?') == std::string::npos) {
      SelectOptions o = trimmed;
      // The pick also moves to the front of the phrase, so when the loop reaches word j it reads
      // the new first variant.
      o.makeFirst = true;
      if (next) run.Select(j, [](const std::string& c) { return !HasAnyOf(c, "AB"); }, o);
    } else if (PatternHas(first.marks, ']')) {
      if (next) run.Select(j, [](const std::string& c) { return !HasAnyOf(c, "AC"); }, trimmed);
    } else if (PatternHas(first.marks, '\xA7')) {
      // Searches again, now passing over "-ly" words in English: in "is quickly running" k lands
      // on "running", while j is "quickly".
      const int k = FindNthNextWord(phrases, i, 1, 1, 1);
      if (k >= n) continue;
      const std::string& code = phrases.GetAt(k).codes[0];
      const bool ing = code.size() > 3 && code.compare(code.size() - 3, 3, "ing") == 0;
      // "be" before an -ing word: a progressive form, nothing to choose.
      if (TrimRightBlanks(first.text).empty() && !phrase.parseInfo.tags.empty() && phrase.parseInfo.text2 == "be" &&
          ing)
        continue;
      const PhraseVariant after = phrases.GetAt(k).ReadVariant(0);
      // Acts only when the next word now reads as a verb, or as a noun ending in "ing"; other
      // readings stay.
      if (PatternHas(after.classes, 'C') || (ing && PatternHas(after.classes, 'A'))) {
        SelectOptions o = trimmed;
        o.markerStop = false;
        run.Select(k, [](const std::string& c) { return PatternHas(c, 'B'); }, o);
      }
    } else if (PatternHas(first.classes, '/')) {
      SelectOptions o = trimmed;
      o.makeFirst = true;
      if (next) run.Select(j, [](const std::string& c) { return !HasAnyOf(c, "AB"); }, o);
    } else if (PatternHas(first.classes, ':')) {
      if (!next) continue;
      CPhrase& verb = phrases.GetAt(j);
      PhraseVariant v = verb.ReadVariant(0);
      std::string classes = TrimRightBlanks(v.classes);
      // Only the first variant counts here; a verb reading further down the list is not looked
      // for.
      if (!PatternHas(classes, 'C')) continue;
      // The verb after such a word is an infinitive.
      if (!PatternHas(classes, '~')) classes += '~';
      // The text is read afresh from the dictionary record; if that fails, the variant keeps its
      // present text.
      if (v.record > 0 || v.record == -154) {
        s_EntryLookup entry;
        entry.source = verb.codes[0];
        WordServices* services = GetWordServices(phrases.owner);
        if (services != nullptr && services->ReadTranslationEntry(v.record, entry) != 0) v.text = entry.target;
      }
      v.classes = classes;
      // RewriteFirst does not report a change itself, so it is marked here, even when the '~' was
      // already present.
      run.MarkChanged();
      run.RewriteFirst(j, v);
    }
  }
  ChooseObjectVerbSenses(run);
  ChooseSensesOfAny(run);
  return run.Changed();
}
