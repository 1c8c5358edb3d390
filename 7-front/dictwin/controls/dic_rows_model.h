#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <vector>

// The rows of the dictionary window's and the parallel-list dialog's four
// columns, as Qt shows them: the texts already converted from their code
// pages. Model columns are the column numbers less one: 0 headword,
// 1 translation, 2 TYPE, 3 CLEN; the view orders them for the direction.
class CDicRowsModel : public QAbstractTableModel {
 public:
  static constexpr int kHeadword = 0;
  static constexpr int kTranslation = 1;
  static constexpr int kType = 2;
  static constexpr int kClen = 3;

  struct Row {
    std::array<QString, 4> cells;
    QColor typeColor;  // invalid: the default text colour
  };

  explicit CDicRowsModel(QObject* parent = nullptr);

  // Replaces every row.
  void SetRows(std::vector<Row> rows);
  const std::vector<Row>& Rows() const { return rows_; }
  void SetColumnFont(int column, const QFont& font);
  const QFont& ColumnFont(int column) const { return fonts_[static_cast<size_t>(column)]; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<Row> rows_;
  std::array<QFont, 4> fonts_;
};
