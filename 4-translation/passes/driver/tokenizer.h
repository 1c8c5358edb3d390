#pragma once

#include <string_view>

class CFormatArray;
class CPhraseArray;

// Cutting one sentence into the phrases of the engine's phrase array.

// Mode bits of NextPieceLength.
inline constexpr int kFirstSplitToken = 1;  // the first token of the sentence that reached the cutter
inline constexpr int kFirstPiece = 2;       // the first piece of its token

// Appends one phrase per token or piece of a token of the text, with the
// whitespace of the source around them: the whitespace before a token goes
// to its first phrase, the whitespace after the last token to the last
// phrase (so line ends survive). With flags holding 2 every phrase gets the
// index of the format run that holds its first character, else -1.
void Tokenize(CPhraseArray& phrases, std::string_view text, const CFormatArray* runs, int flags);

// 1 when the token may be cut into pieces; 0 keeps it whole (50 characters
// and more, or more than three isolated delimiters).
int IsSplittableToken(std::string_view token);

// Length of the first piece of the text; 0 for an empty text. Looks the
// candidates up in the main dictionary, so a known word keeps its inner
// punctuation.
int NextPieceLength(CPhraseArray& phrases, std::string_view text, int mode);

// Index of the format run that holds the position, or -1.
int RunIndexAt(const CFormatArray* runs, int flags, int position);
