#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "2-foundation/find_from_first_character.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_file.h"

namespace {

constexpr int kUnitSize = g_nUnitSize;
// A kept tail of at most a unit and the next unit fit the look-up buffer.
static_assert(2 * kUnitSize <= kLookupBufferSize);
constexpr size_t kMaxTag = 10;
constexpr size_t kMaxBases = 126;
constexpr size_t kMaxFormWithTag = 63;
constexpr int kKeyTextWord = 40;
// Lines passed over one by one before the search tries to leap.
constexpr int kLinesBeforeLeap = 4;

const TagPatternSet& BaseFormPatterns() {
  static const TagPatternSet kCzech("S1s+*S1p+*A1sm*A1sy*A1sx*A1su*A1pm*A1px*P1++*N1px*V0*R+*D*C+");
  static const TagPatternSet kGerman("0*V0*S1s*S1ms*S1fs*S1ns*C+*T+*R*F*P+*A0*Y");
  static const TagPatternSet kOther("0*S*0A*A*P+*C+*R*Y*T+");
  auto codeIs = [](const char* code) {
    return g_pszLangCode[0] != '\0' && (g_pszLangCode[0] & 0xDF) == code[0] &&
           (g_pszLangCode[1] & 0xDF) == code[1] && g_pszLangCode[2] == '\0';
  };
  if (g_nTableSet == 2 || codeIs("SK")) return kCzech;
  if (codeIs("GR")) return kGerman;
  return kOther;
}

// Digits spell the paradigm number after a stem in an analysis line.
bool IsParadigmDigit(char c) { return c >= '0' && c <= '9'; }

// German paradigms give one ending to several tags ("setzt" is 2nd person
// plural and 3rd person singular): its source lexicon reports every tag
// that produces the word, one output line each, so agreement can choose.
bool ReportsEveryReading() {
  return g_nTableSet != 2 && (g_pszLangCode[0] & 0xDF) == 'G' && (g_pszLangCode[1] & 0xDF) == 'R' &&
         g_pszLangCode[2] == '\0';
}

// A paradigm's endings as a line's analysis reads them: the ending, its
// tag (cut to kMaxTag) and whether the tag makes a base form. Read from the
// table once per paradigm and kept while the tables and the base-form
// patterns stay: the same paradigms serve most lexicon lines.
struct ParsedEnding {
  const char* text;
  uint32_t endingSize;
  uint32_t tagOffset;
  uint32_t tagSize;
  bool base;
};

class ParadigmEndings {
 public:
  // The endings of the paradigm in the current tables, in order; none for
  // a number outside the table.
  std::pair<const ParsedEnding*, const ParsedEnding*> Of(int paradigm, const TagPatternSet& patterns) {
    Parsed& parsed = For(CurrentTables(), patterns);
    if (paradigm < 0 || paradigm >= static_cast<int>(parsed.starts.size())) return {nullptr, nullptr};
    if (parsed.starts[paradigm] == kUnread) Read(parsed, paradigm);
    const ParsedEnding* first = parsed.endings.data() + parsed.starts[paradigm];
    return {first, first + parsed.counts[paradigm]};
  }

  // Tables freed and loaded again may sit where the old ones were.
  void Forget() {
    for (Parsed& parsed : kept_) parsed = Parsed{};
    next_ = 0;
  }

 private:
  static constexpr uint32_t kUnread = UINT32_MAX;
  // A translation looks words up in both languages' tables in turn: each
  // keeps its endings instead of parsing them again at every switch.
  static constexpr size_t kKeptTables = 4;

  // The endings read from one set of tables under one set of patterns.
  struct Parsed {
    const MorphTables* tables = nullptr;
    const TagPatternSet* patterns = nullptr;
    const char* endingsData = nullptr;
    size_t endingsSize = 0;
    const unsigned char* paradigmsData = nullptr;
    size_t paradigmsSize = 0;
    std::vector<uint32_t> starts;
    std::vector<uint32_t> counts;
    std::vector<ParsedEnding> endings;

