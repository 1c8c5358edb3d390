#pragma once

#include <string>
#include <vector>

#include "6-cli/starter/dict_writer.h"

// One collocation of the pair: the English headword and those of its forms
// that the dictionary holds as headwords of their own ("broke"), the word
// class letter of its senses that take it, the collocate to find in the
// sentence and the Czech word to use then (code page 1250).
struct Collocation {
  std::vector<std::string> forms;  // the headword first
  char wordClass = 0;
  std::string collocate;
  std::string czech;
};

// The lines "headword[,form...] TAB class TAB collocate TAB Czech" of a
// UTF-8 source;
// '#' lines and blank lines are left out. Throws std::runtime_error naming
// the line that has another shape or is not code page 1250 text.
std::vector<Collocation> ParseCollocations(const std::string& utf8Text);

// The collocation list as the engine reads it, a line for each form: "f" +
// the lower-cased form, the collocate and the Czech word, separated by
// "\\".
std::string CollocationListText(const std::vector<Collocation>& collocations);

// Marks the senses, records [from, end), that the collocations name: a
// record of one of the forms whose classes hold the collocation's class
// letter, or that has no class and a Czech word of that class (it then
// takes the letter), gains the class 'F'. Returns the number of records
// marked.
int MarkCollocationSenses(std::vector<DictRecord>& records, size_t from, const std::vector<Collocation>& collocations);
