/*
 * Translates grammatical tags into feature words and back, and ranks or tests translations by
 * them. ParseGramTag picks a tag reader by lexicon mode and language code and adds the readings to
 * a CFeatureSet. In the other direction EncodeGramTag turns one feature word into a tag, which the
 * two form lookups hand to the paradigm functions until a word yields an ending. The remaining
 * functions score tags and lemmas and look for auxiliary verbs in a text, with g_bSlovakTarget
 * choosing the word lists.
 */
#include "2-foundation/gram_tags.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/morphology_helpers.h"

namespace {

// Setting bit 0x20 folds the case of ASCII letters. The loop stops at the first terminator, and
// the last comparison then holds only when both codes end together, so a prefix does not match.
bool EqualsIgnoringCase(const char* code, const char* other) {
  for (; *code != '\0' && *other != '\0'; ++code, ++other) {
    if ((*code | 0x20) != (*other | 0x20)) return false;
  }
  return *code == *other;
}

// Reads the tag from left to right and merges its letters into one word. "S2sf" gives noun 0x1,
// second case 0x10000, singular 0x200 and feminine 0x2000, together 0x12201. Upper and lower case
// differ in meaning: 'S' is the noun, 's' the singular.
uint32_t CzechTagWord(std::string_view tag, std::string_view text) {
  using namespace feature;
  uint32_t word = 0;
  for (size_t i = 0; i < tag.size(); ++i) {
    const char c = tag[i];
    switch (c) {
      case 'S':
        word |= kNoun;
        break;
      case 'A':
        word |= kAdjective;
        break;
      case 'P':
        word |= kPronoun;
        break;
      case 'N':
        word |= kNumeral;
        break;
      case 'V':
        word |= kVerb;
        break;
      case 'D':
        word |= kAdverb;
        break;
      case 'R':
        word |= kPreposition;
        break;
      case 'C':
        word |= kConjunction;
        // The kind letter is consumed here; otherwise the 's' of "Cs" would be read again as the
        // singular.
        if (i + 1 < tag.size()) {
          ++i;  // the conjunction's kind letter
          if (tag[i] == 'c')
            word |= 0x8000;
          else if (tag[i] == 's')
            word |= 0x10000;
        }
        break;
      case '0':
        word |= kInfinitive;
        break;
      case 's':
        word |= kSingular;
        break;
      case 'p':
        word |= kPlural;
        break;
      case 'm':
        word |= kMasculineAnimate;
        break;
      case 'w':
        word |= kMasculineInanimate;
        break;
      case 'f':
        word |= kFeminine;
        break;
      case 'n':
        word |= kNeuter;
        break;
      case 'o':
        word |= kPronounO;
        break;
      case 'r':
        word |= 0x10000000;
        break;
      case 'i':
        word |= 0x1000000;
        break;
      // The letters x, y and u stand for several genders at once and work only after an 'A'
      // earlier in the tag. They set all four genders, all but the feminine, and all but the
      // masculine animate.
      case 'x':
        if (word & kAdjective) word |= 0x7800;
        break;
      case 'y':
        if (word & kAdjective) word |= 0x5800;
        break;
      case 'u':
        if (word & kAdjective) word |= 0x7000;
        break;
      default:
        // Digit 3 gives 0x8000 << 2 = 0x20000: the third case, or in a verb the third person, as
        // both share these bits.
        if (c >= '1' && c <= '7') word |= kCase1 << (c - '1');
        break;
    }
  }
  // The text's content is not read here; it only matters whether there is any.
  if (!text.empty()) word |= kMarked;
  // A verb tag may leave out its usual values: a bare "V" becomes finite, third person and
  // masculine animate, 0x8020810. In "V0" the infinitive bit already fills the form field and
  // rules out the other two defaults, which leaves 0x800010.
  if (word & kVerb) {
    if ((word & kVerbFormMask) == 0) word |= kFinite;
    if ((word & (kInfinitive | kPersonMask)) == 0) word |= 0x20000;
    if ((word & (kInfinitive | kGenderMask)) == 0) word |= kMasculineAnimate;
  }
  return word;
}

// The feature word of a letter both tag forms read alike (Y, P, A, R, C, T),
// given the letter after it (the comparison's c, the degree's digit).
uint32_t SharedLetterFeature(char letter, char next) {
  switch (letter) {
    case 'Y':
      return 0x20;
    case 'P':
      return 0x4;
    case 'A':
      return 0x2;
    case 'R':
      return 0x40;
    case 'C':
      // Any letter but 'c', and also a missing one, gives the second kind.
      return next == 'c' ? 0x8080u : 0x10080u;
    case 'T':
      // The digits 0 to 3 move the bit up from 0x8000: "T0" gives 0x8008 and "T3" gives 0x40008.
      // Without such a digit only the numeral class remains.
      return (next >= '0' && next <= '3') ? (0x8000u << (next - '0')) | 0x8 : 0x8;
    default:
      return 0;
  }
}

// The first letter alone chooses the reading, and later characters only refine it. Most tags add
// one word; '0' adds three, for verb, adjective and noun. Reading past the end yields a NUL, so
// short tags simply skip the refinements.
void AddGermanTag(std::string_view tag, CFeatureSet& set, uint32_t negation) {
  auto at = [&](size_t i) { return i < tag.size() ? tag[i] : '\0'; };
  switch (at(0)) {
    case 'S': {
      uint32_t word = 0x1;
      if (tag.find('s') != std::string_view::npos)
        word = 0x201;
      else if (tag.find('p') != std::string_view::npos)
        word = 0x401;
      set.Add(word | negation);
      break;
    }
    case 'V':
    case 'D':
    case 'K': {
      const char kind = at(0);
      uint32_t word = 0x10 | (kind == 'V' ? 0x8000000u : kind == 'D' ? 0x10000000u : 0x2000000u);
      const char second = at(1);
      if (second == '0') {
        // Assigned, not merged, so that the form bit set for the first letter is dropped and only
        // verb and infinitive remain.
        word = 0x800010;
      } else if (second == 'p') {
        word |= 0x400000;
      } else if (second >= '1' && second <= '3') {
        // "V3s" becomes 0x10, 0x8000000, 0x20000 and 0x200, together 0x8020210.
        word |= feature::kCase1 << (second - '1');
        if (at(2) == 's')
          word |= feature::kSingular;
        else if (at(2) == 'p')
          word |= feature::kPlural;
      }
      set.Add(word | negation);
      break;
    }
    case '0':
      set.Add(0x10 | negation).Add(0x2 | negation).Add(0x1 | negation);
      break;
    case 'Y':
    case 'P':
    case 'A':
    case 'R':
    case 'C':
    case 'T':
      set.Add(SharedLetterFeature(at(0), at(1)) | negation);
      break;
    case 'F':
      set.Add(0x200);
      break;  // never negated
    default:
      break;
  }
}

// Unlike the German reader this one walks the whole tag, so several letters add their readings
// side by side: "SA" adds a plural noun, a finite third-person verb and an adjective. A second
// character that belongs to a letter must be skipped, or the loop would read it as a reading of
// its own.
void AddSourceTag(std::string_view tag, CFeatureSet& set, uint32_t negation) {
  for (size_t i = 0; i < tag.size(); ++i) {
    const char next = i + 1 < tag.size() ? tag[i + 1] : '\0';
    switch (tag[i]) {
      case 'S':
        set.Add(0x401 | negation).Add(0x8020010 | negation);
        break;
      case 'D': {
        uint32_t word = 0x10000010;
        if (next == 'p') {
          word |= 0x400000;
          ++i;
        }
        set.Add(word | negation).Add(0x2 | negation);
        break;
      }
      case 'G':
        set.Add(0x20000010 | negation).Add(0x2 | negation).Add(0x1 | negation);
        break;
      case 'Y':
      case 'P':
      case 'A':
      case 'R':
        set.Add(SharedLetterFeature(tag[i], next) | negation);
        break;
      case 'C':
        set.Add(SharedLetterFeature('C', next) | negation);
        if (next != '\0') ++i;
        break;
      case 'T':
        set.Add(SharedLetterFeature('T', next) | negation);
        // Without the skip the 0 of "T0" would also add the noun and verb reading below. A
        // character outside 0 to 3 stays for the next round, so "TA" also adds an adjective.
        if (next >= '0' && next <= '3') ++i;
        break;
      case '0':
        // One word carries both class bits, noun and verb. An 'A' right after it is swallowed and
        // adds no adjective.
        set.Add(0x11 | negation);
        if (next == 'A') ++i;
        break;
      default:
        break;
    }
  }
}

char GenderLetter(uint32_t value, char none) {
  // The whole gender field is compared, so a word with several genders gets the fallback letter
  // just like one with none.
  switch (value & feature::kGenderMask) {
    case feature::kMasculineAnimate:
      return 'm';
    case feature::kMasculineInanimate:
      return 'w';
    case feature::kFeminine:
      return 'f';
    case feature::kNeuter:
      return 'n';
    default:
      return none;
  }
}

char NumberLetter(uint32_t value, char none) {
  switch (value & feature::kNumberMask) {
    case feature::kSingular:
      return 's';
    case feature::kPlural:
      return 'p';
    default:
      return none;
  }
}

// '1' to '7' for a single case bit, else 0.
char CaseDigit(uint32_t value) {
  // Two case bits together match no single shift and give 0.
  const uint32_t cases = value & feature::kCaseMask;
  for (int c = 0; c < 7; ++c)
    if (cases == (feature::kCase1 << c)) return static_cast<char>('1' + c);
  return 0;
}

// Texts looked for together in one walk over a text: a text can begin only
// at a byte that begins one of them and is followed by a byte that comes
// second in one of them, so the rest are tried only there.
class TextSet {
 public:
  // The list must end with a null pointer. The set keeps views, not copies, so the strings have to
  // outlive it.
  explicit TextSet(const char* const* texts) {
    for (; *texts != nullptr; ++texts) {
      const std::string_view text(*texts);
      texts_.push_back(text);
      if (text.empty()) {
        anyText_ = true;
      } else {
        first_[static_cast<unsigned char>(text[0])] = true;
        // A one-letter text may be followed by any byte, so the second-byte test must let
        // everything through.
        if (text.size() == 1)
          second_.fill(true);
        else
          second_[static_cast<unsigned char>(text[1])] = true;
      }
    }
  }

