#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Czech words for Russian words of international stock ("операция"
// "operace", "тривиальный" "triviální", "импортировать" "importovat"): the
// Russian word spelt in Czech letters with the endings the two languages
// give such words, kept only where a Czech word list knows the result. A
// fallback for words no dictionary gives a sense; the spelling check keeps
// out the candidates that are no Czech words.

struct RussianCognate {
  std::string russian;  // UTF-8, the lemma
  std::string czech;    // UTF-8
  char wordClass;       // 'A' noun, 'B' adjective, 'C' verb, 'P' adverb
};

// The Czech candidates (UTF-8) for a Russian lemma (UTF-8, small letters) of
// class `wordClass`, the likelier first; none for a word too short to tell
// a loan from a native word.
std::vector<std::string> RussianCognateCandidates(const std::string& lemma, char wordClass);

// The cognates of `lemmas` (UTF-8, their class from their ending: "-ть" a
// verb, "-ый", "-ий", "-ой" an adjective, else a noun), the first candidate
// `czechKnows` accepts for each (a word and its class); an adjective's cognate brings its adverb
// ("интерактивно" "interaktivně") where Czech knows that too.
std::vector<RussianCognate> RussianCognates(const std::vector<std::string>& lemmas,
                                            const std::function<bool(const std::string&, char)>& czechKnows);

// True when the Czech word `czech` (UTF-8) shares its stock with the Russian
// word `russian` (UTF-8, small letters): the Russian word's stem, spelt in
// Czech letters, begins the Czech word ("диск" "disk", "система" "systém",
// "функция" "funkce"), at least four letters of it. Used to put such a sense
// first among a word's senses: of a word's translations, the one of the
// same stock is the likelier ("архив": "archiv", not "záznamy").
bool IsSameStock(const std::string& russian, const std::string& czech);

// How many letters the Russian word's stem and the Czech word begin with
// alike, spelt as for IsSameStock ("велико" and "velký": 3).
size_t SharedStockLetters(const std::string& russian, const std::string& czech);
