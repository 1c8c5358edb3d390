#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class CCrossDlg;
class CDicEdit;
class CDorvaneDlg;
class CFindTypeDlg;
class CGramDlg;
class QWidget;
class SpellDialogService;

// What the dictionary window asks of the program besides the engine: its
// modal dialogs and the beep. The window's own show the dialogs; tests put
// theirs in, so that no test opens a modal dialog.
class CDicServices {
 public:
  virtual ~CDicServices() = default;
  // The word-not-found dialog; true when the user asked not to see it
  // again.
  virtual bool AskWordNotFound(QWidget* parent);
  // Runs the parallel-list dialog; QDialog::Accepted or Rejected.
  virtual int RunCrossDialog(CCrossDlg& dialog);
  // The entry editor, the search-type dialog and the trainer's option
  // dialog; QDialog::Accepted or Rejected.
  virtual int RunEntryEditor(CDicEdit& editor);
  virtual int RunFindTypeDialog(CFindTypeDlg& dialog);
  virtual int RunTrainerDialog(CDorvaneDlg& dialog);
  virtual int RunGrammarWindow(CGramDlg& window);
  // The spelling dialog of the editor's fields; null: the editor's own.
  virtual SpellDialogService* SpellDialog() { return nullptr; }
  // The user's documents folder (lessons of a shared trainer go there).
  virtual std::string DocumentsFolder();
  virtual void Beep();
};

// The window's timers by number (200 status, 202 history, 203 TYPE tip).
// The window's own are QTimers; tests drive the window's OnTimer by hand.
class CDicTimers {
 public:
  virtual ~CDicTimers() = default;
  virtual void Start(int id, int milliseconds) = 0;
  virtual void Stop(int id) = 0;
  virtual bool IsRunning(int id) const = 0;
};

// Single-shot QTimers owned by the object; fire(id) runs when one ends.
std::unique_ptr<CDicTimers> CreateQtDicTimers(QObject* owner, std::function<void(int)> fire);
