/*
 * Searches a form's analysis lines for one whose part after the last '*' names the given lemma as
 * a base.
 */
#include "6-cli/starter/lexicon_check.h"

#include <string_view>

#include "2-foundation/morphology.h"

bool AnalysesTo(const std::string& form, const std::string& lemma) {
  return AnyAnalysisLine(form, [&](std::string_view line) {
    const size_t star = line.rfind('*');
    return star != std::string_view::npos && NamesBase(line.substr(star + 1), lemma);
  });
}
