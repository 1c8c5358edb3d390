#pragma once

#include <memory>
#include <string>

// Analyses one English sentence into a bracketed parse. The engine holds one
// analyser for its whole life; the analysis passes create it on first use and
// call it on the user-interface thread only.
class SentenceAnalyser {
 public:
  virtual ~SentenceAnalyser() = default;

  // Prepares the analyser; true when it can analyse sentences afterwards.
  virtual bool Create() = 0;
  virtual bool IsCreated() const = 0;
  // The bracketed parse of the sentence; empty when there is none.
  virtual std::string ProcessSentence(const std::string& sentence) = 0;
};

// An analyser that never analyses: Create fails and every parse is empty, so
// the passes take their path without sentence analysis.
std::unique_ptr<SentenceAnalyser> MakeNullSentenceAnalyser();
