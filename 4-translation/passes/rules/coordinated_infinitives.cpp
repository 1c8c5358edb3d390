// Verbs joined by "and"/"or" to an infinitive share its "to" or its modal:
// "to open the file and read it" is "otevřít soubor a číst ho", not "a
// četl ho"; "to copy, modify and distribute" keeps every verb an infinitive.
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/rules/phrase_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr uint32_t kCoordinatedInfinitive = 0x800010;
constexpr uint32_t kCoordinatedNegation = 0x100;
// How far the and/or may stand behind the verb: an object with its
// attributes and a short prepositional phrase.
constexpr int kCoordinatedReach = 8;

// Words after which the words that follow belong to another clause or verb:
// subject pronouns, finite auxiliaries and modals, clause openers (sorted).
const char* const kCoordinationStops[] = {
    "am",     "are",   "as",   "because", "but",  "can",   "cannot",  "could", "did",   "do",
    "does",   "had",   "has",  "have",    "he",   "i",     "if",      "is",    "may",   "might",
    "must",   "shall", "she",  "should",  "so",   "than",  "that",    "then",  "they",  "though",
    "unless", "was",   "we",   "were",    "when", "where", "whether", "which", "while", "who",
    "whom",   "whose", "will", "would",   "you",  nullptr};

// Words that open an object: a base form before one is a verb, not a noun
// (sorted).
const char* const kCoordinatedObjectOpeners[] = {
    "a",  "all", "an",   "any", "each",  "every", "her",   "him",  "his",   "it", "its",  "me",   "my",
    "no", "our", "some", "the", "their", "them",  "these", "this", "those", "us", "your", nullptr};

// Prepositions and other words that stand before an object themselves and
// are no verb, whatever features an unanalysed sentence gives them (sorted).
const char* const kCoordinatedNonVerbs[] = {
    "about", "after", "at",   "before",  "between", "by",    "for", "from", "in",     "into",    "not",  "of",
    "on",    "onto",  "over", "through", "to",      "under", "via", "with", "within", "without", nullptr};

// Openers of a leading adverbial clause: its comma ends it, and the verb
// after that comma is the main clause's, not one of a list ("To install
// it, run the program") (sorted).
const char* const kLeadingClauseOpeners[] = {
    "after",  "although", "as",     "because", "before", "if",       "in",    "once",    "since", "so",
    "though", "to",       "unless", "until",   "when",   "whenever", "where", "whether", "while", nullptr};

bool IsCoordinatedInfinitive(const CPhrase& phrase) {
  const CFeatureSet& set = phrase.targetFeatures;
  return set.GetCount() == 1 && (set.GetAt(0) & ~kCoordinatedNegation) == kCoordinatedInfinitive;
}

bool IsCoordinatingWord(const CPhrase& phrase) {
  static const char* const kJoins[] = {"and", "and/or", "or", nullptr};
  return phrase.IsCodeInList(kJoins, 0, 0) != 0;
}

bool IsCoordinationComma(const CPhrase& phrase) { return phrase.codes[0] == ","; }

class CoordinatedInfinitives {
 public:
  explicit CoordinatedInfinitives(CPhraseArray& phrases)
      : p_(phrases),
        n_(phrases.GetSize()),
        commaLists_(n_ == 0 || !phrases.GetAt(0).IsCodeInList(kLeadingClauseOpeners, 0, 0)) {}

  int Run() {
    int changed = 0;
    for (int i = 0; i + 2 < n_; ++i) {
      if (!IsCoordinatedInfinitive(p_.GetAt(i))) continue;
      changed |= Spread(i);
    }
    return changed;
  }

 private:
  // A base form no rule has given a form yet (the defaults the rules leave
  // on a word they pass, its past or plural, do not count).
  bool BaseForm(int k) const { return k < n_ && p_.GetAt(k).extra == 0 && IsEnglishBaseForm(p_.GetAt(k)); }

  bool OpensObject(int k) const {
    return k < n_ && p_.GetAt(k).IsCodeInList(kCoordinatedObjectOpeners, 0, 0);
  }

  // A base form at k after and/or (or a comma in a list) reads as a verb
  // right after the infinitive or before an object: "to open the file and
  // read it", "to copy and modify the files"; "to the file and work" is
  // no verb.
  bool JoinedVerb(int k, bool adjacent) const {
    if (!BaseForm(k) || OpensObject(k) || p_.GetAt(k).IsCodeInList(kCoordinatedNonVerbs, 0, 0)) return false;
    return adjacent || OpensObject(k + 1);
  }

  void Mark(int k) {
    CPhrase& phrase = p_.GetAt(k);
    phrase.targetFeatures.RemoveAll();
    phrase.targetFeatures.Add(kCoordinatedInfinitive |
                              (phrase.features.HasBits(0x100) ? kCoordinatedNegation : 0));
    phrase.extra = 1;
  }

  // Walks from the infinitive at i to the and/or that joins the next verb
  // and marks it, then goes on along a list; a verb after a comma counts
  // only when the list closes with and/or.
  int Spread(int i) {
    int changed = 0;
    int pendingCount = 0;
    int pending[kCoordinatedReach];
    int last = i;
    for (int k = i + 1; k < n_ && k - last <= kCoordinatedReach; ++k) {
      const CPhrase& phrase = p_.GetAt(k);
      if (phrase.IsCodeInList(kCoordinationStops, 0, 0)) break;
      const bool join = IsCoordinatingWord(phrase);
      const bool comma = !join && IsCoordinationComma(phrase);
      if (comma && !commaLists_) break;
      if (!join && !comma) {
        if (phrase.codes[0].size() == 1 && IsRulePunctuation(static_cast<unsigned char>(phrase.codes[0][0])))
          break;
        continue;
      }
      int verb = k + 1;
      if (comma && verb < n_ && IsCoordinatingWord(p_.GetAt(verb))) continue;
      if (!JoinedVerb(verb, k == last + 1)) {
        if (comma) break;
        continue;
      }
      if (comma) {
        if (pendingCount < kCoordinatedReach) pending[pendingCount++] = verb;
      } else {
        for (int m = 0; m < pendingCount; ++m) Mark(pending[m]);
        pendingCount = 0;
        Mark(verb);
        changed = 1;
      }
      last = verb;
      k = verb;
    }
    return changed;
  }

  CPhraseArray& p_;
  const int n_;
  const bool commaLists_;  // the sentence opens with no adverbial clause
};

}  // namespace

int SpreadCoordinatedInfinitives(CPhraseArray& phrases) {
  if (!IsSourceLanguage("EN") || IsReverseDirection()) return 0;
  return CoordinatedInfinitives(phrases).Run();
}
