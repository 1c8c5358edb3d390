#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CTrnEngine;

// The engine's number and ending lists as target-word inflection reads them
// to choose a model word. The engine that holds the lists installs an
// implementation when it opens a pair and removes it when it closes the
// lists; while none is installed every look-up answers "not loaded" (-4)
// with an empty text. Used from the user-interface thread only.
class ModelWordLists {
 public:
  virtual ~ModelWordLists() = default;
  // Number list of the engine's current direction: status, model word, and
  // number (1 "sg", 2 "pl", else 0).
  virtual short LookupNumberListCurrent(CTrnEngine* engine, std::string_view word,
                                        std::string_view classFilter, std::string& text,
                                        short& number) const = 0;
  // Ending list of the engine's current direction: status and model word.
  virtual short LookupEndingListCurrent(CTrnEngine* engine, std::string_view word,
                                        std::string_view classFilter, std::string& text) const = 0;
  // A value that differs whenever the look-ups for the engine may answer
  // otherwise than before (a list loaded, emptied or written, the direction
  // turned): kept model choices hold while it stays the same.
  virtual uint64_t State(CTrnEngine* engine) const = 0;
};

// Installs the look-ups (null removes them); the caller keeps them alive
// while installed.
void SetModelWordLists(const ModelWordLists* lists);
const ModelWordLists* GetModelWordLists();

// The look-ups through the installed lists; -4 and an empty text without.
short LookupNumberListCurrent(CTrnEngine* engine, std::string_view word, std::string_view classFilter,
                              std::string& text, short& number);
short LookupEndingListCurrent(CTrnEngine* engine, std::string_view word, std::string_view classFilter,
                              std::string& text);

// State() of the installed look-ups; 0 without.
uint64_t ModelWordListsState(CTrnEngine* engine);

// A status of the list look-ups that carries a found entry: 1 for a loaded
// list, -3 in table mode.
inline bool IsListHit(short status) { return status == 1 || status == -3; }
