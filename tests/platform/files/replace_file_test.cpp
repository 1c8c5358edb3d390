// Replacing a file through a temporary file beside it: links are never
// written through, read-only files are refused, failures leave the old file,
// and temporaries of a writer that died go with the next replacement.
#include "1-platform/files/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/small_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(ReplaceFile, ReplacesWholeAndKeepsTheOldMode) {
  TempDir dir;
  const fs::path target = dir / "list.txt";
  WriteFileBytes(target, "old");
  chmod(target.c_str(), 0640);
  int error = -1;
  ASSERT_TRUE(ReplaceFileContents(target.string(), "new text", &error));
  EXPECT_EQ(error, 0);
  EXPECT_EQ(ReadFileBytes(target), "new text");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"list.txt"});

  // A new file gets the usual permissions, not the temporary file's 0600.
  const mode_t mask = umask(022);
  const bool made = ReplaceFileContents((dir / "new.txt").string(), "x");
  umask(mask);
  ASSERT_TRUE(made);
  EXPECT_EQ(ModeOf(dir / "new.txt"), 0644u);
}

TEST(ReplaceFile, ALinkAtTheTargetIsReplacedNotWrittenThrough) {
  TempDir dir;
  const fs::path victim = dir / "victim";
  WriteFileBytes(victim, "precious");
  fs::create_symlink(victim, dir / "out.html");
  ASSERT_TRUE(ReplaceFileContents((dir / "out.html").string(), "page"));
  EXPECT_EQ(ReadFileBytes(victim), "precious");
  EXPECT_FALSE(fs::is_symlink(dir / "out.html"));
  EXPECT_EQ(ReadFileBytes(dir / "out.html"), "page");
}

// A pipe (or a link to one) is never replaced by a regular file: refused,
// or written into as a stream when the caller asks for that.
TEST(ReplaceFile, APipeIsRefusedOrWrittenAsAStream) {
  TempDir dir;
  const fs::path pipe = dir / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink(pipe, dir / "link");
  for (const char* name : {"pipe", "link"}) {
    FileReplacement file;
    EXPECT_FALSE(file.Open((dir / name).string())) << name;
    EXPECT_EQ(file.Error(), ENOTSUP) << name;
    int error = 0;
    EXPECT_FALSE(ReplaceFileContents((dir / name).string(), "bytes", &error)) << name;
    EXPECT_EQ(error, ENOTSUP) << name;
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_symlink(dir / "link"));

  // As a stream: nobody reading is said; with a reader the bytes go through.
  FileReplacement unread;
  EXPECT_FALSE(unread.Open(pipe.string(), FileReplacement::SpecialTarget::kStream));
  EXPECT_EQ(unread.Error(), ENXIO);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FileReplacement stream;
  ASSERT_TRUE(stream.Open((dir / "link").string(), FileReplacement::SpecialTarget::kStream));
  EXPECT_TRUE(stream.IsStream());
  EXPECT_TRUE(stream.Write("through the pipe"));
  EXPECT_TRUE(stream.Commit());
  char got[32] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 16);
  EXPECT_EQ(std::string(got), "through the pipe");
  close(reader);
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"link", "pipe"}));
}

// A device that refuses the bytes: the failure with its reason, and the
// device as it was.
TEST(ReplaceFile, ADeviceIsWrittenIntoNeverReplaced) {
  FileReplacement file;
  EXPECT_FALSE(file.Open("/dev/null"));
  EXPECT_EQ(file.Error(), ENOTSUP);
  ASSERT_TRUE(file.Open("/dev/full", FileReplacement::SpecialTarget::kStream));
  file.Write("x");
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(file.Error(), ENOSPC);
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(ReplaceFile, AReadOnlyFileIsRefusedEvenForTheSuperuser) {
  TempDir dir;
  const fs::path target = dir / "kept.txt";
  WriteFileBytes(target, "kept");
  chmod(target.c_str(), 0444);
  int error = 0;
  EXPECT_FALSE(ReplaceFileContents(target.string(), "lost", &error));
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(ReadFileBytes(target), "kept");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"kept.txt"});
  EXPECT_TRUE(IsReadOnlyTarget(target.string()));
  EXPECT_FALSE(IsReadOnlyTarget((dir / "missing").string()));
}

