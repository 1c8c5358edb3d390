#pragma once

#include <functional>
#include <string_view>

// Aspect of a Slovak verb from its infinitive (code page 1250), by word
// formation as for Czech: a perfective future is written as the present
// form (pošlem), an imperfective one with "budem" (budem posielať).
//
// Perfective: the unprefixed perfectives of a short list (kúpiť, dať,
// poslať); a verb made of a prefix and a verb of its own (u-robiť,
// vy-mazať, na-písať) or a root that only stands after a prefix (u-ložiť,
// za-pnúť, ná-jsť), unless its ending makes it a secondary imperfective
// (predávať, používať, posielať, zatvárať) or it is one of the prefixed
// imperfectives (rozumieť, poznať, predpokladať). isVerb tells whether a
// word is the infinitive of a known verb.
bool IsPerfectiveSlovakVerb(std::string_view infinitive, const std::function<bool(std::string_view)>& isVerb);

// The same with the lexicon of the Slovak target pair telling which words
// are verbs; the lexicon that was selected before is selected again.
bool IsPerfectiveSlovakVerb(std::string_view infinitive);
