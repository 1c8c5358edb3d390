// The sentence assembly for German sources: the subject may follow the
// finite verb, a negation word may stand away from its verb, and auxiliary
// verbs are words of their own, so touched verbs are inflected without
// generated auxiliaries.
#include <algorithm>
#include <cstdlib>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/phrase/synthesis/agreement_rules.h"
#include "4-translation/phrase/synthesis/personal_pronouns.h"
#include "4-translation/phrase/synthesis/synthesis_text.h"
#include "4-translation/phrase/synthesis/target_sentence.h"
#include "4-translation/phrase/text_util.h"

namespace {

constexpr uint32_t kPresent = 0x8000000;
constexpr uint32_t kInfinitive = 0x800000;
constexpr uint32_t kPast = 0x10000000;
constexpr uint32_t kConditional = 0x2000000;
constexpr uint32_t kImperativeForm = 0x1000000;
constexpr uint32_t kNominative = 0x8000;
constexpr uint32_t kAccusative = 0x40000;
constexpr uint32_t kGenitive = 0x10000;

// A demonstrative or possessive in a form that after a noun starts its
// genitive: "dieser", "meiner" (feminine or plural), or "dieses", "Ihres"
// before a noun in -s ("dieses Programms"; "dieses Fenster" is the object).
bool IsGenitiveDeterminer(const std::string& word, const std::string& noun) {
  static constexpr std::string_view kStems[] = {"dies", "jen", "mein",  "dein", "sein",
                                                "ihr",  "Ihr", "unser", "eur",  "jed"};
  if (word.size() < 5 || word[word.size() - 2] != 'e') return false;
  const char last = word.back();
  if (last != 'r' && (last != 's' || noun.empty() || noun.back() != 's')) return false;
  const std::string_view stem = std::string_view(word).substr(0, word.size() - 2);
  for (std::string_view known : kStems) {
    if (stem == known) return true;
  }
  return false;
}

// The German personal pronouns that are accusative as well as nominative.
bool IsObjectFormToo(const std::string& word) { return word == "es" || word == "sie" || word == "Sie"; }

class GermanAssembly {
 public:
  explicit GermanAssembly(CPhrArr& sentence) : w_(sentence.words), n_(static_cast<int>(w_.size())) {}

  void Run() {
    for (int i = 0; i < n_; ++i) {
      CWrd& word = W(i);
      if (IsNegativeWord(word.GetLemma())) negativeWord_ = i;
      const CFeatureSet& own = word.ownFeatures;
      if (own.HasBits(feature::kVerb)) {
        Verb(i);
      } else if (own.HasBits(feature::kNoun)) {
        Noun(i);
      } else if (own.HasBits(feature::kPronoun)) {
        Pronoun(i);
      } else if (own.HasBits(feature::kConjunction)) {
        Conjunction(i);
      } else if (own.HasBits(feature::kNumeral)) {
        Numeral(i);
      }
      CheckNegation();
      if (waitingVerb_ >= 0 && i - waitingVerb_ > 4) waitingVerb_ = -1;
    }
    ClosingNegation();
  }

 private:
  CWrd& W(int i) { return *w_[i]; }
  static bool IsImperative(const CWrd& verb) {
    return verb.phraseFeatures.GetVerbForm(feature::kVerb) == kImperativeForm;
  }
  bool IsFiniteVerb(int k) {
    return W(k).ownFeatures.HasBits(feature::kVerb) && !W(k).phraseFeatures.HasBits(kInfinitive);
  }

  void CheckNegation() {
    if (lastFiniteVerb_ < 0 || negativeWord_ < 0 || std::abs(lastFiniteVerb_ - negativeWord_) > 5) return;
    if (W(negativeWord_).IsNotZadny()) AddToFirstValue(W(lastFiniteVerb_).agreement, 0x100);
    lastFiniteVerb_ = -1;
    negativeWord_ = -1;
  }

  void SetVerbSubject(CWrd& verb, uint32_t person, uint32_t number, uint32_t gender) {
    const uint32_t old = verb.agreement.GetCount() > 0 ? verb.agreement.GetAt(0) : feature::kVerb;
    uint32_t form = old & feature::kVerbFormMask;
    if (form == 0) form = kPresent;
    SetSingle(verb.agreement, (old & 0x100) | form | person | number | gender | feature::kVerb);
  }

