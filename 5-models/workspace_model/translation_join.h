#pragma once

#include <string>

// What separates a translation from the target text before it. Nothing
// when either side is already blank there; otherwise the target follows
// the source: a paragraph break when the source sentence starts a
// paragraph (or the source text), else one space.
std::string TranslationJoin(char targetBefore, char translationFirst, char sourceBefore);
