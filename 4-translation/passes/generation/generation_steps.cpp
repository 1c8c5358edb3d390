#include "4-translation/passes/generation/generation_steps.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/char_sets.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/pass_table.h"
#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/lookup/punctuation_at.h"
#include "4-translation/passes/sentence_driver.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "4-translation/phrase/text_util.h"

namespace {

// Auxiliaries that may open a translation, in table order; each ends with a
// blank.
const char* const kCzechAuxiliaries[] = {"budeme ", "budete ", "bychom ", "byste ", "bude\x9A ",
                                         "budou ",  "bych ",   "budu ",   "jsem ",  "jsme ",
                                         "jste ",   "bys ",    "jsi ",    "by ",    nullptr};
const char* const kSlovakAuxiliaries[] = {"budete ",   "by som ", "by sme ",  "by ste ", "by si ", "budem ",
                                          "bude\x9A ", "budeme ", "bud\xFA ", "bude ",   "sme ",   "ste ",
                                          "som ",      "by ",     "si ",      nullptr};

// German auxiliary forms, each list in ascending order.
const char* const kGermanHaveBe[] = {"bin",    "bist",    "habe",   "haben", "habt", "hast", "hat",  "hatte",
                                     "hatten", "hattest", "hattet", "ist",   "seid", "sind", nullptr};
const char* const kGermanWerden[] = {"werde", "werden", "werdet", "wird", "wirst", nullptr};
const char* const kGermanWuerde[] = {"w\xFCrde", "w\xFCrden", "w\xFCrdest", "w\xFCrdet", nullptr};
const char* const kGermanHaette[] = {"h\xE4tte", "h\xE4tten", "h\xE4ttest", "h\xE4ttet", nullptr};

bool IsGermanAuxiliary(const std::string& word) {
  for (const char* const* list : {kGermanHaveBe, kGermanWerden, kGermanWuerde, kGermanHaette}) {
    if (IsInSortedList(word, list)) return true;
  }
  return false;
}

bool IsCaseDigit(char ch) { return ch >= '1' && ch <= '7'; }

char FirstCaseDigit(std::string_view text) {
  for (char ch : text) {
    if (IsCaseDigit(ch)) return ch;
  }
  return 0;
}

bool IsOnePunctuation(const std::string& code) {
  return code.size() == 1 && IsInSet(kPieceDelimiters, code[0]);
}

bool StartsWithAny(std::string_view text, std::string_view firsts) {
  return !text.empty() && IsInSet(firsts, text[0]);
}

// One variant as the steps read and write it.
struct Variant : PhraseVariant {
  std::string note;
};

bool ReadVariant(const CPhrase& phrase, int j, Variant& v) {
  if (j < 0 || j >= phrase.GetVariantCount()) return false;
  phrase.GetVariant(j, v.text, v.score, v.record, v.marks, v.classes);  // into v's own buffers
  phrase.GetCaseNote(j + 1, v.note);
  return true;
}

bool ReadTargetBase(CTrnEngine* engine, int i, int j, Variant& v) {
  if (j >= TargetVariantsOf(engine, i)) return false;
  GetTargetVariantBaseText(engine, i, j, v.text, v.score, v.record, v.marks, v.classes, v.note);
  return true;
}

void WriteItem(CPhrase& phrase, int j, const std::string& text, const std::string& complement,
               const Variant& from, const std::string& marks) {
  std::string joined;
  JoinVariantText(text, complement, joined);
  phrase.SetItem(j + 1, joined, from.score, from.record, marks, from.classes);
}

int CorrectionLanguageNumber() {
  return GetLanguageNumber(g_pszLangCode != nullptr ? g_pszLangCode : "") - 1;
}

struct Corrections {
  CTrnEngine* engine;
  const PassTable& passes;

  bool Loaded() const { return passes.IsCorrectLoaded && passes.IsCorrectLoaded(engine); }
  bool Open() const { return passes.OpenCorrect && passes.OpenCorrect(engine, CorrectionLanguageNumber()); }
  bool Lookup(const std::string& text, std::string& out, int place) const {
    return passes.LookupCorrect && passes.LookupCorrect(engine, text, out, place);
  }
};

// Variant 0 becomes the base text of target variant 0 (the dictionary form).
void TakeBaseText(CPhrase& phrase, CTrnEngine* engine, int i, int j) {
  Variant base;
  if (!ReadTargetBase(engine, i, j, base)) return;
  WriteItem(phrase, j, base.text, base.note, base, base.marks);
  phrase.fixed = 1;
}

// Looks key up in the corrections; on a hit variant 0 takes the corrected
// form with the target's score, record and classes, and its own marks gain
// '$' (the target's marks carry the reading, which stays with the target).
bool TakeCorrection(CPhrase& phrase, const Corrections& corrections, const std::string& key, int place,
                    const Variant& target) {
  std::string found;
  if (!corrections.Lookup(key, found, place)) return false;
  Variant own;
  ReadVariant(phrase, 0, own);
  WriteItem(phrase, 0, found, target.note, target, own.marks + "$");
  phrase.fixed = 1;
  return true;
}

}  // namespace