  // The verb at `verb` follows its subject, of these person, number and
  // gender.
  void NoteSubjectOf(int verb, uint32_t person, uint32_t number, uint32_t gender) {
    verbWithSubject_ = verb;
    subjectPerson_ = person;
    subjectNumber_ = number;
    subjectGender_ = gender;
  }

  void Verb(int i) {
    CWrd& word = W(i);
    const CFeatureSet& phrase = word.phraseFeatures;
    const CFeatureSet& own = word.ownFeatures;
    uint32_t form = phrase.GetVerbForm(feature::kVerb);
    if (form == 0) form = own.GetVerbForm(feature::kVerb) & ~kInfinitive;
    if (person_ != 0 && form == 0) form = kPresent;
    bool fromOwn = false;
    uint32_t person = phrase.GetPerson(feature::kVerb);
    if (person == 0) person = person_;
    if (person == 0) {
      person = own.GetPerson(kPresent | feature::kVerb);
      fromOwn = true;
    }
    uint32_t gender = phrase.GetGender(feature::kVerb);
    if (gender == 0) gender = gender_;
    if (gender == 0 && (form & (kPast | kConditional))) {
      gender = own.GetGender(kPast | feature::kVerb);
      fromOwn = true;
    }
    // "to" beside "být" is the subject "das", "es": the neuter ("To je možné").
    if (gender == 0 && IsBeVerb(word.GetLemma()) && ToBeside(i)) gender = feature::kNeuter;
    if (gender == 0) gender = feature::kMasculineAnimate;
    uint32_t number = phrase.GetNumber(feature::kVerb);
    if (number == 0) number = number_;
    if (number == 0) {
      number = own.GetNumber(kPresent | feature::kVerb);
      if (number == 0) number = own.GetNumber(kPast | feature::kVerb);
      fromOwn = true;
    }
    if (i == countedSubjectVerb_) {
      person = 0x20000;
      gender = feature::kNeuter;
      number = feature::kSingular;
      fromOwn = false;
    }
    if (fromOwn && i == 1 && IsBeVerb(word.GetLemma()) && W(0).baseText == "to") {
      person = 0x20000;
      gender = feature::kNeuter;
      number = feature::kSingular;
    }
    if (subjectWasPronoun_ && word.fixed > 0) word.fixed = -1;
    const uint32_t negation = (phrase.HasBits(0x110) || own.HasBits(0x110)) ? 0x100 : 0;
    SetSingle(word.agreement, negation | gender | person | number | form | feature::kVerb);
    if (fromOwn && form != kInfinitive) waitingVerb_ = i;
    if (form != kInfinitive) lastFiniteVerb_ = i;
    if (i + 1 < n_ && IsBeVerb(word.GetLemma())) {
      int k = i + 1;
      if (k < n_ && W(k).baseText == "to") ++k;
      if (k < n_ && (W(k).baseText == "()" || IsPlainAdverb(W(k)))) ++k;
      if (k < n_ && W(k).ownFeatures.HasBits(feature::kAdverb)) ++k;
      if (k < n_ && W(k).ownFeatures.HasBits(feature::kAdjective)) {
        const uint32_t adjNegation = W(k).ownFeatures.HasBits(0x102) ? 0x100 : 0;
        SetSingle(W(k).agreement, number | gender | adjNegation | 0x8002);
      }
    }
  }

  bool ToBeside(int i) {
    return (i > 0 && W(i - 1).baseText == "to") || (i + 1 < n_ && W(i + 1).baseText == "to");
  }

  bool NounOfSamePhraseBefore(int i) {
    for (int k = i - 1; k >= 0 && W(k).value == W(i).value; --k)
      if (W(k).ownFeatures.HasBits(feature::kNoun)) return true;
    return false;
  }

