#pragma once

#include <string>

#include "foundation/format_record.h"
#include "workspace/editors/sentence_text.h"

// Cutting the source text into sentences (or lines), for the translation
// commands that take it one sentence at a time. Every scan reads the text
// cache and stays within 1000 characters of where it starts.
//
// Flags: bit 0 respects format changes while cutting, bit 1 also collects
// the sentence's format runs.
inline constexpr int kCutRespectFormats = 1;
inline constexpr int kCutCollectFormats = 2;
inline constexpr int kMaxSentenceLength = 1000;

// End codes of FindSentenceEnd.
inline constexpr int kEndByText = 0;
inline constexpr int kEndByFormat = 1;
inline constexpr int kEndByMark = 2;

struct SentenceOptions {
  int languageIndex = 2;          // the letter tables of the source language
  bool forward = true;            // direction 0: the source is the foreign text
  bool commaEndsSentence = false; // a comma also closes a sentence part
};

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
  bool IsCapital(unsigned char c) const;
  bool IsWordChar(unsigned char c) const;
  bool EndsPart(unsigned char c) const;  // ':', ';', '…', '—' and the comma with the option
  // The period at q ends an abbreviation (mr., miss., mrs.) or a short one
  // with another period just before it.
  bool IsAbbreviationPeriod(const char* t, int q, int scanStart) const;
  bool NamedAbbreviation(const char* t, int q, int scanStart) const;
  bool FormatChanged(int index, const CTextFormat& reference);

  CSentenceText& text_;
  SentenceOptions options_;
};