int ApplyCaseAndImperative(CPhraseArray& phrases) {
  CTrnEngine* engine = phrases.owner;
  const Corrections corrections{engine, ActivePassTable()};
  const int count = phrases.GetSize();
  int lastWord = count - 1;
  while (lastWord > 0 && IsOnePunctuation(phrases.GetAt(lastWord).codes[0])) --lastWord;
  auto placeOf = [&](int i) {
    if (i == 0) return 0;
    const bool beforePunctuation =
        i + 1 < count && StartsWithAny(phrases.GetAt(i + 1).codes[0], kPieceDelimiters);
    return beforePunctuation || i == lastWord ? 1 : 2;
  };

  // A title's opening verb is an infinitive, not an imperative.
  const bool titleLine = IsSourceLanguage("EN") && !IsReverseDirection() && english::OpeningVerbMark(phrases) == '~';
  char carried = 0;
  char previous = 0;
  for (int i = 0; i < count; ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const bool hasTarget = TargetVariantsOf(engine, i) > 0;
    if (hasTarget && !phrase.parseInfo.tags.empty() && Contains(phrase.parseInfo.tags[0], "IMP") &&
        corrections.Loaded() && !titleLine) {
      Variant target;
      ReadTargetBase(engine, i, 0, target);
      TakeCorrection(phrase, corrections, "5" + target.text, placeOf(i), target);
    }

    // Read in place: the variant is not used after the phrase is written.
    const CTextItem* v = hasTarget ? phrase.VariantAt(0) : nullptr;
    if (v != nullptr) {
      const std::string& marks = v->sourceText;
      const std::string& classes = v->classes;
      const bool digitAnywhere = FirstCaseDigit(classes) != 0 || FirstCaseDigit(marks) != 0;
      if ((Contains(classes, "P") || Contains(classes, "B")) && !digitAnywhere) continue;

      if (marks.empty() && classes.empty()) {
        if (v->text.size() > 1) carried = 0;
        previous = carried;
        continue;
      }
      if (marks.size() > 1) {
        if (char d = FirstCaseDigit(marks)) carried = d;
        if (!IsCaseDigit(carried)) carried = FirstCaseDigit(classes);
      } else if (char d = FirstCaseDigit(classes)) {
        carried = d;
      } else if (!v->text.empty()) {
        carried = 0;
      }

      if (StartsWithAny(marks, "&/*")) {
        const bool takesBase = marks[0] == '/';
        if (previous != 0) {
          Variant target;
          ReadTargetBase(engine, i, 0, target);
          const std::string key = std::string(1, previous) + target.text;
          if (corrections.Loaded()) {
            if (!TakeCorrection(phrase, corrections, key, placeOf(i), target) && takesBase) {
              TakeBaseText(phrase, engine, i, 0);
            }
            if (key.size() > 1) carried = 0;
          } else if (!corrections.Open() && takesBase) {
            TakeBaseText(phrase, engine, i, 0);
          }
        } else if (!corrections.Open() && takesBase) {
          TakeBaseText(phrase, engine, i, 0);
        }
      }
    }
    previous = carried;
  }
  return 0;
}

int CorrectMarkedVariants(CPhraseArray& phrases) {
  CTrnEngine* engine = phrases.owner;
  const Corrections corrections{engine, ActivePassTable()};
  const int count = phrases.GetSize();
  char previousDigit = 0;
  for (int i = 0; i < count; ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const bool lastPlace = i == count - 1 || IsOnePunctuation(phrases.GetAt(i + 1).codes[0]);
    const int place = i == 0 ? 0 : (lastPlace ? 1 : 2);

    char digit = 0;
    // The first variant's note as it was before any variant is written:
    // taken at the first variant to correct, before anything is written;
    // most phrases have none.
    std::string firstNote;
    bool noteTaken = false;
    const CTextItem* first = phrase.VariantAt(0);
    if (first != nullptr && first->sourceText.size() > 1) {
      if (IsCaseDigit(first->sourceText[1])) {
        digit = first->sourceText[1];
      } else {
        for (char d : std::string_view("1234567")) {
          if (Contains(first->classes, std::string_view(&d, 1))) {
            digit = d;
            break;
          }
        }
      }
    }

    for (int j = 0; j < phrase.GetVariantCount(); ++j) {
      // Few variants carry a mark to correct: look at the marks in place
      // before copying a variant out.
      const std::string& marks = phrase.items.GetAt(j + 1).sourceText;
      if (!StartsWithAny(marks, "&/*") || Contains(marks, "$")) continue;
      if (!noteTaken) {
        phrase.GetCaseNote(1, firstNote);
        noteTaken = true;
      }
      Variant v;
      ReadVariant(phrase, j, v);
      std::string found;
      if (corrections.Loaded() && corrections.Lookup(v.text, found, place)) {
        WriteItem(phrase, j, found, firstNote, v, v.marks);
        phrase.replaced = 1;
      } else if (v.marks[0] == '/' && !(j == 0 && previousDigit != 0)) {
        TakeBaseText(phrase, engine, i, j);
      }
    }
    previousDigit = digit;
  }
  return 0;
}

namespace {

// The Czech auxiliaries of the past and the conditional: they stand second
// in their clause.
bool IsCzechClitic(const std::string& word) {
  static const char* const kClitics[] = {"by", "bych", "bychom", "bys", "byste", "jsem", "jsi", "jsme", "jste", nullptr};
  return FindInList(word, kClitics) >= 0;
}

// The phrase at q opens its clause: nothing or a punctuation mark before it.
bool ClauseOpensAt(CPhraseArray& phrases, int q) {
  return q == 0 || IsOnePunctuation(phrases.GetAt(q - 1).codes[0]);
}

// Only silent words (an English "there" or auxiliary without a
// translation) stand before q in its clause; a coordinating conjunction
// takes no place of its own ("a měl by být").
bool ClauseOpensSilentlyAt(CPhraseArray& phrases, int q) {
  static const char* const kCoordinating[] = {"a", "ale", "ani", "i", "nebo", nullptr};
  for (int k = q - 1; k >= 0; --k) {
    const CPhrase& before = phrases.GetAt(k);
    if (IsOnePunctuation(before.codes[0])) return true;
    if (before.GetVariantCount() == 0) continue;
    const std::string& text = before.items.GetAt(1).text;
    if (CountWords(text) == 0) continue;
    std::string word = text;
    TrimLeft(word);
    TrimRight(word);
    return FindInList(word, kCoordinating) >= 0;
  }
  return true;
}

}  // namespace

