/*
 * Chooses at run time where the lock key state comes from: the X server's named indicators when Qt
 * runs on X11, otherwise an object that reports none on.
 */
#include <QGuiApplication>

#include "7-front/app/frame/lock_indicators.h"

#ifdef TRN_HAVE_X11
#include <QtGui/qguiapplication_platform.h>
// After Qt: the X headers define names Qt uses.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace {

class NoLockKeys : public LockKeyState {
 public:
  int Locks() override { return 0; }
};

#ifdef TRN_HAVE_X11
// The X server's named keyboard indicators.
class X11LockKeys : public LockKeyState {
 public:
  explicit X11LockKeys(Display* display) : display_(display) {
    const char* names[3] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    // False lets the server create the name if it is new, so a valid atom does not prove that the
    // indicator exists.
    for (int i = 0; i < 3; ++i) atoms_[i] = XInternAtom(display_, names[i], False);
  }
  int Locks() override {
    const int bits[3] = {kCapsLock, kNumLock, kScrollLock};
    int locks = 0;
    for (int i = 0; i < 3; ++i) {
      Bool on = False;
      // A failed query counts as off.
      if (atoms_[i] != 0 && XkbGetNamedIndicator(display_, atoms_[i], nullptr, &on, nullptr, nullptr) && on)
        locks |= bits[i];
    }
    return locks;
  }

 private:
  // Borrowed from Qt, so it is not closed here.
  Display* display_;
  Atom atoms_[3] = {0, 0, 0};
};
#endif

}  // namespace

std::unique_ptr<LockKeyState> CreateSystemLockKeyState() {
#ifdef TRN_HAVE_X11
  // Null before the application object exists and on platforms other than X11.
  if (auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
    if (Display* display = x11->display()) return std::make_unique<X11LockKeys>(display);
  }
#endif
  return std::make_unique<NoLockKeys>();
}
