/*
 * Shows a list of search results as flowing, selectable text. New fonts, new results or a resize
 * lead to Relayout, which has LayoutAll place the words with the sizes that Measurer reports;
 * paintEvent then draws those placed words. Measurer also turns coded text into the text shown, so
 * measuring, drawing and copying agree. The selection is kept in the results' own block, in
 * coordinates of the whole text, and the scroll position is added or subtracted wherever view
 * points meet it. Scrolling to another position drops the selection.
 */
#include "7-front/dictwin/grammar/draw_wnd.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "7-front/qt_kit/qt_painter.h"
#include "7-front/qt_kit/qt_text.h"
#include "5-models/dictwin_model/find_array.h"
#include "5-models/dictwin_model/grammar_view.h"
#include "2-foundation/phonetic.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrDrawWndCopy = 10040;

// Text of the view as shown: the part between brackets is a pronunciation
// in phonetic bytes. A word is measured alone, so a word that closes a
// bracket it did not open is a pronunciation up to the bracket.
QString ShownText(std::string_view text, const char* codePage) {
  const std::size_t open = text.find('[');
  const std::size_t close = text.find(']');
  // True when a closing bracket comes before any opening one: in "dog] x" the part "dog" is
  // phonetic and "] x" is plain.
  bool inside = close != std::string_view::npos && (open == std::string_view::npos || close < open);
  QString out;
  std::size_t start = 0;
  // Runs one step past the last character to flush the final part. An opening bracket without a
  // closing one makes the rest phonetic.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end && !((!inside && text[i] == '[') || (inside && text[i] == ']'))) continue;
    // A bracket belongs to the plain text around the pronunciation.
    const std::size_t stop = !inside && !end ? i + 1 : i;
    const std::string_view part = text.substr(start, stop - start);
    out += inside ? QString::fromUtf8(PhoneticToIpa(part)) : FromCodePage(part, codePage);
    start = stop;
    if (!end) inside = !inside;
  }
  return out;
}

// Decides the code page: the first heading counts as query language, and a font not named here
// takes the other side's code page.
bool IsQuerySide(SearchFont font) {
  return font == SearchFont::kSource || font == SearchFont::kSourceBold || font == SearchFont::kHeadingA;
}

}  // namespace

// Measures the view's text with its six fonts (four and the two headings).
class CDrawWnd::Measurer : public SearchTextMeasurer {
 public:
  explicit Measurer(const Fonts& fonts) : fonts_(fonts) {
    for (int i = 0; i < 4; ++i) all_[static_cast<std::size_t>(i)] = fonts.fonts[static_cast<std::size_t>(i)];
    // Each heading is derived from the normal font of one side, 3 and 1 pixels larger.
    all_[4] = Heading(fonts.fonts[0], 3);
    all_[5] = Heading(fonts.fonts[2], 1);
  }
  // Measures the converted text, not the bytes, because IPA characters differ in width from the
  // phonetic bytes.
  UiSize TextExtent(std::string_view text, SearchFont font) override {
    const QFontMetrics metrics(Font(font));
    return UiSize{metrics.horizontalAdvance(Shown(text, font)), metrics.height()};
  }
  // Font numbers start at 1 and the array at 0, so the value must lie in 1 to 6.
  const QFont& Font(SearchFont font) const { return all_[static_cast<std::size_t>(font) - 1]; }
  const char* CodePage(SearchFont font) const {
    return IsQuerySide(font) ? fonts_.queryCodePage : fonts_.otherCodePage;
  }
  QString Shown(std::string_view text, SearchFont font) const { return ShownText(text, CodePage(font)); }

 private:
  static QFont Heading(QFont font, int larger) {
    // A font set in points has no pixel size, so it grows in points at 0.75 per pixel: 3 pixels
    // make 10 points into 12.25.
    if (font.pixelSize() > 0) {
      font.setPixelSize(font.pixelSize() + larger);
    } else {
      font.setPointSizeF(font.pointSizeF() + larger * 0.75);
    }
    font.setWeight(QFont::ExtraBold);
    return font;
  }
  Fonts fonts_;
  std::array<QFont, 6> all_;
};

// A measurer with default fonts is made at once, so that layout and painting have one before
// SetFonts is called.
CDrawWnd::CDrawWnd(QWidget* parent) : QWidget(parent), measurer_(std::make_unique<Measurer>(Fonts{})) {
  setObjectName(QStringLiteral("153"));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::ArrowCursor);
  // Qt no longer clears the background, so paintEvent must fill the whole area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  scrollBar_->hide();
  // Clicking the bar leaves the focus, and so the keys, with the view.
  scrollBar_->setFocusPolicy(Qt::NoFocus);
  // Every scroll ends the selection.
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this] {
    ClearSelection();
    update();
  });
}

