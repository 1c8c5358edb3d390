#pragma once

#include <string>
#include <vector>

#include "3-services/parser/english_base_forms.h"

// One linkage of an English sentence as the link parser gives it, walls
// left out: each word as written in the sentence, its dictionary entry
// ("is.v", "light.s", "the") and its links.
struct ParsedLink {
  std::string label;  // "Ss", "Pgfb", "MVp" ...
  int other = -1;     // the word at the other end; -1 for a wall
  bool toRight = false;
};

struct ParsedWord {
  std::string text;   // as written (UTF-8)
  std::string entry;  // the dictionary entry with its subscript
  std::vector<ParsedLink> links;
};

struct ParsedLinkage {
  std::vector<ParsedWord> words;
  std::string tree;  // the constituent tree on one line, entries as leaves
};

// The parser lines of the linkage: per word "form<TAB>base<TAB>reading",
// separated by line feeds. Readings are blank-separated tags: a function
// ("NH" head, ">N" premodifier, "N<" postmodifier, "VA" main verb, "AUX",
// "VP" participle, "AH" adverbial head), a class ("N", "A", "V", "PRON",
// "ADV", "PREP", "DET", "NUM", "CC", "CS", "EN", "ING") and features ("SG",
// "PL", "SG3", "PRES", "PAST", "INF", "AUXMOD", "ABS", "CMP", "SUP").
// A piece split off a word ("'s", "'ll", "n't") has its reading marked "&".
std::string LinkageParserLines(const ParsedLinkage& linkage, const EnglishBaseForms& bases);

// The bracketed parse: the tree with each leaf replaced by the word as
// written, single blanks, one line.
std::string LinkageBracketedParse(const ParsedLinkage& linkage);

// The link parser's preference among linkages of equal standing: -ing
// words after a form of "be" read as verbs, not as objects.
int LinkagePreferencePenalty(const ParsedLinkage& linkage);
