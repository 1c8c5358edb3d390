/*
 * Holds the rows in a vector and answers a view's questions about them by role: cell text, column
 * font or row colour. SetRows replaces the content inside a model reset, which makes views drop
 * their selection, so the caller has to select a row again.
 */
#include "7-front/dictwin/controls/dic_rows_model.h"

CDicRowsModel::CDicRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void CDicRowsModel::SetRows(std::vector<Row> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void CDicRowsModel::SetColumnFont(int column, const QFont& font) {
  if (column < 0 || column >= 4) return;
  fonts_[static_cast<size_t>(column)] = font;
  // An empty table has no cells to report; the stored font reaches later rows through data().
  if (!rows_.empty()) emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::FontRole});
}

int CDicRowsModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CDicRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant CDicRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= 4) return {};
  const Row& row = rows_[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return row.cells[static_cast<size_t>(index.column())];
    case Qt::FontRole:
      return fonts_[static_cast<size_t>(index.column())];
    case Qt::ForegroundRole:
      return row.typeColor.isValid() ? QVariant(row.typeColor) : QVariant();
    default:
      return {};
  }
}