// Defined here because deleting the measurer needs the full Measurer class, which the header only
// declares.
CDrawWnd::~CDrawWnd() = default;

void CDrawWnd::SetFonts(const Fonts& fonts) {
  fonts_ = fonts;
  measurer_ = std::make_unique<Measurer>(fonts);
  Relayout();
}

// The pointer is kept and used in every paint, so the list must stay alive until another one or
// null is set. The selection cleared is that of the new list.
void CDrawWnd::SetResults(CFindArrayAll* results) {
  results_ = results;
  ClearSelection();
  Relayout();
}

// A hidden bar may still hold an old value, so it counts as 0.
int CDrawWnd::ScrollPosition() const { return scrollBar_->isVisible() ? scrollBar_->value() : 0; }

int CDrawWnd::TextWidth() const { return scrollBar_->isVisible() ? width() - scrollBar_->width() : width(); }

// Also returns the view to the top whenever a bar is needed, so a resize loses the scroll
// position.
void CDrawWnd::Relayout() {
  layouts_.clear();
  scrollBar_->hide();
  if (results_ == nullptr) return;
  // At least 1, so that line steps always move the view.
  lineHeight_ = std::max(1, GetLineHeight(*measurer_));
  const SearchViewState& view = CurrentGrammarView().view;
  layoutWidth_ = width();
  layouts_ = LayoutAll(*results_, view, *measurer_, layoutWidth_);
  if (results_->extent.bottom > height()) {
    // Narrower by the scroll bar; a bar only when it still does not fit.
    const int bar = scrollBar_->sizeHint().width();
    // With a view 400 wide and a bar of 16 the text is laid out again in 384; painting and
    // selecting use this same width.
    layoutWidth_ = std::max(1, width() - bar);
    layouts_ = LayoutAll(*results_, view, *measurer_, layoutWidth_);
    if (results_->extent.bottom > height()) {
      scrollBar_->setGeometry(width() - bar, 0, bar, height());
      // Without the blocker, setting range and value could signal a scroll and clear the
      // selection.
      const QSignalBlocker quiet(scrollBar_);
      // Text 1000 high in a view of 300 scrolls from 0 to 700, where its last line meets the
      // bottom edge.
      scrollBar_->setRange(0, results_->extent.bottom - height());
      scrollBar_->setPageStep(std::max(1, height()));
      scrollBar_->setSingleStep(lineHeight_);
      scrollBar_->setValue(0);
      scrollBar_->show();
    }
  }
  update();
}

// Anchor and focus point in the same place mean an empty selection. It does not repaint by itself.
void CDrawWnd::ClearSelection() {
  if (results_ == nullptr) return;
  results_->block->SetAnchor(0, 0);
  results_->block->SetFocusPoint(0, 0);
}

void CDrawWnd::SelectBetween(const QPoint& from, const QPoint& to) {
  if (results_ == nullptr) return;
  const int offset = ScrollPosition();
  // From view to text coordinates: a click at y 50 with the text scrolled by 200 is stored as 250.
  results_->block->SetAnchor(from.x(), from.y() + offset);
  results_->block->SetFocusPoint(to.x(), to.y() + offset);
  update();
}

std::string CDrawWnd::SelectedText() {
  if (results_ == nullptr) return {};
  // Copies what is seen: pronunciations come out as IPA and other text is decoded from its side's
  // code page.
  const SelectionConverter toUtf8 = [this](std::string_view part, SearchFont font) {
    return measurer_->Shown(part, font).toStdString();
  };
  return CollectSelection(*results_, layouts_, *measurer_, layoutWidth_, toUtf8);
}

bool CDrawWnd::CopySelection() {
  const std::string text = SelectedText();
  // An empty selection leaves the clipboard as it was.
  if (text.empty()) return false;
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  return true;
}

void CDrawWnd::Scroll(int position) {
  if (!scrollBar_->isVisible()) return;
  // The bar signals only a real change, so a scroll beyond either end keeps the selection.
  scrollBar_->setValue(std::clamp(position, scrollBar_->minimum(), scrollBar_->maximum()));
}

// Movement keys count as taken even when there is nothing to scroll. CGramDlg passes its keys here
// too, so a false result lets the dialog handle them.
bool CDrawWnd::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  const int position = ScrollPosition();
  const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
  switch (key) {
    case Qt::Key_PageUp: Scroll(position - height()); return true;
    case Qt::Key_PageDown: Scroll(position + height()); return true;
    case Qt::Key_Home: Scroll(scrollBar_->minimum()); return true;
    case Qt::Key_End: Scroll(scrollBar_->maximum()); return true;
    case Qt::Key_Up: Scroll(position - lineHeight_); return true;
    case Qt::Key_Down: Scroll(position + lineHeight_); return true;
    case Qt::Key_C:
    case Qt::Key_Insert:
      if (!ctrl) return false;
      CopySelection();
      return true;
    default: return false;
  }
}

