// File-name parts, folders and copies.
#include "2-foundation/path_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/temp_dir.h"
#include "tests/support/without_file_rights.h"

namespace {

TEST(PathParts, FolderNameAndExtension) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* extension;
    const char* withoutExtension;
  };
  // A dot in a folder's name or at the start of a file name begins no extension, and of several
  // dots only the last counts. A name of a single character is reported as empty.
  const Case cases[] = {
      {"/data/dict/ZYLCZ.DAT", "/data/dict/", "ZYLCZ.DAT", "DAT", "/data/dict/ZYLCZ"},
      {"file.txt", "", "file.txt", "txt", "file"},
      {"/a.b/c", "/a.b/", "", "", "/a.b/c"},  // one-character name
      {"/a.b/cd", "/a.b/", "cd", "", "/a.b/cd"},
      {"/home/x/.bashrc", "/home/x/", ".bashrc", "", "/home/x/.bashrc"},
      {"archive.tar.gz", "", "archive.tar.gz", "gz", "archive.tar"},
      {"/", "/", "", "", "/"},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    // The same string is passed to all three calls, so each must replace what the one before left,
    // even when its own answer is empty.
    std::string out;
    GetFileFolder(c.path, out);
    EXPECT_EQ(out, c.folder) << c.path;
    GetFileNamePart(c.path, out);
    EXPECT_EQ(out, c.name) << c.path;
    GetFileExtension(c.path, out);
    EXPECT_EQ(out, c.extension) << c.path;
    EXPECT_EQ(RemoveFileExtension(c.path), c.withoutExtension) << c.path;
  }
}

TEST(PathParts, SeparatorsAndNormalising) {
  // An existing slash is not doubled. An empty path stays empty, since a lone "/" would mean the
  // root folder.
  const std::pair<const char*, const char*> added[] = {
      {"/data", "/data/"}, {"/data/", "/data/"}, {"", ""}, {".", "./"}};
  for (const auto& [in, out] : added) {
    std::string path = in;
    AddBackslash(path);
    EXPECT_EQ(path, out);
  }
  std::string folder = "  /data/x  ";
  NormalizeFolderPath(folder);
  EXPECT_EQ(folder, "/data/x/");
  // Once the spaces are trimmed nothing is left, and no slash is added to nothing.
  folder = "   ";
  NormalizeFolderPath(folder);
  EXPECT_EQ(folder, "");
}

TEST(Folders, CreatedLevelByLevel) {
  TempDir dir;
  std::string path = (dir.Path() / "a" / "b" / "c").string();
  // Changes its argument too, since path comes back with a slash at the end.
  CreateFolderPath(path);
  EXPECT_EQ(path, (dir.Path() / "a" / "b" / "c").string() + "/");
  EXPECT_TRUE(IsDirectory(path));
  EXPECT_TRUE(EnsureFolder((dir.Path() / "x" / "y").string()));
  EXPECT_TRUE(IsDirectory((dir.Path() / "x" / "y").string()));
  WriteFileBytes(dir / "file", "1");
  EXPECT_FALSE(IsDirectory((dir / "file").string()));
  // A plain file stands where a folder is needed, so the levels below it cannot be made.
  EXPECT_FALSE(EnsureFolder((dir / "file" / "sub").string()));
}

TEST(Files, ExistenceReadOnlyAndCopies) {
  TempDir dir;
  const std::string source = (dir / "source").string();
  const std::string big(10000, 'q');
  WriteFileBytes(source, big);
  EXPECT_TRUE(FileExists(source));
  EXPECT_FALSE(FileExists((dir / "none").string()));
  EXPECT_FALSE(FileExists(dir.Path().string()));
  EXPECT_FALSE(IsFileReadOnly(source));
  // A missing file counts as read-only.
  EXPECT_TRUE(IsFileReadOnly((dir / "none").string()));
  OpenToEveryone({dir.Path()});
  // Mode 0444 does not stop a process with root rights from writing, so the check runs without
  // them. The folder is opened to everyone first so that the file can still be reached.
  chmod(source.c_str(), 0444);
  EXPECT_EQ(RunWithoutFileRights([&] {
              return IsFileReadOnly(source) ? "" : "a file without write rights counts as writable";
            }),
            "");

  // The source is still read-only here, and copying must need no more than the right to read it.
  EXPECT_TRUE(CopyFileData(source, (dir / "copy").string()));
  EXPECT_EQ(ReadFileBytes(dir / "copy"), big);
  EXPECT_FALSE(CopyFileData((dir / "none").string(), (dir / "copy2").string()));
  // The failed copy must not leave an empty target behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "copy2"));
  EXPECT_FALSE(CopyFileData(source, (dir / "no-folder" / "copy").string()));

  EXPECT_EQ(CopyFileIfExists(source, (dir / "copy3").string()), 1);
  EXPECT_EQ(ReadFileBytes(dir / "copy3"), big);
  WriteFileBytes(dir / "empty", "");
  // An empty source gives 0, the same status as a missing one.
  EXPECT_EQ(CopyFileIfExists((dir / "empty").string(), (dir / "copy4").string()), 0);
  EXPECT_EQ(CopyFileIfExists((dir / "none").string(), (dir / "copy5").string()), 0);
}

TEST(Files, NamesMatchWithoutRegardToCase) {
  TempDir dir;
  WriteFileBytes(dir / "zyldctm.ini", "x");
  const std::string folder = dir.Path().string();
  // The result carries the name as it is spelled on disk, not as it was asked for.
  EXPECT_EQ(FindFileNoCase(folder, "ZYLDCTM.INI"), (dir / "zyldctm.ini").string());
  // A folder that already ends in a slash gets no second one.
  EXPECT_EQ(FindFileNoCase(folder + "/", "zyldctm.ini"), folder + "/zyldctm.ini");
  EXPECT_EQ(FindFileNoCase(folder, "OTHER.INI"), "");
  EXPECT_EQ(FindFileNoCase("", "zyldctm.ini"), "");
  EXPECT_EQ(FindFileNoCase(folder, "../x"), "");
}

}  // namespace
