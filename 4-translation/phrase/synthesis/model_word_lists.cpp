/*
 * Holds one borrowed pointer to the installed lists and forwards each look-up and state query to
 * it. With no pointer set, the look-ups answer kNotLoaded and the state is 0, so callers need no
 * null test of their own.
 */
#include "4-translation/phrase/synthesis/model_word_lists.h"

namespace {

constexpr short kNotLoaded = -4;
const ModelWordLists* g_pModelWordLists = nullptr;

}  // namespace

void SetModelWordLists(const ModelWordLists* lists) { g_pModelWordLists = lists; }

const ModelWordLists* GetModelWordLists() { return g_pModelWordLists; }

short LookupNumberListCurrent(CTrnEngine* engine, std::string_view word, std::string_view classFilter,
                              std::string& text, short& number) {
  // Cleared before the null test, so a caller reusing its variables sees no earlier answer when -4
  // comes back.
  text.clear();
  number = 0;
  if (g_pModelWordLists == nullptr) return kNotLoaded;
  return g_pModelWordLists->LookupNumberListCurrent(engine, word, classFilter, text, number);
}

short LookupEndingListCurrent(CTrnEngine* engine, std::string_view word, std::string_view classFilter,
                              std::string& text) {
  text.clear();
  if (g_pModelWordLists == nullptr) return kNotLoaded;
  return g_pModelWordLists->LookupEndingListCurrent(engine, word, classFilter, text);
}

uint64_t ModelWordListsState(CTrnEngine* engine) {
  return g_pModelWordLists == nullptr ? 0 : g_pModelWordLists->State(engine);
}
