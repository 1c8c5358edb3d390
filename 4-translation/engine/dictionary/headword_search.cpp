// Headword searches: the index seek with its spelling variants, the seek that
// copes with capitals and with words longer than the field, the walk to the
// next candidate, and the word look-ups with their fallbacks.
#include <algorithm>
#include <cstring>
#include <string>

#include "4-translation/engine/dictionary/dictionary_cursor.h"
#include "4-translation/engine/dictionary/dictionary_cursor_internal.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/sort_keys.h"
#include "1-platform/dbase/dbase.h"

using dictionary_cursor::FieldText;
using dictionary_cursor::StartsWith;
using dictionary_cursor::TrimRight;

namespace {

constexpr unsigned char kSharpS = 0xDF;      // ß
constexpr unsigned char kCyrillicYo = 0xB8;  // ё in code page 1251
constexpr unsigned char kCyrillicIe = 0xE5;  // е in code page 1251

std::string_view Trim(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return TrimRight(text.substr(begin));
}

// Walk limit of the candidate walks: counts down once per candidate compared.
class WalkLimit {
 public:
  WalkLimit(bool on, int count) : on_(on), left_(on && count == 0 ? 0 : count + 1) {}
  // False when the walk must stop after this candidate.
  bool Next() {
    if (!on_) return true;
    if (left_ <= 0) return false;
    --left_;
    return true;
  }

 private:
  bool on_;
  int left_;
};

}  // namespace

std::string DictionaryCursor::KeyOf(std::string word) const {
  MakeSortKey(entries_.languageIndex, word, entries_.direction == 0);
  return word;
}

char DictionaryCursor::CapitalCode(std::string& word) const {
  if (word.empty() || !IsUpperChar(static_cast<unsigned char>(word[0]))) return ' ';
  // A Czech or Slovak "CH" is one letter: both capitals are lowered.
  const int language = entries_.languageIndex;
  if (entries_.direction == 1 && (language == 0 || language == 8) && word.size() >= 2 && word[0] == 'C' &&
      word[1] == 'H')
    word[1] = 'h';
  word[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(word[0])));
  if (!entries_.HasLoup()) return ' ';
  return entries_.direction == 1 ? '2' : '1';
}

// German ß and ss, Russian ё and е: the other spelling of the word, when the
// language has one. True when the text was changed.
bool DictionaryCursor::SpellingVariant(std::string& text) const {
  if (entries_.languageIndex == 3) {
    if (text.find(static_cast<char>(kSharpS)) != std::string::npos) {
      std::string out;
      out.reserve(text.size() + 2);
      for (char ch : text) {
        if (static_cast<unsigned char>(ch) == kSharpS)
          out += "ss";
        else
          out += ch;
      }
      text = std::move(out);
      return true;
    }
    std::size_t at = text.find("ss");
    if (at == std::string::npos) return false;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i + 1 < text.size() && text[i] == 's' && text[i + 1] == 's') {
        out += static_cast<char>(kSharpS);
        ++i;
      } else {
        out += text[i];
      }
    }
    text = std::move(out);
    return true;
  }
  if (entries_.languageIndex == 4) {
    const char from = static_cast<char>(
        text.find(static_cast<char>(kCyrillicYo)) != std::string::npos ? kCyrillicYo : kCyrillicIe);
    const char to = static_cast<char>(from == static_cast<char>(kCyrillicYo) ? kCyrillicIe : kCyrillicYo);
    if (text.find(from) == std::string::npos) return false;
    std::replace(text.begin(), text.end(), from, to);
    return true;
  }
  return false;
}

int DictionaryCursor::SeekWord(std::string_view key, int acceptPrefix) {
  DATA4* table = entries_.mainTable;
  if (table == nullptr) return r4eof;
  const Fields& f = F();
  if (entries_.direction == 1) {
    int r = d4seek(table, key);
    return Failed() ? r4eof : r;
  }
  int r = d4seek(table, key);
  if (Failed()) return r4eof;
  if (r == r4success) {
    if (acceptPrefix) return r4success;
    // A key of several words, or a headword equal to the key, is a hit.
    if (key.find(' ', 1) != std::string_view::npos) return r4success;
    if (TrimRight(FieldText(f.angl)) == key) return r4success;
  }
  // Only German and Russian spell a word two ways. Without another spelling
  // the seek above stands: seeking the same key again would find the same
  // place and read the same record.
  if (entries_.languageIndex != kLangGerman && entries_.languageIndex != kLangRussian) return r;
  std::string variant(key);
  SortKeyToText(entries_.languageIndex, variant, true);
  if (!SpellingVariant(variant)) return r;
  r = d4seek(table, KeyOf(std::move(variant)));
  return Failed() ? r4eof : r;
}

void DictionaryCursor::GoHomeRecord(long record) {
  if (GroupMode())
    GoGroupRecord(static_cast<int>(record));
  else
    GoRecord(static_cast<int>(record));
}

