#pragma once

#include <string>
#include <vector>

#include "6-cli/starter/czech_loan_words.h"
#include "6-cli/starter/romance_forms.h"

// Czech words for French, Spanish and Italian words of international stock
// ("información" "informace", "automatique" "automatický", "configurare"
// "konfigurovat"): the word's stem spelt in Czech letters with the ending
// Czech gives such words, kept only where a Czech word list knows the
// result. A fallback for words no dictionary gives a sense; the check keeps
// out the candidates that are no Czech words.

struct RomanceCognate {
  std::string word;   // UTF-8, the lemma
  std::string czech;  // UTF-8
  char wordClass;     // 'A' noun, 'B' adjective, 'C' verb, 'P' adverb
};

// The Czech candidates (UTF-8) for a lemma (UTF-8, small letters) of class
// `wordClass` ('A', 'B' or 'C'), the likelier first; none when no ending of
// the class fits or the word is too short to tell a loan from a native word.
// Without `plainEndings` only the endings of derived words count ("-ción",
// "-ico", "-ar"), not a bare stem or one vowel, which inflected forms have too.
std::vector<std::string> RomanceCognateCandidates(RomanceLanguage language, const std::string& lemma, char wordClass,
                                                  bool plainEndings = true);

// Whether a word (UTF-8) ends as a derived word of the language may
// ("-ción", "-ico", "-izar"): the only words of the affix rules' many forms
// worth asking for a cognate or verbal noun.
bool HasDerivedEnding(RomanceLanguage language, const std::string& word);

// The cognates of `lemmas` and of `derived` (UTF-8; words a spelling
// dictionary's affix rules make, inflected forms among them, so tried only
// with the endings of derived words): for each, the classes tried verb,
// adjective, noun and the first candidate `czechKnows` accepts taken; an
// adjective's cognate brings its adverb ("automáticamente" "automaticky")
// where Czech knows that too. Words with a capital or a non-letter are
// left out; each word once, as a lemma where it is both.
std::vector<RomanceCognate> RomanceCognates(RomanceLanguage language, const std::vector<std::string>& lemmas,
                                            const std::vector<std::string>& derived, const CzechWordCheck& czechKnows);

// The verbs a verbal noun may come from ("comprobación": "comprobar",
// "vérification": "vérifier", "rimozione": none, "caricamento": "caricare"),
// the likelier first; none for a word of another ending. UTF-8.
std::vector<std::string> RomanceVerbsOfNoun(RomanceLanguage language, const std::string& noun);

// The verbs a present participle used as an adjective may come from
// ("mancante": "mancare", "existente": "existir", "existant": "exister"),
// the likelier first; none for a word of another ending. UTF-8.
std::vector<std::string> RomanceVerbsOfPresentParticiple(RomanceLanguage language, const std::string& word);
