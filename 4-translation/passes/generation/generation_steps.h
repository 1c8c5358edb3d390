#pragma once

class CPhraseArray;

// The steps that correct the Czech or Slovak words of the first variants
// after every generation, and two word-order and position steps of the
// driver. They edit the phrases' items only; the target structure follows
// at the next regeneration.

// Case forms asked for by the word before (a case digit in the marks or
// classes) and imperatives, through the general correction table.
int ApplyCaseAndImperative(CPhraseArray& phrases);
// Variants marked '&', '/' or '*' take their corrected form, or ('/') the
// dictionary form of the target word.
int CorrectMarkedVariants(CPhraseArray& phrases);
// A translation that begins with an auxiliary ("jsem jedl") gives the
// auxiliary to the German auxiliary phrase that has no translation of its own.
int GenerateAuxiliaryForms(CPhraseArray& phrases);
// Czech prepositions take or lose their vowel by the next word ("v Praze",
// "ve Vídni"). 1 when it wrote back a phrase.
int VocalizePrepositions(CPhraseArray& phrases);
// French, Italian, Spanish: a noun followed by its adjective changes places.
// 1 when it swapped phrases.
int MoveAdjectivesBeforeNouns(CPhraseArray& phrases);
// A phrase whose marked variants fit neither the start, the inside nor the
// end of the sentence where it stands gets a variant that does.
int ApplyPositionMarks(CPhraseArray& phrases);
