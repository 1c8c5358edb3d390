#pragma once

#include <QSplitter>

class CSrcEdit;
class CDstEdit;
class CMidView;

// The main window's client: three rows, the source editor on top, the
// sentence view in the middle and the target editor below.
class CMainSplitter : public QSplitter {
 public:
  // Rows 0 and 1 start at these heights; each keeps at least the minimum.
  explicit CMainSplitter(int upperHeight, int middleHeight, QWidget* parent = nullptr);

  static constexpr int kMinimumRowHeight = 10;

  // The widget of a row: 0 source, 1 middle, 2 target.
  QWidget* Pane(int row) const { return widget(row); }
  CSrcEdit* Source() const { return source_; }
  CMidView* Middle() const { return middle_; }
  CDstEdit* Target() const { return target_; }

  // The heights of rows 0 and 1.
  int UpperHeight() const;
  int MiddleHeight() const;

 private:
  CSrcEdit* source_;
  CMidView* middle_;
  CDstEdit* target_;
};
