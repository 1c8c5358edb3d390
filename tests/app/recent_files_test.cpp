// The recent-file list of the file menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "7-front/app/frame/recent_files.h"
#include "2-foundation/ini_profile.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(RecentFiles, KeepsFourNewestFirstWithoutRepeats) {
  struct Step {
    const char* add;
    std::vector<std::string> expected;
  };
  // Adding a known path moves it to the front, a fifth path pushes out the oldest, here
  // /a/two.rtf, and an empty path changes nothing.
  const Step steps[] = {
      {"/a/one.txt", {"/a/one.txt"}},
      {"/a/two.rtf", {"/a/two.rtf", "/a/one.txt"}},
      {"/a/one.txt", {"/a/one.txt", "/a/two.rtf"}},
      {"/b/three", {"/b/three", "/a/one.txt", "/a/two.rtf"}},
      {"/b/four", {"/b/four", "/b/three", "/a/one.txt", "/a/two.rtf"}},
      {"/b/five", {"/b/five", "/b/four", "/b/three", "/a/one.txt"}},
      {"", {"/b/five", "/b/four", "/b/three", "/a/one.txt"}},
  };
  RecentFileList list;
  for (const Step& step : steps) {
    list.Add(step.add);
    EXPECT_EQ(list.Files(), step.expected) << step.add;
  }
  list.Remove(1);
  // An index past the end is ignored; only /b/four, at index 1, has gone.
  list.Remove(7);
  EXPECT_EQ(list.Files(), (std::vector<std::string>{"/b/five", "/b/three", "/a/one.txt"}));
}

// The text is the position counted from 1 and the file name without its folder. An ampersand in
// the name is doubled, or the menu would take it for a shortcut mark; an index without a file
// gives an empty text.
TEST(RecentFiles, MenuTextsNumberTheNames) {
  RecentFileList list;
  list.Add("/home/u/Tom & Jerry.txt");
  list.Add("plain.rtf");
  EXPECT_EQ(list.MenuText(0), "&1 plain.rtf");
  EXPECT_EQ(list.MenuText(1), "&2 Tom && Jerry.txt");
  EXPECT_EQ(list.MenuText(2), "");
}

TEST(RecentFiles, TheListSurvivesInTheProfile) {
  TempDir dir;
  IniProfile profile;
  profile.SetPath((dir / "user.ini").string());
  RecentFileList list;
  for (const char* path : {"/x/1", "/x/2", "/x/3", "/x/4", "/x/5"}) list.Add(path);
  list.WriteList(profile);
  RecentFileList back;
  back.ReadList(profile);
  EXPECT_EQ(back.Files(), list.Files());
  // Five paths were added, so /x/1 fell out and the newest is stored under File1.
  EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), "/x/5");
  // A shorter list clears the keys it no longer fills.
  back.Remove(0);
  back.Remove(0);
  // Two paths remain, /x/3 and /x/2. They were stored as File3 and File4 and now become File1 and
  // File2; if the old keys stayed, reading would list them twice.
  back.WriteList(profile);
  RecentFileList shorter;
  shorter.ReadList(profile);
  EXPECT_EQ(shorter.Files(), (std::vector<std::string>{"/x/3", "/x/2"}));
}

}  // namespace
