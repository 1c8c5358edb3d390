#pragma once

#include <QSplitter>

// The main window's client: three rows, the source pane on top, the
// sentence view in the middle and the target pane below. Until the
// translation document has its editors, the rows are empty panes.
class DocumentArea : public QSplitter {
 public:
  explicit DocumentArea(QWidget* parent = nullptr);

  // The widget of a row: 0 source, 1 middle, 2 target.
  QWidget* Pane(int row) const { return widget(row); }
};