void DictionaryCursor::AfterSeek(int r, const std::string& w, char c, bool limitOn, int limitCount) {
  DATA4* table = entries_.mainTable;
  if (Deleted() && !SkipEntries(1)) SkipEntries(-1);
  GoGroupStart();
  if (!entries_.HasLoup() || r != r4success) return;
  // Among the entries that begin with the word, the one whose capital
  // matches the word's.
  const long home = d4recNoLow(table);
  if (!StartsWith(TrimRight(RawHeadword()), w)) return;
  WalkLimit limit(limitOn, limitCount);
  // Only the capital of each entry's headword is asked for, as CapitalCode
  // gives it (the table has its capital codes).
  const char capital = entries_.direction == 1 ? '2' : '1';
  for (;;) {
    const char v = entries_.SourceBeginsUpper() ? capital : ' ';
    const bool begins = StartsWith(Trim(RawHeadword()), w);
    if (begins && v == c) return;
    if (!begins || !limit.Next()) break;
    const long before = d4recNoLow(table);
    SkipEntries(1);
    if (d4recNoLow(table) == before) break;
  }
  GoHomeRecord(home);
}

void DictionaryCursor::WalkLongWord(const std::string& w, const std::string& head, char c, bool limitOn,
                                    int limitCount) {
  DATA4* table = entries_.mainTable;
  const std::string h(TrimRight(RawHeadword()));
  GoGroupStart();
  if (h != head) {
    if (Deleted() && !SkipEntries(1)) SkipEntries(-1);
    GoGroupStart();
    return;
  }
  // The entry whose whole headword equals the word; failing that, the last
  // one that agrees with it as far as both go.
  const bool loup = entries_.HasLoup();
  long taken = -1;
  WalkLimit limit(limitOn, limitCount);
  std::string source, target, type, clen;
  for (;;) {
    entries_.ReadEntry(source, target, type, clen);
    const char v = CapitalCode(source);
    const std::string key(TrimRight(KeyOf(std::move(source))));
    const bool capitalsAgree = !loup || v == c;
    if (capitalsAgree && key == w) {
      taken = d4recNoLow(table);
      break;
    }
    const std::size_t common = std::min(key.size(), w.size());
    if (capitalsAgree && key.compare(0, common, w, 0, common) == 0) taken = d4recNoLow(table);
    if (!limit.Next()) break;
    const long before = d4recNoLow(table);
    SkipEntries(1);
    if (d4recNoLow(table) == before || d4eof(table) || TrimRight(RawHeadword()) != head) break;
  }
  GoGroupStart();
  if (taken != -1) GoGroupRecord(static_cast<int>(taken));
  if (Deleted() && !SkipEntries(1)) SkipEntries(-1);
}

void DictionaryCursor::Search(const std::string& word, int acceptPrefix, bool limitOn, int limitCount,
                              bool storeLength) {
  if (entries_.mainTable == nullptr) return;
  const Fields& f = F();
  std::string lowered = word;
  const char c = CapitalCode(lowered);
  const std::string w = KeyOf(std::move(lowered));
  if (storeLength) candidateLength_ = static_cast<int>(w.size());
  const FIELD4* field = entries_.direction == 1 ? f.csky : f.angl;
  const std::size_t width = field != nullptr ? static_cast<std::size_t>(f4len(field)) : w.size();
  // A word longer than the field is sought by the part of it the field holds.
  const bool longWord = w.size() > width;
  const std::string head =
      longWord ? std::string(TrimRight(std::string_view(w).substr(0, width))) : std::string();
  const int r = SeekWord(longWord ? std::string_view(head) : std::string_view(w), acceptPrefix);
  if (!longWord || r != r4success)
    AfterSeek(r, w, c, limitOn, limitCount);
  else
    WalkLongWord(w, head, c, limitOn, limitCount);
}

void DictionaryCursor::SeekEntry(const std::string& word) {
  Search(word, 0, savedSearchOn != 0, savedSearchCount, true);
}

void DictionaryCursor::FindHeadword(const std::string& word, int acceptPrefix) {
  Search(word, acceptPrefix, searchOn != 0, searchCount, false);
}

int DictionaryCursor::NextCandidateEntry() {
  if (entries_.mainTable == nullptr) return 0;
  F();
  for (;;) {
    if (!(GroupMode() ? StepGroupMember(1) : SkipRecords(1))) return 0;
    // Entries whose first word is much longer than the word sought are no
    // candidates.
    const std::string_view raw = RawHeadword();
    const std::size_t blank = raw.find(' ');
    if (blank == std::string::npos || static_cast<int>(blank) <= candidateLength_ + 4) return 1;
  }
}

