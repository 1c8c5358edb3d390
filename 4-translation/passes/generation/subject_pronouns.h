#pragma once

class CPhraseArray;

// Czech leaves out a subject pronoun whose finite verb carries its person
// ("Ona nese tašku." -> "Nese tašku."): a nominative personal pronoun next to
// a verb form of its person and number loses its translation, unless
// coordination, a focus particle or a comparison stresses it. A past or
// conditional auxiliary that opened the clause behind the pronoun moves to
// the second place ("Já jsem četl" -> "Četl jsem"). The conditional behind "aby" or
// "kdyby" then joins it (JoinConditionalToConjunctions). 1 when it changed
// one.
int DropSubjectPronouns(CPhraseArray& phrases);

// An English object pronoun right after its verb takes the case the verb's
// entry governs, the accusative when it names none, in the short form a
// Czech object takes ("helps him" -> "pomáhá mu", "will call you" -> "zavolá
// tě", "is afraid of them" -> "bojí se jich"). A short object pronoun after
// an infinitive that hangs on a finite verb then goes second in its clause
// ("Kde mohu stáhnout to?" -> "Kde to mohu stáhnout?"). 1 when it changed one.
int PutObjectPronounsInCase(CPhraseArray& phrases);
