#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "6-cli/starter/pivot_senses.h"

// Finite-state transducers in the text form lttoolbox's lt-print writes
// ("from<TAB>to<TAB>input<TAB>output<TAB>weight" for an arc, "state<TAB>
// weight" for a final state, "--" between the transducers of one file, "ε"
// for no symbol), read as data: the word lists they hold, nothing more.

struct TransducerPath {
  std::string input, output;  // UTF-8, tags as "<n>"
};

// "word<a><b>" split into the word and its tags, as analysers and
// bilingual dictionaries write their outputs; false without a tag, with no
// word before it, or with text after the tags (the invariable part of a
// multiword, "#...").
bool SplitTags(const std::string& text, std::string& word, std::vector<std::string>& tags);

// The paths of each of the file's transducers from state 0 to a final
// state, each visiting no state twice (a loop of digits or letters gives
// its words once, not without end), in the order of the arcs; at most
// `limit` of each transducer (one of patterns rather than words can have
// millions). Throws std::runtime_error on a line that is no arc or final
// state.
std::vector<TransducerPath> TransducerPaths(std::string_view listing, size_t limit);

// The same paths handed to `visit` one by one (input, output), without
// keeping them; an arc whose output symbol is `stop` (when not empty) is
// not followed, so that the paths through it are never walked (an
// analyser's "+" before the pronouns joined to a verb multiplies its forms).
using PathVisitor = std::function<void(const std::string& input, const std::string& output)>;
void VisitTransducerPaths(std::string_view listing, size_t limit, std::string_view stop, const PathVisitor& visit);

// Source-English articles from the paths of a bilingual transducer
// ("eliminar<vblex>" to "delete<vblex>"): one article per headword and word
// class, its English words in the order of the paths. Only headwords of
// small letters and nouns, adjectives, verbs and adverbs are taken, and
// only English single words; a noun's "<m>" or "<f>" gives its gender.
std::map<std::string, std::vector<PivotArticle>> BilingualArticles(const std::vector<TransducerPath>& paths);

// Source-English articles through a third language: the paths of a
// source-to-middle bilingual transducer ("fichier<n>" to "fichero<n>"),
// each middle word's English words taken from `middle` (the articles
// BilingualArticles gives for the middle language) under the same word
// class. A source word whose middle words have no English ones is left out.
std::map<std::string, std::vector<PivotArticle>> ArticlesThrough(
    const std::vector<TransducerPath>& paths, const std::map<std::string, std::vector<PivotArticle>>& middle);