// Moves one line per event whatever the size of the delta; a purely sideways turn has a delta of 0
// and is ignored.
void CDrawWnd::HandleWheel(int delta) {
  if (delta == 0) return;
  Scroll(ScrollPosition() + (delta > 0 ? -lineHeight_ : lineHeight_));
}

void CDrawWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const GrammarColours& colours = CurrentGrammarView().colours;
  const QColor back = ColorFromRgbValue(colours.background);
  painter.fillRect(rect(), back);
  if (results_ == nullptr) return;
  const int offset = ScrollPosition();
  CBlck& block = *results_->block;
  const QColor highlight = palette().color(QPalette::Highlight);
  const QColor highlightText = palette().color(QPalette::HighlightedText);
  auto drawPart = [&](const PlacedWord& word, int x, int y, std::string_view part, const QColor& pen,
                      const QColor* fill) {
    if (part.empty()) return;
    const QFont& font = measurer_->Font(word.font);
    const QFontMetrics metrics(font);
    const QString text = measurer_->Shown(part, word.font);
    if (fill != nullptr) painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), lineHeight_), *fill);
    painter.setFont(font);
    painter.setPen(pen);
    // drawText expects the baseline, so the ascent is added to the line's top.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
  };
  for (std::size_t i = 0; i < layouts_.size(); ++i) {
    const CFindArray* list = results_->GetAt(static_cast<int>(i));
    // Lists scrolled above the view are not drawn, nor those below it.
    if (list == nullptr || list->layout.bottom < offset) continue;
    // Stopping here relies on the lists following each other downwards.
    if (list->layout.top - offset > height()) break;
    // No line starts at -1, so the first word of a list always has its line tested.
    int lineTop = -1;
    for (const PlacedWord& word : layouts_[i].words) {
      if (word.y != lineTop) {
        lineTop = word.y;
        // The block remembers the line tested last, and SelectedSpan below answers for it. The
        // line is given in text coordinates, like the selection.
        block.TestLine(lineTop, lineTop + lineHeight_);
      }
      const int y = word.y - offset;
      if (y + lineHeight_ < 0 || y > height()) continue;
      const QColor pen = ColorFromRgbValue(colours.Of(word.colour));
      const std::string_view text(word.text);
      int from = 0;
      int to = 0;
      std::size_t first = 0;
      std::size_t last = 0;
      // The line's selected span in pixels is turned into a range of characters, first to last,
      // within this word.
      if (!block.SelectedSpan(0, layoutWidth_, from, to) ||
          !SelectedPart(word, from, to, *measurer_, first, last)) {
        drawPart(word, word.x, y, text, pen, nullptr);
        continue;
      }
      // A word cut by the selection's edge is drawn in its parts.
      const int middleX = word.x + measurer_->TextExtent(text.substr(0, first), word.font).cx;
      const int endX = word.x + measurer_->TextExtent(text.substr(0, last), word.font).cx;
      drawPart(word, word.x, y, text.substr(0, first), pen, nullptr);
      drawPart(word, middleX, y, text.substr(first, last - first), highlightText, &highlight);
      drawPart(word, endX, y, text.substr(last), pen, nullptr);
    }
  }
}

void CDrawWnd::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void CDrawWnd::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

void CDrawWnd::wheelEvent(QWheelEvent* event) {
  HandleWheel(event->angleDelta().y());
  event->accept();
}

void CDrawWnd::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton) {
    // Starts a new selection with both ends at the click, which also removes the old one.
    SelectBetween(event->position().toPoint(), event->position().toPoint());
    return;
  }
  if (event->button() == Qt::RightButton) {
    QMenu menu(this);
    QAction* copy = menu.addAction(FromCodePage(LoadResourceString(kStrDrawWndCopy)));
    copy->setEnabled(!SelectedText().empty());
    // Closing the menu without a choice returns null, so nothing is copied.
    if (menu.exec(event->globalPosition().toPoint()) == copy) CopySelection();
  }
}

void CDrawWnd::mouseMoveEvent(QMouseEvent* event) {
  // Extends the selection only while the left button alone is held.
  if (event->buttons() != Qt::LeftButton || results_ == nullptr) return;
  const CBlck& block = *results_->block;
  const int offset = ScrollPosition();
  // The anchor is stored in text coordinates, and SelectBetween adds the offset again, so it is
  // subtracted first: 250 - 200 + 200 stays 250.
  SelectBetween(QPoint(block.anchorX, block.anchorY - offset), event->position().toPoint());
}