    bool Reads(const MorphTables& t, const TagPatternSet& p) const {
      return &t == tables && &p == patterns && t.endings.data() == endingsData &&
             t.endings.size() == endingsSize && t.paradigms.data() == paradigmsData &&
             t.paradigms.size() == paradigmsSize;
    }
  };

  Parsed& For(const MorphTables& tables, const TagPatternSet& patterns) {
    for (Parsed& parsed : kept_)
      if (parsed.Reads(tables, patterns)) return parsed;
    Parsed& parsed = kept_[next_];
    next_ = (next_ + 1) % kKeptTables;
    parsed.tables = &tables;
    parsed.patterns = &patterns;
    parsed.endingsData = tables.endings.data();
    parsed.endingsSize = tables.endings.size();
    parsed.paradigmsData = tables.paradigms.data();
    parsed.paradigmsSize = tables.paradigms.size();
    parsed.starts.assign(tables.paradigmIndex.size(), kUnread);
    parsed.counts.assign(tables.paradigmIndex.size(), 0);
    parsed.endings.clear();
    return parsed;
  }

  static void Read(Parsed& parsed, int paradigm) {
    parsed.starts[paradigm] = static_cast<uint32_t>(parsed.endings.size());
    parsed.tables->ForEachEnding(paradigm, [&](std::string_view endingString) {
      const size_t star = endingString.find('*');
      ParsedEnding ending{};
      ending.text = endingString.data();
      ending.endingSize = static_cast<uint32_t>(std::min(star, endingString.size()));
      if (star != std::string_view::npos) {
        ending.tagOffset = static_cast<uint32_t>(star + 1);
        ending.tagSize = static_cast<uint32_t>(std::min(endingString.size() - star - 1, kMaxTag));
      }
      ending.base =
          parsed.patterns->Matches(std::string_view(ending.text + ending.tagOffset, ending.tagSize));
      parsed.endings.push_back(ending);
      return true;
    });
    parsed.counts[paradigm] = static_cast<uint32_t>(parsed.endings.size() - parsed.starts[paradigm]);
  }

  std::array<Parsed, kKeptTables> kept_;
  size_t next_ = 0;
};

ParadigmEndings& KeptParadigmEndings() {
  static ParadigmEndings endings;
  return endings;
}

// One lexicon line: collects the word's tag and the entry's base forms.
class LineAnalysis {
 public:
  LineAnalysis(std::string_view word, const TagPatternSet& patterns)
      : word_(word), patterns_(patterns), czech_(g_nTableSet == 2), everyReading_(ReportsEveryReading()) {}

  // False when a part leaves the tag empty: the line then yields nothing.
  bool Run(std::string_view line) {
    size_t i = 0;
    while (i < line.size()) {
      const size_t stemStart = i;
      while (i < line.size() && line[i] != '*' && !IsParadigmDigit(line[i])) ++i;
      const std::string_view stem = line.substr(stemStart, i - stemStart);
      if (i < line.size() && IsParadigmDigit(line[i])) {
        int paradigm = 0;
        for (; i < line.size() && IsParadigmDigit(line[i]); ++i)
          paradigm = std::min(paradigm * 10 + (line[i] - '0'), 0x7FFF);
        if (i < line.size() && line[i] == '*') ++i;
        ParadigmPart(stem, paradigm);
      } else if (i < line.size()) {
        const size_t tagStart = ++i;
        while (i < line.size() && line[i] != '*') ++i;
        TagPart(stem, line.substr(tagStart, std::min(i - tagStart, kMaxTag)));
        if (i < line.size()) ++i;
      }
      if (tag_.empty()) return false;
    }
    return !tag_.empty() && !bases_.empty();
  }

  const std::string& Tag() const { return tag_; }
  // The word's further tags, when every reading is reported.
  const std::vector<std::string>& OtherTags() const { return otherTags_; }
  const std::string& Bases() const { return bases_; }

