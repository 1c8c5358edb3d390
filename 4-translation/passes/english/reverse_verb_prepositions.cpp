// Czech verbs whose object English joins with another preposition than
// the word for word one ("\xE8ekat na": wait for, "pod\xEDvat se na": look
// at, "souhlasit s": agree with).
#include <array>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

namespace {

struct VerbPreposition {
  std::string_view lemma, czech;
  // The case the preposition governs with this verb ('4' the accusative,
  // '6' the locative, 0 any): "èekat na vlak" waits for the train, "èekat
  // na letišti" at the airport.
  char governed;
  std::string_view verb, preposition;
};

// Written for the languages: the English verb and preposition a Czech verb
// with its preposition is read as where nothing else says otherwise; no
// verb keeps the dictionary's ("spoke", "talked" about).
constexpr std::array<VerbPreposition, 35> kVerbPrepositions = {{
    {"\xE8"
     "ekat",
     "na", '4', "wait", "for"},
    {"po\xE8"
     "kat",
     "na", '4', "wait", "for"},
    {"d\xEDvat", "na", '4', "look", "at"},
    {"pod\xEDvat", "na", '4', "look", "at"},
    {"z\xE1viset", "na", '6', "depend", "on"},
    {"z\xE1le\x9E"
     "et",
     "na", '6', "depend", "on"},
    {"myslet", "na", '4', "think", "of"},
    {"myslit", "na", '4', "think", "of"},
    {"pt\xE1t", "na", '4', "ask", "about"},
    {"zeptat", "na", '4', "ask", "about"},
    {"starat", "o", '4', "take care", "of"},
    {"postarat", "o", '4', "take care", "of"},
    {"zaj\xEDmat", "o", '4', "be interested", "in"},
    {"souhlasit", "s", 0, "agree", "with"},
    {"mluvit", "o", '6', "", "about"},
    {"hovo\xF8it", "o", '6', "", "about"},
    {"t\xEC\x9Eit", "na", '4', "look forward", "to"},
    {"spol\xE9hat", "na", '4', "rely", "on"},
    {"spolehnout", "na", '4', "rely", "on"},
    {"zapomenout", "na", '4', "forget", "about"},
    {"zapom\xEDnat", "na", '4', "forget", "about"},
    {"sn\xEDt", "o", '6', "dream", "of"},
    {"p\xF8"
     "em\xFD\x9Alet",
     "o", '6', "think", "about"},
    {"zeptat", "po", '6', "ask", "about"},
    {"prosit", "o", '4', "ask", "for"},
    {"poprosit", "o", '4', "ask", "for"},
    {"\x9E\xE1"
     "dat",
     "o", '4', "ask", "for"},
    {"po\x9E\xE1"
     "dat",
     "o", '4', "ask", "for"},
    {"usilovat", "o", '4', "strive", "for"},
    {"bojovat", "o", '4', "fight", "for"},
    {"v\xEC"
     "d\xECt",
     "o", '6', "know", "about"},
    {"sly\x9A"
     "et",
     "o", '6', "hear", "about"},
    {"ps\xE1t", "o", '6', "write", "about"},
    {"\xE8\xEDst", "o", '6', "read", "about"},
    {"pracovat", "na", '6', "work", "on"},
}};

// The past auxiliary may stand between a verb and its preposition.
constexpr std::array<std::string_view, 4> kPastAuxiliaryWords = {"jsem", "jsi", "jsme", "jste"};

// The preposition's plain form: "se", "ke", "ve" are "s", "k", "v".
std::string PlainCzechPreposition(std::string word) {
  if (word.size() == 2 && word[1] == 'e' &&
      (word[0] == 's' || word[0] == 'k' || word[0] == 'v' || word[0] == 'z'))
    word.resize(1);
  return word;
}

// English words a Czech preposition's sense begins with.
bool IsEnglishPrepositionWord(const std::string& word) {
  static constexpr std::array<std::string_view, 12> kEnglishPrepositionWords = {
      "on", "onto", "upon", "at", "for", "about", "of", "with", "in", "into", "to", "after"};
  return IsOneOf(word, kEnglishPrepositionWords);
}

// Whether the object after the preposition at `at` can be read in the case:
// its own readings, or the paradigm's forms spelled alike ("nádraží" is
// every case); an object the analysis does not read fits any.
bool ObjectMayTakeCase(const CPhraseArray& phrases, int at, char governed) {
  if (governed == 0) return true;
  const int n = governed - '0';
  int object = phrases.GetAt(at).codes[0].find(' ') != std::string::npos ? at : NextWithText(phrases, at);
  // Past the object's adjectives and determiners to its noun.
  for (int steps = 0; object >= 0 && steps < 3; ++steps) {
    const CPhrase& phrase = phrases.GetAt(object);
    if (IsMark(phrase) || phrase.features.GetCount() == 0) return true;
    if (AnyReading(phrase, [](uint32_t v) {
          return (v & (feature::kNoun | feature::kPronoun)) && !IsVerbReading(v);
        })) {
      const std::string word = english::Word(phrase);
      const std::string last = word.substr(word.rfind(' ') == std::string::npos ? 0 : word.rfind(' ') + 1);
      return AnyReading(phrase, [&](uint32_t v) { return !IsVerbReading(v) && HasCase(v, n); }) ||
             NounFormMayTakeCase(last, governed);
    }
    object = NextWithText(phrases, object);
  }
  return true;
}

const VerbPreposition* FindVerbPreposition(const CPhraseArray& phrases, int v, int at,
                                           const std::string& preposition) {
  const CPhrase& verb = phrases.GetAt(v);
  for (const VerbPreposition& entry : kVerbPrepositions) {
    if (entry.czech != preposition || !ObjectMayTakeCase(phrases, at, entry.governed)) continue;
    for (const std::string& code : verb.codes)
      if (Lower(english::TrimBoth(code)) == entry.lemma) return &entry;
  }
  return nullptr;
}

// The Czech preposition a phrase opens with ("na", "s tebou"), else empty.
std::string OpeningCzechPreposition(const CPhraseArray& phrases, int i) {
  const CPhrase& phrase = phrases.GetAt(i);
  const std::string czech = Lower(english::TrimBoth(phrase.codes[0]));
  const std::string first = PlainCzechPreposition(FirstWordOf(czech));
  const std::string text = Lower(english::TrimBoth(Text(phrase)));
  if (first.empty() || !IsEnglishPrepositionWord(FirstWordOf(text))) return std::string();
  if (czech.find(' ') == std::string::npos && !IsPreposition(phrase)) return std::string();
  return first;
}

// "be interested" in the Czech form's tense, person and number.
std::string BeForm(const CPhrase& verb, const std::string& rest) {
  const uint32_t pn = VerbPersonNumber(verb);
  const bool plural = (pn & feature::kPlural) != 0;
  const bool first = (pn & feature::kPersonMask) == kFirstPerson;
  if (AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); }))
    return (plural || (pn & feature::kPersonMask) == kSecondPerson ? "were" : "was") + rest;
  if (AnyReading(verb,
                 [](uint32_t v) { return IsVerbReading(v) && (v & (kImperative | feature::kInfinitive)); }))
    return "be" + rest;
  if (first && !plural) return "am" + rest;
  return ((pn & feature::kPersonMask) == kThirdPerson && !plural ? "is" : "are") + rest;
}

