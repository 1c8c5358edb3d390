// Czech verbs whose "se" or "si" makes another verb ("stát se": happen,
// "dívat se": look, "pøihlásit se": log in) read with that verb's English.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

namespace {

struct ReflexiveVerbSense {
  std::string_view lemma, clitic, english;
};

// The English verb of a Czech verb with its clitic, written for the
// language: the sense a reader expects where nothing else in the sentence
// says otherwise.
constexpr std::array<ReflexiveVerbSense, 87> kReflexiveVerbSenses = {{
    {"st\xE1t", "se", "happen"},
    {"stanout", "se", "happen"},
    {"d\xEDt", "se", "happen"},
    {"d\xEDvat", "se", "look"},
    {"pod\xEDvat", "se", "look"},
    {"u\xE8it", "se", "learn"},
    {"nau\xE8it", "se", "learn"},
    {"p\xF8ihl\xE1sit", "se", "log in"},
    {"p\xF8ihla\x9Aovat", "se", "log in"},
    {"odhl\xE1sit", "se", "log out"},
    {"odhla\x9Aovat", "se", "log out"},
    {"pt\xE1t", "se", "ask"},
    {"zeptat", "se", "ask"},
    {"sna\x9Eit", "se", "try"},
    {"pokusit", "se", "try"},
    {"pokou\x9A"
     "et",
     "se", "try"},
    {"zd\xE1t", "se", "seem"},
    {"objevit", "se", "appear"},
    {"objevovat", "se", "appear"},
    {"vyskytnout", "se", "occur"},
    {"vyskytovat", "se", "occur"},
    {"rozhodnout", "se", "decide"},
    {"rozhodovat", "se", "decide"},
    {"t\xFDkat", "se", "concern"},
    {"skl\xE1"
     "dat",
     "se", "consist"},
    {"li\x9Ait", "se", "differ"},
    {"zab\xFDvat", "se", "deal with"},
    {"setkat", "se", "meet"},
    {"c\xEDtit", "se", "feel"},
    {"chovat", "se", "behave"},
    {"b\xE1t", "se", "fear"},
    {"sm\xE1t", "se", "laugh"},
    {"starat", "se", "take care"},
    {"postarat", "se", "take care"},
    {"vyhnout", "se", "avoid"},
    {"vyh\xFD"
     "bat",
     "se", "avoid"},
    {"zbavit", "se", "get rid"},
    {"dozv\xEC"
     "d\xECt",
     "se", "learn"},
    {"ujistit", "se", "make sure"},
    {"ubezpe\xE8it", "se", "make sure"},
    {"pohybovat", "se", "move"},
    {"zotavit", "se", "recover"},
    {"vr\xE1tit", "se", "return"},
    {"vracet", "se", "return"},
    {"zastavit", "se", "stop"},
    {"t\xEC\x9Ait", "se", "look forward"},
    {"posadit", "se", "sit down"},
    {"z\xFA\xE8"
     "astnit",
     "se", "take part"},
    {"vzd\xE1t", "se", "give up"},
    {"spol\xE9hat", "se", "rely"},
    {"spolehnout", "se", "rely"},
    {"soust\xF8"
     "edit",
     "se", "concentrate"},
    {"shodovat", "se", "match"},
    {"podobat", "se", "resemble"},
    {"dostat", "se", "get"},
    {"dost\xE1vat", "se", "get"},
    {"v\x9Aimnout", "si", "notice"},
    {"v\x9A\xEDmat", "si", "notice"},
    {"st\xEC\x9Eovat", "si", "complain"},
    {"myslet", "si", "think"},
    {"myslit", "si", "think"},
    {"uv\xEC"
     "domit",
     "si", "realize"},
    {"uv\xEC"
     "domovat",
     "si", "realize"},
    {"zapamatovat", "si", "remember"},
    {"pamatovat", "si", "remember"},
    {"p\xF8\xE1t", "si", "wish"},
    {"odpo\xE8inout", "si", "rest"},
    // Verbs English says with "be" or "get": their forms come from
    // BeFormOfCzechVerb.
    {"narodit", "se", "be born"},
    {"rodit", "se", "be born"},
    {"nach\xE1zet", "se", "be"},
    {"nal\xE9zat", "se", "be"},
    {"jmenovat", "se", "be called"},
    {"styd\xECt", "se", "be ashamed"},
    {"zlobit", "se", "be angry"},
    {"ztratit", "se", "get lost"},
    {"o\x9E"
     "enit",
     "se", "get married"},
    {"vd\xE1t", "se", "get married"},
    {"obl\xE9knout", "se", "get dressed"},
    {"obl\xE9kat", "se", "get dressed"},
    {"probudit", "se", "wake up"},
    {"probouzet", "se", "wake up"},
    {"vzbudit", "se", "wake up"},
    {"usm\xE1t", "se", "smile"},
    {"usm\xEDvat", "se", "smile"},
    {"divit", "se", "wonder"},
    {"p\xF8"
     "est\xEChovat",
     "se", "move"},
    {"st\xEChovat", "se", "move"},
}};

const ReflexiveVerbSense* FindReflexiveVerbSense(const CPhrase& verb, const std::string& clitic) {
  if (!AnyReading(verb, IsVerbReading)) return nullptr;
  for (const ReflexiveVerbSense& sense : kReflexiveVerbSenses) {
    if (sense.clitic != clitic) continue;
    for (const std::string& code : verb.codes)
      if (Lower(code) == sense.lemma) return &sense;
  }
  return nullptr;
}

// The verb a dropped clitic belongs to: the word just before it ("podívejte
// se"), else the first verb of its clause after it ("se do systému mùžete
// pøihlásit"); -1 when neither is a listed verb.
int ReflexiveVerbOf(const CPhraseArray& phrases, int clitic, const ReflexiveVerbSense*& sense) {
  const std::string word = english::Word(phrases.GetAt(clitic));
  // Only the past auxiliary ("rozhodl jsem se") may stand between a verb
  // and its clitic after it.
  int before = PreviousWithText(phrases, clitic);
  static constexpr std::array<std::string_view, 4> kPastAuxiliaries = {"jsem", "jsi", "jsme", "jste"};
  if (before >= 0 && IsOneOf(Lower(english::Word(phrases.GetAt(before))), kPastAuxiliaries))
    before = PreviousWithText(phrases, before);
  if (before >= 0) {
    sense = FindReflexiveVerbSense(phrases.GetAt(before), word);
    if (sense != nullptr) return before;
  }
  for (int k = clitic + 1; k < phrases.GetSize(); ++k) {
    const CPhrase& next = phrases.GetAt(k);
    if (!english::HasVariants(phrases, k)) continue;
    if (IsMark(next) || IsConjunction(next)) break;
    sense = FindReflexiveVerbSense(next, word);
    if (sense != nullptr) return k;
  }
  return -1;
}

// "be" of a sense such as "be born" in the Czech verb's tense, person and
// number: "narodili se" were born, "jmenuji se" am called.
std::string BeFormOfCzechVerb(const CPhrase& verb, const std::string& tail, bool negated) {
  const std::string notWord = negated ? " not" : "";
  if (AnyReading(verb,
                 [](uint32_t v) { return IsVerbReading(v) && (v & (kImperative | feature::kInfinitive)); }))
    return (negated ? "not be" : "be") + tail;
  const uint32_t pn = VerbPersonNumber(verb);
  const bool plural = (pn & feature::kPlural) != 0;
  if (AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); }))
    return (plural ? "were" : "was") + notWord + tail;
  if (plural || (pn & feature::kPersonMask) == kSecondPerson) return "are" + notWord + tail;
  return ((pn & feature::kPersonMask) == kFirstPerson ? "am" : "is") + notWord + tail;
}

}  // namespace