 private:
  bool Accepted(std::string_view tag) const { return tag_.empty() || (czech_ && patterns_.Matches(tag)); }

  void TakeTag(std::string_view tag) {
    if (Accepted(tag)) {
      tag_.assign(tag);
    } else if (everyReading_ && !tag.empty() && tag != tag_ &&
               std::find(otherTags_.begin(), otherTags_.end(), tag) == otherTags_.end()) {
      otherTags_.emplace_back(tag);
    }
  }

  // A base form given whole, or as a paradigm's stem and ending.
  void AddBase(std::string_view form, std::string_view ending = {}) {
    const size_t added = form.size() + ending.size() + (bases_.empty() ? 0 : 1);
    if (bases_.size() + added > kMaxBases) return;
    if (!bases_.empty()) bases_ += ',';
    bases_ += form;
    bases_ += ending;
  }

  void TagPart(std::string_view stem, std::string_view tag) {
    if (patterns_.Matches(tag)) {
      std::string_view base = stem;
      while (!base.empty() && base.front() == '-') base.remove_prefix(1);
      AddBase(base);
    }
    if (stem == word_) TakeTag(tag);
  }

  // The forms are compared and stored as stem and ending: most endings
  // give neither a base form nor the word, and no form is built for them.
  void ParadigmPart(std::string_view stem, int paradigm) {
    const bool stemStartsWord = word_.starts_with(stem);
    const auto [first, last] = KeptParadigmEndings().Of(paradigm, patterns_);
    for (const ParsedEnding* parsed = first; parsed != last; ++parsed) {
      const std::string_view ending(parsed->text, parsed->endingSize);
      const std::string_view tag(parsed->text + parsed->tagOffset, parsed->tagSize);
      if (stem.size() + ending.size() + tag.size() > kMaxFormWithTag) return;
      if (parsed->base) AddBase(stem, ending);
      if (stemStartsWord && word_.size() == stem.size() + ending.size() && word_.ends_with(ending)) TakeTag(tag);
    }
  }

  std::string_view word_;
  const TagPatternSet& patterns_;
  bool czech_;
  bool everyReading_;
  std::string tag_;
  std::vector<std::string> otherTags_;
  std::string bases_;
};

// Appends "line*tag*bases\n" when it fits, and the same for each further
// tag; returns the lines added.
int AppendLine(std::string_view line, std::string_view word, char* out, int capacity, int& used) {
  LineAnalysis analysis(word, BaseFormPatterns());
  if (!analysis.Run(line)) return 0;
  int added = 0;
  auto append = [&](std::string_view tag) {
    const size_t needed = line.size() + tag.size() + analysis.Bases().size() + 3;
    if (used + needed >= static_cast<size_t>(capacity)) return false;
    char* p = out + used;
    auto put = [&p](std::string_view text) {
      std::memcpy(p, text.data(), text.size());
      p += text.size();
    };
    put(line);
    *p++ = '*';
    put(tag);
    *p++ = '*';
    put(analysis.Bases());
    *p++ = '\n';
    *p = '\0';
    used = static_cast<int>(p - out);
    ++added;
    return true;
  };
  if (!append(analysis.Tag())) return 0;
  for (const std::string& tag : analysis.OtherTags())
    if (!append(tag)) break;
  return added;
}

// The lexicon's lines are sorted, and a line of the word is a run of the
// word's letters ended by a digit, a star or the line's end. A line that
// first differs from the word at `k` by a letter ranked higher, where the
// word has only letters from `from` to `k`, sorts after every line of the
// word: the search is over.
bool SortsPastWord(std::string_view line, std::string_view word, size_t from, size_t k) {
  if (k >= line.size() || k >= word.size()) return false;
  if (LexiconRank(static_cast<unsigned char>(line[k])) <= LexiconRank(static_cast<unsigned char>(word[k])))
    return false;
  for (size_t i = from; i < k; ++i)
    if (LexiconRank(static_cast<unsigned char>(word[i])) == 0) return false;
  return true;
}

// Where a search may leap ahead in the sorted lexicon. Lines key by their
// first five letters. A word of letters alone is answered only by lines
// whose letters before a paradigm or tag are the word's first L letters (L
// from the searched prefix's length up), keyed K(L) = the key of those
// letters; they all sort before any line that ends the search. Past a line
// keyed k, the lines keyed below the least of these at or above k change
// nothing: the search skips the units that hold only such lines. Past the
// last of them (K(5), or K of the whole word when shorter) it is over.
class LexiconLeap {
 public:
  static constexpr int32_t kOver = -2;

