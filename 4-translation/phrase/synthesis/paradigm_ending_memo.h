#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "2-foundation/feature_set.h"

// The endings GetFormForFeatures found: each regeneration inflects the
// sentence's words again with mostly the same paradigms and features, the
// next sentences ask for the same again, and a paradigm's endings are read
// by a linear walk. An entry is keyed by the paradigm, the features, the room
// given and the table set in use; the entries hold for the tables, the
// morphology data and the target language they were made with and are
// dropped when any changes.
class ParadigmEndingMemo {
 public:
  // Far more paradigm and feature pairs than a sentence asks for.
  static constexpr size_t kMaxEntries = 2048;
  // Sets of more values are looked up directly; a word asks for one or two.
  static constexpr int kMaxKeyValues = 4;

  // What GetFormForFeatures answers, writing the same ending to output.
  int16_t FormForFeatures(int16_t paradigm, const CFeatureSet& set, char* output, int capacity);
  void Clear() { answers_.clear(); }
  size_t Size() const { return answers_.size(); }

 private:
  struct Key {
    int16_t paradigm = 0;
    int16_t tableSet = 0;
    int capacity = 0;
    int count = 0;
    std::array<uint32_t, kMaxKeyValues> values{};
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Answer {
    int16_t found = 0;
    std::string ending;
  };
  // Where one table set lies and how large it is.
  struct TablesPlace {
    const void* endings = nullptr;
    size_t endingsSize = 0;
    const void* paradigms = nullptr;
    size_t paradigmsSize = 0;
    bool operator==(const TablesPlace&) const = default;
  };
  // What every entry depends on besides its key: both table sets, the data
  // they were read from and the target language.
  struct Setting {
    std::array<TablesPlace, 2> tables{};
    uint32_t data = 0;  // PackedDataGeneration
    int16_t slovakTarget = 0;
    bool operator==(const Setting&) const = default;
  };
  static Setting CurrentSetting();

  std::unordered_map<Key, Answer, KeyHash> answers_;
  Setting setting_;
};
