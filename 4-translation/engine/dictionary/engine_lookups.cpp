// The engine's look-ups for the passes, on the sources of the open pair.
#include <memory>
#include <utility>

#include "4-translation/engine/dictionary/pass_lookups.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/morphology.h"
#include "1-platform/dbase/dbase.h"

namespace {

// The engine's own dictionary, through its cursor operations so that the
// engine's search settings apply to every step.
class EngineLookupTable : public PassLookupTable {
 public:
  explicit EngineLookupTable(CTrnEngine& engine) : engine_(engine) {}
  void SeekEntry(const std::string& word) override { engine_.SeekEntry(word); }
  int NextCandidateEntry() override { return engine_.NextCandidateEntry(); }
  void ReadEntry(std::string& source, std::string& target, std::string& type, std::string& clen) override {
    engine_.ReadEntry(source, target, type, clen);
  }
  void GoRecord(int n) override { engine_.GoRecord(n); }
  int GetRecNo() override { return engine_.GetRecNo(); }

 private:
  CTrnEngine& engine_;
};

}  // namespace

PassLookupTable* CTrnEngine::LookupTable() {
  if (lookups_.table != nullptr) return lookups_.table;
  // As the cursor tells it, without asking the cursor: that would put it
  // back where the remembered look-ups stand, for nothing.
  if (dictionary_.mainTable == nullptr || dictionaryPath_.empty()) return nullptr;
  if (!ownLookupTable_) ownLookupTable_ = std::make_unique<EngineLookupTable>(*this);
  return ownLookupTable_.get();
}

PassLookupContext CTrnEngine::LookupContext() {
  PassLookupContext context;
  context.table = LookupTable();
  context.direction = direction_;
  context.subjectCodes = subjectCodes_;
  context.namesTable = lookups_.namesTable;
  context.engine = this;
  return context;
}

LookupMemo::Scope CTrnEngine::LookupScope() const {
  LookupMemo::Scope scope;
  scope.source = lookups_.table;
  scope.table = dictionary_.mainTable;
  scope.order = dictionary_.mainTable != nullptr ? d4tagSelected(dictionary_.mainTable) : nullptr;
  scope.direction = direction_;
  scope.subjectCodes = subjectCodes_;
  scope.searchOn = savedSearchOn_;
  scope.searchCount = savedSearchCount_;
  scope.language = g_pszLangCode != nullptr ? g_pszLangCode : "";
  scope.tableChanges = d4changeCount();
  return scope;
}

void CTrnEngine::CatchUpLookupCursor() {
  if (!lookupMemo_.CursorBehind()) return;
  const PassLookupContext context = LookupContext();
  if (context.table != nullptr) lookupMemo_.CatchUp(context);
}

void CTrnEngine::LookupFirstEntry(const std::string& word, s_EntryLookup& entry) {
  const PassLookupContext context = LookupContext();
  if (context.table == nullptr) {
    entry = s_EntryLookup{};
    return;
  }
  // Found apart from entry when the word is one of its texts; else straight
  // into it (every field is set), keeping its strings' room.
  if (&word == &entry.source || &word == &entry.target || &word == &entry.type || &word == &entry.clen) {
    s_EntryLookup found;
    lookupMemo_.LookupFirstEntry(context, word, found);
    entry = std::move(found);
    return;
  }
  lookupMemo_.LookupFirstEntry(context, word, entry);
}

void CTrnEngine::LookupNextEntry(s_EntryLookup& entry) {
  const PassLookupContext context = LookupContext();
  if (context.table != nullptr)
    lookupMemo_.LookupNextEntry(context, entry);
  else
    entry.source.clear();
}

int CTrnEngine::ReadTranslationEntry(int recordToRead, s_EntryLookup& entry) {
  const PassLookupContext context = LookupContext();
  if (recordToRead != kNamesTableRecord && context.table == nullptr) return 0;
  // The read puts the cursor back where it found it, so where the
  // remembered look-ups stand still holds after it.
  LookupMemo::Hold hold(lookupMemo_);
  return ::ReadTranslationEntry(context, recordToRead, entry);
}
