#pragma once

#include <string>

class CPhraseArray;
class CPhrArr;

// Readable multi-line dumps for tests and diagnostics. Texts are quoted;
// control bytes are written as \xNN, other bytes as they are.
std::string DumpPhraseArray(const CPhraseArray& phrases);
std::string DumpTargetSentence(const CPhrArr& sentence);
