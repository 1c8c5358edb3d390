#pragma once

class CFormatArray;
class CTrnEngine;
struct PassTable;

// The sentence driver over a given pass table (TranslateSentence uses the
// active one). 1 when the sentence went through every pass, 0 when one
// failed; the phrase array and the target structure then stay as the
// failing pass left them.
int RunSentencePasses(CTrnEngine* engine, const char* text, CFormatArray* runs, int flags,
                      const PassTable& passes);
