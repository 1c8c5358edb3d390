#include "4-translation/passes/lookup/multi_word.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "2-foundation/czech_aspect.h"
#include "2-foundation/gram_tags.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/engine/dictionary/unit_start_set.h"
#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/text_util.h"

namespace {

constexpr int kLongestUnit = 6;
constexpr int kSearchScore = 1000;
constexpr int kMergeScore = 5000;
constexpr int kWordByWordScore = 1100;
constexpr int kRuleScore = 20000;  // the score of a phrase rule's translation

// The start set's answer for the first two words of a unit's key. Every
// longer key grown from one two-word key begins with the same two words, and
// so does every form of it the look-up reads, so the set is asked once.
enum class TwoWordStart { kUnasked, kMayStart, kRuledOut };

// Words that lose an overlap to the unit before them, and first words that
// win one (ascending, for IsInSortedList).
const char* const kOverlapLosers[] = {"about", "against", "around", "at",  "by",   "for",  "from",   "in",
                                      "into",  "more",    "near",   "of",  "off",  "on",   "out",    "over",
                                      "to",    "under",   "up",     "upon", "with", "within", nullptr};
const char* const kOverlapWinners[] = {"most", nullptr};

bool IsUnitEnd(unsigned char ch) {
  return std::string_view(",.?!:; _").find(static_cast<char>(ch)) != std::string_view::npos || ch == 0x85 ||
         ch == 0x97 || ch == 0x95 || ch == 0x22;
}

bool IsClassP(const CPhrase& phrase) {
  return phrase.GetVariantCount() > 0 && Contains(phrase.items.GetAt(1).classes, "P");
}

// A phrase rule has already decided the word's translation (its best
// variant is the rule's: no dictionary record, the rule's score, a text
// other than the word itself, which a kept name has): a dictionary unit
// taking the word in would undo the rule, e.g. "we will" after the future
// rule has emptied "will".
bool IsHeldByRule(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return false;
  const CTextItem& best = phrase.items.GetAt(1);
  return best.record == 0 && best.score >= kRuleScore && best.text != phrase.codes[0];
}

// A phrase rule has made the word a verb form (future, infinitive, ...).
bool IsVerbByRule(const CPhrase& phrase) { return phrase.extra != 0 && phrase.targetFeatures.HasBits(0x10); }

// An entry that translates as a verb: marked so, or with no class and a
// Czech or Slovak infinitive ("vzdát se", "moci") as its first word.
bool IsVerbEntry(const s_EntryLookup& entry) {
  if (Contains(entry.clen, "C")) return true;
  if (entry.clen.find_first_not_of(" ") != std::string::npos) return false;
  std::string first = entry.target.substr(0, entry.target.find(' '));
  for (const char* ending : {"t", "ti", "ct", "ci"}) {
    const size_t n = std::strlen(ending);
    if (first.size() > n + 1 && first.compare(first.size() - n, n, ending) == 0) return true;
  }
  return false;
}

std::string FirstReading(const CPhrase& phrase) {
  return phrase.parseInfo.tags.empty() ? std::string() : phrase.parseInfo.tags[0];
}

// Without parser readings: a form of "be" and an -ing form of a verb after
// it ("they are" + "working") are read as a continuous verb group.
bool IsBeForm(const std::string& word) {
  // Compared through the case map, as the lowered word would be.
  const unsigned char* lower = SelectedLowerCaseMap();
  for (const std::string_view be : {"am", "are", "is", "was", "were", "be", "been"}) {
    if (word.size() != be.size()) continue;
    size_t i = 0;
    while (i < be.size() && lower[static_cast<unsigned char>(word[i])] == static_cast<unsigned char>(be[i]))
      ++i;
    if (i == be.size()) return true;
  }
  return false;
}

bool IsIngFormOfAVerb(const CPhrase& phrase) {
  if (!phrase.parseInfo.tags.empty() || phrase.GetCodeCount() < 2) return false;
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  if (word.size() < 5 || word.find(' ') != std::string::npos || !word.ends_with("ing")) return false;
  // One of its lemmas is the stem the -ing was added to (work, make, run).
  for (int k = 1; k < phrase.GetCodeCount(); ++k) {
    std::string stem = phrase.codes[k];
    MakeLowerCase(stem);
    if (stem.ends_with("e")) stem.pop_back();
    if (stem.size() >= 2 && word.size() - stem.size() <= 4 && word.size() > stem.size() + 2 &&
        word.compare(0, stem.size(), stem) == 0)
      return true;
  }
  return false;
}

// An English word shaped like a past participle: -ed, -en, -wn or one of
// the common irregular ones.
bool LooksLikeParticiple(const CPhrase& phrase) {
  static constexpr std::string_view kIrregular[] = {"bought", "brought", "built", "done",  "found", "got",
                                                    "held",   "kept",    "left",  "lost",  "made",  "meant",
                                                    "paid",   "put",     "read",  "run",   "said",  "sent",
                                                    "set",    "sold",    "told",  "thought"};
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  if (word.ends_with("ed") || word.ends_with("en") || word.ends_with("wn")) return true;
  return std::find(std::begin(kIrregular), std::end(kIrregular), word) != std::end(kIrregular);
}

// Modals before a passive "be"; ascending, as IsCodeInList wants.
const char* const kModalsBeforeBe[] = {"can", "cannot", "could", "may", "might", "must", "should", nullptr};

bool HasPositionMark(const std::string& marks, char mark) { return marks.find(mark) != std::string::npos; }

bool SharesPositionMark(const std::string& a, const std::string& b) {
  for (char mark : {'"', '@', ';'}) {
    if (HasPositionMark(a, mark) && HasPositionMark(b, mark)) return true;
  }
  return false;
}

// Whether the key KEY_SIZE bytes long, a blank and FORM keeps that blank
// once TrimmedRightPunctuation(..., 2) has cut its trailing punctuation:
// FORM holds more than punctuation, or the cut stops at two bytes first.
bool UnitKeyKeepsBlank(size_t keySize, std::string_view form) {
  if (keySize <= 1) return true;
  return std::any_of(form.begin(), form.end(),
                     [](char ch) { return !IsPunctuationChar(static_cast<unsigned char>(ch)); });
}

// The look-ups of the keys Extend grows, kept for one sentence's matching:
// both modes and both sweeps ask mostly the same keys again, and the
// dictionary does not change under them.
struct UnitKeyMemo {
  static constexpr size_t kMostKeys = 256;
  std::vector<std::pair<std::string, s_EntryLookup>> found;
};

struct Choice {
  int length = 0;
  int span = 0;
  std::array<int, 6> codes{};
};

class UnitMerger {
 public:
  UnitMerger(CPhraseArray& phrases, int mode, UnitKeyMemo* memo = nullptr)
      : phrases_(phrases),
        mode_(mode),
        services_(GetWordServices(phrases.owner)),
        english_(IsSourceLanguage("EN")),
        memo_(memo) {}
  void Run();

