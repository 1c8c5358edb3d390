/*
 * Keeps one program-wide pointer to the layout back end and switches through it, checking the
 * installed list and the layout in force before activating.
 */
#include "5-models/keyboard/layout_switcher.h"

#include <algorithm>
#include <exception>

namespace {

LayoutSwitcher* g_switcher = nullptr;

}  // namespace

LayoutSwitcher* SetLayoutSwitcher(LayoutSwitcher* switcher) {
  LayoutSwitcher* before = g_switcher;
  g_switcher = switcher;
  return before;
}

LayoutSwitcher* CurrentLayoutSwitcher() { return g_switcher; }

int ActivateLayoutById(int languageId) {
  if (languageId == -1 || g_switcher == nullptr) return 0;
  // A standard exception from the back end becomes 0, the same answer as when nothing was
  // switched.
  try {
    const std::vector<int> installed = g_switcher->InstalledLayouts();
    if (std::find(installed.begin(), installed.end(), languageId) == installed.end()) return 0;
    if (g_switcher->CurrentLayout() == languageId) return 0;
    return g_switcher->Activate(languageId) ? 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}
