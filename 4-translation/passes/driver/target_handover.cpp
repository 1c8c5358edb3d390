#include "4-translation/passes/driver/target_handover.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/phrase/engine_access.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "4-translation/phrase/synthesis/target_sentence.h"
#include "4-translation/phrase/text_util.h"

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void AddMarkOnce(std::string& marks, char mark) {
  if (marks.find(mark) == std::string::npos) marks.push_back(mark);
}

// An English plural noun whose rule features are still empty takes the
// features of the word, so the target noun is plural too.
void CarryEnglishPlural(CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0 || !IsSourceLanguage("EN")) return;
  const std::string& code = phrase.codes[0];
  if (code.size() <= 2 || !EndsWith(code, "s") || EndsWith(code, "ss")) return;
  if (!phrase.features.HasBits(0x401) || phrase.targetFeatures.GetCount() != 0) return;
  if (Contains(phrase.items.GetAt(1).classes, "A")) phrase.targetFeatures.AddSet(phrase.features);
}

// Czech and Slovak written text (messages, manuals) addresses its reader
// with the plural "vy": English "you" takes that sense before the singular
// "ty", so the verb follows in the second person plural ("You can" ->
// "Můžete", "Môžete").
void PreferPluralYou(CPhrase& phrase) {
  if (!IsSourceLanguage("EN") || g_bReverseDirection) return;
  if (phrase.GetVariantCount() < 2) return;
  std::string code = phrase.codes[0];
  MakeLowerCase(code);
  if (code != "you") return;
  std::string text, marks, classes;
  int score = 0;
  int record = 0;
  phrase.GetVariant(0, text, score, record, marks, classes);
  if (text == "vy") return;
  for (int j = 1; j < phrase.GetVariantCount(); ++j) {
    std::string plural, pluralMarks, pluralClasses;
    int pluralScore = 0;
    int pluralRecord = 0;
    phrase.GetVariant(j, plural, pluralScore, pluralRecord, pluralMarks, pluralClasses);
    if (plural != "vy") continue;
    phrase.SetItem(1, plural, score, pluralRecord, pluralMarks, pluralClasses);
    phrase.SetItem(j + 1, text, pluralScore, record, marks, classes);
    return;
  }
}

// The form of "be" takes the negation, which its synthesis writes, and
// "not" goes silent.
void MoveNegationIntoBe(CPhrase& verb, CPhrase& no) {
  CFeatureSet negated;
  for (int n = 0; n < verb.targetFeatures.GetCount(); ++n) {
    const uint32_t value = verb.targetFeatures.GetAt(n);
    negated.Add((value & 0x10) != 0 ? value | 0x100 : value);
  }
  verb.targetFeatures.RemoveAll();
  verb.targetFeatures.AddSet(negated);
  const auto silent = no.ReadVariant(0);
  no.SetItem(1, "", silent.score, silent.record, silent.marks, " ");
}

// Slovak writes the negated present of "byť" apart ("nie je") and joins
// "ne" to its other forms ("nebol"), where an English "not" follows the
// form of "be". Czech joins "ne" to its past and future forms the same way,
// so the form agrees with its subject ("nebyla", "nebylo"); its "is not"
// comes from the phrase dictionary.
void NegateBe(CPhraseArray& phrases, int i) {
  static constexpr std::string_view kSlovakBeForms[] = {"je",  "s\xFA", "som",  "si",   "sme",  "ste",  "bol",
                                                        "bola", "bolo",  "boli", "bude", "bud\xFA"};
  static constexpr std::string_view kCzechBeForms[] = {"byl", "byla", "bylo", "byli", "byly", "bude", "budou"};
  if (g_bReverseDirection || !IsSourceLanguage("EN") || i + 1 >= phrases.GetSize()) return;
  const std::span<const std::string_view> beForms = g_bSlovakTarget
                                                        ? std::span<const std::string_view>(kSlovakBeForms)
                                                        : std::span<const std::string_view>(kCzechBeForms);
  const auto isBeForm = [&](const std::string& word) {
    return std::find(beForms.begin(), beForms.end(), word) != beForms.end();
  };
  const std::string_view separateNot = g_bSlovakTarget ? "nie" : "ne";
  const auto isSeparateNot = [&](const CPhrase& phrase) {
    std::string code = phrase.codes[0];
    MakeLowerCase(code);
    return code == "not" && phrase.items.GetAt(1).text == separateNot;
  };
  CPhrase& first = phrases.GetAt(i);
  CPhrase& second = phrases.GetAt(i + 1);
  if (first.GetVariantCount() == 0 || second.GetVariantCount() == 0) return;
  // Nearly every phrase is followed by no "not": that is asked first.
  if (first.targetFeatures.GetCount() == 0 || !isSeparateNot(second)) return;
  std::string text = first.items.GetAt(1).text;
  MakeLowerCase(text);
  // After an auxiliary ("what they have is not") the form is written as
  // it stands, with no negation of its own: "not" keeps its "nie" there.
  static constexpr std::string_view kAuxiliaries[] = {"have", "has", "had", "do", "does", "did"};
  std::string before = i > 0 ? phrases.GetAt(i - 1).codes[0] : std::string();
  MakeLowerCase(before);
  const bool afterAuxiliary =
      std::find(std::begin(kAuxiliaries), std::end(kAuxiliaries), before) != std::end(kAuxiliaries);
  if (afterAuxiliary || !isBeForm(text)) return;
  MoveNegationIntoBe(first, second);
}

// Whether the text opens with a word of the conditional's auxiliary, a
// blank after it.
bool StartsWithConditionalAuxiliary(const std::string& text) {
  static constexpr std::string_view kForms[] = {"by ", "bych ", "bys ", "bychom ", "byste "};
  for (std::string_view form : kForms)
    if (text.starts_with(form)) return true;
  return false;
}

}  // namespace

