#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CPhrase;
class CPhraseArray;
class WordServices;

// What the word-level pass carries from one rule group to the next.
struct WordRuleState {
  CPhraseArray& phrases;
  WordServices* services;  // null without an open dictionary
  int flag = 0;            // the letter-table flag: 1 for a Russian source
  int pendingTitle = 0;    // 1 a masculine, 2 a feminine name may follow
  int i = 0;               // the current phrase
  std::string titleWord;
  std::vector<std::string> nextCodes;  // " " and the first letters of each code of phrase i+1
  int auxiliaryCount = 0;
  int codeLimit = 0;
};

// The German number word cut into number words (joined by the byte 0x01),
// units after their tens as Czech and Slovak say them; 0 when the word is
// not made of number words.
int SplitGermanNumber(const std::string& word, std::string& pieces);

// A record of which rule group ran on which phrase, for checking the order
// of the pass; null (the default) records nothing.
struct WordRuleStep {
  int phrase;
  int step;
};
void SetWordRuleStepLog(std::vector<WordRuleStep>* log);
void LogWordRuleStep(const WordRuleState& state, int step);

// 1 when a word may be split into two known words.
int IsSplitCandidate(int i, const std::string& languageCode, const std::string& word);
// How many letters join the parts of a German compound.
int GermanLinkLength(const std::string& word);

