#pragma once

#include <string_view>

// Where sentences begin and end in an 8-bit text: the one set of cutting
// rules behind the source editor's translation commands and the plain-text
// translation of the command line. Positions are indices of the text; every
// scan stays within kMaxSentenceLength characters of where it starts, so
// cutting a long text costs linear time.
//
// A sentence ends after a closing mark ('.', '?', '!', '…', '•' and '_') when
// a capital, a digit or '(' follows; right after a mark that ends a part
// (':', ';', '…', '—', and ',' when asked); at an empty line; and at a line
// break that no lower-case word continues. A blank after the end belongs to
// the sentence. A period ends nothing after "Mr", "Miss" or "Mrs", with
// another period close before it ("e.g.") or between two digits ("3.5");
// quotes and closing brackets end nothing by themselves, only with the
// mark before them. A sentence that reaches the length bound inside a word
// is cut at its last blank instead.

inline constexpr int kMaxSentenceLength = 1000;

// End codes of ScanSentenceEnd.
inline constexpr int kEndByText = 0;
inline constexpr int kEndByFormat = 1;
inline constexpr int kEndByMark = 2;

struct SentenceCutOptions {
  int languageIndex = 2;           // the letter tables of the source language
  bool forward = true;             // direction 0: the source is the foreign text
  bool commaEndsSentence = false;  // a comma also closes a sentence part
};

// The formats of the text, for a cut that respects format changes (a bold
// word, a centred paragraph). Indices are those of the text.
class SentenceFormats {
 public:
  virtual ~SentenceFormats() = default;
  // Makes the format at `index` the one later ones are compared with.
  virtual void SetReference(int index) = 0;
  // Whether the format at `index` differs from the reference.
  virtual bool DiffersFromReference(int index) = 0;
  // Whether the formats at two indices differ.
  virtual bool Differ(int a, int b) = 0;
};

// The end of the sentence that begins at `position`; returns the end code.
// Without `formats` the format changes are not looked at.
int ScanSentenceEnd(std::string_view text, int position, const SentenceCutOptions& options, int& end,
                    SentenceFormats* formats = nullptr);

// The start of the sentence that holds `position`, looking back to the
// previous mark (with formats, forward from a tab or control character).
void ScanSentenceStart(std::string_view text, int position, const SentenceCutOptions& options, int& start,
                       SentenceFormats* formats = nullptr);

// The capital that begins the sentence before `position`; `start` holds
// the caller's default on entry and is left when none is found.
void ScanSentenceStartBackward(std::string_view text, int position, const SentenceCutOptions& options,
                               int& start, SentenceFormats* formats = nullptr);