 private:
  int Size() const { return phrases_.GetSize(); }
  CPhrase& At(int i) { return phrases_.GetAt(i); }
  bool Skipped(int i) { return mode_ == 1 && (classPKnown_ ? classP_[i] != 0 : IsClassP(At(i))); }
  // Skipped asks each word again and again while a sweep searches: its
  // answers are read once, and hold until the merges change the sentence.
  void KnowClassP() {
    if (mode_ != 1) return;
    classP_.resize(static_cast<size_t>(Size()));
    for (int i = 0; i < Size(); ++i) classP_[i] = IsClassP(At(i)) ? 1 : 0;
    classPKnown_ = true;
  }
  int& Count(CPhrase& p) { return mode_ == 0 ? p.unitLength : p.unitLength2; }
  // No phrase holds a unit to merge, and the second sweep would pass over
  // none: it would search every word the first one did.
  bool NoUnitFound() {
    for (int i = 0; i < Size(); ++i) {
      CPhrase& p = At(i);
      if (p.unitLength > 1 || Count(p) != 0) return false;
    }
    return true;
  }
  // The next phrase after i that takes part in units; Size() when none.
  int NextWord(int i) {
    int j = i + 1;
    while (j < Size() && Skipped(j)) ++j;
    return j;
  }
  // The words of the unit that starts at s (class-P phrases left out).
  std::vector<int> UnitWords(int s, int length) {
    std::vector<int> words{s};
    for (int j = s; static_cast<int>(words.size()) < length;) {
      j = NextWord(j);
      if (j >= Size()) break;
      words.push_back(j);
    }
    return words;
  }
  std::string JoinCodes(const std::vector<int>& words) {
    std::string key;
    for (int w : words) {
      std::string code = At(w).codes[0];
      TrimRight(code);
      if (code.empty()) continue;
      if (!key.empty()) key += ' ';
      key += code;
    }
    return key;
  }
  s_EntryLookup Lookup(const std::string& key, int score) {
    s_EntryLookup entry;
    LookupInto(entry, key, score);
    return entry;
  }
  // Extend's look-up of KEY into the entry of its length, from the memo
  // where the key was looked up before. The services' next-entry walk goes
  // on from their last look-up: one served from the memo leaves the walk
  // elsewhere, so RestoreWalk looks the key up again before a walk.
  const s_EntryLookup& ExtendLookup(int length, const std::string& key) {
    s_EntryLookup& entry = extendEntries_[length];
    if (memo_ != nullptr) {
      for (const auto& [kept, keptEntry] : memo_->found) {
        if (kept != key) continue;
        entry = keptEntry;
        walkKey_.assign(key);
        walkAway_ = true;
        return entry;
      }
    }
    LookupInto(entry, key, kSearchScore);
    walkAway_ = false;
    if (memo_ != nullptr && memo_->found.size() < UnitKeyMemo::kMostKeys)
      memo_->found.emplace_back(key, entry);
    return entry;
  }
  void RestoreWalk() {
    if (!walkAway_) return;
    s_EntryLookup again;
    LookupInto(again, walkKey_, kSearchScore);
    walkAway_ = false;
  }

  // As Lookup, into an entry whose texts keep their room.
  const s_EntryLookup& LookupInto(s_EntryLookup& entry, const std::string& key, int score) {
    entry.score = score;
    phrases_.LookupWordOrSingular(key, entry, 0);
    return entry;
  }

  // False only where no multi-word headword can match the key or begin
  // with it however the look-up reads it: also without its trailing
  // punctuation, and as the singular an English key ending in "s" is also
  // tried as (SINGULAR, as LookupWordOrSingular). Its look-up would then
  // decide nothing, nor would any longer key's.
  // TWO_WORDS, when given, keeps the set's answer for the key itself.
  // FOLDED, when given, is the fold of the key's first FOLDED_BYTES bytes.
  bool MayReachEntry(const std::string& key, bool singular, TwoWordStart* twoWords = nullptr,
                     const UnitStartFold* folded = nullptr, size_t foldedBytes = 0) {
    if (services_ == nullptr) return true;
    const std::string_view trimmed = TrimmedRightPunctuation(key, 2);
    if (trimmed.find(' ') == std::string_view::npos) return true;
    const bool keyMayStart = MayStart(key, folded, foldedBytes);
    if (twoWords != nullptr) *twoWords = keyMayStart ? TwoWordStart::kMayStart : TwoWordStart::kRuledOut;
    if (keyMayStart) return true;
    if (trimmed.size() != key.size() && MayStart(trimmed, folded, foldedBytes)) return true;
    return singular && key.size() >= 3 && key.back() == 's' && english_ &&
           MayStart(std::string_view(key).substr(0, key.size() - 1), folded, foldedBytes);
  }

  // The services' MayStartMultiWordEntry, asked of the set taken for the
  // sweep where there is one; FOLDED as for MayReachEntry.
  bool MayStart(std::string_view text, const UnitStartFold* folded = nullptr, size_t foldedBytes = 0) {
    if (starts_ == nullptr) return services_->MayStartMultiWordEntry(text);
    UnitStartFold fold;
    if (folded != nullptr && text.size() >= foldedBytes) {
      fold = *folded;
      text.remove_prefix(foldedBytes);
    }
    FoldUnitStart(fold, text);
    uint64_t hash = 0;
    return !UnitStartHashOf(fold, hash) || starts_->Holds(hash);
  }

