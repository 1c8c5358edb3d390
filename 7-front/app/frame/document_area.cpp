/*
 * Stacks three editor panes in a vertical splitter and lets one of its two bars be moved from the
 * keyboard. StartKeyboardSplit() saves the sizes and installs the splitter as an event filter on
 * the whole application; from then on eventFilter() turns keys and mouse moves into
 * MoveTrackedBar() calls. EndTracking() removes the filter and either keeps the new sizes or puts
 * the saved ones back. A nonzero trackedBar_ marks that this mode is on.
 */
#include "7-front/app/frame/document_area.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSplitterHandle>
#include <algorithm>

#include "7-front/app/frame/mid_view.h"
#include "7-front/workspace/editors/trn_edit.h"

CMainSplitter::CMainSplitter(int upperHeight, int middleHeight, QWidget* parent)
    : QSplitter(Qt::Vertical, parent),
      source_(new CSrcEdit(this)),
      middle_(new CMidView(this)),
      target_(new CDstEdit(this)) {
  source_->setObjectName(QStringLiteral("sourcePane"));
  target_->setObjectName(QStringLiteral("targetPane"));
  // Every row keeps room for two lines of text.
  const int minimum = std::max(kMinimumRowHeight, 2 * fontMetrics().lineSpacing() + 6);
  for (QWidget* pane :
       {static_cast<QWidget*>(source_), static_cast<QWidget*>(middle_), static_cast<QWidget*>(target_)}) {
    pane->setMinimumHeight(minimum);
    addWidget(pane);
  }
  setChildrenCollapsible(false);
  // The rows share what the window gains or loses.
  for (int row = 0; row < 3; ++row) setStretchFactor(row, 1);
  // Set after the panes are added, since sizes go by index. QSplitter shares out the real height
  // in proportion, so the 80 is a starting weight and not a fixed height.
  setSizes({std::max(kMinimumRowHeight, upperHeight), std::max(kMinimumRowHeight, middleHeight), 80});
}

int CMainSplitter::UpperHeight() const { return sizes().value(0); }
int CMainSplitter::MiddleHeight() const { return sizes().value(1); }

// Gives the top edge of the bar itself, the position moveSplitter() takes. With rows of 100 and 60
// and a handle of 5, bar 2 is at 105 + 65 - 5 = 160 + 5 = 165.
int CMainSplitter::BarPosition(int bar) const {
  const QList<int> rows = sizes();
  int position = 0;
  for (int row = 0; row < bar && row < rows.size(); ++row) position += rows[row] + handleWidth();
  return position - handleWidth();
}

void CMainSplitter::StartKeyboardSplit(int bar) {
  if (bar != 1 && bar != 2) return;
  // A split still running is ended first, keeping its result, so the sizes saved below are the
  // ones now on screen.
  if (trackedBar_ != 0) EndTracking(true);
  trackedBar_ = bar;
  savedSizes_ = sizes();
  const QRect handleRect = handle(bar)->geometry();
  QCursor::setPos(mapToGlobal(QPoint(width() / 2, handleRect.center().y())));
  // A filter on the application sees the keys whichever pane has the focus.
  qApp->installEventFilter(this);
}

void CMainSplitter::MoveTrackedBar(int position, bool moveCursor) {
  if (trackedBar_ == 0) return;
  moveSplitter(std::clamp(position, 0, height()), trackedBar_);
  if (!moveCursor) return;
  // Read after the move, because the panes' minimum heights can stop the bar short of the wanted
  // position.
  const QRect handleRect = handle(trackedBar_)->geometry();
  QCursor::setPos(mapToGlobal(QPoint(width() / 2, handleRect.center().y())));
}

void CMainSplitter::EndTracking(bool keep) {
  if (trackedBar_ == 0) return;
  qApp->removeEventFilter(this);
  if (!keep) setSizes(savedSizes_);
  trackedBar_ = 0;
}

bool CMainSplitter::eventFilter(QObject* watched, QEvent* event) {
  if (trackedBar_ == 0) return QSplitter::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const int step = (key->modifiers() & Qt::ControlModifier) != 0 ? 1 : 16;
      switch (key->key()) {
        case Qt::Key_Up:
          MoveTrackedBar(BarPosition(trackedBar_) - step, true);
          return true;
        case Qt::Key_Down:
          MoveTrackedBar(BarPosition(trackedBar_) + step, true);
          return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
          EndTracking(true);
          return true;
        case Qt::Key_Escape:
          EndTracking(false);
          return true;
        default:
          // Other keys are swallowed while the bar moves.
          return true;
      }
    }
    case QEvent::KeyRelease:
      return true;
    case QEvent::MouseMove: {
      // The event may belong to another widget, so its position is taken through global
      // coordinates.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The cursor holds the bar by its middle.
      MoveTrackedBar(mapFromGlobal(mouse->globalPosition().toPoint()).y() - handleWidth() / 2, false);
      return false;
    }
    // The click that ends the move is swallowed, so it does not also place a caret in a pane.
    case QEvent::MouseButtonPress:
      EndTracking(true);
      return true;
    // Without this the filter would go on taking keys after the user has switched windows.
    case QEvent::WindowDeactivate:
      EndTracking(true);
      return false;
    default:
      return false;
  }
}
