// Czech marks every subordinate clause with a comma and a conjunction or a
// relative pronoun where English often has none; and English "that" is
// translated by its role.
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/regeneration.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "4-translation/phrase/text_item.h"

#include <algorithm>

namespace {

const char* const kGet[] = {"get", "gets", nullptr};
const char* const kTitles[] = {"miss", "misses", "mr", nullptr};
const char* const kSaying[] = {"said", "say", "says", nullptr};
// Nouns whose "that" clause tells what they hold ("the fact that", "the
// hope that"): there "that" is the conjunction, never a relative pronoun. Sorted.
const char* const kNounsOfContent[] = {
    "assumption",  "assurance", "belief",      "certainty",   "chance",    "claim",      "conclusion",
    "condition",   "doubt",     "evidence",    "fact",        "fear",      "feeling",    "guarantee",
    "hope",        "idea",      "impression",  "indication",  "knowledge", "likelihood", "news",
    "notion",      "opinion",   "possibility", "probability", "promise",   "proof",      "reason",
    "requirement", "risk",      "rumor",       "rumour",      "sign",      "statement",  "suggestion",
    "suspicion",   "thought",   "view",        "warning",     "way",       nullptr};

constexpr std::string_view kClauseMarks = "\x9E%#'\xEC\x9D~^8\xE1\xE9\xED\xF3\xFA=";
constexpr std::string_view kCommaPunctuation = ".,?!_\x85\x97\x95\"";
constexpr std::string_view kThatPunctuation = "?.!_\x85\x97\x95\"";
constexpr const char* kNounLike = "AIYHOWTQZ";
constexpr const char* kPronounClasses = "IYHOWTQZ";

const char* Relative() { return g_bSlovakTarget ? "ktor\xFD" : "kter\xFD"; }

bool HasAny(std::string_view text, std::string_view set) { return text.find_first_of(set) != std::string_view::npos; }

std::string LastCode(const CPhraseArray& phrases) {
  return phrases.GetSize() == 0 ? std::string() : phrases.GetAt(phrases.GetSize() - 1).codes[0];
}

}  // namespace

