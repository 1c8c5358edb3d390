/*
 * Chooses among a word's senses by one-character condition codes kept in their class strings.
 * SelectClassesByContext goes through the phrases from left to right and offers each coded word's
 * variants, then its dictionary entries, to Context::Holds, which tests a code mostly against the
 * neighbouring phrases. The first candidate whose condition holds wins; if none holds, the first
 * one coded '?' is taken. Context reads the same array that the pass reorders, so a test on the
 * previous phrase sees the choice already made there, while a test on the next one sees its state
 * before this pass reaches it.
 */
#include <ctime>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/passes/selection/selection_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

const char* const kContextCodesArticles[] = {"a", "an", "the", nullptr};
const char* const kContextCodesPronouns[] = {"he", "i", "it", "she", "they", "we", "you", nullptr};
// Each code except '?' needs its own case in Holds, since one without a case never holds. The '?'
// also separates "\x9E" from "abcd": a hex escape takes in every hex digit that follows it.
constexpr std::string_view kCodes = "\xE1\x9E?abcdgjklnopqvxthzu.iers";
constexpr std::string_view kEndFollows = ",.?!:;_\x85\x97\x95\"";

bool CodeHas(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// The position in the class string decides, not the order in kCodes: "Ab" gives 'b', because 'A'
// is no code, and "xb" gives 'x'. A result of '\0' means that the sense carries no condition.
char ContextCode(const std::string& classes) {
  for (char c : classes)
    if (kCodes.find(c) != std::string_view::npos) return c;
  return '\0';
}

std::string TrimBothBlanks(const std::string& text) {
  const size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

// The latest year a 'l' code takes: ten years on from now.
int LatestYear() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  // tm_year counts from 1900, so a value of 130 gives 2040.
  return parts.tm_year + 1900 + 10;
}

bool StartsWithDigitOrDollar(const std::string& text) {
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '$');
}

// The phrase count is taken once, so phrases must not be added or removed while a Context is in
// use.
class Context {
 public:
  explicit Context(CPhraseArray& phrases)
      : p_(phrases), n_(phrases.GetSize()), english_(IsSourceLanguage("EN")), german_(IsSourceLanguage("GR")) {}

  bool Variants(int i) const { return i >= 0 && i < n_ && p_.GetAt(i).GetVariantCount() > 0; }
  PhraseVariant First(int i) const { return p_.GetAt(i).ReadVariant(0); }
  bool InList(int i, const char* const* list) const { return english_ && p_.GetAt(i).IsCodeInList(list, 0, 0); }

  // The last phrase counts as followed by an end, but a next phrase without variants does not, as
  // there is nothing to test.
  bool EndFollows(int i) const {
    if (i == n_ - 1) return true;
    if (!Variants(i + 1)) return false;
    const PhraseVariant next = First(i + 1);
    if (!next.text.empty() && kEndFollows.find(next.text[0]) != std::string_view::npos) return true;
    if (HasAnyOf(next.classes, "JX")) return true;
    if (english_) {
      std::string code = TrimBothBlanks(p_.GetAt(i + 1).codes[0]);
      MakeLowerCase(code);
      if (code == "that") return true;
    }
    return false;
  }

