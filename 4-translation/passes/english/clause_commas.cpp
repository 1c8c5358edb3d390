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

using namespace english;

namespace {

const char* const kPronouns[] = {"he", "i", "it", "she", "they", "we", "you", nullptr};
const char* const kArticles[] = {"a", "an", "the", nullptr};
const char* const kGet[] = {"get", "gets", nullptr};
const char* const kTitles[] = {"miss", "misses", "mr", nullptr};
const char* const kSaying[] = {"said", "say", "says", nullptr};

constexpr std::string_view kClauseMarks = "\x9E%#'\xEC\x9D~^8\xE1\xE9\xED\xF3\xFA=";
constexpr std::string_view kCommaPunctuation = ".,?!_\x85\x97\x95\"";
constexpr std::string_view kThatPunctuation = "?.!_\x85\x97\x95\"";
constexpr const char* kNounLike = "AIYHOWTQZ";
constexpr const char* kPronounClasses = "IYHOWTQZ";

const char* Relative() { return g_bSlovakTarget ? "ktor\xFD" : "kter\xFD"; }

bool HasAny(std::string_view text, std::string_view set) { return text.find_first_of(set) != std::string_view::npos; }

bool IngEnding(const std::string& word) {
  if (Contains(word, "ing ")) return true;
  const size_t at = word.find("ing");
  return at == std::string::npos ? word.size() < 3 : at + 3 == word.size();
}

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
    const std::string word = Word(phrase);
    const std::string& reading = FirstReading(phrase);
    if (Contains(word, ",")) {
      nounBefore = false;
      clauseStart = -1;
    } else if (clauseStart == 0 && (Contains(reading, "AH PREP") || Contains(reading, "CS") || Contains(reading, "WH"))) {
      clauseMarked = true;
    }
    // Only the classes are read, after the phrase before may have been written.
    const CTextItem* first = phrase.VariantAt(0);
    const std::string classes = first != nullptr ? first->classes : std::string();
    if (clauseStart == 0 && !clauseMarked && HasAny(classes, kClauseMarks)) clauseMarked = true;

