/*
 * Keeps a short list of distinct file paths, newest first, between the profile and the menu.
 * ReadList replaces the whole list, Add and Remove change it in memory only, and WriteList must
 * follow for a change to last.
 */
#include "7-front/app/frame/recent_files.h"

#include <algorithm>

#include "2-foundation/ini_profile.h"

namespace {

const char kSection[] = "Recent File List";

// Indexes count from 0 and keys from 1, so Key(0) is "File1".
std::string Key(int index) { return "File" + std::to_string(index + 1); }

}  // namespace

void RecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  // Removing the old entry first keeps paths unique and moves a reopened file to the front.
  files_.erase(std::remove(files_.begin(), files_.end(), path), files_.end());
  files_.insert(files_.begin(), path);
  if (files_.size() > static_cast<size_t>(kSize)) files_.resize(kSize);
}

void RecentFileList::Remove(int index) {
  if (index >= 0 && index < static_cast<int>(files_.size())) files_.erase(files_.begin() + index);
}

void RecentFileList::ReadList(IniProfile& profile) {
  files_.clear();
  for (int i = 0; i < kSize; ++i) {
    const std::string path = profile.GetProfileString(kSection, Key(i));
    if (!path.empty() && std::find(files_.begin(), files_.end(), path) == files_.end()) files_.push_back(path);
  }
}

void RecentFileList::WriteList(IniProfile& profile) const {
  // Unused slots are written empty, so removed files do not return at the next ReadList.
  for (int i = 0; i < kSize; ++i)
    profile.WriteProfileString(kSection, Key(i), i < static_cast<int>(files_.size()) ? files_[i] : std::string());
}

std::string RecentFileList::MenuText(int index) const {
  if (index < 0 || index >= static_cast<int>(files_.size())) return std::string();
  const std::string& path = files_[index];
  const size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // An ampersand in the name is shown, not taken as a shortcut.
  std::string shown;
  // "R&D.txt" at index 0 becomes "&1 R&&D.txt".
  for (char c : name) {
    if (c == '&') shown += '&';
    shown += c;
  }
  return "&" + std::to_string(index + 1) + " " + shown;
}
