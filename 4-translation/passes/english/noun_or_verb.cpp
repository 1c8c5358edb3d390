// The first word of an English clause: a capitalised noun with no verb close
// after it is an imperative (the infinitive in a title); a Czech -l participle before a noun, adjective
// or verb is an adjective ("used cars").
#include <algorithm>

#include "2-foundation/czech_aspect.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/regeneration.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Conjunctions that open a clause before the main one (sorted: the look-up
// halves the list).
const char* const kOpeningSubordinators[] = {"after", "although", "because", "before", "if",    "once",
                                             "since", "unless",   "until",   "when",   "whenever", "while", nullptr};

class ClauseStarts {
 public:
  explicit ClauseStarts(CPhraseArray& phrases) : p_(phrases), n_(phrases.GetSize()) {}

  int Run() {
    question_ = n_ > 0 && StartsWithAny(english::TrimBoth(p_.GetAt(n_ - 1).codes[0]), "?");
    const bool opensWithPurpose = OpensWithPurpose();
    const bool opensWithCondition =
        opensWithPurpose || (n_ > 0 && p_.GetAt(0).IsCodeInList(kOpeningSubordinators, 0, 0));
    int commas = 0, afterComma = -1;
    bool clauseStart = true, noCapital = false;
    for (int i = 0; i < n_; ++i) {
      CPhrase& phrase = p_.GetAt(i);
      const std::string code = english::TrimRightCopy(phrase.codes[0]);
      if (code.empty()) continue;
      if (english::Contains(code, ",")) {
        if (++commas == 1) afterComma = i + 1;
        clauseStart = noCapital = true;
        continue;
      }
      if (!english::HasVariants(p_, i)) {
        clauseStart = noCapital = false;
        continue;
      }
      if (english::Contains(phrase.VariantAt(0)->classes, "P")) {
        noCapital = true;
        continue;
      }
      const bool capital = IsUpperLetter(static_cast<unsigned char>(code[0]), 0);
      // A message often opens in lower case ("cannot read the file"); its
      // modal has no subject all the same.
      if (i == 0 && !capital && !question_ && english::IsModalVerb(phrase)) {
        ImpersonalModal(i, phrase.ReadVariant(0));
        clauseStart = noCapital = false;
        continue;
      }
      if (!clauseStart || (!noCapital && !capital)) {
        clauseStart = noCapital = false;
        continue;
      }
      // A gerund subject ("Swimming is fun") ends the pass.
      if (code.size() > 4 && capital && english::EndsWith(code, "ing") && i + 1 < n_) {
        const CPhrase& after = p_.GetAt(i + 1);
        if (!after.parseInfo.tags.empty()) {
          const std::string& reading = english::FirstReading(after);
          if (english::Contains(reading, " V ") || english::Contains(reading, "&VP")) return changed_;
        } else if (english::HasVariants(p_, i + 1) && english::Contains(after.VariantAt(0)->classes, "C")) {
          return changed_;
        }
      }
      // "If it fails, try again": the main clause after an opening
      // condition or time clause is a command like an opening verb.
      // A phrasal verb alone before the stop ("Sit down.") is a command
      // too; a single word there may be a heading.
      const bool phrasalAlone =
          i == 0 && i + 1 < n_ && code.find(' ') != std::string::npos && english::Contains(Classes(i), "C");
      if (phrasalAlone || (i + 1 < n_ && !StartsWithAny(english::TrimBoth(p_.GetAt(i + 1).codes[0]), ".?!")))
        Examine(i, opensWithCondition && i == afterComma && !OpensWithSubject(code) && !FiniteVerbLater(i));
      clauseStart = noCapital = false;
    }
    return changed_;
  }

