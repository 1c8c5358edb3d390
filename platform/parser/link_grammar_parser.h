#pragma once

#include <memory>
#include <string>

#include "platform/parser/dependency_parser.h"
#include "platform/parser/sentence_analyser.h"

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

// Seconds the parser may spend on one sentence before it gives up and the
// sentence goes on without analysis.
inline constexpr int kLinkGrammarSecondsPerSentence = 2;
