#include <algorithm>
#include <string>
#include <string_view>

#include "2-foundation/command_option.h"
#include "2-foundation/file_path_token.h"
#include "2-foundation/format_placeholder.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/morphology_helpers.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/english_technical_words.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Characters that do not make a token a word of its own.
constexpr std::string_view kUntranslatedPunctuation = ",~.!?\"\\()[]{}+=-_|:;*&^%$#@`/";
const char* const kNameMarkers[] = {"#A", "#I", "#O", "#H", "#M", "#K", "#N",
                                    "#S", "#D", "#P", "#B", "#T", "#E", "#C"};

bool IsOneUpper(const std::string& code) {
  return code.size() == 1 && IsUpperLetter(static_cast<unsigned char>(code[0]), 0);
}

void TrimWhite(std::string& text) {
  constexpr std::string_view kWhite = " \t\r\n";
  const size_t first = text.find_first_not_of(kWhite);
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(text.find_last_not_of(kWhite) + 1);
  text.erase(0, first);
}

// A name or a term as its writer spelt it: a capital anywhere ("Debian",
// "OpenPGP", "GStreamer", "UTF"), a digit ("ext2") or a joining mark inside
// ("apt-mark", "5.0.3", "Acquire::ftp"), an option ("-f"). Capitals would
// change what the reader has to type or look for.
bool IsSpeltAsName(const std::string& w) {
  const auto named = [](char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return IsUpperLetter(byte, 0) || (ch >= '0' && ch <= '9');
  };
  if (std::any_of(w.begin(), w.end(), named)) return true;
  if (w.size() > 1 && w[0] == '-') return true;  // a command's option
  const size_t inner = w.find_first_of("-._:/+");
  return inner != std::string::npos && inner > 0 && inner + 1 < w.size();
}

bool IsPlainVowel(char ch) { return std::string_view("aeiouy").find(ch) != std::string_view::npos; }

// A word of plain small letters whose spelling the language cannot make,
// so a program's or command's name ("dpkg", "gnupg", "diff"): it has no
// vowel, or it ends as no word of the language does. Italian words end in
// a vowel or l, n, r; Spanish ones in a vowel or d, j, l, n, r, s, x, y, z;
// French ones never in k, v, w, or in "g" after a consonant other than n
// and r.
bool IsForeignSpelling(const std::string& w) {
  if (w.size() < 2 || !std::all_of(w.begin(), w.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; }))
    return false;
  if (std::none_of(w.begin(), w.end(), IsPlainVowel)) return true;
  const char last = w.back();
  if (IsPlainVowel(last)) return false;
  if (IsSourceLanguage("IT")) return std::string_view("lnr").find(last) == std::string_view::npos;
  if (IsSourceLanguage("SP")) return std::string_view("djlnrsxz").find(last) == std::string_view::npos;
  if (std::string_view("kvw").find(last) != std::string_view::npos) return true;
  const char before = w[w.size() - 2];
  return last == 'g' && !IsPlainVowel(before) && before != 'n' && before != 'r';
}

// A word the dictionary lacks that its writer spelt as a name or a term,
// kept as written: in English text any name's spelling and a program's or
// system's token of small letters (a real unknown English word is flagged);
// in French, Spanish or Italian text also a word of small letters the
// language cannot spell.
bool IsWrittenAsName(const std::string& w, WordServices* services) {
  // An option, a path or a message's placeholder is typed as written
  // whatever the pair ("--help", "-v", "/etc/fstab", "%s").
  if (IsCommandOption(w) || IsFilePath(w) || IsFormatPlaceholder(w)) return true;
  if (IsReverseDirection() || w.empty()) return false;
  if (IsSourceLanguage("EN")) return IsSpeltAsName(w) || IsEnglishTechnicalToken(w, services);
  if (IsSourceLanguage("FR") || IsSourceLanguage("SP") || IsSourceLanguage("IT"))
    return IsSpeltAsName(w) || IsForeignSpelling(w);
  return false;
}

// The untranslated form of a word as the user's options want it; true when
// it was masked.
bool PrepareUntranslated(WordServices* services, std::string& w, int flag) {
  if (services != nullptr && services->ShouldReplaceUntranslated(w) &&
      !services->UntranslatedReplaceWith().empty()) {
    w.assign(w.size(), services->UntranslatedReplaceWith()[0]);
    return true;
  }
  if (IsSourceLanguage("SK")) return false;
  // Russian words are written in Latin letters, French, Spanish and Italian
  // ones in the letters of the Czech text's code page; other words keep
  // their accents (a name such as "Zürich" stays itself), and in capitals
  // ß, which has no capital of its own, becomes "SS".
  if (IsSourceLanguage("RU")) {
    // A word without Cyrillic letters (code page 1251: А-я, Ё, ё) in Russian
    // text is a name, a command or an English term: it stays as written,
    // quotation marks and all.
    const auto cyrillic = [](char ch) {
      const auto byte = static_cast<unsigned char>(ch);
      return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
    };
    if (std::none_of(w.begin(), w.end(), cyrillic)) return false;
    NormalizeForeignWord(w);
  }
  if (IsSourceLanguage("FR") || IsSourceLanguage("SP") || IsSourceLanguage("IT")) WestEuropeanToCzechLetters(w);
  if (services != nullptr && services->GetUntranslatedUpper() && !IsWrittenAsName(w, services)) {
    std::string upper;
    for (char ch : w) {
      if (static_cast<unsigned char>(ch) == 0xDF) {
        upper += "SS";
      } else {
        upper.push_back(ch);
      }
    }
    w.swap(upper);
    ToUpperLetters(w.data(), flag);
  }
  return false;
}