  // Tells whether the condition of one code holds for phrase i. A missing neighbour, or one
  // without variants, reads as empty, so the cases that look at it check hasNext or hasPrev first.
  // Only the first variant of a neighbour is consulted.
  bool Holds(char code, int i, const std::string& candidateText, bool afterComma) const {
    const bool hasNext = Variants(i + 1);
    const bool hasPrev = Variants(i - 1);
    const PhraseVariant next = hasNext ? First(i + 1) : PhraseVariant{};
    const PhraseVariant prev = hasPrev ? First(i - 1) : PhraseVariant{};
    const std::string nextCode = hasNext ? p_.GetAt(i + 1).codes[0] : std::string();
    switch (code) {
      case 'a':
        return hasNext && (HasAnyOf(next.classes, "AB") || InList(i + 1, kContextCodesArticles)) && !CodeHas(next.classes, 'C');
      case 'b': return hasNext && CodeHas(next.classes, 'B');
      case 'c': return hasNext && CodeHas(next.classes, 'C');
      case 'd': return hasPrev && CodeHas(prev.classes, 'A');
      case 'e': return hasPrev && !german_ && CodeHas(prev.classes, 'B');
      case 'g': return hasPrev && CodeHas(prev.classes, 'C');
      case 'j': return hasPrev && CodeHas(prev.classes, '0');
      case 'r': return hasNext && !german_ && CodeHas(next.classes, 'P');
      case 't': return hasNext && CodeHas(next.classes, 'T');
      case 'h': {
        static const char* const kHeShe[] = {"he", "she", nullptr};
        return hasNext && (HasAnyOf(next.classes, "HO") || InList(i + 1, kHeShe));
      }
      case 'z': return hasNext && (HasAnyOf(next.classes, "QYHOITZV") || InList(i + 1, kContextCodesPronouns));
      case '\x9E': return hasPrev && (HasAnyOf(prev.classes, "QYHOITZV") || InList(i - 1, kContextCodesPronouns));
      case '\xE1': return hasPrev && hasNext && HasAnyOf(prev.classes, "AB") && CodeHas(next.classes, 'C');
      case 'k':
        // Looks through all the later phrases, not just the current clause.
        for (int k = i + 1; k < n_; ++k)
          if (Variants(k) && CodeHas(First(k).classes, 'K')) return true;
        return false;
      case 'l': {
        // Nine digits at most keep the sum below the limit of a 32-bit long.
        if (!hasNext || next.text.empty() || next.text.size() > 9) return false;
        long year = 0;
        for (char c : next.text) {
          if (c < '0' || c > '9') return false;
          year = year * 10 + (c - '0');
        }
        // Both bounds are exclusive: 1865 passes and 1864 does not.
        return year > 1864 && year < LatestYear();
      }
      case 'n': return hasNext && (HasAnyOf(next.classes, "NX") || StartsWithDigitOrDollar(next.text));
      case 's':
        return hasNext && !german_ &&
               (CodeHas(next.classes, 'N') ||
                (nextCode.size() > 1 && nextCode.back() == 's' && CodeHas(next.classes, 'A')) ||
                StartsWithDigitOrDollar(next.text));
      case 'o': return hasPrev && NumberLike(i - 1, prev);
      case 'p': return hasNext && NumberLike(i + 1, next);
      case 'q':
        // The candidate and the next word must begin with the same two characters: "na" before
        // "nad" holds. Shorter texts never match.
        return hasNext && candidateText.size() > 1 && next.text.size() > 1 &&
               candidateText.compare(0, 2, next.text, 0, 2) == 0;
      case 'u':
        // A capitalised word but not an all-capitals one: "Praha" holds, "USA" does not, and a
        // single capital does.
        return hasNext && !next.text.empty() && IsUpperLetter(static_cast<unsigned char>(next.text[0]), SourceLetterFlag()) &&
               (next.text.size() == 1 || !IsUpperLetter(static_cast<unsigned char>(next.text[1]), SourceLetterFlag()));
      case 'i': {
        if (!english_ || !hasNext) return false;
        std::string c = nextCode;
        MakeLowerCase(c);
        // The second test finds an -ing word inside a unit of several words, such as "printing
        // files".
        return (c.size() > 2 && c.compare(c.size() - 3, 3, "ing") == 0) || c.find("ing ") != std::string::npos;
      }
      case '.': {
        // Holds when the same headword stands anywhere else in the array, before or after i.
        std::string word = p_.GetAt(i).codes[0];
        MakeLowerCase(word);
        for (int k = i - 1; k >= 0; --k)
          if (SameWord(word, k)) return true;
        for (int k = i + 1; k < n_; ++k)
          if (SameWord(word, k)) return true;
        return false;
      }
      case 'v': return i == 0 || afterComma;
      case 'x': return EndFollows(i);
      default: return false;
    }
  }

 private:
  // Besides numerals, an English noun ending in "s" counts, as a likely plural: "files" passes,
  // "file" does not.
  bool NumberLike(int k, const PhraseVariant& v) const {
    if (HasAnyOf(v.classes, "NX") || StartsWithDigitOrDollar(v.text)) return true;
    if (!english_ || !CodeHas(v.classes, 'A')) return false;
    const std::string code = TrimRightBlanks(p_.GetAt(k).codes[0]);
    return !code.empty() && code.back() == 's';
  }
  bool SameWord(const std::string& word, int k) const {
    std::string other = p_.GetAt(k).codes[0];
    MakeLowerCase(other);
    return CompareHeadwords(word, other) == 0;
  }

  CPhraseArray& p_;
  int n_;
  bool english_;
  bool german_;
};

}  // namespace