int GenerateAuxiliaryForms(CPhraseArray& phrases) {
  const char* const* table = g_bSlovakTarget ? kSlovakAuxiliaries : kCzechAuxiliaries;
  auto firstText = [&](int q, std::string& text) {
    const CPhrase& phrase = phrases.GetAt(q);
    if (phrase.GetVariantCount() == 0) return false;
    text = phrase.items.GetAt(1).text;
    return true;
  };
  // Moves the auxiliary from the start of P's translation onto Q.
  auto transfer = [&](int p, int q, const std::string& auxiliary) {
    Variant main;
    Variant helper;
    ReadVariant(phrases.GetAt(p), 0, main);
    ReadVariant(phrases.GetAt(q), 0, helper);
    phrases.GetAt(p).SetItem(1, main.text.substr(auxiliary.size()), main.score, main.record, main.marks,
                             main.classes);
    phrases.GetAt(q).SetItem(1, auxiliary, helper.score, helper.record, helper.marks, helper.classes);
    // A silent auxiliary before a comma lost its space; spoken now, it
    // needs it again.
    if (q > 0 && phrases.GetAt(q).spaceBefore.empty()) phrases.GetAt(q).spaceBefore = " ";
  };

  const bool german = IsSourceLanguage("GR") && !IsReverseDirection() && !g_bSlovakTarget;
  std::string text;
  std::string other;
  for (int p = phrases.GetSize() - 1; p >= 0; --p) {
    if (!firstText(p, text) || CountWords(text) <= 1) continue;
    const int entry = FindPrefixInList(text, table);
    if (entry < 0) continue;
    const std::string auxiliary = table[entry];
    const std::string bare = auxiliary.substr(0, auxiliary.size() - 1);

    int found = -1;
    for (int q = p - 1; q >= 0 && found < 0; --q) {
      if (!IsGermanAuxiliary(phrases.GetAt(q).codes[0]) || !firstText(q, other)) continue;
      if (other.empty() || other == " " || other == auxiliary || other == bare) found = q;
    }
    // "Haben Sie ... gespeichert?", "Möchten Sie": the silent German
    // auxiliary or the verb itself opens the clause, but a Czech clitic
    // never does ("Uložili jste", "Chtěli byste").
    auto keepSecond = [&] {
      Variant main;
      ReadVariant(phrases.GetAt(p), 0, main);
      phrases.GetAt(p).SetItem(1, main.text.substr(auxiliary.size()) + " " + bare, main.score, main.record,
                               main.marks, main.classes);
    };
    const bool clitic = german && IsCzechClitic(bare);
    if (found >= 0) {
      if (clitic && found + 1 == p && ClauseOpensAt(phrases, found)) {
        keepSecond();
        continue;
      }
      transfer(p, found, auxiliary);
      p = found - 1;  // the loop steps on to the phrase two places before Q
      continue;
    }
    bool forward = false;
    for (int q = p + 1; q < phrases.GetSize(); ++q) {
      if (!IsGermanAuxiliary(phrases.GetAt(q).codes[0]) || !firstText(q, other)) continue;
      if (other.empty() || other == " ") {
        transfer(p, q, auxiliary);
        forward = true;
        break;
      }
    }
    if (!forward && clitic && ClauseOpensAt(phrases, p)) keepSecond();
    // An English conditional with no subject word before it ("There could
    // be a problem"): "Mohl by být", never "By mohl".
    const bool englishConditional = IsSourceLanguage("EN") && !IsReverseDirection() && !g_bSlovakTarget &&
                                    bare == "by" && CountWords(text) == 2;
    if (!forward && englishConditional && ClauseOpensSilentlyAt(phrases, p)) keepSecond();
  }
  return 0;
}

