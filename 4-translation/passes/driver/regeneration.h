#pragma once

class CTrnEngine;
struct PassTable;

// The regeneration shared by the driver and the user-change routines: the
// synthesis unless g_bNoSynthesis is set, the read-back of the target
// variants and the generation steps. Lets exceptions through; its callers
// catch them.
void RegenerateCore(CTrnEngine* engine, int keep, const PassTable& passes);

// The passes' way to choose a variant without regenerating: target variant
// a - 1 of phrase i becomes the first one (under the guard of
// ApplyVariantChoice); the phrase's own items stay in their order.
void ChoosePhraseVariant(CTrnEngine* engine, int a, int i);
