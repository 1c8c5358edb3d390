/*
 * Finds and marks proper names among a sentence's phrases, mainly from the capitals of the source
 * words and the class letters of a phrase's first variant. DetectTitleCase sets titleCase and
 * capitalSeen, which FindProperNames and ExtendNameClass read, so it has to run before them. In
 * mode 1 FindProperNames first lets ExtendNameClass pass name letters on to the right, then picks
 * the phrases that go to PrepareForParse. ResolveProperNames reads neither flag: it settles name
 * classes, adds ", že" between clauses, and hands case digits to numbers and gender letters to
 * names after a title. A '1' in parseInfo.mark keeps a phrase from being replaced by a name.
 */
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Searched with find_first_of, so the order in the class string decides, not the order here: "TH"
// yields 'T'.
constexpr std::string_view kNameLetters = "QYHOIT";
// The name letters plus 'W' and 'Z'.
constexpr std::string_view kSubjectLetters = "HQIOTWYZ";
// Punctuation, symbols and digits that neither break nor continue a title.
constexpr std::string_view kSymbols = "-+%@$^*!?()\\`;.\"',=|&_0123456789";
// Lower case, sorted and closed by nullptr, like the two lists below.
const char* const kFunctionWords[] = {"a", "an", "and", "at", "for", "in", "of", "on", "the", nullptr};
const char* const kNameSubjectPronouns[] = {"he", "i", "it", "she", "they", "we", "you", nullptr};
// German pronouns and possessives written with a capital ("Sie", "Ihr
// Name", "Ihren Ordner"): their dictionary letters are those of the
// pronouns, which the name letters share, yet they open no name (sorted).
const char* const kGermanCapitalisedPronouns[] = {"er",    "es",    "ich",   "ihr",   "ihre",
                                                  "ihrem", "ihren", "ihrer", "ihres", "mein",
                                                  "meine", "sie",   "wir",   nullptr};

// A position past the end counts as no capital, so callers may probe without checking the length.
bool IsUpper(std::string_view text, size_t i, int flag) {
  return i < text.size() && IsUpperLetter(static_cast<unsigned char>(text[i]), flag);
}

// At least two characters, a capital followed by a letter that is not one.
bool IsCapitalised(std::string_view text, int flag) {
  // Only the first two characters are tested: "Word" and "X-ray" pass, "USA" and "I" do not.
  return text.size() >= 2 && IsUpper(text, 0, flag) && !IsUpper(text, 1, flag);
}

bool BeginsWithSymbol(std::string_view text) {
  return !text.empty() && kSymbols.find(text[0]) != std::string_view::npos;
}

// The first name letter of the classes, with a '#' standing right before it.
std::string NameClass(const std::string& classes) {
  // "A#H" gives "#H", "AH" gives "H", and "AB" gives an empty string.
  const size_t at = classes.find_first_of(kNameLetters);
  if (at == std::string::npos) return {};
  return at > 0 && classes[at - 1] == '#' ? classes.substr(at - 1, 2) : classes.substr(at, 1);
}

using NameVariant = PhraseVariant;

// On false v is left untouched, so a reused v still holds the phrase read before.
bool ReadFirst(const CPhrase& phrase, NameVariant& v) {
  if (phrase.GetVariantCount() == 0) return false;
  phrase.GetVariant(0, v.text, v.score, v.record, v.marks, v.classes);  // into v's own buffers
  return true;
}

std::string FirstClasses(const CPhraseArray& phrases, int i) {
  const CTextItem* first = phrases.GetAt(i).VariantAt(0);
  return first != nullptr ? first->classes : std::string();
}

bool IsSubject(const CPhraseArray& phrases, int i) {
  if (FirstClasses(phrases, i).find_first_of(kSubjectLetters) != std::string::npos) return true;
  return IsSourceLanguage("EN") && phrases.GetAt(i).IsCodeInList(kNameSubjectPronouns, 0, 0);
}

// "it" in any case, compared through the case map as the lowered word
// would be; most words are told apart by their length alone.
bool ProperNamesIsIt(const std::string& code) {
  if (code.size() != 2) return false;
  const unsigned char* lower = SelectedLowerCaseMap();
  return lower[static_cast<unsigned char>(code[0])] == 'i' &&
         lower[static_cast<unsigned char>(code[1])] == 't';
}

