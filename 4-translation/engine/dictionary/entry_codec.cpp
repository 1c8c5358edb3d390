/*
 * Turns the text of one side of an entry into its stored form and back. For writing,
 * SplitMainAndContinuation cuts the side in two and BuildPiece puts a length byte before the
 * continuation. For reading, PieceAt takes a piece out of a part record's text and
 * JoinContinuation puts it behind the main part again. Length bytes are stored plus 32, so writer
 * and reader must keep the same offset. The functions share no state and leave all table access to
 * their callers.
 */
#include "4-translation/engine/dictionary/entry_codec.h"

#include <algorithm>
#include <limits>

#include "2-foundation/sort_keys.h"

std::string_view TrimEntrySpaces(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

SplitSide SplitMainAndContinuation(std::string_view text) {
  text = TrimEntrySpaces(text);
  std::size_t paren = text.substr(0, std::min(text.size(), kMainPartWidth)).find('(');
  // With "pes (x)" the cut is 4: the main part is "pes " with its blank, which JoinContinuation
  // later trims and replaces by a single one. A "(" at index 0 leaves the main part empty.
  std::size_t cut = paren != std::string_view::npos ? paren : std::min(text.size(), kMainPartWidth);
  return SplitSide{std::string(text.substr(0, cut)), std::string(text.substr(cut))};
}

void JoinContinuation(std::string& text, std::string_view continuation) {
  if (continuation.empty()) return;
  if (continuation.front() == '(') {
    text.resize(TrimTrailingBlanks(text).size());
    if (!text.empty()) text += ' ';
  }
  text += continuation;
}

std::string BuildPiece(std::string_view continuation) {
  std::string_view body = TrimTrailingBlanks(continuation);
  if (body.size() > kMaxPieceText) {
    body = body.substr(0, kMaxPieceText);
    // Never keep an escape without the byte it stands before: the key
    // would not read back.
    if (static_cast<unsigned char>(body.back()) == kSortKeyEscape) body.remove_suffix(1);
  }
  std::string piece;
  piece.reserve(body.size() + 1);
  // At most 221 + 32 = 253, so the sum fits one byte. An empty continuation gives the single byte
  // 32, which PieceAt reads back as empty.
  piece += static_cast<char>(body.size() + 32);
  piece += body;
  return piece;
}

std::string_view PieceAt(std::string_view partText, unsigned char positionByte, std::size_t fieldWidth) {
  // Byte 32 names the piece at the very start: its length byte is at index 0 and its text begins
  // at 1.
  int start = static_cast<int>(positionByte) - 31;  // first character after the length byte
  if (start < 1 || static_cast<std::size_t>(start) >= fieldWidth) return {};
  std::size_t lengthAt = static_cast<std::size_t>(start) - 1;
  if (lengthAt >= partText.size()) return {};
  int length = static_cast<unsigned char>(partText[lengthAt]) - 32;
  if (length < 1 || static_cast<std::size_t>(length) > fieldWidth - 1) return {};
  // lengthAt is below the size, so start is at most the size and this cannot wrap.
  std::size_t available = partText.size() - static_cast<std::size_t>(start);
  return partText.substr(start, std::min(available, static_cast<std::size_t>(length)));
}

bool HoldsPieceAt(std::string_view partText, std::size_t position, std::string_view piece) {
  // substr throws for a position past the end, so the position is tested first.
  return position <= partText.size() && partText.substr(position, piece.size()) == piece;
}

unsigned char CindForPlace(int place) {
  place = std::clamp(place, 1, kMaxCindPlace);
  return static_cast<unsigned char>(place + 31);
}

long ParseDeletedCounter(std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(text.size(), 10));
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Stops before the multiplication could overflow a 32-bit long; the digits read so far stand.
    if (value > (std::numeric_limits<long>::max() - 9) / 10) break;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

std::vector<FIELD4INFO> MainDictionaryFields(int typeWidth, int clenWidth) {
  const int mainWidth = static_cast<int>(kMainPartWidth);
  return {{"ANGL", 'C', mainWidth, 0}, {"CSKY", 'C', mainWidth, 0}, {"RSTA", 'C', 2, 0},
          {"POZA", 'C', 1, 0},         {"RSTC", 'C', 2, 0},         {"POZC", 'C', 1, 0},
          {"LOUP", 'C', 1, 0},         {"TYPE", 'C', typeWidth, 0}, {"CIND", 'C', 1, 0},
          {"CLEN", 'C', clenWidth, 0}};
}