  bool FoundIn(std::string_view text) const {
    if (anyText_) return true;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
      if (!first_[static_cast<unsigned char>(text[i])]) continue;
      // The last byte has no follower to test. The two tables are independent and may pass a pair
      // that no text has, hence the full comparison after them.
      if (i + 1 < n && !second_[static_cast<unsigned char>(text[i + 1])]) continue;
      for (const std::string_view candidate : texts_)
        if (text.substr(i, candidate.size()) == candidate) return true;
    }
    return false;
  }

 private:
  std::vector<std::string_view> texts_;
  std::array<bool, 256> first_{};
  std::array<bool, 256> second_{};
  bool anyText_ = false;
};

// The first list may match anywhere, the second only at the start of the text; a null second list
// means there is none.
bool ContainsAny(std::string_view text, const TextSet& anywhere, const char* const* atStart) {
  if (anywhere.FoundIn(text)) return true;
  for (; atStart != nullptr && *atStart != nullptr; ++atStart)
    if (text.substr(0, std::strlen(*atStart)) == *atStart) return true;
  return false;
}

// "si" right after an infinitive is the verb's own reflexive ("priať si"),
// not the second person of "byť" that makes a past ("robil si").
bool IsSlovakInfinitiveSi(std::string_view text) {
  // The blank must follow the byte 0x9D, the last letter of "priať", and "si" must be a whole
  // word. A second " si" later on rejects the text, since that one could be the auxiliary.
  const size_t at = text.find(" si");
  return at != std::string_view::npos && at > 0 && text[at - 1] == '\x9D' &&
         (at + 3 == text.size() || text[at + 3] == ' ') && text.find(" si", at + 3) == std::string_view::npos;
}

}  // namespace

