#include "4-translation/passes/driver/tokenizer.h"

#include <algorithm>
#include <array>
#include <string>

#include "2-foundation/command_option.h"
#include "2-foundation/file_path_token.h"
#include "2-foundation/format_placeholder.h"
#include "2-foundation/format_record.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/driver/char_sets.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/pass_table.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// 0xA0 is the no-break space in all three code pages. Czech typesetting puts
// one after every one-letter preposition ("v\xA0souboru"); read as part of
// the word it hides the preposition and the noun from the dictionary.
constexpr std::string_view kTokenDelimiters = " \t\r\n\xA0";
constexpr char kNoBreakSpace = '\xA0';

// A set of bytes as a table: the scans below test every character of the
// text, and a search of the set's string for each costs a call per byte.
using TokenizerByteSet = std::array<bool, 256>;
constexpr TokenizerByteSet TokenizerSetOf(std::string_view chars) {
  TokenizerByteSet set{};
  for (const char ch : chars) set[static_cast<unsigned char>(ch)] = true;
  return set;
}
constexpr TokenizerByteSet kTokenDelimiterSet = TokenizerSetOf(kTokenDelimiters);
constexpr TokenizerByteSet kPieceDelimiterSet = TokenizerSetOf(kPieceDelimiters);
constexpr TokenizerByteSet kSplitWordSet = TokenizerSetOf(kSplitWordChars);

// The first position from FROM on whose byte is (IN_SET) or is not in SET;
// npos when there is none.
size_t TokenizerScan(std::string_view text, size_t from, const TokenizerByteSet& set, bool inSet) {
  for (size_t i = from; i < text.size(); ++i) {
    if (set[static_cast<unsigned char>(text[i])] == inSet) return i;
  }
  return std::string_view::npos;
}

// The spacing kept around a token, with a no-break space written as a plain
// one: the translation is set anew and the break no longer sits where it was.
std::string PlainSpacing(std::string_view spacing) {
  std::string plain(spacing);
  std::replace(plain.begin(), plain.end(), kNoBreakSpace, ' ');
  return plain;
}
constexpr size_t kWholeTokenLimit = 10;

// A whole token keeps all its characters as code 0. Keeping only the first
// ten and passing the rest through as whitespace would print that rest
// untouched even where the word itself is masked as untranslated.
void SetWholeToken(CPhrase& phrase, std::string_view token, int run) {
  phrase.SetToken(token, 0, run);
  if (token.size() > kWholeTokenLimit) {
    phrase.spaceAfter.erase(0, token.size() - kWholeTokenLimit);
    phrase.codes[0].assign(token);
  }
}

// Address mode: an earlier '.' glued to the following text ("www.x.cz").
bool IsAddressMode(CPhraseArray& phrases) {
  const int count = phrases.GetSize();
  for (int i = 0; i < count; ++i) {
    const CPhrase& phrase = phrases.GetAt(i);
    if (phrase.codes[0] != "." || !phrase.spaceAfter.empty()) continue;
    if (i == count - 1 || phrases.GetAt(i + 1).spaceBefore.empty()) return true;
  }
  return false;
}

bool IsDictionaryForm(CPhraseArray& phrases, const std::string& word) {
  const auto& find = ActivePassTable().FindEntryOfInflectedForm;
  if (!find) return false;
  if (find(phrases, word)) return true;
  std::string lower = word;
  MakeLowerCase(lower);
  return lower != word && find(phrases, lower);
}