    bool zeConditions = false;
    if (i >= 1 && HasVariants(phrases, i - 1)) {
      const CTextItem& prev = *phrases.GetAt(i - 1).VariantAt(0);
      // A pronoun merged with its verb into one unit ("he is") opens the
      // clause as the pronoun alone does.
      const bool pronounUnit =
          CountWords(TrimBoth(phrase.codes[0])) > 1 && phrase.IsCodeInList(kPronouns, 0, 1);
      // A unit of a pronoun and the verb the parser reads in it ("I think")
      // stands for the verb; it carries its own subject, so at the start it
      // needs no translation of two words.
      const CPhrase& before = phrases.GetAt(i - 1);
      const bool subjectVerbUnit = CountWords(TrimBoth(before.codes[0])) > 1 &&
                                   before.IsCodeInList(kPronouns, 0, 1) && Contains(FirstReading(before), "VA ");
      zeConditions = (Contains(prev.classes, "C") || subjectVerbUnit) && i + 1 < n &&
                     !phrases.GetAt(i - 1).IsCodeInList(kGet, 0, 0) &&
                     (phrase.IsCodeInList(kPronouns, 0, 0) || phrase.IsCodeInList(kTitles, 0, 0) || pronounUnit) &&
                     !question;
      if (zeConditions && i == 1 && !subjectVerbUnit) {
        const std::string text = CutTrim(prev.text);
        zeConditions = text.find(' ', 1) != std::string::npos;
      }
    }
    if (zeConditions) {
      const bool single = TrimBoth(phrase.codes[0]).find(' ') == std::string::npos;
      // The verb is the unit's own when the pronoun and its verb are one.
      const std::string& nextReading = FirstReading(phrases.GetAt(single ? i + 1 : i));
      bool insert = Contains(nextReading, "VA ") || Contains(nextReading, "AUX");
      if (insert && single && !phrase.codes[0].empty() &&
          kCommaPunctuation.find(phrase.codes[0][0]) != std::string_view::npos)
        insert = false;
      Variant prev = phrases.GetAt(i - 1).ReadVariant(0);
      // Also for a unit: the later runs must not add a second comma.
      if (insert && (Contains(prev.text, ", ") || Contains(prev.classes, "J"))) insert = false;
      if (insert && Contains(prev.text, " \x9E" "e") && Contains(prev.text, "\x9E" "e ")) insert = false;
      if (insert) {
        std::string p = prev.text;
        const size_t open = p.find('(');
        if (open != std::string::npos) p.erase(open);
        p = TrimRightCopy(p) + " , \x9E" "e";
        prev.text = p;
        WriteBack(phrases, i - 1, prev, false);
        changed = 1;
      }
      if (!Contains(classes, "A")) nounBefore = false;
      if (!ingSeen && IngEnding(word)) ingSeen = true;
      ++clauseStart;
      continue;
    }
    if (!nounBefore) {
      if (Contains(classes, "A")) nounBefore = true;
    } else if (i > 0 && !ingSeen && phrase.IsCodeInList(kPronouns, 0, 1)) {
      [&] {
        if (i + 1 >= n || clauseMarked) return;
        const int x = CountWords(TrimBoth(phrase.codes[0])) > 1 ? i : i + 1;
        const std::string& xReading = FirstReading(phrases.GetAt(x));
        const std::string& xCode = phrases.GetAt(x).codes[0];
        if (!(Contains(xReading, "VA ") || Contains(xReading, "AUX")) || xCode == "." || xCode == "!" || xCode == "?")
          return;
        if (!HasVariants(phrases, i - 1)) return;
        Variant prev = phrases.GetAt(i - 1).ReadVariant(0);
        std::string q = prev.classes;
        const size_t start = q.find_first_not_of(' ');
        q = start == std::string::npos ? std::string() : q.substr(start);
        if (HasAny(prev.classes, kClauseMarks) || prev.text.size() <= 1 || Contains(prev.text, ", ") ||
            !Contains(FirstReading(phrases.GetAt(i - 1)), "NH N") || !(Contains(q, "A") || q.empty()) ||
            Contains(prev.text, g_bSlovakTarget ? "ktor" : "kter"))
          return;
        const std::string added = std::string(", ") + Relative();
        prev.text = TrimRightCopy(prev.text) + added;
        phrases.GetAt(i - 1).SetItem(1, prev.text, prev.score, prev.record, prev.marks, prev.classes);
        if (phrases.owner != nullptr) AppendToTargetVariant(phrases.owner, 0, i - 1, added);
        changed = 1;
      }();
      ingSeen = false;
      if (!Contains(classes, "A")) nounBefore = false;
    }
    if (!ingSeen && !Contains(classes, "B") && word.size() > 3 && IngEnding(word)) ingSeen = true;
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
    const std::string& reading = FirstReading(p_.GetAt(i_));
    if (Contains(reading, "CS CS")) return ze;
    if (Contains(reading, "PRON") || Contains(reading, "DET")) return "to";
    for (int k = i_ - 1; k >= 0; --k) {
      if (p_.GetAt(k).IsCodeInList(kSaying, 0, 0)) return ze;
      if (Contains(Classes(k), "C")) break;
    }
    const bool next = i_ + 1 < n_;
    if (i_ > 0) {
      if (Contains(Classes(i_ - 1), "B")) return ze;
      if (!next) return "to";
      const std::string nextText = Text(i_ + 1);
      if ((!nextText.empty() && kThatPunctuation.find(nextText[0]) != std::string_view::npos) ||
          HasAny(Classes(i_ + 1), "JX"))
        return "to";
      if (!Article(i_ + 1) && NounOrPronoun(i_ - 1) && !Text(i_ - 1).empty() && EndsWith(Word(p_.GetAt(i_ - 1)), "s"))
        return Relative();
    }
    if (next && i_ > 0 && (HasAny(Classes(i_ + 1), kPronounClasses) || Pronoun(i_ + 1)) &&
        !Contains(Classes(i_ - 1), "A"))
      return ze;
    if (i_ > 0 && next && Article(i_ + 1) && NounOrPronoun(i_ - 1) && !Text(i_ - 1).empty() && i_ >= 2 &&
        !Contains(Classes(i_ - 2), "C"))
      return Relative();
    if (i_ > 0 && p_.GetAt(i_ - 1).codes[0] == ",")
      return i_ >= 2 && NounOrPronoun(i_ - 2) ? "ten" : ze;
    if (i_ == 0) {
      const std::string& code = p_.GetAt(0).codes[0];
      if (!code.empty() && IsUpperLetter(static_cast<unsigned char>(code[0]), 0) && n_ > 1 &&
          p_.GetAt(1).IsCodeInList(kPronouns, 0, 1))
        return ze;
    } else if (HasAny(Classes(i_ - 1), "1234567") || Contains(Text(i_ - 1), "p.)")) {
      bool clauseAfter = false;
      for (int k = i_ + 1; k < n_ && !clauseAfter; ++k)
        clauseAfter = Contains(p_.GetAt(k).codes[0], ",") || Contains(Classes(k), "C");
      if (!clauseAfter) return "to";
    }
    if (next) {
      const std::string nextWord = Word(p_.GetAt(i_ + 1));
      if (nextWord == "a" || nextWord == "the") return ze;
    }
    if (i_ > 0) {
      const std::string prevClasses = TrimRightCopy(Classes(i_ - 1));
      if (HasAny(prevClasses, "Cc") || prevClasses.empty()) return ze;
      const std::string prevText = Text(i_ - 1);
      if (HasAny(Classes(i_ - 1), "2367") ||
          (Contains(prevText, "(p.)") && (Contains(prevText, "(2") || Contains(prevText, "(3") ||
                                          Contains(prevText, "(6") || Contains(prevText, "(7"))))
        return "ten";
    }
    if (next && p_.GetAt(i_ + 1).IsCodeInList(kPronouns, 0, 1)) return ze;
    return i_ > 0 && Contains(Classes(i_ - 1), "A") ? Relative() : "ten";
  }

 private:
  std::string Classes(int k) const { return HasVariants(p_, k) ? p_.GetAt(k).ReadVariant(0).classes : std::string(); }
  std::string Text(int k) const { return HasVariants(p_, k) ? p_.GetAt(k).ReadVariant(0).text : std::string(); }
  bool Article(int k) const { return p_.GetAt(k).IsCodeInList(kArticles, 0, 0) != 0; }
  bool Pronoun(int k) const { return p_.GetAt(k).IsCodeInList(kPronouns, 0, 0) != 0; }
  bool NounOrPronoun(int k) const { return HasAny(Classes(k), kNounLike) || Pronoun(k); }

  CPhraseArray& p_;
  const int i_;
  const int n_;
};

}  // namespace

