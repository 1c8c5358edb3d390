/*
 * Settles the word class of ambiguous phrases from their neighbours, by having SelectionRun put a
 * variant or dictionary entry with suitable class letters first. One pass walks the array once and
 * picks a rule by the classes of the current first variant; rules for runs of adjectives or verbs
 * return the index from which the walk goes on. The other pass treats words in "-ing" after a noun
 * and nouns or adjectives after a pronoun or modal, and does nothing when parser readings exist. A
 * choice changes the first variant, so rules further on judge by what earlier ones left. Both
 * passes leave the reverse direction alone and return the run's changed flag.
 */
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/analysis/syntax_analysis.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/passes/selection/selection_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// These lists close with nullptr because IsCodeInList is given no length.
const char* const kRunsAndIngArticles[] = {"a", "an", "the", nullptr};
const char* const kRunsAndIngPronouns[] = {"he", "i", "it", "she", "they", "we", "you", nullptr};
const char* const kModals[] = {"can",      "can not",   "can't",    "could",     "could not", "couldn't",
                               "did not",  "didn't",    "do not",   "does not",  "doesn't",   "don't",
                               "may",      "may not",   "might",    "might not", "must",      "must not",
                               "not to",   "should",    "should not", "shouldn't", "will",    "will not",
                               "won't",    "would",     "would not", "wouldn't", nullptr};

// Where a clause ends, by the first character of a phrase's token; the
// number rule's set leaves the comma out.
constexpr std::string_view kClauseEnds = ".,?!_\x85\x97\x95\"";
// The comma is missing because NumberClauseEnds has to look at the word after it before it can
// decide.
constexpr std::string_view kNumberEnds = ".?!_\x85\x97\x95\"";

