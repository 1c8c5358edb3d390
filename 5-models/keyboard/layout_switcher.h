#pragma once

#include <string>
#include <vector>

// The system's keyboard layouts as the keyboard component switches them.
// A layout is known by its language identifier (1029 Czech, 1033 US
// English, ...). There is no back end by default: layout switching is then
// unavailable and nothing is switched. The window installs one where its
// display server lets a program switch layouts.
class LayoutSwitcher {
 public:
  virtual ~LayoutSwitcher() = default;
  // The installed layouts' language identifiers, in the system's order.
  virtual std::vector<int> InstalledLayouts() = 0;
  // The language identifier of the layout in force; -1 when unknown.
  virtual int CurrentLayout() = 0;
  // Puts the installed layout in force; false when it is not installed or
  // the system refused.
  virtual bool Activate(int languageId) = 0;
};

// The back end in use (null: none). The caller keeps it alive while it is
// installed; answers the one before.
LayoutSwitcher* SetLayoutSwitcher(LayoutSwitcher* switcher);
LayoutSwitcher* CurrentLayoutSwitcher();

// Puts the first installed layout of that language identifier in force:
// 1 when it was switched, 0 for -1, for no back end, for a layout not
// installed and for one already in force.
int ActivateLayoutById(int languageId);
