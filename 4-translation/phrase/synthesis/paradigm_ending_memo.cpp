/*
 * Answers repeated paradigm and feature look-ups from a hash map and calls GetFormForFeatures on a
 * miss or for a request it does not key. A keyed call first compares a fresh snapshot of the
 * tables, data generation and target language with the stored one and empties the map if they
 * differ; only then is the key searched.
 */
#include "4-translation/phrase/synthesis/paradigm_ending_memo.h"

#include <cstring>

#include "2-foundation/gram_tags.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_file.h"

size_t ParadigmEndingMemo::KeyHash::operator()(const Key& key) const {
  uint64_t hash = 0x9E3779B97F4A7C15ull ^ static_cast<uint16_t>(key.paradigm);
  const auto mix = [&hash](uint64_t part) {
    hash ^= part + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  };
  mix((static_cast<uint64_t>(static_cast<uint16_t>(key.tableSet)) << 32) |
      static_cast<uint32_t>(key.capacity));
  // Values are mixed in order, so the same two features swapped make a second entry.
  for (int i = 0; i < key.count; ++i) mix(key.values[i]);
  return static_cast<size_t>(hash);
}

ParadigmEndingMemo::Setting ParadigmEndingMemo::CurrentSetting() {
  Setting setting;
  for (size_t i = 0; i < setting.tables.size(); ++i) {
    const MorphTables& tables = g_MorphTables[i];
    setting.tables[i] = {tables.endings.data(), tables.endings.size(), tables.paradigms.data(),
                         tables.paradigms.size()};
  }
  setting.data = PackedDataGeneration();
  setting.slovakTarget = g_bSlovakTarget;
  return setting;
}

int16_t ParadigmEndingMemo::FormForFeatures(int16_t paradigm, const CFeatureSet& set, char* output,
                                            int capacity) {
  if (output == nullptr || capacity <= 0 || set.GetCount() > kMaxKeyValues)
    return GetFormForFeatures(paradigm, set, output, capacity);
  // Tables loaded anew sit elsewhere, differ in size or come with a new
  // generation of the data.
  const Setting now = CurrentSetting();
  if (!(now == setting_)) {
    answers_.clear();
    setting_ = now;
  }
  Key key;
  key.paradigm = paradigm;
  key.tableSet = static_cast<int16_t>(&CurrentTables() == &g_MorphTables[1] ? 1 : 0);
  key.capacity = capacity;
  key.count = set.GetCount();
  for (int i = 0; i < key.count; ++i) key.values[i] = set.GetAt(i);

  const auto found = answers_.find(key);
  if (found != answers_.end()) {
    const std::string& ending = found->second.ending;
    // Copies the terminating null too. It fits because capacity is part of the key: the ending
    // came from a buffer of the same size.
    std::memcpy(output, ending.c_str(), ending.size() + 1);
    return found->second.found;
  }
  // Gives std::string(output) below an empty text to read if the call writes nothing.
  output[0] = '\0';
  const int16_t result = GetFormForFeatures(paradigm, set, output, capacity);
  // A full map is dropped whole: the 2049th distinct key starts it afresh.
  if (answers_.size() >= kMaxEntries) answers_.clear();
  answers_.emplace(key, Answer{result, std::string(output)});
  return result;
}