  LexiconLeap(std::string_view keyText, size_t prefixLetters) : keyText_(keyText), from_(prefixLetters) {}

  // The position of a later unit to read on from, past the line
  // `passedLine` (a line break and the line), when the units before it
  // hold nothing the search needs; -1 when every unit must be read, kOver
  // when nothing further can be the word's.
  int32_t Target(std::string_view passedLine, int32_t nextPosition) {
    uint32_t sought = 0;
    const Next next = Sought(passedLine, &sought);
    if (next != Next::kLeap) return next == Next::kOver ? kOver : -1;
    int32_t position = 0;
    if (!FindPackedUnitBelowKey(sought, &position) || position <= nextPosition) return -1;
    return position;
  }

  // A line break at or past `from` (the break before a passed line) from
  // which the search may go on in `data`: the lines in between key below
  // anything it needs; npos when nothing further can be the word's. `end`
  // is the last break of the data; only whole lines before it are read.
  size_t Within(std::string_view data, size_t from, size_t end) {
    const size_t lineEnd = std::min(data.find('\n', from + 1), data.size());
    uint32_t sought = 0;
    const Next next = Sought(data.substr(from, lineEnd - from), &sought);
    if (next == Next::kOver) return std::string_view::npos;
    if (next != Next::kLeap || end <= from + kNearBytes) return from;
    // `lo` is a break whose line keys below `sought`; every break from
    // `hi` to `end` has a line keyed at or above it.
    size_t lo = from;
    size_t hi = end;
    while (hi - lo > kNearBytes) {
      const size_t middle = lo + (hi - lo) / 2;
      const void* found = std::memchr(data.data() + middle, '\n', hi - middle);
      if (found == nullptr) {
        hi = middle;
        continue;
      }
      const size_t at = static_cast<size_t>(static_cast<const char*>(found) - data.data());
      const size_t keyed = std::min(data.size() - at, kKeyLetters + 1);
      if (g_pfnLexiconKey(data.data() + at, static_cast<int>(keyed)) < sought)
        lo = at;
      else
        hi = at;
    }
    return lo;
  }

 private:
  enum class Next { kRead, kLeap, kOver };

  // kLeap with the least key above that of `passedLine` a needed line may
  // have; kRead when lines keyed as it is may be needed.
  Next Sought(std::string_view passedLine, uint32_t* sought) {
    if (!Prepare()) return Next::kRead;
    const uint32_t passed = g_pfnLexiconKey(passedLine.data(), static_cast<int>(passedLine.size()));
    for (size_t i = 0; i < count_; ++i) {
      if (keys_[i] < passed) continue;
      *sought = keys_[i];
      return keys_[i] == passed ? Next::kRead : Next::kLeap;
    }
    return Next::kOver;
  }

  // Reads the keys at the first leap asked for: most searches end in the
  // first unit.
  bool Prepare() {
    if (state_ == State::kUnknown) {
      state_ = State::kUnusable;
      const std::string_view word = keyText_.substr(1);
      for (char c : word)
        if (LexiconRank(static_cast<unsigned char>(c)) == 0) return false;
      if (from_ == 0 || from_ > word.size()) return false;
      const size_t to = std::min<size_t>(word.size(), kKeyLetters);
      for (size_t letters = std::min(from_, to); letters <= to; ++letters)
        keys_[count_++] = g_pfnLexiconKey(keyText_.data(), static_cast<int>(letters + 1));
      state_ = State::kUsable;
    }
    return state_ == State::kUsable;
  }

