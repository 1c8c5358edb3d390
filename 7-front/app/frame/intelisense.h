#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>

// The meanings pop-up: a small borderless list shown below a word of the
// middle view, one line per further dictionary meaning. Up and Down move
// the selection, Enter or a click on a line chooses it, Escape hides the
// list. The choice reaches the owner through the chosen callback, after
// the event that made it has been handled. User-interface thread only.
class CIntelisense : public QWidget {
 public:
  // The most lines one list holds.
  static constexpr int kMaxLines = 100;

  explicit CIntelisense(QWidget* owner);

  // The list's font: the face of the given font in 13-pixel characters.
  void SetListFont(const QFont* font);
  const QFont& ListFont() const { return font_; }
  // The lines; at most kMaxLines are kept. Selects line 0 when there are
  // lines.
  void SetLines(const QStringList& lines);
  const QStringList& Lines() const { return lines_; }
  int Selection() const { return selection_; }

  // Places the list against a rectangle in the owner's coordinates (mode 1:
  // as wide and high as the rectangle plus the margin), inside the screen
  // and not left of the owner, and shows it. False without an owner.
  bool ShowAtRect(int mode, const QRect& rect, int margin, int widthLimit);
  // Hides the list; the lines stay.
  void HideList();
  bool IsShown() const { return isVisible(); }

  // The owner's choice handler.
  void SetChosen(std::function<void()> chosen) { chosen_ = std::move(chosen); }

  // The rectangle the lines take, and that of the selected line.
  QRect TextBounds() const { return textBounds_; }
  QRect SelectedLineRect() const;
  // The available screen the list is kept in (for tests: any rectangle).
  void SetScreenArea(const QRect& area) { screenArea_ = area; }

  // The owner forwards its keys while the list is shown.
  void HandleKey(QKeyEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void LayoutLines();
  void PostChosen();
  QRect Screen() const;

  QPointer<QWidget> owner_;
  QFont font_;
  QStringList lines_;
  int selection_ = 0;
  QRect textBounds_;
  QRect screenArea_;
  std::function<void()> chosen_;
};
