#pragma once

#include <memory>
#include <string>

// Analyses one English sentence into a bracketed parse: constituents in
// parentheses, each opened by its label ("NP", "VP", "SBAR" ...) and holding
// words and inner constituents, e.g. "(S (NP the dog) (VP barks))". The
// engine holds one analyser for its whole life; the analysis pass creates it
// on first use and calls it on the user-interface thread only.
class SentenceAnalyser {
 public:
  virtual ~SentenceAnalyser() = default;

  // Loads the analyser's data from the file; success shows in IsCreated.
  virtual bool Create(const std::string& dataPath) = 0;
  virtual bool IsCreated() const = 0;
  // 1 or 2 when the sentence was analysed, any other value when not. On
  // success `parse` holds the bracketed parse (8-bit text, lines separated
  // by line feeds) and `first` a free-form summary shown only for diagnosis.
  virtual int ProcessSentence(const std::string& sentence, std::string& first, std::string& parse) = 0;
};

// An analyser that never analyses: Create fails and every parse is empty, so
// the passes take their path without sentence analysis.
std::unique_ptr<SentenceAnalyser> MakeNullSentenceAnalyser();

// The analyser the program is built with: the link parser's when present,
// else the null analyser.
std::unique_ptr<SentenceAnalyser> MakeSentenceAnalyser();
