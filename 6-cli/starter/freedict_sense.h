#pragma once

#include <string>
#include <string_view>
#include <vector>

// One sense of the FreeDict English-Czech dictionary as an article of its
// dictd form gives it: "headword <pos>\ntranslation\n[   Note: ...]".
struct FreeDictSense {
  std::string headword;     // UTF-8
  std::string pos;          // the mark between '<' and '>', "" when none
  std::string translation;  // UTF-8, bracketed qualifiers dropped; usage labels and
                            // grammar notes moved into a parenthesised note at its end
  bool coarse = false;      // labelled vulgar, slang or pejorative
};

// False when the article holds no translation line.
bool ParseFreeDictSense(std::string_view article, FreeDictSense& sense);

// The dictionary's word-class letters for a part-of-speech mark: "A" noun,
// "B" adjective, "C" verb, "P" adverb, "J" conjunction, "N" numeral; ""
// for a mark without a class (interjections, pronouns, prepositions, none).
std::string ClassLettersForPos(std::string_view pos);
// The class letters of a sense: those of its mark; for a sense without a
// mark whose translation is a Czech reflexive infinitive ("dívat se",
// "všimnout si"), "C".
std::string ClassLettersForSense(const FreeDictSense& sense);

// A hand-written dictionary entry: the English word, its Czech translation
// (empty for the articles), its word-class letters and its marks (where in
// the sentence it fits; "ř": a plural).
struct FunctionWordEntry {
  std::string english;
  std::string czech;
  std::string classes;
  std::string marks;
};
// Lines "english<TAB>czech<TAB>classes[<TAB>marks]" (UTF-8); '#' starts a
// comment line.
// Throws std::runtime_error naming the line when one has no tab.
std::vector<FunctionWordEntry> ParseFunctionWords(std::string_view text);