// The English verb of the entry for the verb phrase, with the subject its
// sense brought; a negation some earlier rule wrote stays as it is.
void SetEnglishVerb(CPhrase& verb, const VerbPreposition& entry) {
  std::string subject, rest;
  SplitSubject(english::TrimBoth(Text(verb)), subject, rest);
  if (english::Contains(rest, "not ")) return;
  // A negated form whose entry is the negative verb ("nemluvili") gets no
  // "not" from the later rules: it says it here.
  const bool negated = english::StartsWith(Lower(english::Word(verb)), "ne") &&
                       !english::StartsWith(entry.lemma, "ne") &&
                       english::StartsWith(Lower(verb.headword), "ne");
  const std::string be = "be ";
  const std::string_view english = entry.verb;
  const std::string form =
      english::StartsWith(english, be)
          ? BeForm(verb, (negated ? " not" : "") + std::string(english.substr(be.size() - 1)))
          : EnglishFormOfCzechVerb(verb, english, negated);
  SetText(verb, subject + form);
}

}  // namespace

int TranslateVerbPrepositions(CPhraseArray& phrases) {
  int changed = 0;
  for (int v = 0; v < phrases.GetSize(); ++v) {
    if (!english::HasVariants(phrases, v) || !AnyReading(phrases.GetAt(v), IsVerbReading)) continue;
    // The preposition follows its verb within the clause, past a clitic, an
    // auxiliary, an adverb or another object ("Pod\xEDval jsem se na to").
    int k = v;
    for (int steps = 0; steps < 4; ++steps) {
      k = NextWithText(phrases, k);
      if (k < 0 || IsMark(phrases.GetAt(k)) || IsConjunction(phrases.GetAt(k))) break;
      const std::string preposition = OpeningCzechPreposition(phrases, k);
      if (preposition.empty()) {
        if (AnyReading(phrases.GetAt(k), IsFiniteOrPast) &&
            !IsOneOf(Lower(english::Word(phrases.GetAt(k))), kPastAuxiliaryWords))
          break;
        continue;
      }
      const VerbPreposition* entry = FindVerbPreposition(phrases, v, k, preposition);
      if (entry == nullptr) continue;
      if (!entry->verb.empty()) SetEnglishVerb(phrases.GetAt(v), *entry);
      CPhrase& at = phrases.GetAt(k);
      const std::string text = english::TrimBoth(Text(at));
      const size_t blank = text.find(' ');
      SetText(at, std::string(entry->preposition) +
                      (blank == std::string::npos ? std::string() : text.substr(blank)));
      changed = 1;
      break;
    }
  }
  return changed;
}

}  // namespace reverse_clause
