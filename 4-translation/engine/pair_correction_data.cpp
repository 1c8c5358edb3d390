// The open pair's correction data as other parts of the program reach it.
#include "4-translation/engine/dictionary/pair_frequency.h"
#include "4-translation/engine/model_word_lists.h"
#include "4-translation/engine/trn_engine.h"

void CTrnEngine::SetLoaderOwner(CCorGrm::CompletionCallback owner) {
  if (mainList_) mainList_->SetOwner(std::move(owner), 0);
}

// A list that fails does not stop the others; the result is the number of refused or failed saves,
// so two failures return 2. Zero also comes back when no pair is open.
int CTrnEngine::SaveCorGrmLists() {
  if (!IsPairOpen()) return 0;
  const bool readOnly = IsReadOnly() != 0;
  int failed = 0;
  for (CCorGrm* list : {mainList_.get(), xList_.get(), static_cast<CCorGrm*>(fList_.get()),
                        numberList0_.get(), numberList1_.get(), endingList0_.get(), endingList1_.get()}) {
    if (list == nullptr) continue;
    const CorGrmSaveResult result = list->SaveList(readOnly);
    if (result == CorGrmSaveResult::kRefused || result == CorGrmSaveResult::kWriteFailed) ++failed;
  }
  return failed;
}

int CTrnEngine::GetPairFrequency(const std::string& first, const std::string& second, std::string* outKey) {
  // The leading :: reaches the free function; without it the name would find this method, which
  // takes other arguments.
  return ::GetPairFrequency(cor_, frequency_, first, second, outKey);
}

void CTrnEngine::SetLookupSources() {
  // Starting from an empty set means a closed pair leaves every source null. The pointers are
  // borrowed from members that are refilled in place, so they survive a reload of the lists but
  // must be cleared before those members are destroyed.
  lookups_ = LookupSources{};
  if (!IsPairOpen()) return;
  lookups_.table = LookupTable();
  lookups_.namesTable = &names_;
  lookups_.lists.xList = xList_.get();
  // Index 0 holds the pair's first language, index 1 its second.
  lookups_.lists.numberLists[0] = numberList0_.get();
  lookups_.lists.numberLists[1] = numberList1_.get();
  lookups_.lists.endingLists[0] = endingList0_.get();
  lookups_.lists.endingLists[1] = endingList1_.get();
  lookups_.lists.pjsList = pjsList_.get();
  lookups_.lists.ruList = ruList_.get();
  // Inflection chooses model words from the same lists.
  SetModelWordLists(&EngineModelWordLists());
}

void CTrnEngine::ClearLookupSources() {
  lookups_ = LookupSources{};
  // Inflection's lists are withdrawn only while they are still the engine's, so a set installed by
  // someone else stays.
  if (GetModelWordLists() == &EngineModelWordLists()) SetModelWordLists(nullptr);
}
