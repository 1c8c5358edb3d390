#pragma once

#include <string>

class CPhraseArray;

// The English structure passes that settle verb forms, clause commas and
// the reverse-direction word forms. Each returns 1 when it changed a phrase
// (the reverse-direction pass and the "be" and reflexive passes report
// nothing the driver uses) and does nothing in a direction or for a source
// it does not serve.

// -ing words: gerund, continuous verb group (tense and negation marks in the
// classes, "be" and "not" blanked) or the genitive note near the end.
int ResolveEnglishVerbGroups(CPhraseArray& phrases);
// Parser readings to synthesis marks: infinitive, premodifier, imperative,
// past, relative pronoun, third person singular.
int ApplyTenseAndMood(CPhraseArray& phrases);
// "would" and the verb after it, perfect auxiliaries, inverted questions.
int ApplyInfinitivesAndParticiples(CPhraseArray& phrases);
// A sentence-initial do-question auxiliary.
int ApplyDoAuxiliary(CPhraseArray& phrases);
// Kept for the driver's sequence; no input reaches its rule.
int SelectEdVerbs(CPhraseArray& phrases);
// The form of "být" agreeing with the English form of "be".
int TranslateBeForms(CPhraseArray& phrases);
// "se"/"si" moved in front of a verb after a content word.
int PlaceReflexives(CPhraseArray& phrases);
// " , že" after verbs of saying, ", který" after nouns before a clause.
int InsertClauseCommas(CPhraseArray& phrases);
// "that" as "že", "to", "který" or "ten".
int TranslateThat(CPhraseArray& phrases);
// "There is X in PLACE": the place moved before "there" (Czech says it first).
int MovePlaceBeforeThereIs(CPhraseArray& phrases);
// The verb or adjective sense of a clause-initial word.
int SelectNounOrVerb(CPhraseArray& phrases);
// "no" before a noun or an adjective: the determiner "žádný".
int ChooseNegativeDeterminers(CPhraseArray& phrases);
// "do" without another verb after it in its clause: the verb "dělat".
int ChooseMainVerbDo(CPhraseArray& phrases);
// Target word forms from the inflected-forms table's form codes.
int ApplyReverseDirection(CPhraseArray& phrases);

// 1 when the text begins with a past-tense auxiliary of the target language
// ("jsem ", "jsi ", ...; Slovak "som ", "si ", ...).
int StartsWithPastAuxiliary(const std::string& text);
