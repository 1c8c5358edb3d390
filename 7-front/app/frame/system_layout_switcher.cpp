/*
 * Switches the keyboard layout through the X keyboard extension, working with language ids on the
 * outside and XKB groups on the inside. The factory at the end hands out a switcher only when Qt
 * runs on X11 and the server has the extension. Each query or switch reads the group list anew
 * through Groups, so no copy can go stale.
 */
#include "7-front/app/frame/system_layout_switcher.h"

#include <QGuiApplication>

#ifdef TRN_HAVE_X11
#include <QtGui/qguiapplication_platform.h>
// After Qt: the X headers define names Qt uses.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XKBstr.h>
#endif

#include "5-models/keyboard/xkb_layout_names.h"

namespace {

#ifdef TRN_HAVE_X11
// The groups of the core keyboard: a layout is put in force by locking its
// group, as the desktop's own layout switch does.
class XkbLayoutSwitcher : public LayoutSwitcher {
 public:
  explicit XkbLayoutSwitcher(Display* display) : display_(display) {}

  std::vector<int> InstalledLayouts() override {
    std::vector<int> ids;
    for (const XkbGroupLayout& layout : Groups()) ids.push_back(layout.languageId);
    return ids;
  }
  int CurrentLayout() override {
    XkbStateRec state;
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return -1;
    for (const XkbGroupLayout& layout : Groups())
      if (layout.group == state.group) return layout.languageId;
    // Also reached when the group in force is not in the parsed list.
    return -1;
  }
  bool Activate(int languageId) override {
    // When two groups share a language, the first one is locked.
    for (const XkbGroupLayout& layout : Groups())
      if (layout.languageId == languageId) {
        const bool locked = XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(layout.group));
        // Xlib buffers requests; without the flush the switch could wait until some later call
        // sends it.
        XFlush(display_);
        return locked;
      }
    return false;
  }

 private:
  // Any failure on the way gives an empty list, which callers treat as no layouts.
  std::vector<XkbGroupLayout> Groups() {
    std::vector<XkbGroupLayout> groups;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (keyboard == nullptr) return groups;
    if (XkbGetNames(display_, XkbSymbolsNameMask, keyboard) == Success && keyboard->names != nullptr &&
        keyboard->names->symbols != 0) {
      if (char* symbols = XGetAtomName(display_, keyboard->names->symbols)) {
        groups = ParseXkbSymbols(symbols);
        XFree(symbols);
      }
    }
    // True frees the whole description, the names fetched above included.
    XkbFreeKeyboard(keyboard, 0, True);
    return groups;
  }

  Display* display_;
};
#endif

}  // namespace

std::unique_ptr<LayoutSwitcher> CreateSystemLayoutSwitcher() {
#ifdef TRN_HAVE_X11
  if (auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
    // The versions go in as those compiled against and come back as the server's.
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    Display* display = x11->display();
    if (display != nullptr && XkbQueryExtension(display, &opcode, &event, &error, &major, &minor))
      return std::make_unique<XkbLayoutSwitcher>(display);
  }
#endif
  return nullptr;
}
