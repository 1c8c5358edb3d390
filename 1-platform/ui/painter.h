#pragma once

#include <cstdint>
#include <string_view>

#include "1-platform/ui/geometry.h"
#include "1-platform/ui/text_measurer.h"

// Draws the middle pane. Colours are 0x00BBGGRR values. The front answers
// it with the pane's painter; tests record the calls. User-interface thread
// only.
class Painter : public TextMeasurer {
 public:
  // The part of the pane that needs drawing.
  virtual UiRect ClipBox() = 0;
  virtual void FillRect(const UiRect& rect, uint32_t colour) = 0;
  // Fills the box with the back colour and draws the text from (x, y),
  // clipped to the box.
  virtual void DrawText(const UiRect& box, int x, int y, std::string_view text, PaneFont font,
                        uint32_t textColour, uint32_t backColour) = 0;
};