std::string EnglishFormOfCzechVerb(const CPhrase& verb, std::string_view english, bool negated) {
  const std::string base(english);
  if (base == "be" || english::StartsWith(base, "be "))
    return BeFormOfCzechVerb(verb, base.substr(2), negated);
  if (negated) {
    const uint32_t person = VerbPersonNumber(verb);
    if (AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); }))
      return "not " + base;
    if (AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); }))
      return "did not " + base;
    const bool thirdSingular =
        (person & feature::kPersonMask) == kThirdPerson && (person & feature::kSingular);
    return (thirdSingular ? "does not " : "do not ") + base;
  }
  const size_t blank = base.find(' ');
  const std::string head = base.substr(0, blank);
  const std::string tail = blank == std::string::npos ? std::string() : base.substr(blank);
  if (AnyReading(verb,
                 [](uint32_t v) { return IsVerbReading(v) && (v & (kImperative | feature::kInfinitive)); }))
    return base;
  if (AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); }))
    return EnglishPast(head) + tail;
  const uint32_t pn = VerbPersonNumber(verb);
  if ((pn & feature::kPersonMask) == kThirdPerson && (pn & feature::kSingular))
    return EnglishThirdPerson(head) + tail;
  return base;
}

int TranslateReflexiveVerbs(CPhraseArray& phrases) {
  int changed = 0;
  for (int c = 0; c < phrases.GetSize(); ++c) {
    const CPhrase& clitic = phrases.GetAt(c);
    const std::string word = english::Word(clitic);
    // Only a clitic read as the reflexive, which has no English word of its
    // own; "se" as the preposition keeps "with".
    if ((word != "se" && word != "si") || !Blank(clitic)) continue;
    const ReflexiveVerbSense* sense = nullptr;
    const int verb = ReflexiveVerbOf(phrases, c, sense);
    if (verb < 0 || sense == nullptr) continue;
    CPhrase& phrase = phrases.GetAt(verb);
    std::string english(sense->english);
    // "stát se" with a noun in the instrumental is to become ("stal se
    // uèitelem").
    const int next = NextWithText(phrases, std::max(verb, c));
    if ((sense->lemma == "st\xE1t" || sense->lemma == "stanout") && next >= 0 &&
        AnyReading(phrases.GetAt(next), [](uint32_t v) { return !IsVerbReading(v) && HasCase(v, 7); }))
      english = "become";
    // A negated form whose entry is the negative verb itself ("neshoduje
    // se") gets no "not" from the later rules: it says it here.
    const bool negated = english::StartsWith(Lower(english::Word(phrase)), "ne") &&
                         !english::StartsWith(sense->lemma, "ne") &&
                         english::StartsWith(Lower(phrase.headword), "ne");
    std::string subject, rest;
    SplitSubject(Text(phrase), subject, rest);
    const std::string text = subject + EnglishFormOfCzechVerb(phrase, english, negated);
    if (english::TrimBoth(Text(phrase)) == text) continue;
    SetText(phrase, text);
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