  static constexpr size_t kKeyLetters = 5;
  // Lines this close are read one by one.
  static constexpr size_t kNearBytes = 96;
  enum class State { kUnknown, kUsable, kUnusable };
  std::string_view keyText_;
  size_t from_;
  State state_ = State::kUnknown;
  std::array<uint32_t, kKeyLetters + 1> keys_{};
  size_t count_ = 0;
};

// Whether the open lexicon can be searched for the word at all.
bool LexiconSearchable(std::string_view input) {
  return MorphLookupBuffer() != nullptr && g_bLexiconOpen && !(g_nLexiconMode == 1 && g_bSourceOnly) &&
         !input.empty();
}

// The form the lexicon is searched with: the caller's word cut to
// kMaxAnalyzedWord, padded with '-' to three and lowered. Nothing else of
// the word shapes an answer.
std::string LexiconSearchForm(std::string_view input) {
  input = input.substr(0, kMaxAnalyzedWord);
  std::string word;
  if (input.size() < 3) word.assign(3 - input.size(), '-');
  word += input;
  // Russian words are lowered through the case pair that holds every
  // Cyrillic capital: the first pair leaves Ч and Я as they are.
  const int casePair = g_nLangKind == 3 && g_nTableSet == 1 ? 1 : 0;
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), casePair));
  return word;
}

