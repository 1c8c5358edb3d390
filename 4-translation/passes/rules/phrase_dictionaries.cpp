#include "4-translation/passes/rules/phrase_dictionaries.h"

#include <algorithm>
#include <cstdlib>

#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr int kLongestRun = 5;
constexpr int kCycles = 3;

std::string CutAndTrim(std::string text) {
  if (text != "(" && text != ")") CutAtParenthesis(text);
  TrimRight(text);
  TrimLeft(text);
  return text;
}

std::vector<s_CZLWord> BuildEntries(CPhraseArray& phrases) {
  std::vector<s_CZLWord> entries;
  // Most phrases give one word, a few several: room for all at once.
  entries.reserve(static_cast<size_t>(phrases.GetSize()) * 2);
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const CPhrase& phrase = phrases.GetAt(i);
    std::string classes;
    std::string text;
    if (phrase.GetVariantCount() > 0) {
      text = phrase.items.GetAt(1).text;
      classes = phrase.items.GetAt(1).classes;
    }
    text = CutAndTrim(text);
    if (text.empty()) {
      entries.push_back({i, std::string(), classes, 1, 1});
      continue;
    }
    const int words = CountWords(text);
    std::string word;
    for (int w = 1; w <= words; ++w) {
      GetNthWord(text, w, word);
      entries.push_back({i, word, classes, 1, 0});
    }
  }
  return entries;
}

// The place of a run for the three-part replacements: 0 at the sentence
// start, 1 when it ends at the last word, 2 inside.
int PlaceOf(int start, int count, int size) {
  if (start == 0) return 0;
  return start + count >= size ? 1 : 2;
}

void SetEmptyFirstVariant(CPhrase& phrase) {
  phrase.SetItem(1, " ", 20000, 0, " ", " ");
  phrase.replaced = 1;
}

void WriteBack(CPhraseArray& phrases, const std::vector<s_CZLWord>& entries) {
  const int size = static_cast<int>(entries.size());
  for (int k = 0; k < size;) {
    const int index = entries[k].phrase;
    int end = k;
    while (end < size && entries[end].phrase == index) ++end;
    int count = end - k;
    std::string joined;
    JoinWordEntries(joined, k, count, entries, 0);
    k = end;
    if (index < 0 || index >= phrases.GetSize()) continue;
    CPhrase& phrase = phrases.GetAt(index);
    if (phrase.GetVariantCount() == 0) continue;
    TrimLeft(joined);
    TrimRight(joined);
    const CTextItem old = phrase.items.GetAt(1);
    if (joined.empty()) {
      if (!old.text.starts_with("(")) SetEmptyFirstVariant(phrase);
    } else {
      phrase.SetItem(1, joined, old.score, old.record, old.sourceText, old.classes);
    }
    const std::string& now = phrase.items.GetAt(1).text;
    if (index > 0 && now != old.text && (CountWords(now) > 1 || CountWords(old.text) > 1)) {
      const CPhrase& before = phrases.GetAt(index - 1);
      bool emptyBefore = before.GetVariantCount() == 0;
      if (!emptyBefore) {
        std::string text = before.items.GetAt(1).text;
        CutAtParenthesis(text);
        TrimRight(text);
        emptyBefore = text.empty();
      }
      if (before.replaced != 0 || emptyBefore) phrase.replaced = 1;
    }
  }
}

}  // namespace

void JoinWordEntries(std::string& out, int first, int& count, const std::vector<s_CZLWord>& entries, int stop) {
  out.clear();
  const int size = static_cast<int>(entries.size());
  if (first < 0 || first >= size) {
    count = 0;
    return;
  }
  count = std::max(0, std::min(count, size - first));
  if (stop != 0) {
    for (int k = first; k < first + count; ++k) {
      if (entries[k].step <= 1) continue;
      if (k == first) {
        out = entries[k].word;
        return;
      }
      count = k - first;
      break;
    }
  }
  for (int k = first; k < first + count; ++k) {
    const std::string& word = entries[k].word;
    if (word.empty()) continue;
    if (!out.empty() && word != ",") out += ' ';
    out += word;
  }
}

