#pragma once

#include <memory>
#include <string>

// The optional dependency parser of English pairs. It is a separate library
// that may or may not be installed; the engine loads it when an English pair
// opens and releases it when the pair closes. Without it, English analysis
// runs as it does without any parser.
class DependencyParser {
 public:
  virtual ~DependencyParser() = default;
  // Parses one sentence; 0 when the parser could not.
  virtual int Parse(const std::string& sentence) = 0;
};

// The installed parser, or null (silently) when none is installed. Only
// libraries from the program's own install are ever considered.
std::unique_ptr<DependencyParser> LoadDependencyParser();
