#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "6-cli/starter/dict_writer.h"

// Degrees of comparison of Slovak adjectives (code page 1250). The
// comparative is an irregular one of sk_degrees.txt (veľký, väčší) or the
// positive's stem with -ejší or -ší, whichever `accepts` knows
// (dôležitejší, tvrdší); the superlative is "naj" + the comparative.
class SlovakDegrees {
 public:
  // `irregularUtf8`: the lines of sk_degrees.txt. Throws
  // std::runtime_error naming a malformed line.
  SlovakDegrees(std::string_view irregularUtf8, std::function<bool(const std::string&)> accepts);

  // Empty where the adjective has none (a soft adjective in -í, a word
  // whose regular comparative the spelling dictionary does not know).
  std::string Comparative(const std::string& adjective) const;
  static std::string Superlative(const std::string& comparative) { return "naj" + comparative; }
  // The adverb of a comparative (rýchlejší, rýchlejšie; väčší, väčšmi);
  // empty for a word that is none.
  static std::string ComparativeAdverb(const std::string& comparative);

  // True for a form of an irregular comparative or of a superlative the
  // spelling dictionary leaves out (väčšieho, najdôležitejšiu), so that the
  // lexicon can give them a paradigm.
  bool IsDegreeForm(const std::string& form) const;

 private:
  std::map<std::string, std::string> irregular_;
  std::function<bool(const std::string&)> accepts_;
};

// The entries of the English comparatives and superlatives that the
// dictionary lacks: each English adjective's first adjective sense
// (`records`, class "B") put into the degree its English form has; and
// "more"/"most" before an adverb in -ly of such an adjective (class "P"),
// its comparative adverb.
// `englishDegrees` maps an English adjective to its (form, tag) pairs, tag
// "Ar" a comparative and "At" a superlative.
std::vector<DictRecord> SlovakDegreeRecords(
    const std::vector<DictRecord>& records,
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>>& englishDegrees,
    const SlovakDegrees& degrees);
