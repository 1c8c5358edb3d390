#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writers of the sub-files of the packed morphology container: a language's
// tables (ending table, paradigm lists, paradigm index behind a 6-byte
// header), its lexicon text and its phrase rules. All text is 8-bit in the
// language's code page.

class MorphTableBuilder {
 public:
  // Adds a paradigm given as (ending, tag) pairs in order and answers its
  // number; a list equal to one added before answers that one's number.
  int AddParadigm(const std::vector<std::pair<std::string, std::string>>& endings);
  int Count() const { return static_cast<int>(paradigms_.size()); }
  // The tables sub-file. Throws std::length_error when a table would pass
  // the 65,535 bytes its size field can hold.
  std::string Encode() const;

 private:
  std::vector<std::vector<std::string>> paradigms_;  // "ending*tag" strings
  std::map<std::vector<std::string>, int> numbers_;
};

// A word of fewer than three letters with leading '-' to make three.
std::string PadLexiconWord(std::string_view word);

// The lexicon entry of a stem inflected by a paradigm: "stem" + number.
std::string ParadigmLine(std::string_view stem, int paradigm);
// The entry of a stored form: "form*tag", and, unless the form is the lemma
// with the lemma's tag, "*lemma*lemmaTag" so that the line names its base.
std::string StoredFormLine(std::string_view form, std::string_view tag, std::string_view lemma,
                           std::string_view lemmaTag);

// The line of a lemma written form by form: "lemma*tag" and, as a further
// part, its stem (which may be short or empty) with its paradigm number.
std::string LemmaLine(std::string_view lemma, std::string_view tag, std::string_view stem, int paradigm);

// The lexicon sub-file: the lines sorted in lexicon order (ties by bytes),
// duplicates dropped, each begun by '\n', and a closing '\n'.
std::string EncodeLexicon(std::vector<std::string> lines);

// A phrase-rule sub-file without rules.
std::string EncodeEmptyPhraseRules();
// A phrase-rule sub-file (EncodeStoredPhraseRules): checked rules are
// stored sorted and marked so, which spares the loader both.
std::string EncodePhraseRuleSubFile(const std::vector<std::string>& rules);
// The rules of a rule source (UTF-8): one rule a line, blanks at the ends
// and runs of blanks inside (outside quotes) reduced; empty lines and lines
// beginning with "//" left out. Rules come back in code page 1250. A rule
// CheckPhraseRule refuses throws, naming its line.
std::vector<std::string> ParsePhraseRuleSource(const std::string& utf8);

// The container of sub-files in order; the odd-numbered ones after the
// first (1, 4, ...) are lexicons and get lexicon keys. Every even one
// (tables, rules) is read by position only, whole, and stored uncompressed.
std::string EncodeMorphContainer(const std::vector<std::string>& subFiles,
                                 const std::vector<bool>& isLexicon);
