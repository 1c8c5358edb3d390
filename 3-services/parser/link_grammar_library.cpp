/*
 * Opens the Link Grammar shared library at run time and fills a table of function pointers from
 * it. A table is handed out only when every entry was found; otherwise the caller gets null and a
 * reason. The installed library goes through the same opening, once per process, and its result is
 * shared by all callers.
 */
#include "3-services/parser/link_grammar_library.h"

#if TRN_WITH_LINKGRAMMAR

#include <dlfcn.h>

#include <cstdio>
#include <memory>

namespace {

// The entry's own type sets the cast, so the looked-up address takes the signature declared in the
// library's headers. `missing` is written only while empty and so keeps the first failure.
template <typename Entry>
bool Fetch(void* handle, const char* name, Entry& entry, std::string& missing) {
  entry = reinterpret_cast<Entry>(dlsym(handle, name));
  if (entry == nullptr && missing.empty()) missing = name;
  return entry != nullptr;
}

// The macro uses one name for both the symbol and the field, so the two cannot drift apart. A
// field added to the struct needs a line here too, or it stays null.
bool FetchAll(void* handle, LinkGrammarLibrary& lg, std::string& missing) {
#define TRN_FETCH(name) Fetch(handle, #name, lg.name, missing)
  // Every entry is fetched, so `missing` names the first one absent.
  const bool all[] = {
      TRN_FETCH(lg_error_set_handler),
      TRN_FETCH(dictionary_create_lang),
      TRN_FETCH(dictionary_delete),
      TRN_FETCH(dictionary_word_is_known),
      TRN_FETCH(parse_options_create),
      TRN_FETCH(parse_options_delete),
      TRN_FETCH(parse_options_set_verbosity),
      TRN_FETCH(parse_options_set_max_parse_time),
      TRN_FETCH(parse_options_set_linkage_limit),
      TRN_FETCH(parse_options_set_short_length),
      TRN_FETCH(parse_options_set_repeatable_rand),
      TRN_FETCH(parse_options_set_spell_guess),
      TRN_FETCH(parse_options_set_min_null_count),
      TRN_FETCH(parse_options_set_max_null_count),
      TRN_FETCH(parse_options_timer_expired),
      TRN_FETCH(sentence_create),
      TRN_FETCH(sentence_delete),
      TRN_FETCH(sentence_split),
      TRN_FETCH(sentence_parse),
      TRN_FETCH(linkage_create),
      TRN_FETCH(linkage_delete),
      TRN_FETCH(linkage_disjunct_cost),
      TRN_FETCH(linkage_unused_word_cost),
      TRN_FETCH(linkage_get_num_words),
      TRN_FETCH(linkage_get_word),
      TRN_FETCH(linkage_get_word_byte_start),
      TRN_FETCH(linkage_get_word_byte_end),
      TRN_FETCH(linkage_get_num_links),
      TRN_FETCH(linkage_get_link_lword),
      TRN_FETCH(linkage_get_link_rword),
      TRN_FETCH(linkage_get_link_label),
      TRN_FETCH(linkage_print_constituent_tree),
      TRN_FETCH(linkage_free_constituent_tree_str),
  };
#undef TRN_FETCH
  for (const bool found : all)
    if (!found) return false;
  return true;
}

}  // namespace

const LinkGrammarLibrary* OpenLinkGrammarLibrary(const std::string& path, std::string* error) {
  // Callers may pass a null `error` when they do not want the reason.
  auto fail = [error](std::string why) -> const LinkGrammarLibrary* {
    if (error != nullptr) *error = std::move(why);
    return nullptr;
  };
  if (path.empty() || path.front() != '/') return fail("the library path \"" + path + "\" is not absolute");
  // RTLD_NOW makes an unresolved function fail here, not in the middle of a parse; RTLD_LOCAL
  // keeps the library's symbols from resolving those of libraries loaded later.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror may return null, which must not be joined to a string.
    const char* why = dlerror();
    return fail("cannot open " + path + ": " + (why != nullptr ? why : "unknown error"));
  }
  auto lg = std::make_unique<LinkGrammarLibrary>();
  std::string missing;
  if (!FetchAll(handle, *lg, missing)) {
    dlclose(handle);
    return fail(path + " has no function " + missing);
  }
  // Kept with the handle for the rest of the process: parsers on other
  // threads may hold its entry points until the end.
  return lg.release();
}

const char* InstalledLinkGrammarLibraryPath() { return TRN_LINKGRAMMAR_LIBRARY; }

const LinkGrammarLibrary* InstalledLinkGrammarLibrary() {
  // The static is initialised once even when threads race to the first call. A failure is kept as
  // well: null stays the answer and opening is not tried again.
  static const LinkGrammarLibrary* const library = [] {
    std::string error;
    const LinkGrammarLibrary* opened = OpenLinkGrammarLibrary(InstalledLinkGrammarLibraryPath(), &error);
    if (opened == nullptr)
      std::fprintf(stderr, "The English sentence analysis is off: %s\n", error.c_str());
    return opened;
  }();
  return library;
}

#endif
