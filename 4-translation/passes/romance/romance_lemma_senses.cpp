// A French, Spanish or Italian verb form that shares its spelling with a
// noun ("lit": bed, reads; "legge": law, reads) may bring only the noun's
// senses from the dictionary. Where the sentence wants the verb, its senses
// come from the entry of the infinitive the analysis names for the form.
#include <string>
#include <string_view>

#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/engine/dictionary/entry_lookup.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/romance/romance_passes.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/phrase/phrase_array.h"

namespace romance {

namespace {

bool SpeltAsSourceInfinitive(Language language, const std::string& word) {
  auto ends = [&](std::string_view e) { return word.size() > e.size() + 1 && word.ends_with(e); };
  switch (language) {
    case Language::kSpanish:
      return ends("ar") || ends("er") || ends("ir");
    case Language::kFrench:
      return ends("er") || ends("ir") || ends("re");
    case Language::kItalian:
      return ends("are") || ends("ere") || ends("ire") || ends("rre");
  }
  return false;
}

std::string Headword(const s_EntryLookup& entry) {
  std::string source = entry.source;
  TrimLeft(source);
  TrimRight(source);
  return word_rules::Lowered(source);
}

// How the source analysis names `head` among the lemmas of `form`: on a
// line of its own (the form is one of head's: "blocchi" of "blocco") or
// only beside the infinitive, as another form of the same verb ("sale":
// "salir", "sal").
struct HeadwordNaming {
  bool alone = false;
  bool besideInfinitive = false;
};

HeadwordNaming NamingOfHeadword(const std::string& form, std::string_view head, std::string_view infinitive) {
  HeadwordNaming naming;
  const int16_t mode = GetLexiconMode();
  SelectLexicon(2);
  AnyAnalysisLine(form, [&](std::string_view line) {
    const size_t last = line.rfind('*');
    if (last == std::string_view::npos) return false;
    const std::string_view bases = line.substr(last + 1);
    if (!NamesBase(bases, head)) return false;
    (NamesBase(bases, infinitive) ? naming.besideInfinitive : naming.alone) = true;
    return naming.alone;
  });
  RestoreLexicon(mode);
  return naming;
}

}  // namespace

bool SensesOfAnotherVerbForm(Language language, const CPhrase& phrase) {
  if (phrase.headword.empty() || phrase.codes[0].empty()) return false;
  const std::string infinitive = InfinitiveOfForm(language, phrase);
  if (infinitive.empty()) return false;
  const std::string head = word_rules::Lowered(phrase.headword);
  const std::string form = word_rules::Lowered(phrase.codes[0]);
  if (head == infinitive || head == form || head.find(' ') != std::string::npos) return false;
  const HeadwordNaming naming = NamingOfHeadword(form, head, infinitive);
  return naming.besideInfinitive && !naming.alone;
}

std::string InfinitiveOfForm(Language language, const CPhrase& phrase) {
  const std::string form = word_rules::Lowered(phrase.codes[0]);
  for (size_t c = 1; c < phrase.codes.size(); ++c) {
    std::string lemma = word_rules::Lowered(phrase.codes[c]);
    if (lemma != form && SpeltAsSourceInfinitive(language, lemma)) return lemma;
  }
  return {};
}

bool AddInfinitiveVerbSenses(Language language, CPhrase& phrase, WordServices* services) {
  if (services == nullptr) return false;
  const std::string lemma = InfinitiveOfForm(language, phrase);
  if (lemma.empty()) return false;
  s_EntryLookup entry;
  services->LookupFirstEntry(lemma, entry);
  // Below the senses the phrase has, so that only a rule that wants the
  // verb picks one.
  int score = 1000;
  bool added = false;
  constexpr int kMostSenses = 4;
  for (int n = 0; n < kMostSenses && !entry.source.empty() && Headword(entry) == lemma; ++n) {
    if (entry.clen.find('C') != std::string::npos) {
      phrase.AddVariant(entry.target, score--, entry.record, entry.type, entry.clen);
      added = true;
    }
    services->LookupNextEntry(entry);
  }
  return added;
}

}  // namespace romance
