#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The two-word beginnings of a dictionary's multi-word headwords in one
// direction, so that the look-ups that grow a unit word by word can stop
// where no headword starts. A beginning is kept as a 64-bit hash of its
// fold: a hash missing from the set proves that no headword begins so; one
// found proves nothing, and the text is looked up as before.
//
// The fold is coarser than every comparison the look-ups make between a
// text and a headword: ASCII capitals are lowered, and 's', 'S' and every
// byte from 0x80 up are one class whose runs count as one byte. "ß" and
// "ss", "ё" and "е", and the two cases of any code page's letters then fold
// alike, as long as the case maps keep ASCII letters in ASCII and other
// bytes above 0x7F (CaseMapsKeepUnitStartFold).

// The hash of TEXT's fold up to its second blank; false when TEXT has no
// blank at all (the set says nothing of single words).
bool UnitStartHash(std::string_view text, uint64_t& hash);

// UnitStartHash's fold part way through a text, so that texts beginning
// alike ("set up", "set off") fold their common beginning once.
struct UnitStartFold {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a's basis
  unsigned char last = 0;
  int blanks = 0;  // 2: stopped at the second blank, the rest counts for nothing
};
// Folds TEXT on from where FOLD stands.
void FoldUnitStart(UnitStartFold& fold, std::string_view text);
// As UnitStartHash for the text folded so far.
inline bool UnitStartHashOf(const UnitStartFold& fold, uint64_t& hash) {
  if (fold.blanks == 0) return false;
  hash = fold.hash;
  return true;
}

// A headword's beginning cut inside its second word: its first word, the
// blank and at most kUnitBeginningBytes folded bytes more. The set keeps
// these too (marked apart from the two-word hashes), so that a text such
// as "set u" can be ruled out as the beginning of every headword.
inline constexpr int kUnitBeginningBytes = 4;
// The hash of TEXT's fold when TEXT has a blank and at most
// kUnitBeginningBytes folded bytes after its first one; false otherwise
// (the set says nothing of it).
bool UnitBeginningHash(std::string_view text, uint64_t& hash);
// UnitBeginningHash's fold part way through a text, as UnitStartFold.
struct UnitBeginningFold {
  uint64_t hash = UnitStartFold{}.hash;
  unsigned char last = 0;
  int after = -1;  // folded bytes after the first blank; -1 before it
};
// Folds TEXT on from where FOLD stands.
void FoldUnitBeginning(UnitBeginningFold& fold, std::string_view text);
// As UnitBeginningHash for the text folded so far.
bool UnitBeginningHashOf(const UnitBeginningFold& fold, uint64_t& hash);
// Appends the hashes of every beginning of HEADWORD that UnitBeginningHash
// can be asked for.
void AddUnitBeginningHashes(std::string_view headword, std::vector<uint64_t>& hashes);

// True when the selected case maps lower and raise letters within the
// fold's classes.
bool CaseMapsKeepUnitStartFold();

// What a set was made from: it serves only that table read so.
struct UnitStartStamp {
  uint32_t languageIndex = 0;
  uint32_t direction = 0;  // 1: from Czech or Slovak
  uint64_t records = 0;    // the table's record count
  bool operator==(const UnitStartStamp&) const = default;
};

// A set file's bytes for the hashes (any order, repeats allowed).
std::string UnitStartFileBytes(std::vector<uint64_t> hashes, const UnitStartStamp& stamp);

// The set file of a dictionary table in one direction, named as its index
// is: "ENCZ.DBF" has "ENCZ.UST" forward and "CZEN.UST" in reverse.
std::string UnitStartFilePath(const std::string& tablePath, int direction);

class UnitStartSet {
 public:
  // Reads the file in one read. False, with the set empty, when the file is
  // missing, fails the data folder's record, is cut short or malformed, or
  // was made for another table, language or direction.
  bool Load(const std::string& path, const UnitStartStamp& expected);
  // As Load, from the file's bytes.
  bool Parse(std::string_view bytes, const UnitStartStamp& expected);
  bool Loaded() const { return loaded_; }
  const UnitStartStamp& Stamp() const { return stamp_; }
  bool Holds(uint64_t hash) const;
  void Clear();

 private:
  // The count of hashes the header of a file of FILE_BYTES announces, or -1
  // when the header is malformed or made for another table.
  int64_t HeaderCount(std::string_view header, size_t fileBytes, const UnitStartStamp& expected);
  // Takes the COUNT hashes read into hashes_ when they strictly ascend.
  bool TakeHashes(size_t count);
  // Indexes the hashes by their top bits so that a probe searches a few of
  // them: bucket b holds hashes_[bucketStarts_[b] .. bucketStarts_[b + 1]).
  // Also marks the top bits of every hash in a bit table about eight bits a
  // hash: most probes miss, and a clear bit answers them with one read.
  void IndexHashes() const;

  // Not cleared before the file is read into it: read at every start.
  std::unique_ptr<uint64_t[]> hashes_;
  size_t count_ = 0;
  // The index is made once a set has answered enough probes to pay for it:
  // a short text's few probes search all the hashes instead. Like the
  // engine that keeps the set, it serves one thread.
  static constexpr unsigned kProbesBeforeIndex = 256;
  mutable unsigned probes_ = 0;
  mutable std::vector<uint32_t> bucketStarts_;
  mutable int bucketShift_ = 63;
  mutable std::vector<uint64_t> seenBits_;
  mutable int seenShift_ = 63;
  UnitStartStamp stamp_;
  bool loaded_ = false;
};
