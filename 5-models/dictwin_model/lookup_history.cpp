/*
 * Keeps the most recently looked-up record numbers in a fixed array, newest first, with the
 * entries packed at the front and zeros behind them. Add shifts the array, while Load and Save
 * exchange it with numbered profile keys. HistoryKeyPrefix supplies the prefix that keeps the
 * saved lists apart.
 */
#include "5-models/dictwin_model/lookup_history.h"

#include <algorithm>
#include <charconv>

#include "2-foundation/ini_profile.h"

int CLookupHistory::Add(int record) {
  if (record <= 0 || (count_ > 0 && entries_[0] == record)) return 0;
  // Shifts every entry one place back. With 30 entries the oldest falls out and the count stays at
  // 30. Only the newest entry is checked for a repeat, so looking up 5, 7, 5 stores three entries.
  std::move_backward(entries_.begin(), entries_.end() - 1, entries_.end());
  entries_[0] = record;
  count_ = std::min(count_ + 1, kShown);
  browse_ = 0;
  return count_;
}

void CLookupHistory::Clear() {
  entries_.fill(0);
  count_ = 0;
  browse_ = -1;
}

int CLookupHistory::At(int index) const {
  return index >= 0 && index < count_ ? entries_[static_cast<size_t>(index)] : 0;
}

void CLookupHistory::Load(const IniProfile& profile, std::string_view section, std::string_view keyPrefix) {
  Clear();
  for (int i = 0; i < kShown; ++i) {
    const std::string value = profile.GetProfileString(section, std::string(keyPrefix) + std::to_string(i), "0");
    long record = 0;
    // Where long has 32 bits, from_chars reports too large a number itself; where it has 64, the
    // explicit upper bound protects the cast to int.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), record);
    (void)end;
    if (error != std::errc() || record <= 0 || record > 0x7FFFFFFF) break;
    entries_[static_cast<size_t>(i)] = static_cast<int>(record);
    ++count_;
  }
  browse_ = count_ > 0 ? 0 : -1;
}

bool CLookupHistory::Save(IniProfile& profile, std::string_view section, std::string_view keyPrefix) const {
  bool saved = true;
  bool ended = false;
  for (int i = 0; i < kShown; ++i) {
    const int record = entries_[static_cast<size_t>(i)];
    ended = ended || i >= count_ || record <= 0;
    const std::string key = std::string(keyPrefix) + std::to_string(i);
    const std::string value = ended ? "0" : std::to_string(record);
    // The default "\x01" equals no value written here, so a key that does not exist yet is
    // written, even when its value is "0".
    if (profile.GetProfileString(section, key, "\x01") == value) continue;
    // The write stands before && so that an earlier failure does not keep the remaining keys from
    // being written.
    saved = profile.WriteProfileString(section, key, value) && saved;
  }
  return saved;
}

CLookupHistory& LookupHistory() {
  static CLookupHistory history;
  return history;
}

std::string HistoryKeyPrefix(std::string_view languageName, int direction) {
  // A name shorter than two characters uses "XX", giving "HXXCZ" or "HCZXX". Only ASCII letters
  // are raised to capitals.
  std::string code(languageName.size() >= 2 ? languageName.substr(languageName.size() - 2) : "XX");
  for (char& c : code)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return direction == 0 ? "H" + code + "CZ" : "HCZ" + code;
}
