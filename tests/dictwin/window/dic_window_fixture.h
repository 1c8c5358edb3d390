#pragma once

// A small English-Czech pair in the test data folder, built once for the
// program through the program's own table writers, and a translation
// document over it with recording dialogs and hand-driven timers for the
// dictionary window.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "7-front/dictwin/window/dic_services.h"
#include "tests/support/temp_dir.h"

class CDicDlg;
class CTrnDoc;
class QWidget;

// The fixture's entries in dictionary order: headword, translation (UTF-8),
// TYPE, CLEN.
struct PairEntry {
  const char* headword;
  const char* translation;
  const char* type;
  const char* clen;
};
const std::vector<PairEntry>& FixturePairEntries();

// Dialogs that record what was asked instead of showing anything.
class RecordingDicServices : public CDicServices {
 public:
  bool AskWordNotFound(QWidget* parent) override;
  int RunCrossDialog(CCrossDlg& dialog) override;
  // The entry editor is set up and handed to onEntryEditor, which may fill
  // its fields and answers the dialog's result; without it, Cancel.
  int RunEntryEditor(CDicEdit& editor) override;
  int RunFindTypeDialog(CFindTypeDlg& dialog) override;
  int RunTrainerDialog(CDorvaneDlg& dialog) override;
  // The grammar window is counted, never shown.
  int RunGrammarWindow(CGramDlg& /*window*/) override {
    ++grammarWindows;
    return 0;
  }
  std::string DocumentsFolder() override { return documentsFolder; }
  void Beep() override { ++beeps; }

  int notFoundAsked = 0;
  bool dontShowAgain = false;
  int crossDialogs = 0;
  int crossRows = 0;     // the rows the last parallel list showed
  int chooseRow = -1;    // the row to pick in it; -1 cancels
  int beeps = 0;
  int entryEditors = 0;
  std::function<int(CDicEdit&)> onEntryEditor;
  int findTypeDialogs = 0;
  std::function<int(CFindTypeDlg&)> onFindTypeDialog;
  int trainerDialogs = 0;
  std::function<int(CDorvaneDlg&)> onTrainerDialog;
  std::string documentsFolder;
  int grammarWindows = 0;
};

// Timers that only note what runs; a test fires them with OnTimer.
class ManualDicTimers : public CDicTimers {
 public:
  explicit ManualDicTimers(std::map<int, int>* running) : running_(running) {}
  void Start(int id, int milliseconds) override { (*running_)[id] = milliseconds; }
  void Stop(int id) override { running_->erase(id); }
  bool IsRunning(int id) const override { return running_->count(id) != 0; }

 private:
  std::map<int, int>* running_;
};

class DicWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A window on the document, with the recording dialogs and manual
  // timers, shown offscreen.
  std::unique_ptr<CDicDlg> OpenWindow(std::string* word = nullptr, int startRecord = 0, bool chooseMode = false);
  // Types the text into the window's word line key by key.
  static void Type(CDicDlg& window, const QString& text);
  static void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // The texts of a model column (CDicRowsModel's numbers), row by row.
  static std::vector<std::string> Column(const CDicDlg& window, int column);
  static std::string Headword(const CDicDlg& window, int row);

  TempDir settings_{"trn-dicwin"};
  std::unique_ptr<CTrnDoc> document_;
  RecordingDicServices services_;
  std::map<int, int> timers_;
};
