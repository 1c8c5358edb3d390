#pragma once

class CPhraseArray;

// The word-class selection passes: each chooses among the variants of words
// by their classes, their dictionary markers and their neighbours, and
// returns 1 when it changed a variant. None runs in the reverse direction.

// Variants constrained by the markers of the word before (and English "-ed"
// words without parser readings).
int SelectVerbPatterns(CPhraseArray& phrases);
// Adjective/noun and verb/adjective readings around runs, numbers and
// articles; coordinating conjunctions marked as particles.
int SelectCoordinatedClasses(CPhraseArray& phrases);
// -ing words after nouns, words after pronouns and modal verbs (only
// without parser readings).
int SelectIngForms(CPhraseArray& phrases);
// Noun, adjective and verb readings settled clause by clause. The mode has
// no effect.
int SelectWordClasses(CPhraseArray& phrases, int mode);
// Variants whose context code's condition on the neighbours holds.
int SelectClassesByContext(CPhraseArray& phrases);
// Variants brought into line with the parser's readings: object "her",
// premodifier numbers, and the classes the readings call for (English with
// the dependency parser only).
int SelectByParseTags(CPhraseArray& phrases);
// With "TOOLS"/"DVOJICE" set: the translations of the words around each noun
// (adjectives and verbs before it, verbs after it) chosen by how often they
// occur together with the noun's translation.
int SelectWordPairs(CPhraseArray& phrases);
