#pragma once

#include <string>

#include "2-foundation/format_record.h"
#include "2-foundation/sentence_ends.h"
#include "7-front/workspace/editors/sentence_text.h"

// Cutting the source text into sentences (or lines), for the translation
// commands that take it one sentence at a time: the rules of
// 2-foundation/sentence_ends.h over the editor's text cache and format probes.
//
// Flags: bit 0 respects format changes while cutting, bit 1 also collects
// the sentence's format runs.
inline constexpr int kCutRespectFormats = 1;
inline constexpr int kCutCollectFormats = 2;

using SentenceOptions = SentenceCutOptions;

class CSentenceCutter {
 public:
  CSentenceCutter(CSentenceText& text, const SentenceOptions& options) : text_(text), options_(options) {}

  void FindSentenceStart(int position, int& start, int flags);
  // start holds the caller's default on entry.
  void FindSentenceStartBackward(int position, int& start, int flags);
  int FindSentenceEnd(int position, int& end, int sentenceStart, int flags);
  bool GetSentenceRange(int& start, int& end, int flags, bool forward, bool lineMode);
  // Selects the sentence after the caret and hands over its text and, with
  // flags bit 1, its format runs; false (nothing changed) when there is none.
  bool GetSentenceAtCaret(std::string& text, CFormatArray& formats, int flags, bool forward,
                          bool lineMode);

  // The format runs of [start, end): one run per stretch of equal format,
  // counted in caret positions as the probes report them.
  static void CollectFormatRuns(CSentenceText& text, int start, int end, CFormatArray& out);
  static std::string GetTextRange(CSentenceText& text, int start, int end);

 private:
  CSentenceText& text_;
  SentenceOptions options_;
};