int SelectClassesByContext(CPhraseArray& phrases) {
  if (g_bReverseDirection != 0) return 0;
  SelectionRun run(phrases);
  Context context(phrases);
  WordServices* services = GetWordServices(phrases.owner);
  bool afterComma = false;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const int count = phrase.GetVariantCount();
    if (count == 0) continue;
    const bool commaBefore = afterComma;
    // Updated before the skip below, so that a comma or a word without a code still sets the state
    // for the next phrase. Phrases without variants leave it as it was.
    afterComma = TrimRightBlanks(phrase.codes[0]) == ",";
    const PhraseVariant first = phrase.ReadVariant(0);
    if (ContextCode(TrimBothBlanks(first.classes)) == '\0') continue;
    const bool isNot = phrase.codes[0] == "not";

    int best = 0;
    bool haveFallback = false;
    PhraseVariant fallback;
    bool fired = false;
    // The candidates: the variants in order (up to one marked as the
    // word-by-word reading), then the word's dictionary entries.
    int k = 0;
    bool onEntries = false;
    bool entriesStarted = false;
    s_EntryLookup entry;
    // Gives the next candidate, or false when there is none. The switch from variants to entries
    // is final, and k no longer names a variant after it.
    auto nextCandidate = [&](PhraseVariant& out) {
      if (!onEntries) {
        if (k < count) {
          out = phrase.ReadVariant(k);
          out.classes = TrimRightBlanks(out.classes);
          if (k == 0 || !CodeHas(out.classes, '\xA7')) {
            // Keeps the highest score among the variants walked, for a sense from the dictionary
            // to take over.
            best = std::max(best, out.score);
            return true;
          }
        }
        onEntries = true;
      }
      if (services == nullptr) return false;
      if (!entriesStarted)
        services->LookupFirstEntry(phrase.codes[0], entry);
      else
        services->LookupNextEntry(entry);
      entriesStarted = true;
      // Entries of one headword are read in sequence, so the first different headword ends the
      // walk.
      if (entry.source.empty() || CompareWordsNoCase(phrase.codes[0], entry.source, -1, 0) != 0) return false;
      out = PhraseVariant{entry.target, entry.score, entry.record, entry.type, TrimBothBlanks(entry.clen)};
      return true;
    };
    PhraseVariant candidate;
    for (; nextCandidate(candidate); ++k) {
      const char code = ContextCode(TrimBothBlanks(candidate.classes));
      // A candidate without a code ends the search, even if later ones have codes; a '?' sense met
      // earlier can still be used.
      if (code == '\0') break;
      if (code == '?') {
        // Only the first '?' sense is kept, and the walk goes on because a later condition that
        // holds takes precedence.
        if (!haveFallback) {
          haveFallback = true;
          fallback = candidate;
        }
        continue;
      }
      if (!context.Holds(code, i, candidate.text, commaBefore)) continue;
      // Set before MayChange is asked, so a refusal also rules out the fallback.
      fired = true;
      if (!run.MayChange(i)) break;
      if (code == 'q') {
        // The word goes untranslated.
        if (!onEntries) run.Choose(i, k);
        if (!isNot) {
          run.RewriteFirst(i, PhraseVariant{" ", 20000, 0, " ", " "});
          run.MarkChanged();
        }
      } else if (!onEntries) {
        // A match with one of these classes ends the search but leaves the variants in their
        // order.
        if (!HasAnyOf(candidate.classes, "HOI")) {
          run.Choose(i, k);
          // ReadVariant counts from 0 and MakeVariantFirst from 1. With k = 2 the third variant
          // moves to the front, and ReadVariant(0) below then reads it.
          phrase.MakeVariantFirst(k + 1);
          if (k > 0) run.MarkChanged();
          if (!isNot) {
            run.RewriteFirst(i, phrase.ReadVariant(0));
            run.MarkChanged();
          }
        }
      } else {
        // With variants scored 30 and 45, the entry goes first with 45, so it does not rank below
        // those it displaces.
        candidate.score = best;
        run.RewriteFirst(i, candidate);
        run.MarkChanged();
      }
      break;
    }
    if (!fired && haveFallback) {
      run.MayChange(i);
      run.MarkChanged();
      if (fallback.record > 0 && services != nullptr) {
        s_EntryLookup again;
        again.source = phrase.codes[0];
        // The text is read again by record number; if that fails, the candidate's own text stays.
        if (services->ReadTranslationEntry(fallback.record, again) != 0) fallback.text = again.target;
      }
      fallback.score = std::max(best, fallback.score);
      run.RewriteFirst(i, fallback);
    }
  }
  return run.Changed();
}