namespace {

bool IsOneOf(unsigned char ch, std::string_view set) {
  return ch != 0 && IsInSet(set, static_cast<char>(ch));
}

// The first two letters of the next word in small letters; 0 when no word
// of two or more letters follows.
struct NextLetters {
  unsigned char c = 0;
  unsigned char c2 = 0;
  explicit NextLetters(const std::string& next) {
    if (next.size() < 2) return;
    c = ToLowerChar(static_cast<unsigned char>(next[0]));
    c2 = ToLowerChar(static_cast<unsigned char>(next[1]));
  }
};

// Words after "k" that open with a cluster left by a dropped "e" of their
// stem ("pes" -> "ke ps\xF9m", "den" -> "ke dni", "\xE8\x65st" -> "ke cti") or
// that Czech writes so by custom ("ke mn\xEC", "ke v\x9A\x65mu", "ke dve\xF8\xEDm").
constexpr std::array<std::string_view, 30> kWordsAfterKe = {
    "psa",    "psovi", "psu",  "psem",  "psi",   "ps\xF9",  "ps\xF9m", "psy",  "psech", "dni",
    "dnu",    "dn\xF9m", "dny", "dnech", "cti",   "mn\xEC",  "mne",   "v\x9A\x65m", "v\x9A\x65mu", "v\x9A\x65" "ch",
    "v\x9A\x65mi", "dve\xF8\xEDm", "lvu", "lv\xF9m", "rtu", "rt\xF9m", "t\xF8\x65m", "\xE8ty\xF8\x65m", "mzd\xEC", "l\x9Ei"};

bool TakesKe(std::string next) {
  MakeLowerCase(next);
  return std::find(kWordsAfterKe.begin(), kWordsAfterKe.end(), next) != kWordsAfterKe.end();
}

// The preposition as it should stand before the next word. Empty when it
// stays as it is.
std::string VocalizedForm(const std::string& word, const std::string& next, bool onlyWord) {
  if (word.size() > 2) return {};  // no preposition that changes has more letters
  const NextLetters letters(next);
  const unsigned char c = letters.c;
  const unsigned char c2 = letters.c2;
  std::string lower = word;
  MakeLowerCase(lower);
  const bool consonant = c != 0 && !IsVowelChar(c);
  constexpr std::string_view kSibilants = "sz\x9A\x9E";
  // A sibilant and another consonant after it ("ve stodole", "ke škole",
  // "ve čtvrtek") take the vowel too.
  const bool sibilantCluster = consonant && IsOneOf(c, "sz\x9A\x9E\xE8") && c2 != 0 && !IsVowelChar(c2);
  const bool vNeedsVowel = consonant && (IsOneOf(c, "vfw") || sibilantCluster);
  const bool kNeedsVowel = consonant && (IsOneOf(c, "kgq") || sibilantCluster || TakesKe(next));
  // "v\x9A-" is said as a sibilant cluster: "se v\x9A\x65mi", "ze v\x9A\x65ch".
  const bool szNeedsVowel = consonant && (IsOneOf(c, kSibilants) || (c == 'v' && c2 == 0x9A));
  if (lower == "v" && vNeedsVowel) return word + "e";
  if ((lower == "s" || lower == "z") && szNeedsVowel) return word + "e";
  if (lower == "k" && kNeedsVowel) return word + "e";
  if (!onlyWord) return {};
  if (lower == "ve" && !vNeedsVowel) return word.substr(0, 1);
  if (lower == "ze" && !szNeedsVowel) return word.substr(0, 1);
  if (lower == "ke") {
    if (consonant && c == 'p' && !TakesKe(next))
      return word.substr(0, 1) + (IsUpperChar(static_cast<unsigned char>(word[1])) ? "U" : "u");
    if (!kNeedsVowel) return word.substr(0, 1);
  }
  return {};
}

// The Slovak forms: "vo" before "v", "f" and "sv" ("vo svojej"), "zo" and
// "so" before "s", "z", "š", "ž" and the clusters "vš", "mn", "ps" ("zo
// systému", "so všetkými", "so mnou"), "ku" before "k" and "g"; the plain
// form elsewhere; "ku mne" by custom.
std::string SlovakVocalizedForm(const std::string& word, const std::string& next, bool onlyWord) {
  if (word.size() > 2) return {};  // no preposition that changes has more letters
  const NextLetters letters(next);
  const unsigned char c = letters.c;
  const unsigned char c2 = letters.c2;
  std::string lower = word;
  MakeLowerCase(lower);
  const bool vowel = c == 0 || IsVowelChar(c) || IsOneOf(c, "\xE4\xF4");  // "ä", "ô"
  const auto cluster = [&](char first, char second) {
    return c == static_cast<unsigned char>(first) && c2 == static_cast<unsigned char>(second);
  };
  const bool vNeedsVowel = !vowel && (IsOneOf(c, "vfw") || cluster('s', 'v'));
  const bool szNeedsVowel = !vowel && (IsOneOf(c, "sz\x9A\x9E") || cluster('v', '\x9A') || cluster('m', 'n') ||
                                       cluster('p', 's'));
  std::string nextLower = next;
  MakeLowerCase(nextLower);
  const bool kNeedsVowel = !vowel && (IsOneOf(c, "kg") || nextLower == "mne");
  if (lower == "v" && vNeedsVowel) return word + "o";
  if ((lower == "s" || lower == "z") && szNeedsVowel) return word + "o";
  if (lower == "k" && kNeedsVowel) return word + "u";
  if (!onlyWord) return {};
  if (lower == "vo" && !vNeedsVowel) return word.substr(0, 1);
  if ((lower == "so" || lower == "zo") && !szNeedsVowel) return word.substr(0, 1);
  if (lower == "ku" && !kNeedsVowel) return word.substr(0, 1);
  return {};
}

// The text that follows phrase i in the output: the first later non-empty
// first variant; a phrase without variants shows its source word.
std::string_view FollowingText(const CPhraseArray& phrases, int i) {
  for (int k = i + 1; k < phrases.GetSize(); ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    const std::string& text = phrase.GetVariantCount() > 0 ? phrase.items.GetAt(1).text : phrase.codes[0];
    if (!text.empty()) return text;
  }
  return {};
}

}  // namespace

