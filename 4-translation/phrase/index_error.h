#pragma once

#include <stdexcept>
#include <string>

// Raised by the array-style accessors of the phrase model and the target
// structures for an index outside the array; the accessor changes nothing.
class PhraseIndexError : public std::out_of_range {
 public:
  explicit PhraseIndexError(const std::string& what) : std::out_of_range(what) {}
};

[[noreturn]] void ThrowIndexError(long long index, long long count, const char* what);

// Throws PhraseIndexError unless 0 <= index < count. The check is inline, on
// every access of the passes; the message is built out of line.
inline void CheckIndex(long long index, long long count, const char* what) {
  if (index < 0 || index >= count) [[unlikely]]
    ThrowIndexError(index, count, what);
}