 private:
  static bool StartsWithAny(const std::string& text, std::string_view set) {
    return !text.empty() && set.find(text[0]) != std::string_view::npos;
  }
  // "To install it, run ...": an opening "to" and its verb state the
  // purpose of the command after the comma; Czech opens it with
  // "chcete-li" (Slovak "ak chcete") where the bare "to" says nothing.
  bool OpensWithPurpose() {
    if (n_ < 4 || english::Word(p_.GetAt(0)) != "to" || english::Word(p_.GetAt(1)) == "be" ||
        !english::Contains(Classes(1), "C") || !english::HasVariants(p_, 0))
      return false;
    int comma = 2;
    while (comma < n_ && english::TrimBoth(p_.GetAt(comma).codes[0]) != ",") ++comma;
    // The clause after the comma must open with its verb, not a subject.
    static const char* const kClauseSubjects[] = {"a",     "an",  "he",    "i",     "it",   "she",
                                                  "that",  "the", "there", "these", "they", "this",
                                                  "those", "we",  "you",   nullptr};
    if (comma + 1 >= n_) return false;
    const std::string after = english::Word(p_.GetAt(comma + 1));
    for (const char* const* w = kClauseSubjects; *w != nullptr; ++w)
      if (after == *w) return false;
    english::Variant to = p_.GetAt(0).ReadVariant(0);
    if (english::TrimBoth(to.text).empty()) {
      to.text = g_bSlovakTarget ? "ak chcete" : "chcete-li";
      english::WriteBack(p_, 0, to, false);
      changed_ = 1;
    }
    return true;
  }

  // A unit that begins with its subject ("we are") is no command.
  static bool OpensWithSubject(const std::string& code) {
    static const char* const kSubjects[] = {"he", "i", "it", "she", "that", "there", "they", "this", "we", "you", nullptr};
    const size_t blank = code.find(' ');
    return blank != std::string::npos && IsInSortedList(std::string_view(code).substr(0, blank), kSubjects);
  }

  // A form of "be", a modal or a verb's -s form later in the clause: the clause
  // has its verb ("exit status is 2"), so its first word is no command.
  bool FiniteVerbLater(int i) const {
    for (int k = i + 1; k < n_; ++k) {
      const std::string code = english::TrimBoth(p_.GetAt(k).codes[0]);
      if (code.empty()) continue;
      if (code.find_first_of(",;:.!?") == 0) return false;
      if (FiniteVerbAt(k)) return true;
    }
    return false;
  }
  bool FiniteVerbAt(int k) const {
    static const char* const kFiniteBe[] = {"am", "are", "is", "was", "were", nullptr};
    if (k >= n_) return false;
    const CPhrase& phrase = p_.GetAt(k);
    return phrase.IsCodeInList(kFiniteBe, 0, 0) || english::IsModalVerb(phrase) ||
           (english::IsThirdPersonForm(phrase) && english::Contains(Classes(k), "C"));
  }
  // The first variant's classes, read in place; empty without variants.
  const std::string& Classes(int k) const {
    static const std::string kNone;
    return english::HasVariants(p_, k) ? p_.GetAt(k).items.GetAt(1).classes : kNone;
  }

  // A noun, or a word whose first variant carries no class at all.
  static bool NounOrUnknown(const std::string& classes) {
    return english::Contains(classes, "A") || english::TrimBoth(classes).empty();
  }