bool IsCzechVowel(char ch) {
  // a e i o u y and the accented vowels of code page 1250.
  return std::string_view("aeiouy\xE1\xE9\xED\xF3\xFA\xF9\xFD\xEC").find(ch) != std::string_view::npos;
}

bool IsAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// A word the dictionary lacks in a Czech text read back into English that is
// written as a foreign word: a name ("Debian", "Midnight Commander", a
// capital then a small letter) or a word of plain Latin letters without any
// Czech accent ("chroot", "atexit"), a program's or command's name. The
// reader wants it as written; the capitals flag the Czech words left over.
bool IsForeignInCzech(const std::string& w) {
  if (!IsReverseDirection() || !IsSourceLanguage("EN") || w.size() < 2) return false;
  if (IsUpperLetter(static_cast<unsigned char>(w[0]), 0) && IsLowerLetter(static_cast<unsigned char>(w[1]), 0))
    return true;
  if (std::all_of(w.begin(), w.end(), IsAsciiLetter) && IsLowerLetter(static_cast<unsigned char>(w[0]), 0))
    return true;
  // A hyphenated name the tokenizer kept whole ("UTF-8", "debian-installer").
  return w.find('-') != std::string::npos && std::all_of(w.begin(), w.end(), [](char ch) {
           return IsAsciiLetter(ch) || (ch >= '0' && ch <= '9') || ch == '-';
         });
}

// A foreign name takes Czech case endings after its last consonant
// ("Debianu", "Unixem", "Linusovi"); the name itself is the stem. A stem
// with Czech accents is a Czech name ("Německu"), which declines otherwise.
std::string CzechNameStem(const std::string& w) {
  if (!IsUpperLetter(static_cast<unsigned char>(w[0]), 0)) return w;
  for (std::string_view ending : {std::string_view("ovi"), std::string_view("em"), std::string_view("u")}) {
    if (w.size() < ending.size() + 4 || w.compare(w.size() - ending.size(), ending.size(), ending) != 0) continue;
    const std::string stem = w.substr(0, w.size() - ending.size());
    const char last = stem.back();
    if (std::all_of(stem.begin(), stem.end(), IsAsciiLetter) && !IsCzechVowel(last)) return stem;
  }
  return w;
}

// The untranslated form of a word in a phrase: a Czech name stays as
// written, any other word as the options want it.
bool PrepareWordOrName(WordServices* services, std::string& w) {
  if (IsForeignInCzech(w)) {
    w = CzechNameStem(w);
    return false;
  }
  return PrepareUntranslated(services, w, 0);
}