int InsertClauseCommas(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  const int n = phrases.GetSize();
  const bool question = LastCode(phrases) == "?";
  int changed = 0;
  int clauseStart = 0;
  bool clauseMarked = false, nounBefore = false, ingSeen = false;
  for (int i = 0; i < n; ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string word = english::Word(phrase);
    const std::string& reading = english::FirstReading(phrase);
    if (english::Contains(word, ",")) {
      nounBefore = false;
      clauseStart = -1;
    } else if (clauseStart == 0 && (english::Contains(reading, "AH PREP") ||
                                    english::Contains(reading, "CS") || english::Contains(reading, "WH"))) {
      clauseMarked = true;
    }
    // Only the classes are read, after the phrase before may have been written.
    const CTextItem* first = phrase.VariantAt(0);
    const std::string classes = first != nullptr ? first->classes : std::string();
    if (clauseStart == 0 && !clauseMarked && HasAny(classes, kClauseMarks)) clauseMarked = true;

    bool zeConditions = false;
    if (i >= 1 && english::HasVariants(phrases, i - 1)) {
      const CTextItem& prev = *phrases.GetAt(i - 1).VariantAt(0);
      // A pronoun merged with its verb into one unit ("he is") opens the
      // clause as the pronoun alone does.
      const bool pronounUnit =
          CountWords(phrase.codes[0]) > 1 && phrase.IsCodeInList(english::kSubjectPronouns, 0, 1);
      // A unit of a pronoun and the verb the parser reads in it ("I think")
      // stands for the verb; it carries its own subject, so at the start it
      // needs no translation of two words.
      const CPhrase& before = phrases.GetAt(i - 1);
      const bool subjectVerbUnit = CountWords(before.codes[0]) > 1 &&
                                   before.IsCodeInList(english::kSubjectPronouns, 0, 1) &&
                                   english::Contains(english::FirstReading(before), "VA ");
      zeConditions =
          (english::Contains(prev.classes, "C") || subjectVerbUnit) && i + 1 < n &&
          !phrases.GetAt(i - 1).IsCodeInList(kGet, 0, 0) &&
          (phrase.IsCodeInList(english::kSubjectPronouns, 0, 0) || phrase.IsCodeInList(kTitles, 0, 0) || pronounUnit) &&
          !question;
      if (zeConditions && i == 1 && !subjectVerbUnit) {
        const std::string text = english::CutTrim(prev.text);
        zeConditions = text.find(' ', 1) != std::string::npos;
      }
    }
    if (zeConditions) {
      const bool single = CountWords(phrase.codes[0]) <= 1;
      // The verb is the unit's own when the pronoun and its verb are one.
      const std::string& nextReading = english::FirstReading(phrases.GetAt(single ? i + 1 : i));
      bool insert = english::Contains(nextReading, "VA ") || english::Contains(nextReading, "AUX");
      if (insert && single && !phrase.codes[0].empty() &&
          kCommaPunctuation.find(phrase.codes[0][0]) != std::string_view::npos)
        insert = false;
      english::Variant prev = phrases.GetAt(i - 1).ReadVariant(0);
      // Also for a unit: the later runs must not add a second comma.
      if (insert && (english::Contains(prev.text, ", ") || english::Contains(prev.classes, "J")))
        insert = false;
      if (insert &&
          english::Contains(prev.text,
                            " \x9E"
                            "e") &&
          english::Contains(prev.text,
                            "\x9E"
                            "e "))
        insert = false;
      if (insert) {
        std::string p = prev.text;
        const size_t open = p.find('(');
        if (open != std::string::npos) p.erase(open);
        p = english::TrimRightCopy(p) +
            " , \x9E"
            "e";
        prev.text = p;
        english::WriteBack(phrases, i - 1, prev, false);
        changed = 1;
      }
      if (!english::Contains(classes, "A")) nounBefore = false;
      if (!ingSeen && english::IngEnding(word)) ingSeen = true;
      ++clauseStart;
      continue;
    }
    if (!nounBefore) {
      if (english::Contains(classes, "A")) nounBefore = true;
    } else if (i > 0 && !ingSeen && phrase.IsCodeInList(english::kSubjectPronouns, 0, 1)) {
      [&] {
        if (i + 1 >= n || clauseMarked) return;
        const int x = CountWords(phrase.codes[0]) > 1 ? i : i + 1;
        const std::string& xReading = english::FirstReading(phrases.GetAt(x));
        const std::string& xCode = phrases.GetAt(x).codes[0];
        if (!(english::Contains(xReading, "VA ") || english::Contains(xReading, "AUX")) || xCode == "." ||
            xCode == "!" || xCode == "?")
          return;
        if (!english::HasVariants(phrases, i - 1)) return;
        english::Variant prev = phrases.GetAt(i - 1).ReadVariant(0);
        std::string q = prev.classes;
        const size_t start = q.find_first_not_of(' ');
        q = start == std::string::npos ? std::string() : q.substr(start);
        if (HasAny(prev.classes, kClauseMarks) || prev.text.size() <= 1 ||
            english::Contains(prev.text, ", ") ||
            !english::Contains(english::FirstReading(phrases.GetAt(i - 1)), "NH N") ||
            !(english::Contains(q, "A") || q.empty()) ||
            english::Contains(prev.text, g_bSlovakTarget ? "ktor" : "kter"))
          return;
        const std::string added = std::string(", ") + Relative();
        prev.text = english::TrimRightCopy(prev.text) + added;
        phrases.GetAt(i - 1).SetItem(1, prev.text, prev.score, prev.record, prev.marks, prev.classes);
        if (phrases.owner != nullptr) AppendToTargetVariant(phrases.owner, 0, i - 1, added);
        changed = 1;
      }();
      ingSeen = false;
      if (!english::Contains(classes, "A")) nounBefore = false;
    }
    if (!ingSeen && !english::Contains(classes, "B") && word.size() > 3 && english::IngEnding(word)) ingSeen = true;
    ++clauseStart;
  }
  return changed;
}

