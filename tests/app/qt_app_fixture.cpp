// The QApplication of the window tests, made once for the test program
// (offscreen, so no test needs a display), and the helpers of
// app_test_support.h.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "tests/app/app_test_support.h"
#include "tests/support/offscreen_application.h"

namespace {

// Prepares the process for all tests of the program: language, runtime folder and a copy of the
// data files. These are in place before the base class's set-up runs, so that step and whatever
// follows it already see them.
class QtEnvironment : public OffscreenApplication {
 public:
  QtEnvironment() : OffscreenApplication("app_tests") {}

  void SetUp() override {
    // The tests judge English texts unless they choose a language.
    setenv("LANG", "C", 1);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so either of them, left set, would defeat
    // the C locale chosen above.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    namespace fs = std::filesystem;
    // Hand-over sockets of the tests stay in the test's own home.
    const fs::path run = fs::path(std::getenv("HOME")) / "run";
    fs::create_directories(run);
    // This replaces the mode with 0700, since a runtime folder is meant to be open to its owner
    // alone.
    fs::permissions(run, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    const fs::path data = GetProgramDataFolder();
    fs::create_directories(data / "strings");
    // Overwriting lets a second run reuse the folder; without it copy_file throws on an existing
    // file. It also throws on a subfolder, so these source folders must hold plain files only.
    for (const auto& entry : fs::directory_iterator(fs::path(TRN_SOURCE_DIR) / "data/strings"))
      fs::copy_file(entry.path(), data / "strings" / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(TRN_SOURCE_DIR) / "data/settings/Zylan32.CFG", data / "Zylan32.CFG",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(TRN_SOURCE_DIR) / "data/data_sources.txt", data / "data_sources.txt",
                  fs::copy_options::overwrite_existing);
    fs::create_directories(data / "help");
    for (const auto& entry : fs::directory_iterator(fs::path(TRN_SOURCE_DIR) / "data/help"))
      fs::copy_file(entry.path(), data / "help" / entry.path().filename(), fs::copy_options::overwrite_existing);
    OffscreenApplication::SetUp();
  }
};

// The initialiser registers the environment before main runs; GoogleTest then owns and deletes it,
// so nothing here may delete it.
[[maybe_unused]] testing::Environment* const g_qtEnvironment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

// The old value is copied before the change, because setenv may invalidate the pointer from
// getenv. No value means the variable is unset for the scope.
ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
  if (const char* old = std::getenv(name)) old_ = old;
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

// A variable that was unset before is unset again, not left empty. Nested scopes on one name must
// end in reverse order.
ScopedEnv::~ScopedEnv() {
  if (old_)
    setenv(name_.c_str(), old_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

// Answers at once, as a user who agrees: Yes where the buttons offer it, otherwise Ok. Cancel and
// No are never returned.
MessageResult RecordingMessageBoxes::Show(QWidget* parent, const QString& caption, const QString& text,
                                          MessageButtons buttons, MessageIcon) {
  boxes.push_back(Box{parent, parent != nullptr, caption, text, buttons});
  return buttons == MessageButtons::kYesNo || buttons == MessageButtons::kYesNoCancel ? MessageResult::kYes
                                                                                      : MessageResult::kOk;
}

// The other members take their paths from dir_, so it must be declared before them in the class.
IsolatedSettings::IsolatedSettings()
    : dir_("trn-app"),
      config_("XDG_CONFIG_HOME", (dir_.Path() / "config").string()),
      configDirs_("XDG_CONFIG_DIRS", (dir_.Path() / "system").string()),
      runtime_("XDG_RUNTIME_DIR", (dir_.Path() / "run").string()) {
  std::filesystem::create_directories(dir_.Path() / "config");
  std::filesystem::create_directories(dir_.Path() / "system");
  std::filesystem::create_directories(dir_.Path() / "run");
  std::filesystem::permissions(dir_.Path() / "run", std::filesystem::perms::owner_all);
}

// The shared profile is detached before the members restore the environment.
IsolatedSettings::~IsolatedSettings() { Profile().SetPath({}); }

// Only the path is made here; the constructor creates config but not the folder below it, so a
// test must create that before writing, as EnglishWindowTest::SetUp does.
std::string IsolatedSettings::IniPath() const {
  return (dir_.Path() / "config/Quenvar/Zylan32.INI").string();
}

void EnglishWindowTest::SetUp() {
  std::string error;
  ASSERT_TRUE(LoadStringTable(GetProgramDataFolder(), 'A', &error)) << error;
  std::filesystem::create_directories(std::filesystem::path(settings_.IniPath()).parent_path());
  Profile().SetPath(settings_.IniPath());
}

// Both objects are shared by the whole program, and GoogleTest calls this even after a failed
// SetUp, so nothing leaks into the next test.
void EnglishWindowTest::TearDown() {
  Profile().SetPath({});
  Strings().Clear();
}

std::string TestDataFolder() { return GetProgramDataFolder(); }

// The source tree itself, not the copy that TestDataFolder names.
std::string SourceFolder() { return TRN_SOURCE_DIR; }