int VocalizePrepositions(CPhraseArray& phrases) {
  if (IsSourceLanguage("SK") || IsReverseDirection()) return 0;
  const auto vocalized = g_bSlovakTarget ? SlovakVocalizedForm : VocalizedForm;
  int result = 0;
  std::string word;
  std::string next;
  std::string joined;
  std::string written;
  // The blank-separated word of text at or after `at` (empty for none);
  // `at` moves past it.
  const auto nextWord = [](std::string_view text, size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view found = text.substr(std::min(at, text.size()), end - std::min(at, text.size()));
    at = end;
    return found;
  };
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    // A phrase without a translation keeps its source word; nothing to vocalise.
    // Read in place: nothing is written before the new text is made.
    const CTextItem* v = phrase.VariantAt(0);
    if (v == nullptr) continue;
    const std::string_view following = FollowingText(phrases, i);
    // The words are read in place, once; only a short word and the word
    // after it are copied for the vocalisation.
    const std::string_view text = v->text;
    joined.clear();
    size_t at = 0;
    bool first = true;
    for (std::string_view token = nextWord(text, at); !token.empty();
         token = nextWord(text, at), first = false) {
      if (!joined.empty()) joined += ' ';
      // No preposition that changes has more than two letters: the next
      // word is not read for a longer one.
      if (token.size() > 2) {
        joined += token;
        continue;
      }
      word.assign(token);
      size_t after = at;
      const std::string_view nextInText = nextWord(text, after);
      if (!nextInText.empty()) {
        next.assign(nextInText);
      } else {
        GetNthWord(following, 1, next);
      }
      const std::string changed = vocalized(word, next, first && nextInText.empty());
      joined += changed.empty() ? word : changed;
    }
    if (phrase.replaced == 0) {
      JoinVariantText(joined, v->caseNote, written);
      // Writing back the same text without a note would change nothing.
      const bool same = written == v->text && v->caseNote.empty() && written.find("p.)") == std::string::npos;
      // The item keeps its own score, record, marks and classes.
      if (!same) phrase.SetItem(1, written, v->score, v->record, v->sourceText, v->classes);
      result = 1;
    }
  }
  return result;
}

namespace {

// A sense without class letters whose word the lexicon reads only as an
// adjective ("especiales": adjective, sense "zvláštní").
bool IsBareAdjective(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0 || phrase.features.GetCount() == 0) return false;
  for (char ch : phrase.items.GetAt(1).classes)
    if (ch != ' ') return false;
  for (int n = 0; n < phrase.features.GetCount(); ++n)
    if ((phrase.features.GetAt(n) & feature::kClassMask) != feature::kAdjective) return false;
  return true;
}


// A sense without class letters whose word the lexicon reads only as a noun
// ("color": noun, sense "barva").
bool IsBareNoun(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0 || phrase.features.GetCount() == 0) return false;
  // A word the verb pass made silent ("han" of a passive) is none.
  if (phrase.items.GetAt(1).text.find_first_not_of(' ') == std::string::npos) return false;
  for (char ch : phrase.items.GetAt(1).classes)
    if (ch != ' ') return false;
  for (int n = 0; n < phrase.features.GetCount(); ++n) {
    const uint32_t reading = phrase.features.GetAt(n);
    if ((reading & feature::kNoun) == 0 || (reading & (feature::kAdjective | feature::kFinite)) != 0) return false;
  }
  return true;
}

// "no", "non" or "ne" the verb pass made silent: the negation of the
// adjective after it.
bool IsSilentNegation(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0 ||
      phrase.items.GetAt(1).text.find_first_not_of(' ') != std::string::npos)
    return false;
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  return word == "no" || word == "non" || word == "ne";
}

// "and" between two adjectives.
bool IsAndWord(const CPhrase& phrase) {
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  return word == "y" || word == "e" || word == "et";
}

// "by" of a passive's agent: a participle with one stays after its noun
// ("le format fourni par l'utilisateur": formát poskytnutý uživatelem).
bool IsAgentWord(const CPhrase& phrase) {
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  return word == "par" || word == "por" || word == "da" || word == "dal" || word == "dalla" || word == "dai" ||
         word == "dagli" || word == "dalle" || word == "dallo";
}

// A possessive or demonstrative, which stands before its own noun: one
// after a noun belongs to the next ("por tanto su uso").
bool IsDeterminerWord(const CPhrase& phrase) {
  static constexpr std::string_view kDeterminers[] = {
      "mi",     "mis",    "tu",     "tus",    "su",     "sus",     "nuestro", "nuestra", "nuestros", "nuestras",
      "este",   "esta",   "estos",  "estas",  "ese",    "esa",     "esos",    "esas",    "mon",      "ton",
      "son",    "ma",     "ta",     "sa",     "mes",    "tes",     "ses",     "notre",   "votre",    "nos",
      "vos",    "leur",   "leurs",  "ce",     "cet",    "cette",   "ces",     "mio",     "mia",      "miei",
      "mie",    "tuo",    "tua",    "tuoi",   "tue",    "suo",     "sua",     "suoi",    "sue",      "nostro",
      "nostra", "nostri", "nostre", "vostro", "vostra", "vostri",  "vostre",  "questo",  "questa",   "questi",
      "queste", "quello", "quella", "quelli", "quelle", "quel",    "quei"};
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  for (std::string_view determiner : kDeterminers)
    if (word == determiner) return true;
  return false;
}

// A French, Spanish or Italian definite article: an adjective before one
// ("tutte le dipendenze", "todos los archivos") belongs to the noun after it.
bool IsRomanceDefiniteArticle(const CPhrase& phrase) {
  static constexpr std::string_view kArticles[] = {"el", "la", "los", "las", "le", "les",
                                                   "il", "lo", "i",   "gli", "l'"};
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  for (std::string_view article : kArticles)
    if (word == article) return true;
  return false;
}

