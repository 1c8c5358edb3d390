#pragma once

#include <utility>
#include <vector>

// The hash map the passes keep keyed by a phrase or word index: bucket =
// (unsigned key / 16) modulo the table size; iteration walks the buckets in
// order and, inside one, the newest association first. Passes that iterate
// rely on that order staying the same from run to run.
template <class Key, class Value>
class IndexMap {
 public:
  explicit IndexMap(unsigned tableSize = 17) : buckets_(tableSize == 0 ? 1 : tableSize) {}

  int GetCount() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  // Finds or creates the association and copies the value in.
  void SetAt(Key key, const Value& value) {
    if (Value* found = Find(key)) {
      *found = value;
      return;
    }
    buckets_[Bucket(key)].emplace_back(key, value);
    ++count_;
  }

  // Copies the value out; false (and nothing copied) when the key is absent.
  bool Lookup(Key key, Value& value) const {
    const auto& bucket = buckets_[Bucket(key)];
    for (const auto& entry : bucket) {
      if (entry.first == key) {
        value = entry.second;
        return true;
      }
    }
    return false;
  }

  void RemoveAll() {
    for (auto& bucket : buckets_) bucket.clear();
    count_ = 0;
  }

  // Calls visit(key, value) for every association in the map's order.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& bucket : buckets_) {
      for (auto it = bucket.rbegin(); it != bucket.rend(); ++it) visit(it->first, it->second);
    }
  }

 private:
  size_t Bucket(Key key) const { return (static_cast<unsigned>(key) >> 4) % buckets_.size(); }

  Value* Find(Key key) {
    for (auto& entry : buckets_[Bucket(key)]) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  std::vector<std::vector<std::pair<Key, Value>>> buckets_;
  int count_ = 0;
};
