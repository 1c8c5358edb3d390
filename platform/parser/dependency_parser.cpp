#include "platform/parser/dependency_parser.h"

#include "platform/parser/link_grammar_parser.h"

// The parser is linked into the program; without it (or its dictionary)
// English pairs run without one.
std::unique_ptr<DependencyParser> LoadDependencyParser() { return MakeLinkGrammarParser(); }