  // The case and number of a noun counted by the numeral: "jeden" counts one,
  // "dva" to "čtyři" a plural in their own case; from "pět" on, and after
  // quantities ("mnoho", "příliš mnoho"), a numeral in the nominative or
  // accusative takes the genitive plural ("pět souborů"), in another case
  // its own ("s pěti soubory").
  uint32_t CaseAfterNumeral(const CWrd& numeral, uint32_t& number) {
    static const char* const kCzechSmallNumerals[] = {"dva", "dv\xEC", "t\xF8i", "\xE8ty\xF8i",
                                                      "oba", "ob\xEC", nullptr};
    number = feature::kPlural;
    const char digit = FirstCaseDigit(numeral.classes);
    if (digit != 0) return CaseOfDigit(digit);
    uint32_t own = numeral.agreement.GetCase(feature::kNumeral);
    if (own == 0) own = kNominative;
    const std::string& lemma = numeral.baseText;
    if (lemma == "jeden" || lemma == "jedna" || lemma == "jedno") {
      number = feature::kSingular;
      return own;
    }
    if (FindInList(lemma, kCzechSmallNumerals) >= 0) return own;
    countedInNominative_ = own == kNominative;
    return own == kNominative || own == kAccusative ? kGenitive : own;
  }

  // "být", "existovat" and a verb with the passive's "se" take no object in
  // the accusative: the noun after them is their subject ("Es gibt keinen
  // Fehler": "Neexistuje žádná chyba"; "Neposkytne se žádná záruka").
  // The case note a verb's translation carries ("(4.p.)") is passed over.
  bool NoAccusativeAfter(int k) {
    const std::string& lemma = W(k).GetLemma();
    if (IsBeVerb(lemma) || lemma == "existovat") return true;
    int next = k + 1;
    if (next < n_ && IsCaseNoteWord(W(next))) ++next;
    return (k > 0 && IsPassiveSe(W(k - 1))) || (next < n_ && IsPassiveSe(W(next)));
  }
  // The "se" the German passive's "werden" said; a reflexive "sich" keeps
  // its verb's object ("sich die Datei ansehen").
  static bool IsPassiveSe(const CWrd& word) {
    if (word.baseText != "se") return false;
    std::string source = word.sourceWord;
    MakeLowerCase(source);
    return source.starts_with("wird") || source.starts_with("werd") || source.starts_with("wurd");
  }
  static bool IsCaseNoteWord(const CWrd& word) {
    return word.formCount == 0 && word.baseText.size() >= 2 && word.baseText[0] == '(' &&
           CaseOfDigit(word.baseText[1]) != 0;
  }

  // The case of a noun or numeral from the words before it, at most
  // `lookBack` words and not before the phrase start.
  uint32_t CaseFromBefore(int i, int verbLookBack, uint32_t& number) {
    const int limit = std::max(phraseStart_, i - 5);
    for (int k = i - 1; k >= limit; --k) {
      CWrd& candidate = W(k);
      if (candidate.ownFeatures.HasBits(feature::kPreposition)) {
        const uint32_t caseBits = candidate.ownFeatures.GetCase(feature::kPreposition);
        return caseBits != 0 ? caseBits : kNominative;
      }
      if (candidate.ownFeatures.HasBits(feature::kNumeral)) return CaseAfterNumeral(candidate, number);
      if (IsCaseNoteWord(candidate)) {
        const uint32_t noted = CaseOfDigit(candidate.baseText[1]);
        // The reflexive passive's subject, not the verb's object; a word the
        // dictionary lacks has no gender to give the verb as its subject.
        if (noted == kAccusative && k > 0 && W(k - 1).ownFeatures.HasBits(feature::kVerb) &&
            NoAccusativeAfter(k - 1) && W(i).ownFeatures.GetGender(feature::kNoun) != 0)
          return kNominative;
        return noted;
      }
      if (candidate.ownFeatures.HasBits(feature::kVerb) && i - k <= verbLookBack && waitingVerb_ < 0) {
        return NoAccusativeAfter(k) ? kNominative : kAccusative;
      }
    }
    // The first noun after a subject pronoun behind its verb ("Dann sehen
    // wir den Fehler") is the verb's object.
    if (verbBeforeSubject_ >= 0) {
      const bool be = IsBeVerb(W(verbBeforeSubject_).GetLemma());
      verbBeforeSubject_ = -1;
      if (!be) return kAccusative;
    }
    return kNominative;
  }

  // A noun whose determiner stands right after the last noun ("Größe
  // dieser Datei") is that noun's genitive.
  bool GenitiveAfterNoun(int i) {
    const int k = phraseStart_;
    if (k < 1 || k >= i || !W(k - 1).ownFeatures.HasBits(feature::kNoun)) return false;
    return IsGenitiveDeterminer(W(k).sourceWord, W(i).sourceWord);
  }