  // False only where no multi-word headword begins with WORD and a blank
  // (the set's beginning hashes). Asked of the set taken for the sweep.
  bool MayBeginUnit(std::string_view word) const {
    UnitBeginningFold fold;
    FoldUnitBeginning(fold, word);
    FoldUnitBeginning(fold, " ");
    uint64_t hash = 0;
    return starts_ == nullptr || !UnitBeginningHashOf(fold, hash) || starts_->Holds(hash);
  }

  // As MayReachEntry for a key of three words or more grown in Extend: its
  // last word holds more than punctuation, so trimming and the singular
  // keep the first two words whole, and only their answer counts.
  bool LongerKeyMayReachEntry(const std::string& key, TwoWordStart& twoWords) {
    if (services_ == nullptr) return true;
    if (twoWords == TwoWordStart::kUnasked)
      twoWords = MayStart(key) ? TwoWordStart::kMayStart : TwoWordStart::kRuledOut;
    return twoWords == TwoWordStart::kMayStart;
  }

  // False only where LongRunProbe(s) cannot return a run longer than the
  // longest unit: the run is set no further than where it stops, and its
  // key at the first word kLongestUnit places on neither is an entry nor
  // begins or loosely matches one.
  bool MayRunPastLongestUnit(int s);
  int LongRunProbe(int s);
  void Search(int s);
  void Extend(int s, const std::string& key, int length, int last, Choice& current, Choice& best, int n,
              TwoWordStart& twoWords);
  bool PositionAllows(int s, int last, const s_EntryLookup& entry, const std::string& key);
  bool ParticleBeforePronoun(int second);
  bool IsSubjectAndVerb(int s, int second);
  bool AcceptTwoWords(int s, int second, int chosenFirst, const std::string& key, const s_EntryLookup& entry);
  void ResolveOverlaps();
  void MergeAll();
  void MergeLong(int s);
  void MergeUnit(int s);

