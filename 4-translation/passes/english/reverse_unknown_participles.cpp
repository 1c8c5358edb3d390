// Short passive participles the dictionary and the morphology lack
// ("napsán", "nenalezena") and the past of "být" before a passive.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

using english::EndsWith;
using english::StartsWith;
using english::TrimBoth;

namespace {

// A participle's ending and the infinitive endings its verb may have;
// the stem's last consonant may alternate ("vrácen": vrátit, "spuštěn":
// spustit).
struct ParticipleEnding {
  std::string_view ending;
  std::array<std::string_view, 3> infinitives;
};

constexpr std::array<ParticipleEnding, 20> kParticipleEndings = {{
    {"\xE1n", {"at", "", ""}},       {"\xE1na", {"at", "", ""}},      {"\xE1no", {"at", "", ""}},
    {"\xE1ni", {"at", "", ""}},      {"\xE1ny", {"at", "", ""}},      {"nut", {"nout", "", ""}},
    {"nuta", {"nout", "", ""}},      {"nuto", {"nout", "", ""}},      {"nuty", {"nout", "", ""}},
    {"\xECn", {"it", "\xECt", ""}},  {"\xECna", {"it", "\xECt", ""}}, {"\xECno", {"it", "\xECt", ""}},
    {"\xECny", {"it", "\xECt", ""}}, {"en", {"it", "et", "\xECt"}},   {"ena", {"it", "et", "\xECt"}},
    {"eno", {"it", "et", "\xECt"}},  {"eni", {"it", "et", "\xECt"}},  {"eny", {"it", "et", "\xECt"}},
    {"it", {"\xEDt", "", ""}},       {"yt", {"\xFDt", "", ""}},
}};

// The stem before "-en" as the infinitive spells it: "vrác" vrát,
// "spušt" spust, "zavěš" zavěs; empty when it does not alternate.
std::string UnalternatedStem(const std::string& stem) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kAlternations = {
      {{"\x9At", "st"}, {"c", "t"}, {"\x9A", "s"}, {"\x9E", "z"}}};
  for (const auto& [spelled, plain] : kAlternations)
    if (EndsWith(stem, spelled)) return stem.substr(0, stem.size() - spelled.size()) + std::string(plain);
  return {};
}

// Stems before "-en" of verbs whose infinitive is built otherwise.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kIrregularInfinitives = {
    {{"ez", "\xEDst"}, {"\xECz", "\xEDst"}, {"ez", "\xE9zt"}, {"es", "\xE9st"}, {"\xE8t", "\xE8\xEDst"}}};

// The -nout verbs whose stem ends in h or k make the participle with ž
// and č, the stem's vowel shortened: "stažen" stáhnout, "zamčen" zamknout.
void AddNoutInfinitives(const std::string& stem, std::vector<std::string>& infinitives) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kNoutStems = {
      {{"\x9E", "hnout"}, {"\xE8", "knout"}}};
  static constexpr std::array<std::pair<char, char>, 2> kLongVowels = {{{'a', '\xE1'}, {'i', '\xED'}}};
  for (const auto& [spelled, ending] : kNoutStems) {
    if (!EndsWith(stem, spelled) || stem.size() < spelled.size() + 2) continue;
    const std::string base = stem.substr(0, stem.size() - spelled.size());
    infinitives.push_back(base + std::string(ending));
    const char vowel = base.back();
    for (const auto& [shortVowel, longVowel] : kLongVowels)
      if (vowel == shortVowel)
        infinitives.push_back(base.substr(0, base.size() - 1) + longVowel + std::string(ending));
  }
}

// Whether the English word is a past participle the lexicon knows.
bool IsKnownPastParticiple(const std::string& word) {
  for (const EnglishReading& r : AnalyseEnglish(word))
    if (r.tag == "D" || r.tag == "Dp") return true;
  return false;
}

// The English participle of a verb's first meaning ("napsat": written).
std::string ParticipleOfVerb(WordServices& services, const std::string& lemma) {
  const std::string meaning = FirstMeaningOf(services, lemma);
  if (meaning.empty()) return {};
  const std::string participle = EnglishPastParticiple(meaning);
  for (const EnglishReading& r : AnalyseEnglish(participle))
    if ((r.tag == "D" || r.tag == "Dp") && r.lemma == meaning) return participle;
  return {};
}

