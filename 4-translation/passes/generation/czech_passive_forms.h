#pragma once

#include <string>

// The masculine singular short passive participle of a Czech verb, built
// from its infinitive (code page 1250) by the regular patterns: "-ovat" ->
// "-ován", "-at" -> "-án", "-nout" -> "-nut", "-it" -> "-en"
// with the consonant change before it ("nahradit" -> "nahrazen",
// "odstranit" -> "odstraněn", "pustit" -> "puštěn"). Empty where no regular
// pattern holds ("-ít", "-ci", "-ět"...), so a caller keeps what it had.
std::string ShortPassiveFromInfinitive(const std::string& infinitive);

// The short passive participle of a long one ("odstran\xECn\xFD" ->
// "odstran\xECn", "nainstalovan\xFD" -> "nainstalov\xE1n"), masculine
// singular; empty when the word is no long participle the lexicon or the
// regular shapes know.
std::string ShortPassiveFromLongForm(const std::string& word);
