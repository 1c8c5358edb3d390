// English auxiliaries and the verbs after them: "would", the perfect
// auxiliaries, inverted "should"/"would" questions and do-questions, so that
// the synthesis builds one target verb form from the auxiliary and the verb.
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "4-translation/phrase/synthesis/target_variant.h"

namespace {

const char* const kWould[] = {"would", nullptr};
const char* const kHave[] = {"had", "has", "have", nullptr};
const char* const kPerfect[] = {"been", "did", "had", "has", "have", nullptr};
const char* const kModal[] = {"should", "would", nullptr};
const char* const kDo[] = {"do", "does", nullptr};
// Modals whose Czech verb takes the infinitive ("mohu", "musím"); "will"
// leaves no word of its own and marks the verb's future instead.
const char* const kInfinitiveModals[] = {"can", "cannot", "could", "may", "might", "must", nullptr};
const char* const kQuestionDeterminers[] = {"a",   "an",   "any",   "her",  "his",   "its",  "my",
                                            "our", "that", "the",   "their", "these", "this", "those",
                                            "your", nullptr};
const char* const kDid[] = {"did", nullptr};

constexpr char kMoreEd = '\xEC';    // an -ed word stood before "would"
constexpr char kNoEd = '\x9A';      // no -ed word stood before "would"
constexpr char kFuture = '\xEC';    // put in front of the verb's classes
constexpr uint32_t kConditionalVerb = 0x2000010;
constexpr std::string_view kVerbFormMarks = "~;':\xEC";

void Prepend(std::string& classes, char c) {
  if (classes.find(c) == std::string::npos) classes.insert(classes.begin(), c);
}

// A Czech infinitive by its ending: a vowel, "s" or "c" before the final
// "t", or "-ci"; the first word of a unit counts. The ending, not the
// lexicon (IsCzechInfinitive): the dictionary's verbs outnumber the
// lexicon's.
bool EndsLikeCzechInfinitive(const std::string& text) {
  const std::string word = text.substr(0, text.find(' '));
  if (word.size() < 3) return false;
  if (english::EndsWith(word, "ci")) return true;
  if (word.back() != 't') return false;
  const char before = word[word.size() - 2];
  return std::string_view("aeiouy\xE1\xE9\xEC\xED\xF3\xFA\xF9\xFDsc").find(before) != std::string_view::npos;
}

// The blank translation of a dropped auxiliary, in the phrase and the target.
void Blank(CPhraseArray& phrases, int i) {
  english::WriteBack(phrases, i, english::Variant{" ", 22000, 0, " ", " "}, false);
}

class Auxiliaries {
 public:
  explicit Auxiliaries(CPhraseArray& phrases)
      : p_(phrases), n_(phrases.GetSize()), english_(IsSourceLanguage("EN")) {}

  int Run() {
    bool edSeen = false;
    for (int v = 0; v < n_; ++v) {
      if (!english::HasVariants(p_, v)) continue;
      CPhrase& phrase = p_.GetAt(v);
      english::Variant var = phrase.ReadVariant(0);
      const std::string word = english::Word(phrase);
      // A
      if (english_) {
        // An irregular past ("said", "went") counts as the -ed words do.
        if (IsEnglishPastWord(word)) edSeen = true;
        if (phrase.IsCodeInList(kWould, 0, 0)) {
          var.marks = english::RemoveChars(var.marks, "\xEC\x9A");
          var.marks.push_back(edSeen ? kMoreEd : kNoEd);
          english::Refresh(p_, v, var.record, var.text);
          english::WriteBack(p_, v, var);
          changed_ = 1;
        }
      }
      int next = v;
      if (RuleBC(v, var, next)) {
        v = next;
        continue;
      }
      if (RuleD(v, next)) {
        v = next;
        continue;
      }
      RuleE(v);
      RuleF(v);
      InvertedModalQuestion(v);
      InfinitiveTo(v);
    }
    return changed_;
  }

