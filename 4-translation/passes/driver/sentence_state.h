#pragma once

// Alternatives kept per phrase for the sentence being translated; the driver
// sets it from the engine at the start of every sentence, the word rules and
// the multi-word merging read it.
extern int g_nVariantLimit;
