#pragma once

#include <string>
#include <vector>

#include "2-foundation/packed_writer.h"

// Small morphology containers for the tests, written with our packer.

struct MorphLanguageData {
  std::vector<std::string> endings;         // "ending*tag"
  std::vector<std::vector<int>> paradigms;  // indexes into endings, in order
  std::vector<std::string> lexicon;         // lines without their '\n'
  std::vector<std::string> phraseRules;
};

// A tables sub-file: header, ending table sorted by the endings read
// backwards, paradigm lists and their index.
std::string EncodeMorphTables(const MorphLanguageData& language);
// The lexicon lines sorted in lexicon order, each after a '\n'.
std::string EncodeSortedLexicon(std::vector<std::string> lines);
std::string EncodePhraseRules(const std::vector<std::string>& rules);

PackedSubFile TablesSubFile(const MorphLanguageData& language);
PackedSubFile LexiconSubFile(const MorphLanguageData& language, int unitsPerBlock = 2);
PackedSubFile RulesSubFile(const MorphLanguageData& language);

// Filler words "<first><vowel><c><c>q" of the lexicons, every one a line
// "<word>*S1sm" (Czech) or "<word>*S" (English).
inline constexpr const char* kCzechFillerLetters = "bcdfghjklmnprstvz";
inline constexpr const char* kEnglishFillerLetters = "bcdfghjklmnprstvwz";
std::vector<std::string> FillerWords(const char* firstLetters);
// Appends the filler words to lexicon lines, each with `tag`.
void AddFiller(std::vector<std::string>& lines, const char* firstLetters, const char* tag);

// Czech: hrad, žena, mladý, dělat, a, hnát; plus filler lines so that the
// lexicon spans many units and blocks.
MorphLanguageData CzechMorphData();
// English: house, walk, go/went, left, and filler lines; a few phrase rules.
MorphLanguageData EnglishMorphData();

// Sub-files 0-2 Czech, 3-5 English: what an English-Czech pair opens.
std::vector<PackedSubFile> EnglishCzechSubFiles();