 private:
  // The phrase after "would" as a verb; its variant as refreshed for the test.
  bool VerbTest(int w, english::Variant& var) {
    var = p_.GetAt(w).ReadVariant(0);
    const size_t start = var.classes.find_first_not_of(' ');
    var.classes = start == std::string::npos ? std::string() : var.classes.substr(start);
    if (english::Contains(var.classes, "C")) return true;
    if (english_ || !var.classes.empty()) return false;
    std::string text = var.text;
    english::Refresh(p_, w, var.record, text);
    text = english::TrimRightCopy(CutTrimKeepLeft(text));
    return english::EndsWith(text, "t");
  }

  static std::string CutTrimKeepLeft(std::string text) {
    const size_t open = text.find('(');
    if (open != std::string::npos) text.erase(open);
    return text;
  }

  // B and C: the verb after a marked "would". True when the work on v ends;
  // next is then the last phrase dealt with.
  bool RuleBC(int v, const english::Variant& var, int& next) {
    const bool past = english::Contains(var.marks, "\x9A");
    const bool future = !past && english::Contains(var.marks, "\xEC");
    const int w = v + 1;
    if ((!past && !future) || w >= n_ || !english::HasVariants(p_, w)) return false;
    english::Variant verb;
    if (!VerbTest(w, verb)) return false;
    // The verb already asks for the conditional ("would read": "čítal by
    // som"); a past mark would turn it into "čítal som".
    if (past && english_ && p_.GetAt(w).targetFeatures.HasBits(kConditionalVerb)) return false;
    next = v;
    if (StartsWithPastAuxiliary(verb.text)) return true;
    if (past)
      Prepend(verb.classes, '\'');
    else
      Prepend(verb.classes, kFuture);
    if (verb.record > 0) english::Refresh(p_, w, verb.record, verb.text);
    if (!english_) verb.classes += "C";
    english::WriteBack(p_, w, verb);
    changed_ = 1;
    CPhrase& after = p_.GetAt(w);
    if (past && !after.parseInfo.tags.empty()) {
      std::string& reading = after.parseInfo.tags.front();
      for (size_t at = reading.find(" INF"); at != std::string::npos; at = reading.find(" INF", at))
        reading.replace(at, 4, " ");
    }
    if (past || !english::Contains(verb.marks, "\x9A")) next = w;
    return true;
  }

  // D: "had/has/have" before a past form is dropped, the verb takes its past.
  bool RuleD(int v, int& next) {
    if (!english_ || !p_.GetAt(v).IsCodeInList(kHave, 0, 0) || !english::HasVariants(p_, v + 1)) return false;
    const int w = v + 1;
    english::Variant verb = p_.GetAt(w).ReadVariant(0);
    const std::string& reading = english::FirstReading(p_.GetAt(w));
    if (!english::Contains(verb.classes, "C") || english::Contains(reading, "PRES") ||
        english::Contains(reading, "INF"))
      return false;
    Blank(p_, v);
    changed_ = 1;
    next = v;
    if (StartsWithPastAuxiliary(verb.text)) return true;
    Prepend(verb.classes, '\'');
    english::Refresh(p_, w, verb.record, verb.text);
    english::WriteBack(p_, w, verb);
    next = w;
    return true;
  }

  bool VerbAt(int t) const {
    return english::HasVariants(p_, t) && english::Contains(p_.GetAt(t).ReadVariant(0).classes, "C");
  }

