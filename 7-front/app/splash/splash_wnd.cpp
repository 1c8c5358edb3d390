/*
 * Shows a framed picture at start and takes it away on request or after a delay. The enable flag
 * and picture path must be set before ShowSplashScreen, which creates the one window that
 * g_pSplashWnd points to. Closing deletes that window, and its destructor clears the pointer, so a
 * new splash can then be shown.
 */
#include "7-front/app/splash/splash_wnd.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

#include "7-front/app/splash/picture_holder.h"

namespace {

bool g_splashEnabled = false;
std::string g_splashPicture;
CSplashWnd* g_pSplashWnd = nullptr;

}  // namespace

void CSplashWnd::EnableSplashScreen(bool enable) { g_splashEnabled = enable; }

void CSplashWnd::SetSplashPicture(const std::string& path) { g_splashPicture = path; }

CSplashWnd* CSplashWnd::Current() { return g_pSplashWnd; }

void CSplashWnd::ShowSplashScreen(QWidget* parent) {
  if (!g_splashEnabled || g_pSplashWnd != nullptr) return;
  CPictureHolderEx holder;
  if (!holder.LoadFromFile(g_splashPicture)) return;
  const QPixmap picture = holder.GetBitmap();
  if (picture.isNull()) return;
  g_pSplashWnd = new CSplashWnd(parent, picture);
  g_pSplashWnd->show();
  // Paints at once instead of waiting for the event loop, which may not be running yet.
  g_pSplashWnd->repaint();
}

void CSplashWnd::HideSplashAfter(int milliseconds) {
  if (g_pSplashWnd == nullptr) return;
  if (milliseconds <= 0) {
    g_pSplashWnd->close();
    return;
  }
  // With the splash as context, the timer is dropped if the window dies first, so it cannot close
  // a later one.
  QTimer::singleShot(milliseconds, g_pSplashWnd, [] { HideSplashAfter(0); });
}

bool CSplashWnd::IsDismissMessage(const QEvent* event) {
  if (g_pSplashWnd == nullptr || event == nullptr) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
      return true;
    default:
      return false;
  }
}

CSplashWnd::CSplashWnd(QWidget* parent, const QPixmap& picture)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(picture) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Leaves a 5-pixel border on each side: a 400x300 picture gets a 410x310 window.
  setFixedSize(picture.width() + 10, picture.height() + 10);
  const QRect area = parent != nullptr ? parent->window()->frameGeometry() : QRect();
  if (!area.isEmpty()) move(area.center() - rect().center());
}

CSplashWnd::~CSplashWnd() {
  if (g_pSplashWnd == this) g_pSplashWnd = nullptr;
}

void CSplashWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.drawPixmap(5, 5, picture_);
}
