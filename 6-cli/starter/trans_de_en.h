#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "6-cli/starter/german_forms.h"
#include "6-cli/starter/pivot_senses.h"

// The German-English word list of Debian's trans-de-en (one entry a line:
// "Verzeichnis {n} | Verzeichnisse {pl} :: directory | directories"; the
// parts between " | " are forms or uses, aligned on both sides; "; "
// separates synonyms). All text UTF-8.

struct TransDeEnEntries {
  // One article per German word of a line's first part, with the English
  // words of that part; headwords of more than one word are left out. An
  // article is `labelled` where the part carries a field's label ("[mus.]")
  // or a register rarely meant ("[veraltet]", "[pej.]").
  std::map<std::string, std::vector<PivotArticle>> articles;
  // Verbs whose line gives the present ("er/sie") and the past: their
  // principal parts, for verbs the weak rules would get wrong.
  std::map<std::string, GermanStrongVerb> verbs;
  // Each verb's participle where its line gives one.
  std::map<std::string, std::string> participles;
  // A noun's plural forms, from a "{pl}" part after its first.
  std::map<std::string, std::vector<std::string>> plurals;
};

// Reads the lines of the list; comment lines ('#') and lines without
// " :: " are passed over.
TransDeEnEntries ParseTransDeEn(std::string_view text);

// The verb's forms with the participle the list gives in place of the one
// the rules made.
GermanForms WithListedParticiple(GermanForms forms, const std::string& participle);

// Adds the list's articles after those `articles` has: every one for a
// headword it lacks, only those of computing's senses ("[comp.]") for one it
// has, so that ranked by agreement they lead. A list article with the same
// class and English words as one `articles` has is not added again: that
// article takes its labels instead.
void AddListArticles(const TransDeEnEntries& entries, std::map<std::string, std::vector<PivotArticle>>& articles);
