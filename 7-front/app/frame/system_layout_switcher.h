#pragma once

#include <memory>

#include "5-models/keyboard/layout_switcher.h"

// The layout back end of the display server the program runs on: the X
// keyboard extension's groups where it is present (and the program was
// built with it), else none (null).
std::unique_ptr<LayoutSwitcher> CreateSystemLayoutSwitcher();