// Searches the lexicon for a form made by LexiconSearchForm. `readFailed`
// tells a search cut short by data that could not be read from one that
// found what the lexicon holds.
int16_t LookUpSearchForm(const std::string& word, char* out, int capacity, bool& readFailed) {
  readFailed = false;
  char* buffer = MorphLookupBuffer();
  const int n = std::max<int>(GetStemLength(word), 3);
  std::string keyText = "\n";
  keyText += std::string_view(word).substr(0, kKeyTextWord);
  const uint32_t key = g_pfnLexiconKey(keyText.data(), std::min(n + 1, static_cast<int>(keyText.size())));

  // A unit is at most kUnitSize bytes; a NUL inside one ends its text.
  int32_t position = 0;
  uint16_t decoded = 0;
  if (!ReadPackedUnitByKey(key, &position, buffer, &decoded)) {
    readFailed = true;
    return 0;
  }
  const size_t unitLength = std::min<size_t>(decoded, kUnitSize);
  buffer[unitLength] = '\0';
  size_t length = strnlen(buffer, unitLength);
  int32_t nextPosition = position + kUnitSize;
  bool atEnd = length < static_cast<size_t>(kUnitSize);

  std::string prefix = "\n";
  prefix += std::string_view(word).substr(0, std::min(n, 4));
  const char* firstLine = static_cast<const char*>(std::memchr(buffer, '\n', length));
  size_t scan = firstLine ? static_cast<size_t>(firstLine - buffer) : length;
  LexiconLeap leap(keyText, prefix.size() - 1);
  int passedOver = 0;
  size_t lastBreak = std::string_view::npos;  // of the data as read; found when first needed
  // A unit read afresh starts with lines keyed below the word's, as a rule.
  bool freshUnit = true;
  int used = 0;
  int16_t lines = 0;
  for (;;) {
    const std::string_view data(buffer, length);
    if (freshUnit) {
      freshUnit = false;
      if (lastBreak == std::string_view::npos) lastBreak = data.rfind('\n');
      if (lastBreak != std::string_view::npos && lastBreak > scan) {
        const size_t resume = leap.Within(data, scan, lastBreak);
        if (resume == std::string_view::npos) break;
        scan = resume;
      }
    }
    size_t keep = std::string_view::npos;  // where the unread tail starts when more data is needed
    const size_t hit = FindFromFirstCharacter(data, prefix, scan);
    if (hit != std::string_view::npos) {
      size_t lineEnd = data.find('\n', hit + 1);
      if (lineEnd == std::string_view::npos && !atEnd) {
        keep = hit;
      } else {
        if (lineEnd == std::string_view::npos) lineEnd = length;
        const std::string_view line = data.substr(hit + 1, lineEnd - hit - 1);
        size_t k = prefix.size() - 1;
        while (k < word.size() && k < line.size() && word[k] == line[k]) ++k;
        if (k >= line.size() || LexiconRank(static_cast<unsigned char>(line[k])) == 0)
          lines += static_cast<int16_t>(AppendLine(line, word, out, capacity, used));
        else if (SortsPastWord(line, word, prefix.size() - 1, k))
          break;
        scan = lineEnd;
        // A run of lines passed over may go on far: leap within the data.
        if (++passedOver >= kLinesBeforeLeap) {
          passedOver = 0;
          if (lastBreak == std::string_view::npos) lastBreak = data.rfind('\n');
          if (lastBreak != std::string_view::npos && lastBreak > lineEnd) {
            const size_t resume = leap.Within(data, hit, lastBreak);
            if (resume == std::string_view::npos) break;
            scan = std::max(scan, resume);
          }
        }
        continue;
      }
    } else {
      if (atEnd) break;
      const size_t last = data.rfind('\n');
      if (last == std::string_view::npos) break;
      const size_t previous = last == 0 ? std::string_view::npos : data.rfind('\n', last - 1);
      // A line that ranks equal to the word is one of its own ("svěř21" for
      // "svěř"): more of them may follow in the next unit.
      if (previous != std::string_view::npos &&
          CompareLexiconText(data.substr(previous + 1, last - previous - 1), word) > 0)
        break;  // the lexicon has passed the word
      keep = last;
    }

    // More data. Past the last whole line the search may leap ahead...
    const size_t passed = keep == 0 ? std::string_view::npos : data.rfind('\n', keep - 1);
    if (passed != std::string_view::npos) {
      const int32_t leapTo = leap.Target(data.substr(passed, keep - passed), nextPosition);
      if (leapTo == LexiconLeap::kOver) break;
      if (leapTo >= 0) {
        uint16_t copied = 0;
        if (!ReadPackedData(leapTo, kUnitSize, buffer, &copied)) {
          readFailed = true;
          break;
        }
        buffer[copied] = '\0';
        length = strnlen(buffer, copied);
        lastBreak = std::string_view::npos;
        if (length == 0) break;  // the end of the lexicon
        nextPosition = leapTo + kUnitSize;
        atEnd = length < static_cast<size_t>(kUnitSize);
        const char* lineBreak = static_cast<const char*>(std::memchr(buffer, '\n', length));
        scan = lineBreak ? static_cast<size_t>(lineBreak - buffer) : length;
        freshUnit = true;
        continue;
      }
    }
    // ...or keeps the unread tail and reads the next unit behind it.
    const size_t tail = length - keep;
    if (tail > static_cast<size_t>(kUnitSize)) break;
    std::memmove(buffer, buffer + keep, tail);
    uint16_t copied = 0;
    if (!ReadPackedData(nextPosition, kUnitSize, buffer + tail, &copied)) {
      readFailed = true;
      break;
    }
    buffer[tail + copied] = '\0';
    const size_t got = strnlen(buffer + tail, copied);
    if (got == 0) break;  // the end of the lexicon
    nextPosition += kUnitSize;
    atEnd = got < static_cast<size_t>(kUnitSize);
    length = tail + got;
    lastBreak = std::string_view::npos;
    scan = 0;
  }
  return lines;
}

// Hashes and compares a word without making a string of it.
struct WordHash {
  using is_transparent = void;
  size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
};
using WordResults = std::unordered_map<std::string, std::pair<std::string, int16_t>, WordHash, std::equal_to<>>;