bool RunCodeHas(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// The first variant's classes, read in place; empty without variants.
const std::string& FirstClasses(const CPhrase& phrase) {
  // It is static because a reference is returned; a local string would be gone when the caller
  // reads it.
  static const std::string kNone;
  const CTextItem* first = phrase.VariantAt(0);
  return first != nullptr ? first->classes : kNone;
}

bool StartsWithAny(const std::string& code, std::string_view set) {
  return !code.empty() && set.find(code[0]) != std::string_view::npos;
}

// The phrase count, the language and the presence of parser readings are taken once at
// construction. Rules may therefore change variants during the walk, but not the number of
// phrases.
class Walk {
 public:
  Walk(CPhraseArray& phrases, SelectionRun& run)
      : p_(phrases), run_(run), n_(phrases.GetSize()), english_(IsSourceLanguage("EN")),
        readings_(HasParserReadings(phrases) != 0) {}

  // The index is checked here, so callers may pass k + 1 at the end of the array. Classes,
  // Trimmed, Article and Code make no such check.
  bool Variants(int i) const { return i >= 0 && i < n_ && p_.GetAt(i).GetVariantCount() > 0; }
  const std::string& Classes(int i) const { return FirstClasses(p_.GetAt(i)); }
  std::string Trimmed(int i) const { return TrimRightBlanks(Classes(i)); }
  bool Article(int i) const { return english_ && p_.GetAt(i).IsCodeInList(kRunsAndIngArticles, 0, 0); }
  const std::string& Code(int i) const { return p_.GetAt(i).codes[0]; }

  // Where the clause after j ends for the number rule: true when it ends
  // there (and the rule goes on).
  bool NumberClauseEnds(int j) const {
    if (j == n_ - 1) return true;
    for (int k = j + 1; k < n_; ++k) {
      if (StartsWithAny(Code(k), kNumberEnds)) return true;
      // A comma before another adjective continues a list ("the small, red ..."), so the clause
      // does not end and the rule is dropped.
      if (!Code(k).empty() && Code(k)[0] == ',' && Variants(k + 1) && RunCodeHas(Classes(k + 1), 'B')) return false;
      if (!Variants(k)) continue;
      // The first word that has variants decides: a verb, a class 'X', '0' or '9', or an article
      // means that the adjective had no noun after it.
      return HasAnyOf(Trimmed(k), "CX09") || Article(k);
    }
    return false;
  }

  // An adjective that closes its clause after a number or an article stands for a noun, as "sick"
  // does in "the sick.", and takes a reading with 'A' or without classes. The result is true when
  // a variant or an entry was taken, which tells Run to leave out AfterNumberOrArticle.
  bool NumberRule(int i) {
    const int j = FindNthNextWord(p_, i, 1, 1, 0);
    if (j >= n_ || !RunCodeHas(Classes(j), 'B')) return false;
    if (!NumberClauseEnds(j) || readings_) return false;
    SelectOptions o;
    o.trimVariants = o.trimEntries = true;
    const SelectOutcome out = run_.Select(j, [](const std::string& c) { return c.empty() || RunCodeHas(c, 'A'); }, o);
    return out.found == SelectFound::kVariant || out.found == SelectFound::kEntry;
  }

  // The end of a run of words whose classes hold `letter` after j: the last
  // word of the run, or -1 when the run does not end at the end of a clause.
  int RunEnd(int j, char letter, const char* ending, bool adjectives) const {
    // With adjectives at 3 and 4 and a full stop at 5, a call with j = 3 moves last to 4 and
    // returns it. A noun at 5 gives -1 instead, since the adjectives then belong to that noun.
    if (j == n_ - 1) return j;
    int last = j;
    for (int k = j + 1; k < n_; ++k) {
      if (StartsWithAny(Code(k), kClauseEnds)) return last;
      // Phrases without variants neither extend the run nor break it.
      if (!Variants(k)) continue;
      const std::string c = Trimmed(k);
      if (RunCodeHas(c, letter)) {
        last = k;
        continue;
      }
      if (adjectives && (HasAnyOf(c, ending) || Article(k))) return last;
      return -1;
    }
    return last == n_ - 1 ? last : -1;
  }

  // Adjectives before a verb or the end of a clause: the last one is a
  // noun, or else a verb that makes the one before it a noun. Each run is
  // settled once, from its last two words.
  int AdjectiveRun(int i) {
    int j = i + 1;
    while (j < n_ && !Variants(j)) ++j;
    // Returning i lets the loop in Run step to the next phrase, so a lone adjective stays as it
    // is.
    if (j >= n_ || !RunCodeHas(Trimmed(j), 'B')) return i;
    const int last = RunEnd(j, 'B', "CJX09", true);
    if (last < 0) return i;
    // This finds the nearest phrase before last that has variants. For adjectives at 3, 4 and 5,
    // last is 5 and before is 4; the one at 3 keeps its reading.
    int before = i;
    for (int k = last - 1; k >= i; --k) {
      if (Variants(k)) {
        before = k;
        break;
      }
    }
    SelectOptions o;
    o.trimVariants = o.trimEntries = true;
    SelectOutcome noun = run_.Select(last, [](const std::string& c) { return RunCodeHas(c, 'A'); }, o);
    // The verb reading is tried when the noun search found nothing at all; another outcome, such
    // as a fixed word, ends the matter.
    if (noun.found == SelectFound::kNothing) {
      SelectOutcome verb = run_.Select(last, [](const std::string& c) { return c.empty() || RunCodeHas(c, 'C'); }, o);
      // The verb search also accepts empty classes, so the classes really taken are checked for
      // 'C' before the word in front is made a noun.
      if ((verb.found == SelectFound::kVariant || verb.found == SelectFound::kEntry) && RunCodeHas(verb.taken.classes, 'C'))
        run_.Select(before, [](const std::string& c) { return RunCodeHas(c, 'A'); }, o);
    }
    // The walk resumes after the last word, which keeps the same run from being settled again from
    // its second adjective.
    return last;
  }

  // An infinitive the source language's verb pass settled after its
  // modal or verb of wanting ("Puede continuar": "M\xF9\x9Eete pokra\xE8ovat").
  bool SettledInfinitive(int j) const {
    if (english_) return false;
    const CFeatureSet& forms = p_.GetAt(j).targetFeatures;
    constexpr uint32_t kInfinitiveVerb = feature::kInfinitive | feature::kVerb;
    // Both bits must stand in one feature value; an infinitive bit in one value and a verb bit in
    // another do not count.
    for (int n = 0; n < forms.GetCount(); ++n)
      if ((forms.GetAt(n) & kInfinitiveVerb) == kInfinitiveVerb) return true;
    return false;
  }

  // Verbs in a row before the end of a clause: the ones after the first
  // take adjective readings, bar a settled infinitive.
  int VerbRun(int i) {
    // Verbs at 2, 3 and 4 before a full stop: the one at 3 takes an adjective reading and current
    // becomes 3, then the one at 4 takes one too but is the last, so current stays. Run goes on at
    // 4 and judges it by its new classes.
    int current = i;
    for (int j = i + 1; j < n_; ++j) {
      if (!Variants(j)) continue;
      if (RunCodeHas(Trimmed(j), 'C')) {
        // With adjectives false, just punctuation or the end of the array closes the run; another
        // word with variants gives -1 and the verb at j is left alone.
        const int last = RunEnd(j, 'C', "", false);
        if (last < 0 || SettledInfinitive(j)) continue;
        SelectOptions o;
        o.trimVariants = o.trimEntries = true;
        run_.Select(j, [](const std::string& c) { return RunCodeHas(c, 'B'); }, o);
        if (last > j) current = j;
        continue;
      }
      // Words of class 'P' may stand between the verbs; a different class ends the search.
      if (!RunCodeHas(Classes(j), 'P')) break;
    }
    return current;
  }

  int NextWithVariants(int i) const {
    for (int j = i + 1; j < n_; ++j)
      if (Variants(j)) return j;
    return n_;
  }

  void AfterNumberOrArticle(int i) {
    if (english_ && readings_) return;
    // Class '0' starts NumberRule in Run but does not count here, where '9' or an article is
    // required.
    if (!RunCodeHas(Classes(i), '9') && !Article(i)) return;
    const int j = FindNthNextWord(p_, i, 1, 1, 0);
    if (j >= n_) return;
    SelectOptions o;
    o.trimVariants = o.trimEntries = true;
    o.skipSection = true;
    // A verb reading is unlikely right after a number or an article, so a reading without 'C' is
    // sought; empty classes satisfy this too.
    run_.Select(j, [](const std::string& c) { return !RunCodeHas(c, 'C'); }, o);
  }

  // The branches exclude one another and their order matters: classes "BC" go to the adjective
  // rule and do not reach the verb rule. With parser readings the adjective and verb runs are
  // skipped, while the '>' and ')' rules still apply.
  void Run() {
    for (int i = 0; i < n_; ++i) {
      if (!Variants(i)) continue;
      CPhrase& phrase = p_.GetAt(i);
      PhraseVariant first = phrase.ReadVariant(0);
      const std::vector<std::string>& tags = phrase.parseInfo.tags;
      // A word the parser read as a coordinating conjunction gets class 'P'. The local copy is
      // changed as well, so the branches below see the new letter.
      if (!tags.empty() && tags[0].find("CC CC") != std::string::npos && !RunCodeHas(first.classes, 'P')) {
        first.classes += "P";
        run_.MarkChanged();
        run_.RewriteFirst(i, first, false);
      }
      bool numberChanged = false;
      // This refers to the local copy, so the tests stay valid while a rule rewrites variants in
      // the array.
      const std::string& c = first.classes;
      if (HasAnyOf(c, "09") || Article(i)) {
        numberChanged = NumberRule(i);
      } else if (!readings_ && RunCodeHas(c, 'B')) {
        i = AdjectiveRun(i);
      } else if (RunCodeHas(c, '>')) {
        const int j = NextWithVariants(i);
        if (j < n_ && RunCodeHas(Trimmed(j), 'C')) {
          SelectOptions o;
          o.trimVariants = o.trimEntries = true;
          run_.Select(j, [](const std::string& t) { return !RunCodeHas(t, 'C'); }, o);
        }
      } else if (RunCodeHas(c, ')')) {
        const int j = NextWithVariants(i);
        if (j < n_ && HasAnyOf(Trimmed(j), "CB")) {
          SelectOptions o;
          o.trimVariants = o.trimEntries = true;
          run_.Select(j, [](const std::string& t) { return !HasAnyOf(t, "CB"); }, o);
        }
      } else if (!readings_ && RunCodeHas(c, 'C')) {
        i = VerbRun(i);
      }
      // After a run rule i is already the index that rule returned, so the follow-up looks at the
      // word after that place and not after the start of the run.
      if (!numberChanged && Variants(i)) AfterNumberOrArticle(i);
    }
  }

 private:
  CPhraseArray& p_;
  SelectionRun& run_;
  int n_;
  bool english_;
  bool readings_;
};

bool IngAfterNoun(SelectionRun& run, CPhraseArray& phrases, int i) {
  CPhrase& phrase = phrases.GetAt(i);
  const std::string code = TrimRightBlanks(phrase.codes[0]);
  if (i == 0 || code.size() <= 3 || code.compare(code.size() - 3, 3, "ing") != 0) return false;
  const CPhrase& before = phrases.GetAt(i - 1);
  if (before.GetVariantCount() == 0 || !RunCodeHas(FirstClasses(before), 'A')) return false;
  const int examined = std::min(phrase.GetVariantCount(), 3);
  SelectOptions o;
  o.maxVariants = 3;
  o.trimVariants = o.trimEntries = true;
  o.rewriteFromVariant = true;
  // Variants and entries share a budget of three, with at least one entry: one variant leaves two
  // entries, while two, three or more leave one.
  o.maxEntries = std::max(1, 3 - examined);
  const SelectOutcome out = run.Select(i, [](const std::string& c) { return !RunCodeHas(c, 'A'); }, o);
  return out.found == SelectFound::kVariant || out.found == SelectFound::kEntry;
}

bool AfterPronounOrModal(SelectionRun& run, CPhraseArray& phrases, int i, bool english) {
  const CPhrase& phrase = phrases.GetAt(i);
  const bool pronoun =
      HasAnyOf(FirstClasses(phrase), "QYHOITZ") ||
      (english && (phrase.IsCodeInList(kRunsAndIngPronouns, 0, 0) || phrase.IsCodeInList(kModals, 0, 0)));
  if (!pronoun || i + 1 >= phrases.GetSize()) return false;
  CPhrase& next = phrases.GetAt(i + 1);
  if (next.GetVariantCount() == 0 || !HasAnyOf(FirstClasses(next), "AB")) return false;
  SelectOptions o;
  o.maxVariants = next.GetVariantCount() - 1;  // the last variant is not looked at
  o.trimVariants = true;
  o.rewriteFromVariant = true;
  // The dictionary walk is turned off here because entries are judged by a test of their own
  // below, once no variant has served and the word is not fixed.
  o.entryWalk = false;
  SelectOutcome out = run.Select(i + 1, [](const std::string& c) { return !HasAnyOf(c, "AB"); }, o);
  if (out.found == SelectFound::kVariant) return true;
  if (out.found == SelectFound::kFixed) return false;
  return run.RewriteFromEntries(i + 1, next.codes[0], [](const std::string& c) { return !HasAll(c, "AB"); },
                                true, out.best);
}

}  // namespace

int SelectCoordinatedClasses(CPhraseArray& phrases) {
  if (g_bReverseDirection != 0) return 0;
  SelectionRun run(phrases);
  Walk(phrases, run).Run();
  return run.Changed();
}

int SelectIngForms(CPhraseArray& phrases) {
  if (g_bReverseDirection != 0 || HasParserReadings(phrases) != 0) return 0;
  SelectionRun run(phrases);
  const bool english = IsSourceLanguage("EN");
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (phrases.GetAt(i).GetVariantCount() == 0) continue;
    // The "-ing" rule comes first, so the pronoun rule at i judges the phrase by the variant just
    // chosen. A change the pronoun rule makes at i + 1 is in turn seen by the next round.
    IngAfterNoun(run, phrases, i);
    AfterPronounOrModal(run, phrases, i, english);
  }
  return run.Changed();
}
