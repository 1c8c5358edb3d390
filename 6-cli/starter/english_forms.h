#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// English word forms from a Hunspell dictionary: the suffix rules of its
// .aff file for the flags S (plural, third person), D (past) and G (-ing),
// applied to the words of its .dic file that carry them.

struct SuffixRule {
  std::string strip;      // removed from the word's end ("" for 0)
  std::string add;        // appended
  std::string condition;  // Hunspell's condition on the word's end
};

// The rules of every "SFX <flag>" group whose flag is in `flags`.
std::map<char, std::vector<SuffixRule>> ParseSuffixRules(std::string_view aff, std::string_view flags);

// Whether the end of the word meets a condition such as "[^aeiou]y" or ".".
bool SuffixConditionMatches(std::string_view word, std::string_view condition);

// The word with the first rule whose condition it meets; "" when none does.
std::string ApplySuffixRules(std::string_view word, const std::vector<SuffixRule>& rules);

// Word -> flags of a .dic file (its first line, the count, skipped).
std::map<std::string, std::string> ParseDicWords(std::string_view dic);

// Adds the words the .aff file's prefix rules ("PFX A Y 1" / "PFX A 0 re .")
// make of the dictionary's words ("commend/ASDG" gives "recommend"). A
// prefixed word keeps the suffix flags whose group combines with prefixes
// (a "Y" header on both sides), so "recommend" still takes -s, -ed and
// -ing; a word the dictionary has of its own keeps its own flags. A prefixed
// inflected form of a listed word ("ducts" gives "products", a form of
// "product") is left to that word.
void AddPrefixedWords(std::string_view aff, std::map<std::string, std::string>& words);

// An irregular verb: base, third person, -ing form, past, past participle.
struct IrregularVerb {
  std::string base, third, ing, past, participle;
};
// Lines of five words; '#' starts a comment. Throws std::runtime_error
// naming a line that has another number of words.
std::vector<IrregularVerb> ParseIrregularVerbs(std::string_view text);

// Irregular noun plurals and degrees of comparison: "noun SINGULAR PLURAL..."
// and "adj BASE COMPARATIVE SUPERLATIVE" lines; '#' starts a comment.
// Answers word -> (form, tag) pairs, tag "S" for a plural, "Ar" for a
// comparative and "At" for a superlative (tags outside the base-form
// patterns, so that the analysis names the base word alone). Throws
// std::runtime_error naming a malformed line.
std::map<std::string, std::vector<std::pair<std::string, std::string>>> ParseIrregularForms(
    std::string_view text);

// The comparatives and superlatives of English adjectives, adjective ->
// (form, tag) pairs as ParseIrregularForms gives them: by the .aff file's R
// and T suffix rules for the .dic words flagged so, and the irregular
// degrees of `irregularText` (en_forms.txt) in their place. A form two
// adjectives share ("worse": bad, ill) goes to the first in order, an
// irregular one before any the rules make ("best": good, not "be").
std::map<std::string, std::vector<std::pair<std::string, std::string>>> EnglishDegreeForms(
    std::string_view aff, std::string_view dic, std::string_view irregularText);

// The adverbs in -ly of English adjectives, adjective -> adverb: by the
// .aff file's Y suffix rules for the .dic words flagged so ("clear":
// "clearly"), and the .dic's own words in -ily of a listed word in -y
// ("happily": "happy").
std::map<std::string, std::string> EnglishAdverbForms(std::string_view aff, std::string_view dic);
