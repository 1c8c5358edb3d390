#include "4-translation/passes/rules/capitalised_names.h"

#include <string>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/analysis/syntax_analysis.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/phrase/phrase.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr int kNameScore = 20000;
constexpr int kNamesRecord = -154;
// Code 0 is tested with the second case pair, the parser's word forms and
// the translations with the first.
constexpr int kCodePair = 1;
constexpr int kTextPair = 0;
const char kPunctuation[] = ".,;?!:-";

bool NameReadingHas(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool BeginsUpper(const std::string& text, int pair) {
  return !text.empty() && IsUpperLetter(static_cast<unsigned char>(text[0]), pair);
}

bool BeginsLower(const std::string& text, int pair) {
  return !text.empty() && IsLowerLetter(static_cast<unsigned char>(text[0]), pair);
}

std::string LowerCode(std::string text) {
  ToLowerLetters(text.data(), kCodePair);
  return text;
}

void TrimBoth(std::string& text) {
  TrimLeft(text);
  TrimRight(text);
}

const std::string* FirstReadingOf(const CPhrase& phrase) {
  return phrase.parseInfo.tags.empty() ? nullptr : &phrase.parseInfo.tags[0];
}

// A title that announces a name two places before the pair.
bool IsTitle(const std::string& code) {
  std::string word = LowerCode(code);
  if (word.size() > 1 && word.back() == '.') word.pop_back();
  return word == "miss" || word == "mr" || word == "mrs";
}

// The parse word of the current word of a pair: empty, or a capital
// followed by nothing or by a letter that is not a capital.
bool CurrentLooksLikeName(const std::string& word) {
  if (word.empty()) return true;
  if (!BeginsUpper(word, kTextPair)) return false;
  return word.size() == 1 || !IsUpperLetter(static_cast<unsigned char>(word[1]), kTextPair);
}

bool PreviousLooksLikeName(const std::string& word) {
  if (word.empty() || !BeginsUpper(word, kTextPair)) return true;
  return word.size() > 1 && !IsUpperLetter(static_cast<unsigned char>(word[1]), kTextPair);
}

struct NameLookup {
  int bits = 0;
  std::string translation;
  std::string grammar;
  std::string reading;
};

NameLookup LookUp(CPhraseArray& phrases, int i) {
  NameLookup out;
  int number = 0;
  out.bits = LookupNameAt(phrases, i, out.translation, out.grammar, number, out.reading);
  return out;
}

void AddName(CPhrase& phrase, const std::string& text, const std::string& classes) {
  phrase.AddVariant(text, kNameScore, kNamesRecord, "", classes);
}

// The variants a word of a pair gets when the names table holds it.
void ApplyFoundName(CPhrase& phrase, NameLookup& name) {
  TrimBoth(name.grammar);
  TrimBoth(name.translation);
  const bool premodifier = NameReadingHas(name.reading, ">N");
  const bool attributive = name.grammar.find('B') != std::string::npos;
  if (!name.translation.empty() && (name.bits & 2) != 0) {
    if (!name.grammar.empty()) name.grammar = "B";
    AddName(phrase, name.translation, name.grammar);
    phrase.parseInfo.mark = "1";
  } else if (!name.translation.empty() && (premodifier || attributive)) {
    AddName(phrase, phrase.codes[0], name.grammar);
  } else if ((!premodifier || attributive) && phrase.GetVariantCount() == 0) {
    AddName(phrase, phrase.codes[0], name.grammar);
  }
}

// A word of the pair the table does not hold takes its partner's code.
void ApplyPartnerCode(CPhrase& phrase, std::string grammar) {
  if (phrase.GetVariantCount() != 0) return;
  TrimRight(grammar);
  AddName(phrase, phrase.codes[0], grammar.empty() ? "H" : grammar);
}

bool HoldsNameCode(const std::string& grammar) { return grammar.find_first_of("HO") != std::string::npos; }

void ResolvePair(CPhraseArray& phrases, int i) {
  CPhrase& current = phrases.GetAt(i);
  CPhrase& previous = phrases.GetAt(i - 1);
  const std::string& code = current.codes[0];
  const int last = phrases.GetSize() - 1;

  bool before = true;
  if (i >= 2) {
    const std::string& twoBack = phrases.GetAt(i - 2).codes[0];
    before = !twoBack.empty() && (BeginsLower(twoBack, kCodePair) ||
                                  code.find_first_of(kPunctuation) != std::string::npos || IsTitle(twoBack));
  }
  bool after = true;
  if (i < last) {
    const std::string& next = phrases.GetAt(i + 1).codes[0];
    after = !next.empty() &&
            (BeginsLower(next, kCodePair) || next.find_first_of(kPunctuation) != std::string::npos);
  }
  const bool currentName = CurrentLooksLikeName(current.parseInfo.text1);
  if (!(before && after) && !currentName) return;
  const bool previousName = PreviousLooksLikeName(previous.parseInfo.text1);

  NameLookup first = LookUp(phrases, i - 1);
  if (i == 1 && (first.bits & 1) == 0) return;
  const std::string article = LowerCode(previous.codes[0]);
  if (article == "an" || article == "the") return;
  NameLookup second = LookUp(phrases, i);
  if ((first.bits & 1) == 0 && (second.bits & 1) == 0) return;
  if (!HoldsNameCode(first.grammar) && !HoldsNameCode(second.grammar)) return;

  const bool firstFound = (first.bits & 1) != 0;
  const bool secondFound = (second.bits & 1) != 0;
  if (firstFound && previousName) ApplyFoundName(previous, first);
  if (secondFound && currentName) ApplyFoundName(current, second);
  if (secondFound && !firstFound && previousName) ApplyPartnerCode(previous, second.grammar);
  if (firstFound && !secondFound && currentName) ApplyPartnerCode(current, first.grammar);
}

// The English determiners a term written with a capital follows.
bool IsDeterminerBeforeTerm(const std::string& code) {
  const std::string word = LowerCode(code);
  for (const char* determiner :
       {"the", "this", "that", "these", "those", "your", "its", "our", "their", "each"})
    if (word == determiner) return true;
  return false;
}

// What numbers a part of a text after its noun: "5", "5.1.1", "B", "B.5.2",
// "IV" ("Section 5.1", "Appendix B"); a noun with one is a term written
// with a capital, not a name.
bool IsNumberingLabel(const std::string& code) {
  if (code.empty()) return false;
  const unsigned char lead = static_cast<unsigned char>(code[0]);
  size_t at = 0;
  if (lead >= '0' && lead <= '9') {
    at = code.find_first_not_of("0123456789");
  } else if (lead >= 'A' && lead <= 'Z') {
    at = code.find_first_not_of("IVX");
    if (at == 0) at = 1;
  } else {
    return false;
  }
  if (at == std::string::npos || at >= code.size()) return true;
  // Further numbers after dots; the sentence's stop may close it.
  return code.find_first_not_of("0123456789.", at) == std::string::npos && code[at] == '.';
}

// A letter of the active pair's code page (never the C library's test).
bool IsLetter(unsigned char ch) { return IsUpperChar(ch) || IsLowerChar(ch); }

bool IsVerbReading(const std::string& reading) {
  return reading == "V" || NameReadingHas(reading, " V") || NameReadingHas(reading, "V ");
}

}  // namespace

