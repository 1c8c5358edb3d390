/*
 * Reads verbs with their case digits and appends the case to matching dictionary records; the
 * lookup compares bytes, so the records' Czech text must be in the code page ParseVerbCases
 * converts its lemmas to.
 */
#include "6-cli/starter/verb_cases.h"

#include <stdexcept>

#include "6-cli/starter/source_files.h"
#include "6-cli/starter/source_text.h"

VerbCases ParseVerbCases(std::string_view text) {
  VerbCases cases;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank and comment lines are skipped, so that the error names the line's true
    // place.
    ++lineNumber;
    line = TrimField(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const size_t tab = line.find('\t');
    const std::string_view caseField = tab == std::string_view::npos ? std::string_view() : TrimField(line.substr(tab));
    std::string lemma;
    if (caseField.size() != 1 || caseField[0] < '2' || caseField[0] > '7' ||
        !ToCodePage(std::string(TrimField(line.substr(0, tab))), lemma) || lemma.empty())
      throw std::runtime_error("verb cases, line " + std::to_string(lineNumber) + ": want LEMMA<TAB>CASE 2..7");
    // A lemma listed twice keeps the case of its last line.
    cases[lemma] = caseField[0];
  }
  return cases;
}

int AddVerbCases(std::vector<DictRecord>& records, size_t from, const VerbCases& cases) {
  int given = 0;
  for (size_t i = from; i < records.size(); ++i) {
    const auto found = cases.find(records[i].czech);
    // The whole text must match, so a record that already carries its note is not found by the
    // bare verb again.
    if (found == cases.end()) continue;
    records[i].czech += std::string(" (") + found->second + ".p.)";
    ++given;
  }
  return given;
}