  // E: a perfect auxiliary asks the verb after it for a past form.
  void RuleE(int v) {
    CPhrase& phrase = p_.GetAt(v);
    const int kind = phrase.IsCodeInList(kPerfect, 0, 0) ? 1 : (phrase.IsCodeInList(kPerfect, 0, 2) ? 2 : 0);
    if (kind == 0) return;
    int t = VerbAt(v + 1) ? v + 1 : (VerbAt(v + 2) ? v + 2 : -1);
    const int haveKind = phrase.IsCodeInList(kHave, 0, 0) ? 1 : (phrase.IsCodeInList(kHave, 0, 2) ? 2 : 0);
    if (haveKind != 0 && t >= 0) {
      // A have-word passes when a verb follows it within two phrases (t)
      // and it is not "have to".
      const std::string& after = v + 1 < n_ ? p_.GetAt(v + 1).codes[0] : std::string();
      if (after == "to" || english::StartsWith(after, "to ")) t = -1;
    }
    if (t < 0) return;
    const int effective = haveKind != 0 ? haveKind : kind;
    if (effective == 1) {
      phrase.AddVariant(" ", 20000, 0, " ", " ");
      if (p_.owner != nullptr && TargetVariantsOf(p_.owner, v) > 0) {
        TargetVariantAttributes attrs = TargetAttributesOf(phrase, 0, phrase.GetVariantCount());
        attrs.links = nullptr;
        PrependTargetVariant(p_.owner, 0, v, phrase.codes[0], "(0.p.)", 20000, 0, " ", " ", attrs);
      }
      changed_ = 1;
    }
    english::Variant verb = p_.GetAt(t).ReadVariant(0);
    if (english::Contains(verb.classes, "'") || english::Contains(verb.classes, "#")) return;
    verb.classes += "'";
    english::Refresh(p_, t, verb.record, verb.text);
    english::WriteBack(p_, t, verb, false);
    changed_ = 1;
  }

  // The subject pronoun after an inverted modal at v and the verb after
  // it: false when the words after v are no such pair.
  bool InvertedSubjectAndVerb(int v, int& j, int& k) const {
    j = v + 1;
    while (j < n_ &&
           (p_.GetAt(j).GetVariantCount() <= 1 || english::Contains(p_.GetAt(j).ReadVariant(0).classes, "B")))
      ++j;
    if (j >= n_) return false;
    const bool subject = p_.GetAt(j).ReadVariant(0).classes.find_first_of("HQIOTWYZ") != std::string::npos ||
                         (english_ && p_.GetAt(j).IsCodeInList(english::kSubjectPronouns, 0, 0));
    if (!subject) return false;
    k = j + 1;
    while (k < n_ && !english::HasVariants(p_, k)) ++k;
    return k < n_ && english::Contains(p_.GetAt(k).ReadVariant(0).classes, "C");
  }

  // A question that puts the subject between "can" ("must", "will" ...)
  // and its verb ("What can I do?"): the verb is the modal's infinitive,
  // not a form agreeing with the subject before it.
  void InvertedModalQuestion(int v) {
    if (!english_ || n_ < 2 || p_.GetAt(n_ - 1).codes[0] != "?" ||
        !p_.GetAt(v).IsCodeInList(kInfinitiveModals, 0, 0))
      return;
    int j = 0;
    int k = 0;
    if (!InvertedSubjectAndVerb(v, j, k)) return;
    english::Variant verb = p_.GetAt(k).ReadVariant(0);
    if (english::Contains(verb.classes, "~")) return;
    verb.classes = english::RemoveChars(verb.classes, kVerbFormMarks) + "~";
    english::Refresh(p_, k, verb.record, verb.text);
    english::WriteBack(p_, k, verb);
    changed_ = 1;
  }

  // F: an inverted "should"/"would" question.
  void RuleF(int v) {
    CPhrase& phrase = p_.GetAt(v);
    if (!phrase.IsCodeInList(kModal, 0, 0) || phrase.GetVariantCount() <= 1) return;
    int j = 0;
    int k = 0;
    if (!InvertedSubjectAndVerb(v, j, k)) return;
    english::Variant verb = p_.GetAt(k).ReadVariant(0);
    verb.classes = english::RemoveChars(verb.classes, kVerbFormMarks);
    english::Refresh(p_, k, verb.record, verb.text);
    english::WriteBack(p_, k, verb);
    english::Variant subj = p_.GetAt(j).ReadVariant(0);
    subj.marks += "~[";
    english::Refresh(p_, j, subj.record, subj.text);
    english::WriteBack(p_, j, subj);
    changed_ = 1;
  }