int LookupNameAt(CPhraseArray& phrases, int i, std::string& translation, std::string& grammar, int& number,
                 std::string& firstReading) {
  translation.clear();
  grammar.clear();
  firstReading.clear();
  number = 0;
  if (i < 0 || i >= phrases.GetSize()) return 0;
  const CPhrase& phrase = phrases.GetAt(i);
  std::string word = phrase.codes[0];
  if (word.size() <= 1) return 0;
  bool possessive = false;
  if (phrases.HasSeparableApostropheS(word) != 0) {
    word.resize(word.size() - 2);
    possessive = true;
  } else if (word.size() >= 2 && word.compare(word.size() - 2, 2, "s'") == 0) {
    word.pop_back();
    possessive = true;
  }
  if (const std::string* reading = FirstReadingOf(phrase)) {
    firstReading = *reading;
    if (!possessive && NameReadingHas(firstReading, ">N")) {
      if (i + 1 >= phrases.GetSize()) {
        possessive = true;
      } else {
        const std::string& next = phrases.GetAt(i + 1).codes[0];
        if (!next.empty() && !BeginsUpper(next, kCodePair)) possessive = true;
      }
    }
  }
  int bits = possessive ? 2 : 0;
  WordServices* services = GetWordServices(phrases.owner);
  if (services != nullptr && !word.empty() && services->LookupName(word, translation, grammar) != 0) {
    bits |= 1;
  } else {
    translation.clear();
    grammar.clear();
  }
  return bits;
}