  CPhraseArray& phrases_;
  int mode_;
  WordServices* services_;
  bool english_;
  std::vector<unsigned char> classP_;
  bool classPKnown_ = false;
  // Entry 0 serves the long-run test; the others each length of Extend.
  std::array<s_EntryLookup, kLongestUnit + 1> extendEntries_;
  UnitKeyMemo* memo_;
  // The key of the last Extend look-up, served from the memo (WALK_AWAY)
  // while the services' walk is still on an earlier look-up.
  std::string walkKey_;
  bool walkAway_ = false;
  std::string probeKey_;
  // The start set, taken at each sweep: the sweep writes no table. Null:
  // the services are asked.
  const UnitStartSet* starts_ = nullptr;
};

bool UnitMerger::MayRunPastLongestUnit(int s) {
  std::string& key = probeKey_;
  key.clear();
  int words = 0;
  for (int k = s; k < Size(); k = NextWord(k)) {
    ++words;
    if (IsHeldByRule(At(k))) return false;
    const std::string& code = At(k).codes[0];
    if (static_cast<int>(key.size() + (key.empty() ? 0 : 1) + code.size()) > kMaxUnitKey) return false;
    if (!key.empty()) key += ' ';
    key += code;
    // Not ending in punctuation, the two words stay whole in every trimmed
    // form of the longer key, so the start set's answer for them is its own.
    if (words == 2 && services_ != nullptr && !IsPunctuationChar(static_cast<unsigned char>(key.back())) &&
        !MayStart(key))
      return false;
    if (k - s < kLongestUnit) continue;
    // The probe's own tests at this word: it goes on only where the key is
    // an entry, begins one or matches one loosely.
    if (!MayReachEntry(key, false)) return false;
    s_EntryLookup& entry = extendEntries_[0];
    entry.score = kSearchScore;
    phrases_.LookupWordAnyCase(key, entry, 0);
    return CompareWordsNoCase(key, entry.source, -1, 0) == 0 ||
           CompareWordsNoCase(key, entry.source, static_cast<int>(key.size()), 1) == 0 ||
           CompareWordsLoose(key, entry.source, 0) == 0;
  }
  return false;
}

int UnitMerger::LongRunProbe(int s) {
  // A run reaches no further than the sentence: near its end no run can be
  // longer than a unit, and the probe's look-ups would decide nothing.
  if (Skipped(s) || Size() - s <= kLongestUnit) return 0;
  // Nor does a run that cannot pass the longest unit: the shorter keys'
  // look-ups are spared where the key that long leads nowhere.
  if (!MayRunPastLongestUnit(s)) return 0;
  int run = 0;
  std::string key;
  // One entry for every step: each look-up sets all of it, and its texts
  // keep their room from one step to the next.
  s_EntryLookup entry;
  for (int k = s; k < Size(); k = NextWord(k)) {
    if (IsHeldByRule(At(k))) break;
    const std::string& code = At(k).codes[0];
    // The key holds 255 characters at most: the probe stops before a word
    // that would not fit.
    if (static_cast<int>(key.size() + (key.empty() ? 0 : 1) + code.size()) > kMaxUnitKey) break;
    if (!key.empty()) key += ' ';
    key += code;
    // Where no headword can begin as the run does, the run found so far
    // stands: every later key begins the same way.
    if (!MayReachEntry(key, false)) break;
    entry.score = kSearchScore;
    phrases_.LookupWordAnyCase(key, entry, 0);
    if (CompareWordsNoCase(key, entry.source, -1, 0) == 0) {
      if (!(mode_ == 1 && Contains(entry.clen, "P"))) run = k - s + 1;
      continue;
    }
    if (CompareWordsNoCase(key, entry.source, static_cast<int>(key.size()), 1) == 0) continue;
    if (CompareWordsLoose(key, entry.source, 0) == 0) {
      if (mode_ == 1 && Contains(entry.clen, "P")) continue;
      run = std::min(k - s + 1, Size());
    }
    break;
  }
  return run;
}

bool UnitMerger::PositionAllows(int s, int last, const s_EntryLookup& entry, const std::string& key) {
  std::string marks = entry.type;
  const bool anyMark = HasPositionMark(marks, '"') || HasPositionMark(marks, '@') || HasPositionMark(marks, ';');
  if (anyMark) {
    const bool atEnd = last >= Size() - 1;
    const bool fits = (HasPositionMark(marks, '"') && (s == 0 || IsClauseStartAt(phrases_, s) == 1)) ||
                      (HasPositionMark(marks, '@') && s > 0 && !atEnd && !phrases_.IsPunctuationAt(last + 1)) ||
                      (HasPositionMark(marks, ';') && (atEnd || phrases_.IsPunctuationAt(last + 1)));
    if (!fits) {
      // The same headword may have a further entry without the mark.
      RestoreWalk();
      s_EntryLookup next = entry;
      for (int guard = 0; guard < 1000; ++guard) {
        if (services_ == nullptr) return false;
        services_->LookupNextEntry(next);
        if (next.source.empty() || CompareWordsLoose(next.source, key, 0) != 0) return false;
        if (HasPositionMark(next.type, '-') && !HasPositionMark(marks, '-')) marks += '-';
        if (!SharesPositionMark(next.type, entry.type)) break;
      }
    }
  }
  return !HasPositionMark(marks, '-');
}

// Particles that make a phrasal verb with the verb before them (sorted).
const char* const kAdverbialParticles[] = {"away", "back", "down", "off", "out", "up", nullptr};

// An adverbial particle the parser reads as a preposition of a personal
// pronoun after it stood behind that pronoun ("turned it off", moved to
// "turned off it").
bool UnitMerger::ParticleBeforePronoun(int second) {
  const int after = NextWord(second);
  return IsInSortedList(At(second).codes[0], kAdverbialParticles) != 0 && after < Size() &&
         Contains(FirstReading(At(after)), "PRON");
}

// Words that open a noun phrase after a preposition; a capitalised word
// inside the sentence is a name.
const char* const kNounPhraseOpeners[] = {"a",   "an",   "her", "his",  "its",   "my",
                                          "our", "that", "the", "their", "this", "your", nullptr};

bool OpensNounPhrase(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  return IsInSortedList(code, kNounPhraseOpeners) != 0 ||
         (!code.empty() && IsUpperLetter(static_cast<unsigned char>(code[0]), 0));
}

// Words that keep the clause going after a verb's -s form; their best
// sense is read for a finite verb.
bool IsFiniteVerbWord(const CPhrase& phrase) {
  static const char* const kFiniteHelpers[] = {"am",    "are",    "can",  "could", "did",  "do",    "does",
                                               "had",   "has",    "have", "is",    "may",  "might", "must",
                                               "shall", "should", "was",  "were",  "will", "would", nullptr};
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  if (IsInSortedList(word, kFiniteHelpers) != 0) return true;
  return phrase.GetVariantCount() > 0 && phrase.items.GetAt(1).classes.starts_with("C");
}

// A plural noun form whose singular ("tests": "test") is among its codes.
bool IsPluralOfItsCodes(const CPhrase& phrase) {
  const std::string& form = phrase.codes[0];
  if (form.size() < 3 || !form.ends_with("s") || form.ends_with("ss")) return false;
  const std::string singular = form.substr(0, form.size() - 1);
  const std::string shorter = form.ends_with("es") ? form.substr(0, form.size() - 2) : singular;
  return std::any_of(std::begin(phrase.codes) + 1, std::end(phrase.codes),
                     [&](const std::string& code) { return code == singular || code == shorter; });
}

// "The program runs slowly": after a determiner and a noun, an -s form of
// a verb followed by the clause's end, an adverb, a preposition or an
// object is the clause's verb, not the head of a noun pair, unless another
// finite verb follows in the clause ("the file permissions are wrong").
bool UnitMerger::IsSubjectAndVerb(int s, int second) {
  if (!IsSourceLanguage("EN") || s == 0) return false;
  std::string opener = At(s - 1).codes[0];
  MakeLowerCase(opener);
  if (IsInSortedList(opener, kNounPhraseOpeners) == 0) return false;
  const CPhrase& verb = At(second);
  const std::string& form = verb.codes[0];
  if (form.size() < 3 || !form.ends_with("s") || form.ends_with("ss")) return false;
  const std::string base = form.substr(0, form.size() - 1);
  if (std::find(std::begin(verb.codes), std::end(verb.codes), base) == std::end(verb.codes)) return false;
  // The lexicon must know the word as a verb: a plural noun ("permissions")
  // has its singular among its codes too.
  bool verbSense = false;
  for (int v = 1; v <= verb.GetVariantCount(); ++v)
    verbSense = verbSense || verb.items.GetAt(v).classes.starts_with("C");
  if (!verbSense) return false;
  // A verb before the subject ("Set the file permissions") is the clause's.
  for (int k = s - 2; k >= 0; --k) {
    const CPhrase& word = At(k);
    if (word.codes[0].empty() || IsUnitEnd(static_cast<unsigned char>(word.codes[0][0]))) break;
    if (IsFiniteVerbWord(word)) return false;
  }
  for (int k = NextWord(second), n = 0; k < Size(); k = NextWord(k), ++n) {
    const CPhrase& word = At(k);
    if (word.codes[0].empty() || IsUnitEnd(static_cast<unsigned char>(word.codes[0][0]))) break;
    if (IsFiniteVerbWord(word)) return false;
    // A noun right after the pair makes the -s word a noun's modifier; a
    // bare plural there is the verb's object ("the program runs tests").
    if (n == 0 && word.GetVariantCount() > 0 && word.items.GetAt(1).classes.starts_with("A") &&
        IsInSortedList(word.codes[0], kNounPhraseOpeners) == 0 && !IsPluralOfItsCodes(word))
      return false;
  }
  return true;
}

// Verbs whose "in" is a particle with an object after it ("fill in the
// form"); they keep their unit.
const char* const kParticleInVerbs[] = {"check", "fill", "give", "hand", "key",  "lock", "log",
                                        "plug",  "send", "sign", "tuck", "turn", "type", nullptr};

bool UnitMerger::AcceptTwoWords(int s, int second, int chosenFirst, const std::string& key,
                                const s_EntryLookup& entry) {
  CPhrase& first = At(s);
  const std::string firstReading = FirstReading(first);
  // A verb and "in" before a noun phrase is the verb and the place ("live
  // in a small town", "work in Prague"), not the phrasal verb of the unit.
  const int place = NextWord(second);
  if (IsSourceLanguage("EN") && IsVerbEntry(entry) && CompareWordsLoose(At(second).codes[0], "in", 0) == 0 &&
      place < Size() && OpensNounPhrase(At(place)) && first.IsCodeInList(kParticleInVerbs, 0, 0) == 0 &&
      (first.codes[1].empty() || first.IsCodeInList(kParticleInVerbs, 1, 0) == 0))
    return false;
  // A form of "be" that the parser reads before a verb is that verb's
  // auxiliary: with a neighbour ("they are", "are not" before "working") it
  // is no unit, as the verb group needs it.
  // "was not", "were not" before an adjective ("was not possible"): the
  // dictionary's fixed "nebyl" would not agree with the subject, so the
  // form of "be" takes the negation itself. Before a participle the unit
  // stays, as "not" cannot join a passive unit ("was found") after it.
  const int after = NextWord(second);
  if (IsSourceLanguage("EN") && !g_bSlovakTarget &&
      (CompareWordsLoose(first.codes[0], "was", 0) == 0 || CompareWordsLoose(first.codes[0], "were", 0) == 0) &&
      CompareWordsLoose(At(second).codes[0], "not", 0) == 0 && after < Size() && !LooksLikeParticiple(At(after)))
    return false;
  // "be" + a participle after a modal ("can be found", "must be
  // given") is the passive, not the dictionary's unit ("nacházet se",
  // "konat se"): "být" and the participle go through the verb group.
  if (IsSourceLanguage("EN") && !g_bSlovakTarget && CompareWordsLoose(first.codes[0], "be", 0) == 0 &&
      LooksLikeParticiple(At(second))) {
    int modal = s - 1;
    if (modal > 0 && CompareWordsLoose(At(modal).codes[0], "not", 0) == 0) --modal;
    if (modal >= 0 && At(modal).IsCodeInList(kModalsBeforeBe, 0, 0) != 0) return false;
  }
  if ((first.parseInfo.text2 == "be" || At(second).parseInfo.text2 == "be") && after < Size() &&
      Contains(FirstReading(At(after)), "VA"))
    return false;
  if (first.parseInfo.tags.empty() && At(second).parseInfo.tags.empty() && after < Size() &&
      (IsBeForm(first.codes[0]) || IsBeForm(At(second).codes[0]))) {
    int verb = after;
    if (verb < Size() && CompareWordsLoose(At(verb).codes[0], "not", 0) == 0) verb = NextWord(verb);
    if (verb < Size() && IsIngFormOfAVerb(At(verb))) return false;
  }
  const std::string& firstClasses = entry.clen;
  std::string readings;
  std::string classes = entry.clen;
  std::string headword = entry.source;
  s_EntryLookup walk = entry;
  int answer = 0;
  for (int guard = 0; guard < 1000; ++guard) {
    if (Contains(firstClasses, "@") || entry.source == first.parseInfo.text2) {
      answer = -1;
    } else {
      answer = CheckUnitReadings(phrases_, {s, second}, classes, readings);
    }
    if (answer == -10) {
      const bool verbClass = Contains(firstClasses, "C");
      answer = (Contains(firstReading, "VA") && !verbClass) ||
                       ((Contains(firstReading, ">N") || Contains(firstReading, "NH")) && verbClass)
                   ? 0
                   : 1;
    }
    if (answer != 0 || services_ == nullptr) break;
    RestoreWalk();
    services_->LookupNextEntry(walk);
    if (walk.source.empty() || walk.source != headword) break;
    headword = walk.source;
    classes = walk.clen;
  }
  if (answer == 0 || answer == -3) return false;
  if (!IsVerbEntry(entry) && IsSubjectAndVerb(s, second)) return false;
  const bool byClasses = (Contains(firstClasses, "C") && Contains(readings, " V ")) ||
                         (Contains(firstClasses, "A") && Contains(readings, " N ")) ||
                         (Contains(firstClasses, "B") &&
                          (Contains(readings, ">N") || Contains(readings, " A ") || Contains(readings, "EN")));
  const std::string& chosen = first.codes[chosenFirst];
  // A classless unit translated by a Czech infinitive is a verb's unit: an
  // inflected form the parser reads as a verb joins it ("picked up"). Asked
  // last: the lexicon look-up costs more than the other tests together.
  const auto verbClass = [&] {
    return Contains(firstClasses, "C") ||
           (firstClasses.find_first_not_of(' ') == std::string::npos &&
            IsCzechInfinitive(std::string_view(entry.target).substr(0, entry.target.find(' '))));
  };
  if (Contains(firstReading, "VA") && IsInSortedList(At(second).codes[0], kAdverbialParticles) != 0 &&
      (!Contains(FirstReading(At(second)), "PREP") || ParticleBeforePronoun(second)) && verbClass())
    return true;
  if (answer == -1) return CompareWordsLoose(first.codes[0], chosen, 0) == 0 || byClasses;
  return chosen == first.codes[0] || byClasses || (readings.empty() && CompareWordsLoose(key, entry.source, 0) == 0);
}

void UnitMerger::Extend(int s, const std::string& key, int length, int last, Choice& current, Choice& best,
                        int n, TwoWordStart& twoWords) {
  const int next = NextWord(last);
  if (next >= Size() || IsHeldByRule(At(next))) return;
  CPhrase& start = At(s);
  CPhrase& word = At(next);
  const int newLength = length + 1;
  if (newLength > kLongestUnit) return;
  // Every two-word key here begins with the key and a blank: folded once,
  // when first asked for. Where no headword begins with that one word, no
  // two-word key can reach one, and the keys are not even built.
  UnitStartFold keyFold;
  bool keyFolded = false;
  bool keyBeginsNone = false;
  for (int c = 0; c < word.GetCodeCount(); ++c) {
    const std::string& form = word.codes[c];
    if (static_cast<int>(form.size()) + 1 >= 256 - static_cast<int>(key.size())) continue;
    // A form that is punctuation alone joins no longer unit.
    if (newLength >= 3 && std::all_of(form.begin(), form.end(), [](char ch) {
          return IsPunctuationChar(static_cast<unsigned char>(ch));
        }))
      continue;
    const std::string* inKey = &form;
    if (newLength == 2) {
      const std::string& code0 = word.codes[0];
      if (code0.size() >= 2 && IsUpperLetter(static_cast<unsigned char>(code0[0]), 0) &&
          IsUpperLetter(static_cast<unsigned char>(code0[1]), 0) && !form.empty() &&
          !IsUpperLetter(static_cast<unsigned char>(form[0]), 0))
        inKey = &code0;
    }
    current.codes[newLength - 1] = c;
    current.length = newLength;
    current.span = next - s;
    const bool foundAsLong = start.unitLength >= newLength && best.length >= newLength;
    if (newLength == 2 && starts_ != nullptr && !foundAsLong) {
      if (!keyFolded) {
        FoldUnitStart(keyFold, key);
        FoldUnitStart(keyFold, " ");
        keyFolded = true;
        keyBeginsNone = key.find(' ') == std::string::npos && !MayBeginUnit(key);
      }
      // Unless trimming its punctuation leaves the key one word, as the
      // look-up also reads it.
      if (keyBeginsNone && UnitKeyKeepsBlank(key.size(), *inKey)) continue;
    }
    // Built in one allocation: every form of every next word makes a key.
    std::string newKey;
    newKey.reserve(key.size() + 1 + inKey->size());
    newKey.append(key).append(1, ' ').append(*inKey);
    // A two-word key asks the set for itself; a longer one shares its answer.
    TwoWordStart ownStart = TwoWordStart::kUnasked;
    TwoWordStart& keyStart = newLength == 2 ? ownStart : twoWords;
    const bool goOn = newLength < n + 1;
    if (foundAsLong) {
      if (goOn && start.unitLength < kLongestUnit)
        Extend(s, newKey, newLength, next, current, best, n, keyStart);
      continue;
    }
    // No headword matches the key or leads on from it: the look-up below
    // would end as one that finds none.
    if (newLength == 2 ? !MayReachEntry(newKey, true, &keyStart, &keyFold, key.size() + 1)
                       : !LongerKeyMayReachEntry(newKey, keyStart))
      continue;
    // Each length has its own entry: the longer units looked up below keep
    // this one as it is.
    const s_EntryLookup& entry = ExtendLookup(newLength, newKey);
    const int compared =
        newLength == 2 ? CompareWordsLoose(newKey, entry.source, 0) : CompareWordsLoose(entry.source, newKey, 0);
    // A key that is no entry leads on only where an entry starts with it;
    // where it leads nowhere the two words' test is not worth its look-ups.
    const bool leadsOn = compared != 0 && newLength < kLongestUnit && entry.source.size() > newKey.size() &&
                         CompareWordsNoCase(newKey, entry.source, static_cast<int>(newKey.size()), 1) == 0 &&
                         entry.source[newKey.size()] == ' ' && goOn && start.unitLength < kLongestUnit;
    if (compared != 0 && !leadsOn) continue;
    if (newLength == 2 && !AcceptTwoWords(s, next, current.codes[0], newKey, entry)) continue;
    if (compared != 0) {
      Extend(s, newKey, newLength, next, current, best, n, keyStart);
      continue;
    }
    // A word a rule has made a verb joins only a unit that is a verb
    // ("will like this" is no "like this").
    bool ruleVerb = false;
    for (int w : UnitWords(s, newLength)) ruleVerb = ruleVerb || IsVerbByRule(At(w));
    if (ruleVerb && !IsVerbEntry(entry)) {
      if (goOn && start.unitLength < kLongestUnit)
        Extend(s, newKey, newLength, next, current, best, n, keyStart);
      continue;
    }
    start.unitLength = newLength;
    start.unitLength2 = current.span;
    std::copy(current.codes.begin(), current.codes.end(), start.unitCodes.begin());
    if (PositionAllows(s, next, entry, newKey)) best = current;
    if (goOn && start.unitLength < kLongestUnit)
      Extend(s, newKey, newLength, next, current, best, n, keyStart);
  }
}

void UnitMerger::Search(int s) {
  CPhrase& start = At(s);
  // Units reach at most five words past their first: counting further is
  // no use.
  int after = 0;
  for (int j = NextWord(s); j < Size() && after < 5; j = NextWord(j)) ++after;
  const int n = after;
  if (n == 0) return;
  start.unitLength = 0;
  start.unitLength2 = 0;
  if (Skipped(s) || IsHeldByRule(start)) return;
  Choice best;
  for (int j = 0; j < start.GetCodeCount(); ++j) {
    if (start.codes[j].size() >= static_cast<size_t>(kMaxUnitKey)) continue;
    Choice current;
    current.codes[0] = j;
    current.length = 1;
    TwoWordStart noStartYet = TwoWordStart::kUnasked;
    Extend(s, start.codes[j], 1, s, current, best, n, noStartYet);
  }
  if (best.length >= 1 && best.length <= start.unitLength) {
    start.unitLength = best.length;
    start.unitLength2 = best.span;
    std::copy(best.codes.begin(), best.codes.end(), start.unitCodes.begin());
  } else {
    start.unitLength = 0;
    start.unitLength2 = 0;
  }
}

void UnitMerger::ResolveOverlaps() {
  for (int p = 0; p < Size();) {
    CPhrase& unit = At(p);
    const int next = NextWord(p);
    if (next >= Size()) break;
    CPhrase& other = At(next);
    const int length = unit.unitLength;
    if (length >= 2 && length <= kLongestUnit && other.unitLength == length && length == 2 &&
        p + Count(other) < Size()) {
      const std::string ownClasses = Lookup(JoinCodes(UnitWords(p, length)), kSearchScore).clen;
      const std::string nextClasses = Lookup(JoinCodes(UnitWords(next, length)), kSearchScore).clen;
      const bool ownPlus = Contains(ownClasses, "+");
      const bool nextPlus = Contains(nextClasses, "+");
      bool dropOwn;
      if (nextPlus != ownPlus) {
        dropOwn = nextPlus;
      } else {
        dropOwn = !(IsInSortedList(other.codes[0], kOverlapLosers) || IsInSortedList(unit.codes[0], kOverlapWinners));
      }
      CPhrase& dropped = dropOwn ? unit : other;
      dropped.unitLength = 0;
      dropped.unitLength2 = 0;
    }
    p = next;
  }
}

void UnitMerger::MergeLong(int s) {
  CPhrase& start = At(s);
  const int length = start.unitLength;
  std::vector<int> words;
  for (int k = s; k < Size() && static_cast<int>(words.size()) < length; k = NextWord(k)) words.push_back(k);
  const std::string key = JoinCodes(words);
  s_EntryLookup entry = Lookup(key, kMergeScore);
  if (CompareWordsLoose(key, entry.source, 0) != 0) {
    start.unitLength = 0;
    start.unitLength2 = 0;
    return;
  }
  for (int k = static_cast<int>(words.size()) - 1; k >= 1; --k) {
    const int index = words[k];
    const std::string& code = At(index).codes[0];
    if (k == static_cast<int>(words.size()) - 1 && !code.empty() && IsUnitEnd(static_cast<unsigned char>(code[0])))
      continue;
    phrases_.DeletePhrase(index);
  }
  start.Clear();
  SetUnitText(start, entry.source);
  int base = kMergeScore;
  for (int added = 0; added < g_nMaxVariants && !entry.source.empty() && CompareWordsLoose(key, entry.source, 0) == 0;
       ++added) {
    const int score = entry.score - (HasInnerAuxiliaryVerb(entry.target) ? 50 : 0);
    start.AddVariant(entry.target, score, entry.record, entry.type, entry.clen);
    if (services_ == nullptr) break;
    entry.score = added == 0 ? base : --base;
    services_->LookupNextEntry(entry);
  }
  start.unitLength = 0;
  start.unitLength2 = 0;
}

void UnitMerger::MergeUnit(int s) {
  CPhrase& start = At(s);
  const int length = start.unitLength;
  const int following = NextWord(s);
  if (following < Size() && At(following).unitLength >= length) {
    start.unitLength = 0;
    start.unitLength2 = 0;
    return;
  }
  const int after = mode_ == 0 ? s + length : s + start.unitLength2 + 1;
  const int positions = (s == 0 ? 1 : 0) | (s > 0 && !phrases_.IsPunctuationAt(after) ? 2 : 0) |
                        (after >= Size() || phrases_.IsPunctuationAt(after) ? 4 : 0);

  std::vector<int> words{s};
  std::vector<int> passedOver;
  for (int k = s + 1; k < Size() && static_cast<int>(words.size()) < length; ++k) {
    if (Skipped(k)) {
      passedOver.push_back(k);
    } else {
      words.push_back(k);
    }
  }
  std::string key, unitText, wordByWord, unitReading = FirstReading(start);
  std::vector<std::string> readings;
  LinkList links;
  std::string whitespace;
  CFeatureSet features;
  const int record = start.GetVariantCount() > 0 ? start.items.GetAt(1).record : 0;
  // A phrase rule gave the first word the infinitive ("can be found": the
  // modal's verb); the unit keeps it, not the later word's past form.
  const bool ruleInfinitive = start.extra != 0 && start.targetFeatures.GetCount() == 1 &&
                              (start.targetFeatures.GetAt(0) & 0x800010) == 0x800010;
  const CFeatureSet startFeatures = start.targetFeatures;
  for (size_t w = 0; w < words.size(); ++w) {
    CPhrase& word = At(words[w]);
    const int code = std::clamp(start.unitCodes[w], 0, CPhrase::kCodeCount - 1);
    auto append = [](std::string& text, const std::string& part) {
      if (!text.empty()) text += ' ';
      text += part;
    };
    append(key, word.codes[code]);
    append(unitText, word.items.GetSize() > 0 ? word.items.GetAt(0).text : word.codes[0]);
    append(wordByWord, word.GetVariantCount() > 0 ? word.items.GetAt(1).text : std::string());
    const std::string reading = FirstReading(word);
    if (w > 0 && ((reading.size() >= 2 && reading.compare(reading.size() - 2, 2, " N") == 0) || Contains(reading, " N ")) &&
        (Contains(unitReading, ">N") || Contains(unitReading, " A ")))
      unitReading = reading;
    if (!reading.empty()) readings.push_back(reading);
    links.insert(links.end(), word.links.begin(), word.links.end());
    if (w > 0) whitespace += word.spaceBefore + word.spaceAfter;
    if (w < 2) features.AddSet(word.targetFeatures);
  }
  if (IsSourceLanguage("EN") && words.size() > 1) {
    CPhrase& second = At(words[1]);
    const int code = std::clamp(start.unitCodes[1], 0, CPhrase::kCodeCount - 1);
    bool plural = false;
    for (int v = 0; v < features.GetCount(); ++v) plural = plural || (features.GetAt(v) & 0x400) != 0;
    if (second.targetFeatures.GetCount() > 1 && second.codes[code] == "is" && plural) features.ReplaceBits(0x400, 0x200);
  }

  // The later words go; class-P phrases leave the unit: in front of it, or
  // after it in turned order when the unit starts the sentence.
  for (int k = static_cast<int>(words.size()) - 1; k >= 1; --k) phrases_.DeletePhrase(words[k]);
  const int movedCount = static_cast<int>(passedOver.size());
  if (s > 0) {
    for (int k = 0; k < movedCount; ++k) phrases_.MovePhrase(s + 1 + k, s + k);
    s += movedCount;
  } else {
    for (int k = 1; k < movedCount; ++k) phrases_.MovePhrase(1 + k, 1);
  }
  CPhrase& unit = At(s);
  unit.unitLength = 1;
  unit.unitLength2 = 1;
  if (unit.GetVariantCount() > 0 && Contains(unit.items.GetAt(1).classes, "@") && !unit.parseInfo.tags.empty() &&
      !Contains(unitReading, ">N") && Contains(FirstReading(unit), ">N"))
    unitReading += " >N";
  unit.Clear();
  unit.targetFeatures = features;
  bool infinitiveVerb = false;
  for (int v = 0; v < features.GetCount(); ++v)
    infinitiveVerb = infinitiveVerb || (features.GetAt(v) & 0x800010) == 0x800010;
  if (infinitiveVerb) {
    CFeatureSet cleaned;
    for (int v = 0; v < features.GetCount(); ++v) {
      const uint32_t value = features.GetAt(v);
      cleaned.Add((value & 0x10) != 0 ? value & ~0x800000u : value);
    }
    unit.targetFeatures = cleaned;
  }
  if (ruleInfinitive) unit.targetFeatures = startFeatures;
  SetUnitText(unit, unitText);
  unit.spaceAfter += whitespace;

  s_EntryLookup entry = Lookup(key, kMergeScore);
  int base = kMergeScore;
  int innerAuxiliaries = 0;
  for (int added = 0; !entry.source.empty(); ++added) {
    if (added > 0 && (unit.GetVariantCount() - innerAuxiliaries >= g_nMaxVariants - 1 ||
                      CompareWordsLoose(key, entry.source, 0) != 0))
      break;
    const bool inner = HasInnerAuxiliaryVerb(entry.target) != 0;
    int score = entry.score - (inner ? 50 : 0);
    for (char mark : {'"', '@', ';'}) {
      if (!HasPositionMark(entry.type, mark)) continue;
      const int flag = mark == '"' ? 1 : (mark == '@' ? 2 : 4);
      if ((positions & flag) == 0) continue;
      if (mark != '"' || added > 0) score += 1000;
      break;
    }
    unit.untranslated = 0;
    unit.AddVariant(entry.target, score, entry.record, entry.type, entry.clen);
    if (inner) ++innerAuxiliaries;
    if (services_ == nullptr) break;
    entry.score = added == 0 ? base : --base;
    services_->LookupNextEntry(entry);
  }
  unit.AddVariant(wordByWord, kWordByWordScore, record, " ", "\xA7");
  unit.markLast = 1;
  unit.parseInfo.text2.clear();
  std::vector<std::string> unitReadings{unitReading};
  unitReadings.insert(unitReadings.end(), readings.begin(), readings.end());
  unit.parseInfo.tags = unitReadings;
  unit.links = links;
}

void UnitMerger::MergeAll() {
  for (int s = 0; s < Size(); ++s) {
    const int length = At(s).unitLength;
    if (length > kLongestUnit) {
      MergeLong(s);
    } else if (length > 1) {
      MergeUnit(s);
    }
  }
}

void UnitMerger::Run() {
  for (int sweep = 0; sweep < 2; ++sweep) {
    starts_ = services_ != nullptr ? services_->UnitStartsInUse() : nullptr;
    KnowClassP();
    for (int s = 0; s < Size() - 1;) {
      CPhrase& start = At(s);
      if (sweep == 1 && Count(start) > 0) {
        s += Count(start) + 1;
        continue;
      }
      const int run = LongRunProbe(s);
      if (run > kLongestUnit) {
        start.unitLength = run;
        start.unitLength2 = run;
        s += run;
        continue;
      }
      Search(s);
      ++s;
    }
    // A first sweep that found no unit leaves nothing to resolve or merge,
    // and the second would search the same words again to the same end.
    if (sweep == 0 && NoUnitFound()) break;
    ResolveOverlaps();
    classPKnown_ = false;
    MergeAll();
  }
}

}  // namespace

