#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "5-models/dictwin_model/search_text_layout.h"

class QScrollBar;

// The grammar window's view: the dictionary window's all-results list as
// flowing text in four fonts, with a vertical scroll bar when it is taller
// than the view, a mouse selection and copying of it. Keys and the wheel
// scroll it. User-interface thread only.
class CDrawWnd : public QWidget {
 public:
  // Fonts 1 to 4: query language normal and bold, other language normal
  // and bold; each side has its code page.
  struct Fonts {
    std::array<QFont, 4> fonts;
    const char* queryCodePage = "CP1250";
    const char* otherCodePage = "CP1250";
  };

  explicit CDrawWnd(QWidget* parent = nullptr);
  ~CDrawWnd() override;
  CDrawWnd(const CDrawWnd&) = delete;
  CDrawWnd& operator=(const CDrawWnd&) = delete;

  void SetFonts(const Fonts& fonts);
  // Not owned; null draws nothing.
  void SetResults(CFindArrayAll* results);
  void Relayout();
  void ClearSelection();
  // The selection from one point of the view to another, as a mouse drag
  // makes it.
  void SelectBetween(const QPoint& from, const QPoint& to);
  // The selected text as UTF-8, lines ended by CR LF; empty without one.
  std::string SelectedText();
  // Puts the selected text on the clipboard; false when nothing is selected.
  bool CopySelection();
  // Keys of the view: Page Up/Down, Home, End, Up, Down; Ctrl+C and
  // Ctrl+Insert copy. True when the key was taken.
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
  // One line up for a positive delta, down otherwise.
  void HandleWheel(int delta);

  QScrollBar* ScrollBar() const { return scrollBar_; }
  int LineHeight() const { return lineHeight_; }
  int ScrollPosition() const;
  const std::vector<ListLayout>& Layouts() const { return layouts_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  class Measurer;
  int TextWidth() const;
  void Scroll(int position);

  Fonts fonts_;
  std::unique_ptr<Measurer> measurer_;
  CFindArrayAll* results_ = nullptr;
  std::vector<ListLayout> layouts_;
  QScrollBar* scrollBar_ = nullptr;
  int lineHeight_ = 1;
  int layoutWidth_ = 0;
};