// A program's or command's name joined by hyphens ("systemd-analyze",
// "dpkg-reconfigure", "x86-64"): small letters and digits only, and a part
// mixes letters with digits or is no word of the dictionary. It stays one
// token, written as it stands; "read-only" and "user-defined" are words
// and still split, as do words with a prefix the dictionary lacks alone
// ("non-free", "re-run").
bool IsHyphenatedProgramName(CPhraseArray& phrases, const std::string& word) {
  // Sorted: the look-up halves the list.
  static const char* const kEnglishHyphenPrefixes[] = {"anti", "co",   "counter", "de",   "inter", "multi",
                                                       "non",  "post", "pre",     "pro",  "re",    "self",
                                                       "semi", "sub",  "un",      nullptr};
  if (word.empty() || word.front() == '-' || word.back() == '-' || word.find('-') == std::string::npos ||
      word.find("--") != std::string::npos)
    return false;
  if (IsInSortedList(std::string_view(word).substr(0, word.find('-')), kEnglishHyphenPrefixes)) return false;
  const auto plain = [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-';
  };
  if (!std::all_of(word.begin(), word.end(), plain)) return false;
  size_t from = 0;
  while (from < word.size()) {
    size_t to = word.find('-', from);
    if (to == std::string::npos) to = word.size();
    const std::string part = word.substr(from, to - from);
    const bool letters = part.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
    const bool digits = part.find_first_of("0123456789") != std::string::npos;
    if ((letters && digits) || (letters && !IsDictionaryForm(phrases, part))) return true;
    from = to + 1;
  }
  return false;
}

int HyphenSetting(const CPhraseArray& phrases) {
  const int split = phrases.owner != nullptr ? phrases.owner->GetSplitOption() : 0;
  return !IsReverseDirection() && IsSourceLanguage("EN") && split == 0 ? 1 : 0;
}

// Czech text names encodings, buses, packages and options by hyphenated
// Latin names ("UTF-8", "D-Bus", "debian-installer", "old-files-age"):
// letters without accents and digits, and a part has digits, is a capital
// letter alone or is no Czech word. Cut at the hyphen they read "UTF- 8";
// kept whole they pass through as written. Czech compounds still split:
// their parts carry accents or are Czech words ("česko-anglický").
bool IsHyphenatedCzechName(CPhraseArray& phrases, const std::string& word) {
  if (!IsReverseDirection() || !IsSourceLanguage("EN")) return false;
  if (phrases.owner != nullptr && phrases.owner->GetSplitOption() != 0) return false;
  if (word.size() < 3 || word.front() == '-' || word.back() == '-' || word.find('-') == std::string::npos ||
      word.find("--") != std::string::npos)
    return false;
  const auto plain = [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-';
  };
  if (!std::all_of(word.begin(), word.end(), plain)) return false;
  // A small letter before the hyphen makes a Czech word ("e-mailovou",
  // "n-tice"), left to the dictionary's compounds.
  if (word[1] == '-' && word[0] >= 'a' && word[0] <= 'z') return false;
  bool letters = false, name = false;
  size_t from = 0;
  while (from < word.size()) {
    size_t to = word.find('-', from);
    if (to == std::string::npos) to = word.size();
    const std::string_view part = std::string_view(word).substr(from, to - from);
    const bool partLetters = std::any_of(part.begin(), part.end(), [](char ch) { return ch > '9'; });
    letters |= partLetters;
    if (!name) {
      name = !partLetters || part.find_first_of("0123456789") != std::string_view::npos ||
             (part.size() == 1 && part[0] >= 'A' && part[0] <= 'Z') ||
             !IsDictionaryForm(phrases, std::string(part));
    }
    from = to + 1;
  }
  return letters && name;
}

// The length of a Russian word that a number follows without a space
// ("\xD4\xC0\xC9\xCB\xCE\xCC1", a placeholder of a command's help), 0 for
// any other text: two Cyrillic letters at least (code page 1251), then
// digits to the piece's end. Latin names with a number ("ext4") stay whole.
size_t RussianWordBeforeNumber(std::string_view text) {
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return 0;
  const auto cyrillic = [](char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;  // А-я, Ё, ё
  };
  size_t letters = 0;
  while (letters < text.size() && cyrillic(text[letters])) ++letters;
  size_t digits = letters;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  const bool pieceEnds = digits == text.size() || IsInSet(kPieceDelimiters, text[digits]);
  return letters >= 2 && digits > letters && pieceEnds ? letters : 0;
}

