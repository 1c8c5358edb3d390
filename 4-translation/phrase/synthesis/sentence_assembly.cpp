// The sentence assembly for every source language but German: the words'
// agreement in case, gender, number, person and negation.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/phrase/synthesis/agreement_rules.h"
#include "4-translation/phrase/synthesis/personal_pronouns.h"
#include "4-translation/phrase/synthesis/synthesis_text.h"
#include "4-translation/phrase/synthesis/target_sentence.h"
#include "4-translation/phrase/text_util.h"

namespace {

constexpr uint32_t kSentenceAssemblyPresent = 0x8000000;
constexpr uint32_t kImperative = 0x1000000;
constexpr uint32_t kSentenceAssemblyInfinitive = 0x800000;
constexpr uint32_t kSentenceAssemblyPast = 0x10000000;
constexpr uint32_t kSentenceAssemblyConditional = 0x2000000;
constexpr uint32_t kFuture = 0x4000000;

const char* const kSubjectPronouns[] = {"he", "i", "it", "she", "they", "we", "you", nullptr};

// "2", "3" or "4" written in digits.
bool IsDigitCountTwoToFour(std::string_view text) {
  return text.size() == 1 && text[0] >= '2' && text[0] <= '4';
}

bool IsEnglishArticle(std::string_view sourceWord) {
  return LowersTo(sourceWord, "a") || LowersTo(sourceWord, "an") || LowersTo(sourceWord, "the");
}

// "a", "i", "ani", "nebo" (Slovak "aj", "alebo"): conjunctions a governed
// phrase runs across.
bool IsPlainConjunction(std::string_view baseText) {
  return baseText == "a" || baseText == "i" || baseText == "ani" || baseText == "nebo" || baseText == "aj" ||
         baseText == "alebo";
}

bool IsRomanceSource() {
  return !g_bReverseDirection && (IsSourceLanguage("FR") || IsSourceLanguage("SP") || IsSourceLanguage("IT"));
}

// The case a Russian noun's form shows, which the word rules mark: the
// nominative of "ошибка", which a verb before it does not make its object,
// or the genitive after a noun ("файлов").
bool SourceSaysCase(const CWrd& noun, uint32_t caseBits) {
  if (g_bReverseDirection || !IsSourceLanguage("RU")) return false;
  for (int n = 0; n < noun.phraseFeatures.GetCount(); ++n) {
    const uint32_t value = noun.phraseFeatures.GetAt(n);
    if ((value & feature::kNoun) != 0 && (value & feature::kCaseMask) == caseBits) return true;
  }
  return false;
}

bool SourceSaysNominative(const CWrd& noun) { return SourceSaysCase(noun, feature::kCase1); }

// Czech words of quantity that govern the genitive of their noun.
bool IsCountWord(std::string_view baseText) {
  static constexpr std::string_view kCountWords[] = {"v\xED\x63\x65", "m\xE9n\xEC", "mnoho", "m\xE1lo",
                                                     "hodn\xEC",      "n\xECkolik", "tolik", "kolik"};
  return std::find(std::begin(kCountWords), std::end(kCountWords), baseText) != std::end(kCountWords);
}

// A comparison ("ne�") or an English relative pronoun inside the sentence
// opens a phrase of its own: the case of a noun before it does not reach a
// noun after it ("velikost souboru ne� limit"). A question's opening
// "which" is its noun's determiner ("Kter� �aty").
bool EndsGovernedStretch(const CWrd& word, bool opensSentence) {
  if (word.baseText == "ne\x9E" || word.baseText == "ne\x9Eli") return true;
  if (!IsSourceLanguage("EN") || g_bReverseDirection || opensSentence) return false;
  for (std::string_view relative : {"than", "which", "who", "whom", "whose"})
    if (LowersTo(word.sourceWord, relative)) return true;
  return false;
}

// The word reads as a form of "b\xFDt" too: "je" is the verb rather than
// the pronoun its first reading makes a noun of.
bool AssemblyHasBeReading(const CWrd& word) {
  for (int k = 0; k < word.formCount; ++k)
    if (word.forms[k].features.HasBits(feature::kVerb) && IsBeVerb(word.forms[k].text)) return true;
  return false;
}

bool IsToWord(std::string_view sourceWord) {
  const std::string lower = LowerCopy(sourceWord);
  return lower == "to" || StartsWith(lower, "to ") || EndsWith(lower, " to");
}

// "žádný" of an English "no" or "none": Czech negates the verb beside it
// ("Žádné balíky nevyžadují"); "žádný" of other words ("any" in a negated
// clause) finds its verb negated already, but for a unit "not any" that
// took the negation into itself ("Nen\xED \x9E\xE1dn\xFD soubor").
bool ZadnyOfEnglishNo(const CWrd& word) {
  if (word.IsNotZadny() || !IsSourceLanguage("EN") || g_bReverseDirection) return false;
  return LowersTo(word.sourceWord, "no") || LowersTo(word.sourceWord, "none") ||
         LowersTo(word.sourceWord, "not any");
}

// The agreement walk over the sentence word array.
class Assembly {
 public:
  explicit Assembly(CPhrArr& sentence) : s_(sentence), w_(sentence.words), n_(static_cast<int>(w_.size())) {}

  void Run() {
    s_.BuildLinkMaps();
    question_ = n_ > 0 && StartsWith(w_[n_ - 1]->sourceWord, "?");
    MainWalk();
    NumeralsAndParticiples();
    LinkedVerbs();
    TwoObjectVerbs();
    SubjectCarryOver();
    SubjectlessPresent();
  }

 private:
  struct Subject {
    uint32_t person = 0;
    uint32_t number = 0;
    uint32_t gender = 0;
  };

  CWrd& W(int i) { return *w_[i]; }
  bool Skipped(int i) const {
    const CWrd& word = *w_[i];
    if (IsPlainAdverb(word)) return true;
    return false;
  }
  // A comma followed by a determiner, or a clause start, at word k.
  bool ClauseBreakBefore(int k) const {
    if (k <= 0 || k >= n_) return false;
    if (IsCommaToken(w_[k - 1]->sourceWord) && IsDeterminer(w_[k]->sourceWord)) return true;
    return s_.IsClauseStart(k) != 0;
  }
  // A word of the parse's noun phrase before its head: a determiner or a
  // premodifier (an adverb in between passes).
  bool PremodifierWord(int k) const {
    const CWrd& word = *w_[k];
    if (IsPlainAdverb(word)) return true;
    if (Contains(word.sourceTags, " V ") || Contains(word.classes, "C")) return false;
    return Contains(word.sourceTags, ">N") || Contains(word.sourceTags, "DET");
  }
  // The clause-break test for the search from the noun at i back to the
  // candidate k-1: a premodifier that opens the noun's own phrase starts no
  // clause there, as that phrase is what the candidate governs.
  bool BreakInSearch(int k, int i) const {
    if (!ClauseBreakBefore(k)) return false;
    if (IsCommaToken(w_[k - 1]->sourceWord)) return true;
    // No clause starts inside the translation of one source word ("má
    // ráda" of "likes", both words carrying the verb's tags).
    if (w_[k]->value == w_[k - 1]->value && w_[k]->sourceWord == w_[k - 1]->sourceWord) return false;
    for (int j = k; j < i; ++j) {
      if (!PremodifierWord(j)) return true;
    }
    return false;
  }

