#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "7-front/qt_kit/message_box_service.h"
#include "tests/support/temp_dir.h"

// Sets an environment variable (or removes it, with nullopt) for its
// lifetime and puts the old value back after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Message boxes that are recorded instead of shown.
class RecordingMessageBoxes : public MessageBoxService {
 public:
  struct Box {
    QPointer<QWidget> parent;
    bool hadParent = false;
    QString caption;
    QString text;
    MessageButtons buttons;
  };
  MessageResult Show(QWidget* parent, const QString& caption, const QString& text, MessageButtons buttons,
                     MessageIcon icon) override;

  std::vector<Box> boxes;
};

// A settings home of its own for one test: XDG_CONFIG_HOME points into a
// fresh folder, the shared settings are looked up only there, the
// hand-over sockets live there, and the profile is reset afterwards.
class IsolatedSettings {
 public:
  IsolatedSettings();
  ~IsolatedSettings();

  const TempDir& Dir() const { return dir_; }
  // $XDG_CONFIG_HOME/Quenvar/Zylan32.INI
  std::string IniPath() const;

 private:
  TempDir dir_;
  ScopedEnv config_;
  ScopedEnv configDirs_;
  ScopedEnv runtime_;
};

// A test with the program's English strings loaded and a settings home of
// its own, whose profile the program reads and writes.
class EnglishWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  IsolatedSettings settings_;
};

// The data folder of the tests ($TRN_DATA_DIR), with the project's string
// tables and settings template copied in.
std::string TestDataFolder();
// The project's source folder.
std::string SourceFolder();
