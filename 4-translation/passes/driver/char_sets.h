#pragma once

#include <string_view>

// Character sets the tokenizer and the generation steps share (code page
// 1250 bytes). Membership is a plain byte test: never the C library's
// character classes, which know nothing of the upper half of the code page.

// The 28 delimiters that cut pieces off a token, the hyphen included.
inline constexpr std::string_view kPieceDelimiters = ".,;:!?()#$%^&*_+-=|\\{}[]\"<>/";
// The same without the hyphen.
inline constexpr std::string_view kPieceDelimitersNoHyphen = ".,;:!?()#$%^&*_+=|\\{}[]\"<>/";
// Characters that stay inside an address ("www.x.cz", "a/b", "50%").
inline constexpr std::string_view kAddressChars = "@/.%";
// Punctuation inside an address: the piece delimiters less '.', '%' and '/'.
inline constexpr std::string_view kAddressPunctuation = ",;:!?()#$^&*_+-=|\\{}[]\"<>";
// Letters, digits, '$' and '-' of the split test, lower case.
inline constexpr std::string_view kSplitWordChars =
    "0123456789$-a\xE1\xE2\xE3\xE4\xB9"
    "bc\xE8\xE6\xE7"
    "d\xEF\xF0"
    "e\xE9\xEC\xEA\xEB"
    "fghi\xED\xEE"
    "jkl\xE5\xBE\xB3"
    "mn\xF2\xF1"
    "o\xF3\xF4\xF5\xF6"
    "pqr\xE0\xF8"
    "s\x9C\x9A\xBA"
    "t\x9D\xFE"
    "u\xFA\xF9\xFB\xFC"
    "vwxy\xFD"
    "z\x9F\x9E\xBF\xB5\xDF\xFF\xB8";

inline bool IsInSet(std::string_view set, char ch) { return set.find(ch) != std::string_view::npos; }
