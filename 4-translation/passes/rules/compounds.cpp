#include "4-translation/passes/rules/compounds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/morphology_helpers.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/text_item.h"
#include "4-translation/phrase/text_util.h"

namespace {

bool IsCompoundLetter(unsigned char ch) {
  const int flag = SourceLetterFlag();
  return IsUpperLetter(ch, flag) || IsLowerLetter(ch, flag);
}

char SelectorOf(const std::string& classes) {
  const size_t f = classes.find('F');
  for (size_t k = f + 1; k < classes.size(); ++k) {
    if (classes[k] == 'f' || classes[k] == 'm' || classes[k] == 'y') return classes[k];
  }
  return 'f';
}

}  // namespace

int ApplyCollocationTranslations(CPhraseArray& phrases) {
  if (IsReverseDirection()) return 0;
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr) return 0;
  int result = 0;
  bool noteDiffered = false;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() == 0) continue;
    const CTextItem first = phrase.items.GetAt(1);
    if (first.classes.find('F') == std::string::npos) continue;
    const std::string selector(1, SelectorOf(first.classes));
    std::string word = phrase.codes[0];
    s_EntryLookup entry;
    if (ReadEntry(services, first.record, phrase.codes[0], entry))
      word = entry.source;
    std::vector<std::string> collocates;
    std::vector<std::string> translations;
    if (!services->LookupFList(selector, word, collocates, translations) || collocates.empty() ||
        collocates.size() != translations.size())
      continue;
    int found = -1;
    int partner = -1;
    for (int j = 0; j < phrases.GetSize() && found < 0; ++j) {
      const CPhrase& other = phrases.GetAt(j);
      if (other.GetVariantCount() == 0) continue;
      std::string code = other.codes[0];
      MakeLowerCase(code);
      for (size_t k = 0; k < collocates.size(); ++k) {
        if (!collocates[k].empty() && code.find(collocates[k]) != std::string::npos) {
          found = static_cast<int>(k);
          partner = j;
          break;
        }
      }
    }
    if (found < 0) continue;
    const std::string& translation = translations[found];
    int score = 0;
    for (int v = 0; v < phrase.GetVariantCount(); ++v) score = std::max(score, phrase.items.GetAt(v + 1).score);
    if (result == 0) result = translation.find('(') != std::string::npos ? 2 : 1;
    std::string ownNote;
    phrase.GetCaseNote(1, ownNote);
    std::string note;
    ExtractCaseNote(translation, note);
    if (!note.empty()) {
      if (note != ownNote && !noteDiffered) {
        noteDiffered = true;
        phrases.GetAt(partner).fixed = 0;
      }
    } else {
      note = ownNote;
    }
    phrase.SetItem(1, translation, score, 0, first.sourceText, first.classes);
    std::string joined;
    JoinVariantText(translation, note, joined);
    WriteTargetVariant0(phrases, i, joined, score, 0, first.sourceText, first.classes);
  }

  if (result == 2) {
    for (int i = 0; i < phrases.GetSize(); ++i) {
      CPhrase& phrase = phrases.GetAt(i);
      if (phrase.fixed != 0 || phrase.GetVariantCount() == 0) continue;
      const CTextItem first = phrase.items.GetAt(1);
      s_EntryLookup entry;
      if (!ReadEntry(services, first.record, phrase.codes[0], entry))
        continue;
      std::string note;
      phrase.GetCaseNote(1, note);
      phrase.SetItem(1, entry.target, first.score, 0, first.sourceText, first.classes);
      std::string joined;
      JoinVariantText(entry.target, note, joined);
      WriteTargetVariant0(phrases, i, joined, first.score, 0, first.sourceText, first.classes);
    }
  }
  return result;
}