namespace {

// ApplyPhraseDictionary with the sentence's words kept in ENTRIES. FRESH
// says they still are the sentence's as BuildEntries would read them: a
// dictionary that replaced nothing leaves them so for the next one.
int ApplyPhraseDictionaryKept(CPhraseArray& phrases, int which, std::vector<s_CZLWord>& entries,
                              bool& fresh) {
  if (IsReverseDirection()) return 0;
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr) return 0;
  const int source = services->GetPhraseDictSource(which);
  if (source == 0) return 0;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    if (!fresh) entries = BuildEntries(phrases);
    fresh = false;
    const int size = static_cast<int>(entries.size());
    bool replaced = false;
    std::string joined;  // one buffer for every run: the join clears it
    // Per word: whether the dictionary may hold a run that begins with it
    // (-1 not asked yet). A run begins with its first word unless that is
    // empty, so every run from a word it holds nothing for is passed over
    // unjoined and unsought.
    std::vector<signed char> mayBegin(static_cast<size_t>(size), -1);
    // The same for the join of a word and the next: every longer run from
    // the word begins with that join, so where no key begins with it the
    // longer runs are passed over as well.
    std::vector<signed char> pairMayBegin(static_cast<size_t>(size), -1);
    for (int length = kLongestRun; length >= 1; --length) {
      for (int s = 0; s < size;) {
        if (!entries[s].word.empty()) {
          if (mayBegin[s] < 0) mayBegin[s] = services->PhraseDictMayBegin(entries[s].word, which) ? 1 : 0;
          if (mayBegin[s] == 0) {
            s += std::max(1, std::abs(entries[s].step));
            continue;
          }
        }
        if (std::min(length, size - s) >= 2) {
          if (pairMayBegin[s] < 0) {
            int two = 2;
            JoinWordEntries(joined, s, two, entries, 1);
            pairMayBegin[s] = joined.empty() || services->PhraseDictMayBegin(joined, which) ? 1 : 0;
          }
          if (pairMayBegin[s] == 0) {
            s += std::max(1, std::abs(entries[s].step));
            continue;
          }
        }
        int n = std::min(length, size - s);
        JoinWordEntries(joined, s, n, entries, 1);
        std::string replacement;
        if (joined.empty() || n == 0 ||
            !services->LookupPhraseDict(joined, replacement, PlaceOf(s, n, size), which)) {
          s += std::max(1, std::abs(entries[s].step));
          continue;
        }
        replaced = true;
        int target = s;
        for (int k = s; k < s + n; ++k) {
          entries[k].word.clear();
          entries[k].step = -(s + n - k);
          mayBegin[k] = -1;
          pairMayBegin[k] = -1;
          if (entries[k].empty == 0) target = k;
        }
        // The pair that ends on the run's first word has changed too.
        if (s > 0) pairMayBegin[s - 1] = -1;
        entries[target].word = replacement;
        s += n;
      }
    }
    if (!replaced) {
      fresh = true;
      break;
    }
    WriteBack(phrases, entries);
  }

  // Third-person forms, where the parse marks a word as one.
  if (services->HasDependencyParser()) {
    for (int i = 0; i < phrases.GetSize(); ++i) {
      CPhrase& phrase = phrases.GetAt(i);
      if (phrase.parseInfo.tags.empty() || phrase.parseInfo.tags[0].find("SG3") == std::string::npos) continue;
      if (phrase.GetVariantCount() == 0) continue;
      const std::string text = CutAndTrim(phrase.items.GetAt(1).text);
      if (text.empty()) continue;
      const int place = i == 0 ? 0 : (i == phrases.GetSize() - 1 ? 1 : 2);
      std::string result;
      if (!services->LookupPhraseDict("3" + text, result, place, which)) continue;
      std::string trimmed = result;
      TrimLeft(trimmed);
      fresh = false;
      if (trimmed.empty()) {
        SetEmptyFirstVariant(phrase);
      } else {
        const CTextItem old = phrase.items.GetAt(1);
        phrase.SetItem(1, result, old.score, old.record, old.sourceText, old.classes);
      }
    }
  }
  return source;
}

}  // namespace

int ApplyPhraseDictionary(CPhraseArray& phrases, int which) {
  std::vector<s_CZLWord> entries;
  bool fresh = false;
  return ApplyPhraseDictionaryKept(phrases, which, entries, fresh);
}

int MatchPhraseDictionaries(CPhraseArray& phrases) {
  if (IsReverseDirection()) return 0;
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr) return 0;
  // The words read for the first dictionary serve the second while the
  // first leaves the sentence as it was.
  std::vector<s_CZLWord> entries;
  bool fresh = false;
  for (int which = 0; which <= 1; ++which) {
    if (services->GetPhraseDictSource(which) != 0) ApplyPhraseDictionaryKept(phrases, which, entries, fresh);
  }
  return 0;
}