// Characters that may open a word before an option ("(--all)", "'-v'"),
// with the low and angle quotes the code pages share (0x82, 0x84, 0x8B,
// 0xAB: "\x84%s").
constexpr std::string_view kOptionOpeners = "([{\"'<\x82\x84\x8B\xAB";

size_t RunLength(std::string_view text, bool inside, std::string_view set) {
  size_t n = 0;
  while (n < text.size() && IsInSet(set, text[n]) == inside) ++n;
  return n;
}

}  // namespace

int RunIndexAt(const CFormatArray* runs, int flags, int position) {
  if ((flags & 2) == 0 || runs == nullptr || runs->IsEmpty()) return -1;
  long long start = runs->GetAt(0).start;
  for (int k = 0; k < runs->GetSize(); ++k) {
    const s_Format& run = runs->GetAt(k);
    const long long length = static_cast<long long>(run.end) - run.start;
    if (length > 0) {
      if (position >= start && position < start + length) return k;
      start += length;
    }
  }
  return -1;
}

int IsSplittableToken(std::string_view token) {
  // The token without its trailing punctuation, two characters kept.
  std::string_view trimmed = token;
  while (trimmed.size() > 2 && IsPunctuationChar(static_cast<unsigned char>(trimmed.back())))
    trimmed.remove_suffix(1);
  if (trimmed.size() >= 50) return 0;
  if (RussianWordBeforeNumber(trimmed) > 0) return 1;
  int run = 0;
  int isolated = 0;
  for (char ch : trimmed) {
    const unsigned char lower = ToLowerLetter(static_cast<unsigned char>(ch), 0);
    if (kSplitWordSet[lower]) {
      ++run;
    } else {
      if (run < 2) ++isolated;
      run = 0;
    }
  }
  if (isolated > 3) return 0;
  if (trimmed.size() > 3) return 1;
  return isolated > 1 ? 0 : 1;
}

int NextPieceLength(CPhraseArray& phrases, std::string_view text, int mode) {
  if (text.empty()) return 0;
  if (text.size() >= 2 && text.front() == '&' && text.back() == ';') return static_cast<int>(text.size());
  // The word is looked up on its own and the number follows it glued.
  if (const size_t word = RussianWordBeforeNumber(text); word > 0) return static_cast<int>(word);

  // The address test reads the whole sentence so far: asked once, and only
  // where a piece is not plainly whole.
  int addressSeen = -1;
  const auto address = [&] {
    if (addressSeen < 0) addressSeen = (mode & kFirstPiece) == 0 && IsAddressMode(phrases) ? 1 : 0;
    return addressSeen == 1;
  };
  // Without a delimiter the piece is the whole text, found in the
  // dictionary or not: most words are spared the look-up. An address's
  // own characters still stand apart at its start.
  if (TokenizerScan(text, 0, kPieceDelimiterSet, true) == std::string_view::npos &&
      (!IsInSet(kAddressChars, text[0]) || !address()))
    return static_cast<int>(text.size());

  const int hyphen = HyphenSetting(phrases);
  std::string working(text);
  std::string_view delimiters = kPieceDelimiters;
  int attemptMode = mode;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const size_t firstHyphen = working.find('-');
    delimiters = kPieceDelimiters;
    if (hyphen == 1 && !working.empty() &&
        (firstHyphen == std::string::npos || (firstHyphen != 0 && (attemptMode & kFirstSplitToken) == 0 &&
                                              IsUpperLetter(static_cast<unsigned char>(working[0]), 0)))) {
      delimiters = kPieceDelimitersNoHyphen;
    }
    if (IsDictionaryForm(phrases, working)) return static_cast<int>(working.size());
    if (hyphen == 1 && IsHyphenatedProgramName(phrases, working)) return static_cast<int>(working.size());
    if (hyphen == 0 && IsHyphenatedCzechName(phrases, working)) return static_cast<int>(working.size());
    size_t kept = working.size();
    while (kept > 0 && IsInSet(delimiters, working[kept - 1])) --kept;
    if (kept == working.size() || kept == 0) break;
    working.resize(kept);
    attemptMode &= ~kFirstSplitToken;
  }

  size_t length;
  if (!address()) {
    length = RunLength(text, IsInSet(delimiters, text[0]), delimiters);
  } else if (IsInSet(kAddressChars, text[0])) {
    length = RunLength(text, true, kAddressChars);
  } else {
    length = RunLength(text, IsInSet(kAddressPunctuation, text[0]), kAddressPunctuation);
  }
  return static_cast<int>(length);
}