void ParseGramTag(std::string_view tag, CFeatureSet& set, std::string_view text) {
  // A '^' anywhere in the tag marks the readings as negated; the readers themselves pass over the
  // sign.
  const uint32_t negation = tag.find('^') != std::string_view::npos ? feature::kNegation : 0;
  switch (GetLexiconMode()) {
    case 1:
      set.Add(CzechTagWord(tag, text) | negation);
      break;
    case 2:
      if (EqualsIgnoringCase(g_pszLangCode, "GR"))
        AddGermanTag(tag, set, negation);
      else
        AddSourceTag(tag, set, negation);
      break;
    default:
      break;
  }
}

// Writes the tag of one feature word, so 0x12201 gives "S2sf". The buffer is left empty for a zero
// word, for a capacity under 10 and for a class without a letter. The longest tag, such as
// "P1som", needs six bytes with its terminator.
void EncodeGramTag(uint32_t value, char* buffer, int capacity) {
  if (capacity <= 0) return;
  buffer[0] = '\0';
  if (value == 0 || capacity < 10) return;
  char* out = buffer;
  const uint32_t wordClass = value & feature::kClassMask;
  if (wordClass == feature::kVerb) {
    *out++ = 'V';
    // The form field must equal one of the values below exactly; any other combination leaves a
    // bare "V".
    const uint32_t form = value & feature::kVerbFormMask;
    if (form == 0 || form == 0x4000000 || form == feature::kInfinitive) {
      *out++ = '0';
    } else if (form == feature::kFinite || form == 0x1000000) {
      // Person and number that are missing or ambiguous become '-': 0x8020210 gives "V3s", and
      // without its number bit "V3-".
      const uint32_t person = value & feature::kPersonMask;
      *out++ = person == 0x8000 ? '1' : person == 0x10000 ? '2' : person == 0x20000 ? '3' : '-';
      *out++ = NumberLetter(value, '-');
      if (form == 0x1000000) *out++ = 'i';
    } else if (form == 0x10000000 || form == 0x2000000) {
      const char number = NumberLetter(value, '-');
      *out++ = number;
      // Slovak plurals are written without a gender, "Vpr", where the other target has "Vpmr".
      if (!(g_bSlovakTarget && number == 'p')) *out++ = GenderLetter(value, '-');
      *out++ = 'r';
    }
    *out = '\0';
    return;
  }
  // The index is the number of the class bit. Slot 4 is the verb, already handled above.
  // Prepositions, conjunctions and words with several class bits find no letter.
  static const char kClassLetters[] = {'S', 'A', 'P', 'N', 0, 'D'};
  char letter = 0;
  for (int bit = 0; bit < 6; ++bit)
    if (wordClass == (1u << bit)) letter = kClassLetters[bit];
  if (letter == 0) return;
  *out++ = letter;
  const char caseDigit = CaseDigit(value);
  if (wordClass == feature::kAdverb && (value & feature::kCaseMask) == 0) {
    *out++ = 'a';
    *out = '\0';
    return;
  }
  // Missing values fall back to first case, singular and masculine inanimate, so a bare noun 0x1
  // becomes "S1sw".
  if (caseDigit != 0)
    *out++ = caseDigit;
  else if (wordClass != feature::kAdverb)
    *out++ = '1';
  *out++ = (value & feature::kNumberMask) == feature::kPlural ? 'p' : 's';
  if (wordClass == feature::kPronoun && (value & feature::kPronounO)) *out++ = 'o';
  *out++ = GenderLetter(value, 'w');
  *out = '\0';
}