// "plus", "más", "più" still said "více" before an adjective: the grading
// goes with its adjective, to be joined to it ("plus grand": větší).
bool IsRomanceGradingWord(const CPhrase& phrase) {
  if (phrase.codes[0].size() < 3 || phrase.codes[0].size() > 4) return false;
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  if (word != "plus" && word != "m\xE1s" && word != "pi\xF9") return false;
  if (phrase.GetVariantCount() == 0) return false;
  std::string text = phrase.items.GetAt(1).text;
  TrimLeft(text);
  TrimRight(text);
  return text ==
         "v\xED"
         "ce";
}

// The words of a grading at `at` before an adjective: "plus" (1), or the
// superlative's definite article and "plus" ("le plus grand", 2); 0 for none.
int RomanceGradingLength(const CPhraseArray& phrases, int at) {
  const int count = phrases.GetSize();
  if (at >= count) return 0;
  const int article = IsRomanceDefiniteArticle(phrases.GetAt(at)) ? 1 : 0;
  return at + article < count && IsRomanceGradingWord(phrases.GetAt(at + article)) ? article + 1 : 0;
}

// "de", "di" with no article: the noun after it qualifies the noun before
// it ("formato de hora", "nome di file") as a compound would.
bool IsBareGenitiveWord(const CPhrase& phrase) {
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  return word == "de" || word == "di" || word == "d'";
}

// The gender ('m', 'f') and number ('s', 'p') a French, Spanish or Italian
// word's ending shows; 0 where it shows none ("valide", "sistema").
struct RomanceEndingAgreement {
  char gender = 0;
  char number = 0;
};

RomanceEndingAgreement AgreementOfRomanceEnding(std::string word, bool noun) {
  MakeLowerCase(word);
  RomanceEndingAgreement result;
  if (word.size() < 3) return result;
  const auto endsIn = [&word](std::initializer_list<std::string_view> endings) {
    for (std::string_view ending : endings)
      if (word.ends_with(ending)) return true;
    return false;
  };
  if (IsSourceLanguage("IT")) {
    if (endsIn({"zione", "sione"})) return {'f', 's'};
    if (endsIn({"zioni", "sioni"})) return {'f', 'p'};
    switch (word.back()) {
      case 'o':
        return {'m', 's'};
      case 'a':
        return {noun && word.ends_with("ma") ? '\0' : 'f', 's'};
      case 'i':
        return {noun ? '\0' : 'm', 'p'};
      default:
        return result;  // "-e" of either number, loan words, accented endings
    }
  }
  const bool french = IsSourceLanguage("FR");
  const char last = word.back();
  if (last == 's' || (french && last == 'x')) {
    // "virus", "an\xE1lisis", "acc\xE8s", "processus" are singular.
    if (endsIn({"us", "is", "ss", "\xE8s"}) || (!french && !endsIn({"as", "es", "os"}))) return result;
    result.number = 'p';
    word.pop_back();
    if (!french && noun && word.ends_with("ione")) word.erase(word.size() - 1);  // "particiones"
    if (!french && noun && word.ends_with("dade")) word.erase(word.size() - 1);  // "utilidades"
  } else {
    result.number = 's';
  }
  if (!french) {
    if (word.back() == 'o')
      result.gender = 'm';
    else if (word.back() == 'a')
      result.gender = noun && word.ends_with("ma") ? 0 : 'f';
    else if (noun && endsIn({"i\xF3n", "ion", "dad", "tad", "tud", "red"}))
      result.gender = 'f';
    // "car\xE1cter", "error", "final": a noun in a consonant is mostly masculine.
    else if (noun && IsSourceLanguage("SP") && word.back() != 'e' && word.back() != 'z' &&
             static_cast<unsigned char>(word.back()) < 0x80)
      result.gender = 'm';
    return result;
  }
  if (noun) {
    if (endsIn({"tion", "sion", "t\xE9", "ure", "ence", "ance", "ette", "\351e"}))
      result.gender = 'f';
    else if (endsIn({"ment", "eau", "isme", "ier", "oir"}))
      result.gender = 'm';
    return result;
  }
  if (endsIn({"\351e", "ue", "ie", "euse", "elle", "ive", "enne", "ette"}))
    result.gender = 'f';
  else if (word.back() != 'e')
    result.gender = 'm';
  return result;
}

// Whether the endings of an adjective and a noun disagree in gender or
// number ("lista ... modificados").
bool RomanceEndingsDisagree(const RomanceEndingAgreement& adjective, const CPhrase& noun) {
  const RomanceEndingAgreement n = AgreementOfRomanceEnding(noun.codes[0], true);
  return (adjective.gender != 0 && n.gender != 0 && adjective.gender != n.gender) ||
         (adjective.number != 0 && n.number != 0 && adjective.number != n.number);
}

bool RomanceEndingsShareGender(const RomanceEndingAgreement& adjective, const CPhrase& noun) {
  return adjective.gender != 0 && adjective.gender == AgreementOfRomanceEnding(noun.codes[0], true).gender;
}

