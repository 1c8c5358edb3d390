#pragma once

#include <string>
#include <string_view>

class CPhraseArray;
class CPhrase;
class WordServices;

// English clause rules of the Czech-English direction: what Czech leaves to
// its endings and word order, English says with words and their places.
namespace reverse_clause {

// ", kterÃ½" keeps its comma in the English text ("dog, who").
int KeepClauseCommas(CPhraseArray& phrases);
// A sentence-opening "V", "K", "S", "Z", "U" or "O" is the preposition.
int TranslateOpeningPrepositions(CPhraseArray& phrases);
// "v" before a day of the week is "on", before a clock hour "at".
int TranslateTimePrepositions(CPhraseArray& phrases);
// "kterÃ½" after a thing is "that", after a person "who".
int TranslateRelativePronouns(CPhraseArray& phrases);
// A preposition before "který" or "jenž" is the preposition and "which"
// ("do kterého": into which), "whom" of a person.
int TranslatePrepositionRelatives(CPhraseArray& phrases);
// Whether the relative agrees with the noun after it, which it then
// determines ("v kterém souboru": in which file).
bool IsRelativeDeterminerOf(const CPhrase& relative, const CPhrase& noun);
// "that" after a noun opens a clause without a comma: "the file that ...".
int DropCommasBeforeThat(CPhraseArray& phrases);
// A question's opening "kterÃ½" or "jakÃ½" is "which" or "what" ("KterÃ©
// soubory...?": which files).
int TranslateQuestionDeterminers(CPhraseArray& phrases);
// An untranslated English word with a Czech ending: "commitu" -> "commit".
int TranslateLoanwords(CPhraseArray& phrases);
// An adjective the dictionary lacks, made of a noun, reads as that noun
// ("konfiguraÄnÃ­": configuration).
int TranslateNounAdjectives(CPhraseArray& phrases);
// The pronouns and adverbs in -koli(v): "cokoli" anything, "kdokoli"
// anyone, "kdykoli" any time; opening a clause before a comma: whatever,
// whoever, whenever.
int TranslateKoliWords(CPhraseArray& phrases);
// "prosÃ­m" as "please" is no verb.
int MarkPlease(CPhraseArray& phrases);
// The reflexive "se"/"si" has no English word ("myje se" -> "washes").
int DropReflexives(CPhraseArray& phrases);
// A verb that "se" or "si" makes another verb reads as that verb
// ("podívejte se": look, "pøihlaste se": log in).
int TranslateReflexiveVerbs(CPhraseArray& phrases);
// The English verb in the Czech form's tense and person: "log in" ->
// "logs in", "logged in"; an imperative or infinitive stays the base.
std::string EnglishFormOfCzechVerb(const CPhrase& verb, std::string_view english, bool negated);
// A verb whose Czech preposition English says with another one reads with
// it ("\xE8ekat na": wait for, "pod\xEDvat se na": look at).
int TranslateVerbPrepositions(CPhraseArray& phrases);
// The condition clitic "-li" joined to a verb: "Chcete-li" -> if you want.
int TranslateConditionalLi(CPhraseArray& phrases);
// A sentence that opens with a place and then "být" says what is there:
// "V adresáøi je soubor" -> there is a file in the directory.
int PutPlaceAfterThereIs(CPhraseArray& phrases);
// The conditional: "udÄ›lal bych" -> "I would do", "mÄ›li bychom" -> "we
// should".
int TranslateConditionals(CPhraseArray& phrases);
// A Czech past form reads as the English simple past, not the participle.
int PreferSimplePast(CPhraseArray& phrases);
// A sense that says the future with a third person ("pøijde": will
// arrives) takes the base form after "will".
int MendFutureSenses(CPhraseArray& phrases);
// A sense "I hasn't" ("nemám") is the negated "have" of its pronoun: I
// do not have.
int MendHaveSenses(CPhraseArray& phrases);
// "budu", "nebude": the future auxiliary "will", with "be" before no verb.
int TranslateFutureBe(CPhraseArray& phrases);
// "mÃ­t rÃ¡d": like.
int TranslateLike(CPhraseArray& phrases);
// A negated Czech verb gets "not" or "do not" in English.
int NegateVerbs(CPhraseArray& phrases);
// A pronoun the verb's translation brings ("jsou": they are) goes when a
// noun before the verb is its subject.
int DropDoubledSubjects(CPhraseArray& phrases);
// A subjectless third-person verb gets "he", "she", "it" or "they".
int AddThirdPersonSubject(CPhraseArray& phrases);
// A statement opened by a subjectless present third person singular that
// names no person ("Porovná dva soubory.") says what a command or an
// option does.
bool DescribesWhatItDoes(const CPhraseArray& phrases);
// Such a statement's verbs take the English third person and no pronoun:
// "Zobrazí nápovìdu a skonèí." -> shows help and finishes.
int TranslateDescriptionVerbs(CPhraseArray& phrases);
// "Co dìláš?" asks what one is doing now: what are you doing.
int TranslateWhatDoing(CPhraseArray& phrases);
// After a question word the pronoun's auxiliary comes first: "Kde to je?"
// is where is it.
int InvertAfterQuestionWords(CPhraseArray& phrases);
// A question puts its auxiliary, or "do", before the subject.
int InvertQuestions(CPhraseArray& phrases);
// An object pronoun Czech puts before its verb follows it in English.
int MoveObjectPronouns(CPhraseArray& phrases);
// "svÅ¯j" as the subject's possessive ("my", "his", "their").
int TranslateOwnPossessive(CPhraseArray& phrases);
// English singular nouns take an article where Czech has none; a genitive
// after a noun takes "of".
int AddArticles(CPhraseArray& phrases);
// Nouns English does not count: they take no "a" ("water", "advice").
bool IsUncountable(const std::string& word);
// "a" or "an" as the next word of the finished sentence sounds;
// "n\xECjak\xFD" before a singular noun English counts is "a", else "some".
int AgreeIndefiniteArticles(CPhraseArray& phrases);

// A noun only plural in Czech ("modulÅ¯") takes the English plural.
int TranslatePluralNouns(CPhraseArray& phrases);
// A present Czech spells alike in both numbers takes the plural after a
// plural subject ("Ženy mluví": the women speak).
int AgreeVerbsWithPluralSubjects(CPhraseArray& phrases);
// Czech puts a passive's subject after its verb when it is the news
// ("MusÃ­ bÃ½t zadÃ¡ny dva Å™etÄ›zce"); English puts it first: two strings must
// be given.
int PutLateSubjectsFirst(CPhraseArray& phrases);
// An object put before the verb and a subject after it, as their cases
// tell ("Dopis napsala sestra"), take the English order: the sister wrote
// the letter.
int PutFrontedObjectsAfterVerbs(CPhraseArray& phrases);
// A short passive participle reads as the English one ("je podporovÃ¡no":
// is supported).
int TranslatePassiveParticiples(CPhraseArray& phrases);
// A sentence closed by a full stop or an exclamation mark; a message
// without one is a label.
bool ClosesWithStop(const CPhraseArray& phrases);
// "v roce 2010", "roku 2010": in 2010.
int TranslateYearDates(CPhraseArray& phrases);
// The instrumental after a passive participle at i names its doer: "by".
void NameThePassiveDoer(CPhraseArray& phrases, int i);
// "ti" by its verb is the dative "you", not "these".
int TranslateDativeYou(CPhraseArray& phrases);
// "moci", "muset", "smÄ›t": can, must, may, with their past and negation.
int TranslateModals(CPhraseArray& phrases);
// A thing's verb with "se" is the English passive ("soubor se pÅ™eskoÄÃ­":
// the file is skipped).
int TranslateReflexivePassives(CPhraseArray& phrases);
// A message that opens with a verb, "se" and the thing the verb acts on,
// with no closing stop, says what is going on ("KopÃ­rujÃ­ se soubory":
// copying files).
int TranslateOngoingMessages(CPhraseArray& phrases);
// A line with no closing stop that opens with a present of the first person
// singular reports what the program does or cannot do ("Kontroluji verze":
// checking versions; "Nemohu ÄÃ­st soubor": cannot read the file).
int TranslateFirstPersonReports(CPhraseArray& phrases);
// A word form's sense that is a form of its dictionary form's first meaning
// goes first ("balÃ­ky": packages, not bales).
int PreferLemmaFirstMeanings(CPhraseArray& phrases);
// A singular noun form given the sense of another form's entry in the
// plural ("po\xE8\xEDta\xE8""em" from "po\xE8\xEDta\xE8""e": the computers) takes its
// singular, without the entry's article.
int TakeSingularOfPluralFormSenses(CPhraseArray& phrases);
// A question asking yes or no about what "být" places puts the subject
// before the place ("Je tady nìkdo?": is anybody here).
int PutPlaceAfterAskedSubject(CPhraseArray& phrases);
// A question asking yes or no asks with "anybody", "anything", "anywhere".
int AskWithAnyWords(CPhraseArray& phrases);
// A past after "už", "právì" or "nikdy" reads as the present perfect ("I have
// just eaten").
int TranslatePresentPerfects(CPhraseArray& phrases);
// The first English word of the dictionary form's first sense; empty when
// the dictionary has no entry of that very word. `noun` tells whether the
// sense is marked as a noun.
std::string FirstMeaningOf(WordServices& services, const std::string& lemma, bool* noun = nullptr);
// A short passive participle the dictionary lacks ("napsán", "nenalezena")
// reads through its verb's first meaning: written, not found; a negated
// participle's sense "not-found" is written apart.
int TranslateUnknownParticiples(CPhraseArray& phrases);
// "nebyl" before a passive participle is "was not" ("Balík nebyl nalezen":
// the package was not found), not the perfect a sense gives.
int TranslatePastPassiveBe(CPhraseArray& phrases);
// A passive participle whose own entry has another word's senses reads as
// its verb's first meaning ("zadán": entered).
int TakeVerbSensesOfParticiples(CPhraseArray& phrases);
// A demonstrative takes the English one of its number ("toto": this, not
// these), where its senses offer it.
int AgreeDemonstrativeNumber(CPhraseArray& phrases);
// A perfective verb's present is the English future in a sentence closed by
// a stop ("SmaÅ¾u soubor.": I will delete the file).
int TranslatePerfectiveFutures(CPhraseArray& phrases);
// "nelze" and "nepodaÅ™ilo se" before an infinitive: cannot, could not; with
// the infinitive's object before them, the passive ("cannot be opened").
int TranslateInability(CPhraseArray& phrases);
// "kter\xFD se m\xE1 instalovat", what is to be done to the noun before it:
// the English infinitive after the noun (the package to install).
int TranslateRelativeInfinitives(CPhraseArray& phrases);
// "byla", "byly": "was" or "were" by the subject's number.
int AgreePastBe(CPhraseArray& phrases);
// One negation in English where Czech negates each word: "nikdo nic
// nevidÄ›l" is nobody saw anything.
int TranslateNegativeWords(CPhraseArray& phrases);
// "již" or "už" beside a negated verb: "no longer" ("se již nepoužívá":
// is no longer used).
int TranslateNoLonger(CPhraseArray& phrases);
// A verbal noun after "pÅ™i" or "pro" reads as the English -ing form, with
// its genitive as the object ("pÅ™i ÄtenÃ­ souboru": while reading the file).
int TranslateVerbalNouns(CPhraseArray& phrases);
// "please" after a command goes before it.
int PutPleaseFirst(CPhraseArray& phrases);
// A name in capitals after a noun goes before it ("obr\xE1zek TIFF": the TIFF
// image).
int PutCapitalNamesBeforeNouns(CPhraseArray& phrases);
// A word of two to eight capitals and digits, opening with a capital
// ("TIFF", "MP3").
bool IsCapitalsName(std::string_view word);
// The head word of a noun's English text: its first word, or the word after
// a capitals name put before it ("TIFF image": image).
std::string NounHeadWord(const std::string& text);
// An infinitive after a verb, noun or adjective takes "to" ("want to
// continue"); after a modal it stays bare.
int AddInfinitiveTo(CPhraseArray& phrases);

// A subject pronoun goes before "never", "already", "just" and their kind.
int PutSubjectsBeforeAdverbs(CPhraseArray& phrases);
// "jeho", "jejÃ­", "jejich" before a noun: "his", "her", "their".
int TranslateThirdPersonPossessives(CPhraseArray& phrases);
// A question whose subject is a noun asks with "do", "does" or "did".
int AskWithDo(CPhraseArray& phrases);
// A verb at a clause's end after its object goes before it: "mÅ¯Å¾ete tento
// krok pÅ™eskoÄit" -> you can skip this step, "balÃ­k nainstalujte" ->
// install the package.
int PutFinalVerbsBeforeObjects(CPhraseArray& phrases);
// A word left out before a mark that joins its word ("sleep .") takes its
// blank with it.
int TidyBlanks(CPhraseArray& phrases);

// "je", "byl", "bude" and their negations: a singular form of "být".
bool IsSingularBe(const std::string& czech);
// A statement opened by "je to" says "it is" ("Je to pes.": it is a dog).
int PutItBeforeBe(CPhraseArray& phrases);
// "it's", "where's" for a Czech "je" are written out: it is, where is.
int ExpandIsContractions(CPhraseArray& phrases);
// A comma before "\x9Ee" as "that" goes: English sets none before a clause
// of what is said or thought.
int DropCommasBeforeThatClauses(CPhraseArray& phrases);
// A clause that opens with an impersonal verb ("Zd\xE1 se, \x9Ee": it seems
// that) or with "b\xFDt" and an adjective before an infinitive ("Je nutn\xE9
// zadat": it is necessary to enter) takes "it".
int AddItToImpersonalClauses(CPhraseArray& phrases);
// A conjunction, a form of "b\xFDt" and a predicate closing the clause
// ("proto\x9Ee nen\xED m\xEDstn\xED"): English says the subject, it or they.
int AddSubjectsAfterConjunctions(CPhraseArray& phrases);
// "do\x9Alo k" and a noun: the noun occurred ("Do\x9Alo k chyb\xEC": an error
// occurred), put first when an adverbial opened the sentence.
int TranslateOccurrences(CPhraseArray& phrases);

// "existuje" opening its clause: "there is" or "there are", its subject
// after it ("Existuje nová verze": there is a new version).
int TranslateThereIs(CPhraseArray& phrases);

// The -ing form of an English verb, as the English lexicon spells it
// ("search": searching, "write": writing, "stop": stopping); empty when the
// lexicon knows no such form of the word.
std::string IngForm(const std::string& verb);
// "a" or "an" by the sound of the next word's spelling.
std::string IndefiniteArticle(const std::string& word);

}  // namespace reverse_clause
