#include "4-translation/passes/rules/contractions.h"

#include <string>

#include "2-foundation/format_placeholder.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/rules/noun_compounds.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/text_util.h"

namespace {

// "'s" decided by the reading.
const char* const kIsHasWords[] = {"it's", "she's", "he's", "that's", "there's", nullptr};
const char* const kIsList[] = {"it is", "she is", "he is", "that is", "there is", nullptr};
const char* const kHasList[] = {"it has", "she has", "he has", "that has", "there has", nullptr};

// "'d" decided by the reading.
const char* const kWouldHadWords[] = {"i'd", "you'd", "it'd", "she'd", "he'd", "they'd", nullptr};
const char* const kWouldList[] = {"i would",  "you would", "it would",
                                  "she would", "he would", "they would", nullptr};
const char* const kHadList[] = {"i had", "you had", "it had", "she had", "he had", "they had", nullptr};

// The general table. Without a reading "i'd" gives "had" while the other
// "'d" words give "would", and "won't" stands twice.
const char* const kContractions[] = {
    "i'm",    "i'll",   "you'll", "it'll",    "she'll", "he'll",  "we'll",  "they'll",
    "i've",   "you've", "we've",  "they've",  "we're",  "you're", "they're", "it's",
    "she's",  "he's",   "i'd",    "you'd",    "it'd",   "she'd",  "he'd",   "they'd",
    "wouldn't", "aren't", "won't", "that's",  "can't",  "shan't", "won't",  "warn't", nullptr};
const char* const kExpansions[] = {
    "i am",    "i will",   "you will",  "it will",   "she will",  "he will",   "we will",   "they will",
    "i have",  "you have", "we have",   "they have", "we are",    "you are",   "they are",  "it is",
    "she is",  "he is",    "i had",     "you would", "it would",  "she would", "he would",  "they would",
    "would not", "are not", "will not", "that is",   "can not",   "shall not", "will not",  "were not",
    nullptr};

// Only for the first word of a sentence.
const char* const kFirstWordContractions[] = {"don't", nullptr};
const char* const kFirstWordExpansions[] = {"do not", nullptr};

// After these words a final "is" stands for "has".
const char* const kHasAfter[] = {"been", "had", "got", "never", nullptr};

// An untranslated word may be shown in capitals; it is still the word.
bool IsUntranslated(const CPhrase& phrase) {
  const int count = phrase.GetVariantCount();
  if (count == 0) return true;
  if (count > 1) return false;
  std::string shown = phrase.items.GetAt(1).text;
  std::string code = phrase.codes[0];
  MakeLowerCase(shown);
  MakeLowerCase(code);
  return shown == code;
}

bool HasEnding(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Inserts a phrase with the word after position `at`, with the run index and
// untranslated flag of the phrase it came from.
CPhrase& InsertWord(CPhraseArray& phrases, int at, const std::string& word, const CPhrase& from) {
  const int run = from.run;
  const int16_t untranslated = from.untranslated;
  phrases.InsertPhrase(at);
  CPhrase& phrase = phrases.GetAt(at);
  phrase.codes[0] = word;
  phrase.run = run;
  phrase.untranslated = untranslated;
  return phrase;
}

// The expansion of an English word; false when it has none. fromTable
// says whether a table gave it (and not the "n't" rule).
bool Expansion(CPhraseArray& phrases, int i, WordServices* services, std::string& expansion, bool& fromTable) {
  const CPhrase& phrase = phrases.GetAt(i);
  // Every contraction of the tables and the "n't" rule holds an apostrophe;
  // only the Slovak "cannot" has none. Most words are let go at once.
  const bool apostrophe = phrase.codes[0].find('\'') != std::string::npos;
  if (!apostrophe && !g_bSlovakTarget) return false;
  std::string w = phrase.codes[0];
  MakeLowerCase(w);
  fromTable = true;
  const std::vector<std::string>& readings = phrase.parseInfo.tags;
  if (services != nullptr && services->HasDependencyParser() && !readings.empty() && !readings[0].empty()) {
    const std::string& reading = readings[0];
    int k = FindInList(w, kIsHasWords);
    if (k >= 0) {
      if (Contains(phrase.parseInfo.text2, "&be")) {
        expansion = kIsList[k];
      } else if (Contains(reading, "&AUX")) {
        expansion = kHasList[k];
      } else if (Contains(reading, "&VA")) {
        expansion = kIsList[k];
      }
    } else if ((k = FindInList(w, kWouldHadWords)) >= 0) {
      if (Contains(reading, "&AUX V AUXMOD")) {
        expansion = kWouldList[k];
      } else if (Contains(reading, "&AUX V PAST")) {
        expansion = kHadList[k];
      }
    }
    if (!expansion.empty()) return true;
  }
  int k = FindInList(w, kContractions);
  if (k >= 0) {
    expansion = kExpansions[k];
    return true;
  }
  // The Slovak dictionary has no entry of its own for "cannot": "can not"
  // gives the negated "môcť".
  if (g_bSlovakTarget && w == "cannot") {
    expansion = "can not";
    return true;
  }
  if (i == 0 && (k = FindInList(w, kFirstWordContractions)) >= 0) {
    expansion = kFirstWordExpansions[k];
    return true;
  }
  if (w.size() > 3 && HasEnding(w, "n't")) {
    expansion = w.substr(0, w.size() - 3) + " not";
    fromTable = false;
    return true;
  }
  return false;
}

int ExpandEnglish(CPhraseArray& phrases, WordServices* services) {
  int result = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.codes[0].empty() || phrase.unitLength >= 1) continue;
    std::string expansion;
    bool fromTable = false;
    if (!Expansion(phrases, i, services, expansion, fromTable)) continue;
    if (fromTable && expansion.size() > 2 && HasEnding(expansion, " is")) {
      for (int j = i + 1; j < phrases.GetSize(); ++j) {
        std::string next = phrases.GetAt(j).codes[0];
        TrimLeft(next);
        if (next.empty()) continue;
        if (FindInList(next, kHasAfter) >= 0) expansion.replace(expansion.size() - 2, 2, "has");
        break;
      }
    }
    const std::string& code = phrase.codes[0];
    if (IsUpperChar(static_cast<unsigned char>(code[0]))) {
      if (IsUpperChar(static_cast<unsigned char>(code.back()))) {
        StrToUpper(expansion.data());
      } else {
        expansion[0] = static_cast<char>(ToUpperChar(static_cast<unsigned char>(expansion[0])));
      }
    }
    result = 1;
    const int words = CountWords(expansion);
    std::string word;
    GetNthWord(expansion, 1, word);
    phrase.codes[0] = word;
    for (int w = 2; w <= words; ++w) {
      GetNthWord(expansion, w, word);
      CPhrase& added = InsertWord(phrases, i + w - 1, word, phrases.GetAt(i));
      added.spaceBefore = " ";
    }
    i += words - 1;
  }
  return result;
}