// Words are tried in the order they were added to the set, and the first one with an ending
// decides, so that order is the order of preference.
int16_t GetFormForFeatures(int16_t paradigm, const CFeatureSet& set, char* output, int capacity) {
  for (int i = 0; i < set.GetCount(); ++i) {
    const uint32_t value = set.GetAt(i);
    if (value == 0) continue;
    char tag[16];
    EncodeGramTag(value, tag, sizeof tag);
    if (GetParadigmEnding(paradigm, tag, output, capacity)) return 1;
  }
  return 0;
}

// Returns all endings of the first feature word that has any; endings of different words are not
// merged.
std::vector<std::string> GetFormsForFeatures(int16_t paradigm, const CFeatureSet& set) {
  for (int i = 0; i < set.GetCount(); ++i) {
    const uint32_t value = set.GetAt(i);
    if (value == 0) continue;
    char tag[16];
    EncodeGramTag(value, tag, sizeof tag);
    std::vector<std::string> endings = GetParadigmEndings(paradigm, tag);
    if (!endings.empty()) return endings;
  }
  return {};
}

int GetTagPriority(std::string_view tag) {
  if (tag == "S1sm" || tag == "S1sw" || tag == "S1sf" || tag == "S1sn") return 4000;
  if (tag == "S1pm" || tag == "S1pw" || tag == "S1pf" || tag == "S1pn") return 3000;
  // The infinitive must be tested before the general verb rule, which would give it 1200. That
  // rule leaves out tags with an 'i': "V3s" scores 1200, "V2si" 0.
  if (tag == "V0" || tag == "V0$") return 2000;
  if (!tag.empty() && tag[0] == 'V' && tag.find('i') == std::string_view::npos) return 1200;
  if (tag.substr(0, 2) == "A1") return 1100;
  return 0;
}

