#pragma once

class CPhrase;
class CPhraseArray;
class CTrnEngine;

// An English particle ("up", "off" ...) a few words after its verb moves
// right behind it when the two form one headword; non-zero when one moved.
int JoinPhrasalVerbParticles(CPhraseArray& phrases);
// "with" after "provide(s)" and "to" after "allow(s)"/"enable(s)" get the
// object markers "(4.p.)" and "(inf.)" when the verb's translation names two
// object cases. Returns 0.
int ApplyProvideWith(CPhraseArray& phrases);
// Variant k's translation read again from its dictionary entry; with t of
// 0 or more, target variant 0 of target phrase t follows.
void RereadVariantTranslation(CPhrase& phrase, int k, CTrnEngine* engine, int t);
