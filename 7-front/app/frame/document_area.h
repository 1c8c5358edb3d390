#pragma once

#include <QList>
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

  // The keyboard split (commands 32784 and 32786): the mouse cursor goes
  // onto the upper (1) or lower (2) bar, which then follows the arrow keys
  // (16 pixels a press, 1 with Ctrl) and the mouse until Enter or a click
  // keeps it where it is, or Esc puts it back.
  void StartKeyboardSplit(int bar);
  // The bar being moved, 0 for none.
  int TrackedBar() const { return trackedBar_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The bar's position: the top of the row below it.
  int BarPosition(int bar) const;
  void MoveTrackedBar(int position, bool moveCursor);
  void EndTracking(bool keep);

  int trackedBar_ = 0;
  QList<int> savedSizes_;

  CSrcEdit* source_;
  CMidView* middle_;
  CDstEdit* target_;
};
