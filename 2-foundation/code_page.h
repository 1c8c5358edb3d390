#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Conversion between UTF-8 and the program's 8-bit code pages, for the
// edges where text comes from or goes to UTF-8 (data sources, the front).
// The code page is named as iconv knows it ("CP1250", "CP1251", "CP1252").
// A character the target lacks, and a malformed input sequence, become '?'.
std::string Utf8ToCodePage(std::string_view utf8, const char* codePage);
std::string CodePageToUtf8(std::string_view text, const char* codePage);

// Text from UTF-8 whose characters the code page lacks (an emoji, a letter
// of another alphabet) keeps them: each stands in the 8-bit text as one of
// the bytes the code page leaves unassigned (bytes no letter table knows,
// so the core passes them through as they are), and the conversion back
// puts the character in its place again. Distinct characters take distinct
// stand-ins while there are enough, so a translation that moves words
// around still brings each back. Text may come in pieces (a UTF-8 sequence
// cut between two pieces is joined); positions count the 8-bit text made
// so far. The text comes back in the output code page (a translation from
// Russian into Czech: CP1251 in, CP1250 out); the stand-ins are bytes both
// pages leave unassigned.
class KeptCharacters {
 public:
  explicit KeptCharacters(const char* codePage, const char* outputCodePage = nullptr);

  // Appends the 8-bit form of the UTF-8 piece to `out`.
  void Encode(std::string_view utf8, std::string& out);
  // Ends the text: a sequence left incomplete becomes '?'.
  void Flush(std::string& out);
  // The UTF-8 form of `text`, which was made from the 8-bit text before
  // position `end`: the characters kept there come back in its stand-ins
  // and are then forgotten.
  std::string Decode(std::string_view text, std::uint64_t end);

  std::uint64_t Position() const { return position_; }
  // How many characters so far the code page could not carry (kept in a
  // stand-in or become '?'): the engine cannot read them as letters.
  std::uint64_t Uncarried() const { return uncarried_; }

 private:
  struct Kept {
    std::uint64_t position;
    unsigned char standIn;
    std::string utf8;
  };
  void EncodeCharacter(std::string_view sequence, std::uint64_t position, std::string& out);
  unsigned char StandInFor(const std::string& utf8);

  std::string codePage_;
  std::string standIns_;                            // the unassigned bytes, in the order taken
  std::string incomplete_;                          // a sequence cut at the end of a piece
  std::vector<Kept> kept_;                          // in text order
  std::unordered_map<std::string, int> converted_;  // a character's byte; -1 when it has none
  std::unordered_map<std::string, unsigned char> standInOf_;
  std::string toUtf8_[256];
  std::uint64_t position_ = 0;
  std::uint64_t uncarried_ = 0;
};