bool HasNonPunctuation(const std::string& w) {
  for (char ch : w) {
    if (kUntranslatedPunctuation.find(ch) == std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

bool ApplyLetterSymbols(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  CPhrase& phrase = phrases.GetAt(state.i);
  const std::string& code = phrase.codes[0];
  if (code != "I" && code != "A") return false;
  bool symbol = false;
  if (state.i > 0) {
    const std::string& before = phrases.GetAt(state.i - 1).codes[0];
    // A plain ASCII capital before it, or any capital letter after it.
    symbol = before.size() == 1 && before[0] >= 'A' && before[0] <= 'Z' && IsOneUpper(before);
  }
  if (!symbol && state.i + 1 < phrases.GetSize()) symbol = IsOneUpper(phrases.GetAt(state.i + 1).codes[0]);
  if (!symbol) return false;
  phrase.AddVariant(code, 10, 0, " ", "");
  return true;
}

bool ApplyWholeToken(WordRuleState& state) {
  CPhrase& phrase = state.phrases.GetAt(state.i);
  std::string w = phrase.codes[0];
  const bool masked = PrepareUntranslated(state.services, w, 0);
  phrase.AddVariant(w, masked ? 25000 : 10000, 0, " ", " ");
  return true;
}

bool ApplyNameAfterTitle(WordRuleState& state) {
  CPhrase& phrase = state.phrases.GetAt(state.i);
  const std::string& code = phrase.codes[0];
  if (code.empty()) return false;
  if (!word_rules::BeginsUpper(code, state.flag)) {
    state.pendingTitle = 0;
    return false;
  }
  phrase.features.RemoveAll();
  phrase.features.Add(state.pendingTitle == 1 ? 0x801 : 0x2001);
  phrase.AddVariant(code, 10000, 0, " ", " ");
  state.pendingTitle = 0;
  return true;
}

void ApplyTitles(WordRuleState& state) {
  std::string lower;
  for (char ch : state.titleWord)
    lower.push_back(ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch);
  const std::string& t = state.titleWord;
  auto capitalThenSmall = [&](size_t small) {
    if (!word_rules::BeginsUpper(t, state.flag)) return false;
    for (size_t i = 1; i <= small && i < t.size(); ++i) {
      if (IsUpperLetter(static_cast<unsigned char>(t[i]), state.flag)) return false;
    }
    return true;
  };
  // "Sir" announces a man, as in the names step of the regeneration.
  if ((lower == "mr" && capitalThenSmall(1)) || (lower == "sir" && capitalThenSmall(2))) {
    state.pendingTitle = 1;
  } else if ((lower == "miss" && capitalThenSmall(3)) || (lower == "mrs" && capitalThenSmall(2))) {
    state.pendingTitle = 2;
  }
}

void ApplyNamesTable(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  CPhrase& phrase = phrases.GetAt(state.i);
  if (state.services == nullptr || phrase.codes[0].size() <= 1) return;
  std::string w = phrase.codes[0];
  int attributive = 0;
  if (phrases.HasSeparableApostropheS(w)) {
    w.resize(w.size() - 2);
    attributive = 1;
  } else if (w.size() >= 2 && w.compare(w.size() - 2, 2, "s'") == 0) {
    w.pop_back();
    attributive = 1;
  }
  std::string x = phrase.parseInfo.tags.empty() ? std::string() : phrase.parseInfo.tags[0];
  if (attributive == 0 && x.find(">N") != std::string::npos) {
    if (state.i + 1 >= phrases.GetSize()) {
      attributive = 1;
    } else {
      x = phrases.GetAt(state.i + 1).codes[0];
      if (!x.empty() && !IsUpperLetter(static_cast<unsigned char>(x[0]), 0)) attributive = 1;
    }
  }
  std::string text;
  std::string code;
  if (!state.services->LookupName(w, text, code)) return;
  TrimWhite(text);
  TrimWhite(code);
  for (const char* marker : kNameMarkers) {
    if (code.find(marker) == std::string::npos) continue;
    if ((phrase.kind & 8) != 0) phrase.kind = 2;
    if (phrase.kind != 2) phrase.kind = 1;
    break;
  }
  if (!text.empty() && attributive == 1) {
    if (!code.empty()) code = "B";
    phrase.AddVariant(text, 20000, -154, "", code);
    phrase.parseInfo.mark = "1";
  } else if (x.find(">N") == std::string::npos || code.find('B') != std::string::npos) {
    phrase.AddVariant(w, 20000, -154, "", code);
  }
}

void ApplyUntranslated(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  CPhrase& phrase = phrases.GetAt(state.i);
  std::string w = phrase.codes[0];
  phrase.untranslated = HasNonPunctuation(w) ? 1 : 0;
  const bool masked = PrepareWordOrName(state.services, w);
  if (!word_rules::BeginsUpper(w, 0)) {
    phrase.AddVariant(w, masked && phrase.untranslated == 1 ? 25000 : 10, 0, " ", " ");
    return;
  }
  // German writes every noun with a capital: a capitalised word no source
  // gives is most often a noun ("Disks", "Header"), not a person's name that
  // could be the subject, and the word after it is looked up as usual.
  const bool german = IsSourceLanguage("GR");
  phrase.AddVariant(w, 10, 0, " ", german ? "A" : "H");
  // A capitalised word between a lower-case one and another capitalised one:
  // both are taken as a name and the next is not looked up.
  const int i = state.i;
  if (i == 0 || i + 1 >= phrases.GetSize() || german) return;
  const std::string& before = phrases.GetAt(i - 1).codes[0];
  CPhrase& next = phrases.GetAt(i + 1);
  if (before.empty() || word_rules::BeginsUpper(before, 0) || !word_rules::BeginsUpper(next.codes[0], 0))
    return;
  std::string nextWord = next.codes[0];
  next.untranslated = HasNonPunctuation(nextWord) ? 1 : 0;
  const bool nextMasked = PrepareWordOrName(state.services, nextWord);
  next.AddVariant(nextWord, nextMasked && next.untranslated == 1 ? 25000 : 10, 0, " ", "H");
  state.i = i + 1;
}

void ApplyCapitals(WordRuleState& state) {
  CPhrase& phrase = state.phrases.GetAt(state.i);
  std::string w = phrase.headword.empty() ? phrase.codes[0] : phrase.headword;
  const std::string& t = phrase.GetVariantText(0);
  if (w.size() <= 1 || t.size() <= 1) return;
  auto upper = [&](char ch) { return IsUpperLetter(static_cast<unsigned char>(ch), state.flag); };
  if (!upper(w[0]) || !upper(w[1]) || !upper(w.back()) || upper(t[1])) return;
  if (IsSourceLanguage("EN") && w == "TV") return;
  const bool masked = PrepareUntranslated(state.services, w, state.flag);
  const int score = masked && phrase.untranslated != 0 ? 25000 : 10;
  phrase.DeleteVariants();
  phrase.AddVariant(w, score, 0, " ", " ");
}
