#include "6-cli/starter/analyser_forms.h"

#include <algorithm>

#include "6-cli/starter/transducer_listing.h"

namespace {

bool Has(const std::vector<std::string>& tags, std::string_view tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool HasAny(const std::vector<std::string>& tags, std::initializer_list<std::string_view> list) {
  return std::any_of(list.begin(), list.end(), [&](std::string_view tag) { return Has(tags, tag); });
}

const char* VerbTag(const std::vector<std::string>& tags) {
  if (Has(tags, "inf")) return "0";
  if (HasAny(tags, {"ger", "pprs"})) return "G";
  if (Has(tags, "pp")) return "Dp";
  if (Has(tags, "pri")) return Has(tags, "p3") && Has(tags, "sg") ? "S" : "0";
  if (HasAny(tags, {"ifi", "pii", "pis", "pmp"})) return "D";
  // Subjunctive, imperative, future and conditional read as present forms.
  if (HasAny(tags, {"prs", "imp", "fti", "fts", "cni"})) return "0";
  return nullptr;
}

// Letters only, none of them capital ASCII: a word the lexicon can take
// once its code page is checked (spaces, digits, apostrophes and hyphens
// are multiwords, numbers and elisions, which the analysis splits itself).
bool IsPlainWord(const std::string& word) {
  if (word.size() < 2) return false;
  return std::all_of(word.begin(), word.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || u >= 0x80;
  });
}

const char* BaseTag(char wordClass) { return wordClass == 'B' ? "A" : "0"; }

// The look-up gives a form one tag: of a verb form that is several, the
// present's third person before the other present forms (which the
// subjunctive and imperative share), those before the participle, the
// gerund and the past; a noun form that is singular and plural stays "0".
int Precedence(const std::string& tag) {
  static constexpr std::string_view kOrder[] = {"S", "0", "A", "Af", "Ap", "Dp", "G", "D"};
  const auto found = std::find(std::begin(kOrder), std::end(kOrder), tag);
  return static_cast<int>(found - std::begin(kOrder));
}

bool IsSubjunctive(const std::vector<std::string>& tags) { return HasAny(tags, {"prs", "pis", "fts"}); }

// The subjunctive of one verb spelt as another's indicative ("crea" of
// "creer" and of "crear") gives way to it: the indicative is far the more
// common reading, and the look-up takes one lemma's senses.
void DropSubjunctivesOfOtherIndicatives(AnalyserLemmas& lemmas,
                                        const std::map<std::string, std::set<std::string>>& subjunctiveOnly) {
  std::map<std::string, int> otherReadings;  // form -> verbs that read it as no subjunctive
  for (const auto& [key, forms] : lemmas) {
    if (key.second != 'C') continue;
    const auto only = subjunctiveOnly.find(key.first);
    for (const auto& form : forms)
      if (only == subjunctiveOnly.end() || only->second.count(form.first) == 0) ++otherReadings[form.first];
  }
  for (auto& [key, forms] : lemmas) {
    const auto only = subjunctiveOnly.find(key.first);
    if (key.second != 'C' || only == subjunctiveOnly.end()) continue;
    std::erase_if(forms, [&](const auto& f) { return only->second.count(f.first) != 0 && otherReadings.count(f.first) != 0; });
  }
}

}  // namespace

const char* SourceTagOf(const std::vector<std::string>& tags, char& wordClass) {
  if (tags.empty()) return nullptr;
  const std::string& first = tags.front();
  if (first == "vblex" || first == "vbmod") {
    wordClass = 'C';
    return VerbTag(tags);
  }
  if (first == "n") {
    wordClass = 'A';
    return Has(tags, "pl") ? "S" : "0";
  }
  if (first == "adj") {
    if (HasAny(tags, {"sup", "comp"})) return nullptr;
    wordClass = 'B';
    if (Has(tags, "pl")) return "Ap";
    return Has(tags, "f") ? "Af" : "A";
  }
  return nullptr;
}

AnalyserLemmas AnalyserLemmaForms(std::string_view listing, size_t limit) {
  AnalyserLemmas lemmas;
  std::string lemma;
  std::vector<std::string> tags;
  // Each verb's forms read as its subjunctive and as nothing else.
  std::map<std::string, std::set<std::string>> subjunctive, notSubjunctive;
  VisitTransducerPaths(listing, limit, "+", [&](const std::string& form, const std::string& analysis) {
    char wordClass = 0;
    if (!SplitTags(analysis, lemma, tags) || !IsPlainWord(lemma) || !IsPlainWord(form)) return;
    const char* tag = SourceTagOf(tags, wordClass);
    if (tag == nullptr) return;
    if (wordClass == 'C') (IsSubjunctive(tags) ? subjunctive : notSubjunctive)[lemma].insert(form);
    RomanceForms& forms = lemmas[{lemma, wordClass}];
    const auto same = std::find_if(forms.begin(), forms.end(), [&](const auto& f) { return f.first == form; });
    if (same == forms.end()) {
      forms.emplace_back(form, tag);
    } else if (wordClass == 'A' ? std::string_view(tag) == "0" : Precedence(tag) < Precedence(same->second)) {
      same->second = tag;
    }
  });
  for (auto& [verb, forms] : subjunctive) {
    const auto other = notSubjunctive.find(verb);
    if (other != notSubjunctive.end()) std::erase_if(forms, [&](const std::string& f) { return other->second.count(f) != 0; });
  }
  DropSubjunctivesOfOtherIndicatives(lemmas, subjunctive);
  // The lemma itself leads its forms, under its base tag.
  for (auto& [key, forms] : lemmas) {
    const std::string& lemmaForm = key.first;
    std::erase_if(forms, [&](const auto& f) { return f.first == lemmaForm; });
    forms.insert(forms.begin(), {lemmaForm, BaseTag(key.second)});
  }
  return lemmas;
}

std::set<std::string> InflectedOnlyForms(const AnalyserLemmas& lemmas) {
  std::set<std::string> lemmaWords;
  for (const auto& entry : lemmas) lemmaWords.insert(entry.first.first);
  std::set<std::string> inflected;
  for (const auto& entry : lemmas)
    for (const auto& form : entry.second)
      if (lemmaWords.count(form.first) == 0) inflected.insert(form.first);
  return inflected;
}
