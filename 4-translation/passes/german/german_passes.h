#pragma once

class CPhraseArray;

// The German passes of the sentence driver; each does nothing unless the
// source is German and the direction forward.

// Personal and reflexive pronouns translated by the verbs around them; in a
// question the subject pronoun moves to the front. Always 0.
int ResolveGermanPronouns(CPhraseArray& phrases);
// An infinitive joined to its modal verb or its form of "werden" or
// "würde", and moved behind it. Always 0.
int JoinGermanModalInfinitives(CPhraseArray& phrases);
// A masculine or neuter noun after "die" is plural; non-zero when a noun
// was changed.
int ApplyGermanArticleCase(CPhraseArray& phrases);

// The German word lists the passes share (sorted; ended by a null entry).
// The modal forms are listed in the old spelling with "ß" and in the
// current one with "ss".
extern const char* const kGermanModalVerbs[];
extern const char* const kGermanWerdenForms[];
extern const char* const kGermanWuerdeForms[];