  void AgreeAdjectives(int i, uint32_t caseBits, uint32_t number, uint32_t gender) {
    for (int k = phraseStart_; k < i; ++k) {
      CWrd& word = W(k);
      if (!word.ownFeatures.HasBits(feature::kAdjective)) continue;
      const uint32_t negation =
          (word.ownFeatures.HasBits(0x102) || word.phraseFeatures.HasBits(0x102)) ? 0x100 : 0;
      SetSingle(word.agreement, negation | gender | number | caseBits | feature::kAdjective);
    }
  }

  void Noun(int i) {
    CWrd& noun = W(i);
    const uint32_t gender = noun.ownFeatures.GetGender(feature::kNoun);
    uint32_t number = noun.ownFeatures.GetNumber(feature::kNoun);
    const std::string& source = noun.sourceWord;
    // German plurals in "-en", "-s", "-r" look alike in the singular; one in
    // "-er" read as the plural alone (its determiner, a number or its verb
    // said so) is plural.
    const bool pluralOnly = noun.phraseFeatures.HasBits(0x401) && !noun.phraseFeatures.HasBits(0x201);
    if (source.size() >= 3 && noun.phraseFeatures.HasBits(0x401) && !EndsWith(source, "en") &&
        !EndsWith(source, "s") && (!EndsWith(source, "r") || pluralOnly)) {
      number = feature::kPlural;
    }
    // A compound the word rules split ("Systemdateien": "systémové
    // soubory") has the number of its last part, which they read; its
    // Czech head is the first noun of the translation.
    if (pluralOnly && Contains(noun.classes, "\xE9") && !NounOfSamePhraseBefore(i)) number = feature::kPlural;
    countedInNominative_ = false;
    const uint32_t caseBits = GenitiveAfterNoun(i) ? kGenitive : CaseFromBefore(i, 5, number);
    SetSingle(noun.agreement, number | gender | caseBits | feature::kNoun);
    // A counted subject ("pět souborů", "mnoho chyb") takes the verb in the
    // neuter singular ("bylo", "nastalo").
    if (countedInNominative_ && i + 1 < n_ && IsFiniteVerb(i + 1)) countedSubjectVerb_ = i + 1;
    if (caseBits == kNominative && i + 1 < n_ && IsFiniteVerb(i + 1)) NoteSubjectOf(i + 1, 0x20000, number, gender);
    if (caseBits == kNominative && waitingVerb_ >= 0) {
      SetVerbSubject(W(waitingVerb_), 0x20000, number, gender);
      waitingVerb_ = -1;
    }
    AgreeAdjectives(i, caseBits, number, gender);
    if (caseBits != kNominative && i + 1 < n_ && W(i + 1).ownFeatures.HasBits(feature::kAdjective)) {
      CWrd& next = W(i + 1);
      const uint32_t negation =
          (next.ownFeatures.HasBits(0x102) || next.phraseFeatures.HasBits(0x102)) ? 0x100 : 0;
      SetSingle(next.agreement, negation | gender | number | caseBits | feature::kAdjective);
    }
    phraseStart_ = i + 1;
  }

  void Pronoun(int i) {
    CWrd& pronoun = W(i);
    uint32_t person = 0, gender = 0, number = 0;
    if (!LookupPersonalPronoun(pronoun.GetOwnText(), pronoun.classes, person, gender, number)) {
      phraseStart_ = i + 1;
      return;
    }
    uint32_t caseBits = kNominative;
    if (i > 0 && W(i - 1).ownFeatures.HasBits(feature::kPreposition)) {
      const uint32_t own = W(i - 1).ownFeatures.GetCase(feature::kPreposition);
      if (own != 0) caseBits = own;
    }
    if (i + 1 < n_ && IsFiniteVerb(i + 1)) {
      person_ = person;
      number_ = number;
      gender_ = gender;
      NoteSubjectOf(i + 1, person, number, gender);
    } else {
      int k = i - 1;
      while (k >= 0 && StartsWith(W(k).baseText, "(")) --k;
      if (k >= 0 && IsFiniteVerb(k)) {
        CWrd& verb = W(k);
        // "es" or "sie" after a verb whose subject stands before it is its
        // object ("Ich lese es nicht"); "ich", "er" ... there are subjects.
        // After a polite imperative it is the object too ("Versuchen Sie
        // es"): the command keeps its own person.
        if (IsObjectFormToo(pronoun.sourceWord) && IsImperative(verb)) {
          caseBits = kAccusative;
        } else if (k == verbWithSubject_ && IsObjectFormToo(pronoun.sourceWord)) {
          SetVerbSubject(verb, subjectPerson_, subjectNumber_, subjectGender_);
          caseBits = kAccusative;
        } else {
          SetVerbSubject(verb, person, number, gender);
          verbBeforeSubject_ = k;
        }
        verb.fixed = -1;
        waitingVerb_ = -1;
      }
    }
    SetSingle(pronoun.agreement, number | gender | caseBits | feature::kPronoun);
    subjectWasPronoun_ = true;
    phraseStart_ = i + 1;
  }

