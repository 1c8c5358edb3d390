#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The phrase-rule sub-file as the data builder stores it: int16 count,
// int32 text size, one int32 offset per rule into the text, the rules each
// ended by a NUL, and then a mark saying that every rule passed
// CheckPhraseRule and that they stand in the order SortPhraseRules gives.
// The mark carries a checksum of all before it and of the case folding
// the order was made with: a file changed after it was written, or one
// written without the mark, is checked and sorted when opened.

inline constexpr size_t kStoredRuleMarkBytes = 16;

// The sub-file of `rules` (at most 32767): marked when every rule passes
// CheckPhraseRule (then sorted), else as given and without the mark; six
// zero bytes for none.
std::string EncodeStoredPhraseRules(const std::vector<std::string>& rules);

// Whether `mark` (kStoredRuleMarkBytes read after the text) is the mark of
// this header (6 bytes), offsets and text.
bool HoldsStoredRuleMark(const unsigned char* header, const unsigned char* offsets, size_t offsetBytes,
                         const char* text, size_t textBytes, const unsigned char* mark);