int TranslateThat(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (Word(phrase) != "that" || phrase.GetVariantCount() == 0) continue;
    std::string chosen = ThatChoice(phrases, i).Decide();
    const std::string ze = "\x9E" "e";
    if (chosen == ze && i > 0 && HasVariants(phrases, i - 1)) {
      Variant prev = phrases.GetAt(i - 1).ReadVariant(0);
      std::string lower = CutTrim(prev.text);
      MakeLowerCase(lower);
      if (lower == ze || EndsWith(lower, " " + ze)) {
        // The unit before already ends in the conjunction ("it seems" ->
        // "vypadá to že"), and wants its comma.
        chosen = " ";
        std::string text = CutTrim(prev.text);
        if (text.size() > ze.size() + 1 && text[text.size() - ze.size() - 2] != ',') {
          text.insert(text.size() - ze.size() - 1, " ,");
          prev.text = text;
          WriteBack(phrases, i - 1, prev, false);
        }
      } else if (!lower.empty() && kCommaPunctuation.find(lower.back()) == std::string_view::npos &&
                 lower != "a" && !EndsWith(lower, " a") && lower != "i" && lower != "ani" && lower != "nebo") {
        // Czech opens the clause with a comma, unless "a", "i", "ani" or
        // "nebo" join it to one before.
        prev.text = TrimRightCopy(prev.text) + " ,";
        WriteBack(phrases, i - 1, prev, false);
      }
    }
    int best = 0;
    for (int k = 0; k < phrase.GetVariantCount(); ++k) best = std::max(best, phrase.ReadVariant(k).score);
    Variant taken{chosen, best, 0, "", ""};
    for (int k = 0; k < phrase.GetVariantCount(); ++k) {
      Variant v = phrase.ReadVariant(k);
      std::string lower = v.text;
      MakeLowerCase(lower);
      if (lower != chosen) continue;
      if (k > 0 && phrases.owner != nullptr) ChoosePhraseVariant(phrases.owner, k + 1, i);
      taken = v;
      taken.score = best;
      break;
    }
    WriteBack(phrases, i, taken);
    changed = 1;
  }
  return changed;
}