namespace {

class ThatChoice {
 public:
  ThatChoice(CPhraseArray& phrases, int i) : p_(phrases), i_(i), n_(phrases.GetSize()) {}

  std::string Decide() const {
    const std::string ze = "\x9E" "e";
    const std::string& reading = english::FirstReading(p_.GetAt(i_));
    if (english::Contains(reading, "CS CS")) return ze;
    if (english::Contains(reading, "PRON") || english::Contains(reading, "DET")) return "to";
    for (int k = i_ - 1; k >= 0; --k) {
      if (p_.GetAt(k).IsCodeInList(kSaying, 0, 0)) return ze;
      if (english::Contains(Classes(k), "C")) break;
    }
    const bool next = i_ + 1 < n_;
    if (i_ > 0) {
      if (english::Contains(Classes(i_ - 1), "B")) return ze;
      if (!next) return "to";
      const std::string nextText = Text(i_ + 1);
      if ((!nextText.empty() && kThatPunctuation.find(nextText[0]) != std::string_view::npos) ||
          HasAny(Classes(i_ + 1), "JX"))
        return "to";
      if (!Article(i_ + 1) && NounOrPronoun(i_ - 1) && !Text(i_ - 1).empty() &&
          english::EndsWith(english::Word(p_.GetAt(i_ - 1)), "s"))
        return Relative();
    }
    if (next && i_ > 0 && (HasAny(Classes(i_ + 1), kPronounClasses) || Pronoun(i_ + 1)) &&
        !english::Contains(Classes(i_ - 1), "A"))
      return ze;
    if (i_ > 0 && next && Article(i_ + 1) && NounOrPronoun(i_ - 1) && !Text(i_ - 1).empty() && i_ >= 2 &&
        !english::Contains(Classes(i_ - 2), "C"))
      return Relative();
    if (i_ > 0 && p_.GetAt(i_ - 1).codes[0] == ",")
      return i_ >= 2 && NounOrPronoun(i_ - 2) ? "ten" : ze;
    if (i_ == 0) {
      const std::string& code = p_.GetAt(0).codes[0];
      if (!code.empty() && IsUpperLetter(static_cast<unsigned char>(code[0]), 0) && n_ > 1 &&
          p_.GetAt(1).IsCodeInList(english::kSubjectPronouns, 0, 1))
        return ze;
    } else if (HasAny(Classes(i_ - 1), "1234567") || english::Contains(Text(i_ - 1), "p.)")) {
      bool clauseAfter = false;
      for (int k = i_ + 1; k < n_ && !clauseAfter; ++k)
        clauseAfter = english::Contains(p_.GetAt(k).codes[0], ",") || english::Contains(Classes(k), "C");
      if (!clauseAfter) return "to";
    }
    if (next) {
      const std::string nextWord = english::Word(p_.GetAt(i_ + 1));
      if (nextWord == "a" || nextWord == "the") return ze;
    }
    if (i_ > 0) {
      const std::string prevClasses = english::TrimRightCopy(Classes(i_ - 1));
      if (HasAny(prevClasses, "Cc") || prevClasses.empty()) return ze;
      const std::string prevText = Text(i_ - 1);
      if (HasAny(Classes(i_ - 1), "2367") ||
          (english::Contains(prevText, "(p.)") &&
           (english::Contains(prevText, "(2") || english::Contains(prevText, "(3") ||
            english::Contains(prevText, "(6") || english::Contains(prevText, "(7"))))
        return "ten";
    }
    // Between a verb's -ing form and a noun "that" points at the noun
    // ("after entering that command").
    if (next && i_ > 0 && english::IngEnding(english::Word(p_.GetAt(i_ - 1))) && HasAny(Classes(i_ + 1), "A"))
      return "ten";
    if (next && p_.GetAt(i_ + 1).IsCodeInList(english::kSubjectPronouns, 0, 1)) {
      // After a thing's noun a subject opens a relative clause ("the file
      // that you opened"), unless the noun takes a clause of content ("the
      // fact that you know").
      if (i_ > 0 && english::Contains(Classes(i_ - 1), "A") &&
          !p_.GetAt(i_ - 1).IsCodeInList(kNounsOfContent, 0, 2))
        return Relative();
      return ze;
    }
    return i_ > 0 && english::Contains(Classes(i_ - 1), "A") ? Relative() : "ten";
  }