  void MainWalk();
  // A present verb still waiting for its subject at the end of a statement
  // (its subject a pronoun the walk does not read) takes the third person
  // singular, as Czech gives a verb whose subject is unknown. A verb opening
  // the sentence has no subject before it and is left to the impersonal
  // forms; one after "a", "nebo" or "ale" (Slovak "alebo") shares the
  // subject of the verb before it.
  void SubjectlessPresent() {
    if (waitingVerb_ <= 0 || question_) return;
    const std::string& before = W(waitingVerb_ - 1).baseText;
    if (before == "a" || before == "nebo" || before == "ale" || before == "alebo") return;
    CWrd& verb = W(waitingVerb_);
    if (verb.agreement.GetCount() != 1) return;
    const uint32_t value = verb.agreement.GetAt(0);
    if ((value & feature::kVerbFormMask) != kSentenceAssemblyPresent || (value & feature::kPersonMask) != 0) return;
    SetSingle(verb.agreement, value | 0x20000 | feature::kSingular | feature::kMasculineAnimate);
    waitingVerb_ = -1;
  }
  void Verb(int i);
  // The Czech reflexive "se" right before or after the word at i.
  // The case note a verb's translation carries ("(4.p.)") is passed over.
  bool ReflexiveBeside(int i) {
    int next = i + 1;
    if (next < n_ && IsCaseNote(W(next))) ++next;
    return (i > 0 && W(i - 1).baseText == "se") || (next < n_ && W(next).baseText == "se");
  }
  static bool IsCaseNote(const CWrd& word) {
    return word.formCount == 0 && word.baseText.size() >= 2 && word.baseText[0] == '(' &&
           (CaseOfDigit(word.baseText[1]) != 0 || word.baseText[1] == '+');
  }
  // The verb at k waits for a subject after it (see Verb).
  bool LateSubjectOf(int k) const { return k >= 0 && k == lateSubjectVerb_ && k == waitingVerb_; }
  bool ClauseOpensBetween(int from, int to);
  void PredicateAdjective(int i, uint32_t number, uint32_t gender);
  void Noun(int i);
  void Pronoun(int i);
  void RelativePronoun(int i);
  // The finite verb at i after the relative clause's own verb belongs to
  // the clause around it, whose subject it takes back.
  void RelativeClauseEnd(int i);
  // "jeho�" (whose) for a feminine owner or several owners.
  void RelativeOwner(int i);
  // The case a noun or pronoun at i takes from the words before it; the
  // adjectives between get its features.
  uint32_t GoverningCase(int i, uint32_t& number, uint32_t& gender, int& stretchStart);
  uint32_t PrepositionCaseBefore(int i);
  // The numeral at k opens its clause, only adverbs before it ("P\xF8\xEDli\x9A
  // mnoho soubor\xF9"): nothing governs it, so it is the subject.
  bool NumeralOpensClause(int k);
  void AgreeAdjectives(int from, int to, uint32_t caseBits, uint32_t number, uint32_t gender);
  void BecomesSubject(int i, uint32_t person, uint32_t number, uint32_t gender);
  void CheckNegation();
  bool ClauseBreakBetween(int a, int b);

  void NumeralsAndParticiples();
  // The gender of the noun a numeral counts, past adjectives; 0 for none.
  uint32_t CountedNounGender(int numeral);
  void LinkedVerbs();
  void TwoObjectVerbs();
  // The English word splitting the two objects of the noted word, or -1.
  int ObjectSplit(int noted, int end) const;
  // The words from `from` before `end` that one object phrase of the noted
  // word governs take the case.
  void GovernedPhrase(int noted, int from, int end, uint32_t caseBits, uint32_t secondCase);
  void SubjectCarryOver();

