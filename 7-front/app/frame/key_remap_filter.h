#pragma once

#include <QObject>

class QKeyEvent;

// The keyboard emulation in the window: an application-wide filter that
// hands every typed character, with the scan code of its key, to the
// keyboard component. A changed character goes on to the same widget in
// place of the one typed; a dead key goes no further; the dictionary
// window's key observer sees each keystroke after that. Text composed by
// an input method arrives without a key and is not seen here.
class KeyRemapFilter : public QObject {
 public:
  explicit KeyRemapFilter(QObject* parent = nullptr) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool delivering_ = false;
};