  void Examine(int i, bool afterOpeningClause) {
    english::Variant last = p_.GetAt(i).ReadVariant(0);
    // Before a verb ("Please look at ..."), the word is no command itself.
    const bool skipVerb = (i > 0 && p_.GetAt(i - 1).IsCodeInList(english::kArticles, 0, 0)) ||
                          english::Contains(Classes(i + 1), "C") || UnclassedVerbAt(i + 1) ||
                          p_.GetAt(i + 1).codes[0] == "of" ||
                          (i + 2 < n_ && english::Contains(Classes(i + 2), "C")) ||
                          !NounOrUnknown(last.classes);
    // A bare verb opening the sentence is an imperative (Close the door.).
    const std::string word = english::TrimRightCopy(p_.GetAt(i).codes[0]);
    // A modal opening a statement ("Could not read the file") is no
    // imperative: the phrase rules have given it and its verb their forms.
    if (i == 0 && !question_ && english::IsModalVerb(p_.GetAt(i))) {
      ImpersonalModal(i, last);
      return;
    }
    const bool imperative = (i == 0 || afterOpeningClause) && !question_ && !english::EndsWith(word, "ed") &&
                            !english::EndsWith(word, "ing") && !english::IsThirdPersonForm(p_.GetAt(i));
    if (!skipVerb && Choose(i, 'C', last, imperative)) return;
    // A verb there already (Wait for me.) takes only the mark; a noun before
    // a noun and its verb ("Sleep mode is on") is the subject.
    const english::Variant first = p_.GetAt(i).ReadVariant(0);
    const bool verbThere = skipVerb && !NounOrUnknown(first.classes) && english::Contains(first.classes, "C");
    if (imperative && verbThere && !english::Contains(Classes(i + 1), "C") && !FiniteVerbAt(i + 2) &&
        !english::ParserLoaded(p_) && !english::Contains(first.classes, "\xED") &&
        !english::Contains(first.classes, "~")) {
      last = first;
      last.classes = english::TrimRightCopy(last.classes) + english::OpeningVerbMark(p_);
      english::WriteBack(p_, i, last);
      changed_ = 1;
      return;
    }
    std::string text = last.text;
    const size_t open = text.find('(');
    if (open != std::string::npos) text.erase(open);
    text = english::TrimRightCopy(text);
    if (!english::EndsWith(text, "l") || !english::Contains(last.classes, "C")) return;
    bool fits = HasAny(Classes(i + 1), "JAC");
    if (!fits && english::HasVariants(p_, i + 1)) {
      const std::string next = english::CutTrim(p_.GetAt(i + 1).ReadVariant(0).text);
      fits = next.size() <= 2 && next.find_first_of("0123456789") == std::string::npos;
    }
    if (fits) Choose(i, 'B', last);
  }

  // A modal opening a statement has no subject: Czech says it impersonally.
  // "Cannot read the file": the negated "moci" is "nelze", which the phrase
  // dictionary makes of "moci ne", as it does for "Could not"; "Must
  // specify" -> "Je nutné zadat"; "Should (not) happen" -> "(Ne)mělo by
  // nastat".
  void ImpersonalModal(int i, english::Variant v) {
    CPhrase& phrase = p_.GetAt(i);
    if (g_bSlovakTarget) {
      ImpersonalSlovakModal(i, v);
      return;
    }
    const bool negated = phrase.targetFeatures.HasBits(0x100);
    const std::string text = english::TrimBoth(v.text);
    const std::string word = english::Word(phrase);
    if (negated && text == "moci") {
      v.text = "moci ne";
    } else if (!negated && text == "muset" && word == "must") {
      v.text = "je nutn\xE9";
      v.classes = " ";
    } else if (text == "m\xEDt" && word == "should" && (!negated || BlankNot(i + 1))) {
      v.text = negated ? "nem\xECl" "o by" : "m\xECl" "o by";
      v.classes = " ";
    } else {
      return;
    }
    english::WriteBack(p_, i, v);
    changed_ = 1;
  }

  // The "not" of a negated modal at phrase i says nothing once the modal
  // carries the negation; true when it was there and is blank now.
  // Slovak says the same impersonally: "Could not open the file" ->
  // "Nepodarilo sa otvoriť súbor" (it did not succeed), "Cannot" ->
  // "Nemožno", "Must specify" -> "Treba zadať", "Should not happen" ->
  // "Nemalo by nastať".
  void ImpersonalSlovakModal(int i, english::Variant v) {
    const std::string text = english::TrimBoth(v.text);
    const std::string word = english::Word(p_.GetAt(i));
    if (text == "m\xF4" "c\x9D" && BlankNot(i + 1)) {
      v.text = word == "could" ? "nepodarilo sa" : "nemo\x9Eno";
    } else if (text == "musie\x9D" && word == "must") {
      v.text = "treba";
    } else if (text == "ma\x9D" && word == "should") {
      v.text = BlankNot(i + 1) ? "nemalo by" : "malo by";
    } else {
      return;
    }
    v.classes = " ";
    english::WriteBack(p_, i, v);
    changed_ = 1;
  }

