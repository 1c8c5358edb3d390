/*
 * Collects the words of a lexicon and writes each as one line with a stem and a shared table of
 * endings, or as one line for every form. Entries are added first, StoreWhereAnalysisFails may
 * then turn some to stored forms, and Lines gives the result.
 */
#include "tools/starter/lexicon_builder.h"

namespace {

// The look-up finds a line by the first three or four letters of the word,
// so a shorter stem is written form by form.
constexpr size_t kMinimumStem = 3;

}  // namespace

void LexiconBuilder::AddInflected(std::string_view stem, const Forms& forms) {
  if (forms.empty()) return;
  Entry entry;
  entry.forms = forms;
  if (stem.size() >= kMinimumStem) {
    Forms endings;
    // Each form must begin with the stem, since only its length is used: "knih" and "kniha" give
    // "a".
    for (const auto& [form, tag] : forms) endings.emplace_back(form.substr(stem.size()), tag);
    entry.stem = std::string(stem);
    entry.paradigm = tables_.AddParadigm(endings);
  }
  entries_.push_back(std::move(entry));
}

void LexiconBuilder::AddStored(const Forms& forms) {
  if (forms.empty()) return;
  Entry entry;
  entry.forms = forms;
  entries_.push_back(std::move(entry));
}

int LexiconBuilder::StoreWhereAnalysisFails(const FormCheck& check) {
  int changed = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.paradigm < 0) continue;
    // The first form is the lemma, so the order in which callers list the forms matters.
    const std::string& lemma = entry.forms.front().first;
    for (const auto& form : entry.forms) {
      if (!check(form.first, lemma, entry.stem.size(), i)) {
        // One failing form turns the whole entry to stored forms, which is why the full forms are
        // kept beside the stem.
        entry.paradigm = -1;
        ++changed;
        break;
      }
    }
  }
  return changed;
}

std::vector<std::string> LexiconBuilder::Lines() const {
  std::vector<std::string> lines;
  for (const Entry& entry : entries_) {
    if (entry.paradigm >= 0) {
      lines.push_back(ParadigmLine(entry.stem, entry.paradigm));
      continue;
    }
    const auto& [lemma, lemmaTag] = entry.forms.front();
    for (const auto& [form, tag] : entry.forms) lines.push_back(StoredFormLine(form, tag, lemma, lemmaTag));
  }
  return lines;
}
