#pragma once

#include <string_view>

#include "1-platform/ui/geometry.h"

// The two fonts of the sentence display: the source font draws row 0, the
// target font the translation and its alternatives.
enum class PaneFont { kSource, kTarget };

// Measures text for the layout of the middle pane. The front answers it
// with the pane's fonts; tests with fixed widths. Text is 8-bit in the
// program's code page. User-interface thread only.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual UiSize TextExtent(std::string_view text, PaneFont font) = 0;
  // The width a line of tokens may take: the main window's client width
  // less a vertical scroll bar and one unit.
  virtual int ClientWidth() = 0;
};
