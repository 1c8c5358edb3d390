#pragma once

class CPhraseArray;
class CTrnEngine;

// Hands every phrase with its variants to the engine's target structure
// (which it empties first). Variants marked '*', '!' or '#' are raised
// above 10000 on the way, in the phrase too; the phrase after "to" or a
// comma marks its variants "!t"; a case-note state is carried on as '+'.
// Always 0: the driver does not react to it.
int BuildTargetPhrases(CPhraseArray& phrases);

// Reads the generated target variants back into the phrases. A phrase whose
// text a replacement set (replaced flag 1) keeps its own variants unless keep
// is set or its new first variant is an adjective. English: an empty "not"
// before a Czech negated verb keeps only its empty variant. Always 0.
int ReadTargetVariants(CPhraseArray& phrases, int keep);

// Number of variants of target phrase i; 0 where the target structure holds
// no such phrase, so a phrase left without a target keeps its source word.
int TargetVariantsOf(CTrnEngine* engine, int i);