// What shapes an answer besides the word: the lexicon, the table set, the
// language (its lowering) and the room given. A closed lexicon
// answers nothing and is not asked.
struct AnalysisSetup {
  int lexiconMode = 0;
  int tableSet = 0;
  int languageKind = 0;
  int capacity = 0;
  bool operator==(const AnalysisSetup&) const = default;
};

// Far more distinct words than a long document holds.
constexpr size_t kMaxMemoWords = 200000;
// What the kept answers may take, their words included; a long document's
// words need a few megabytes.
constexpr size_t kMaxMemoBytes = 32u << 20;
// Far more set-ups than the callers use.
constexpr size_t kMaxSetups = 16;

// Results of earlier look-ups: a text repeats its words, and the passes ask
// for the same word several times. Valid for one morphology set-up and one
// state of the packed data. One table per set-up (a handful: the callers'
// buffer sizes), keyed by the word as asked: a hit builds no key. When full
// it starts again.
struct AnalysisMemo {
  bool enabled = true;
  uint32_t generation = 0;
  std::vector<std::pair<AnalysisSetup, WordResults>> tables;
  size_t words = 0;
  size_t bytes = 0;
  size_t wordLimit = kMaxMemoWords;
};

AnalysisMemo& Memo() {
  static AnalysisMemo memo;
  return memo;
}

}  // namespace

void ForgetWordAnalyses() {
  KeptParadigmEndings().Forget();
  std::vector<std::pair<AnalysisSetup, WordResults>>().swap(Memo().tables);
  Memo().words = 0;
  Memo().bytes = 0;
}

void SetWordAnalysisMemoEnabled(bool enabled) {
  Memo().enabled = enabled;
  ForgetWordAnalyses();
}

void SetWordAnalysisMemoLimit(size_t words) {
  Memo().wordLimit = words == 0 ? kMaxMemoWords : words;
  ForgetWordAnalyses();
}

size_t KeptWordAnalyses() { return Memo().words; }

int16_t AnalyzeWord(std::string_view input, char* out, int capacity) {
  if (out == nullptr || capacity <= 0) return 0;
  out[0] = '\0';
  if (!LexiconSearchable(input)) return 0;
  bool readFailed = false;
  AnalysisMemo& memo = Memo();
  if (!memo.enabled) return LookUpSearchForm(LexiconSearchForm(input), out, capacity, readFailed);
  if (memo.generation != PackedDataGeneration()) {
    ForgetWordAnalyses();
    memo.generation = PackedDataGeneration();
  }
  const AnalysisSetup setup{g_nLexiconMode, g_nTableSet, g_nLangKind, capacity};
  auto table = std::find_if(memo.tables.begin(), memo.tables.end(),
                            [&setup](const auto& entry) { return entry.first == setup; });
  if (table != memo.tables.end()) {
    const auto found = table->second.find(input);
    if (found != table->second.end()) {
      const std::string& text = found->second.first;
      std::memcpy(out, text.c_str(), text.size() + 1);
      return found->second.second;
    }
  }
  const int16_t lines = LookUpSearchForm(LexiconSearchForm(input), out, capacity, readFailed);
  // Data that could not be read is no answer: the next ask reads again.
  if (readFailed) return lines;
  const size_t cost = input.size() + std::strlen(out) + sizeof(WordResults::value_type);
  // A caller that varied its room at every call would otherwise add a table
  // each time.
  if (memo.words >= memo.wordLimit || memo.bytes + cost > kMaxMemoBytes ||
      (table == memo.tables.end() && memo.tables.size() >= kMaxSetups)) {
    ForgetWordAnalyses();
    table = memo.tables.end();
  }
  if (table == memo.tables.end()) table = memo.tables.insert(memo.tables.end(), {setup, WordResults{}});
  table->second.emplace(std::string(input), std::make_pair(std::string(out), lines));
  ++memo.words;
  memo.bytes += cost;
  return lines;
}
