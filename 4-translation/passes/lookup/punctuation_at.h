#pragma once

class CPhraseArray;

// 1 when i is past the last phrase, or code 0 of phrase i begins with one of
// ".,:;?!()-[]_", the ellipsis, the dashes or the quotation mark; else 0.
// Only the first character counts, not the phrase's features.
int IsPunctuationAt(const CPhraseArray& phrases, int i);