int DictionaryCursor::FindWord(const std::string& word, int /*unused*/, int acceptPrefix) {
  if (word.empty() || entries_.mainTable == nullptr) return 0;
  F();
  const int language = entries_.languageIndex;
  const bool useLang = entries_.direction == 0;
  const bool loup = entries_.HasLoup();
  auto toText = [&](std::string key) {
    SortKeyToText(language, key, useLang);
    return key;
  };
  auto lowerAll = [](std::string text) {
    MakeLowerCase(text);
    return text;
  };

  std::string a = word, b = word, c = word;
  bool lowerMode = false;
  if (IsLangUpper(language, static_cast<unsigned char>(word[0]), useLang)) {
    b = lowerAll(word);
    lowerMode = loup && searchOn && searchCount == 0;
    if (lowerMode) a[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(a[0])));
    c = b;
    if (!c.empty()) c[0] = a[0];
  }
  a = KeyOf(a);
  b = KeyOf(b);
  c = KeyOf(c);
  const std::string d = lowerMode ? b : a;

  int budget = static_cast<int>(a.size());
  int firstLength = -1;
  int mode = 0;
  int resultLength = -1;
  std::string lastSought;  // the key of the last search; the same key finds the same entry
  std::string lastHeadKey;
  std::string source, target, type, clen;

  // Seeks A and answers true on a hit, with the result length set.
  auto seek = [&](const std::string& key) {
    FindHeadword(toText(key), acceptPrefix);
    const std::string s(TrimRight(key));
    if (firstLength < 0) firstLength = static_cast<int>(s.size());
    entries_.ReadEntry(source, target, type, clen);
    std::string headword = lowerMode ? lowerAll(source) : source;
    std::string headKey(Trim(KeyOf(headword)));
    lastHeadKey = headKey;
    if (StartsWith(headKey, s)) {
      resultLength = static_cast<int>(s.size());
      return true;
    }
    headword = source;
    if (lowerMode && !headword.empty())
      headword[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(headword[0])));
    headKey = std::string(Trim(KeyOf(headword)));
    if (StartsWith(headKey, s)) {
      resultLength = static_cast<int>(headKey.size());
      return true;
    }
    return false;
  };

  while (!a.empty()) {
    if (a != lastSought) {
      lastSought = a;
      if (seek(a)) break;
      if (language == 3 || language == 4) {
        std::string variant = toText(a);
        if (SpellingVariant(variant)) {
          a = KeyOf(variant);
          lastSought = a;
          firstLength = -1;
          if (seek(a)) break;
        }
      }
    }
    if (!lastHeadKey.empty() && IsLangUpper(language, static_cast<unsigned char>(lastHeadKey[0]), useLang) &&
        mode != 1)
      b = KeyOf(lowerAll(toText(a)));
    if (!b.empty() && mode != 3) {
      if (!c.empty()) {
        a = std::move(c);
        c.clear();
      } else {
        mode = 1;
        a = std::move(b);
        b.clear();
      }
      continue;
    }
    if (mode == 1) {
      mode = 3;
      a = d;
      if (searchOn) budget = searchCount;
    }
    if (searchOn && loup && searchCount != 0) {
      if (budget <= 0) return 0;
      --budget;
    }
    a.pop_back();
  }
  if (resultLength < 0) {
    FindHeadword(word, 0);
    return 0;
  }
  return resultLength == firstLength ? 1 : 0;
}

void DictionaryCursor::FindEditorWord(const std::string& word) {
  if (word.empty() || entries_.mainTable == nullptr) return;
  F();
  const int language = entries_.languageIndex;
  const bool useLang = entries_.direction == 0;
  std::string a = word;
  std::string b;
  const char* langCode = g_pszLangCode != nullptr ? g_pszLangCode : "";
  if (IsUpperLetter(static_cast<unsigned char>(word[0]), 0) && std::strcmp(langCode, "GR") != 0) {
    b = word;
    ToLowerLetters(b.data(), 0);
    b = KeyOf(std::move(b));
  }
  a = KeyOf(std::move(a));
  auto toText = [&](std::string key) {
    SortKeyToText(language, key, useLang);
    return key;
  };
  std::string source, target, type, clen;
  auto hit = [&](const std::string& key) {
    FindHeadword(toText(key), 0);
    entries_.ReadEntry(source, target, type, clen);
    return StartsWith(Trim(KeyOf(source)), TrimRight(key));
  };
  std::string lastSought;
  while (!a.empty()) {
    if (a != lastSought) {
      lastSought = a;
      if (hit(a)) return;
      if (language == 3 || language == 4) {
        std::string variant = toText(a);
        if (SpellingVariant(variant)) {
          a = KeyOf(variant);
          lastSought = a;
          if (hit(a)) return;
        }
      }
    }
    if (!b.empty()) {
      a = std::move(b);
      b.clear();
    } else {
      a.pop_back();
    }
  }
  SeekWord(KeyOf(word), 0);
  GoGroupStart();
}
