#include "platform/parser/dependency_parser.h"

// No dependency parser is built for this platform yet: English pairs run
// without one.
std::unique_ptr<DependencyParser> LoadDependencyParser() { return nullptr; }
