#pragma once

#include <QTableView>
#include <array>
#include <functional>

class CDicRowDelegate;
class CDicRowsModel;

// The four synchronised columns of the dictionary window (and of the
// parallel-list dialog) as one table: a row is one entry, so selecting a
// row selects it in every column. The table never takes the focus (the
// word line keeps it) and has no scroll bars of its own; a click selects
// the row under it and tells the owner.
class CDicColumns : public QTableView {
 public:
  explicit CDicColumns(QWidget* parent = nullptr);

  CDicRowsModel* RowsModel() const { return model_; }
  CDicRowDelegate* RowDelegate() const { return delegate_; }

  // The model columns from left to right (CDicRowsModel's numbers).
  void SetColumnOrder(const std::array<int, 4>& order);
  // The pixel width of a model column (0 hides it).
  void SetColumnWidthOf(int column, int width);
  void SetRowHeight(int height);
  int RowHeight() const;

  // The selected row, -1 for none.
  int SelectedRow() const;
  void SelectRow(int row);
  // The row and model column at a point of the table; -1 outside the rows.
  int RowAt(const QPoint& point) const;
  int ColumnAt(const QPoint& point) const;

  // What the owner hears: a click (row, model column), a double click, a
  // right click, a wheel turn (angle delta).
  std::function<void(int, int)> onRowClicked;
  std::function<void(int, int)> onRowDoubleClicked;
  std::function<void(int, int)> onRightClick;
  std::function<bool(int)> onWheel;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  CDicRowsModel* model_;
  CDicRowDelegate* delegate_;
};