 private:
  // The first variant's classes, read in place; empty without variants.
  const std::string& Classes(int k) const {
    static const std::string kNone;
    return english::HasVariants(p_, k) ? p_.GetAt(k).items.GetAt(1).classes : kNone;
  }
  std::string Text(int k) const {
    return english::HasVariants(p_, k) ? p_.GetAt(k).ReadVariant(0).text : std::string();
  }
  bool Article(int k) const { return p_.GetAt(k).IsCodeInList(english::kArticles, 0, 0) != 0; }
  bool Pronoun(int k) const { return p_.GetAt(k).IsCodeInList(english::kSubjectPronouns, 0, 0) != 0; }
  bool NounOrPronoun(int k) const { return HasAny(Classes(k), kNounLike) || Pronoun(k); }

  CPhraseArray& p_;
  const int i_;
  const int n_;
};

// Whether the translation of the phrase at k ends in punctuation.
bool PunctuationEnds(CPhraseArray& phrases, int k) {
  if (!english::HasVariants(phrases, k)) return true;
  const std::string text = english::CutTrim(phrases.GetAt(k).ReadVariant(0).text);
  return text.empty() || kCommaPunctuation.find(text.back()) != std::string_view::npos;
}

}  // namespace

int TranslateThat(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (english::Word(phrase) != "that" || phrase.GetVariantCount() == 0) continue;
    std::string chosen = ThatChoice(phrases, i).Decide();
    const std::string ze = "\x9E" "e";
    if (chosen == ze && i > 0 && english::HasVariants(phrases, i - 1)) {
      english::Variant prev = phrases.GetAt(i - 1).ReadVariant(0);
      std::string lower = english::CutTrim(prev.text);
      MakeLowerCase(lower);
      if (lower == ze || english::EndsWith(lower, " " + ze)) {
        // The unit before already ends in the conjunction ("it seems" ->
        // "vypadá to že"), and wants its comma.
        chosen = " ";
        std::string text = english::CutTrim(prev.text);
        if (text.size() > ze.size() + 1 && text[text.size() - ze.size() - 2] != ',') {
          text.insert(text.size() - ze.size() - 1, " ,");
          prev.text = text;
          english::WriteBack(phrases, i - 1, prev, false);
        }
      } else if (!lower.empty() && kCommaPunctuation.find(lower.back()) == std::string_view::npos &&
                 lower != "a" && !english::EndsWith(lower, " a") && lower != "i" && lower != "ani" &&
                 lower != "nebo") {
        // Czech opens the clause with a comma, unless "a", "i", "ani" or
        // "nebo" join it to one before.
        prev.text = english::TrimRightCopy(prev.text) + " ,";
        english::WriteBack(phrases, i - 1, prev, false);
      }
    }
    if (chosen == Relative() && i > 0 && !PunctuationEnds(phrases, i - 1)) {
      // The relative pronoun brings its comma, as "which" does: written on
      // the noun, it would cut the noun off from the verb it is subject of.
      chosen = ", " + chosen;
    }
    int best = 0;
    for (int k = 0; k < phrase.GetVariantCount(); ++k) best = std::max(best, phrase.ReadVariant(k).score);
    english::Variant taken{chosen, best, 0, "", ""};
    for (int k = 0; k < phrase.GetVariantCount(); ++k) {
      english::Variant v = phrase.ReadVariant(k);
      std::string lower = v.text;
      MakeLowerCase(lower);
      if (lower != chosen) continue;
      if (k > 0 && phrases.owner != nullptr) ChoosePhraseVariant(phrases.owner, k + 1, i);
      taken = v;
      taken.score = best;
      break;
    }
    english::WriteBack(phrases, i, taken);
    changed = 1;
  }
  return changed;
}
