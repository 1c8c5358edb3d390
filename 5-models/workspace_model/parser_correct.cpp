/*
 * Works out the correction due once a word break has been typed, without editing the text itself.
 * CorrectTypedWord takes the word before the break, asks the lists for a replacement, may
 * capitalise it, and reports one change as an offset and a length. Both word helpers begin by
 * skipping the last character, which is the typed break. The output record is written only when
 * the result is true.
 */
#include "5-models/workspace_model/parser_correct.h"

#include <cstring>

#include "2-foundation/letters.h"

namespace CParserCorrect {

bool IsWordBreak(unsigned char ch) { return ch < 33 || std::strchr("!.;,?:", ch) != nullptr; }

std::string GetLastWord(std::string_view text) {
  const int n = static_cast<int>(text.size());
  if (n <= 1) return {};
  int i = n - 2;
  while (i >= 0 && !IsWordBreak(static_cast<unsigned char>(text[i]))) --i;
  // For "the cat " n is 8 and the scan stops at i = 3, so three characters from 4 give "cat".
  return std::string(text.substr(i + 1, n - 2 - i));
}

// For "etc. the " the text before the typed word is "etc. "; its blanks are dropped and "etc." is
// returned, mark included, as the exception lookup receives it.
std::string GetPreviousSentenceWord(std::string_view text) {
  if (text.empty()) return {};
  // The text before the word being typed.
  int i = static_cast<int>(text.size()) - 2;
  while (i >= 0 && !IsWordBreak(static_cast<unsigned char>(text[i]))) --i;
  std::string_view before = text.substr(0, i < 0 ? 0 : i + 1);
  while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
  if (before.empty() || std::strchr(".!?", before.back()) == nullptr) return {};
  // Its last word with the mark: back over the mark, then to the break.
  int j = static_cast<int>(before.size()) - 2;
  while (j >= 0 && !IsWordBreak(static_cast<unsigned char>(before[j]))) --j;
  return std::string(before.substr(j + 1));
}

}  // namespace CParserCorrect

bool CorrectTypedWord(std::string_view left, const CorrectionAnswers& answers, TypedCorrection& out) {
  if (left.empty() || !CParserCorrect::IsWordBreak(static_cast<unsigned char>(left.back()))) return false;
  const std::string word = CParserCorrect::GetLastWord(left);
  if (word.empty()) return false;
  std::string corrected = answers.ReplaceWord(word);
  if (corrected.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(corrected[0]);
  if (!CParserCorrect::IsWordBreak(first) && !IsUpperChar(first) && answers.IsCapitalizeSentenceOn()) {
    const std::string previous = CParserCorrect::GetPreviousSentenceWord(left);
    // A word that begins the whole text starts a sentence too.
    const bool beginsText = left.size() == word.size() + 1;
    if ((!previous.empty() && !answers.IsFirstLetterException(previous)) || (previous.empty() && beginsText))
      corrected[0] = static_cast<char>(ToUpperChar(first));
  }
  // The comparison follows the capitalising, so a word the lists left alone still counts as
  // changed when only its first letter did.
  if (corrected == word) return false;
  out.start = static_cast<int>(left.size() - 1 - word.size());
  out.length = static_cast<int>(word.size());
  out.text = std::move(corrected);
  return true;
}