TEST(ReplaceFile, AFullDiskLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  const std::string result = RunOnSmallFileSystem(dir.Path(), 16 * 1024, [&]() -> std::string {
    const fs::path target = dir / "out.txt";
    WriteFileBytes(target, "old");
    FileReplacement file;
    if (!file.Open(target.string())) return "not opened: " + ErrorText(file.Error());
    const bool written = file.Write(std::string(64 * 1024, 'x'));
    if (written || file.Commit()) return "a write beyond the disk's end succeeded";
    if (file.Error() != ENOSPC) return "the failure says: " + ErrorText(file.Error());
    if (ReadFileBytes(target) != "old") return "the old file changed";
    if (Names(dir.Path()) != std::vector<std::string>{"out.txt"}) return "a temporary file was left";
    return "";
  });
  EXPECT_EQ(result, "");
  EXPECT_EQ(ErrorText(ENOSPC), "No space left on device");
}

TEST(ReplaceFile, StaleTemporariesGoButAWriterAtWorkKeepsItsOwn) {
  TempDir dir;
  const fs::path target = dir / "out.html";
  WriteFileBytes(dir / ".out.html.trn-Ab12Cd", "left by a killed run");
  WriteFileBytes(dir / ".out.html.trn-backup", "another stale one");
  WriteFileBytes(dir / ".out.html.trn-notours", "not of the pattern");
  WriteFileBytes(dir / "out.html.trn-Ab12Cd", "not of the pattern");
  // Another writer of the same target, still at work: its file is locked.
  FileReplacement other;
  ASSERT_TRUE(other.Open(target.string()));
  const std::string working = fs::path(other.TempPath()).filename().string();

  FileReplacement file;
  ASSERT_TRUE(file.Open(target.string()));
  const std::string mine = fs::path(file.TempPath()).filename().string();
  std::vector<std::string> expected = {".out.html.trn-notours", "out.html.trn-Ab12Cd", working, mine};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir.Path()), expected);

  ASSERT_TRUE(file.Write("page"));
  ASSERT_TRUE(file.Commit());
  other.Abandon();
  EXPECT_EQ(ReadFileBytes(target), "page");
  EXPECT_FALSE(fs::exists(dir / working));
}

TEST(ReplaceFile, AnAbandonedReplacementLeavesNothing) {
  TempDir dir;
  {
    FileReplacement file;
    ASSERT_TRUE(file.Open((dir / "a.txt").string()));
    ASSERT_TRUE(file.Write("partial"));
  }
  EXPECT_TRUE(Names(dir.Path()).empty());
  FileReplacement file;
  EXPECT_FALSE(file.Open((dir / "no-folder" / "a.txt").string()));
  EXPECT_EQ(file.Error(), ENOENT);
}

// A run killed at any moment must have its temporary removed, so the
// observer hears of the name before the file is there, and of its end
// whether it was committed, abandoned or never made.
TEST(ReplaceFile, TheObserverHearsOfATemporaryBeforeItExists) {
  struct Recorder : ReplacementObserver {
    std::vector<std::string> heard;
    void Made(const std::string& path) override {
      heard.push_back((fs::exists(path) ? "+there " : "+ ") + path);
    }
    void Ended(const std::string& path) override { heard.push_back("- " + path); }
  } recorder;
  TempDir dir;
  ReplacementObserver* before = SetReplacementObserver(&recorder);
  std::string committed, abandoned;
  {
    FileReplacement file;
    EXPECT_TRUE(file.Open((dir / "a.txt").string()));
    committed = file.TempPath();
    EXPECT_TRUE(file.Write("whole") && file.Commit());
    EXPECT_TRUE(file.Open((dir / "b.txt").string()));
    abandoned = file.TempPath();
  }
  FileReplacement refused;
  EXPECT_FALSE(refused.Open((dir / "no-folder" / "c.txt").string()));
  SetReplacementObserver(before);

  ASSERT_EQ(recorder.heard.size(), 6u);
  EXPECT_EQ(recorder.heard[0], "+ " + committed);
  EXPECT_EQ(recorder.heard[1], "- " + committed);
  EXPECT_EQ(recorder.heard[2], "+ " + abandoned);
  EXPECT_EQ(recorder.heard[3], "- " + abandoned);
  const std::string tried = recorder.heard[4].substr(2);
  EXPECT_EQ(recorder.heard[4], "+ " + tried);
  EXPECT_EQ(recorder.heard[5], "- " + tried);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"a.txt"});
}

}  // namespace