// A past participle by its ending ("caducado", "scaduto", "expir\xE9").
bool HasRomanceParticipleEnding(std::string word) {
  MakeLowerCase(word);
  if (word.size() < 5) return false;
  static constexpr std::string_view kSpanish[] = {"ado", "ada", "ados", "adas", "ido", "ida", "idos", "idas"};
  static constexpr std::string_view kItalian[] = {"ato", "ata", "ati", "ate", "ito", "ita",
                                                  "iti", "ite", "uto", "uta", "uti", "ute"};
  static constexpr std::string_view kFrench[] = {"\xE9", "\351e", "\xE9s", "\351es", "u",   "ue",
                                                 "us",   "ues",   "is",    "ise",    "ises"};
  const auto endsInAny = [&word](const auto& endings) {
    for (std::string_view ending : endings)
      if (word.ends_with(ending)) return true;
    return false;
  };
  if (IsSourceLanguage("IT")) return endsInAny(kItalian);
  // Not "g\xE9n\xE9rique", "bleu".
  if (IsSourceLanguage("FR"))
    return endsInAny(kFrench) && word.find("que", word.size() - 5) == std::string::npos &&
           word.find("eu", word.size() - 4) == std::string::npos;
  return endsInAny(kSpanish);
}

// Adjectives that judge the thing named ("inv\xE1lido", "errato", "vide"):
// after a noun and its bare "de" complement they are the head's.
bool IsRomanceJudgingAdjective(std::string word) {
  MakeLowerCase(word);
  static constexpr std::string_view kStems[] = {
      "v\xE1lid",  "inv\xE1lid", "valid",     "invalid",    "incorrect",  "correct",    "corrett",
      "err\xF3ne", "errat",      "erron\xE9", "erron",      "desconocid", "sconosciut", "inconnu",
      "vac\xED",   "vuot",       "vide",      "corrupt",    "corrott",    "corrompu",   "ilegal",
      "illegal",   "ill\xE9gal", "incomplet", "inexistent", "inesistent", "inexistant", "nul"};
  for (std::string_view stem : kStems) {
    if (!word.starts_with(stem) || word.size() > stem.size() + 3) continue;
    if (word.find_first_not_of("oaeislx", stem.size()) == std::string::npos) return true;
  }
  return false;
}

}  // namespace

int MoveAdjectivesBeforeNouns(CPhraseArray& phrases) {
  if (!(IsSourceLanguage("FR") || IsSourceLanguage("IT") || IsSourceLanguage("SP")) || IsReverseDirection()) {
    return 0;
  }
  auto classesHold = [&](int i, std::string_view letter) {
    const CPhrase& phrase = phrases.GetAt(i);
    return phrase.GetVariantCount() > 0 && Contains(phrase.items.GetAt(1).classes, letter);
  };
  auto isNoun = [&](int i) { return classesHold(i, "A") || IsBareNoun(phrases.GetAt(i)); };
  auto isAdjective = [&](int i) { return classesHold(i, "B") || IsBareAdjective(phrases.GetAt(i)); };
  const int count = phrases.GetSize();
  // The end of the adjectives after the noun at `noun`: "no/non/ne" made
  // silent as an adjective's "ne-" ("firma no válida") and "y/et/e"
  // between two of them stay with the adjectives.
  bool joined = false;
  auto adjectivesEnd = [&](int noun) {
    int end = noun + 1;
    joined = false;
    if (!isNoun(noun)) return end;
    while (end < count) {
      const bool between =
          IsSilentNegation(phrases.GetAt(end)) || (end > noun + 1 && IsAndWord(phrases.GetAt(end)));
      const int grading = between ? 0 : RomanceGradingLength(phrases, end);
      const int next = end + (between ? 1 : grading);
      // Of two classless words neither tells the other's class ("tanto su").
      const bool plain = between || grading != 0 || !classesHold(noun, "A");
      if (next >= count || !isAdjective(next) || (plain && !classesHold(next, "B")) ||
          IsDeterminerWord(phrases.GetAt(next)) ||
          (next + 1 < count && IsRomanceDefiniteArticle(phrases.GetAt(next + 1))))
        break;
      joined = joined || IsAndWord(phrases.GetAt(end));
      end = next + 1;
    }
    return end;
  };
  auto thirdAllows = [&](int end) {
    return end >= count || (phrases.GetAt(end).GetVariantCount() > 0 && !classesHold(end, "A") &&
                            !IsAgentWord(phrases.GetAt(end)));
  };
  // Phrases from..end-1 now stand where from stood; the places keep their
  // spaces: the sentence's first word has none before it, whichever word
  // comes there ("Memoria agotada"). So does its capital: the words up to
  // the first that says something take it.
  auto keepPlaces = [&](int from, int end, const std::vector<std::string>& spaces, bool capital) {
    for (int k = from; k < end; ++k) phrases.GetAt(k).spaceBefore = spaces[k - from];
    for (int k = from; capital && k < end; ++k) {
      CPhrase& first = phrases.GetAt(k);
      if (first.GetVariantCount() == 0) continue;
      std::string& source = first.items.GetAt(0).text;
      if (!source.empty())
        source[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(source[0]), 0));
      if (first.items.GetAt(1).text.find_first_not_of(' ') != std::string::npos) break;
    }
  };
  auto startsWithCapital = [&](int i) {
    const std::string& opening = phrases.GetAt(i).codes[0];
    return !opening.empty() && IsUpperLetter(static_cast<unsigned char>(opening[0]), 0);
  };
  auto spacesOf = [&](int from, int end) {
    std::vector<std::string> spaces;
    for (int k = from; k < end; ++k) spaces.push_back(phrases.GetAt(k).spaceBefore);
    return spaces;
  };
  int result = 0;
  for (int i = 0; i < count;) {
    // "formato de hora no válido", "nome di file vuoto": after a noun
    // qualified by a bare "de" and a noun, the adjective is the head's unless
    // its ending says otherwise ("lista de archivos modificados"); it goes
    // before the head.
    int last = i;
    if (classesHold(i, "A")) {
      while (last + 2 < count && IsBareGenitiveWord(phrases.GetAt(last + 1)) && classesHold(last + 2, "A"))
        last += 2;
    }
    if (last > i) {
      const int end = adjectivesEnd(last);
      bool headsIt = false;
      if (end > last + 1 && !joined && thirdAllows(end)) {
        const bool negated = IsSilentNegation(phrases.GetAt(last + 1));
        const int first = negated ? last + 2 : last + 1 + RomanceGradingLength(phrases, last + 1);
        const std::string& word = phrases.GetAt(first).codes[0];
        const RomanceEndingAgreement adjective = AgreementOfRomanceEnding(word, false);
        // The ending decides where it can; else an adjective that judges
        // the thing, a negated one or a participle is the head's, a
        // participle only where its gender does not point to the nearer noun.
        if (RomanceEndingsDisagree(adjective, phrases.GetAt(i)))
          headsIt = false;
        else if (RomanceEndingsDisagree(adjective, phrases.GetAt(last)))
          headsIt = true;
        else if (negated || IsRomanceJudgingAdjective(word))
          headsIt = true;
        else if (HasRomanceParticipleEnding(word))
          headsIt = !RomanceEndingsShareGender(adjective, phrases.GetAt(last)) ||
                    RomanceEndingsShareGender(adjective, phrases.GetAt(i));
      }
      if (headsIt) {
        const std::vector<std::string> spaces = spacesOf(i, end);
        const bool capital = startsWithCapital(i);
        for (int k = last + 1; k < end; ++k) phrases.MovePhrase(k, i + (k - last - 1));
        keepPlaces(i, end, spaces, capital);
        result = 1;
        i = end;
        continue;
      }
    }
    const int end = adjectivesEnd(i);
    if (end > i + 1 && thirdAllows(end)) {
      // Czech mirrors a row of Romance adjectives ("la política económica
      // europea": evropská hospodářská politika); joined by "and" they keep their order.
      const std::vector<std::string> spaces = spacesOf(i, end);
      const bool capital = startsWithCapital(i);
      if (!joined && end - i == 3 && !IsSilentNegation(phrases.GetAt(i + 1)) &&
          RomanceGradingLength(phrases, i + 1) == 0)
        phrases.MovePhrase(i + 2, i + 1);
      phrases.MovePhrase(i, end - 1);
      keepPlaces(i, end, spaces, capital);
      result = 1;
      i = end;
    } else {
      ++i;
    }
  }
  return result;
}

