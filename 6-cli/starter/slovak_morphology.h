#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "6-cli/starter/paradigm_data.h"

// The morphology container of a pair into Slovak: the Slovak tables and
// lexicon stand where a Czech pair has the Czech ones (sub-files 0 and 1),
// and the source languages' sub-files are those of the Czech pair's
// container, copied unchanged.

struct SlovakLexiconSource {
  std::vector<ParadigmSource> paradigms;
  std::vector<StoredWordSource> stored;
  std::vector<StoredWordSource> invariable;
  std::map<std::string, std::string> lemmas;  // code page 1250 lemma -> "noun", "adj" or "verb"
};

struct SlovakLexiconReport {
  int inflected = 0;      // lemmas that took a paradigm
  int noParadigm = 0;     // lemmas no paradigm fits
  int writtenByForm = 0;  // lemmas the look-up could not find by stem
};

// The English phrase rules (UTF-8 source) with each quoted Czech text
// given in Slovak by `words` (Czech -> Slovak, UTF-8); the alternatives of
// a text ("moci|smět") one by one, a blank as it is. Throws
// std::runtime_error naming a text the table lacks.
std::string PhraseRulesInSlovak(const std::string& rulesUtf8, const std::map<std::string, std::string>& words);

// Builds the container at `out`: each lemma takes the first paradigm of
// its kind whose every form `accepts` takes (else the best, as
// ChooseParadigm chooses); a lemma whose forms the built lexicon does not
// analyse back to it is written form by form. `sourceContainer` gives the
// sub-files from 3 on. Throws std::runtime_error when a file cannot be read
// or written. `sourceRules` takes the place of the copied English phrase
// rules (sub-file 5).
SlovakLexiconReport BuildSlovakContainer(const SlovakLexiconSource& source,
                                         const std::function<bool(const std::string&)>& accepts,
                                         const std::filesystem::path& sourceContainer,
                                         const std::string& sourceRules, const std::filesystem::path& out);

// The uncompressed bytes of at most `count` sub-files of a container from
// `first` on, fewer where the container ends. Throws std::runtime_error when
// it holds none of them.
std::vector<std::string> ReadSubFilesFrom(const std::filesystem::path& container, int first, int count);
