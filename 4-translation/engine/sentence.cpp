/*
 * Lays out, draws and navigates the middle pane's columns of source text and translations. Layout
 * runs first: it measures the line height, flows the tokens left to right with wrapping and
 * gathers the area to repaint. Draw, HitTest and MoveCursor then work from the stored rectangles
 * and line height, so they describe the last layout rather than later changes to the tokens. A
 * cell is a token index plus a row, and the row height follows from the line height and
 * g_nMaxVariants.
 */
#include "4-translation/engine/sentence.h"

#include <algorithm>

#include "4-translation/engine/engine_profile.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/string_helpers.h"
#include "1-platform/ui/painter.h"

namespace {

// Gap between the text of a cell and its left edge.
constexpr int kTextIndent = 5;
// Room a token keeps beside its widest text.
constexpr int kTokenPadding = 11;
// Gap above a line that begins a new block.
constexpr int kBlockGap = 4;
// Tokens the cursor jumps with a page move.
constexpr int kPageTokens = 20;

}  // namespace

void CToken::Reset() {
  rows.clear();
  spaceBefore.clear();
  spaceAfter.clear();
  rect.SetEmpty();
}

// The line height of the last layout is kept, so RowHeight still answers from it while the
// sentence is empty.
void CSentence::RemoveAll() {
  blockStarts.clear();
  extent.SetEmpty();
  tokens_.clear();
  currentRow = -1;
  current = -1;
  changed = 0;
}

// Stores a copy, which keeps the rectangle it came with until the next Layout. A token that begins
// a block must also be entered in blockStarts by the caller.
void CSentence::AddToken(const CToken& token) {
  tokens_.push_back(token);
  changed = 1;
}

uint32_t GetNoTranslatedColor() {
  ColorRef colour = 0xFF00FF;
  const std::string text = EngineProfileString("Colors", "NoTranslated", "");
  // The second assignment discards whatever a failed parse left in the colour.
  if (!ParseRgb(text, colour)) colour = 0xFF00FF;
  return colour;
}

// Layout and drawing.

int CSentence::LineHeight(TextMeasurer& measurer) {
  const int tallest = std::max(measurer.TextExtent("AAA", PaneFont::kSource).cy,
                               measurer.TextExtent("AAA", PaneFont::kTarget).cy);
  return std::max(g_nMaxVariants, 1) * tallest;
}

// Undoes the multiplication in LineHeight: with 4 variants and a font height of 16 the line is 64
// and a row 16. A changed g_nMaxVariants needs a new Layout before this is right again.
int CSentence::RowHeight() const { return g_nMaxVariants > 0 ? lineHeight_ / g_nMaxVariants : 0; }

void CToken::Layout(TextMeasurer& measurer, UiRect& repaint, const UiRect& position, int option) {
  int width = rows.empty() ? 0 : measurer.TextExtent(rows[0], PaneFont::kSource).cx;
  for (size_t r = 1; r < rows.size(); ++r) {
    if (option && r > 1) break;
    width = std::max(width, measurer.TextExtent(rows[r], PaneFont::kTarget).cx);
  }
  width += kTokenPadding;

  UiRect placed;
  // With a client width of 300, a token 50 wide after a right edge of 250 wraps, because 300 < 300
  // fails. At the left edge it is placed however wide it is, so an oversized token leaves no empty
  // line before it. The wrapped line keeps the height: 0 to 64 is followed by 64 to 128.
  if (position.right + width < measurer.ClientWidth() || position.right <= 0)
    placed = {position.right, position.top, position.right + width, position.bottom};
  else
    placed = {0, position.bottom, width, 2 * position.bottom - position.top};
  // A token whose text changed but whose rectangle did not adds nothing to the repaint area.
  if (placed != rect) {
    repaint.Unite(rect);
    repaint.Unite(placed);
    rect = placed;
  }
}

