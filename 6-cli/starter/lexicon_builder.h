#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "6-cli/starter/morph_builder.h"

// Collects the lemmas of one language's lexicon with their forms and writes
// their lexicon lines: a stem and a paradigm number where the stem is long
// enough for the look-up to find it. Otherwise every form gets a line of its
// own naming the lemma, and the lemma's line names its paradigm after its
// tag ("pes*S1sm*p12"), so that synthesis can still inflect it.
class LexiconBuilder {
 public:
  using Forms = std::vector<std::pair<std::string, std::string>>;  // form, tag

  explicit LexiconBuilder(MorphTableBuilder& tables) : tables_(tables) {}

  // A lemma inflected as stem + ending. `forms` lists (form, tag) in paradigm
  // order, the first being the lemma itself; every form begins with the stem.
  void AddInflected(std::string_view stem, const Forms& forms);
  // A lemma written form by form; `forms` starts with the lemma and its tag.
  // Its paradigm is its forms after their common beginning.
  void AddStored(const Forms& forms);

  // A lemma's forms with a prefix, analysed to the lemma itself: the line
  // names the lemma after its paradigm ("nemě12*mít*V0"), and the forms'
  // tags say what the prefix adds. `forms` need not start with the lemma.
  void AddPrefixed(std::string_view stem, const Forms& forms, const std::string& lemma,
                   const std::string& lemmaTag);
  // Each lemma's (form, tag) list, the first being the lemma, in the order
  // added; prefixed entries left out.
  std::vector<const Forms*> Lemmas() const;

  // Form lines of verbs written form by form name the lemma's paradigm too
  // ("byla*Vsfr*být*V0*122"), so that synthesis can turn a dictionary form
  // into another form of its lemma. Not for other words: a noun form that is
  // also a nominative would take that base-form tag from the paradigm in the
  // analysis. Off for a source language, whose forms are only analysed.
  void SetFormLinesNameParadigm(bool on) { formLinesNameParadigm_ = on; }
  // The lemma's own reading goes after the other readings of the same
  // written form in its paradigm (lemmas only, not stored or prefixed
  // entries): the Czech analysis lets a later base-form
  // tag replace an earlier one, so "růže" would read as the nominative
  // plural and be declined in the plural.
  void SetOwnReadingLast(bool on) { ownReadingLast_ = on; }

  size_t Count() const { return entries_.size(); }
  // Writes every lemma form by form from now on when check(form, lemma,
  // stem length, entry number) fails for one of its paradigm-built forms;
  // answers how many changed.
  using FormCheck =
      std::function<bool(const std::string& form, const std::string& lemma, size_t stem, size_t entry)>;
  int StoreWhereAnalysisFails(const FormCheck& check);
  std::vector<std::string> Lines() const;

 private:
  struct Entry {
    std::string stem;
    int paradigm = -1;
    bool byForm = false;  // written form by form
    Forms forms;
    std::string base, baseTag;  // the lemma of a prefixed entry
  };
  void AddEntry(std::string_view stem, const Forms& forms, bool ownReadingLast);

  MorphTableBuilder& tables_;
  std::vector<Entry> entries_;
  bool formLinesNameParadigm_ = false;
  bool ownReadingLast_ = false;
};

// Moves the first (ending, tag) pair behind the last pair with the same
// ending; the others keep their order.
void PutOwnReadingLast(LexiconBuilder::Forms& endings);
