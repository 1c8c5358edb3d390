#pragma once

#include <string>
#include <string_view>

class CCorGrm;
class CSearchBuffer;

// The pronunciation line the dictionary window shows under a headword:
// each word's transcription, in square brackets (for German the article,
// the word and the transcription in parentheses), and whether a recorded
// sound exists. Transcriptions are in the phonetic bytes of
// 2-foundation/phonetic.h and are copied unchanged.

// The notes look-up used while the pronunciation list is still loading:
// the text between the brackets of the word's grammar note. The grammar
// search model installs it (5-models/dictwin_model); without one the word shows in
// capitals.
using BracketTextLookup = bool (*)(CSearchBuffer* buffer, std::string_view languageName, std::string_view word,
                                   std::string* out);
void SetBracketTextLookup(BracketTextLookup lookup);

struct WordInfoSources {
  const CCorGrm* list = nullptr;  // the main correction list: the pronunciation list
  std::string lastLanguage;       // language of the last pair opening (finds the data files)
  int languageIndex = 2;          // current language
  int direction = 0;              // 1 reverse
  CSearchBuffer* buffer = nullptr;
};

// The one-entry cache of the last headword.
struct WordInfoCache {
  std::string word;
  std::string text;
  int result = 0;
};

void GetWordInfo(const WordInfoSources& sources, WordInfoCache& cache, std::string headword,
                 const std::string& classCode, std::string& line, int& sound);

// "PRON" + the language code + ".DAT" and the transcription offset file
// (".GRM") in the data folder; empty when the language's names give none.
std::string PronunciationFilePath(int languageIndex);
std::string PronunciationOffsetFilePath(int languageIndex, int direction);
