#pragma once

// A rectangle of the screen: left, top, width and height in pixels.
struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  int Bottom() const { return top + height; }
};

// Where the spelling dialog of a one-line field goes: directly below the
// field's window (left edges aligned) when it then stays within the
// desktop, else directly above it when its top then stays on the desktop;
// false when neither fits and the dialog stays where it is. The word being
// checked stays visible either way.
bool PlaceBesideField(const ScreenRect& field, int dialogWidth, int dialogHeight, const ScreenRect& desktop,
                      int& left, int& top);
