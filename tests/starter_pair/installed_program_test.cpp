// The program installed to a prefix (cmake --install) and run from there by
// users who cannot write it: a translation and a dictionary edit work,
// nothing is ever written under the prefix (the orders worked out go to each
// user's own cache folder, the edited tables to a copy in the user's data
// folder), and two users' caches stay apart.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/starter_pair/dictionary_edit_fixture.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Every file under the folder with its size and modification time.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    if (entry.is_symlink() || !entry.is_regular_file()) {
      files[name] = "-";
      continue;
    }
    files[name] = std::to_string(entry.file_size()) + " " +
                  std::to_string(entry.last_write_time().time_since_epoch().count());
  }
  return files;
}

size_t FilesUnder(const fs::path& folder) {
  if (!fs::exists(folder)) return 0;
  size_t n = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) n += entry.is_regular_file() ? 1 : 0;
  return n;
}

// Runs BODY in a child process whose own mount namespace has FOLDER mounted
// read-only, and gives its exit status: BODY's answer, 98 when the mount
// cannot be made, 99 when the mount still let a file be created.
int InChildWithFolderReadOnly(const fs::path& folder, const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const char* path = folder.c_str();
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(path, path, nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
        mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
      _exit(98);
    if (::open((folder / "probe").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644) >= 0) _exit(99);
    _exit(body());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class InstalledProgram : public testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
    std::string messages;
    ASSERT_EQ(RunCommand("'" + std::string(TRN_CMAKE_COMMAND) + "' --install '" + TRN_BINARY_DIR +
                             "' --prefix '" + prefix_.Path().string() + "' > /dev/null",
                         &messages),
              0)
        << messages;
    ASSERT_TRUE(fs::exists(prefix_.Path() / "bin" / "trntool"));
    ASSERT_TRUE(fs::exists(prefix_.Path() / "share" / "zylan32" / "ENCZ.DBF"));
  }

  // The environment of a user whose homes are under `home`: the program
  // finds its data beside itself, as installed.
  static std::string User(const fs::path& home) {
    return "env -u TRN_DATA_DIR -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME='" + home.string() +
           "' XDG_CONFIG_HOME='" + (home / "config").string() + "' ";
  }

  // Translates the user's in.txt with the installed program, the prefix
  // mounted read-only in a mount namespace of the run's own when asked.
  std::string Translate(const fs::path& home, bool readOnly, int* status) {
    const fs::path out = home / "out.txt";
    const std::string translate = User(home) + "'" + (prefix_.Path() / "bin" / "trntool").string() +
                                  "' translate < '" + (home / "in.txt").string() + "' > '" + out.string() + "'";
    const std::string prefix = "'" + prefix_.Path().string() + "'";
    const std::string command =
        readOnly ? "unshare -m sh -c \"mount --bind -o ro " + prefix + " " + prefix + " && touch " + prefix +
                       "/probe 2> /dev/null && exit 99; " + translate + "\""
                 : translate;
    std::string messages;
    *status = RunCommand(command, &messages);
    return messages;
  }

  TempDir prefix_, first_, second_;
};

TEST_F(InstalledProgram, TranslatesWithoutWritingItsPrefixAndKeepsUsersApart) {
  const std::map<std::string, std::string> before = Tree(prefix_.Path());
  for (const fs::path& home : {first_.Path(), second_.Path()}) {
    fs::create_directories(home / "config");
    std::ofstream(home / "in.txt") << "The cat sleeps.\n";
  }
  // A read-only prefix: the translation works all the same.
  int status = 0;
  std::string messages = Translate(first_.Path(), true, &status);
  ASSERT_NE(status, 99) << "the read-only mount did not refuse a write";
  EXPECT_EQ(status, 0) << messages;
  EXPECT_EQ(ReadFileBytes(first_.Path() / "out.txt"), "Kočka spí.\n");

  // A prefix the user could write: still nothing written there; the
  // orders the run works out go to the user's cache folder.
  for (const fs::path& home : {first_.Path(), second_.Path()}) {
    messages = Translate(home, false, &status);
    EXPECT_EQ(status, 0) << messages;
    EXPECT_EQ(ReadFileBytes(home / "out.txt"), "Kočka spí.\n");
    EXPECT_GT(FilesUnder(home / ".cache" / "Quenvar" / "orders"), 0u) << home;
  }
  EXPECT_EQ(Tree(prefix_.Path()), before);
}

// A user edits the dictionary of a read-only installation: the edit works
// and goes to the user's copy; a second user's dictionary stays the
// installed one; nothing under the prefix changes.
TEST_F(InstalledProgram, DictionaryEditsGoToEachUsersCopy) {
  const std::map<std::string, std::string> before = Tree(prefix_.Path());
  const fs::path data = prefix_.Path() / "share" / "zylan32";
  const char* savedData = std::getenv("TRN_DATA_DIR");
  const std::string saved = savedData != nullptr ? savedData : "";
  // 1: the pair did not open, 2: the edit was refused, 3: the edit is not
  // shown, 4: the edit is shown to the other user.
  const int status = InChildWithFolderReadOnly(prefix_.Path(), [&] {
    auto engine = OpenPairAsUser(data, first_.Path());
    if (!engine || !engine->IsPairOpen()) return 1;
    if (AddEntry(*engine, "quenvarword") != CEntryCommands::Status::kDone) return 2;
    if (!DictionaryShows(*engine, "quenvarword")) return 3;
    engine.reset();
    engine = OpenPairAsUser(data, first_.Path());
    if (!engine || !engine->IsPairOpen()) return 1;
    if (!DictionaryShows(*engine, "quenvarword")) return 3;
    engine = OpenPairAsUser(data, second_.Path());
    if (!engine || !engine->IsPairOpen()) return 1;
    if (DictionaryShows(*engine, "quenvarword")) return 4;
    return 0;
  });
  setenv("TRN_DATA_DIR", saved.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  ASSERT_NE(status, 98) << "no read-only mount in a namespace of its own";
  ASSERT_NE(status, 99) << "the read-only mount did not refuse a write";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(FilesUnder(first_.Path() / "data" / "Quenvar" / "pairs"), 4u);
  EXPECT_EQ(FilesUnder(second_.Path() / "data" / "Quenvar"), 0u);
  EXPECT_EQ(Tree(prefix_.Path()), before);
}

}  // namespace
