#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "4-translation/engine/engine_profile.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/analysis/parse_tags.h"
#include "4-translation/passes/driver/regeneration.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/passes/selection/selection_passes.h"
#include "4-translation/phrase/pass_records.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr int kMaxQueries = 12;
constexpr int kMaxEntries = 12;
constexpr int kTooManyWords = -154;
constexpr int kFromEntry = -2;
constexpr int kSearchBudget = 2;

// Returns of a partner test.
constexpr int kPassOver = 0;
constexpr int kExamined = 2;
constexpr int kEndSearch = -1;

// Whether a search for partners stops after a word the test answered `r`
// for: a word passed over costs nothing, an examined one a unit of budget.
bool SearchEnds(int r, int& budget) {
  if (r == kExamined) return --budget == 0;
  return r != kPassOver;
}

// Classes that keep a word from being a noun of the pass ("á" and "ž" in
// code page 1250), and a partner from pairing.
const char kNounExcluded[] = "\xE1\x9E?abcdgjklnopqvxthzu.iers";
const char kPartnerExcluded[] = "\xE1\x9E" "abcdgjklnopqvxthzu.iers";

bool HasChar(const std::string& text, char c) { return text.find(c) != std::string::npos; }
bool HasCharOf(const std::string& text, const char* letters) {
  return text.find_first_of(letters) != std::string::npos;
}

// Classes cut at their first '!' (with the blanks before it) when they hold one.
std::string Trimmed(const std::string& classes) {
  const size_t bang = classes.find('!');
  if (bang == std::string::npos) return classes;
  return TrimRightBlanks(classes.substr(0, bang));
}

std::string CutText(std::string text) {
  CutAtParenthesis(text);
  return text;
}

std::string ParseClasses(const CPhrase& phrase) {
  if (phrase.parseInfo.tags.empty()) return {};
  return MapParseTagsToClasses(phrase.parseInfo.tags[0], "");
}

// Whether a translation with classes L may stand for a word the analysis
// read as C.
bool Compatible(const std::string& c, const std::string& l) {
  const bool adjective = HasChar(c, 'B');
  const bool verb = HasChar(c, 'C');
  const bool unclassed = !HasCharOf(l, "ABC");
  if (adjective && !verb) return HasChar(l, 'B') || unclassed;
  if (verb && !adjective) return HasChar(l, 'C') || unclassed;
  if (adjective && verb) return HasCharOf(l, "BC") || unclassed;
  if (HasChar(c, 'A')) return HasCharOf(l, "AC") || unclassed;
  return !HasChar(l, 'B') && !HasChar(l, 'C');
}

class WordPairSelection {
 public:
  WordPairSelection(CPhraseArray& phrases, WordServices* services)
      : phrases_(phrases), run_(phrases), services_(services) {}

  int Run() {
    int changed = 0;
    for (int i = 0; i < phrases_.GetSize(); ++i) {
      const CPhrase& noun = phrases_.GetAt(i);
      if (noun.GetVariantCount() < 1) continue;
      const PhraseVariant first = noun.ReadVariant(0);
      std::string t = CutText(first.text);
      if (t.size() < 3 || HasCharOf(Trimmed(first.classes), kNounExcluded)) continue;
      if (!HasChar(ParseClasses(noun), 'A')) continue;

      bool foundAny = false;
      int budget = kSearchBudget;
      for (int j = i - 1; j >= 0; --j) {
        bool found = false;
        int r = TestWordPair(j, true, t, found, false);
        if (!found && r == kExamined && HasChar(ParseClasses(phrases_.GetAt(j)), 'B')) {
          // An adjective that pairs with nothing of this translation: the
          // noun's own translations are tried against it.
          const std::string adjective = CutText(phrases_.GetAt(j).ReadVariant(0).text);
          r = TestWordPair(i, false, adjective, found, true);
          if (found) {
            changed = 1;
            ApplyWordPairs();
            t = CutText(phrases_.GetAt(i).ReadVariant(0).text);
          }
        }
        foundAny = foundAny || found;
        if (SearchEnds(r, budget)) break;
      }
      if (foundAny) {
        changed = 1;
        ApplyWordPairs();
      }

      foundAny = false;
      budget = kSearchBudget;
      for (int j = i + 1; j < phrases_.GetSize(); ++j) {
        bool found = false;
        const int r = TestWordPair(j, false, t, found, false);
        foundAny = foundAny || found;
        if (SearchEnds(r, budget)) break;
      }
      if (foundAny) {
        changed = 1;
        ApplyWordPairs();
      }
    }
    pairs_.RemoveAll();
    return changed;
  }

 private:
  int Frequency(bool partnerFirst, const std::string& x, const std::string& word) {
    if (services_ == nullptr) return -1;
    return partnerFirst ? services_->GetPairFrequency(x, word) : services_->GetPairFrequency(word, x);
  }

  // Stores a better choice for partner j; it waits for the next application.
  void Store(long j, const s_Freq& entry) {
    pairs_.SetAt(j, entry);
    pending_.insert(j);
  }