// The English participle of a positive Czech short participle, through
// the masculine form's own entry ("nalezena": nalezen, found) or the
// verb's infinitive; empty when neither is found.
std::string EnglishOfShortParticiple(WordServices& services, const std::string& form) {
  if (form.size() > 5 && std::string_view("aoiy").find(form.back()) != std::string_view::npos) {
    const std::string masculine = form.substr(0, form.size() - 1);
    const std::string meaning = FirstMeaningOf(services, masculine);
    if (!meaning.empty() && IsKnownPastParticiple(meaning)) return meaning;
  }
  for (const ParticipleEnding& rule : kParticipleEndings) {
    if (form.size() < rule.ending.size() + 3 || !EndsWith(form, rule.ending)) continue;
    const std::string stem = form.substr(0, form.size() - rule.ending.size());
    std::vector<std::string> infinitives;
    const std::string plain = UnalternatedStem(stem);
    for (std::string_view infinitive : rule.infinitives) {
      if (infinitive.empty()) continue;
      infinitives.push_back(stem + std::string(infinitive));
      if (!plain.empty()) infinitives.push_back(plain + std::string(infinitive));
    }
    // The verbs in -íst, -ézt, -ést ("snězen": sníst, "přinesen": přinést).
    if (rule.ending.substr(0, 2) == "en")
      for (const auto& [spelled, infinitive] : kIrregularInfinitives)
        if (EndsWith(stem, spelled))
          infinitives.push_back(stem.substr(0, stem.size() - spelled.size()) + std::string(infinitive));
    if (rule.ending.substr(0, 2) == "en") AddNoutInfinitives(stem, infinitives);
    for (const std::string& infinitive : infinitives) {
      const std::string english = ParticipleOfVerb(services, infinitive);
      if (!english.empty()) return english;
    }
  }
  return {};
}

// Whether the sentence holds the past auxiliary of the first or second
// person: beside it the perfect's "has" cannot stand ("nebyl jsem tam": I
// was not there).
bool HasPersonPastAuxiliary(const CPhraseArray& phrases) {
  static constexpr std::array<std::string_view, 4> kPersonAuxiliaries = {"jsem", "jsi", "jsme", "jste"};
  for (int k = 0; k < phrases.GetSize(); ++k)
    if (IsOneOf(Lower(english::Word(phrases.GetAt(k))), kPersonAuxiliaries)) return true;
  return false;
}

bool IsPastOfBe(const std::string& word) {
  static constexpr std::array<std::string_view, 10> kForms = {
      "byl", "byla", "bylo", "byli", "byly", "nebyl", "nebyla", "nebylo", "nebyli", "nebyly"};
  return IsOneOf(word, kForms);
}

// Whether a form of "být" stands before phrase i.
bool AfterBe(const CPhraseArray& phrases, int i) {
  static constexpr std::array<std::string_view, 9> kBeForms = {
      "je", "nen\xED", "jsou", "nejsou", "bude", "nebude", "budou", "nebudou", "b\xFDt"};
  const int before = PreviousWithText(phrases, i);
  if (before < 0) return false;
  const std::string word = Lower(english::Word(phrases.GetAt(before)));
  return IsOneOf(word, kBeForms) || IsPastOfBe(word);
}

}  // namespace

int TranslateUnknownParticiples(CPhraseArray& phrases) {
  WordServices* services = GetWordServices(phrases.owner);
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!english::HasVariants(phrases, i)) continue;
    const std::string text = Lower(TrimBoth(Text(phrase)));
    // The dictionary writes a negated participle joined: "not-found".
    if (StartsWith(text, "not-") && text.size() > 4 && text.find(' ') == std::string::npos) {
      SetText(phrase, "not " + text.substr(4));
      changed = 1;
      continue;
    }
    if (services == nullptr) continue;
    const std::string word = Lower(english::Word(phrase));
    if (word.find(' ') != std::string::npos) continue;
    // A form the analysis does not read, given a verb's sense by its stem,
    // after "být": "byl spuštěn" is "was started", not "was start".
    if (phrase.untranslated == 0 && !(phrase.features.GetCount() == 0 && AfterBe(phrases, i))) continue;
    const bool negated = StartsWith(word, "ne") && word.size() > 6;
    std::string english = negated ? EnglishOfShortParticiple(*services, word.substr(2)) : std::string();
    if (english.empty()) {
      english = EnglishOfShortParticiple(*services, word);
    } else {
      english = "not " + english;
    }
    if (english.empty()) continue;
    SetText(phrase, english);
    NameThePassiveDoer(phrases, i);
    changed = 1;
  }
  return changed;
}

int TranslatePastPassiveBe(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& be = phrases.GetAt(i);
    const std::string word = Lower(english::Word(be));
    const int next = NextWithText(phrases, i);
    if (!english::HasVariants(phrases, i) || !IsPastOfBe(word) || next < 0) continue;
    std::string subject, rest;
    SplitSubject(TrimBoth(Text(be)), subject, rest);
    const std::string lower = Lower(rest);
    const bool negated = english::Contains(lower, "not ");
    if (lower != "has been" && lower != "have been" && lower != "has not been" && lower != "have not been")
      continue;
    // Only before a participle: "nebyl doma" is "was not at home" anyway,
    // but the perfect is wrong before a passive alone.
    const std::string after = TrimBoth(Text(phrases.GetAt(next)));
    std::string participle = Lower(FirstWordOf(after));
    // "not found" from a negated participle: the participle is the next word.
    if (participle == "not" && after.size() > 4) participle = Lower(FirstWordOf(after.substr(4)));
    if (!IsKnownPastParticiple(participle) && !HasPersonPastAuxiliary(phrases)) continue;
    const bool plural = EndsWith(word, "li") || EndsWith(word, "ly") || StartsWith(lower, "have");
    SetText(be, subject + (plural ? "were" : "was") + (negated ? " not" : ""));
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