int SplitApostrophes(CPhraseArray& phrases, CTrnEngine* engine, WordServices* services) {
  int result = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!IsUntranslated(phrase)) continue;
    const std::string code = phrase.codes[0];
    if (code.size() > 1) {
      const size_t lead = code.find_first_not_of('\'');
      if (lead != std::string::npos) {
        const size_t end = code.find_last_not_of('\'') + 1;
        const std::string middle = code.substr(lead, end - lead);
        const std::string leading = code.substr(0, lead);
        const std::string trailing = code.substr(end);
        if (!leading.empty() || !trailing.empty()) {
          result = 1;
          phrase.codes[0] = middle;
          phrase.piece = 1;
          int last = i;
          if (!trailing.empty()) {
            InsertWord(phrases, i + 1, trailing, phrase);
            last = i + 1;
          }
          if (!leading.empty()) {
            InsertWord(phrases, i, leading, phrases.GetAt(i));
            ++last;
          }
          i = last;
          continue;
        }
      }
    }
    if (phrase.unitLength >= 1 || HasSeparableApostropheS(engine, code) != 1) continue;
    result = 1;
    const std::string base = code.substr(0, code.size() - 2);
    std::string text;
    std::string grammar;
    if (base.size() > 1 && services != nullptr && services->LookupName(base, text, grammar)) {
      TrimLeft(text);
      if (!text.empty()) continue;
    }
    phrase.codes[0] = base;
    phrase.piece = 1;
    const std::vector<std::string> readings = phrase.parseInfo.tags;
    CPhrase& possessive = InsertWord(phrases, i + 1, "'s", phrase);
    possessive.parseInfo.tags = readings;
    possessive.piece = 1;
    ++i;
  }
  return result;
}

}  // namespace

int ExpandContractions(CPhraseArray& phrases, int index, CFormatArray*, int) {
  const bool english = IsSourceLanguage("EN");
  if (index == 0) return 0;
  WordServices* services = GetWordServices(phrases.owner);
  int result = 0;
  if (english) result = ExpandEnglish(phrases, services);
  if (index == 1 || index == 2) result |= SplitApostrophes(phrases, phrases.owner, services);
  return result;
}

namespace {

// In ascending order (IsCodeInList searches it).
const char* const kPossessorDeterminers[] = {"her",  "his",   "its",  "my",   "our",
                                             "that", "their", "these", "this", "those", "your", nullptr};

// The possessive ending split off a word: "'s", or the bare apostrophe of a
// plural ("my friends' flat"). After a message's placeholder ("'%s'") the
// apostrophe closes a quotation.
bool IsPossessiveEnding(CPhraseArray& phrases, int j) {
  if (j <= 0 || j >= phrases.GetSize()) return false;
  const std::string& code = phrases.GetAt(j).codes[0];
  const std::string& before = phrases.GetAt(j - 1).codes[0];
  return code == "'s" || (code == "'" && !before.empty() && (before.back() == 's' || before.back() == 'S') &&
                          phrases.GetAt(j).spaceBefore.empty() && !IsFormatPlaceholder(before));
}

// A noun or a name followed by the split-off "'s" is a possessor whatever
// its entry's marks: X's Y is always Y of X.
bool IsNounBeforeApostropheS(CPhraseArray& phrases, int i) {
  if (!IsPossessiveEnding(phrases, i + 1)) return false;
  const std::string classes = phrases.GetAt(i).ReadVariant(0).classes;
  return Contains(classes, "A") || Contains(classes, "#") || classes.find_first_not_of(' ') == std::string::npos;
}

void WriteFirst(CPhraseArray& phrases, int i, const PhraseVariant& v) {
  phrases.GetAt(i).SetItem(1, v.text, v.score, v.record, v.marks, v.classes);
  WriteTargetVariant0(phrases, i, v.text, v.score, v.record, v.marks, v.classes);
}

}  // namespace