  // The translations of partner j tried against the word: its variants (all
  // but the last), then its dictionary entries. The map keeps, per partner,
  // the translation of the most frequent pair.
  int TestWordPair(int j, bool partnerFirst, const std::string& word, bool& found, bool nounPartner) {
    const CPhrase& partner = phrases_.GetAt(j);
    if (partner.GetVariantCount() < 1) return kPassOver;
    const PhraseVariant first = partner.ReadVariant(0);
    if (HasChar(first.classes, '?') || HasCharOf(Trimmed(first.classes), kPartnerExcluded)) return kPassOver;
    const std::string c = ParseClasses(partner);
    if (!nounPartner && HasChar(c, 'A')) return kEndSearch;
    if (!partnerFirst && !nounPartner && !HasChar(c, 'C')) return kPassOver;
    if (first.text.empty()) return kPassOver;
    if (CutText(first.text).size() < 3) return kEndSearch;

    s_Freq entry;
    bool looked = false;
    bool stored = false;
    auto lookUp = [&] {
      if (!looked) stored = pairs_.Lookup(j, entry);
      looked = true;
    };
    int best = 0;
    int queries = 0;
    const int count = partner.GetVariantCount();
    for (int k = 0; k + 1 < count; ++k) {
      const PhraseVariant v = partner.ReadVariant(k);
      const std::string l = Trimmed(v.classes);
      if (HasChar(l, '?')) continue;
      const std::string x = CutText(v.text);
      best = std::max(best, v.score);
      if (!Compatible(c, l)) continue;
      const int f = Frequency(partnerFirst, x, word);
      if (f == kTooManyWords) {
        if (k == 0) return kPassOver;
        continue;
      }
      if (++queries > kMaxQueries) return kExamined;
      if (f <= 0) continue;
      lookUp();
      found = true;
      if (!stored || f > entry.frequency) {
        // The choice carries the best score among the variants examined,
        // never the 0 of a new record.
        Store(j, {x, v.marks, v.classes, v.record, best, f, k});
        return kExamined;
      }
    }
    if (queries >= kMaxQueries) return kExamined;

    if (services_ != nullptr) {
      std::string w = partner.codes[0];
      if (first.record > 0) {
        s_EntryLookup read;
        read.source = w;
        if (services_->ReadTranslationEntry(first.record, read) != 0) w = read.source;
      }
      s_EntryLookup e;
      services_->LookupFirstEntry(w, e);
      int tried = 0;
      bool takenWithoutTest = false;
      while (!e.source.empty() && CompareWordsNoCase(w, e.source, -1, 0) == 0 && tried < kMaxEntries) {
        const bool plain = takenWithoutTest;
        takenWithoutTest = false;
        const std::string l = plain ? TrimRightBlanks(e.clen) : Trimmed(TrimRightBlanks(e.clen));
        if (!plain && HasChar(l, '?')) {
          takenWithoutTest = true;
          services_->LookupNextEntry(e);
          continue;
        }
        const std::string x = TrimRightBlanks(CutText(e.target));
        if (Compatible(c, l)) {
          ++tried;
          const int f = Frequency(partnerFirst, x, word);
          if (f == kTooManyWords) return kPassOver;
          if (f > 0) {
            lookUp();
            found = true;
            if (!stored || f > entry.frequency) {
              Store(j, {x, e.type, e.clen, e.record, best, f, kFromEntry});
              return kExamined;
            }
          }
        }
        services_->LookupNextEntry(e);
      }
    }
    if (looked && stored && entry.score != best) {
      entry.score = best;
      pairs_.SetAt(j, entry);
    }
    return kExamined;
  }

  // Writes every choice found since the last application. Each is applied
  // once: choosing is a swap in the target, so writing an applied choice
  // again would bring the displaced translation back and lose the chosen one.
  void ApplyWordPairs() {
    pairs_.ForEach([&](long j, const s_Freq& v) {
      if (pending_.count(j) == 0) return;
      const int index = static_cast<int>(j);
      if (v.variant > 0) BringToFront(index, v.variant);
      run_.RewriteFirst(index, {v.text, v.score, v.record, v.sourceText, v.classes}, true);
      if (v.variant < 0) Holders(index)[0] = kFromEntry;
    });
    pending_.clear();
  }

  // Which of the phrase's variants each target slot of word j holds now.
  std::vector<int>& Holders(int j) {
    std::vector<int>& holders = slots_[j];
    const size_t count = static_cast<size_t>(phrases_.GetAt(j).GetVariantCount());
    while (holders.size() < count) holders.push_back(static_cast<int>(holders.size()));
    return holders;
  }

  // Variant k of word j to the first target slot, by one swap with the slot
  // that holds it now; the translation it displaces stays an alternative.
  void BringToFront(int j, int k) {
    std::vector<int>& holders = Holders(j);
    const auto at = std::find(holders.begin(), holders.end(), k);
    if (at == holders.end() || at == holders.begin()) return;
    const int slot = static_cast<int>(at - holders.begin());
    ChoosePhraseVariant(run_.Engine(), slot + 1, j);
    std::swap(holders[0], holders[static_cast<size_t>(slot)]);
  }

  CPhraseArray& phrases_;
  SelectionRun run_;
  WordServices* services_;
  CFreqMap pairs_;
  std::set<long> pending_;
  std::map<int, std::vector<int>> slots_;
};

}  // namespace

int SelectWordPairs(CPhraseArray& phrases) {
  if (g_bReverseDirection != 0 || phrases.owner == nullptr) return 0;
  if (EngineProfileInt("TOOLS", "DVOJICE", 0) == 0) return 0;
  return WordPairSelection(phrases, GetWordServices(phrases.owner)).Run();
}
