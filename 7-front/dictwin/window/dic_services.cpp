/*
 * Runs the dictionary window's modal dialogs and keeps its numbered timers. A dialog call blocks
 * in exec, so control returns to the window only after the dialog closes. The timers sit in a map
 * by number: Start creates one on first use and reuses it later, and timeouts end in the one fire
 * callback with that number.
 */
#include "7-front/dictwin/window/dic_services.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <map>

#include "7-front/dictwin/crosslist/cross_dlg.h"
#include "7-front/dictwin/entries/dic_edit.h"
#include "7-front/dictwin/grammar/gram_dlg.h"
#include "7-front/dictwin/search/find_type_dlg.h"
#include "7-front/dictwin/trainer/dorvane_dlg.h"
#include "7-front/dictwin/window/word_not_found.h"

// The box is read however the dialog was closed, so a tick counts even after Esc.
bool CDicServices::AskWordNotFound(QWidget* parent) {
  CWordNotFound dialog(parent);
  dialog.exec();
  return dialog.DontShowAgain();
}

int CDicServices::RunCrossDialog(CCrossDlg& dialog) { return dialog.exec(); }

int CDicServices::RunEntryEditor(CDicEdit& editor) { return editor.exec(); }

int CDicServices::RunFindTypeDialog(CFindTypeDlg& dialog) { return dialog.exec(); }

int CDicServices::RunTrainerDialog(CDorvaneDlg& dialog) { return dialog.exec(); }

int CDicServices::RunGrammarWindow(CGramDlg& window) { return window.exec(); }

std::string CDicServices::DocumentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toUtf8().toStdString();
}

void CDicServices::Beep() { QApplication::beep(); }

namespace {

class QtDicTimers : public CDicTimers {
 public:
  QtDicTimers(QObject* owner, std::function<void(int)> fire) : owner_(owner), fire_(std::move(fire)) {}
  ~QtDicTimers() override {
    // The timeouts capture this, so the timers must not outlive it. Destroy this object before
    // owner, whose child deletion would leave dangling pointers in the map.
    for (auto& [id, timer] : timers_) delete timer;
  }
  QtDicTimers(const QtDicTimers&) = delete;
  QtDicTimers& operator=(const QtDicTimers&) = delete;

  void Start(int id, int milliseconds) override {
    QTimer*& timer = timers_[id];
    if (timer == nullptr) {
      timer = new QTimer(owner_);
      timer->setSingleShot(true);
      // Connected only at creation; connecting at each Start would run fire_ several times per
      // timeout.
      QObject::connect(timer, &QTimer::timeout, owner_, [this, id] { fire_(id); });
    }
    // A running timer starts over: Start(200, 500) repeated after 300 ms fires at 800 ms, not 500.
    timer->start(milliseconds);
  }
  void Stop(int id) override {
    const auto found = timers_.find(id);
    if (found != timers_.end()) found->second->stop();
  }
  // False also for a number never started and for a timer that has already fired.
  bool IsRunning(int id) const override {
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second->isActive();
  }

 private:
  QObject* owner_;
  std::function<void(int)> fire_;
  std::map<int, QTimer*> timers_;
};

}  // namespace

std::unique_ptr<CDicTimers> CreateQtDicTimers(QObject* owner, std::function<void(int)> fire) {
  return std::make_unique<QtDicTimers>(owner, std::move(fire));
}