// 1 for "mr" and "sir", 2 for "miss" and "mrs", written with one capital.
int TitleGender(const std::string& code, int flag) {
  // Two to four letters and a dot: other words are told apart by length.
  if (code.size() < 2 || code.size() > 5) return 0;
  std::string t = code;
  // The dot is optional: "Mr." and "Mr" are the same title.
  if (t.size() > 1 && t.back() == '.') t.pop_back();
  std::string l = t;
  MakeLowerCase(l);
  // Demands a capital and then the given number of characters that are not capitals, so "Mrs"
  // passes while "MRS" and "mrs" fail.
  auto capitalThenSmall = [&](size_t small) {
    if (!IsUpper(t, 0, flag)) return false;
    for (size_t i = 1; i <= small; ++i) {
      if (IsUpper(t, i, flag)) return false;
    }
    return true;
  };
  if (l == "mr" && capitalThenSmall(1)) return 1;
  if (l == "miss" && capitalThenSmall(3)) return 2;
  if (l == "mrs" && capitalThenSmall(2)) return 2;
  if (l == "sir" && capitalThenSmall(2)) return 1;
  return 0;
}

}  // namespace

// A small state machine: 0 after a capitalised word, 2 after a small function word or symbol, 3
// after another small word. Two small words in a row end the title unless both are function words
// or symbols. "Open the file" goes 0, 2 and then fails at "file"; "Install the New driver Now"
// goes 0, 2, 0, 3, 0 and stays a title.
void CPhraseArray::DetectTitleCase() {
  titleCase = 0;
  if (!IsSourceLanguage("EN")) return;
  capitalSeen = 0;
  int state = 1;
  bool seen = false;
  for (int i = 0; i < GetSize(); ++i) {
    const std::string& w = GetAt(i).codes[0];
    if (w.empty()) continue;
    if (IsUpperLetter(static_cast<unsigned char>(w[0]), 0)) {
      // Only the first word that is not empty can set capitalSeen, since a small one sets seen as
      // well.
      if (!seen) {
        capitalSeen = 1;
        seen = true;
      }
      if (i == 0) titleCase = 1;
      state = 0;
      continue;
    }
    seen = true;
    if (GetAt(i).IsCodeInList(kFunctionWords, 0, 0) || BeginsWithSymbol(w)) {
      if (state == 3) {
        titleCase = 0;
        return;
      }
      state = 2;
    } else {
      if (state == 2 || state == 3) {
        titleCase = 0;
        return;
      }
      state = 3;
    }
  }
}

// Works left to right on neighbouring pairs, so a letter just written to a phrase can be passed on
// to the next one in the same run. Returns 1 when it changed a phrase.
int CPhraseArray::ExtendNameClass() {
  const int flag = SourceLetterFlag();
  int result = 0;
  for (int i = 0; i + 1 < GetSize(); ++i) {
    NameVariant first;
    if (!ReadFirst(GetAt(i), first)) continue;
    const size_t k = first.classes.find_first_of(kNameLetters);
    if (k == std::string::npos) continue;
    if (first.record <= 0 && IsSourceLanguage("EN")) continue;
    if (IsSourceLanguage("GR") && GetAt(i).IsCodeInList(kGermanCapitalisedPronouns, 0, 0) != 0) continue;
    CPhrase& next = GetAt(i + 1);
    NameVariant second;
    const bool hasVariant = ReadFirst(next, second);
    // A Russian phrase without variants gives an empty text here and fails the capital test below.
    const std::string w = IsSourceLanguage("RU") ? second.text : next.codes[0];
    if (!IsCapitalised(w, flag) || titleCase != 0 || next.parseInfo.mark.find('1') != std::string::npos)
      continue;
    // The source word replaces the text and a single letter replaces all the classes; a '#' before
    // the letter is not carried over.
    if (hasVariant)
      next.SetItem(1, w, second.score, second.record, second.marks, std::string(1, first.classes[k]));
    // Emptied first so that the neighbour's features replace the phrase's own instead of joining
    // them.
    next.features.RemoveAll();
    next.features.AddSet(GetAt(i).features);
    next.targetFeatures.RemoveAll();
    next.targetFeatures.AddSet(GetAt(i).targetFeatures);
    result = 1;
  }
  return result;
}