  CPhrArr& s_;
  std::vector<CWrd*>& w_;
  const int n_;
  bool question_ = false;
  Subject subject_;
  int waitingVerb_ = -1;
  // The noun GoverningCase last read is counted by a numeral in the
  // nominative ("Mnoho soubor\xF9 bylo smaz\xE1no"): the verb takes the neuter singular.
  bool countedSubject_ = false;
  // A verb whose subject may follow it (see Verb), while it waits for one.
  int lateSubjectVerb_ = -1;
  int lastFiniteVerb_ = -1;
  int negativeWord_ = -1;
  int imperativeFrom_ = -1;
  int antecedent_ = -1;
  bool relativeClause_ = false;
  // While a relative clause runs: the subject of the clause around it and
  // the clause's last finite verb (-1 before its first).
  bool insideRelative_ = false;
  Subject outerSubject_;
  int relativeVerb_ = -1;
  int relativeAt_ = -1;
  std::set<int> linkedSubjects_;
};

bool IsEnglishModal(std::string_view sourceWord) {
  static const char* const kModals[] = {"can",   "cannot", "could", "may", "might",
                                        "must",  "should", "will",  "would", nullptr};
  for (const char* const* modal = kModals; *modal != nullptr; ++modal)
    if (LowersTo(sourceWord, *modal)) return true;
  return false;
}

void Assembly::MainWalk() {
  bool previousCaret = false;
  for (int i = 0; i < n_; ++i) {
    CWrd& word = W(i);
    const bool caret = Contains(word.classes, "^");
    const bool skipCaret = caret && previousCaret && !word.ownFeatures.HasBits(feature::kNoun);
    previousCaret = caret;
    if (Skipped(i) || skipCaret) continue;

    if (IsCommaToken(word.sourceWord) && i + 1 < n_ &&
        (IsDeterminer(W(i + 1).sourceWord) || s_.IsClauseStart(i + 1))) {
      subject_ = Subject();
    }
    if (IsNegativeWord(word.GetLemma())) negativeWord_ = i;
    if (LowersTo(word.sourceWord, "no") && word.IsNotZadny()) negativeWord_ = -1;

    if (IsSourceLanguage("EN") && !g_bReverseDirection && LowersTo(word.sourceWord, "it") &&
        word.baseText == "to") {
      SetSingle(word.ownFeatures, 0x4004);
    }
    // "this" standing alone before a modal ("To by mohlo selhat") or a
    // future ("To selže": "will" leaves no word of its own) is a neuter
    // subject; its determiner's classes name no person.
    if (IsSourceLanguage("EN") && !g_bReverseDirection && LowersTo(word.sourceWord, "this") &&
        word.baseText == "to" && i + 1 < n_ &&
        (IsEnglishModal(W(i + 1).sourceWord) || W(i + 1).phraseFeatures.GetVerbForm(feature::kVerb) == kFuture)) {
      SetSingle(word.agreement, feature::kSingular | feature::kNeuter | 0x8000u | feature::kPronoun);
      BecomesSubject(i, 0x20000, feature::kSingular, feature::kNeuter);
      CheckNegation();
      continue;
    }
    if (!question_) {
      if (Contains(word.sourceForm, "5") && imperativeFrom_ < 0) imperativeFrom_ = i + 1;
      if (Contains(word.classes, "\xED") && imperativeFrom_ < 0) imperativeFrom_ = i;
      if (i == 0 && imperativeFrom_ < 0 && word.ownFeatures.HasBits(feature::kVerb) && !Contains(word.classes, "~") &&
          (Contains(word.sourceTags, "IMP") || (n_ > 0 && StartsWith(W(n_ - 1).sourceWord, "!")))) {
        imperativeFrom_ = 0;
      }
    }

    RelativePronoun(i);
    RelativeOwner(i);
    if (word.ownFeatures.HasBits(feature::kVerb)) {
      RelativeClauseEnd(i);
      Verb(i);
    } else if (word.ownFeatures.HasBits(feature::kNoun)) {
      Noun(i);
    } else if (word.ownFeatures.HasBits(feature::kPronoun)) {
      Pronoun(i);
    }
    if (Contains(word.classes, "A") && word.baseText != "," && !StartsWith(word.baseText, "kter")) {
      antecedent_ = i;
      relativeClause_ = true;
    }
    CheckNegation();
  }
}

// A comma or a conjunction between two words: they may stand in two
// clauses ("was given, but no script").
bool Assembly::ClauseBreakBetween(int a, int b) {
  for (int k = std::min(a, b) + 1; k < std::max(a, b); ++k) {
    const std::string source = LowerCopy(W(k).sourceWord);
    if (IsCommaToken(source) || source == "but" || source == "and" || source == "or" || source == "because" ||
        source == "if" || source == "when" || source == "that" || source == "which") {
      return true;
    }
  }
  return false;
}

void Assembly::CheckNegation() {
  if (lastFiniteVerb_ < 0 || negativeWord_ < 0 || std::abs(lastFiniteVerb_ - negativeWord_) > 5) return;
  if (ZadnyOfEnglishNo(W(negativeWord_)) && ClauseBreakBetween(lastFiniteVerb_, negativeWord_)) {
    // The verb of another clause: the negation waits for its own verb.
    lastFiniteVerb_ = -1;
    return;
  }
  if (W(negativeWord_).IsNotZadny() || ZadnyOfEnglishNo(W(negativeWord_))) {
    AddToFirstValue(W(lastFiniteVerb_).agreement, 0x100);
  }
  lastFiniteVerb_ = -1;
  negativeWord_ = -1;
}

void Assembly::RelativePronoun(int i) {
  CWrd& word = W(i);
  if (!word.ownFeatures.HasBits(feature::kAdjective)) return;
  const bool relative = g_bSlovakTarget
                            ? StartsWith(word.baseText, "ktor")
                            : (StartsWith(word.baseText, "kter") || StartsWith(word.baseText, "kte\xF8"));
  if (!relative || !relativeClause_ || antecedent_ < 0 || antecedent_ >= n_) return;
  const CWrd& noun = W(antecedent_);
  uint32_t gender = feature::kNeuter;
  uint32_t number = noun.agreement.HasBits(feature::kPlural) ? feature::kPlural : feature::kSingular;
  uint32_t person = 0;
  if (noun.ownFeatures.HasBits(feature::kPronoun) &&
      LookupPersonalPronoun(noun.GetOwnText(), noun.classes, person, gender, number)) {
  } else {
    const uint32_t own = noun.ownFeatures.GetGender(0);
    if (own == feature::kMasculineAnimate || own == feature::kMasculineInanimate || own == feature::kFeminine)
      gender = own;
  }
  // Accusative when a subject follows in the relative clause; the subject
  // on record is the main clause's, which the relative clause does not
  // share ("žena, která pomáhala").
  bool objectCase = false;
  for (int k = i + 1; k < n_ && !objectCase && !Contains(W(k).classes, "C"); ++k) {
    if (IsPlainAdverb(W(k))) continue;
    if (IsInWordTable(W(k).sourceWord, kSubjectPronouns)) objectCase = true;
  }
  uint32_t caseBits = objectCase ? 0x40000u : 0x8000u;
  // A preposition before it, its case note between, gives its case
  // ("složka, ve které").
  const int before = i > 1 && IsCaseNote(W(i - 1)) ? i - 2 : i - 1;
  if (before >= 0 && W(before).ownFeatures.HasBits(feature::kPreposition)) {
    const char digit = FirstCaseDigit(W(before).sourceForm);
    if (digit != 0) caseBits = CaseOfDigit(digit);
  }
  SetSingle(word.agreement, caseBits | gender | number | feature::kAdjective);
  relativeClause_ = false;
  if (IsSourceLanguage("EN") && !g_bReverseDirection) {
    insideRelative_ = true;
    outerSubject_ = subject_;
    relativeVerb_ = -1;
    relativeAt_ = i;
  }
}

void Assembly::RelativeOwner(int i) {
  CWrd& word = W(i);
  if (g_bSlovakTarget || word.baseText != "jeho\x9E" || antecedent_ < 0 || antecedent_ >= n_) return;
  insideRelative_ = IsSourceLanguage("EN") && !g_bReverseDirection;
  outerSubject_ = subject_;
  relativeVerb_ = -1;
  relativeAt_ = i;
  const CWrd& owner = W(antecedent_);
  // "jej�" declines with the owned noun; its nominative serves the
  // usual "whose X is".
  const char* form = nullptr;
  if (owner.agreement.HasBits(feature::kPlural) ||
      owner.ownFeatures.GetNumber(feature::kNoun) == feature::kPlural)
    form = "jejich\x9E";
  else if (owner.ownFeatures.GetGender(0) == feature::kFeminine)
    form = "jej\xED\x9E";
  if (form == nullptr) return;
  word.baseText = form;
  word.origText = form;
  word.fixed = 1;
}

void Assembly::RelativeClauseEnd(int i) {
  if (!insideRelative_) return;
  const CWrd& word = W(i);
  if ((word.phraseFeatures.GetVerbForm(feature::kVerb) & kSentenceAssemblyInfinitive) != 0) return;
  // The words of one English verb ("have opened": "jste otev�eli") are
  // one verb.
  if (relativeVerb_ < 0 || LowerCopy(W(relativeVerb_).sourceWord) == LowerCopy(word.sourceWord)) {
    relativeVerb_ = i;
    return;
  }
  insideRelative_ = false;
  // A conjunction or a comma joins a second verb to the relative clause
  // ("which opens and closes") or opens another clause; a subject after
  // the clause's verb is the second verb's own ("which holds all you need").
  // A comma right before the verb closes a clause that a comma opened
  // ("The file, which I opened, is missing").
  const bool commaOpened = relativeAt_ > 0 && IsCommaToken(W(relativeAt_ - 1).sourceWord);
  for (int k = relativeAt_ + 1; k < i; ++k) {
    const std::string source = LowerCopy(W(k).sourceWord);
    if (commaOpened && k == i - 1 && k > relativeVerb_ && IsCommaToken(source)) continue;
    if (IsCommaToken(source) || source == "and" || source == "or" || source == "but" ||
        Contains(W(k).classes, "J") || (k > relativeVerb_ && IsInWordTable(source, kSubjectPronouns)))
      return;
  }
  subject_ = outerSubject_;
}

// A command reaches no verb of a clause it governs ("Tell me which is
// yours": the "is" is no command): a relative or question word, "that" or
// a comma between them opens that clause.
bool Assembly::ClauseOpensBetween(int from, int to) {
  static const char* const kOpeners[] = {",", "who", "which", "that", "what", "where", "when", "whether", "if",
                                         "how", "why", nullptr};
  for (int k = from + 1; k < to && k < n_; ++k) {
    for (const char* const* opener = kOpeners; *opener != nullptr; ++opener)
      if (LowersTo(W(k).sourceWord, *opener)) return true;
  }
  return false;
}

void Assembly::Verb(int i) {
  CWrd& word = W(i);
  const CFeatureSet& phrase = word.phraseFeatures;
  const CFeatureSet& own = word.ownFeatures;
  uint32_t form = phrase.GetVerbForm(feature::kVerb);
  // An infinitive the rules asked for ("Click the button to start it")
  // stays one after an opening imperative.
  const bool askedInfinitive = form == kSentenceAssemblyInfinitive;
  if (form == 0) form = own.GetVerbForm(feature::kVerb) & ~kSentenceAssemblyInfinitive;
  Subject subject = subject_;
  if (subject.person != 0 && form == 0) form = kSentenceAssemblyPresent;
  // A form the phrase rules asked for ("Do not touch": the negated
  // imperative) counts as an imperative mark.
  const bool imperative = (form == kImperative && !question_) ||
                          (imperativeFrom_ >= 0 && i >= imperativeFrom_ && !askedInfinitive &&
                           !ClauseOpensBetween(imperativeFrom_, i));
  if (imperative) {
    if (subject.person == 0) subject.person = 0x10000;
    if (subject.number == 0) subject.number = feature::kPlural;
    form = kImperative;
  }
  bool fromOwn = false;
  uint32_t person = phrase.GetPerson(feature::kVerb);
  if (person == 0) person = subject.person;
  if (person == 0) {
    person = own.GetPerson(kSentenceAssemblyPresent | feature::kVerb);
    fromOwn = fromOwn || person != 0;
  }
  uint32_t gender = phrase.GetGender(feature::kVerb);
  // The French, Spanish and Italian verb pass gives a past its gender
  // before the Czech words are known; the third person takes its Czech
  // subject's ("Akce byla zrušena"), as the source's gender is often not
  // the Czech one ("la lista": "seznam").
  if (gender != 0 && subject.gender != 0 && person == 0x20000 && IsRomanceSource()) gender = subject.gender;
  if (gender == 0) gender = subject.gender;
  if (gender == 0 && (form & (kSentenceAssemblyPast | kSentenceAssemblyConditional))) {
    gender = own.GetGender(kSentenceAssemblyPast | feature::kVerb);
    fromOwn = fromOwn || gender != 0;
  }
  if (gender == 0) gender = feature::kMasculineAnimate;
  uint32_t number = 0;
  if (word.baseText == "je" && LowersTo(word.sourceWord, "is")) number = feature::kSingular;
  if (number == 0) number = phrase.GetNumber(feature::kVerb);
  if (number == 0) number = subject.number;
  if (number == 0) {
    number = own.GetNumber(kSentenceAssemblyPresent | feature::kVerb);
    if (number == 0) number = own.GetNumber(kSentenceAssemblyPast | feature::kVerb);
    fromOwn = fromOwn || number != 0;
  }
  // "to je": it is.
  if (fromOwn && i == 1 && IsBeVerb(word.GetLemma()) && W(0).baseText == "to") {
    person = 0x20000;
    gender = feature::kNeuter;
    number = feature::kSingular;
  }
  const uint32_t negation = (phrase.HasBits(0x110) || own.HasBits(0x110)) ? 0x100 : 0;
  if (form == kSentenceAssemblyInfinitive || (person != 0 && gender != 0 && number != 0)) {
    SetSingle(word.agreement, negation | gender | person | number | form | feature::kVerb);
  } else {
    SetSingle(word.agreement, negation | form | feature::kVerb);
    waitingVerb_ = i;
  }
  // A question puts the verb before its subject ("Are you ready?"): the
  // verb's own person and number stand only until the subject comes.
  if (question_ && fromOwn && subject_.person == 0 && !imperative && form != kSentenceAssemblyInfinitive) waitingVerb_ = i;
  if (form != kSentenceAssemblyInfinitive) lastFiniteVerb_ = i;
  // French, Spanish and Italian put the subject of a reflexive passive after
  // its verb ("Si è verificato un errore": "Vyskytla se chyba"): with no
  // subject before it, the next noun is its subject, not its object.
  if (IsRomanceSource() && !question_ && subject_.person == 0 && person == 0x20000 && form == kSentenceAssemblyPast &&
      ReflexiveBeside(i)) {
    waitingVerb_ = i;
    lateSubjectVerb_ = i;
  }
  if (i + 1 < n_ && IsBeVerb(word.GetLemma())) PredicateAdjective(i, number, gender);
}

void Assembly::PredicateAdjective(int i, uint32_t number, uint32_t gender) {
  int k = i + 1;
  if (k < n_ && (W(k).baseText == "()" || IsPlainAdverb(W(k)))) ++k;
  if (k < n_ && W(k).ownFeatures.HasBits(feature::kAdverb)) ++k;
  if (k >= n_ || !W(k).ownFeatures.HasBits(feature::kAdjective)) return;
  // An adjective before a noun is that noun's attribute ("S� ve�k� s�bory").
  if (k + 1 < n_ && W(k + 1).ownFeatures.HasBits(feature::kNoun) &&
      !W(k + 1).ownFeatures.HasBits(feature::kAdjective))
    return;
  CWrd& adjective = W(k);
  const uint32_t negation = adjective.ownFeatures.HasBits(0x102) ? 0x100 : 0;
  SetSingle(adjective.agreement, number | gender | negation | 0x8002);
}

uint32_t Assembly::GoverningCase(int i, uint32_t& number, uint32_t& gender, int& stretchStart) {
  CWrd& noun = W(i);
  uint32_t caseBits = 0x8000;
  stretchStart = i;
  bool caseFromEntry = false;
  const int limit = std::max(0, i - 8);
  for (int k = i - 1; k >= limit; --k) {
    CWrd& candidate = W(k);
    if (k + 1 < i && BreakInSearch(k + 1, i)) break;
    if (EndsGovernedStretch(candidate, k == 0)) break;
    stretchStart = k;
    // A count right before its noun governs the genitive the Russian form
    // shows ("v�ce odd�l�").
    if (k + 1 == i && IsCountWord(candidate.baseText) && SourceSaysCase(noun, feature::kCase1 << 1)) {
      caseBits = feature::kCase1 << 1;
      stretchStart = i;
      break;
    }
    if (IsPlainAdverb(candidate)) continue;
    if (candidate.ownFeatures.HasBits(feature::kNoun) && !SameRecord(candidate, noun) &&
        (SourceSaysCase(noun, feature::kCase1 << 1) || SourceSaysCase(noun, feature::kCase1 << 2))) {
      caseBits = SourceSaysCase(noun, feature::kCase1 << 1) ? feature::kCase1 << 1 : feature::kCase1 << 2;
      stretchStart = k + 1;
      break;
    }
    if (candidate.ownFeatures.HasBits(feature::kPreposition)) {
      if (caseFromEntry) break;
      if (candidate.ownFeatures.GetCase(feature::kPreposition) != 0 && k + 1 < n_ &&
          SameRecord(candidate, W(k + 1))) {
        break;
      }
      const char digit = FirstCaseDigit(candidate.sourceForm);
      if (digit != 0) caseBits = CaseOfDigit(digit);
      stretchStart = k + 1;
      break;
    }
    const bool digits =
        !candidate.baseText.empty() && candidate.baseText[0] >= '0' && candidate.baseText[0] <= '9';
    if (digits && ParseYear(candidate.baseText) != 0) break;  // a year governs nothing
    // Two to four count a plural in the case the clause gives it ("3
    // soubory", "se 3 soubory"); five and more govern the genitive.
    if (digits && IsDigitCountTwoToFour(candidate.baseText)) {
      number = feature::kPlural;
      continue;
    }
    if (candidate.ownFeatures.HasBits(feature::kNumeral) || digits) {
      const uint32_t numeralCase = candidate.agreement.GetCase(0);
      if (numeralCase != 0 && numeralCase != 0x8000 && numeralCase != 0x40000) {
        caseBits = numeralCase;
        number = feature::kPlural;
      } else {
        const char digit = FirstCaseDigit(candidate.classes);
        // A plural the source's form shows right after the number (the
        // Russian genitive plural) counts as one, whatever the word's own
        // reading; only adjectives may stand between them.
        bool shownPlural = number == feature::kPlural;
        for (int m = k + 1; m < i && shownPlural; ++m) {
          if (!W(m).ownFeatures.HasBits(feature::kAdjective)) shownPlural = false;
        }
        const bool singular = !shownPlural && !noun.ownFeatures.HasBits(feature::kPlural) &&
                              (noun.sourceWord.size() < 3 || !EndsWith(noun.sourceWord, "s"));
        if (digit != 0) {
          caseBits = CaseOfDigit(digit);
        } else if (!(digits && singular)) {
          caseBits = 0x10000;
          countedSubject_ = !digits && NumeralOpensClause(k);
        }
      }
      stretchStart = k + 1;
      break;
    }
    if (candidate.ownFeatures.HasBits(feature::kVerb)) {
      if (caseFromEntry) break;
      if (SourceSaysNominative(noun)) {
        stretchStart = k + 1;
        break;
      }
      // "není souborů": the genitive the Russian form shows; "stal se
      // učitelem": the instrumental of a linking verb's predicate.
      bool shown = false;
      for (const uint32_t shownCase : {feature::kCase1 << 1, feature::kCase1 << 2, feature::kCase1 << 6}) {
        if (!shown && SourceSaysCase(noun, shownCase)) {
          caseBits = shownCase;
          shown = true;
        }
      }
      if (shown) {
        stretchStart = k + 1;
        break;
      }
      if (!IsBeVerb(candidate.GetLemma())) {
        if (!LateSubjectOf(k)) caseBits = 0x40000;
      } else if (candidate.agreement.HasBits(0x20000 | feature::kNeuter | feature::kSingular |
                                             feature::kVerb)) {
        const uint32_t verb = candidate.agreement.GetAt(0);
        SetSingle(candidate.agreement,
                  (verb & ~(feature::kPersonMask | feature::kGenderMask | feature::kNumberMask)) | 0x20000 |
                      number | gender);
      } else {
        const uint32_t verbGender = candidate.agreement.GetGender(feature::kVerb);
        const uint32_t verbNumber = candidate.agreement.GetNumber(feature::kVerb);
        // With no subject before the verb the noun is its subject: its own
        // gender stands, and the plural of its source, where the verb has
        // only the default ones ("Jsou velk\xE9 soubory", "Budou chyby").
        const bool nounIsSubject = subject_.person == 0 && subject_.gender == 0;
        // A noun right after a plural of "b�t", adjectives between, keeps a
        // gender of its own: the subject's ("oni") would ask for forms the
        // noun does not have ("S� s�bory"). A singular one may be the
        // subject of its clause ("kde je program ulo�en").
        bool predicateNoun = gender != 0 && verbNumber == feature::kPlural;
        for (int m = k + 1; m < i && predicateNoun; ++m)
          predicateNoun = W(m).ownFeatures.HasBits(feature::kAdjective);
        if (verbGender != 0 && (gender == 0 || (!nounIsSubject && !predicateNoun))) gender = verbGender;
        if (verbNumber != 0 && !(nounIsSubject && noun.phraseFeatures.HasBits(0x401))) number = verbNumber;
      }
      stretchStart = k + 1;
      break;
    }
    if (IsCaseNote(candidate)) {
      if (CaseOfDigit(candidate.baseText[1]) != 0 && !LateSubjectOf(k - 1) &&
          !SourceSaysNominative(noun))
        caseBits = CaseOfDigit(candidate.baseText[1]);
      stretchStart = k + 1;
      break;
    }
    const bool comma = IsCommaToken(candidate.sourceWord) || candidate.baseText == ",";
    if ((candidate.ownFeatures.HasBits(0x8080) || comma) && i - k <= 7 && k > 0) {
      bool verbFollows = false;
      for (int m = i + 1; m < n_ && W(m).baseText != ","; ++m) {
        if (Contains(W(m).classes, "C")) verbFollows = true;
      }
      if (verbFollows) break;
      CWrd& before = W(k - 1);
      if (before.agreement.HasBits(feature::kNoun)) {
        caseBits = before.agreement.GetCase(feature::kNoun);
        for (int m = k - 2; m >= 0 && SameRecord(W(m), before); --m) {
          if (W(m).agreement.HasBits(feature::kPreposition)) caseBits = 0x8000;
        }
        if (caseBits == 0) caseBits = 0x8000;
        stretchStart = k + 1;
        break;
      }
      continue;
    }
    if (SameRecord(candidate, noun)) {
      if (candidate.agreement.HasBits(feature::kNoun)) {
        const uint32_t entryCase = candidate.agreement.GetCase(feature::kNoun);
        if (entryCase != 0) caseBits = entryCase;
        stretchStart = k + 1;
        break;
      }
      if (candidate.agreement.HasBits(feature::kAdjective)) {
        const uint32_t entryCase = candidate.agreement.GetCase(feature::kAdjective);
        if (entryCase != 0) caseBits = entryCase;
        caseFromEntry = true;
      }
    }
  }
  // Nothing governs it, yet the Russian form is a dative ("Пользователю не
  // удалось": "U�ivateli se nepoda�ilo"): no subject, the dative.
  if (caseBits == 0x8000 && SourceSaysCase(noun, feature::kCase1 << 2)) caseBits = feature::kCase1 << 2;
  return caseBits;
}

bool Assembly::NumeralOpensClause(int k) {
  for (int m = k - 1; m >= 0; --m) {
    const CWrd& before = W(m);
    if (IsCommaToken(before.sourceWord) || before.ownFeatures.HasBits(0x8080)) return true;
    if (!IsPlainAdverb(before)) return false;
  }
  return true;
}

void Assembly::AgreeAdjectives(int from, int to, uint32_t caseBits, uint32_t number, uint32_t gender) {
  for (int k = to - 1; k >= from && k >= 0; --k) {
    CWrd& word = W(k);
    if (IsPlainAdverb(word)) continue;
    if (k + 1 < to && BreakInSearch(k + 1, to)) break;
    // An adjective before another noun is that noun's ("Dan\xFD typ ikony").
    if (word.ownFeatures.HasBits(feature::kNoun) && !word.ownFeatures.HasBits(feature::kAdjective) &&
        !HasClassLetter(word.classes, 'C') && !AssemblyHasBeReading(word))
      break;
    if (!word.ownFeatures.HasBits(feature::kAdjective)) continue;
    const uint32_t negation =
        (word.ownFeatures.HasBits(0x102) || word.phraseFeatures.HasBits(0x102)) ? 0x100 : 0;
    SetSingle(word.agreement, caseBits | number | gender | negation | feature::kAdjective);
  }
}

void Assembly::BecomesSubject(int i, uint32_t person, uint32_t number, uint32_t gender) {
  if (waitingVerb_ >= 0) {
    CWrd& verb = W(waitingVerb_);
    const uint32_t old = verb.agreement.GetCount() > 0 ? verb.agreement.GetAt(0) : feature::kVerb;
    SetSingle(verb.agreement,
              (old & (feature::kVerbFormMask | 0x100)) | person | number | gender | feature::kVerb);
    // "Byli oni šťastní?": the adjective after the late subject agrees with it.
    if (question_ && waitingVerb_ < i && i + 1 < n_ && IsBeVerb(verb.GetLemma()))
      PredicateAdjective(i, number, gender);
    waitingVerb_ = -1;
  } else {
    subject_ = Subject{person, number, gender};
    if (Contains(W(i).classes, "5") && imperativeFrom_ < 0 && !question_) imperativeFrom_ = i;
  }
}

void Assembly::Noun(int i) {
  CWrd& noun = W(i);
  uint32_t gender = noun.ownFeatures.GetGender(feature::kNoun);
  uint32_t number = noun.ownFeatures.GetNumber(feature::kNoun);
  if (noun.phraseFeatures.HasBits(0x401)) number = feature::kPlural;
  int stretchStart = i;
  countedSubject_ = false;
  const uint32_t caseBits = GoverningCase(i, number, gender, stretchStart);
  AgreeAdjectives(stretchStart, i, caseBits, number, gender);
  if (IsSourceLanguage("FR") && !g_bReverseDirection && noun.sourceWord.size() >= 4 &&
      (StartsWith(noun.sourceWord, "D'") || StartsWith(noun.sourceWord, "d'"))) {
    SetSingle(noun.agreement, number | gender | 0x10001);
  } else {
    SetSingle(noun.agreement, number | gender | caseBits | feature::kNoun);
  }
  if (caseBits == 0x8000) BecomesSubject(i, 0x20000, number, gender);
  if (countedSubject_) BecomesSubject(i, 0x20000, feature::kSingular, feature::kNeuter);
  // French, Spanish and Italian put the adjective after its noun, the
  // subject's too ("una firma non valida": the adjective agrees with "firma").
  if ((caseBits != 0x8000 || IsRomanceSource()) && i + 1 < n_ && W(i + 1).ownFeatures.HasBits(feature::kAdjective)) {
    CWrd& next = W(i + 1);
    const uint32_t negation =
        (next.ownFeatures.HasBits(0x102) || next.phraseFeatures.HasBits(0x102)) ? 0x100 : 0;
    SetSingle(next.agreement, caseBits | gender | number | negation | feature::kAdjective);
  }
}

// The case a pronoun is written in, from the tags of its analyses ("mě":
// P2 and P4, the accusative taken); the nominative when one of them is
// nominative or none is a pronoun form.
static uint32_t WrittenPronounCase(const std::string& text) {
  char buffer[1024];
  const int lines = AnalyzeWord(text, buffer, sizeof buffer);
  std::string_view rest(lines > 0 ? buffer : "");
  uint32_t found = 0;
  while (!rest.empty()) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const size_t last = line.rfind('*');
    if (last == std::string_view::npos || last == 0) continue;
    const size_t previous = line.rfind('*', last - 1);
    if (previous == std::string_view::npos) continue;
    const std::string_view tag = line.substr(previous + 1, last - previous - 1);
    if (tag.size() < 2 || tag[0] != 'P') continue;
    const unsigned c = CaseOfDigit(tag[1]);
    if (c == 0 || c == 0x8000) return 0x8000;
    if (found == 0 || c == 0x40000) found = c;
  }
  return found != 0 ? found : 0x8000;
}