  void Conjunction(int i) {
    person_ = number_ = gender_ = 0;
    verbBeforeSubject_ = -1;
    verbWithSubject_ = -1;
    waitingVerb_ = -1;
    int k = i - 1;
    while (k >= 0 && (Contains(W(k).baseText, ".p.)") || W(k).ownFeatures.HasBits(feature::kAdverb))) --k;
    if (k < 0 || !W(k).agreement.HasBits(feature::kVerb)) return;
    const CFeatureSet& before = W(k).agreement;
    const uint32_t bits = before.GetPerson(feature::kVerb) | before.GetNumber(feature::kVerb) |
                          before.GetGender(feature::kVerb) | feature::kVerb;
    for (int m = i + 1; m < n_; ++m) {
      if (W(m).ownFeatures.HasBits(feature::kVerb)) {
        SetSingle(W(m).phraseFeatures, bits);
        break;
      }
    }
  }

  void Numeral(int i) {
    CWrd& numeral = W(i);
    const uint32_t gender = numeral.ownFeatures.GetGender(feature::kNumeral);
    uint32_t number = numeral.ownFeatures.GetNumber(feature::kNumeral);
    const uint32_t caseBits = CaseFromBefore(i, 3, number);
    AgreeAdjectives(i, caseBits, number, gender);
    SetSingle(numeral.agreement, number | gender | caseBits | feature::kNumeral);
    // The noun after it still looks back to it for its case.
    phraseStart_ = i;
  }

  // A verb marked negative by its phrase hands the negation to the nearest
  // verb that lacks it, unless a verb close before carries it already.
  void ClosingNegation() {
    for (int i = n_ - 1; i >= 0; --i) {
      CWrd& verb = W(i);
      if (!verb.ownFeatures.HasBits(feature::kVerb) || !verb.phraseFeatures.HasBits(0x100) ||
          verb.agreement.HasBits(0x100)) {
        continue;
      }
      bool carried = false;
      for (int k = i - 1; k >= std::max(0, i - 10) && !carried; --k) {
        carried = W(k).agreement.HasBits(feature::kVerb | 0x100) != 0;
      }
      if (carried) continue;
      int target = i;
      for (int k = i + 1; k < std::min(n_, i + 11); ++k) {
        if (W(k).agreement.HasBits(feature::kVerb) && !W(k).agreement.HasBits(0x100)) {
          target = k;
          break;
        }
      }
      CWrd& receiver = W(target);
      AddToFirstValue(receiver.agreement, 0x100);
      if (receiver.fixed > 0) receiver.fixed = -1;
    }
  }

  std::vector<CWrd*>& w_;
  const int n_;
  uint32_t person_ = 0;
  uint32_t number_ = 0;
  uint32_t gender_ = 0;
  int waitingVerb_ = -1;
  int verbWithSubject_ = -1;  // a finite verb right after its subject
  int verbBeforeSubject_ = -1;  // a finite verb right before its subject pronoun
  uint32_t subjectPerson_ = 0;
  uint32_t subjectNumber_ = 0;
  uint32_t subjectGender_ = 0;
  int lastFiniteVerb_ = -1;
  int negativeWord_ = -1;
  int phraseStart_ = 0;
  // The last noun's case came from a numeral in the nominative.
  bool countedInNominative_ = false;
  // The finite verb right after such a counted subject.
  int countedSubjectVerb_ = -1;
  bool subjectWasPronoun_ = false;
};

}  // namespace

void CPhrArr::AssembleGerman() {
  GermanAssembly assembly(*this);
  assembly.Run();
}