int IsClauseStartAt(const CPhraseArray& phrases, int i) {
  if (i <= 0) return 1;
  if (i >= phrases.GetSize()) return 0;
  std::string code = phrases.GetAt(i - 1).codes[0];
  TrimLeft(code);
  TrimRight(code);
  return code == "," ? 1 : 0;
}

int CheckUnitReadings(CPhraseArray& phrases, const std::vector<int>& indexes, const std::string& classes,
                      std::string& readings) {
  if (Contains(classes, "_")) return -1;
  readings.clear();
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr || !services->HasDependencyParser() || classes.empty()) return -1;
  const bool noun = Contains(classes, "A");
  if (!noun && !Contains(classes, "B") && !Contains(classes, "C")) return -1;
  bool decided = false;
  bool capital = false;
  bool ing = false;
  std::string r;
  for (int index : indexes) {
    if (index < 0 || index >= phrases.GetSize()) continue;
    const CPhrase& phrase = phrases.GetAt(index);
    const std::string& w = phrase.codes[0];
    if (!decided && !w.empty()) {
      capital = IsUpperLetter(static_cast<unsigned char>(w[0]), IsSourceLanguage("RU") ? 1 : 0);
      decided = true;
    }
    const size_t at = w.find("ing");
    if (w.size() > 3 && ((at != std::string::npos && at == w.size() - 3) || w.find("ing ", 1) != std::string::npos))
      ing = true;
    const std::string reading = FirstReading(phrase);
    if (!reading.empty()) {
      if (!r.empty()) r += ' ';
      r += reading;
    }
  }
  if (capital && !noun) return -10;
  readings = r;
  // A verb followed by a preposition with its own object ("hangs on the
  // wall", "sleeping in its room") is a verb and a prepositional phrase,
  // not a verb with its particle ("hang on").
  if (!noun && !Contains(classes, "B") && indexes.size() == 2 && indexes[1] >= 0 &&
      indexes[1] < phrases.GetSize() && Contains(FirstReading(phrases.GetAt(indexes[1])), "PREP"))
    return 0;
  if (ing) return -1;
  if (noun) {
    const size_t firstN = r.find(">N");
    if (firstN != std::string::npos && r.find("NH N", firstN) != std::string::npos) return 1;
    if (Contains(r, " V ") || Contains(r, "VA ")) return 0;
    const size_t lastAmp = r.rfind('&');
    if (lastAmp == std::string::npos) return 1;
    const std::string tail = r.substr(lastAmp);
    return Contains(tail, " A ") || Contains(tail, ">N") || Contains(tail, " EN") ? 0 : 1;
  }
  if (Contains(classes, "B")) {
    if (Contains(r, "PAST")) return -3;
    if (!Contains(r, "VP EN") && (Contains(r, " V ") || Contains(r, "VA "))) return 0;
    const size_t firstAmp = r.find('&');
    if (firstAmp != std::string::npos && Contains(r.substr(firstAmp), " N ")) return 0;
    return 1;
  }
  std::string part = r;
  const size_t amp = part.find('&');
  if (amp != std::string::npos) {
    part = part.substr(amp + 1);
    const size_t second = part.find('&');
    if (second != std::string::npos) part = part.substr(0, second);
  }
  if (Contains(part, " N ")) return Contains(r, "!a") ? 1 : -3;
  if (Contains(part, ">N")) return 0;
  return 1;
}

void MergeMultiWordEntries(CPhraseArray& phrases, int mode) { UnitMerger(phrases, mode).Run(); }

int MatchMultiWordEntries(CPhraseArray& phrases) {
  UnitKeyMemo memo;
  UnitMerger(phrases, 0, &memo).Run();
  UnitMerger(phrases, 1, &memo).Run();
  return 0;
}
