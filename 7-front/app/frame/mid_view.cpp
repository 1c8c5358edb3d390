/*
 * Shows one sentence as a grid of cells, tokens across and rows down, and lets keys, mouse, wheel
 * and a hover pop-up act on it. The grid and its cursor live in the engine's sentence model; the
 * view keeps only press, drag and pop-up state. Edits are passed to the document, and its change
 * callback comes back through SentenceChanged to Layout and a repaint. Model rectangles ignore
 * scrolling, so the scroll bar's value is added to mouse points and taken off when drawing. A
 * cursor move needs the old cell rectangle read first, because AfterCursorMove compares against
 * it.
 */
#include "7-front/app/frame/mid_view.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <string>

#include "7-front/app/frame/intelisense.h"
#include "7-front/app/frame/sentence_document.h"
#include "7-front/qt_kit/qt_painter.h"
#include "7-front/qt_kit/qt_text.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"

namespace {

// Number of the string resource that names the profile section read in InitialUpdate.
constexpr int kStrSectionTranslation = 32;
constexpr int kHoverMs = 300;
// Used by WheelStep when there is no engine or no positive line height, so the step is above zero.
constexpr int kDefaultWheelStep = 15;

QRect ToQRect(const UiRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

CMidView::CMidView(QWidget* parent)
    : QAbstractScrollArea(parent), measurer_(this), popup_(new CIntelisense(this)) {
  setObjectName(QStringLiteral("middleView"));
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setMinimumHeight(10);
  viewport()->setMouseTracking(true);
  // The callback carries no line number; ApplyChosenMeaning reads the selection back from the
  // pop-up.
  popup_->SetChosen([this] { ApplyChosenMeaning(); });
  connect(&hoverTimer_, &QTimer::timeout, this, [this] { HoverTick(); });
}

CMidView::~CMidView() { hoverTimer_.stop(); }

// Null is accepted: the closing SentenceChanged call then makes Layout empty the scroll range and
// the pane paints as plain background.
void CMidView::SetDocument(SentenceDocument* document) {
  document_ = document;
  if (document_ != nullptr) document_->SetSentenceChanged([this] { SentenceChanged(); });
  HidePopup();
  SentenceChanged();
}

void CMidView::InitialUpdate() {
  const int more = Profile().GetProfileInt(LoadResourceString(kStrSectionTranslation), "MORE MEANINGS", 0);
  // The option defaults to 0, so hovering is off until the profile turns it on. A timer already
  // running is left alone and keeps its phase.
  if (more != 0 && !hoverTimer_.isActive()) hoverTimer_.start(kHoverMs);
  if (more == 0) hoverTimer_.stop();
  verticalScrollBar()->setRange(0, 0);
  viewport()->update();
}

void CMidView::SentenceChanged() {
  Layout();
  viewport()->update();
}

void CMidView::ScrollToOrigin() {
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

// Fonts and code pages must reach the measurer before LayoutSentence, which measures with them.
// The scroll range follows from the extent that layout produces, so it is set last.
void CMidView::Layout() {
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  if (engine == nullptr) {
    verticalScrollBar()->setRange(0, 0);
    return;
  }
  if (document_ != nullptr) {
    // Direction 0 has the foreign language as source and the Czech side as target; any other value
    // swaps the two fonts.
    const bool forward = engine->GetDirection() == 0;
    // Each row is decoded in its own side's code page: Russian source
    // words are 1251 bytes, their Czech meanings 1250.
    measurer_.SetFont(PaneFont::kSource, forward ? document_->ForeignFont() : document_->CzechFont(),
                      engine->GetSourceCodePage());
    measurer_.SetFont(PaneFont::kTarget, forward ? document_->CzechFont() : document_->ForeignFont(),
                      engine->GetTargetCodePage());
  }
  UiRect repaint;
  engine->LayoutSentence(measurer_, repaint);
  const UiRect extent = engine->GetSentenceExtent();
  QScrollBar* bar = verticalScrollBar();
  // The range is what does not fit: an extent ending at 300 in a viewport 200 high gives 0 to 100,
  // and a shorter sentence gives 0 to 0.
  bar->setRange(0, std::max(0, extent.bottom - viewport()->height()));
  bar->setPageStep(std::max(1, viewport()->height()));
  bar->setSingleStep(WheelStep());
}

// Turns a viewport point into the model's unscrolled coordinates, as HitTest needs; CellRect goes
// the other way.
UiPoint CMidView::Logical(const QPoint& p) const {
  return UiPoint{p.x(), p.y() + verticalScrollBar()->value()};
}

// A token has one rectangle for all its rows, so the row is found by height: top 10, row height
// 20, row 2 and scroll 15 give y = 10 + 40 - 15 = 35. An unknown token or row gives an empty
// rectangle.
QRect CMidView::CellRect(int token, int row) const {
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  if (engine == nullptr) return QRect();
  const CSentence& model = engine->Sentence();
  if (!model.HasToken(token) || row < 0 || row >= model.GetAt(token).GetSize()) return QRect();
  const UiRect& r = model.GetAt(token).rect;
  const int h = model.RowHeight();
  return QRect(r.left, r.top + row * h - verticalScrollBar()->value(), r.Width(), h);
}

void CMidView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  if (engine == nullptr) {
    painter.fillRect(event->rect(), palette().base());
    return;
  }
  const int offset = verticalScrollBar()->value();
  painter.translate(0, -offset);
  // The painter is shifted up by the scroll offset, so the exposed area is shifted down by it to
  // be in the same coordinates as the sentence.
  QtPainter drawer(painter, measurer_, event->rect().translated(0, offset));
  engine->DrawSentence(drawer);
  if (hasFocus()) {
    UiRect cell;
    engine->GetCurrentRowRect(cell);
    if (!cell.IsEmpty()) {
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(Qt::NoBrush);
      // A one-pixel pen draws the right and bottom edges just outside the given size; taking one
      // off each keeps the frame within the cell.
      painter.drawRect(ToQRect(cell).adjusted(0, 0, -1, -1));
    }
  }
}

bool CMidView::event(QEvent* event) {
  // While the pop-up is shown, every key goes to its list.
  if (event->type() == QEvent::KeyPress && popup_->IsShown()) {
    // Caught here, before the base class hands the key to keyPressEvent, so the sentence cursor
    // stays put while the list is used.
    popup_->HandleKey(static_cast<QKeyEvent*>(event));
    if (!popup_->IsShown()) shownText_.clear();
    return true;
  }
  return QAbstractScrollArea::event(event);
}

void CMidView::keyPressEvent(QKeyEvent* event) {
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  if (engine == nullptr) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  CSentence& model = engine->Sentence();
  UiRect before;
  engine->GetCurrentRowRect(before);
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  int tokenMove = 0, rowMove = 0;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      document_->EditCurrentToken();
      // After an alternative from row 2 or below is chosen, the cursor goes up to the shown
      // translation in row 1. SetCurrent takes the row first, then the token.
      if (model.currentRow >= 2) model.SetCurrent(1, model.current);
      AfterCursorMove(before);
      return;
    case Qt::Key_Space:
      document_->OmitCurrentToken();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (shift) {
        const int from = model.current;
        const int to = from + (event->key() == Qt::Key_Left ? -1 : 1);
        // Shift+Left on the first token or Shift+Right on the last has no neighbour to change
        // places with and does nothing.
        if (!model.HasToken(from) || !model.HasToken(to)) return;
        const int row = model.currentRow;
        document_->MoveToken(from, to);
        // The cursor follows the moved word to its new place, in the row saved before the move.
        model.SetCurrent(row, to);
        AfterCursorMove(before);
        return;
      }
      tokenMove = event->key() == Qt::Key_Left ? -1 : 1;
      break;
    case Qt::Key_Up:
      rowMove = -1;
      break;
    case Qt::Key_Down:
      rowMove = 1;
      break;
    case Qt::Key_PageUp:
      rowMove = -2;
      break;
    case Qt::Key_PageDown:
      rowMove = 2;
      break;
    case Qt::Key_Home:
      tokenMove = -3;
      rowMove = ctrl ? -3 : 0;
      break;
    case Qt::Key_End:
      tokenMove = ctrl ? -3 : 3;
      rowMove = ctrl ? 3 : 0;
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  engine->MoveSentenceCursor(tokenMove, rowMove);
  AfterCursorMove(before);
}

// An unchanged rectangle means the cursor did not move, and both scrolling and repainting are
// skipped.
void CMidView::AfterCursorMove(const UiRect& before) {
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  if (engine == nullptr) return;
  UiRect after;
  engine->GetCurrentRowRect(after);
  if (after == before) return;
  EnsureVisible(after);
  viewport()->update();
}

// Scrolls by the least amount, in unscrolled coordinates: at scroll 0 with a viewport 100 high, a
// cell from 90 to 110 sets the bar to 10.
void CMidView::EnsureVisible(const UiRect& rect) {
  QScrollBar* bar = verticalScrollBar();
  const int top = bar->value();
  if (rect.top < top) {
    bar->setValue(rect.top);
  } else if (rect.bottom > top + viewport()->height()) {
    bar->setValue(rect.bottom - viewport()->height());
  }
}

void CMidView::mousePressEvent(QMouseEvent* event) {
  QAbstractScrollArea::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  // The last press is kept so that the release can tell a second click on the same cell from a
  // first one.
  previousPressToken_ = pressToken_;
  previousPressRow_ = pressRow_;
  // Without an engine these stay -1, and the release then neither selects nor moves anything.
  pressToken_ = pressRow_ = -1;
  if (engine != nullptr)
    engine->Sentence().HitTest(Logical(event->position().toPoint()), pressRow_, pressToken_);
  dragging_ = true;
  viewport()->setCursor(Qt::SizeHorCursor);
}

void CMidView::mouseReleaseEvent(QMouseEvent* event) {
  QAbstractScrollArea::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  viewport()->unsetCursor();
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  if (engine == nullptr) return;
  CSentence& model = engine->Sentence();
  int row = -1, token = -1;
  model.HitTest(Logical(event->position().toPoint()), row, token);
  if (token < 0 || pressToken_ < 0) return;
  UiRect before;
  engine->GetCurrentRowRect(before);
  if (token == pressToken_) {
    // Release over the pressed token counts as a click even if the mouse slid to another row; the
    // row of the press is the one used.
    model.SetCurrent(pressRow_, pressToken_);
    AfterCursorMove(before);
    // The model may not have taken the requested cell; editing would then act on some other one,
    // so stop.
    if (model.current != pressToken_ || model.currentRow != pressRow_) return;
    // Row 1 is edited on a second click of the same cell only.
    const bool secondClick = previousPressToken_ == pressToken_ && previousPressRow_ == 1;
    // An alternative is chosen at the first click. In row 1 the first click on token 3 only places
    // the cursor; the next press finds 3 and 1 as the previous cell and opens the edit.
    if (pressRow_ >= 2 || (pressRow_ == 1 && secondClick)) {
      engine->GetCurrentRowRect(before);
      document_->EditCurrentToken();
      if (model.currentRow >= 2) model.SetCurrent(1, model.current);
      AfterCursorMove(before);
    }
    return;
  }
  model.SetCurrent(row, token);
  AfterCursorMove(before);
  // The word is moved only if the model accepted the drop cell as its cursor.
  if (model.current != token || model.currentRow != row) return;
  document_->MoveToken(pressToken_, token);
  // If the move left the cursor on another token, bring it back to the drop place.
  if (model.current != token) {
    engine->GetCurrentRowRect(before);
    model.SetCurrent(model.currentRow, token);
    AfterCursorMove(before);
  }
}

int CMidView::WheelStep() {
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  const int step = engine != nullptr ? engine->GetSentenceLineHeight(measurer_) : 0;
  return step > 0 ? step : kDefaultWheelStep;
}

// Moves by whole steps but first evens out a position that lies between two steps.
int CMidView::WheelPosition(int position, int minimum, int maximum, int step, bool down) {
  if (step <= 0) return position;
  if (down) {
    // Going down, steps count from the minimum: with minimum 0 and step 20, position 50 is 10 past
    // a step and goes to 60.
    const int off = (position - minimum) % step;
    if (off != 0) return std::min(position + step - off, maximum);
    if (position + step >= maximum) return position;
    return position + step;
  }
  if (position <= 0) return position;
  // Going up, steps count from the maximum: with range 0 to 100 and step 30, position 50 has r =
  // 20 and goes up by 10 to 40, then to 10, then to 0 by the final clamp.
  const int r = (maximum - position) % step;
  int next = position - step;
  if (r != 0 && (position - minimum) % step != 0) {
    next = position - (step - r);
  } else if (minimum >= position) {
    return position;
  }
  return std::max(next, minimum);
}

void CMidView::wheelEvent(QWheelEvent* event) {
  event->accept();
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  QScrollBar* bar = verticalScrollBar();
  // Only the sign of the delta counts, so one event moves one step at most however far the wheel
  // turned.
  const int next = WheelPosition(bar->value(), bar->minimum(), bar->maximum(), WheelStep(), delta <= 0);
  if (next == bar->value()) return;
  bar->setValue(next);
  viewport()->update();
}

void CMidView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  // The cursor returns to the first cell to match the scroll position, which is also reset below.
  // An empty sentence has no cell to select.
  if (engine != nullptr && engine->Sentence().GetSize() > 0) engine->Sentence().SetCurrent(0, 0);
  Layout();
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

void CMidView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void CMidView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void CMidView::HoverTick() {
  const QPoint global = QCursor::pos();
  const QPoint local = viewport()->mapFromGlobal(global);
  QWidget* under = QApplication::widgetAt(global);
  // Another widget lying over the pane counts as having left it, even inside its rectangle.
  const bool over = viewport()->rect().contains(local) && (under == nullptr || under == viewport());
  // With the mouse on the pop-up itself the check stops here, since HoverAt would hide the list
  // before a line could be picked.
  if (popup_->IsShown() && popup_->geometry().contains(global)) return;
  HoverAt(local, over);
}

void CMidView::HoverAt(const QPoint& point, bool overView) {
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  if (engine == nullptr) return;
  if (!overView) {
    HidePopup();
    return;
  }
  int row = -2, token = -2;
  engine->Sentence().HitTest(Logical(point), row, token);
  // Meanings are offered only over row 0 of a token; the other rows and empty space close the
  // pop-up.
  if (row != 0 || token < 0) {
    HidePopup();
    return;
  }
  // Keeps the open list and its selection from being rebuilt at every tick. HidePopup leaves
  // shownToken_ set, so the token alone would not prove that the list is up.
  if (token == shownToken_ && popup_->IsShown()) return;
  if (CollectMeanings(token)) {
    shownToken_ = token;
    ShowMeanings(point);
  } else {
    HidePopup();
  }
}

// Fills two parallel lists, so that line i of the pop-up belongs to record i. The caller must have
// checked document and engine; false means there is nothing to show.
bool CMidView::CollectMeanings(int token) {
  meaningRecords_.clear();
  meanings_.clear();
  for (const CTrnEngine::TokenMeaning& meaning : document_->Engine()->GetTokenMeanings(token, CIntelisense::kMaxLines)) {
    meaningRecords_.push_back(meaning.record);
    meanings_.push_back(FromCodePage(meaning.translation, document_->Engine()->GetTargetCodePage()));
  }
  return !meanings_.isEmpty();
}

void CMidView::ShowMeanings(const QPoint& point) {
  if (meanings_.isEmpty()) return;
  popup_->HideList();
  CTrnEngine* engine = document_->Engine();
  const QFont font = engine->GetDirection() == 0 ? document_->CzechFont() : document_->ForeignFont();
  popup_->SetListFont(&font);
  const QFontMetrics metrics(popup_->ListFont());
  int width = 0;
  for (const QString& line : meanings_) width = std::max(width, metrics.horizontalAdvance(line));
  // One wide letter of room beside the longest line.
  width += metrics.horizontalAdvance(QLatin1Char('W'));
  const int height = metrics.height() * static_cast<int>(meanings_.size());
  popup_->SetLines(meanings_);
  shownText_ = meanings_.join(QStringLiteral(" \n"));
  // The list opens one text line below the mouse, leaving the word under it visible.
  const QRect rect(point.x(), point.y() + metrics.height(), width, height);
  if (!popup_->ShowAtRect(1, rect, 2, -1)) HidePopup();
}

void CMidView::HidePopup() {
  shownText_.clear();
  popup_->HideList();
}

void CMidView::ApplyChosenMeaning() {
  CTrnEngine* engine = document_ != nullptr ? document_->Engine() : nullptr;
  if (engine == nullptr) return;
  const int line = popup_->Selection();
  // The selection may be absent, or out of step with the records; both cases are ignored.
  if (line < 0 || line >= static_cast<int>(meaningRecords_.size())) return;
  // If the engine refuses the meaning, the pop-up stays open and the sentence is not redrawn.
  if (!engine->ChooseTokenMeaning(shownToken_, meaningRecords_[static_cast<size_t>(line)])) return;
  HidePopup();
  document_->UpdateSentenceViews();
}
