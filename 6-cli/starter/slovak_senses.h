#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The Slovak-English dictionary read backwards: each article "slovak
// /pronunciation/\nenglish, english, ..." gives the English words as
// headwords with the Slovak word as one of their senses.

struct SlovakArticle {
  std::string slovak;                // UTF-8
  std::vector<std::string> english;  // UTF-8, in the article's order
};

// False when the article has no headword or no English word.
bool ParseSlovakArticle(std::string_view article, SlovakArticle& parsed);

// One sense of an English headword taken from a Slovak article.
struct ReversedSense {
  std::string english;
  std::string slovak;
  int position = 0;     // of the English word in its article: 0 is its main sense
  int articleSize = 0;  // how many English words the article gives
};

// Every (English, Slovak) pair once, the senses of a headword together.
// A headword's senses in order: one that looks like the Czech pair's first
// sense of the same English word (Slovak and Czech share most of their
// stems), then those where it is the article's main English word, then the
// more specific articles (fewer English words), then by the Slovak text.
// `czechFirstSense` answers the Czech pair's first sense of an English word
// in UTF-8, "" when it has none.
std::vector<ReversedSense> ReverseArticles(const std::vector<SlovakArticle>& articles,
                                           const std::function<std::string(const std::string&)>& czechFirstSense);

// Whether a Slovak word looks like a Czech one: the same consonants in
// their first three letters, accents dropped (ruka, ruka; kôň, kůň; kľúč,
// klíč).
bool LooksLikeCzech(std::string_view slovakUtf8, std::string_view czechUtf8);

// The dictionary's word-class letters of a Slovak sense by its ending: "C"
// for an infinitive in -ť (not the nouns in -osť, -esť and -asť, "A", nor
// the numerals in -násť and -dsať, "N"), "B" for an adjective in -ý or -í, "" for a word in
// -y (an adjective or a plural noun) and for a phrase, "P" for an adverb in
// -o or -e that translates an English word in -ly, "A" for any other word.
std::string SlovakClassLetters(std::string_view slovakUtf8, std::string_view englishUtf8);
