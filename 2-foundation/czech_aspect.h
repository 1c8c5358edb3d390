#pragma once

#include <functional>
#include <string_view>

// Aspect of a Czech verb from its infinitive (code page 1250), by word
// formation: a perfective future is written as the present form (koupím),
// an imperfective one with "budu" (budu kupovat).
//
// Perfective: the short list of unprefixed perfectives (koupit, dát, říct)
// and the verbs whose own word formation holds no list (otevřít, ztratit);
// and a verb made of a prefix and a verb of its own (u-dělat, pro-hrát,
// na-psát), unless its ending makes it a secondary imperfective (prodávat,
// používat, zavírat, odpovídat) or it is one of the few prefixed
// imperfectives (rozumět, vypadat). isVerb tells whether a word is the
// infinitive of a known verb.
bool IsPerfectiveCzechVerb(std::string_view infinitive, const std::function<bool(std::string_view)>& isVerb);

// The same with the morphology's Czech lexicon telling which words are
// verbs; the lexicon that was selected before is selected again.
bool IsPerfectiveCzechVerb(std::string_view infinitive);

// Whether the morphology's Czech lexicon knows the word as the infinitive of
// a verb (its base form with the tag V0).
bool IsCzechInfinitive(std::string_view word);
