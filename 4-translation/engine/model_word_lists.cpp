/*
 * Answers the number and ending queries of target-word inflection from the lists and direction of
 * the engine passed in, so one shared object can serve engines with different pairs. The look-ups
 * pass straight through to the list functions, while State folds the lists' identity and change
 * counts into one number that a caller can compare between calls.
 */
#include "4-translation/engine/model_word_lists.h"

#include "4-translation/engine/corrections/list_lookups.h"
#include "4-translation/engine/trn_engine.h"

namespace {

constexpr short kListNotLoaded = -4;

class EngineLists final : public ModelWordLists {
 public:
  short LookupNumberListCurrent(CTrnEngine* engine, std::string_view word, std::string_view classFilter,
                                std::string& text, short& number) const override {
    // The outputs are reset before the engine is tested, so a null engine leaves empty text and
    // zero, not values from an earlier call.
    text.clear();
    number = 0;
    if (engine == nullptr) return kListNotLoaded;
    return LookupNumberList(engine->Lookups().lists, engine->GetDirection(), word, classFilter, text, number);
  }
  short LookupEndingListCurrent(CTrnEngine* engine, std::string_view word, std::string_view classFilter,
                                std::string& text) const override {
    text.clear();
    if (engine == nullptr) return kListNotLoaded;
    return LookupEndingList(engine->Lookups().lists, engine->GetDirection(), word, classFilter, text);
  }
  uint64_t State(CTrnEngine* engine) const override {
    if (engine == nullptr) return 0;
    const CorrectionLists& lists = engine->Lookups().lists;
    uint64_t state = 0xCBF29CE484222325ull;
    // Multiplying after each xor makes the order count: the same list address in the first and in
    // the second place gives different states.
    const auto mix = [&state](uint64_t part) { state = (state ^ part) * 0x100000001B3ull; };
    mix(CCorGrm::Changes());
    // A list in table mode answers from a table that may be written.
    mix(d4changeCount());
    mix(static_cast<uint64_t>(engine->GetDirection()));
    for (const CCorGrm* list :
         {lists.numberLists[0], lists.numberLists[1], lists.endingLists[0], lists.endingLists[1]})
      mix(reinterpret_cast<uintptr_t>(list));
    return state;
  }
};

}  // namespace

const ModelWordLists& EngineModelWordLists() {
  static const EngineLists lists;
  return lists;
}