// The rule groups of the word-level pass; each answers true when it settled
// the phrase and the loop goes on with the next one.
bool ApplyLetterSymbols(WordRuleState& state);
bool ApplyWholeToken(WordRuleState& state);
bool ApplyNameAfterTitle(WordRuleState& state);
void BuildNextCodes(WordRuleState& state, int length);
void LookupPhraseCodes(WordRuleState& state);
void ApplyNamesTable(WordRuleState& state);
void ApplyUntranslated(WordRuleState& state);
void ApplyCapitals(WordRuleState& state);
void ApplyTitles(WordRuleState& state);
void ApplyGermanNumbers(WordRuleState& state);
void ApplySimilarWords(WordRuleState& state);
void ApplyWordSplit(WordRuleState& state);
void ApplyGermanSplit(WordRuleState& state);
void ApplyPhrasalVerbPronoun(WordRuleState& state);
void ApplyEnglishEndings(WordRuleState& state);
void ApplyEnglishFinalS(WordRuleState& state);
void ApplyGermanModalParticiple(WordRuleState& state);
void ApplyGermanSeparableParticle(WordRuleState& state);
void ApplyGermanPerfect(WordRuleState& state);
void ApplyGermanZu(WordRuleState& state);
// A finite verb form read as its homograph ("weiß" "bílý") right after the
// subject pronoun it agrees with ("ich weiß") takes its verb's senses.
void ApplyGermanVerbAfterPronoun(WordRuleState& state);
// A clause-opening form in -e with the object of a command after it
// ("Speichere die Datei") is the imperative of "du".
void ApplyGermanDuImperative(WordRuleState& state);
// A masculine or neuter noun whose plural is spelled like its singular
// ("Fehler") turns plural after a plural determiner or number, or before a
// plural verb.
void ApplyGermanZeroPlural(WordRuleState& state);
// "den Namen": a masculine noun in -e with -n after "den" is the
// accusative singular, not the plural its spelling shares.
void ApplyGermanWeakNoun(WordRuleState& state);
// "in die Datei": a preposition of place before an accusative takes its
// sense of direction ("do souboru").
void ApplyGermanPrepositionCase(WordRuleState& state);
// "zu" before an adjective, adverb or quantity that no noun follows says
// "too" ("zu lang": "příliš dlouhý").
void ApplyGermanZuDegree(WordRuleState& state);
// "ein" after a word that counts ("mindestens eine Datei") is the number
// "jeden".
void ApplyGermanCountedEin(WordRuleState& state);
// "das", "dies", "dieses" or "diese" with no noun after it ("Das ist gut",
// "Öffnen Sie das") is the pronoun "to".
void ApplyGermanDemonstrativePronoun(WordRuleState& state);
// The infinitive of a German past participle ("ausgeschaltet":
// "ausschalten"), also of one the lexicon lacks whose separable particle
// stands before a participle it knows ("heruntergeladen": "herunterladen");
// empty for no participle.
std::string GermanParticipleInfinitive(const std::string& word);
// Reads such a form as the participle of its verb.
void ApplyGermanParticiple(WordRuleState& state);
// A participle with an adjective's ending before its noun ("die geänderte
// Datei") says the Czech passive adjective of its verb ("změněný soubor").
void ApplyGermanParticipleAdjective(WordRuleState& state);
// The word at i is a participle before its noun that says a Czech passive
// adjective ("gespeicherte Dateien": "ulo�en� soubory").
bool IsGermanAttributiveParticiple(WordServices* services, CPhraseArray& phrases, int i);
// A capitalised infinitive after an article or a preposition ("zum
// Festlegen") is a noun: the Czech verbal noun of its verb ("k ur�en�").
void ApplyGermanNominalisedInfinitive(WordRuleState& state);
// A word with an adjective's ending before its noun that the lexicon reads
// as an adjective takes its lemma's adjective senses ("lange Optionen":
// "dlouh� volby", not the adverb "dlouho").
void ApplyGermanAttributiveAdjective(WordRuleState& state);
// "nicht" before a declined adjective before its noun is written into the
// Czech adjective ("nicht leere Dateien": "nepr�zdn� soubory").
bool IsGermanAttributiveAdjective(CPhraseArray& phrases, int i);
void ApplyGermanNegatedAdjective(WordRuleState& state);
// An uninflected adjective right before a verb form is the Czech adverb
// ("korrekt definiert": "spr�vn� definovan�").
void ApplyGermanAdverbialAdjective(WordRuleState& state);
// The Czech adverb of manner of an adjective in its dictionary form
// ("spr�vn�": "spr�vn�"); empty where the rule gives none.
std::string CzechAdverbOfAdjective(const std::string& adjective);
// Gives a form whose first sense is no verb the senses of the verb among its
// lemmas; true when it did.
bool UseLemmaVerbSenses(WordServices* services, CPhrase& phrase);
// "es gibt" as "existuje"; true when phrase i settled such a pair.
bool ApplyGermanEsGibt(CPhraseArray& phrases, int i);
void ApplyRussianVerbs(WordRuleState& state);
// Whether one of the phrase's readings is a Russian past form.
bool HasRussianPastReading(const CPhrase& phrase);
// A past form that reads as a noun too ("стали") after its subject or
// before an infinitive or instrumental takes its verb lemma's senses.
void ApplyRussianVerbHomograph(WordRuleState& state);
// Russian expressions of several words said in Czech as a whole ("по
// умолчанию": "ve výchozím nastavení"), judged at their last word.
void ApplyRussianSetPhrases(WordRuleState& state);
// "это" and "нет" where Russian leaves the present of "быть" out.
void ApplyRussianCopula(WordRuleState& state);
// A short passive participle the lexicon lacks after a form of "быть"
// ("был восстановлен") takes the Czech participle of its verb ("byl obnoven").
void ApplyRussianUnknownShortParticiple(WordRuleState& state);
// The Czech word of the same stock for a Russian loan word the lexicon
// lacks (the verbs in "-irovat'" "-ovat", the adjectives in "-cionnyj"
// "-cni"), code page 1251 in, 1250 out; empty for no such word. `takesNe`
// tells whether a "ne" before it joins it.
std::string CzechOfRussianLoan(const std::string& word, bool& takesNe);
// An untranslated loan word takes that Czech word.
void ApplyRussianLoanWord(WordRuleState& state);
// The Czech ending of a hard adjective for the Russian adjective ending
// `word` ends in (code page 1251 in, 1250 out: "-ogo" "-\xE9ho"), and the
// Russian ending's length; 0 for no adjective ending.
size_t CzechHardAdjectiveEnding(std::string_view word, std::string& czech);
// The same with the soft adjective's ending too ("-ogo": "-\xE9ho", "-\xEDho").
size_t CzechAdjectiveEndings(std::string_view word, std::string& hard, std::string& soft);
// An adjective or participle after its noun and a comma ("biblioteku,
// vyzyvaemuju"): the Czech one agrees with the noun ("knihovnu, vyvolanou").
void ApplyRussianPostposedAdjective(WordRuleState& state);
// "byt'" with an instrumental adjective: the Czech nominative agreeing with
// the subject ("nem\xF9\x9Ee b\xFDt pr\xE1zdn\xE9").
void ApplyRussianPredicateAdjective(WordRuleState& state);
// A long passive participle the lexicon lacks ("obrezannoe") takes the
// Czech long participle of its verb's sense ("o\xF8\xEDznut\xE9").
void ApplyRussianUnknownLongParticiple(WordRuleState& state);
// The gender and number a word the analysis read as a Russian past form
// ("читала") gives its Czech verb, as feature bits, from its ending alone;
// 0 for an ending no past form has.
uint32_t RussianPastAgreement(const std::string& form);
// The gender and number of a Russian short adjective or participle form
// ("пуст", "удалена", "велико") of the adjective `lemma` ("пустой"), as
// feature bits; 0 when the form is no short form of it.
uint32_t RussianShortFormAgreement(const std::string& form, const std::string& lemma);
// Whether a Russian noun form ("файлы", "файлов") of `lemma` ("файл") is
// plural by its ending alone; forms either number may have ("версии") are not.
bool IsRussianPluralNoun(const std::string& form, const std::string& lemma);
// The number of a Russian noun form that reads as a genitive by its ending
// ("файлов": plural, "файла", "системы": singular); 0 for another form.
uint32_t RussianGenitiveNumber(const std::string& form, const std::string& lemma);
// The number of a Russian noun form whose ending reads as the
// instrumental ("учителем", "файлами"); 0 for other endings.
uint32_t RussianInstrumentalNumber(const std::string& form, const std::string& lemma);
// The number of a Russian noun form whose ending reads as the dative alone
// ("пользователю", "окну", "файлам"); 0 for other endings (a feminine's
// "-е", "-и" is the locative or genitive as well).
uint32_t RussianDativeNumber(const std::string& form, const std::string& lemma);
// Whether a Russian noun form can only be the nominative: the lemma itself
// ending in "-а" or "-я" ("ошибка", whose accusative is "ошибку").
bool IsRussianNominativeOnly(const std::string& form, const std::string& lemma);
void ApplyRussianNounNumber(WordRuleState& state);
// A Russian adjective's plural that is also a noun, with nothing after it to
// agree with, is looked up as the noun ("data").
void ApplyRussianNounOfAdjective(WordRuleState& state);
// "все" before a plural noun agrees with the Czech noun's gender ("všechny
// soubory").
void ApplyRussianAllAgreement(WordRuleState& state);
// "дома" after a verb of being or staying: "doma".
void ApplyRussianAtHome(WordRuleState& state);
// Whether a Russian noun form right after a preposition is its accusative
// by its ending ("файл", "папку", "файлы"), as no preposition takes the
// nominative.
bool IsRussianAccusativeAfterPreposition(const std::string& form, const std::string& lemma);
// A Russian gerund by its ending: "-я", "-а" after a hushing consonant
// (with "-сь"), at the same time as the main verb; "-в", "-вши", "-вшись"
// after a vowel, before it.
enum class RussianGerund { kNone, kWhile, kBefore };
RussianGerund RussianGerundOf(const std::string& form);
// A gerund as "při"/"po" and the Czech verbal noun of its verb.
void ApplyRussianGerund(WordRuleState& state);
// The Czech sense of "на", "за", "в" before an accusative: "na"/"za" with
// the accusative, "do" for "в".
void ApplyRussianPrepositionCase(WordRuleState& state);
// The number of a Russian present form of the third person by its ending
// ("читает" singular, "читают" plural, also with "-ся"); 0 for another.
uint32_t RussianPresentThirdPerson(const std::string& form);
// A Russian polite imperative by its ending ("-йте", "-ите", "-ьте", also
// with "-сь"); the present's "вы говорите" shares "-ите".
bool IsRussianPoliteImperative(const std::string& form);
// A Russian infinitive ("-ть", "-ти", "-чь", also with "-ся" or "-сь").
bool IsRussianInfinitive(const std::string& form);

// Parts of the code look-up that the fallback rules repeat: the marks of a
// word that may begin a headword of several words with the next phrase.
void MarkMultiWordCode(WordRuleState& state, int k, const std::string& word);
void MarkNotFoundCode(CPhrase& phrase, int k, const std::string& word, const std::string& headword);
