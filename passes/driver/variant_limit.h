#pragma once

// The number of alternatives kept per phrase; the sentence driver sets it
// from the engine at the start of every sentence.
extern int g_nVariantLimit;
