// The phrase operations that consult the morphology of the open pair.
#include <string>

#include "2-foundation/gram_tags.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/phrase/phrase.h"

int CPhrase::AddLemmas(int i, int takeV2si) {
  if (i < 0 || i >= kCodeCount) return 0;
  char buffer[1024];
  buffer[0] = '\0';
  AnalyzeWord(codes[i], buffer, sizeof buffer);
  const std::string_view result(buffer);
  if (result.empty()) return 0;
  const bool capital = !codes[0].empty() && IsUpperLetter(static_cast<unsigned char>(codes[0][0]), 0);
  int current = i;
  size_t lineStart = 0;
  while (lineStart < result.size()) {
    size_t lineEnd = result.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = result.size();
    const std::string_view line = result.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    const size_t lastStar = line.rfind('*');
    // A line without its tag and lemma list carries nothing to take.
    if (lastStar == std::string_view::npos || lastStar == 0) continue;
    const size_t tagStar = line.rfind('*', lastStar - 1);
    if (tagStar == std::string_view::npos) continue;
    const std::string_view tag = line.substr(tagStar + 1, lastStar - tagStar - 1);
    // A capital mark before the tag; the tag's own '^' marks a negated form
    // ("Nezda\xF8ilo": zda\xF8it, whose entry is written in lower case).
    const bool capitalise = capital && line.substr(0, tagStar).find('^') != std::string_view::npos;
    std::string_view forms = line.substr(lastStar + 1);
    while (!forms.empty() && current <= 3) {
      const size_t comma = forms.find(',');
      std::string form(forms.substr(0, comma));
      forms = comma == std::string_view::npos ? std::string_view() : forms.substr(comma + 1);
      if (form.empty()) continue;
      if (capitalise) form[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(form[0]), 0));
      bool known = false;
      for (int c = 0; c <= current; ++c) known = known || codes[c] == form;
      if (known) continue;
      codes[++current] = std::move(form);
    }
    if (tag.find("V2si") == std::string_view::npos || takeV2si != 0) ParseGramTag(tag, features, "");
  }
  return 1;
}