  // "to" before a verb's base form ("press Enter to continue", "is to
  // pass") marks the infinitive; the Czech preposition "k" takes no
  // infinitive, so it goes and the verb keeps its dictionary form.
  void InfinitiveTo(int v) {
    if (!english_ || g_bSlovakTarget || v + 1 >= n_ || english::Word(p_.GetAt(v)) != "to" ||
        !english::HasVariants(p_, v + 1))
      return;
    const std::string to = english::CutTrim(p_.GetAt(v).ReadVariant(0).text);
    if (to != "k" && to != "ke") return;
    CPhrase& after = p_.GetAt(v + 1);
    const std::string word = english::Word(after);
    if (english::EndsWith(word, "ing") || english::EndsWith(word, "ed") || english::IsThirdPersonForm(after))
      return;
    english::Variant verb = after.ReadVariant(0);
    const std::string classes = english::TrimRightCopy(verb.classes);
    if (classes.find_first_of("AB'") != std::string::npos ||
        !EndsLikeCzechInfinitive(english::CutTrim(verb.text)))
      return;
    Blank(p_, v);
    if (!english::Contains(verb.classes, "~")) verb.classes = classes + "~";
    english::Refresh(p_, v + 1, verb.record, verb.text);
    english::WriteBack(p_, v + 1, verb);
    changed_ = 1;
  }

  CPhraseArray& p_;
  const int n_;
  const bool english_;
  int changed_ = 0;
};

}  // namespace

int ApplyInfinitivesAndParticiples(CPhraseArray& phrases) {
  if (IsReverseDirection()) return 0;
  return Auxiliaries(phrases).Run();
}

int ApplyDoAuxiliary(CPhraseArray& phrases) {
  if (IsReverseDirection() || phrases.GetSize() <= 1) return 0;
  CPhrase& first = phrases.GetAt(0);
  CPhrase& second = phrases.GetAt(1);
  // In a question a subject pronoun or a determiner follows ("Does it
  // work?", "Does the file exist?"); the pronoun may have a single (blank)
  // translation, and "does" one sense. "Do it now." is no question.
  const bool question = phrases.GetAt(phrases.GetSize() - 1).codes[0] == "?";
  const bool pronoun = question && (second.IsCodeInList(english::kSubjectPronouns, 0, 0) != 0 ||
                                    second.IsCodeInList(kQuestionDeterminers, 0, 0) != 0);
  if (first.GetVariantCount() < (pronoun ? 1 : 2) || second.GetVariantCount() < (pronoun ? 1 : 2)) return 0;
  if (second.ReadVariant(0).classes.find_first_of("AB") == std::string::npos && !pronoun) return 0;
  const bool doWord = first.IsCodeInList(kDo, 0, 0) != 0;
  if (!doWord && !first.IsCodeInList(kDid, 0, 0)) return 0;
  Blank(phrases, 0);
  if (doWord) return 1;
  for (int k = 2; k < phrases.GetSize(); ++k) {
    CPhrase& phrase = phrases.GetAt(k);
    if (phrase.GetVariantCount() <= 1) continue;
    english::Variant verb = phrase.ReadVariant(0);
    if (!english::Contains(verb.classes, "C")) continue;
    verb.classes = "'" + english::RemoveChars(verb.classes, kVerbFormMarks);
    english::Refresh(phrases, k, verb.record, verb.text);
    english::WriteBack(phrases, k, verb);
  }
  return 1;
}

// The rule of this pass serves only sentences without parser readings, yet
// it is reached only with the parser installed; it stays without effect.
int SelectEdVerbs(CPhraseArray&) { return 0; }

int StartsWithPastAuxiliary(const std::string& text) {
  static const char* const kCzech[] = {"jsem ", "jsi ", "jsme ", "jste "};
  static const char* const kSlovak[] = {"som ", "si ", "sme ", "ste "};
  for (const char* form : g_bSlovakTarget ? kSlovak : kCzech)
    if (english::StartsWith(text, form)) return 1;
  return 0;
}