// A word the lexicon reads as a preposition, though its first reading be
// another class ("pro" is an adverb too).
static bool ReadsAsPreposition(const CWrd& word) {
  if (word.ownFeatures.HasBits(feature::kPreposition)) return true;
  for (int k = 0; k < word.formCount; ++k) {
    if (word.forms[k].features.HasBits(feature::kPreposition)) return true;
  }
  return false;
}

// The case of a preposition right before word i, its case note ("pro
// (4.p.)") between them; 0 when no preposition stands there. The note or
// the entry's case digit rules, else the preposition's own reading.
uint32_t Assembly::PrepositionCaseBefore(int i) {
  int k = i - 1;
  uint32_t noted = 0;
  if (k > 0 && IsCaseNote(W(k))) noted = CaseOfDigit(W(k--).baseText[1]);
  if (k < 0 || !ReadsAsPreposition(W(k))) return 0;
  if (noted != 0) return noted;
  const CWrd& preposition = W(k);
  const char digit = FirstCaseDigit(preposition.sourceForm);
  if (digit != 0 && CaseOfDigit(digit) != 0) return CaseOfDigit(digit);
  for (int m = 0; m < preposition.formCount; ++m) {
    const uint32_t own = preposition.forms[m].features.GetCase(feature::kPreposition);
    if (own != 0) return own;
  }
  return 0x40000;
}