// In any mode but 1 every phrase is prepared. In mode 1 taken and run follow the current row of
// capitals: run is 1 inside a row, and taken is 1 when its words are to keep their variants.
// Returns 1 when at least one phrase was prepared.
int CPhraseArray::FindProperNames(int mode) {
  SelectLexicon(2);
  const int flag = SourceLetterFlag();
  const bool english = IsSourceLanguage("EN");
  const bool german = IsSourceLanguage("GR");
  const int extended = mode == 1 ? ExtendNameClass() : 0;
  int result = 0;
  int previousCapital = 0;
  int run = 0;
  int taken = 0;
  for (int i = 0; i < GetSize(); ++i) {
    CPhrase& phrase = GetAt(i);
    bool select = true;
    NameVariant v;
    if (mode == 1) {
      // A phrase left without variants is read as empty, never as an error.
      const bool hasVariant = ReadFirst(phrase, v);
      // Gives "it" a name letter that is also a subject letter, so IsSubject finds it by class
      // too.
      if (english && hasVariant && v.classes.find_first_of(kNameLetters) == std::string::npos &&
          ProperNamesIsIt(phrase.codes[0])) {
        v.classes += 'I';
        phrase.SetItem(1, v.text, v.score, v.record, v.marks, v.classes);
      }
      int cap = 0;
      int sel = 0;
      if (capitalSeen == 0) {
        cap = 0;
        sel = 0;
      } else if (titleCase == 0 && english && i > 0) {
        cap = IsCapitalised(phrase.codes[0], flag) ? 1 : 0;
        sel = cap;
      } else {
        // The first word, and any word of a title or of another language, proves nothing by its
        // capital. It is chosen only when its sole variant repeats the source word and has no 'A'.
        sel = phrase.GetVariantCount() == 1 && CompareHeadwords(v.text, phrase.codes[0]) == 0 &&
                      v.classes.find('A') == std::string::npos
                  ? 1
                  : 0;
        if (titleCase == 1) sel = 0;
        cap = IsCapitalised(phrase.codes[0], flag) ? 1 : 0;
      }

      // Capitalised words after a name that opens the sentence become names.
      if (cap == 1 && titleCase == 0 && (previousCapital == 1 || i > 0)) {
        // A row that starts after the first phrase sets taken and is left alone. Only a row opened
        // by the first phrase, with 'H' or 'O' among its classes, reaches the replacement below.
        if (taken == 1) {
        } else if (run == 0) {
          taken = 1;
        } else if (run == 1 && phrase.parseInfo.mark.find('1') == std::string::npos) {
          phrase.DeleteVariants();
          phrase.AddVariant(phrase.codes[0], 10, 0, " ", "H");
          phrase.features.RemoveAll();
          phrase.targetFeatures.RemoveAll();
          sel = 1;
          v.classes.clear();
        }
      }
      previousCapital = cap;
      // Small function words and symbols leave run and taken as they are, so in "John of Gaunt"
      // the last word still continues the row begun by "John".
      const bool neutral = phrase.IsCodeInList(kFunctionWords, 0, 0) || BeginsWithSymbol(phrase.codes[0]);
      if (cap == 1 || !neutral) {
        if (taken == 0 && run == 0 && cap == 1 &&
            (v.classes.find_first_of("HO") == std::string::npos ||
             (german && phrase.IsCodeInList(kGermanCapitalisedPronouns, 0, 0) != 0)))
          taken = 1;
        run = cap;
        if (cap == 0) taken = 0;
      }
      // One extension anywhere in the sentence selects all phrases with a name letter, not just
      // the extended ones.
      select = sel == 1 || (extended == 1 && v.classes.find_first_of(kNameLetters) != std::string::npos);
    }
    if (!select) continue;
    result = 1;
    const int plain = HasSeparableApostropheS(phrase.codes[0]) ? 0 : 1;
    phrase.PrepareForParse(i == 0 ? 1 : 0, plain, mode);
  }
  return result;
}