  bool BlankNot(int i) {
    if (!english::HasVariants(p_, i) || english::Word(p_.GetAt(i)) != "not") return false;
    english::Variant v = p_.GetAt(i).ReadVariant(0);
    v.text = "";
    english::WriteBack(p_, i, v, false);
    return true;
  }

  static bool HasAny(const std::string& text, const char* set) { return text.find_first_of(set) != std::string::npos; }

  // A sense of the class letter. Many senses carry no class at all ("come":
  // "j�t"): a first one whose translation opens with a Czech infinitive is a
  // verb's. A later one is not trusted: "Please" has its verb sense second.
  static bool SenseHasClass(const std::string& classes, const std::string& text, char letter, bool first) {
    const std::string trimmed = english::TrimRightCopy(classes);
    if (trimmed.find(letter) != std::string::npos) return true;
    if (letter != 'C' || !first || !english::TrimBoth(trimmed).empty() || g_bSlovakTarget) return false;
    const std::string shown = english::TrimBoth(text);
    return !shown.empty() && IsCzechInfinitive(std::string_view(shown).substr(0, shown.find(' ')));
  }

  // The first sense of word k carries no class but is a verb's.
  bool UnclassedVerbAt(int k) const {
    if (k >= n_ || !english::HasVariants(p_, k)) return false;
    const english::Variant v = p_.GetAt(k).ReadVariant(0);
    return english::TrimBoth(v.classes).empty() && SenseHasClass(v.classes, v.text, 'C', true);
  }

  // The sense of word i with the class letter; `last` is the last variant
  // looked at. True when the phrase changed.
  bool Choose(int i, char letter, english::Variant& last, bool imperative = false) {
    // The imperative mark of the target classes (the infinitive's in a title).
    const char opening = english::OpeningVerbMark(p_);
    auto mark = [imperative, opening](english::Variant v) {
      if (imperative && !english::Contains(v.classes, "\xED") && !english::Contains(v.classes, "~"))
        v.classes = english::TrimRightCopy(v.classes) + opening;
      return v;
    };
    // With the parser its readings choose the senses; a word it reads as an
    // imperative whose translation carries no class, which the selection by
    // readings cannot judge, still takes its verb sense here.
    if (english::ParserLoaded(p_) &&
        !(letter == 'C' && english::Contains(english::FirstReading(p_.GetAt(i)), "IMP") &&
          english::TrimBoth(last.classes).empty()))
      return false;
    CPhrase& phrase = p_.GetAt(i);
    if (phrase.fixed != 0) return false;
    int best = 0;
    const int count = std::min(3, phrase.GetVariantCount());
    for (int j = 0; j < count; ++j) {
      english::Variant v = phrase.ReadVariant(j);
      if (j == 0 && FindEntryMarker(v.marks) >= 0) return false;
      last = v;
      best = std::max(best, v.score);
      if (!SenseHasClass(v.classes, v.text, letter, j == 0)) continue;
      if (j > 0 && p_.owner != nullptr) ChoosePhraseVariant(p_.owner, j + 1, i);
      english::WriteBack(p_, i, mark(v));
      changed_ = 1;
      return true;
    }
    WordServices* services = GetWordServices(p_.owner);
    if (services == nullptr) return false;
    s_EntryLookup entry;
    services->LookupFirstEntry(phrase.codes[0], entry);
    for (int examined = 0; examined < 3; ++examined) {
      if (entry.source.empty() || CompareWordsNoCase(phrase.codes[0], entry.source, -1, 0) != 0) return false;
      if (SenseHasClass(entry.clen, entry.target, letter, examined == 0)) {
        english::WriteBack(p_, i,
                           mark(english::Variant{entry.target, best, entry.record, entry.type, entry.clen}));
        changed_ = 1;
        return true;
      }
      services->LookupNextEntry(entry);
    }
    return false;
  }

  CPhraseArray& p_;
  const int n_;
  int changed_ = 0;
  bool question_ = false;
};

}  // namespace

int SelectNounOrVerb(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  return ClauseStarts(phrases).Run();
}