void Assembly::Pronoun(int i) {
  CWrd& pronoun = W(i);
  uint32_t person = 0, gender = 0, number = 0;
  // By the word's own text: "ty" is declined like "vy" (the same class
  // letter), yet its verb must agree with the "ty" the sentence shows.
  if (!LookupPersonalPronoun(pronoun.GetOwnText(), pronoun.classes, person, gender, number)) return;
  // Before its noun the word is a possessive ("for his book"): no case of
  // its own from the preposition. "ono" stays as written: the phrase table
  // gives it the forms of "to" ("o tom").
  const bool possessive = i + 1 < n_ && (W(i + 1).ownFeatures.HasBits(feature::kNoun) ||
                                         W(i + 1).ownFeatures.HasBits(feature::kAdjective));
  const bool neuterSingular = gender == feature::kNeuter && number == feature::kSingular;
  // A pronoun before its finite verb is that verb's subject ("po vy
  // ukon\xE8\xEDte"); a name or foreign word declined like a pronoun is none.
  const bool subjectOfNext = i + 1 < n_ && W(i + 1).ownFeatures.HasBits(feature::kVerb);
  const bool governable =
      !possessive && !neuterSingular && !subjectOfNext && IsPersonalPronounText(pronoun.GetOwnText());
  uint32_t caseBits = governable ? PrepositionCaseBefore(i) : 0;
  pronoun.afterPreposition = caseBits != 0;
  if (caseBits == 0) caseBits = 0x8000;
  // A pronoun the dictionary or an earlier pass wrote in an object form
  // ("mě") keeps that case: it is no subject.
  const bool ownText = pronoun.savedText.empty();
  if (caseBits == 0x8000 && ownText) caseBits = WrittenPronounCase(pronoun.baseText);
  // A personal pronoun in the nominative: once the clause has its subject,
  // the verb right before it governs it as it governs a noun (the
  // accusative, or the case its translation notes), "be" excepted.
  uint32_t p = 0, g = 0, n = 0;
  if (caseBits == 0x8000 && ownText && subject_.person != 0 && i > 0 &&
      LookupPersonalPronoun(pronoun.GetOwnText(), "", p, g, n) != 0) {
    for (int k = i - 1; k >= 0; --k) {
      const CWrd& candidate = W(k);
      if (IsPlainAdverb(candidate)) continue;
      if (candidate.formCount == 0 && candidate.baseText.size() >= 2 && candidate.baseText[0] == '(' &&
          CaseOfDigit(candidate.baseText[1]) != 0) {
        caseBits = CaseOfDigit(candidate.baseText[1]);
      } else if (candidate.ownFeatures.HasBits(feature::kVerb) && !IsBeVerb(candidate.GetLemma())) {
        caseBits = 0x40000;
      }
      break;
    }
  }
  SetSingle(pronoun.agreement, number | gender | caseBits | feature::kPronoun);
  if (caseBits == 0x8000) BecomesSubject(i, person, number, gender);
}

