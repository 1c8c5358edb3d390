#pragma once

#include <array>
#include <string>
#include <string_view>

class IniProfile;

// The dictionary window's look-up history: record numbers of the main
// dictionary, the newest first. Only the first 30 count: they are shown,
// browsed and saved. Process-wide (LookupHistory()); user-interface thread
// only.
class CLookupHistory {
 public:
  static constexpr int kShown = 30;

  // Puts the record in front; nothing for a number of 0 or less or for the
  // newest entry again. The new count, or 0 when nothing was added.
  int Add(int record);
  // Empties the history (the parallel-list dialog's clear command too).
  void Clear();

  int Count() const { return count_; }
  // The record of entry index (0 the newest); 0 outside the entries.
  int At(int index) const;
  // The entry the user stepped to; -1 when the history is empty.
  int BrowsePosition() const { return browse_; }
  void SetBrowsePosition(int position) { browse_ = position; }
  // The history buttons work when the browse position is an entry.
  bool CanBrowse() const { return browse_ >= 0 && browse_ < count_ && browse_ < kShown; }

  // One key per entry, keyPrefix + index (0..29), the record in decimal;
  // "0" ends the list. Loading stops at the first value that is not a
  // number above 0.
  void Load(const IniProfile& profile, std::string_view section, std::string_view keyPrefix);
  // Writes all 30 keys (from the first empty entry on "0"); a key that
  // already holds its value is left alone, so an unchanged history costs
  // no rewrite of the file. False when a write failed.
  bool Save(IniProfile& profile, std::string_view section, std::string_view keyPrefix) const;

 private:
  std::array<int, kShown> entries_{};
  int count_ = 0;
  int browse_ = -1;
};

// The history of the whole program.
CLookupHistory& LookupHistory();
// The history's key prefix of a language pair and direction: "H", the pair
// as its two language codes in the direction of look-up ("ENCZ" forward,
// "CZEN" reverse; the code is the last two letters of the pair's name),
// so no two pairs or directions share a list.
std::string HistoryKeyPrefix(std::string_view languageName, int direction);
