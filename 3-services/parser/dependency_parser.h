#pragma once

#include <memory>
#include <string>
#include <vector>

// The optional dependency parser of English pairs. It is a separate library
// that may or may not be installed; the engine loads it when an English pair
// opens and releases it when the pair closes. Without it, English analysis
// runs as it does without any parser.
class DependencyParser {
 public:
  virtual ~DependencyParser() = default;
  // The analysis of the text, one line per word separated by line feeds;
  // within a line tab-separated columns: the word form, its base form, then
  // one reading per column (a blank-separated tag string such as "NH N SG"
  // or "VA V PRES SG3"). Empty when the parser gives nothing.
  virtual std::string Parse(const std::string& text) = 0;
  // Sentences of the text that Parse will be asked for next, in order: a
  // parser that can parses them ahead on other threads. What Parse answers
  // does not change.
  virtual void ParseAhead(const std::vector<std::string>& sentences) { (void)sentences; }
  // The sentences handed ahead and not started are dropped: the text they
  // came from is no longer being translated.
  virtual void ForgetAhead() {}
  // Sentences Parse was asked for that had been handed ahead.
  virtual long FoundAhead() const { return 0; }
};

// The installed parser, or null (silently) when none is installed. A back
// end is either linked into the program or opened by the absolute path of
// the program's own install; never by a bare library name.
std::unique_ptr<DependencyParser> LoadDependencyParser();
