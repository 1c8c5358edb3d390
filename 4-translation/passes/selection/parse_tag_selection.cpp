/*
 * Brings the first translation variant of English phrases into line with the class that the syntax
 * parser read for the word. A left-to-right walk turns the first reading in parseInfo.tags into
 * wanted class letters and, when the first variant lacks them, searches the phrase's own variants,
 * then dictionary entries of the same headword, then names. If that fails for a premodifier ending
 * in "s", a second attempt reads the word as a verb and the word before it as a noun. Some steps
 * rewrite the stored tags along with the variant, so later steps meet the new reading.
 */
#include <string>

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/czech_aspect.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/analysis/parse_tags.h"
#include "4-translation/passes/analysis/syntax_analysis.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/regeneration.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/passes/selection/selection_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr char kSectionMark = '\xA7';
constexpr char kNumberAdjectiveMark = '\xE9';  // "é" in the classes of a numeral
constexpr uint32_t kNumberFeature = 8;
constexpr int kParsedNameScore = 21000;
// The number is negative, so a test for record > 0 misses a variant taken from the names; Run and
// Select therefore compare with this value as well and treat such a variant as a dictionary one.
constexpr int kParsedNamesRecord = -154;

bool TagHas(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The pointer leads into the phrase's own tag list. It must not be read again once that list has
// been assigned anew, which Select and Retry do.
const std::string* FirstReading(const CPhrase& phrase) {
  const auto& tags = phrase.parseInfo.tags;
  return tags.empty() ? nullptr : &tags[0];
}

std::string LowerTagWord(std::string text) {
  MakeLowerCase(text);
  return text;
}

// The classes cut before their first '!' and trimmed at the end.
std::string CutClasses(const std::string& classes) {
  // Without a '!' the search gives npos and substr keeps the whole string; "AB !c" comes out as
  // "AB".
  return TrimRightBlanks(classes.substr(0, classes.find('!')));
}

// The second argument is a set of characters, not a substring: "AB" is met by a text that holds
// just one of the two, and an empty set is met by nothing.
bool TagHasCharOf(const std::string& text, const std::string& letters) {
  return text.find_first_of(letters) != std::string::npos;
}

class ParseTagSelection {
 public:
  explicit ParseTagSelection(CPhraseArray& phrases) : run_(phrases), phrases_(phrases) {}

  int Run() {
    for (int i = 0; i < phrases_.GetSize(); ++i) {
      // The shift stands before the test for variants, so a phrase without variants also clears
      // the choice. Retry at i thus finds what was chosen at i - 1 and not something older.
      previousChoice_ = choice_;
      choice_ = 0;
      CPhrase& phrase = phrases_.GetAt(i);
      if (phrase.GetVariantCount() < 1) continue;
      const PhraseVariant v0 = phrase.ReadVariant(0);
      const std::string word = LowerTagWord(phrase.codes[0]);
      const std::string* reading = FirstReading(phrase);

      if (word == "her" && reading != nullptr && TagHas(*reading, "NH PRON SG3")) {
        bool object = true;
        if (i + 1 < phrases_.GetSize()) {
          const std::string* next = FirstReading(phrases_.GetAt(i + 1));
          const std::string nextReading = next != nullptr ? *next : std::string();
          // At the end of the array, or before a word without a reading, nextReading is empty,
          // both searches fail and "her" counts as an object. A premodifier or a noun head after
          // it makes it a possessive, whose variant stays.
          object = !TagHas(nextReading, ">N ") && !TagHas(nextReading, "NH");
        }
        if (object) {
          run_.RewriteFirst(i, {g_bSlovakTarget != 0 ? "jej" : "j\xED", 20000, 0, "&", "O"}, false);
          run_.MarkChanged();
        }
      }

      const bool dictionaryRecord = v0.record > 0 || v0.record == kParsedNamesRecord;
      const bool numberLike = !dictionaryRecord ||
                              v0.classes.find(kNumberAdjectiveMark) != std::string::npos ||
                              (phrase.features.HasBits(kNumberFeature) && reading != nullptr && TagHas(*reading, "NUM"));
      if (numberLike && reading != nullptr && TagHas(*reading, ">N") && !TagHasCharOf(v0.classes, "PN")) {
        // The letter is appended to the classes already there, and the test for 'P' above keeps it
        // from being added twice. The class search below is skipped for such a word.
        PhraseVariant marked = v0;
        marked.classes += 'P';
        run_.RewriteFirst(i, marked, false);
        run_.MarkChanged();
        continue;
      }

      // A translation without any class that the parser reads
      // as a verb and that is a Czech infinitive is the verb: it takes the
      // verb class, so that the synthesis inflects it ("moci" of "can").
      if (reading != nullptr && v0.classes.find_first_not_of(' ') == std::string::npos &&
          TagHas(*reading, " V ") &&
          !g_bSlovakTarget && IsCzechInfinitive(v0.text.substr(0, v0.text.find(' ')))) {
        PhraseVariant verb = v0;
        verb.classes = "C";
        run_.RewriteFirst(i, verb, false);
        run_.MarkChanged();
        continue;
      }
      if (!TagHasCharOf(v0.classes, "ABCPJ") || reading == nullptr) continue;
      const std::string wanted = MapParseTagsToClasses(*reading, v0.classes);
      // Here the wish is sought as one string, while Matches takes its characters singly. With
      // classes "A" and wanted "AB" this test fails, and Select then accepts variant 0 without a
      // change.
      if (wanted.empty() || v0.classes.find(wanted) != std::string::npos) continue;
      bool emptyClassesSeen = false;
      const bool found = Select(i, wanted, emptyClassesSeen);
      if (!found) Retry(i, *reading, wanted, emptyClassesSeen);
    }
    return run_.Changed();
  }

 private:
  // Retry of a premodifier ending in "s": the word as a verb, the word
  // before it as a noun.
  void Retry(int i, const std::string& reading, const std::string& wanted, bool emptyClassesSeen) {
    CPhrase& phrase = phrases_.GetAt(i);
    const std::string& code = phrase.codes[0];
    if (code.empty() || code.back() != 's' || emptyClassesSeen || !TagHas(reading, ">N") || !TagHas(wanted, "B")) return;
    bool unusedSeen = false;
    if (!Select(i, "C", unusedSeen)) return;
    phrase.parseInfo.tags.assign(1, "VA V");
    if (i == 0) return;
    CPhrase& before = phrases_.GetAt(i - 1);
    if (before.parseInfo.tags.empty()) return;
    const std::string& beforeReading = before.parseInfo.tags[0];
    // A copy is needed, because Select may assign new tags to this phrase and so overwrite the
    // string that beforeReading refers to.
    const std::string m = TagHas(beforeReading, ">N") ? "A" : beforeReading;
    const int earlier = previousChoice_;
    if (earlier > 0) ChoosePhraseVariant(run_.Engine(), earlier, i - 1);
    // Select writes choice_ for whichever phrase it is given. The value for i is put aside here
    // and restored at the end, because the next turn of Run moves it to previousChoice_.
    const int keep = choice_;
    choice_ = 0;
    if (Select(i - 1, m, unusedSeen)) {
      before.parseInfo.tags.assign(1, "NH N");
      previousChoice_ = choice_;
    } else if (earlier > 0) {
      ChoosePhraseVariant(run_.Engine(), earlier, i - 1);
    }
    choice_ = keep;
  }

  // A wish such as "!c" is met by classes that lack 'C'. The "!b" wish is left to Select, since
  // meeting it also changes the phrase's tags.
  bool Matches(const std::string& m, const std::string& classes, const std::string& code) const {
    if (TagHas(m, "!c") && classes.find('C') == std::string::npos) return true;
    if (TagHasCharOf(classes, m)) return true;
    return CountWords(code) == 0 && TagHas(m, "!a") && classes.find('A') == std::string::npos;
  }

  // True means that the wish is settled, which includes a first variant that stays as it is; run_
  // alone tells whether something changed. emptyClassesSeen is set but not cleared here, so the
  // caller must start it at false.
  bool Select(int k, const std::string& m, bool& emptyClassesSeen) {
    CPhrase& phrase = phrases_.GetAt(k);
    const PhraseVariant v0 = phrase.ReadVariant(0);
    const bool dictionaryRecord = v0.record > 0 || v0.record == kParsedNamesRecord;
    int highest = 0;
    std::string lookupWord;
    const int count = phrase.GetVariantCount();
    for (int j = 0; j < count; ++j) {
      const PhraseVariant v = phrase.ReadVariant(j);
      const std::string classes = CutClasses(v.classes);
      if (classes.find(kSectionMark) != std::string::npos) continue;
      if (classes.empty()) emptyClassesSeen = true;
      // Such a first variant is kept though it may not match. Returning true also keeps Run from
      // calling Retry.
      if (j == 0 && ((TagHas(m, "B") && classes.find('@') != std::string::npos) || FindEntryMarker(v.marks) >= 0))
        return true;
      // By the time the dictionary is searched this is the best score of the variants not skipped,
      // and a rewritten entry inherits it: scores 300 and 500 give the entry 500. Starting at 0
      // keeps it from being negative.
      if (v.score > highest) highest = v.score;
      bool match = Matches(m, classes, phrase.codes[0]);
      if (!match && TagHas(m, "!b") && classes.find('B') == std::string::npos) {
        phrase.parseInfo.tags.assign(1, "!b");
        match = true;
      }
      if (match) {
        if (j > 0) {
          // Items count from 1 and variants from 0, so variant 2 is item 3. That leaves 0 free in
          // choice_ for "none".
          ChoosePhraseVariant(run_.Engine(), j + 1, k);
          choice_ = j + 1;
          run_.MarkChanged();
        }
        return true;
      }
      // The headword comes from the first unmatched variant whose record can be read, so the
      // lookup below may use another form than the one written in the text. If none can be read,
      // the written form serves.
      if (lookupWord.empty() && v.record > 0 && dictionaryRecord) {
        WordServices* services = GetWordServices(run_.Engine());
        s_EntryLookup entry;
        entry.source = phrase.codes[0];
        if (services != nullptr && services->ReadTranslationEntry(v.record, entry) != 0) lookupWord = entry.source;
      }
    }
    if (lookupWord.empty()) lookupWord = phrase.codes[0];
    const std::string firstClasses = TrimRightBlanks(std::string(LeftTrimmedView(v0.classes)));
    WordServices* services = GetWordServices(run_.Engine());
    if (services == nullptr) return false;
    s_EntryLookup entry;
    services->LookupFirstEntry(lookupWord, entry);
    // The walk ends at an empty source or at the first entry of another headword; case makes no
    // difference.
    while (!entry.source.empty() && CompareWordsNoCase(lookupWord, entry.source, -1, 0) == 0) {
      const std::string clen = TrimRightBlanks(entry.clen);
      bool match = (TagHas(m, "!a") && clen.find('A') == std::string::npos) || TagHasCharOf(clen, m) ||
                   (TagHas(m, "!c") && clen.find('C') == std::string::npos);
      if (!match && TagHas(m, "!b") && clen.find('B') == std::string::npos) {
        phrase.parseInfo.tags.assign(1, "!b");
        match = true;
      }
      if (match) {
        // With old classes "B", an entry of classes "AB" gives true and one of classes "A" gives
        // false.
        const bool note = clen.empty() || (!firstClasses.empty() && clen.find(firstClasses[0]) != std::string::npos);
        run_.RewriteFirst(k, {entry.target, highest, entry.record, entry.type, entry.clen}, note);
        run_.MarkChanged();
        return true;
      }
      services->LookupNextEntry(entry);
    }
    // Names come last, when a 'B' is wanted and neither a variant nor an entry served. They take a
    // fixed score instead of the inherited one.
    if (count > 0 && TagHas(m, "B")) {
      std::string text, code;
      if (services->LookupName(lookupWord, text, code) != 0 && !LeftTrimmedView(text).empty()) {
        const bool note = !firstClasses.empty() && firstClasses[0] == 'B';
        run_.RewriteFirst(
            k, {std::string(LeftTrimmedView(text)), kParsedNameScore, kParsedNamesRecord, "", "B"}, note);
        run_.MarkChanged();
        return true;
      }
    }
    return false;
  }

  // The result is a view into the argument, which must outlive it; callers that keep the text copy
  // it into a string at once.
  static std::string_view LeftTrimmedView(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string_view() : std::string_view(text).substr(first);
  }

  SelectionRun run_;
  CPhraseArray& phrases_;
  int choice_ = 0;          // item chosen for the current phrase (0: none)
  int previousChoice_ = 0;  // ... and for the phrase before it
};

}  // namespace

// Returns 0 without touching the phrases unless the source is English, the direction is forward
// and the owner has a parser. The owner is tested first because its parser is asked for through
// it.
int SelectByParseTags(CPhraseArray& phrases) {
  if (!IsSourceLanguage("EN") || g_bReverseDirection != 0) return 0;
  if (phrases.owner == nullptr || phrases.owner->Parser() == nullptr) return 0;
  return ParseTagSelection(phrases).Run();
}
