// Whether a multi-word headword may begin with a text: answered from the
// set the data build wrote beside the installed dictionary.
#include "1-platform/dbase/dbase.h"
#include "2-foundation/letters.h"
#include "4-translation/engine/trn_engine.h"

bool CTrnEngine::MayStartMultiWordEntry(std::string_view text) {
  uint64_t hash = 0;
  if (!UnitStartHash(text, hash)) return true;
  const UnitStartSet* set = UnitStartsInUse();
  return set == nullptr || set->Holds(hash);
}

bool CTrnEngine::MayBeginMultiWordEntry(std::string_view text) {
  uint64_t hash = 0;
  if (!UnitBeginningHash(text, hash)) return true;
  const UnitStartSet* set = UnitStartsInUse();
  return set == nullptr || set->Holds(hash);
}

const UnitStartSet* CTrnEngine::UnitStartsInUse() {
  // Only the installed tables are what the set was made from: a user's
  // copies, an outside table or a table written since say nothing of it.
  const bool outsideTable = lookups_.table != nullptr && lookups_.table != ownLookupTable_.get();
  if (outsideTable || !onShippedTables_ || dictionary_.mainTable == nullptr || dictionaryPath_.empty())
    return nullptr;
  UnitStartsState& state = unitStarts_;
  const unsigned long changes = d4changeCount();
  // The path changes only with a table opened, which counts as a change:
  // with none since the last check, and the same table, the set stands.
  const bool unchanged = changes == state.changes && dictionary_.mainTable == state.table &&
                         state.direction == dictionary_.direction;
  if (!unchanged) {
    if (state.path != dictionaryPath_ || state.direction != dictionary_.direction) {
      state.path = dictionaryPath_;
      state.direction = dictionary_.direction;
      state.changes = changes;
      UnitStartStamp stamp;
      stamp.languageIndex = static_cast<uint32_t>(dictionary_.languageIndex);
      stamp.direction = static_cast<uint32_t>(dictionary_.direction);
      stamp.records = static_cast<uint64_t>(d4recCountDo2(dictionary_.mainTable));
      state.set.Load(UnitStartFilePath(dictionaryPath_, dictionary_.direction), stamp);
    } else if (state.changes != changes) {
      // Some table opened, closed or was written: the dictionary must still
      // hold the records the set was made from.
      state.changes = changes;
      if (state.set.Loaded() &&
          static_cast<uint64_t>(d4recCountDo2(dictionary_.mainTable)) != state.set.Stamp().records)
        state.set.Clear();
    }
    state.table = dictionary_.mainTable;
  }
  if (!state.set.Loaded()) return nullptr;
  // The fold holds for the case maps of the language selected now.
  const unsigned char* lower = SelectedLowerCaseMap();
  if (state.checkedMap != lower) {
    state.checkedMap = lower;
    state.mapsKeepFold = CaseMapsKeepUnitStartFold();
  }
  return state.mapsKeepFold ? &state.set : nullptr;
}