uint32_t Assembly::CountedNounGender(int numeral) {
  for (int k = numeral + 1; k < n_; ++k) {
    const CWrd& next = W(k);
    // A case note the numeral's entry wrote ("(4.p.)") stands between them.
    if (Skipped(k) || (next.formCount == 0 && next.baseText.starts_with('('))) continue;
    if (next.ownFeatures.HasBits(feature::kNoun)) return next.ownFeatures.GetGender(feature::kNoun);
    if (!next.ownFeatures.HasBits(feature::kAdjective)) return 0;
  }
  return 0;
}

void Assembly::NumeralsAndParticiples() {
  for (int i = 0; i < n_; ++i) {
    CWrd& word = W(i);
    if (Skipped(i)) continue;
    const char digit = FirstCaseDigit(word.classes);
    if (word.agreement.GetCount() == 0 && HasClassLetter(word.classes, 'N') && digit != 0) {
      // The case digit fixes the numeral's case; its gender is its noun's
      // ("na dvě hodiny"), past adjectives between.
      const uint32_t gender = CountedNounGender(i);
      word.agreement.Add(CaseOfDigit(digit) | 0x408 | gender).Add(CaseOfDigit(digit) | 0x402 | gender);
    }
    if (!Contains(word.classes, "'") || !word.agreement.HasBits(feature::kVerb)) continue;
    const uint32_t negation = word.agreement.HasBits(0x100) ? 0x100 : 0;
    uint32_t person = 0x20000, gender = feature::kMasculineInanimate, number = feature::kSingular;
    bool subjectBefore = false;
    for (int k = i - 1; k >= 0; --k) {
      if (k + 1 < i && ClauseBreakBefore(k + 1)) break;
      CWrd& candidate = W(k);
      if (candidate.baseText == "to") {
        subjectBefore = true;
        gender = feature::kNeuter;
        break;
      }
      if (!candidate.agreement.HasBits(feature::kNoun) && !candidate.agreement.HasBits(feature::kPronoun))
        continue;
      subjectBefore = true;
      // Gender and number from the agreement, else the phrase, else the word.
      for (const CFeatureSet* set :
           {&candidate.agreement, &candidate.phraseFeatures, &candidate.ownFeatures}) {
        const uint32_t g = set->GetGender(0);
        const uint32_t n = set->GetNumber(0);
        if (g == 0 && n == 0) continue;
        if (g != 0) gender = g;
        if (n != 0) number = n;
        break;
      }
      uint32_t p = 0, g = 0, n = 0;
      if (candidate.agreement.HasBits(feature::kPronoun) &&
          LookupPersonalPronoun(candidate.GetOwnText(), candidate.classes, p, g, n)) {
        person = p;
      }
      break;
    }
    // A question's subject follows its verb, which has agreed with it
    // already; so does a Romance reflexive past's (see Verb).
    const bool agreedLater = (question_ || i == lateSubjectVerb_) && !subjectBefore &&
                             word.agreement.GetPerson(feature::kVerb) != 0;
    if (!agreedLater) SetSingle(word.agreement, negation | number | gender | person | 0x10000010);
    word.fixed = 0;
  }
}

