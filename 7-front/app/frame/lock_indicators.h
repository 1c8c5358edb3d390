#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

// The state of the keyboard's lock keys.
class LockKeyState {
 public:
  enum : int { kCapsLock = 1, kNumLock = 2, kScrollLock = 4 };
  virtual ~LockKeyState() = default;
  // The lock keys that are on, as the bits above.
  virtual int Locks() = 0;
};

// The lock keys of the display the program runs on: the X server's
// indicators on X11; elsewhere (and without an X connection) none is on.
std::unique_ptr<LockKeyState> CreateSystemLockKeyState();

// The Caps Lock, Num Lock and Scroll Lock panes of the status bar. Each
// shows its indicator's text while its key is on and is blank otherwise;
// they follow every key press and release and look again twice a second
// (a key may change while another program has the keyboard).
class CLockIndicators : public QWidget {
 public:
  explicit CLockIndicators(QWidget* parent = nullptr);
  ~CLockIndicators() override;

  void SetState(std::unique_ptr<LockKeyState> state);
  void Refresh();
  // The pane's text: 0 Caps Lock, 1 Num Lock, 2 Scroll Lock.
  QString Text(int index) const;
  // The text of indicator index when its key is on (empty when off).
  static QString IndicatorText(int index, bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<LockKeyState> state_;
  QLabel* panes_[3] = {nullptr, nullptr, nullptr};
  QTimer timer_;
};
