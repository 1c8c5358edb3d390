#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The hand-written Czech morphology of the starter pair, read from its UTF-8
// sources in data/morph/ and handed on in code page 1250.

// One ending of a paradigm with the tags of the forms it makes.
struct ParadigmEnding {
  std::string ending;  // "" for none
  std::vector<std::string> tags;
};

struct ParadigmSource {
  std::string name;                     // the model word, code page 1250
  std::string kind;                     // "noun", "adj" or "verb"
  std::vector<ParadigmEnding> endings;  // the first is the dictionary form's
};

// A word stored form by form.
struct StoredWordSource {
  std::string lemma;
  std::string lemmaTag;
  std::vector<std::pair<std::string, std::string>> forms;  // form, tag
};

class DataFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "paradigm NAME KIND" blocks of "ENDING TAG..." lines; throws DataFileError
// naming the line for a malformed one (an ending line outside a block, a
// line without a tag, an unknown kind, an empty paradigm, text that code
// page 1250 cannot hold).
std::vector<ParadigmSource> ParseParadigms(std::string_view utf8);
// "lemma WORD TAG" blocks of "FORM TAG..." lines.
std::vector<StoredWordSource> ParseStoredWords(std::string_view utf8);
// "WORD TAG..." lines of words that do not inflect: one stored word each,
// its first tag the dictionary tag, the others further readings.
std::vector<StoredWordSource> ParseInvariableWords(std::string_view utf8);

// The forms of a lemma by a paradigm, as (form, tag) pairs in paradigm
// order; empty when the lemma does not end in the paradigm's first ending
// or nothing is left of it before that ending.
std::vector<std::pair<std::string, std::string>> GenerateForms(const ParadigmSource& paradigm,
                                                               std::string_view lemma);

// The paradigm a lemma of the given kind is inflected by. The first of the
// kind whose every form `accepts` takes; failing that, the one with the
// most accepted forms when they are at least `quarters` quarters of its
// distinct forms (three unless asked), with only the accepted forms kept. `paradigm` is null when none
// fits; `fits` tells whether some paradigm of the kind had the lemma's
// ending at all. With `widest`, of the paradigms whose every form is
// accepted the one with the most distinct forms takes (the first of
// equals): when `accepts` knows the lemma's own forms, that is the
// paradigm that says most of them (svět, světa, světě before hrad, hradu).
struct ParadigmChoice {
  const ParadigmSource* paradigm = nullptr;
  std::vector<std::pair<std::string, std::string>> forms;  // kept, in paradigm order
  size_t leftOut = 0;                                      // distinct forms rejected
  bool fits = false;
};
ParadigmChoice ChooseParadigm(const std::vector<ParadigmSource>& paradigms, std::string_view kind,
                              std::string_view lemma, const std::function<bool(const std::string&)>& accepts,
                              bool widest = false, int quarters = 3);

// The paradigms that decline no animate masculine noun (hrad, stroj, žena,
// město, but not pán or muž): those left for a noun that names a thing.
std::vector<ParadigmSource> ThingParadigms(const std::vector<ParadigmSource>& paradigms);

// Whether the Czech spelling dictionary's affix flags decline a noun both as
// a thing (H as hrad, S as stroj) and as a person or animal (P as pán, U as
// muž): balík, zavaděč, faktor, kohout.
bool FlagsDeclineThingAndBeing(std::string_view flags);