void Assembly::LinkedVerbs() {
  for (int i = 0; i < n_; ++i) {
    CWrd& word = W(i);
    if (Contains(word.sourceForm, "+")) {
      if (word.fixed == 0) word.fixed = 1;
      continue;
    }
    const bool verb = word.agreement.HasBits(feature::kVerb) ||
                      (Contains(word.classes, "C") && (i == 0 || word.value != W(i - 1).value));
    if (!verb || word.fixed == 2) continue;
    s_NP np;
    if (!s_.linkMap1.Lookup(static_cast<unsigned>(i), np)) continue;
    uint32_t person = 0, gender = 0, number = 0;
    for (int k = std::min(np.last, n_ - 1); k >= std::max(np.first, 0); --k) {
      CWrd& candidate = W(k);
      if (candidate.agreement.HasBits(feature::kPronoun)) {
        if (LookupPersonalPronoun(candidate.GetOwnText(), candidate.classes, person, gender, number)) break;
      } else if (candidate.agreement.HasBits(feature::kNoun)) {
        person = 0x20000;
        gender = candidate.agreement.GetGender(feature::kNoun);
        number = candidate.agreement.GetNumber(feature::kNoun);
        break;
      }
    }
    if (person == 0) continue;
    word.fixed = 0;
    uint32_t form = word.agreement.GetVerbForm(feature::kVerb);
    if (LowersTo(word.sourceWord, "will be")) {
      word.baseText = g_bSlovakTarget ? "by\x9D" : "b\xFDt";
      word.origText = word.baseText;
      word.analysed = 0;
      word.Analyze(word.phraseFeatures);
      form = 0x4000000;
    }
    if (form == 0) form = kSentenceAssemblyPresent;
    const uint32_t negation = word.agreement.HasBits(0x100) ? 0x100 : 0;
    SetSingle(word.agreement, negation | gender | person | number | form | feature::kVerb);
    word.phraseFeatures = word.agreement;
    linkedSubjects_.insert(i);
    for (int k = i + 1; k < n_ && W(k).value == word.value; ++k) {
      CWrd& next = W(k);
      if (next.agreement.GetCount() == 0) continue;
      if (!next.ownFeatures.HasBits(feature::kAdjective) && !Contains(next.classes, "B")) continue;
      SetSingle(next.agreement, next.agreement.GetCase(0) | gender | number | feature::kAdjective);
    }
  }
}