int ResolveSaxonGenitive(CPhraseArray& phrases, SwapPhraseList& moves) {
  moves.clear();
  if (!IsSourceLanguage("EN") || IsReverseDirection() || phrases.owner == nullptr) return 0;
  WordServices* services = GetWordServices(phrases.owner);
  int result = 0;
  for (int i = 0; i < phrases.GetSize();) {
    const CPhrase& possessor = phrases.GetAt(i);
    // Read in place: nearly every phrase is no possessor.
    const CTextItem* own = possessor.VariantAt(0);
    const bool marked = own != nullptr && Contains(own->classes, "@") && !possessor.parseInfo.tags.empty() &&
                        Contains(possessor.parseInfo.tags[0], ">N");
    if (possessor.GetVariantCount() == 0 || !(marked || IsNounBeforeApostropheS(phrases, i))) {
      ++i;
      continue;
    }
    int noun = -1;
    for (int j = i + 1; j < i + 4 && j < phrases.GetSize(); ++j) {
      if (IsPossessiveEnding(phrases, j)) continue;
      const std::string classes = phrases.GetAt(j).ReadVariant(0).classes;
      // After a possessor's "'s" a word without a class is its noun too.
      const bool classless = classes.find_first_not_of(' ') == std::string::npos;
      if (Contains(classes, "A") || (classless && IsPossessiveEnding(phrases, j - 1))) {
        noun = j;
        break;
      }
      if (!Contains(classes, "B")) break;
    }
    if (noun < 0) {
      ++i;
      continue;
    }
    result = 1;
    int possessed = -1;
    for (int k = i + 1; k <= noun;) {
      if (IsPossessiveEnding(phrases, k)) {
        phrases.DeletePhrase(k);
        DeleteTargetPhraseIfAny(phrases, k);
        --noun;
      } else {
        possessed = k;
        ++k;
      }
    }
    s_EntryLookup entry;
    if (possessed >= 0) {
      moves.push_back({&phrases.GetAt(i), &phrases.GetAt(possessed), -1, -1});
      // "my brother's car": the possessor's own determiner goes with it
      // (auto mého bratra); the second move lands it before the possessor.
      if (i > 0 && phrases.GetAt(i - 1).IsCodeInList(kPossessorDeterminers, 0, 0)) {
        moves.push_back({&phrases.GetAt(i - 1), &phrases.GetAt(possessed), -1, -1});
        // The possessed noun opens the group now: it takes the blank before it.
        CPhrase& determiner = phrases.GetAt(i - 1);
        CPhrase& noun = phrases.GetAt(possessed);
        std::swap(determiner.spaceBefore, noun.spaceBefore);
        // At the sentence's start the capital goes with the place.
        if (i - 1 == 0 && determiner.items.GetSize() > 0 && noun.items.GetSize() > 0) {
          std::string& first = determiner.items.GetAt(0).text;
          std::string& next = noun.items.GetAt(0).text;
          if (!first.empty() && !next.empty() && IsUpperChar(static_cast<unsigned char>(first[0]))) {
            first[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(first[0])));
            next[0] = static_cast<char>(ToUpperChar(static_cast<unsigned char>(next[0])));
          }
        }
      }
      PhraseVariant v = phrases.GetAt(possessed).ReadVariant(0);
      if (!Contains(v.classes, "2")) {
        v.classes += "2";
        if (ReadEntry(services, v.record, phrases.GetAt(possessed).codes[0], entry))
          v.text = entry.target;
        WriteFirst(phrases, possessed, v);
      }
    }
    PhraseVariant v = phrases.GetAt(i).ReadVariant(0);
    if (ReadEntry(services, v.record, phrases.GetAt(i).codes[0], entry)) {
      v.text = entry.target;
      v.classes = entry.clen;
    }
    WriteFirst(phrases, i, v);
    if (i > 0) {
      CPhrase& before = phrases.GetAt(i - 1);
      PhraseVariant b = before.ReadVariant(0);
      if (before.GetVariantCount() > 0 && CountWords(b.text) > 1 && ReadEntry(services, b.record, before.codes[0], entry))
        before.SetItem(1, entry.target, b.score, b.record, b.marks, b.classes);
    }
    i = noun + 2;
  }
  result |= ResolveNounCompounds(phrases, moves);
  return result;
}