int TargetVariantsOf(CTrnEngine* engine, int i) {
  const CPhrArr& target = EngineTargetSentence(engine);
  if (i < 0 || i >= target.GetSize()) return 0;
  return GetTargetVariantCount(engine, i);
}

int BuildTargetPhrases(CPhraseArray& phrases) {
  CTrnEngine* engine = phrases.owner;
  ClearTargetPhrases(engine);
  int toState = 0;
  int noteState = 0;
  std::string text, marks, classes;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    CarryEnglishPlural(phrase);
    PreferPluralYou(phrase);
    NegateBe(phrases, i);
    AddTargetPhrase(engine, phrase.targetFeatures);

    const std::string& code = phrase.codes[0];
    if (code == "to" || code.starts_with("to ") || Contains(code, ",")) {
      toState = 1;
    } else if (toState == 1) {
      toState = 2;
    } else if (toState == 2) {
      toState = 0;
    }

    const int count = phrase.GetVariantCount();
    for (int j = 0; j < count; ++j) {
      int score = 0;
      int record = 0;
      phrase.GetVariant(j, text, score, record, marks, classes);
      if (toState == 2 && !Contains(classes, "!t")) classes += "!t";
      if (!marks.empty() && (marks[0] == '*' || marks[0] == '!' || marks[0] == '#')) {
        if (marks[0] == '#') phrase.fixed = 1;
        if (score < 10001) {
          score = score > 0 ? score + 10000 : 10001;
          phrase.SetItem(j + 1, text, score, record, marks, classes);
        }
      }
      if (j == 0) {
        if (noteState != 0) AddMarkOnce(marks, '+');
        if (Contains(text, "(:.p.)")) {
          noteState = 1;
        } else if (Contains(text, "(%.p.)")) {
          noteState = 2;
          AddMarkOnce(marks, '+');
        }
      }
      if (!phrase.parseInfo.tags.empty()) {
        marks += '=';
        marks += phrase.parseInfo.tags[0];
      }
      AddTargetVariant(engine, code, text, score, record, marks, classes,
                       TargetAttributesOf(phrase, j, count));
    }
  }
  return 0;
}

int ReadTargetVariants(CPhraseArray& phrases, int keep) {
  CTrnEngine* engine = phrases.owner;
  std::string text, note;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const bool keepOwn = phrase.replaced == 1 && keep == 0;
    if (!keepOwn) phrase.DeleteVariants();
    const int count = TargetVariantsOf(engine, i);
    for (int j = 0; j < count; ++j) {
      // The variant's source text and classes are read where they lie; only
      // the joined text is made.
      const CVar& variant = EngineTargetSentence(engine).GetAt(i).GetAt(j);
      variant.GetTextAndNotes(text, note);
      for (size_t at = text.find(",,"); at != std::string::npos; at = text.find(",,", at + 1))
        text.erase(at, 1);
      std::string_view marks = variant.sourceText;
      marks = marks.substr(0, marks.rfind('='));
      const std::string_view classes = variant.classes;
      if (j == 0 && keepOwn) {
        if (!Contains(classes, "B")) break;
        phrase.DeleteVariants();
      }
      // The note of the synthesis is the item's own: it is not searched
      // for in the text first.
      if (!phrase.AddNotedVariant(text, variant.score, variant.value, marks, classes, j + 1, note))
        phrase.SetCaseNote(j + 1, note);
    }
  }

  if (!IsSourceLanguage("EN")) return 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const CPhrase& next = phrases.GetAt(i + 1);
    if (phrase.GetVariantCount() == 0 || next.GetVariantCount() == 0) continue;
    // Only a phrase whose own text is blank is looked at; the test reads the
    // text in place.
    if (phrase.items.GetAt(1).text.find_first_not_of(' ') != std::string::npos) continue;
    std::string code = phrase.codes[0];
    MakeLowerCase(code);
    if (!Contains(code, "not") && !Contains(code, "n't")) continue;
    // An adverb the rules passed over stands between "not" and the verb
    // that took its negation ("do not yet recommend": ještě nedoporučíme).
    const CPhrase* verb = &next;
    for (int k = i + 2; k < std::min(i + 4, phrases.GetSize()); ++k) {
      if (!Contains(verb->items.GetAt(1).classes, "P")) break;
      if (phrases.GetAt(k).GetVariantCount() == 0) break;
      verb = &phrases.GetAt(k);
    }
    std::string following = verb->items.GetAt(1).text;
    MakeLowerCase(following);
    // Past of the first and second person: the auxiliary before the
    // negated participle ("jsem nejedl").
    // The conditional's auxiliary before the negated verb ("bych nešel",
    // "by som neišiel").
    while (StartsWithPastAuxiliary(following) || StartsWithConditionalAuxiliary(following))
      following.erase(0, following.find(' ') + 1);
    following = following.substr(0, 2);
    // The negation may stand in the verb before "not" too: a modal or the
    // conditional (by nemohl, nemusíte).
    bool negatedBefore = false;
    if (i > 0 && phrases.GetAt(i - 1).GetVariantCount() > 0) {
      std::string before = " " + phrases.GetAt(i - 1).items.GetAt(1).text;
      MakeLowerCase(before);
      negatedBefore = Contains(before, " ne");
    }
    if (following == "ne" || negatedBefore) {
      phrase.DeleteItems(2, -1);
    } else if (phrase.GetVariantCount() > 1) {
      phrase.DeleteItems(1, 1);
    }
  }
  return 0;
}