int ResolveNamePairs(CPhraseArray& phrases) {
  if (!IsSourceLanguage("EN") || g_bReverseDirection != 0) return 0;
  bool pair = false;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const std::string& code = phrases.GetAt(i).codes[0];
    if (code.empty() || code.find(' ') != std::string::npos || !BeginsUpper(code, kCodePair)) {
      pair = false;
      continue;
    }
    if (!pair) {
      pair = true;
      continue;
    }
    ResolvePair(phrases, i);
  }
  return 0;
}

int MarkCapitalisedNames(CPhraseArray& phrases) {
  WordServices* services = GetWordServices(phrases.owner);
  bool inside = true;
  bool capital = false;
  int changed = 0;
  // Only an English source gets parse words; for other sources the pass
  // stays as it was.
  const bool englishWithoutReadings =
      IsSourceLanguage("EN") && g_bReverseDirection == 0 && HasParserReadings(phrases) == 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() == 0) {
      inside = true;
      continue;
    }
    const std::string& code = phrase.codes[0];
    if (!code.empty() && !IsLetter(static_cast<unsigned char>(code[0]))) {
      inside = false;
      continue;
    }
    if (const std::string* reading = FirstReadingOf(phrase); reading != nullptr && IsVerbReading(*reading)) continue;
    // Without the analysis no parse word comes: the word as written stands
    // in for it, so that names inside a sentence are still found; in a
    // title every word has a capital, so none counts there.
    const bool standIn = englishWithoutReadings && phrase.parseInfo.text1.empty() && phrases.titleCase == 0;
    const std::string& parseWord = standIn ? code : phrase.parseInfo.text1;
    if (!BeginsUpper(parseWord, kTextPair)) {
      capital = false;
      inside = true;
      continue;
    }
    if (CountWords(code) >= 2) {
      capital = i > 0;
      inside = true;
      continue;
    }
    const PhraseVariant first = phrase.ReadVariant(0);
    if (!first.text.empty() && !BeginsUpper(first.text, kTextPair) && first.record >= 0) {
      s_EntryLookup entry;
      entry.source = code;
      const bool properEntry = services != nullptr && services->ReadTranslationEntry(first.record, entry) != 0 &&
                               BeginsUpper(entry.source, kTextPair);
      if (!properEntry) {
        if (!inside) {
          if (i > 0) capital = true;
          continue;
        }
        if (i == 0) {
          // At the sentence's start every word has a capital: a word the
          // names table holds is a name there as well ("Peter sleeps.").
          NameLookup name = LookUp(phrases, i);
          if ((name.bits & 1) == 0) continue;
          TrimBoth(name.translation);
          TrimBoth(name.grammar);
          AddName(phrase, name.translation.empty() ? code : name.translation, name.grammar);
          changed = 1;
          capital = false;
          inside = true;
          continue;
        }
        // A name found by its written form that stands before a noun
        // ("the Info file", "the LESS variable") modifies it: it gets no
        // subject letter, which would make the noun a verb.
        const bool modifier = standIn && i + 1 < phrases.GetSize() &&
                              phrases.GetAt(i + 1).GetVariantCount() > 0 &&
                              phrases.GetAt(i + 1).ReadVariant(0).classes.find('A') != std::string::npos;
        // A noun of the dictionary right after a determiner, before no noun
        // and no other capital ("this License applies"; not "the Midnight
        // Commander") is a term written with a capital, not a name: it
        // keeps its translation.
        const bool capitalNext =
            i + 1 < phrases.GetSize() && BeginsUpper(phrases.GetAt(i + 1).codes[0], kTextPair);
        if (standIn && !modifier && !capitalNext && first.classes.find('A') != std::string::npos &&
            IsDeterminerBeforeTerm(phrases.GetAt(i - 1).codes[0]))
          continue;
        if (IsSourceLanguage("EN") && first.classes.find('A') != std::string::npos &&
            i + 1 < phrases.GetSize() && IsNumberingLabel(phrases.GetAt(i + 1).codes[0]))
          continue;
        AddName(phrase, code, capital || modifier ? "" : "H");
        changed = 1;
      }
    }
    capital = i > 0;
    inside = true;
  }
  return changed;
}