int Assembly::ObjectSplit(int noted, int end) const {
  if (!IsSourceLanguage("EN") || noted == 0) return -1;
  const std::string verb = LowerCopy(w_[noted - 1]->sourceWord);
  const bool provide = verb == "provide" || verb == "provides";
  const bool allow = verb == "allow" || verb == "allows" || verb == "enable" || verb == "enables";
  if (!provide && !allow) return -1;
  bool headNoun = false, verbTag = false;
  for (int k = noted + 1; k < end; ++k) {
    const CWrd& word = *w_[k];
    const bool split = provide ? LowersTo(word.sourceWord, "with") : IsToWord(word.sourceWord);
    if (split) return headNoun && !verbTag ? k : -1;
    headNoun = headNoun || Contains(word.sourceTags, "NH");
    verbTag = verbTag || Contains(word.sourceTags, "VA") || Contains(word.sourceTags, " V ");
  }
  return -1;
}

void Assembly::GovernedPhrase(int noted, int from, int end, uint32_t caseBits, uint32_t secondCase) {
  // Once a conjunction or a further case note stands between the noted word
  // and the phrase, the phrase stops at its first word that is no noun.
  bool strict = false;
  for (int k = noted + 1; k <= from && k < n_; ++k) {
    const CWrd& word = W(k);
    const bool conjunction = IsPlainConjunction(word.baseText) || Contains(word.classes, "J");
    const bool note =
        HasCaseNote(word.baseText) && !(IsSourceLanguage("EN") && IsEnglishArticle(word.sourceWord));
    strict = strict || conjunction || note;
  }
  int stop = from;
  while (stop < end) {
    if (stop > from && ClauseBreakBefore(stop)) break;
    const CWrd& word = W(stop);
    const bool nominal = HasNominalValue(word.agreement) || HasNominalValue(word.phraseFeatures);
    if (strict && !nominal && !IsPlainConjunction(word.baseText)) break;
    ++stop;
  }
  if (caseBits == secondCase && stop == n_ && stop - from > 8) stop = from + 8;
  for (int k = from; k < stop; ++k) {
    CWrd& word = W(k);
    CFeatureSet& target = HasNominalValue(word.agreement) ? word.agreement : word.phraseFeatures;
    if (HasNominalValue(target)) ReplaceCase(target, caseBits);
  }
}

void Assembly::TwoObjectVerbs() {
  for (int i = 0; i < n_; ++i) {
    uint32_t firstCase = 0, secondCase = 0;
    if (!ReadTwoCaseNotes(W(i).baseText, firstCase, secondCase)) continue;
    int end = i + 1;
    while (end < n_ && !(HasCaseNote(W(end).baseText) && !Contains(W(end).baseText, "0.p."))) ++end;
    // English "provide someone with something", "allow someone to do": the
    // objects before the split word take the first case, those after it the
    // second.
    const int split = ObjectSplit(i, end);
    if (split >= 0) {
      GovernedPhrase(i, i + 1, split, firstCase, secondCase);
      GovernedPhrase(i, split + 1, end, secondCase, secondCase);
    } else {
      GovernedPhrase(i, i + 1, end, secondCase, secondCase);
    }
  }
}

void Assembly::SubjectCarryOver() {
  Subject kept;
  uint32_t keptForm = 0;
  for (int i = 0; i < n_; ++i) {
    CWrd& word = W(i);
    if (IsCommaToken(word.sourceWord) && i + 1 < n_ &&
        (IsDeterminer(W(i + 1).sourceWord) || s_.IsClauseStart(i + 1))) {
      kept = Subject();
      continue;
    }
    if (word.agreement.HasBits(feature::kPronoun)) {
      uint32_t p = 0, g = 0, n = 0;
      if (LookupPersonalPronoun(word.GetOwnText(), word.classes, p, g, n)) kept = Subject{p, n, g};
      continue;
    }
    if (word.agreement.HasBits(feature::kNoun)) {
      kept = Subject{0x20000, word.agreement.GetNumber(feature::kNoun),
                     word.agreement.GetGender(feature::kNoun)};
      continue;
    }
    if (!word.agreement.HasBits(feature::kVerb)) continue;
    const uint32_t person = word.agreement.GetPerson(feature::kVerb);
    const uint32_t form = word.agreement.GetVerbForm(feature::kVerb);
    if (person != 0) {
      kept =
          Subject{person, word.agreement.GetNumber(feature::kVerb), word.agreement.GetGender(feature::kVerb)};
      if (form != 0) keptForm = form;
      continue;
    }
    if (kept.person == 0 || linkedSubjects_.count(i) != 0) continue;
    uint32_t newForm = form != 0 ? form : keptForm;
    if (newForm == 0) newForm = kSentenceAssemblyPresent;
    const uint32_t negation = word.agreement.HasBits(0x100) ? 0x100 : 0;
    SetSingle(word.agreement, newForm | negation | kept.person | kept.number | kept.gender | feature::kVerb);
  }
}

}  // namespace

void CPhrArr::Assemble() {
  Assembly assembly(*this);
  assembly.Run();
}

void CPhrArr::BuildLinkMaps() {
  linkMap1.RemoveAll();
  linkMap2.RemoveAll();
  const int n = static_cast<int>(words.size());
  for (int i = 0; i < n; ++i) {
    const s_LinkG& link = words[i]->link;
    if (link.node <= 0 || link.tag != "VP") continue;
    // The subject of a verb phrase: the last noun phrase before it under the
    // same parent group.
    int last = -1;
    for (int k = i - 1; k >= 0; --k) {
      const s_LinkG& other = words[k]->link;
      if (other.tag == "NP" && other.node > 0 && other.parent == link.parent) {
        last = k;
        break;
      }
    }
    if (last < 0) continue;
    int first = last;
    while (first > 0 && words[first - 1]->link.tag == "NP" &&
           words[first - 1]->link.node == words[last]->link.node)
      --first;
    linkMap1.SetAt(static_cast<unsigned>(i), s_NP{first, last, 0});
  }
}
