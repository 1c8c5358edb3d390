#pragma once

#include <QPixmap>
#include <QWidget>
#include <string>

class QEvent;

// A picture shown over the main window at start until the first input or
// a timer ends it. It is off unless enabled and given a picture, and the
// program enables it nowhere, so no splash shows; the callers still make
// their calls. User-interface thread only.
class CSplashWnd : public QWidget {
 public:
  static void EnableSplashScreen(bool enable);
  static void SetSplashPicture(const std::string& path);
  // Shows the splash centred over the parent when enabled and none shows;
  // nothing when the picture cannot be loaded.
  static void ShowSplashScreen(QWidget* parent);
  // Hides it after the time; 0 or less hides it now; nothing without one.
  static void HideSplashAfter(int milliseconds);
  // True while a splash shows and the event is a key or mouse press.
  static bool IsDismissMessage(const QEvent* event);
  static CSplashWnd* Current();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CSplashWnd(QWidget* parent, const QPixmap& picture);
  ~CSplashWnd() override;

  QPixmap picture_;
};
