#include "6-cli/starter/collocation_list.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "6-cli/starter/source_files.h"

namespace {

std::vector<std::string> SplitAt(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = line.find(separator, start);
    fields.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return fields;
    start = at + 1;
  }
}

bool HasNoClass(const std::string& classes) { return classes.find_first_not_of(' ') == std::string::npos; }

bool EndsWith(const std::string& word, std::string_view ending) {
  return word.size() >= ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

// Whether a sense without a class reads as the class by its Czech word
// (code page 1250): a verb by its infinitive or its past form, or, for an
// English "-s" form, by the third person's ending; an adjective by its long
// ending. A noun sense of a verb ("make": "druh") takes no collocation.
bool LooksLike(char wordClass, const std::string& english, const std::string& czech) {
  const std::string word = czech.substr(0, czech.find(' '));
  if (wordClass == 'C') {
    for (std::string_view ending : {"t", "ti", "ci", "ct", "l", "la", "lo", "li", "ly"})
      if (EndsWith(word, ending)) return true;
    if (!EndsWith(english, "s")) return false;
    for (std::string_view ending : {"e", "\xEC", "\xED", "\xE1"})
      if (EndsWith(word, ending)) return true;
    return false;
  }
  if (wordClass == 'B') {
    for (std::string_view ending : {"\xFD", "\xED", "\xE1", "\xE9"})
      if (EndsWith(word, ending)) return true;
    return false;
  }
  return true;
}

// ASCII only: the headwords of the list are plain English words.
std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

std::vector<Collocation> ParseCollocations(const std::string& utf8Text) {
  std::vector<Collocation> collocations;
  std::istringstream in(utf8Text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = SplitAt(line, '\t');
    Collocation c;
    bool good = fields.size() == 4 && fields[1].size() == 1 && !fields[2].empty() && !fields[3].empty() &&
                ToCodePage(fields[2], c.collocate) && ToCodePage(fields[3], c.czech);
    if (good) {
      for (const std::string& form : SplitAt(fields[0], ',')) {
        std::string converted;
        good = good && !form.empty() && ToCodePage(form, converted);
        c.forms.push_back(converted);
      }
    }
    if (!good) {
      throw std::runtime_error("collocation line " + std::to_string(lineNo) +
                               ": not \"headword[,form...] TAB class TAB collocate TAB Czech\" in code page 1250");
    }
    c.wordClass = fields[1][0];
    c.collocate = LowerAscii(c.collocate);
    collocations.push_back(std::move(c));
  }
  return collocations;
}

std::string CollocationListText(const std::vector<Collocation>& collocations) {
  std::string out;
  for (const Collocation& c : collocations) {
    for (const std::string& form : c.forms) out += "f" + LowerAscii(form) + " \\\\ " + c.collocate + " \\\\ " + c.czech + "\n";
  }
  return out;
}

int MarkCollocationSenses(std::vector<DictRecord>& records, size_t from, const std::vector<Collocation>& collocations) {
  std::map<std::string, std::string> lettersOf;  // form: the class letters that take a collocation
  for (const Collocation& c : collocations) {
    for (const std::string& form : c.forms) lettersOf[form] += c.wordClass;
  }
  int marked = 0;
  for (size_t i = from; i < records.size(); ++i) {
    DictRecord& record = records[i];
    if (record.classes.find('F') != std::string::npos) continue;
    const auto letters = lettersOf.find(record.foreign);
    if (letters == lettersOf.end()) continue;
    if (HasNoClass(record.classes)) {
      // A sense without a class takes the collocation's where its Czech
      // word reads as that class, so that the passes read it so too.
      const auto fits = [&](char letter) { return LooksLike(letter, record.foreign, record.czech); };
      const auto letter = std::find_if(letters->second.begin(), letters->second.end(), fits);
      if (letter == letters->second.end()) continue;
      record.classes = std::string(1, *letter);
    } else if (record.classes.find_first_of(letters->second) == std::string::npos) {
      continue;
    }
    record.classes += 'F';
    ++marked;
  }
  return marked;
}