namespace {

// The first of the three written forms of A and c that is a headword.
bool FindCompound(WordServices& services, const std::string& a, const CPhrase& next, s_EntryLookup& entry,
                  std::string& found) {
  for (int c = 0; c < next.GetCodeCount(); ++c) {
    const std::string& code = next.codes[c];
    for (const std::string& candidate : {a + "-" + code, a + code, a + " " + code}) {
      if (static_cast<int>(candidate.size()) > kMaxCompoundChars) continue;
      services.LookupFirstEntry(candidate, entry);
      if (!entry.source.empty() && CompareHeadwords(candidate, entry.source) == 0) {
        found = candidate;
        return true;
      }
    }
  }
  return false;
}

void JoinCompounds(CPhraseArray& phrases, WordServices& services) {
  if (phrases.GetSize() < 3) return;
  for (int j = 1; j + 1 < phrases.GetSize(); ++j) {
    if (phrases.GetAt(j).codes[0] != "-") continue;
    const std::string a = phrases.GetAt(j - 1).codes[0];
    s_EntryLookup entry;
    std::string headword;
    if (!FindCompound(services, a, phrases.GetAt(j + 1), entry, headword)) continue;
    CFeatureSet collected = phrases.GetAt(j - 1).targetFeatures;
    collected.AddSet(phrases.GetAt(j + 1).targetFeatures);
    const std::string unit = a + "-" + phrases.GetAt(j + 1).codes[0];
    CPhrase& phrase = phrases.GetAt(j - 1);
    phrase.Clear();
    phrase.targetFeatures = collected;
    SetUnitText(phrase, unit);
    while (!entry.source.empty() && CompareHeadwords(headword, entry.source) == 0) {
      phrase.AddVariant(entry.target, entry.score, entry.record, entry.type, entry.clen);
      services.LookupNextEntry(entry);
    }
    phrases.DeletePhrase(j + 1);
    phrases.DeletePhrase(j);
  }
}

std::string CompoundTrimmedRight(std::string text) {
  TrimRight(text);
  return text;
}

// The first entry of the word (a headword as written, up to case) whose
// classes hold the letter; false when none does.
bool EntryWithClass(WordServices& services, const std::string& word, char letter, s_EntryLookup& chosen) {
  s_EntryLookup entry;
  services.LookupFirstEntry(word, entry);
  if (entry.source.empty() || CompareWordsNoCase(word, entry.source, -1, 0) != 0) return false;
  const std::string headword = entry.source;
  for (int guard = 0; guard < 1000 && !entry.source.empty() && entry.source == headword; ++guard) {
    if (CompoundTrimmedRight(entry.clen).find(letter) != std::string::npos) {
      chosen = entry;
      return true;
    }
    services.LookupNextEntry(entry);
  }
  return false;
}

// A part of a hyphenated word that stays as written: a number, a single
// capital, an abbreviation or name with a capital inside or a digit
// ("D-Bus", "IPv6"), a capital after the hyphen, or a word without a
// translation of its own.
bool HyphenPartStaysAsWritten(const CPhrase& part, bool afterHyphen) {
  const std::string& code = part.codes[0];
  if (code.size() == 1 && IsUpperLetter(static_cast<unsigned char>(code[0]), SourceLetterFlag())) return true;
  for (size_t k = 0; k < code.size(); ++k) {
    const unsigned char ch = static_cast<unsigned char>(code[k]);
    if ((ch >= '0' && ch <= '9') || ((k > 0 || afterHyphen) && IsUpperLetter(ch, SourceLetterFlag())))
      return true;
  }
  if (part.GetVariantCount() == 0) return true;
  const CTextItem& chosen = part.items.GetAt(1);
  return chosen.text.empty() || (chosen.record <= 0 && CompareWordsNoCase(chosen.text, code, -1, 0) == 0);
}

// A part written with a capital is a name's: it keeps its letters ("Bus" of
// "D-Bus" is no bus).
void KeepNameAsWritten(CPhrase& part) {
  const std::string& code = part.codes[0];
  const bool capital = std::any_of(code.begin(), code.end(), [](char ch) {
    return IsUpperLetter(static_cast<unsigned char>(ch), SourceLetterFlag());
  });
  if (!capital || part.GetVariantCount() == 0) return;
  part.SetItem(1, code, 30000, 0, "", "");
  part.replaced = 1;
}

bool IsDigitRun(const std::string& code) {
  return !code.empty() &&
         std::all_of(code.begin(), code.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Czech joins no two translated words with a hyphen: "64-bit" becomes one
// adjective (64bitový), "non-" the prefix ne- written to its word, two
// translated words stand apart ("real-world": skutečný světový), and a part
// kept as written ("component-ID") keeps the hyphen on both sides.
enum class HyphenJoin { kDrop, kGlueWords, kKeepHyphen, kPrefixNe };

// "non-empty": every one-word sense of the word takes the prefix (neprázdný),
// written with a capital where "Non" had one.
void PrefixNegation(CPhrase& word, const std::string& non) {
  const char* prefix = IsUpperLetter(static_cast<unsigned char>(non[0]), 0) ? "Ne" : "ne";
  for (int v = 1; v <= word.GetVariantCount(); ++v) {
    std::string& text = word.items.GetAt(v).text;
    if (!text.empty() && !Contains(text, " ") && !text.starts_with("ne")) text.insert(0, prefix);
  }
  word.replaced = 1;
}

HyphenJoin JoinAcrossHyphen(CPhrase& previous, CPhrase& next, WordServices& services) {
  if (IsDigitRun(previous.codes[0])) {
    s_EntryLookup entry;
    if (HyphenPartStaysAsWritten(next, true) || !EntryWithClass(services, next.codes[0], 'B', entry))
      return HyphenJoin::kDrop;
    next.SetItem(1, entry.target, 30000, entry.record, entry.type, entry.clen);
    next.replaced = 1;
    return HyphenJoin::kGlueWords;
  }
  const bool previousStays = HyphenPartStaysAsWritten(previous, false);
  if (previousStays || HyphenPartStaysAsWritten(next, true)) {
    if (previousStays) KeepNameAsWritten(previous);
    KeepNameAsWritten(next);
    return HyphenJoin::kKeepHyphen;
  }
  if (CompareWordsNoCase(previous.codes[0], "non", -1, 0) == 0) return HyphenJoin::kPrefixNe;
  return HyphenJoin::kDrop;
}

void AttachHyphens(CPhraseArray& phrases, WordServices& services) {
  const bool intoCzech = IsSourceLanguage("EN") && IsReverseDirection() == 0;
  for (int i = 0; i < phrases.GetSize();) {
    CPhrase& hyphen = phrases.GetAt(i);
    if (hyphen.codes[0] != "-" || !hyphen.spaceBefore.empty()) {
      ++i;
      continue;
    }
    bool remove = i == 0;
    if (i > 0) {
      CPhrase& previous = phrases.GetAt(i - 1);
      const std::string spaceAfterPrevious = previous.spaceAfter;
      if (previous.spaceBefore.empty() && previous.spaceAfter.empty()) {
        previous.spaceAfter = " ";
        remove = true;
      }
      const bool choose = i == 1 || i == 2 || phrases.GetAt(i - 2).codes[0] != "-";
      const bool hasNext = i + 1 < phrases.GetSize();
      const bool betweenWords =
          hasNext && hyphen.spaceAfter.empty() && phrases.GetAt(i + 1).spaceBefore.empty();
      if (hasNext && phrases.GetAt(i + 1).spaceBefore.empty()) phrases.GetAt(i + 1).spaceBefore = " ";
      if (choose && hasNext && previous.GetVariantCount() > 0 && phrases.GetAt(i + 1).GetVariantCount() > 0) {
        CPhrase& next = phrases.GetAt(i + 1);
        const std::string nextClasses = next.items.GetAt(1).classes;
        const char wanted = Contains(nextClasses, "C") || Contains(nextClasses, "B") ? 'P' : 'B';
        s_EntryLookup entry;
        if (EntryWithClass(services, previous.codes[0], wanted, entry)) {
          previous.SetItem(1, entry.target, 30000, entry.record, entry.type, entry.clen);
          previous.replaced = 1;
        }
        if (Contains(nextClasses, "C") && EntryWithClass(services, next.codes[0], 'B', entry)) {
          next.SetItem(1, entry.target, 30000, entry.record, entry.type, entry.clen);
          next.replaced = 1;
        }
      }
      if (intoCzech && betweenWords && phrases.GetAt(i + 1).GetVariantCount() > 0) {
        CPhrase& next = phrases.GetAt(i + 1);
        const HyphenJoin join = JoinAcrossHyphen(previous, next, services);
        if (join == HyphenJoin::kPrefixNe) {
          PrefixNegation(next, previous.codes[0]);
          next.spaceBefore = previous.spaceBefore;
          phrases.DeletePhrase(i);
          phrases.DeletePhrase(i - 1);
          continue;
        }
        next.spaceBefore = join == HyphenJoin::kDrop ? " " : "";
        remove = join != HyphenJoin::kKeepHyphen;
        if (!remove) previous.spaceAfter = spaceAfterPrevious;
      }
    }
    if (remove) {
      phrases.DeletePhrase(i);
    } else {
      ++i;
    }
  }
}

// A hyphen written between two words with no space on either side.
bool IsJoiningHyphen(const CPhraseArray& phrases, int k) {
  if (k <= 0 || k + 1 >= phrases.GetSize()) return false;
  const CPhrase& hyphen = phrases.GetAt(k);
  const std::string& before = phrases.GetAt(k - 1).codes[0];
  const std::string& after = phrases.GetAt(k + 1).codes[0];
  return hyphen.codes[0] == "-" && hyphen.spaceBefore.empty() && hyphen.spaceAfter.empty() &&
         phrases.GetAt(k + 1).spaceBefore.empty() && !before.empty() && !after.empty() &&
         IsCompoundLetter(static_cast<unsigned char>(before.back())) && IsCompoundLetter(static_cast<unsigned char>(after[0]));
}

// A German noun the dictionary translates: written with a capital, its
// first variant a noun of the dictionary.
bool IsTranslatedGermanNoun(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  if (code.empty() || !IsUpperLetter(static_cast<unsigned char>(code[0]), 0) || phrase.GetVariantCount() == 0)
    return false;
  const CTextItem& item = phrase.items.GetAt(1);
  return item.record > 0 && !item.text.empty() && CompoundTrimmedRight(item.classes).starts_with('A');
}

// A German compound written with hyphens ("WARC-Datei", "Home-Verzeichnis")
// has its head last; Czech puts the head first and the other parts after
// it: a noun the dictionary knows in the genitive ("Protokoll-Datei":
// "soubor protokolu"), a name or abbreviation as written ("soubor WARC").
void ReorderGermanHyphenCompounds(CPhraseArray& phrases) {
  if (!IsSourceLanguage("GR")) return;
  for (int i = 0; i + 2 < phrases.GetSize(); ++i) {
    int last = i;
    while (IsJoiningHyphen(phrases, last + 1)) last += 2;
    if (last == i || !IsTranslatedGermanNoun(phrases.GetAt(last))) {
      i = last;
      continue;
    }
    const std::string spaceBefore = phrases.GetAt(i).spaceBefore;
    const std::string spaceAfter = phrases.GetAt(last).spaceAfter;
    for (int k = last - 1; k > i; k -= 2) phrases.DeletePhrase(k);
    const int parts = (last - i) / 2;
    for (int k = i; k < i + parts; ++k) {
      CPhrase& part = phrases.GetAt(k);
      part.spaceBefore = " ";
      part.spaceAfter.clear();
      if (!IsTranslatedGermanNoun(part)) continue;
      const CTextItem item = part.items.GetAt(1);
      const std::string genitive = CzechGenitive(ShownItemText(item.text));
      if (genitive.empty()) continue;
      part.SetItem(1, genitive, item.score, 0, "", "");
      part.replaced = 1;
    }
    phrases.MovePhrase(i + parts, i);
    CPhrase& head = phrases.GetAt(i);
    head.spaceBefore = spaceBefore;
    head.spaceAfter.clear();
    phrases.GetAt(i + parts).spaceAfter = spaceAfter;
    i += parts;
  }
}

// "Datei- und Ordnernamen": the first compound leaves out the head it
// shares with the split compound after the conjunction. It takes that head:
// the compound as the dictionary knows it ("Dateiname": "název souboru"),
// else the head's translation with the first part's genitive after it.
void CompleteTruncatedGermanCompounds(CPhraseArray& phrases, WordServices& services) {
  static const char* const kCompoundJoiners[] = {"bzw.", "oder", "sowie", "und", nullptr};
  constexpr char kSplitCompoundMark = '\xE9';  // "é" in CLEN: a compound split into its parts
  if (!IsSourceLanguage("GR")) return;
  for (int i = 0; i + 3 < phrases.GetSize(); ++i) {
    CPhrase& part = phrases.GetAt(i);
    const CPhrase& hyphen = phrases.GetAt(i + 1);
    if (hyphen.codes[0] != "-" || !hyphen.spaceBefore.empty() || !IsTranslatedGermanNoun(part)) continue;
    std::string joiner = phrases.GetAt(i + 2).codes[0];
    MakeLowerCase(joiner);
    const CPhrase& compound = phrases.GetAt(i + 3);
    const CTextItem* split = compound.VariantAt(0);
    if (FindInList(joiner, kCompoundJoiners) < 0 || split == nullptr || compound.headword.empty() ||
        split->classes.find(kSplitCompoundMark) == std::string::npos) {
      continue;
    }
    std::string head = compound.headword;
    MakeLowerCase(head);
    const std::string whole = part.codes[0] + head;
    s_EntryLookup entry;
    services.LookupFirstEntry(whole, entry);
    if (entry.target.empty() || CompareHeadwords(entry.source, whole) != 0) {
      services.LookupFirstEntry(compound.headword, entry);
      const std::string genitive = CzechGenitive(ShownItemText(part.items.GetAt(1).text));
      if (entry.target.empty() || CompareHeadwords(entry.source, compound.headword) != 0 || genitive.empty())
        continue;
      entry.target += " " + genitive;
    }
    part.SetItem(1, entry.target, 30000, entry.record, entry.type, entry.clen);
    part.replaced = 1;
    phrases.DeletePhrase(i + 1);
  }
}

// Words of the sentence, tested from its end: does it end in a small
// letter (or, failing a letter there, does its first word not end in a
// capital)?
bool NotWrittenInCapitals(CPhraseArray& phrases) {
  for (int i = phrases.GetSize() - 1; i >= 0; --i) {
    const std::string& code = phrases.GetAt(i).codes[0];
    if (code.empty() || std::string_view(".?!;").find(code.back()) != std::string_view::npos) continue;
    const unsigned char last = static_cast<unsigned char>(code.back());
    if (IsCompoundLetter(last) && !IsUpperLetter(last, 0)) return true;
    break;
  }
  if (phrases.GetSize() == 0) return false;
  const std::string& first = phrases.GetAt(0).codes[0];
  return !first.empty() && !IsUpperLetter(static_cast<unsigned char>(first.back()), 0);
}

// A German or Russian word written in capitals that the dictionary knows
// under its ordinary spelling ("DATEI" under "Datei", "ФАЙЛОМ" under
// "файл"): in messages the capitals mark a placeholder the reader fills in,
// so it is translated, not kept.
bool IsDictionaryWordInCapitals(const CPhrase& phrase) {
  const bool russian = IsSourceLanguage("RU");
  const bool czech = IsSourceLanguage("EN") && g_bReverseDirection != 0;
  if ((!IsSourceLanguage("GR") && !russian && !czech) || phrase.codes[0].size() < 3 ||
      phrase.GetVariantCount() == 0)
    return false;
  const std::string& headword = phrase.headword;
  const int flag = russian ? 1 : 0;
  const bool ordinary = std::any_of(headword.begin(), headword.end(), [flag](char ch) {
    return IsLowerLetter(static_cast<unsigned char>(ch), flag);
  });
  std::string text, sourceText, classes;
  int score = 0, record = 0;
  phrase.GetVariant(0, text, score, record, sourceText, classes);
  return ordinary && record > 0;
}

// A Czech word in capitals is a placeholder to translate ("Porovná
// SOUBORY", "budou ODSTRANĚNY") when its accents make it Czech or no noun
// names it; after a noun it is the name of a file or a variable ("soubor
// NOTES", "proměnná LESS"), which may be an English word a Czech form
// spells too.
bool IsCzechPlaceholderInCapitals(CPhraseArray& phrases, int i) {
  if (!IsSourceLanguage("EN") || g_bReverseDirection == 0) return false;
  const std::string& word = phrases.GetAt(i).codes[0];
  if (std::any_of(word.begin(), word.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; }))
    return true;
  // Three letters or fewer without accents are an abbreviation ("PUK").
  if (word.size() <= 3) return false;
  if (i == 0) return true;
  const CFeatureSet& before = phrases.GetAt(i - 1).features;
  for (int k = 0; k < before.GetCount(); ++k)
    if ((before.GetAt(k) & feature::kNoun) != 0) return false;
  return true;
}

// A piece of a dotted name or abbreviation stays as written; a Russian one
// in Latin letters, as the Czech text cannot print Cyrillic.
void KeepDottedPiece(CPhrase& phrase) {
  std::string word = phrase.codes[0];
  if (IsSourceLanguage("RU")) NormalizeForeignWord(word);
  phrase.SetItem(1, word, 20000, 0, "", "");
}

}  // namespace

int JoinHyphenCompounds(CPhraseArray& phrases) {
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr) return 0;
  JoinCompounds(phrases, *services);
  CompleteTruncatedGermanCompounds(phrases, *services);
  ReorderGermanHyphenCompounds(phrases);
  AttachHyphens(phrases, *services);
  return 0;
}

