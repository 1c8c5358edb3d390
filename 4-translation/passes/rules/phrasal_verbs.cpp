/*
 * Works on English source sentences translated forward, in two separate passes over the phrase
 * array. The first moves a particle back to a verb at most four places before it when the
 * dictionary holds the two as one headword, then rereads the first translation of the phrases. The
 * second looks at verbs whose translation names two object cases and, guided by the parser's tags,
 * replaces the translation of the following "with" or "to" by a bracketed marker. Both passes
 * change the phrases in place.
 */
#include "4-translation/passes/rules/phrasal_verbs.h"

#include <string>

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/phrase/phrase.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "4-translation/phrase/synthesis/target_variant.h"
#include "4-translation/phrase/text_item.h"

namespace {

// Sorted for IsInSortedList.
const char* const kParticles[] = {"above", "after", "away", "back", "below", "down", "low",
                                  "off",   "out",   "over", "up",   nullptr};
const char* const kInfinitiveVerbs[] = {"allow", "allows", "enable", "enables", nullptr};
constexpr int kMarkerScore = 20000;
// Negative, yet RereadVariantTranslation lets it through while it turns away the other records of
// 0 or below.
constexpr int kMarkerRecord = -154;
// A particle at 6 is tried with the phrases at 5, 4, 3 and 2, the nearest first.
constexpr int kLookBack = 4;

bool ReadingHas(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string LowerParticle(std::string text) {
  MakeLowerCase(text);
  return text;
}

// A case note: a digit 1..7 right before ".p." at a position above 0.
bool CaseNoteAt(const std::string& text, size_t p) {
  return p > 0 && p != std::string::npos && text[p - 1] >= '1' && text[p - 1] <= '7';
}

// The translation names two object cases: "... 4.p., 7.p. ...".
bool HasTwoCaseNotes(const std::string& text) {
  // In "4.p., 7.p." the first note is found at 1 after the digit 4; the rest, " 7.p.", has its
  // note at 2 after the digit 7, so the answer is true.
  for (size_t p = text.find(".p.,"); p != std::string::npos; p = text.find(".p.,", p + 1)) {
    if (!CaseNoteAt(text, p) || p + 5 >= text.size()) continue;
    const std::string rest = text.substr(p + 4);
    for (size_t q = rest.find(".p."); q != std::string::npos; q = rest.find(".p.", q + 1))
      if (CaseNoteAt(rest, q)) return true;
  }
  return false;
}

// The walk after the verb for its marker word; true when the marker was set.
bool MarkObject(CPhraseArray& phrases, SelectionRun& run, int i, const char* word, const char* marker,
                bool stopAtJoined) {
  // The flags gather over the phrases walked, the marker word's own tags included: a noun must
  // have been seen by then and no verb.
  bool noun = false, verb = false;
  for (int j = i + 1; j < phrases.GetSize(); ++j) {
    CPhrase& phrase = phrases.GetAt(j);
    if (!phrase.parseInfo.tags.empty()) {
      const std::string& reading = phrase.parseInfo.tags[0];
      if (ReadingHas(reading, "VA") || ReadingHas(reading, " V ")) verb = true;
      if (ReadingHas(reading, "NH")) noun = true;
    }
    const std::string code = LowerParticle(phrase.codes[0]);
    if (ReadingHas(code, "(")) continue;
    // A phrase that holds "to" together with other words ends the walk, so a later lone "to" is
    // not marked for this verb.
    if (stopAtJoined && (code.starts_with("to ") || (code.size() > 3 && code.ends_with(" to")))) return false;
    if (code != word) continue;
    // The first match decides: when it fails here, no later one is tried.
    if (!noun || verb || phrase.GetVariantCount() < 1) return false;
    run.RewriteFirst(j, {marker, kMarkerScore, kMarkerRecord, "", ""}, false);
    return true;
  }
  return false;
}

// The verb as written or as its lemma ("turned" as "turn") and the particle
// form one headword.
bool BelongsTogether(CPhraseArray& phrases, const CPhrase& verb, const std::string& particle) {
  for (int k = 0; k < verb.GetCodeCount() && k < CPhrase::kCodeCount; ++k) {
    if (verb.codes[k].empty()) continue;
    std::string candidate = verb.codes[k] + " " + particle;
    s_EntryLookup found;
    // A successful lookup may have matched another spelling, so the headword it found replaces the
    // candidate before the comparison.
    if (phrases.LookupWordAnyCase(candidate, found, 1) != 0) candidate = found.source;
    if (!found.source.empty() && CompareHeadwords(candidate, found.source) == 0) return true;
  }
  return false;
}

// "to" that the parser reads as the mark of the infinitive after it ("is
// required to install") is no preposition: Czech says the bare infinitive.
bool IsInfinitiveMarker(const CPhrase& phrase) {
  return LowerParticle(phrase.codes[0]) == "to" && !phrase.parseInfo.tags.empty() &&
         ReadingHas(phrase.parseInfo.tags[0], "INFMARK");
}

}  // namespace

void RereadVariantTranslation(CPhrase& phrase, int k, CTrnEngine* engine, int t) {
  if (engine == nullptr) return;
  const PhraseVariant v = phrase.ReadVariant(k);
  if (v.record <= 0 && v.record != kMarkerRecord) return;
  WordServices* services = GetWordServices(engine);
  if (services == nullptr) return;
  s_EntryLookup entry;
  entry.source = phrase.codes[0];
  if (services->ReadTranslationEntry(v.record, entry) == 0) return;
  // ReadVariant counts variants from 0 but SetItem from 1, hence k + 1.
  phrase.SetItem(k + 1, entry.target, v.score, v.record, v.marks, v.classes);
  if (t < 0) return;
  std::string note, joined;
  // The case note goes only into the target variant; the phrase's own item keeps the plain
  // translation.
  phrase.GetCaseNote(1, note);
  JoinVariantText(entry.target, note, joined);
  ReplaceTargetVariant(engine, 0, t, phrase.codes[0], joined, v.score, v.record, v.marks, v.classes,
                       TargetAttributesOf(phrase, 0, phrase.GetVariantCount()));
}

int JoinPhrasalVerbParticles(CPhraseArray& phrases) {
  if (!IsSourceLanguage("EN") || g_bReverseDirection != 0) return 0;
  int changed = 0;
  // Starts at 2, since a particle at 1 already stands right behind the only verb it could have.
  for (int b = 2; b < phrases.GetSize(); ++b) {
    CPhrase& particle = phrases.GetAt(b);
    if (particle.GetVariantCount() < 1 || IsInSortedList(particle.codes[0], kParticles) == 0) continue;
    for (int i = b - 1; i >= 0 && i >= b - kLookBack; --i) {
      CPhrase& verb = phrases.GetAt(i);
      if (verb.GetVariantCount() < 1 || !ReadingHas(verb.ReadVariant(0).classes, "C")) continue;
      if (BelongsTogether(phrases, verb, particle.codes[0])) {
        phrases.MovePhrase(b, i + 1);
        // The particle was put behind i, so i still names the verb.
        phrases.GetAt(i).marks[0] = 1;
        changed = 1;
        break;
      }
    }
  }
  // The reread waits until the moves are done; -1 leaves the target variants alone.
  if (changed != 0)
    for (int i = 0; i < phrases.GetSize(); ++i) RereadVariantTranslation(phrases.GetAt(i), 0, phrases.owner, -1);
  return changed;
}

int ApplyProvideWith(CPhraseArray& phrases) {
  if (!IsSourceLanguage("EN") || g_bReverseDirection != 0) return 0;
  SelectionRun run(phrases);
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() < 1) continue;
    // Comes before the verb test, so a "to" tagged as infinitive mark gets its marker whatever
    // verb precedes it.
    if (IsInfinitiveMarker(phrase)) {
      run.RewriteFirst(i, {"(inf.)", kMarkerScore, kMarkerRecord, "", ""}, false);
      continue;
    }
    if (!HasTwoCaseNotes(phrase.VariantAt(0)->text)) continue;
    const std::string code = LowerParticle(phrase.codes[0]);
    if (code == "provide" || code == "provides")
      MarkObject(phrases, run, i, "with", "(4.p.)", false);
    else if (IsWordInList(kInfinitiveVerbs, phrase.codes[0], 1) != 0)
      MarkObject(phrases, run, i, "to", "(inf.)", true);
  }
  return 0;
}