void CSentence::Layout(TextMeasurer& measurer, UiRect& repaint, int option) {
  extent.SetEmpty();
  repaint.SetEmpty();
  lineHeight_ = LineHeight(measurer);
  UiRect position{0, 0, 0, lineHeight_};
  size_t nextBlock = 0;
  for (int i = 0; i < GetSize(); ++i) {
    // Only the next entry is compared, so blockStarts must be strictly ascending; a duplicate or
    // out-of-order index would hide the entries after it.
    if (nextBlock < blockStarts.size() && blockStarts[nextBlock] == i) {
      position = {0, position.bottom + kBlockGap, 0, position.bottom + kBlockGap + lineHeight_};
      ++nextBlock;
    }
    CToken& token = tokens_[static_cast<size_t>(i)];
    token.Layout(measurer, repaint, position, option);
    position = token.rect;
    extent.Unite(token.rect);
  }
}

void CToken::Draw(Painter& painter, const std::array<uint32_t, 7>& colours, int option, int rowHeight) const {
  painter.FillRect(rect, colours[6]);
  if (rows.empty()) return;

  UiRect box{rect.left, rect.top, rect.right - 2, rect.top + rowHeight};
  painter.DrawText(box, rect.left + kTextIndent, box.top, rows[0], PaneFont::kSource, colours[0], colours[3]);

  box = {rect.left, rect.top + rowHeight, rect.right, rect.top + 2 * rowHeight};
  const std::string_view shown = rows.size() > 1 ? std::string_view(rows[1]) : std::string_view(" ");
  painter.DrawText(box, rect.left + kTextIndent, box.top, shown, PaneFont::kTarget, colours[1], colours[4]);

  for (size_t r = 2; r < rows.size(); ++r) {
    box = {rect.left, box.bottom, rect.right - 2, box.bottom + rowHeight};
    std::string_view text = rows[r];
    // With the option, Layout ignored these rows when it set the width, so they may be wider than
    // the column.
    if (option) {
      // Alternatives longer than the column are cut, never below one letter.
      while (text.size() > 1 && painter.TextExtent(text, PaneFont::kTarget).cx + 10 >= box.Width())
        text.remove_suffix(1);
    }
    painter.DrawText(box, rect.left + kTextIndent, box.top, text, PaneFont::kTarget, colours[2], colours[5]);
  }
}

void CSentence::Draw(Painter& painter, const std::array<uint32_t, 7>& colours, int option) const {
  const UiRect clip = painter.ClipBox();
  painter.FillRect(clip, colours[6]);
  if (!clip.Intersects(extent)) return;

  int green = static_cast<int>((colours[5] >> 8) & 0xFF);
  if (green > 50) green -= 70;
  const uint32_t grey = static_cast<uint32_t>(green) * 0x010101u;
  size_t nextBlock = 0;
  for (int i = 0; i < GetSize(); ++i) {
    const CToken& token = tokens_[static_cast<size_t>(i)];
    // Counted for tokens outside the clip too, otherwise nextBlock would fall behind and later
    // separators would be lost.
    if (nextBlock < blockStarts.size() && blockStarts[nextBlock] == i) {
      ++nextBlock;
      const int previousBottom = i > 0 ? tokens_[static_cast<size_t>(i - 1)].rect.bottom : 0;
      // Centres the three-pixel separator in the gap: a bottom of 64 and a top of 68 give y = 65,
      // white on 65 and grey on 66 and 67.
      const int y = (previousBottom + token.rect.top) / 2 - 1;
      if (y > 0) {
        painter.FillRect({0, y, clip.right, y + 1}, 0xFFFFFF);
        painter.FillRect({0, y + 1, clip.right, y + 3}, grey);
      }
    }
    if (token.rect.Intersects(clip)) token.Draw(painter, colours, option, RowHeight());
  }
}

// Hit testing and the cursor.

