#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "6-cli/starter/romance_forms.h"

// The word forms of a morphological analyser, read from the text lt-print
// writes of a compiled lttoolbox analyser at build time (nothing of it runs
// when the program translates): each verb, noun and adjective lemma with
// its forms under the tags the source analysis reads (romance_forms.h), all
// text UTF-8.

// A lemma and its word class: 'C' verb, 'A' noun, 'B' adjective.
using AnalyserKey = std::pair<std::string, char>;
// Each lemma's forms, the lemma itself first, every form once (the look-up
// gives a form one tag).
using AnalyserLemmas = std::map<AnalyserKey, RomanceForms>;

// The source tag of an analysis's tags ({"vblex", "pri", "p3", "sg"} ->
// "S"), its word class in `wordClass`; nullptr for tags that name no verb,
// noun or adjective form the analysis reads (pronouns, superlatives...).
const char* SourceTagOf(const std::vector<std::string>& tags, char& wordClass);

// The lemmas of every path of the listing's transducers (at most `limit`
// each) whose analysis is a single lemma of small letters with tags; the
// paths through the pronouns an analyser joins to a verb ("+") are not
// walked. Throws std::runtime_error on a listing line that is no arc or
// final state.
AnalyserLemmas AnalyserLemmaForms(std::string_view listing, size_t limit);

// The forms the analyser reads only as inflections of other lemmas, none a
// lemma of its own ("devono" of "dovere"): the language's own analysis
// holds them, so no guess from their spelling ("devon") may take them.
std::set<std::string> InflectedOnlyForms(const AnalyserLemmas& lemmas);
