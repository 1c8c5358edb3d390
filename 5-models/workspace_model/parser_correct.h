#pragma once

#include <string>
#include <string_view>

// The editors' word parser for correction while typing. Text is 8-bit; a
// word break is a character below 33 (compared as an unsigned byte) or one
// of "!.;,?:".
namespace CParserCorrect {

bool IsWordBreak(unsigned char ch);
// The word ending just before the last character of the text (the one just
// typed); empty when the text has at most one character or the character
// before the last is a break.
std::string GetLastWord(std::string_view text);
// The last word of the sentence before the word being typed, with its
// closing mark, when that sentence ends in one of ".!?"; else empty.
std::string GetPreviousSentenceWord(std::string_view text);

}  // namespace CParserCorrect

// What the correction lists answer (the editor's automatic correction).
class CorrectionAnswers {
 public:
  virtual ~CorrectionAnswers() = default;
  // The replacement of the word, or the word itself.
  virtual std::string ReplaceWord(std::string_view word) const = 0;
  virtual bool IsCapitalizeSentenceOn() const = 0;
  virtual bool IsFirstLetterException(std::string_view word) const = 0;
};

// A change to the typed text: the `length` bytes at `start` become `text`.
struct TypedCorrection {
  int start = 0;
  int length = 0;
  std::string text;
};

// The correction after a word break was typed: `left` is the text before
// the caret, its last character the one just typed. False when nothing is
// to change. The replacement comes first; then the first letter of a word
// that begins a sentence becomes a capital unless the word before the
// sentence end is an exception (an abbreviation).
bool CorrectTypedWord(std::string_view left, const CorrectionAnswers& answers, TypedCorrection& out);
