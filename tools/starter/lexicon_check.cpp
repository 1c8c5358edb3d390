/*
 * Tells whether the morphology leads a form back to a given lemma, by reading the text that
 * AnalyzeWord prints. On each line the bases follow the last "*", separated by commas.
 */
#include "tools/starter/lexicon_check.h"

#include <string_view>
#include <vector>

#include "foundation/morphology.h"

bool AnalysesTo(const std::string& form, const std::string& lemma) {
  std::vector<char> out(1024);
  AnalyzeWord(form, out.data(), static_cast<int>(out.size()));
  std::string_view text(out.data());
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const size_t star = line.rfind('*');
    if (star == std::string_view::npos) continue;
    std::string_view bases = line.substr(star + 1);
    while (!bases.empty()) {
      const size_t comma = bases.find(',');
      // Whole bases are compared, so "going" does not count as "go".
      if (bases.substr(0, comma) == lemma) return true;
      bases.remove_prefix(comma == std::string_view::npos ? bases.size() : comma + 1);
    }
  }
  return false;
}
