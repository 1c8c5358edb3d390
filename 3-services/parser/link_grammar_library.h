#pragma once

// Only in a build with the parser (TRN_WITH_LINKGRAMMAR).
#if TRN_WITH_LINKGRAMMAR

#include <string>

#include <link-grammar/dict-api.h>
#include <link-grammar/link-includes.h>

// The entry points of the Link Grammar library that the analysers call. The
// library is opened at run time, on the first parse of a run with the
// analysis on, so a run without the analysis does not pay for loading and
// relocating it and the libraries it depends on at start-up.
struct LinkGrammarLibrary {
  decltype(&::lg_error_set_handler) lg_error_set_handler = nullptr;
  decltype(&::dictionary_create_lang) dictionary_create_lang = nullptr;
  decltype(&::dictionary_delete) dictionary_delete = nullptr;
  decltype(&::dictionary_word_is_known) dictionary_word_is_known = nullptr;
  decltype(&::parse_options_create) parse_options_create = nullptr;
  decltype(&::parse_options_delete) parse_options_delete = nullptr;
  decltype(&::parse_options_set_verbosity) parse_options_set_verbosity = nullptr;
  decltype(&::parse_options_set_max_parse_time) parse_options_set_max_parse_time = nullptr;
  decltype(&::parse_options_set_linkage_limit) parse_options_set_linkage_limit = nullptr;
  decltype(&::parse_options_set_short_length) parse_options_set_short_length = nullptr;
  decltype(&::parse_options_set_repeatable_rand) parse_options_set_repeatable_rand = nullptr;
  decltype(&::parse_options_set_spell_guess) parse_options_set_spell_guess = nullptr;
  decltype(&::parse_options_set_min_null_count) parse_options_set_min_null_count = nullptr;
  decltype(&::parse_options_set_max_null_count) parse_options_set_max_null_count = nullptr;
  decltype(&::parse_options_timer_expired) parse_options_timer_expired = nullptr;
  decltype(&::sentence_create) sentence_create = nullptr;
  decltype(&::sentence_delete) sentence_delete = nullptr;
  decltype(&::sentence_split) sentence_split = nullptr;
  decltype(&::sentence_parse) sentence_parse = nullptr;
  decltype(&::linkage_create) linkage_create = nullptr;
  decltype(&::linkage_delete) linkage_delete = nullptr;
  decltype(&::linkage_disjunct_cost) linkage_disjunct_cost = nullptr;
  decltype(&::linkage_unused_word_cost) linkage_unused_word_cost = nullptr;
  decltype(&::linkage_get_num_words) linkage_get_num_words = nullptr;
  decltype(&::linkage_get_word) linkage_get_word = nullptr;
  decltype(&::linkage_get_word_byte_start) linkage_get_word_byte_start = nullptr;
  decltype(&::linkage_get_word_byte_end) linkage_get_word_byte_end = nullptr;
  decltype(&::linkage_get_num_links) linkage_get_num_links = nullptr;
  decltype(&::linkage_get_link_lword) linkage_get_link_lword = nullptr;
  decltype(&::linkage_get_link_rword) linkage_get_link_rword = nullptr;
  decltype(&::linkage_get_link_label) linkage_get_link_label = nullptr;
  decltype(&::linkage_print_constituent_tree) linkage_print_constituent_tree = nullptr;
  decltype(&::linkage_free_constituent_tree_str) linkage_free_constituent_tree_str = nullptr;
};

// Opens the library at `path` (an absolute path: never a bare name the
// loader would search for) and takes its entry points. Null when it cannot
// be opened or lacks one of them; `error` then says which and why. A library
// opened here stays loaded for the rest of the process.
const LinkGrammarLibrary* OpenLinkGrammarLibrary(const std::string& path, std::string* error);

// The library the program was built against, opened on the first call. When
// it cannot be opened, the first call says so once on standard error and
// every call answers null: English then runs without the analysis.
const LinkGrammarLibrary* InstalledLinkGrammarLibrary();

// Where the program looks for the library.
const char* InstalledLinkGrammarLibraryPath();

#endif