namespace {

// The length of a command's option, a file path or a message's placeholder
// at the start of the text.
size_t TypedNameLength(std::string_view text) {
  if (const size_t option = CommandOptionLength(text); option > 0) return option;
  if (const size_t path = FilePathLength(text); path > 0) return path;
  return FormatPlaceholderLength(text);
}

// The next piece, with a command's option, a file path or a placeholder
// whole where a word starts (at the token's start or after an opening
// bracket or quote) and the brackets or quotes before it cut off on their
// own. A placeholder may open with a brace itself ("'{0}'").
size_t OptionAwarePieceLength(CPhraseArray& phrases, std::string_view text, int mode, bool wordStart) {
  if (wordStart) {
    if (const size_t typed = TypedNameLength(text); typed > 0) return typed;
  }
  const size_t openers = RunLength(text, true, kOptionOpeners);
  for (size_t cut = 1; cut <= openers; ++cut) {
    if (TypedNameLength(text.substr(cut)) > 0) return cut;
  }
  return static_cast<size_t>(NextPieceLength(phrases, text, mode));
}

// A token that opens with a placeholder, after any brackets or quotes
// ("\"%s\":"), is cut so that the placeholder stands alone: kept whole it
// would be an unknown word, put in capitals where the user wants those.
bool OpensWithPlaceholder(std::string_view token) {
  const size_t openers = RunLength(token, true, kOptionOpeners);
  for (size_t cut = 0; cut <= openers; ++cut) {
    if (FormatPlaceholderLength(token.substr(cut)) > 0) return true;
  }
  return false;
}

}  // namespace

void Tokenize(CPhraseArray& phrases, std::string_view text, const CFormatArray* runs, int flags) {
  size_t previousEnd = 0;
  bool splitSeen = false;
  for (;;) {
    const size_t start = TokenizerScan(text, previousEnd, kTokenDelimiterSet, false);
    if (start == std::string_view::npos) break;
    size_t end = TokenizerScan(text, start, kTokenDelimiterSet, true);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view token = text.substr(start, end - start);

    CPhrase* phrase = &phrases.AddPhrase();
    if (start > previousEnd) phrase->spaceBefore.append(PlainSpacing(text.substr(previousEnd, start - previousEnd)));

    if (IsSplittableToken(token) || OpensWithPlaceholder(token)) {
      const int mode = (splitSeen ? 0 : kFirstSplitToken) | kFirstPiece;
      splitSeen = true;
      size_t from = 0;
      size_t to = OptionAwarePieceLength(phrases, token, mode, true);
      if (to == 0 || to > token.size()) to = token.size();
      for (;;) {
        phrase->SetToken(token.substr(from, to - from), 1,
                         RunIndexAt(runs, flags, static_cast<int>(start + from)));
        if (to >= token.size()) break;
        const bool wordStart = IsInSet(kOptionOpeners, token[to - 1]);
        const size_t next = OptionAwarePieceLength(phrases, token.substr(to), 0, wordStart);
        if (next == 0) break;
        from = to;
        to = std::min(token.size(), to + next);
        phrase = &phrases.AddPhrase();
      }
    } else {
      SetWholeToken(*phrase, token, RunIndexAt(runs, flags, static_cast<int>(start)));
    }
    previousEnd = end;
  }
  if (previousEnd < text.size() && phrases.GetSize() > 0) {
    phrases.GetAt(phrases.GetSize() - 1).spaceAfter.append(PlainSpacing(text.substr(previousEnd)));
  }
}
