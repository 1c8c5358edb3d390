#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "1-platform/dbase/dbase.h"

// How the texts of a dictionary entry are laid out in the main table and its
// part table. Texts here are in collation-key form; these functions know
// nothing of tables and touch no letters beyond blanks and "(".

// Characters of a side kept in the main table when a part table exists.
inline constexpr std::size_t kMainPartWidth = 20;
// Longest continuation text stored in one piece.
inline constexpr std::size_t kMaxPieceText = 221;
// The program never fills more of a part record's text than this.
inline constexpr std::size_t kPartTextLimit = 222;
// Highest record number two base-222 characters can hold.
inline constexpr int kMaxPartRecord = 49506;
// Longest side (in collation-key form) an entry may be written with.
inline constexpr std::size_t kMaxSideLength = 254;

// Order codes of the entries that share a Czech headword.
inline constexpr unsigned char kCindAppended = 0xAC;
inline constexpr unsigned char kCindChanged = 0xAE;
// Places 1..224 are stored as place + 31.
inline constexpr int kMaxCindPlace = 224;

struct SplitSide {
  std::string mainPart;
  std::string continuation;  // empty when the whole text fits the main table
};

// Removes blanks (the space character only) at both ends.
std::string_view TrimEntrySpaces(std::string_view text);
std::string_view TrimTrailingBlanks(std::string_view text);

// Splits a side (trimmed first): a "(" among the first 20 characters starts
// the continuation there, so an annotation always goes to the part table;
// otherwise everything after the 20th character is the continuation.
SplitSide SplitMainAndContinuation(std::string_view text);

// Joins a continuation to the text read from the main table: one before "("
// goes after the text with its trailing blanks removed and one blank between
// (no blank when the text is then empty); any other is appended directly.
void JoinContinuation(std::string& text, std::string_view continuation);

// The piece stored for a continuation: its trailing blanks removed, cut to
// 221 characters (220 when the cut would split an escaped key byte),
// preceded by its length plus 32.
std::string BuildPiece(std::string_view continuation);

// The piece text that a position byte names in a part record's text; empty
// when the byte, the length byte or the length lie outside the field.
// fieldWidth is the width of the PART field.
std::string_view PieceAt(std::string_view partText, unsigned char positionByte, std::size_t fieldWidth);

// True when the part text holds exactly this piece (length byte included)
// with its length byte at index position.
bool HoldsPieceAt(std::string_view partText, std::size_t position, std::string_view piece);

// Order code of the member shown at a place of its headword group. Places
// past the last one the byte can hold all share the highest code.
unsigned char CindForPlace(int place);

// The deleted-entries counter kept as decimal text: the leading number of the
// first 10 characters (blanks before it and a sign allowed), 0 when none.
long ParseDeletedCounter(std::string_view text);

// The fields of a main dictionary table with a part table, in their usual
// order; TYPE and CLEN take the widths the data files choose. For the tools
// and tests that write such tables: the program itself only opens them.
std::vector<FIELD4INFO> MainDictionaryFields(int typeWidth = 10, int clenWidth = 10);
