#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CPhrase;
class CPhraseArray;
class WordServices;

// The French, Spanish and Italian verb pass of the sentence driver; it does
// nothing unless the source is one of them and the direction forward.

// Gives each finite verb the person and number its ending carries (Romance
// drops the subject pronoun Czech drops too), joins "no"/"non"/"ne ... pas"
// to the verb as its negation, makes the compound past of "have" and a
// participle a Czech past, "was/has been" and a participle a passive, and
// turns the fixed "cannot" openings into "nelze"/"nepodařilo se". Always 0.
int ResolveRomanceVerbs(CPhraseArray& phrases);

// Cuts a French or Italian word with an elided first word ("l'état",
// "d'un", "dell'archivio") into its two words, unless the lexicon has the
// whole word; in French, Spanish and Italian also a word joined to its
// number ("FICHERO1") into the word and the number. Nothing for other
// sources.
void SplitRomanceElisions(CPhraseArray& phrases);

namespace romance {

enum class Language { kFrench, kSpanish, kItalian };

// Person (feature bits 0x8000, 0x10000, 0x20000) and number (0x200, 0x400)
// of a finite verb form read from its ending, lower-case and in the
// language's code page; the third person singular when the ending says
// nothing else.
uint32_t PersonOfEnding(Language language, const std::string& form);

// The person and number of a form of "have" used as the auxiliary of the
// compound past ("ha", "avons", "hanno"); 0 when the word is none.
uint32_t PersonOfHave(Language language, const std::string& word);

// The person and number of a form of "be" ("es", "sont", "è"); 0 when the
// word is none. Spanish "estar" counts.
uint32_t PersonOfBe(Language language, const std::string& word);

// The person and number of a future of "be" ("será", "seront", "sarò"),
// Spanish "estar" included ("estaré"); 0 when the word is none.
uint32_t PersonOfFutureBe(Language language, const std::string& word);

// A past participle by its ending ("parlé", "hablado", "parlato"); its
// number and gender bits as the source spells them go to `agreement`.
bool IsParticipleForm(Language language, const std::string& word, uint32_t& agreement);

// The participle of "be" that makes a compound passive ("été", "sido",
// "stato").
bool IsBeenParticiple(Language language, const std::string& word);

// The participle of a verb whose compound past is made with "be" ("arriv�e",
// "survenu", "arrivati", "successo"); Spanish has none.
bool IsPastWithBe(Language language, const std::string& word);

// A simple past of "be" ("fue", "fueron", "fut", "furent", "fu", "furono"):
// with a participle an event, not a state.
bool IsPreteriteOfBe(Language language, const std::string& word);

// The infinitive of "be" ("ser", "être", "essere").
bool IsBeInfinitive(Language language, const std::string& word);

// A definite or indefinite article, singular or plural ("le", "unos", "gli").
bool IsArticle(Language language, const std::string& word);

// A possessive determiner before its noun ("su", "votre", "suoi"); not
// French "leur", which is also the pronoun "to them".
bool IsPossessiveDeterminer(Language language, const std::string& word);

// A preposition that takes a noun, not a verb form, after it ("con",
// "avec", "senza"); "de", "a", "en" and their like, which also open an
// infinitive or a gerund, are none.
bool IsPlainPreposition(Language language, const std::string& word);

// A subject pronoun ("je", "yo", "io"...).
bool IsSubjectPronoun(Language language, const std::string& word);

// An unstressed object or reflexive pronoun that stands between the
// negation and the verb ("se", "le", "lo", "ne"...).
bool IsCliticPronoun(Language language, const std::string& word);

// Makes a possessive of the clause's subject the Czech reflexive
// possessive ("son", "su", "suo" after a verb of the third person; "votre",
// "vuestro", "vostro" after one of the second plural); before the clause's
// verb it stays.
void UseOwnPossessives(CPhraseArray& phrases, Language language);

// The infinitive the analysis names for a verb form ("lire" of "lit"),
// lower-case; empty when it names none.
std::string InfinitiveOfForm(Language language, const CPhrase& phrase);

// Whether the dictionary answered a word with the entry of a headword
// other than its infinitive, of which the word is no noun's or adjective's
// form ("sale", a present of "salir": the entry of "sal", salt).
bool SensesOfAnotherVerbForm(Language language, const CPhrase& phrase);

// Adds the verb senses of that infinitive's own entry to the phrase, below
// the senses it has; false when there are none (or no services).
bool AddInfinitiveVerbSenses(Language language, CPhrase& phrase, WordServices* services);

// A relative pronoun after a noun ("que", "che") whose clause has a
// subject of its own is its object: the Czech accusative of "který" in the
// noun's gender and number, after a comma.
void GiveObjectRelativesTheirCase(CPhraseArray& phrases, Language language);

// An Italian noun spelt alike in both numbers ("file", "citt\xE0") after a
// plural article, determiner or number ("i file", "tre citt\xE0") is
// plural; nothing for the other languages.
void GiveInvariableNounsTheirNumber(CPhraseArray& phrases, Language language);

// A noun entry of several words marked plural ("mots de passe") is plural.
void GiveMarkedEntriesTheirNumber(CPhraseArray& phrases);

// A demonstrative opening its clause before the third person singular of
// "be" ("Questa \xE8", "Ce n'est pas") is the Czech subject "to".
void SayDemonstrativeSubjects(CPhraseArray& phrases, Language language);

// The indefinite article after "at least" or "only" ("al menos una",
// "au moins une", "solo una") is the Czech numeral "jeden", which agrees
// with its noun.
void SayCountedOne(CPhraseArray& phrases, Language language);

// The length of the elided word and its apostrophe at the start of `word`
// ("l'" of "l'état", "dell'" of "dell'archivio"); 0 when there is none or
// nothing follows it.
size_t ElisionLength(Language language, const std::string& word);

}  // namespace romance
