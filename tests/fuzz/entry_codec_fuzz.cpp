// Any bytes as the texts of a dictionary record: a side split into the
// main table's part and its continuation, a continuation stored as a piece
// of a part record and found there again by its position byte, a part
// record's text read at any position byte and width. Pieces read back as
// they were stored, and no read goes past the record's text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "4-translation/engine/dictionary/entry_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const unsigned char positionByte = data[0];
  const size_t fieldWidth = 1 + data[1] % 255;
  const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

  // Any part text at any position: a view inside the text, within the width.
  const std::string_view piece = PieceAt(text, positionByte, fieldWidth);
  if (!piece.empty() &&
      (piece.data() < text.data() || piece.data() + piece.size() > text.data() + text.size()))
    std::abort();
  if (piece.size() > fieldWidth) std::abort();

  // A side split and joined again: the same words, the continuation after
  // the main part.
  const SplitSide side = SplitMainAndContinuation(text);
  if (side.mainPart.size() > kMainPartWidth) std::abort();
  std::string joined = side.mainPart;
  JoinContinuation(joined, side.continuation);
  if (joined.size() > TrimEntrySpaces(text).size() + 1) std::abort();

  // A continuation stored as a piece in a part record and read back.
  const std::string stored = BuildPiece(side.continuation);
  const std::string body = stored.substr(1);
  if (body.size() > kMaxPieceText || static_cast<unsigned char>(stored[0]) != body.size() + 32) std::abort();
  if (!body.empty()) {
    const size_t at = positionByte % 8;  // the piece's length byte
    std::string record(at, ' ');
    record += stored;
    record.resize(kPartTextLimit + 8, ' ');
    if (!HoldsPieceAt(record, at, stored)) std::abort();
    if (PieceAt(record, static_cast<unsigned char>(at + 32), kPartTextLimit + 8) != body) std::abort();
  }
  (void)CindForPlace(static_cast<int>(positionByte) - 16);
  (void)ParseDeletedCounter(text);
  return 0;
}
