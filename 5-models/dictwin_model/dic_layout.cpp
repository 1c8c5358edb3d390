/*
 * Works out in pixels where the parts of the window go, and corrects the placement of the window
 * and its balloons. LayOutDictionaryWindow goes from top to bottom: the height d of the top band
 * decides how many rows fit, the rows decide the column bottom b, and the buttons hang below b.
 * The TYPE column is placed from the right edge before PlaceWordColumns divides the space left of
 * it.
 */
#include "5-models/dictwin_model/dic_layout.h"

#include <algorithm>

namespace {

DicRect Rect(int left, int top, int right, int bottom) { return DicRect{left, top, right, bottom}; }

// Step 14: the word columns share the space left of the TYPE column; the
// CLEN column always stands left of the column with the foreign word.
void PlaceWordColumns(const DicLayoutInput& in, int margin, int clenWidth, DicLayout& out) {
  // Needs out.type to be set already, since its left edge bounds the space to share. Neighbouring
  // columns overlap by one pixel: with margin 28, TYPE starting at 635 and a CLEN width of 21, y
  // is 303, so CLEN spans 28 to 49, the headword 48 to 331 and the translation 330 to 636.
  const int top = out.type.top;
  const int bottom = out.type.bottom;
  const int t = out.type.left;
  const int y = (t - margin) / 2;
  const int c = clenWidth;
  if (!in.reverse) {
    out.clen = Rect(margin, top, margin + c, bottom);
    out.headword = Rect(margin + c - (c > 0 ? 1 : 0), top, margin + y, bottom);
    out.translation = Rect(margin + y - 1, top, t + 1, bottom);
  } else {
    out.headword = Rect(margin, top, margin + y + (c > 0 ? 1 : 0), bottom);
    out.clen = Rect(margin + y, top, margin + y + c, bottom);
    out.translation = Rect(margin + y + c - 1, top, t + 1, bottom);
  }
}

}  // namespace

int RowsInHeight(int height, int rowHeight) { return rowHeight > 0 && height > 0 ? height / rowHeight : 0; }

DicLayout LayOutDictionaryWindow(const DicLayoutInput& in) {
  DicLayout out;
  const int r = std::max(1, in.rowHeight);
  out.rowHeight = r;
  const int w = in.clientWidth;
  const int m = w / 25;
  const int sb = in.scrollBarWidth;
  // The working area ends 20 pixels above the status bar.
  const int h = in.statusBarHeight > 0 ? in.clientHeight - in.statusBarHeight - 20 : in.clientHeight;

  // The top band, with the banner above the word line.
  int d = 2 * r + 5;
  const int e = r + r / 2;
  if (in.bannerShown) {
    out.banner = Rect(-3, 0, w - 3, in.bannerHeight);
    d += in.bannerHeight - 7;
  }
  // The band d is taken off twice, above the columns and for the buttons below; the banner is part
  // of d but stands only at the top, so its height is given back once. With h 500, r 20 and no
  // banner, d is 45, 413 pixels are free and 20 rows fit.
  const int free = in.bannerShown ? h - 2 * d + in.bannerHeight - 2 : h - 2 * d + 3;
  out.rows = std::max(1, free / r);
  const int b = r * out.rows + d + 4;

  const int bw = std::max(30, (w - 2 * m) / 7 + 5);
  const int gap = bw / 10;

  // The word line, the history button beside it, the direction button and
  // the toolbar at the right.
  const int o = in.bannerShown ? (d - e) / 2 + in.bannerHeight / 2 - 2 : (d - e) / 2 + 2;
  const int lineBottom = o + e;
  const int lineTop = lineBottom - (r + 6);
  out.wordLine = Rect(m, lineTop + 1, w / 2 - sb - 2, lineBottom - 1);
  out.directionButton = Rect(w - m - bw, out.wordLine.top, w - m, out.wordLine.bottom);
  out.toolbar = Rect(out.directionButton.left - 5 - in.toolbarWidth, out.wordLine.bottom - in.toolbarHeight,
                     out.directionButton.left - 5, out.wordLine.bottom);

  // The row of buttons under the columns.
  const int rowTop = (d - e) / 2 + b + 3;
  const int rowBottom = rowTop + (e > 15 ? e - 5 : e);
  out.editButton = Rect(m, rowTop, m + bw, rowBottom);
  out.insertButton = Rect(m + bw + gap, rowTop, m + 2 * bw + gap, rowBottom);
  out.deleteButton = Rect(m + 2 * (bw + gap), rowTop, m + 3 * bw + 2 * gap, rowBottom);
  out.cancelButton = Rect(w - m - bw, rowTop, w - m, rowBottom);
  out.chooseButton = Rect(out.cancelButton.left - gap - bw, rowTop, out.cancelButton.left - gap, rowBottom);

  // The scroll bar at the right, the TYPE column overlapping it by a pixel.
  out.scrollBar = Rect(w - m - sb, d, w - m, b);
  const int typeWidth = std::max(sb + 1, in.czechLetterWidth) + 5;
  out.type = Rect(out.scrollBar.left + 1 - typeWidth, d, out.scrollBar.left + 1, b);

  int clenWidth = 0;
  if (in.hasClen) {
    // Multiplied before halving, so three and a half letters of 9 pixels give 31.
    clenWidth = in.wideClen ? in.foreignLetterWidth * 7 / 2 : typeWidth - 1;
    out.clenShown = true;
  }
  PlaceWordColumns(in, m, clenWidth, out);
  // The word line must not reach past the headword column, so it is cut once that column is known,
  // and the history button is placed from the cut edge.
  if (out.headword.right < out.wordLine.right) out.wordLine.right = out.headword.right;
  out.history = Rect(out.wordLine.right + 2, out.wordLine.top, out.wordLine.right + 2 + sb, out.wordLine.bottom);
  return out;
}

DicPlacement ClampDicPlacement(DicPlacement p, const DicScreen& s) {
  if (p.x >= s.width) p.x = 0;
  if (p.y >= s.height) p.y = 0;
  if (p.width > s.width + 2 * s.frameWidth) p.width = s.width;
  if (p.height > s.height + 2 * s.frameHeight) p.height = s.height;
  const int areaWidth = std::max(1, s.right - s.left);
  const int areaHeight = std::max(1, s.bottom - s.top);
  p.width = std::clamp(p.width, 1, areaWidth);
  p.height = std::clamp(p.height, 1, areaHeight);
  // Sizes are cut first, because a window wider than the area would put the upper bound of x below
  // the lower one. In an area from 0 to 1920, a width of 400 moves x from 1800 to 1520.
  p.x = std::clamp(p.x, s.left, s.right - p.width);
  p.y = std::clamp(p.y, s.top, s.bottom - p.height);
  return p;
}

DicSize MinimumDicSize(bool bannerShown, int iconWidth, int iconHeight) {
  if (bannerShown) return {std::max(400, 9 * iconWidth), 5 * iconHeight + 38};
  return {std::max(300, 9 * iconWidth), 4 * iconHeight + 5};
}

DicSize BalloonSize(int textWidth, int textHeight, int frameStyle) {
  const int width = std::max(25, textWidth + 2 + (frameStyle == 2 ? 8 : 0));
  const int height = textHeight + (frameStyle == 2 ? 8 : 2) + textHeight / 4;
  return {width, height};
}

int BalloonLeft(int x, int width, int screenWidth) { return std::min(x, screenWidth - 6 - width); }
