#pragma once

// The dictionary window's geometry as arithmetic on pixels, so the window
// only applies it: the band with the word line at the top, the four
// columns and the alphabet scroll bar, the row of buttons below.

struct DicRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

struct DicLayoutInput {
  int clientWidth = 0;
  int clientHeight = 0;
  int statusBarHeight = 0;  // 0 when the status bar is hidden
  int rowHeight = 0;        // R: the smaller row height of the two word columns
  int scrollBarWidth = 16;
  int czechLetterWidth = 0;    // "W" in the Czech font
  int foreignLetterWidth = 0;  // "W" in the foreign font
  bool bannerShown = false;
  int bannerHeight = 0;
  bool hasClen = false;    // the dictionary has a CLEN field
  bool wideClen = false;   // the whole CLEN code is shown
  bool reverse = false;    // the reverse direction
  int toolbarWidth = 0, toolbarHeight = 0;
};

struct DicLayout {
  int rowHeight = 1;  // the R the layout used (at least 1)
  int rows = 1;       // whole rows that fit in the columns
  DicRect banner;
  DicRect wordLine;
  DicRect history;
  DicRect directionButton;
  DicRect toolbar;
  DicRect editButton, insertButton, deleteButton;  // 123, 125, 126
  DicRect cancelButton;                            // 2
  DicRect chooseButton;                            // 150 and 151
  DicRect scrollBar;
  DicRect headword, translation, type, clen;
  bool clenShown = false;
};

// A row height of 0 or less (no font measured yet) is taken as 1, so no
// step divides by it; at least one row always fits.
DicLayout LayOutDictionaryWindow(const DicLayoutInput& in);

// The whole rows of a column of the given height; 0 without a row height.
int RowsInHeight(int height, int rowHeight);

// The window's placement from "Dictionary Layout", corrected for the
// screen: a position at or beyond the screen's width (height) becomes 0, a
// size above the screen plus two frame widths becomes the screen's, and
// then the window is moved and shrunk into the available area, so that a
// negative or stale position never opens it off the screen.
struct DicPlacement {
  int x = 0, y = 0, width = 400, height = 300;
};
struct DicScreen {
  int width = 0, height = 0;            // the whole screen
  int left = 0, top = 0, right = 0, bottom = 0;  // the available area, right and bottom exclusive
  int frameWidth = 4, frameHeight = 4;
};
DicPlacement ClampDicPlacement(DicPlacement placement, const DicScreen& screen);

// The smallest size the user may give the window.
struct DicSize {
  int width = 0, height = 0;
};
DicSize MinimumDicSize(bool bannerShown, int iconWidth, int iconHeight);

// A balloon's size for its text (measured with a "1" added) and frame
// style, and its left edge kept 6 pixels inside the screen.
DicSize BalloonSize(int textWidth, int textHeight, int frameStyle);
int BalloonLeft(int x, int width, int screenWidth);
