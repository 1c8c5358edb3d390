#include "4-translation/engine/dictionary/lookup_memo.h"

#include <algorithm>
#include <functional>

namespace {

// More distinct words than a long document holds; a few megabytes.
constexpr std::size_t kMostWalks = 50000;
// Room in the sentence's index for the words of most sentences.
constexpr std::size_t kFirstIndexSlots = 256;

// Reads the current record, then passes over entries whose TYPE holds '/'
// while another candidate follows: the cursor moves as the look-ups' own
// reads move it, with none of the entry made ready.
void LookupMemoPassSlashed(PassLookupTable& table, std::string& source, std::string& target,
                           std::string& type, std::string& clen) {
  for (;;) {
    table.ReadEntry(source, target, type, clen);
    if (type.find('/') == std::string::npos || !table.NextCandidateEntry()) return;
  }
}

// The table as the look-ups see it, counting the moves to the next
// candidate on the way.
class LookupMemoCountedTable : public PassLookupTable {
 public:
  explicit LookupMemoCountedTable(PassLookupTable& table) : table_(table) {}
  void SeekEntry(const std::string& word) override { table_.SeekEntry(word); }
  int NextCandidateEntry() override {
    ++moves;
    return table_.NextCandidateEntry();
  }
  void ReadEntry(std::string& source, std::string& target, std::string& type, std::string& clen) override {
    table_.ReadEntry(source, target, type, clen);
  }
  void GoRecord(int n) override { table_.GoRecord(n); }
  int GetRecNo() override { return table_.GetRecNo(); }
  int moves = 0;

 private:
  PassLookupTable& table_;
};

}  // namespace

bool LookupMemo::KeptForTheScope(std::string_view word) {
  const std::size_t blank = word.find(' ');
  return blank == std::string_view::npos || word.find(' ', blank + 1) == std::string_view::npos;
}

void LookupMemo::Start(const Scope& scope) {
  if (!(scope == scope_) || kept_.size() > kMostWalks) {
    Stop();
    scope_ = scope;
  }
  Pause();
  active_ = true;
}

void LookupMemo::Pause() {
  active_ = false;
  if (indexed_ > 0) std::fill(index_.begin(), index_.end(), IndexSlot{});
  indexed_ = 0;
  passing_.clear();
  walk_ = nullptr;
  walkWord_ = nullptr;
  walkStep_ = 0;
  cursorBehind_ = false;
}

void LookupMemo::Stop() {
  Pause();
  kept_.clear();
}

void LookupMemo::LookupFirstEntry(const PassLookupContext& context, const std::string& word, s_EntryLookup& entry) {
  if (!active_) {
    ::LookupFirstEntry(context, word, entry);
    return;
  }
  const std::size_t hash = std::hash<std::string_view>{}(word);
  WalkNode* found = FindIndexed(word, hash);
  bool fresh = false;
  if (found == nullptr) {
    auto& store = KeptForTheScope(word) ? kept_ : passing_;
    auto [node, added] = store.try_emplace(word);
    found = &*node;
    AddIndexed(found, hash);
    fresh = added;
  }
  Walk& walk = found->second;
  if (!fresh) {
    entry = walk.front().entry;
    if (walk_ != &walk || walkStep_ != 0) cursorBehind_ = true;
  } else {
    // A seek of its own: where the cursor stood no longer matters.
    cursorBehind_ = false;
    LookupMemoCountedTable counted(*context.table);
    PassLookupContext countedContext = context;
    countedContext.table = &counted;
    ::LookupFirstEntry(countedContext, word, entry);
    // A walk read on takes a second step: room for it at once.
    walk.reserve(2);
    walk.push_back(Step{entry, ScoreChange{}, false, counted.moves});
  }
  walk_ = &walk;
  walkWord_ = &found->first;
  walkStep_ = 0;
}

void LookupMemo::LookupNextEntry(const PassLookupContext& context, s_EntryLookup& entry) {
  if (!active_ || walk_ == nullptr) {
    ::LookupNextEntry(context, entry);
    return;
  }
  const std::size_t next = walkStep_ + 1;
  // Only the steps up to a walk's end are remembered: what a read past the
  // end finds is the table's to say.
  const bool onRecord = walkStep_ < walk_->size() && !(*walk_)[walkStep_].end;
  if (onRecord && next < walk_->size()) {
    const Step& step = (*walk_)[next];
    if (step.end) {
      entry.source.clear();
    } else {
      const int score = step.change.Apply(entry.score);
      entry = step.entry;
      entry.score = score;
    }
    walkStep_ = next;
    cursorBehind_ = true;
    return;
  }
  CatchUp(context);
  ScoreChange change;
  LookupMemoCountedTable counted(*context.table);
  PassLookupContext countedContext = context;
  countedContext.table = &counted;
  ::LookupNextEntry(countedContext, entry, &change);
  if (onRecord && next == walk_->size())
    walk_->push_back(Step{entry, change, entry.source.empty(), counted.moves});
  walkStep_ = next;
}

void LookupMemo::CatchUp(const PassLookupContext& context) {
  if (!cursorBehind_ || walk_ == nullptr) return;
  cursorBehind_ = false;
  // The seek and the steps of LookupFirstEntry and LookupNextEntry, which
  // only the cursor's place is wanted from.
  PassLookupTable& table = *context.table;
  table.SeekEntry(*walkWord_);
  // The moves each remembered step took, made again: the entries passed
  // over and read need not be read to find them.
  if (walkStep_ < walk_->size()) {
    for (std::size_t k = 0; k <= walkStep_; ++k)
      for (int m = 0; m < (*walk_)[k].moves; ++m) table.NextCandidateEntry();
    return;
  }
  std::string source, target, type, clen;
  LookupMemoPassSlashed(table, source, target, type, clen);
  for (std::size_t k = 0; k < walkStep_; ++k) {
    if (table.NextCandidateEntry()) LookupMemoPassSlashed(table, source, target, type, clen);
  }
}

LookupMemo::WalkNode* LookupMemo::FindIndexed(std::string_view word, std::size_t hash) const {
  if (index_.empty()) return nullptr;
  const std::size_t mask = index_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const IndexSlot& slot = index_[at];
    if (slot.node == nullptr) return nullptr;
    if (slot.hash == hash && slot.node->first == word) return slot.node;
  }
}

void LookupMemo::AddIndexed(WalkNode* node, std::size_t hash) {
  // At most half full, so that a probe ends soon on an empty slot.
  if (2 * (indexed_ + 1) > index_.size()) {
    std::vector<IndexSlot> old(std::max(kFirstIndexSlots, 2 * index_.size()));
    old.swap(index_);
    const std::size_t mask = index_.size() - 1;
    for (const IndexSlot& slot : old) {
      if (slot.node == nullptr) continue;
      std::size_t at = slot.hash & mask;
      while (index_[at].node != nullptr) at = (at + 1) & mask;
      index_[at] = slot;
    }
  }
  const std::size_t mask = index_.size() - 1;
  std::size_t at = hash & mask;
  while (index_[at].node != nullptr) at = (at + 1) & mask;
  index_[at] = IndexSlot{hash, node};
  ++indexed_;
}
