/*
 * Reads a tab-separated list of collocations and turns it into two things for the dictionary.
 * ParseCollocations makes the records in code page 1250, CollocationListText writes them out as
 * one line for each form of the headword, and MarkCollocationSenses adds the letter F to the
 * classes of the dictionary senses whose headword takes a collocation.
 */
#include "tools/starter/collocation_list.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/starter/source_files.h"

namespace {

// Empty fields are kept, so "a,,b" gives three fields and an empty line gives one. The parser
// relies on this to count columns and to find an empty form.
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
    // The count is tested first because the other conditions index the fields.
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
      // One bad line stops the whole parse. The number counts skipped comments and empty lines
      // too, so it matches the line in an editor.
      throw std::runtime_error("collocation line " + std::to_string(lineNo) +
                               ": not \"headword[,form...] TAB class TAB collocate TAB Czech\" in code page 1250");
    }
    c.wordClass = fields[1][0];
    // Only the collocate is put in lower case here. The forms keep their case because
    // MarkCollocationSenses compares them exactly with the headwords of the records.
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
    // A form found on several lines gathers their letters: one line of class C and one of class A
    // give "CA".
    for (const std::string& form : c.forms) lettersOf[form] += c.wordClass;
  }
  int marked = 0;
  for (size_t i = from; i < records.size(); ++i) {
    DictRecord& record = records[i];
    // A record that already has the F is left alone, so a second run adds nothing.
    if (record.classes.find('F') != std::string::npos) continue;
    const auto letters = lettersOf.find(record.foreign);
    if (letters == lettersOf.end() ||
        (!HasNoClass(record.classes) && record.classes.find_first_of(letters->second) == std::string::npos))
      continue;
    // A sense without a class takes the collocation's, so that the passes
    // still read it as that word class.
    if (HasNoClass(record.classes)) record.classes = letters->second.substr(0, 1);
    record.classes += 'F';
    ++marked;
  }
  return marked;
}
