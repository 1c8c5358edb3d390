/*
 * Collects lexicon entries and writes them out as text lines. Each way of adding goes through
 * AddEntry, which registers the endings as a paradigm in the shared table builder and marks
 * entries whose stem is too short to be found. StoreWhereAnalysisFails can then switch further
 * entries to form-by-form writing, so it has to run before the Lines call whose output should show
 * the change.
 */
#include "6-cli/starter/lexicon_builder.h"

#include <algorithm>
#include <cstddef>

namespace {

// The look-up finds a line by the first three or four letters of the word,
// so a shorter stem is written form by form.
constexpr size_t kMinimumStem = 3;

bool StartsWithVerbTag(const std::string& tag) { return !tag.empty() && tag[0] == 'V'; }

}  // namespace

void PutOwnReadingLast(LexiconBuilder::Forms& endings) {
  size_t last = 0;
  for (size_t i = 1; i < endings.size(); ++i)
    if (endings[i].first == endings[0].first) last = i;
  // Rotates the range up to the last match left by one: the endings e, i, e, u with tags 1, 2, 3,
  // 4 become i2, e3, e1, u4. An empty list or an ending without a twin leaves last at 0 and
  // nothing moves.
  if (last > 0) std::rotate(endings.begin(), endings.begin() + 1, endings.begin() + static_cast<std::ptrdiff_t>(last) + 1);
}

// The setting is read as each lemma is added, so SetOwnReadingLast does not affect entries already
// made.
void LexiconBuilder::AddInflected(std::string_view stem, const Forms& forms) { AddEntry(stem, forms, ownReadingLast_); }

void LexiconBuilder::AddEntry(std::string_view stem, const Forms& forms, bool ownReadingLast) {
  if (forms.empty()) return;
  Entry entry;
  // The forms keep their given order even if the endings are reordered below, because Lines and
  // Lemmas rely on the lemma being first.
  entry.forms = forms;
  Forms endings;
  // Only the stem's length is used, so the caller must ensure that every form really begins with
  // it.
  for (const auto& [form, tag] : forms) endings.emplace_back(form.substr(stem.size()), tag);
  if (ownReadingLast) PutOwnReadingLast(endings);
  entry.stem = std::string(stem);
  entry.paradigm = tables_.AddParadigm(endings);
  entry.byForm = stem.size() < kMinimumStem;
  entries_.push_back(std::move(entry));
}

void LexiconBuilder::AddPrefixed(std::string_view stem, const Forms& forms, const std::string& lemma,
                                 const std::string& lemmaTag) {
  // AddEntry adds nothing for an empty list, and entries_.back() below would then be another entry
  // or none.
  if (forms.empty()) return;
  // Its first form is not the lemma: there is no own reading to move.
  AddEntry(stem, forms, false);
  entries_.back().base = lemma;
  entries_.back().baseTag = lemmaTag;
}

std::vector<const LexiconBuilder::Forms*> LexiconBuilder::Lemmas() const {
  std::vector<const Forms*> lemmas;
  for (const Entry& entry : entries_)
    if (entry.base.empty()) lemmas.push_back(&entry.forms);
  return lemmas;
}

void LexiconBuilder::AddStored(const Forms& forms) {
  if (forms.empty()) return;
  // The stem shrinks to what all forms share and may become empty: "pes" and "psa" leave "p" with
  // the endings "es" and "sa".
  size_t stem = forms.front().first.size();
  for (const auto& form : forms) {
    size_t common = 0;
    while (common < stem && common < form.first.size() && form.first[common] == forms.front().first[common])
      ++common;
    stem = common;
  }
  // A stored word's forms are its own: their order stays as written.
  AddEntry(std::string_view(forms.front().first).substr(0, stem), forms, false);
  entries_.back().byForm = true;
}

int LexiconBuilder::StoreWhereAnalysisFails(const FormCheck& check) {
  int changed = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    // Entries already written form by form are neither checked nor counted, so a repeated call
    // reports only new changes.
    if (entry.byForm) continue;
    const std::string& lemma = entry.base.empty() ? entry.forms.front().first : entry.base;
    for (const auto& form : entry.forms) {
      if (!check(form.first, lemma, entry.stem.size(), i)) {
        // One failing form switches the whole entry. Its paradigm number stays, since the lemma's
        // line still names it.
        entry.byForm = true;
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
    if (!entry.base.empty()) {
      // The lemma's own part gives the base form; the prefixed forms' tags
      // are no base-form tags.
      if (!entry.byForm) {
        lines.push_back(ParadigmLine(entry.stem, entry.paradigm) + '*' + PadLexiconWord(entry.base) + '*' +
                        entry.baseTag);
        continue;
      }
      for (const auto& [form, tag] : entry.forms)
        lines.push_back(StoredFormLine(form, tag, entry.base, entry.baseTag));
      continue;
    }
    if (!entry.byForm) {
      lines.push_back(ParadigmLine(entry.stem, entry.paradigm));
      continue;
    }
    const auto& [lemma, lemmaTag] = entry.forms.front();
    if (entry.forms.size() == 1) {  // nothing to inflect: "velmi*D"
      lines.push_back(StoredFormLine(lemma, lemmaTag, lemma, lemmaTag));
      continue;
    }
    lines.push_back(LemmaLine(lemma, lemmaTag, entry.stem, entry.paradigm));
    for (const auto& [form, tag] : entry.forms) {
      // The lemma's line already covers this pair; a form spelled like the lemma but tagged
      // differently still gets its own line.
      if (form == lemma && tag == lemmaTag) continue;
      std::string line = StoredFormLine(form, tag, lemma, lemmaTag);
      if (formLinesNameParadigm_ && StartsWithVerbTag(lemmaTag))
        line += '*' + ParadigmLine(entry.stem, entry.paradigm);
      lines.push_back(std::move(line));
    }
  }
  return lines;
}
