#pragma once

#include <string>
#include <vector>

class IniProfile;

// The recently used files of the file menu, newest first, at most four,
// kept in the profile's "Recent File List" as "File1" ... "File4".
class RecentFileList {
 public:
  static constexpr int kSize = 4;

  // The file goes to the front; a file already listed moves there.
  void Add(const std::string& path);
  void Remove(int index);
  const std::vector<std::string>& Files() const { return files_; }

  void ReadList(IniProfile& profile);
  void WriteList(IniProfile& profile) const;

  // The menu text of entry index: "&1 name", with the folder left out.
  std::string MenuText(int index) const;

 private:
  std::vector<std::string> files_;
};