void CPhraseArray::ResolveProperNames() {
  const int flag = SourceLetterFlag();
  const bool english = IsSourceLanguage("EN");
  int continuation = 0;
  // One variant's buffers for the whole sentence: a read sets every field.
  NameVariant v;
  for (int i = 0; i < GetSize(); ++i) {
    CPhrase& phrase = GetAt(i);
    if (!ReadFirst(phrase, v)) continue;

    if (english) {
      // A view into v.text, valid only until that string is changed.
      std::string_view trimmed = v.text;
      while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
      if (continuation == 1) {
        if (IsCapitalised(trimmed, flag)) {
          // The marked phrase is passed over with continuation still 1, so the next phrase may
          // take the name instead.
          if (phrase.parseInfo.mark.find('1') != std::string::npos) continue;
          std::string name = NameClass(v.classes);
          if (name.empty()) name = "H";
          phrase.DeleteVariants();
          phrase.AddVariant(phrase.codes[0], 10, 0, " ", name);
          // One opening word claims one follower; a third capitalised word has to open a pair
          // itself.
          continuation = 0;
          continue;
        }
        continuation = 0;
      } else if (v.record < 1 && !trimmed.empty()) {
        // A blank stands for no class. A capitalised word keeps just its name letter, and one
        // without such a letter keeps its classes only if 'A', 'B' or 'C' is among them.
        std::string name = " ";
        if (IsCapitalised(trimmed, flag)) {
          continuation = 1;
          const std::string letter = NameClass(v.classes);
          if (!letter.empty()) name = letter;
        }
        if (name == " " && v.classes.find_first_of("ABC") != std::string::npos) name = v.classes;
        v.classes = name;
        phrase.SetItem(1, v.text, v.score, v.record, v.marks, v.classes);
      }
    }

    // A verb followed by a subject and a second verb takes ", že".
    // Asked first what costs least: most words are no verb with two more
    // words after them.
    if (!IsReverseDirection() && i + 2 < GetSize() && v.classes.find('C') != std::string::npos) {
      std::string t = v.text;
      TrimRight(t);
      std::string ending = t.size() > 1 ? t.substr(t.size() - 2) : t;
      MakeLowerCase(ending);
      // A text already ending in "že" is skipped, which also covers words such as "může". The
      // literal is split because "e" is a hex digit and would join the escape.
      if (t.size() > 1 &&
          ending !=
              "\x9E"
              "e" &&
          IsSubject(*this, i + 1) && FirstClasses(*this, i + 2).find('C') != std::string::npos) {
        bool subjectBefore = false;
        for (int j = i; j >= 0 && !subjectBefore; --j) subjectBefore = IsSubject(*this, j);
        if (subjectBefore) {
          v.text = t +
                   ", \x9E"
                   "e";
          phrase.SetItem(1, v.text, v.score, v.record, v.marks, v.classes);
        }
      }
    }

    if (v.classes.find('N') != std::string::npos || StartsWithDigit(v.text)) {
      // Number words take the case digit of the word before them.
      if (i == 0) continue;
      const std::string before = FirstClasses(*this, i - 1);
      const size_t at = before.find_first_of("1234567");
      if (at == std::string::npos) continue;
      char digit = before[at];
      // Czech numerals from five up take the genitive where an accusative is due: after '4', "5"
      // gets '2' while "3" keeps '4'.
      if (digit == '4' && v.text != "1" && v.text != "2" && v.text != "3" && v.text != "4") digit = '2';
      std::string classes = v.classes;
      // Removes the blank that may stand for no class, so the digit follows the letters directly.
      TrimRight(classes);
      phrase.SetItem(1, v.text, v.score, v.record, v.marks, classes + digit);
      continue;
    }

    const int gender = TitleGender(phrase.codes[0], flag);
    if (gender == 0) continue;
    // Looks at up to two phrases, as in "Mrs. Jane Smith", and stops at the first that is not
    // capitalised. One that already has a name letter is kept, but the search goes on past it.
    for (int j = i + 1; j <= i + 2 && j < GetSize(); ++j) {
      NameVariant name;
      if (!ReadFirst(GetAt(j), name) || !IsCapitalised(name.text, flag)) break;
      if (name.classes.find_first_of(kNameLetters) != std::string::npos) continue;
      std::string classes = name.classes;
      TrimRight(classes);
      // The letter joins the existing classes, and the outer loop reads it when it reaches that
      // phrase.
      classes += gender == 1 ? "H" : "O";
      GetAt(j).SetItem(1, name.text, name.score, name.record, name.marks, classes);
    }
  }
}
