#include "4-translation/engine/model_word_lists.h"

#include "4-translation/engine/corrections/list_lookups.h"
#include "4-translation/engine/trn_engine.h"

namespace {

constexpr short kListNotLoaded = -4;

class EngineLists final : public ModelWordLists {
 public:
  short LookupNumberListCurrent(CTrnEngine* engine, std::string_view word, std::string_view classFilter,
                                std::string& text, short& number) const override {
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
};

}  // namespace

const ModelWordLists& EngineModelWordLists() {
  static const EngineLists lists;
  return lists;
}
