#include "3-services/parser/dependency_parser.h"

#include "3-services/parser/link_grammar_parser.h"

// The parser is linked into the program; without it (or its dictionary)
// English pairs run without one.
std::unique_ptr<DependencyParser> LoadDependencyParser() { return MakeLinkGrammarParser(); }