int KeepDottedAbbreviations(CPhraseArray& phrases) {
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    const CPhrase& dot = phrases.GetAt(i);
    CPhrase& next = phrases.GetAt(i + 1);
    if (dot.codes[0] != "." || !dot.spaceAfter.empty() || !next.spaceBefore.empty()) continue;
    const std::string& word = next.codes[0];
    const unsigned char initial = word.empty() ? 0 : static_cast<unsigned char>(word[0]);
    if (word.size() < 2 || !IsCompoundLetter(initial) || IsUpperLetter(initial, 0)) continue;
    KeepDottedPiece(next);
    // The word before belongs to the dotted name only when the dot is glued
    // to it ("e.g."); "file .netrc" names a file and translates its noun.
    if (i > 0 && dot.spaceBefore.empty() && phrases.GetAt(i - 1).spaceAfter.empty())
      KeepDottedPiece(phrases.GetAt(i - 1));
  }

  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr || services->GetCapitalsOption() == 0 || !NotWrittenInCapitals(phrases)) return 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    std::string word = phrase.codes[0];
    if (word.size() < 2 || CountWords(word) != 1 || word.find(' ') != std::string::npos) continue;
    if (!IsUpperLetter(static_cast<unsigned char>(word[1]), 0)) continue;
    // A rule that moved the word into its neighbour's text left it blank.
    if (phrase.GetVariantCount() > 0 &&
        phrase.items.GetAt(1).text.find_first_not_of(' ') == std::string::npos)
      continue;
    if (IsDictionaryWordInCapitals(phrase) &&
        (!IsSourceLanguage("EN") || IsCzechPlaceholderInCapitals(phrases, i)))
      continue;
    if (!IsSourceLanguage("SK")) NormalizeForeignWord(word);
    phrase.SetItem(1, word, 20000, 0, "", "");
    WriteTargetVariant0(phrases, i, word, 20000, 0, "", "");
  }
  return 0;
}