namespace {

bool OpensClauseAfterWord(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first != std::string::npos && text[first] == ',';
}

// Whether phrase i ends a noun phrase: by its reading when the parser gave
// one, else by its classes; a word without class letters counts as a noun
// after an article or a word placed before nouns ("the man", "my friend").
bool EndsNounPhrase(const CPhraseArray& phrases, int i) {
  if (i < 0 || phrases.GetAt(i).GetVariantCount() == 0) return false;
  const CPhrase& phrase = phrases.GetAt(i);
  // A unit made without the parser has an empty reading.
  if (!phrase.parseInfo.tags.empty() && !phrase.parseInfo.tags.front().empty())
    return Contains(phrase.parseInfo.tags.front(), "NH N");
  const std::string& classes = phrase.items.GetAt(1).classes;
  if (Contains(classes, "A")) return true;
  for (char ch : classes) {
    if (ch != ' ') return false;
  }
  const auto isArticle = [](std::string word) {
    MakeLowerCase(word);
    return word == "a" || word == "an" || word == "the";
  };
  // A unit of several words ("the people") tells by its own first word.
  const std::string& code = phrase.codes[0];
  const size_t blank = code.find(' ');
  if (blank != std::string::npos) return isArticle(code.substr(0, blank));
  if (i == 0) return false;
  const CPhrase& before = phrases.GetAt(i - 1);
  if (isArticle(before.codes[0])) return true;
  return before.GetVariantCount() > 0 && Contains(before.items.GetAt(1).classes, "B");
}

}  // namespace

int ApplyPositionMarks(CPhraseArray& phrases) {
  const int count = phrases.GetSize();
  for (int i = 0; i < count; ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const int variants = phrase.GetVariantCount();
    if (variants == 0) continue;
    bool marked = false;
    bool fits = false;
    for (int j = 0; j < variants && !fits; ++j) {
      const std::string& marks = phrase.items.GetAt(j + 1).sourceText;
      const bool quote = Contains(marks, "\"");
      const bool inside = Contains(marks, "@");
      const bool end = Contains(marks, ";");
      if (!quote && !inside && !end) continue;
      marked = true;
      fits = (quote && i == 0) || (inside && i > 0 && i < count - 2 && !IsPunctuationAt(phrases, i + 1)) ||
             (end && (i == count - 1 || IsPunctuationAt(phrases, i + 1)));
    }
    if (!marked || fits) continue;
    for (int j = 0; j < variants; ++j) {
      const CTextItem& item = phrase.items.GetAt(j + 1);
      const bool positional = Contains(item.sourceText, "@") || Contains(item.sourceText, ";");
      // A translation opening with a comma starts a clause that belongs to
      // the word before it, so it stands only after a noun; after a verb
      // ("asked who", "know which") the word keeps its question sense.
      if (!positional && OpensClauseAfterWord(item.text) && !EndsNounPhrase(phrases, i - 1)) break;
      if (!positional || (!Contains(item.sourceText, "\"") && !Contains(item.classes, "C"))) {
        ApplyVariantChoice(phrases.owner, j + 1, i, 0);
        break;
      }
    }
  }
  return 0;
}
