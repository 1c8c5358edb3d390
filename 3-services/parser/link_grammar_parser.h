#pragma once

#include <memory>
#include <string>

#include "3-services/parser/dependency_parser.h"
#include "3-services/parser/sentence_analyser.h"

// The English analysers over the Link Grammar parser. `dictionary` names
// the parser's language ("en") or the folder of its dictionary. Both are
// null when the program was built without the parser; a dictionary that
// cannot be loaded shows as a parser that is null and an analyser whose
// Create fails, so English runs on without analysis.
std::unique_ptr<DependencyParser> MakeLinkGrammarParser(const std::string& dictionary = "en");
std::unique_ptr<SentenceAnalyser> MakeLinkGrammarAnalyser(const std::string& dictionary = "en");

// True when the program was built with the parser and its English
// dictionary loads.
bool LinkGrammarAvailable(const std::string& dictionary = "en");

// The bound of the analysis is the length of the sentence in words as
// written (blank-separated): longer sentences go without it, as the
// parser's time grows steeply with length. Within the bound a parse takes
// well under a second, so the answer for a sentence does not depend on the
// machine's load.
inline constexpr int kLinkGrammarMostWords = 40;

// A safety net only: a parse still running after this many seconds is
// given up, and the sentence goes on without analysis.
inline constexpr int kLinkGrammarSafetySeconds = 30;