void CSentence::HitTest(UiPoint point, int& row, int& token) const {
  row = -1;
  token = -1;
  const int rowHeight = RowHeight();
  for (int i = 0; i < GetSize(); ++i) {
    const UiRect& r = tokens_[static_cast<size_t>(i)].rect;
    if (!r.Contains(point)) continue;
    token = i;
    // A rectangle spans the whole line, so the row may lie beyond the token's own rows; SetCurrent
    // holds it to the last one.
    row = rowHeight > 0 ? (point.y - r.top) / rowHeight : 0;
    return;
  }
}

void CSentence::SetCurrent(int row, int token) {
  // A refused cell leaves the previous one current.
  if (!HasToken(token) || row < 0) return;
  const int rows = tokens_[static_cast<size_t>(token)].GetSize();
  if (rows == 0) return;
  currentRow = std::min(row, rows - 1);
  current = token;
}

int CSentence::MoveCursor(int tokenMove, int rowMove) {
  if (!HasToken(current)) return current;
  const int last = GetSize() - 1;
  // At least 0 even for a token without rows, since std::clamp needs an upper bound not below the
  // lower.
  auto lastRowOf = [this](int i) { return std::max(tokens_[static_cast<size_t>(i)].GetSize() - 1, 0); };
  auto settle = [&] { currentRow = std::clamp(currentRow, 0, lastRowOf(current)); };
  settle();

  if (tokenMove == 1) current = std::min(current + 1, last);
  if (tokenMove == -1) current = std::max(current - 1, 0);
  // The neighbour may have fewer rows than the token just left.
  settle();

  const int rowHeight = RowHeight();
  const UiRect& rect = tokens_[static_cast<size_t>(current)].rect;
  const int middle = (rect.left + rect.right) / 2;
  if (rowMove == 1) {
    if (currentRow < lastRowOf(current)) {
      ++currentRow;
    } else {
      // Row 0 of the first following token half a row below the column, so
      // a token with fewer rows than the line still reaches the next line.
      const UiPoint below{middle, rect.bottom + rowHeight / 2};
      for (int i = current + 1; i <= last; ++i) {
        const UiRect& r = tokens_[static_cast<size_t>(i)].rect;
        if (UiRect{r.left, r.top, r.right, r.top + rowHeight}.Contains(below)) {
          current = i;
          currentRow = 0;
          break;
        }
      }
    }
  } else if (rowMove == -1) {
    if (currentRow > 0) {
      --currentRow;
    } else {
      const UiPoint above{middle, rect.top - rowHeight / 2};
      // On the first line there is nothing above, so the cursor wraps to the last row of the same
      // token.
      if (above.y < 0) {
        currentRow = lastRowOf(current);
      } else {
        // The last row of the first token before this one that lies above.
        for (int i = current - 1; i >= 0; --i) {
          const UiRect& r = tokens_[static_cast<size_t>(i)].rect;
          if (UiRect{r.left, r.bottom - rowHeight, r.right, r.bottom}.Contains(above)) {
            current = i;
            currentRow = lastRowOf(i);
            break;
          }
        }
      }
    }
  }
  if (rowMove == 2) current = std::min(current + kPageTokens, last);
  if (rowMove == -2) current = std::max(current - kPageTokens, 0);

  // Tokens of one line share their top and later lines lie lower, so comparing tops finds both
  // ends of the line.
  const int lineTop = tokens_[static_cast<size_t>(current)].rect.top;
  if (tokenMove == 3)
    while (current < last && tokens_[static_cast<size_t>(current + 1)].rect.top <= lineTop) ++current;
  if (tokenMove == -3)
    while (current > 0 && tokens_[static_cast<size_t>(current - 1)].rect.top >= lineTop) --current;

  if (rowMove == 3) current = last;
  if (rowMove == -3) current = 0;
  // The page, line and sentence jumps above change only the token, so the row is fitted to it
  // here.
  settle();
  return current;
}