// Looks for the word among the comma-separated lemmas first, and only then counts how far it is
// from the first lemma.
int ScoreWordMatch(std::string_view list, std::string_view word) {
  // A word written as its own lemma ("vstupní") reads best as that lemma,
  // before another lemma that has it as a form (the plural of "vstupný").
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    // For the list "pes,psa" the word "pes" scores 5000 and "psa" 4999, so the first lemma wins
    // narrowly.
    if (list.substr(start, end - start) == word) return start == 0 ? 5000 : 4999;
    start = end + 1;
  }
  const std::string_view first = list.substr(0, std::min(list.find(','), list.size()));
  const size_t common = std::min(first.size(), word.size());
  int d = 0;
  for (size_t i = 0; i < common; ++i) {
    if (ToUpperLetter(static_cast<unsigned char>(first[i]), 0) !=
        ToUpperLetter(static_cast<unsigned char>(word[i]), 0))
      ++d;
  }
  // Each extra letter of the word counts as one difference, but a longer lemma costs a flat 2.
  // Against "hrad" the word "hradu" has d = 1 and scores 300; the other way round d = 2, and the
  // four-letter word scores 100.
  d += static_cast<int>(word.size() - common);
  if (first.size() > word.size()) d += 2;
  if (d == 0) return 4500;
  if (d == 1) return 300;
  if (d == 2) return word.size() > 5 ? 200 : 100;
  return 100;
}

int16_t HasAuxiliaryVerb(std::string_view text) {
  static const char* const kCzech[] = {" jsem",  " jsi",    " jsme",  " jste",     " bych",   " bys",
                                       "bys ",   " by",     "by ",    " bychom",   "bychom ", " byste",
                                       "byste ", " (-.p.)", "budu ",  "bude\x9a ", "bude ",   "budeme ",
                                       "budem ", "budete ", "budou ", nullptr};
  // These forms have no blank before them and could match the end of a longer word, so they are
  // tried only where the text begins.
  static const char* const kCzechStart[] = {"jsem ", "jsi ", "jsme ", "jste ", "bych ", nullptr};
  static const char* const kSlovak[] = {" som",   " si",       " sme",  " ste",    " by",      "by ",
                                        "budem ", "bude\x9a ", "bude ", "budete ", "bud\xfa ", nullptr};
  static const char* const kSlovakStart[] = {"som ", "si ", "sme ", "ste ", nullptr};
  static const char* const kSlovakWithoutSi[] = {
      " som", " sme", " ste", " by", "by ", "budem ", "bude\x9a ", "bude ", "budete ", "bud\xfa ", nullptr};
  // Built once, at the first call, and reused; the views point at literals that last as long as
  // the program.
  static const TextSet kCzechSet(kCzech), kSlovakSet(kSlovak), kSlovakWithoutSiSet(kSlovakWithoutSi);
  // "robil si" answers 1 through " si", while "priať si" is searched without that form and answers
  // 0.
  if (g_bSlovakTarget && IsSlovakInfinitiveSi(text)) return ContainsAny(text, kSlovakWithoutSiSet, nullptr);
  return g_bSlovakTarget ? ContainsAny(text, kSlovakSet, kSlovakStart)
                         : ContainsAny(text, kCzechSet, kCzechStart);
}

// Stricter than HasAuxiliaryVerb, as it has no list for the start of the text: "jsem doma" answers
// 1 there and 0 here, while "byl jsem" answers 1 in both. Future forms such as "budu " still count
// at the start.
int16_t HasInnerAuxiliaryVerb(std::string_view text) {
  static const char* const kCzech[] = {" jsem", " jsi",    " jsme",  " jste",   " bych",  " bys",
                                       " by",   " bychom", " byste", " (-.p.)", "budu ",  "bude\x9a ",
                                       "bude ", "budeme ", "budem ", "budete ", "budou ", nullptr};
  static const char* const kSlovak[] = {" som",   " si",       " sme",  " ste",    " by",      " (-.p.)",
                                        "budem ", "bude\x9a ", "bude ", "budete ", "bud\xfa ", nullptr};
  static const char* const kSlovakWithoutSi[] = {" som",    " sme",     " ste",      " by",
                                                 " (-.p.)", "budem ",   "bude\x9a ", "bude ",
                                                 "budete ", "bud\xfa ", nullptr};
  static const TextSet kCzechSet(kCzech), kSlovakSet(kSlovak), kSlovakWithoutSiSet(kSlovakWithoutSi);
  // Every form is written beside a blank: a one-word translation, as most
  // are, is answered without the search.
  if (text.find(' ') == std::string_view::npos) return 0;
  if (g_bSlovakTarget && IsSlovakInfinitiveSi(text)) return ContainsAny(text, kSlovakWithoutSiSet, nullptr);
  return g_bSlovakTarget ? ContainsAny(text, kSlovakSet, nullptr) : ContainsAny(text, kCzechSet, nullptr);
}
