/*
 * A table view that leaves focus, editing and scrolling to its owner: clicks and wheel turns go to
 * callbacks, and unset ones are skipped. The mouse handlers do not call the base class, so the
 * mouse changes the selection just through SelectRow. Columns are reported by their logical
 * number, which stays the same when SetColumnOrder moves them on the screen.
 */
#include "7-front/dictwin/controls/dic_columns.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QWheelEvent>

#include "7-front/dictwin/controls/dic_row_delegate.h"
#include "7-front/dictwin/controls/dic_rows_model.h"

CDicColumns::CDicColumns(QWidget* parent)
    : QTableView(parent), model_(new CDicRowsModel(this)), delegate_(new CDicRowDelegate(this)) {
  setModel(model_);
  setItemDelegate(delegate_);
  setFocusPolicy(Qt::NoFocus);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setMouseTracking(true);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // The style's own minimum could otherwise be larger than a height given to SetRowHeight.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setFrameShape(QFrame::Box);
}

// Expects each of the columns 0 to 3 once. Positions are filled from the left, so a move does not
// disturb those already placed: from 0 1 2 3, the order {2, 0, 1, 3} moves column 2 to the front,
// and the remaining turns find nothing to move.
void CDicColumns::SetColumnOrder(const std::array<int, 4>& order) {
  QHeaderView* header = horizontalHeader();
  for (int visual = 0; visual < 4; ++visual) {
    const int from = header->visualIndex(order[static_cast<size_t>(visual)]);
    if (from != visual) header->moveSection(from, visual);
  }
}

// A width of 0 or less hides the column; a later positive width shows it again.
void CDicColumns::SetColumnWidthOf(int column, int width) {
  setColumnHidden(column, width <= 0);
  if (width > 0) setColumnWidth(column, width);
}

void CDicColumns::SetRowHeight(int height) { verticalHeader()->setDefaultSectionSize(std::max(1, height)); }

int CDicColumns::RowHeight() const { return verticalHeader()->defaultSectionSize(); }

int CDicColumns::SelectedRow() const {
  const QModelIndexList rows = selectionModel() != nullptr ? selectionModel()->selectedRows() : QModelIndexList();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void CDicColumns::SelectRow(int row) {
  // A row outside the model, -1 included, clears the selection, so a result of SelectedRow can be
  // passed back unchanged.
  if (row < 0 || row >= model_->rowCount()) {
    clearSelection();
    return;
  }
  selectRow(row);
}

int CDicColumns::RowAt(const QPoint& point) const { return rowAt(point.y()); }

int CDicColumns::ColumnAt(const QPoint& point) const { return columnAt(point.x()); }

void CDicColumns::mousePressEvent(QMouseEvent* event) {
  // A click selects the row under it and leaves the focus where it is.
  const int row = RowAt(event->position().toPoint());
  const int column = ColumnAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton) {
    // Below the last row the click does nothing, and the selection stays.
    if (row < 0) return;
    SelectRow(row);
    if (onRowClicked) onRowClicked(row, column);
  }
}

void CDicColumns::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return;
  const int row = RowAt(event->position().toPoint());
  // Unlike the left button, this reports a click beside the rows too, with row -1, and does not
  // move the selection.
  if (onRightClick) onRightClick(row, ColumnAt(event->position().toPoint()));
}

void CDicColumns::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int row = RowAt(event->position().toPoint());
  if (row >= 0 && onRowDoubleClicked) onRowDoubleClicked(row, ColumnAt(event->position().toPoint()));
}

void CDicColumns::mouseMoveEvent(QMouseEvent* event) {
  // No drag selection: rows change by click only.
  event->accept();
}

void CDicColumns::wheelEvent(QWheelEvent* event) {
  // The callback answers true when it used the turn; otherwise the event is ignored, and Qt offers
  // it to the parent widget.
  if (onWheel && onWheel(event->angleDelta().y())) {
    event->accept();
    return;
  }
  event->ignore();
}
