#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Writes the example corpus tables of a language: the sentence table, the
// word index and occurrence pool of each side, and optionally the form and
// synonym tables. Text in the program's code page.
struct ExamplePair {
  std::string foreign;
  std::string czech;
  bool marked = false;  // shown in the marked sentence colour
};
struct CorpusForm {
  std::string orig;    // inflected form
  std::string transl;  // base form + "*" + paradigm
};
struct CorpusSynonym {
  std::string word;
  std::string group;
};

// code is the language's two-letter code ("EN"). False with a reason when a
// table cannot be written.
bool WriteExampleCorpus(const std::filesystem::path& folder, const std::string& code,
                        const std::vector<ExamplePair>& pairs, const std::vector<CorpusForm>& forms,
                        const std::vector<CorpusSynonym>& synonyms, std::string* error);

// The words of a sentence as the word index holds them.
std::vector<std::string> CorpusWords(const std::string& sentence);
