#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

#include "7-front/qt_kit/qt_text_measurer.h"
#include "1-platform/ui/geometry.h"

class CIntelisense;
class SentenceDocument;

// The middle pane: the sentence under work drawn word by word with its
// alternatives, a cursor over the cells moved by keys and the mouse,
// dragging a word to another place, and the meanings pop-up over a word
// when the "MORE MEANINGS" option is on. User-interface thread only.
class CMidView : public QAbstractScrollArea {
 public:
  explicit CMidView(QWidget* parent = nullptr);
  ~CMidView() override;

  // The document the view shows; may be null.
  void SetDocument(SentenceDocument* document);
  SentenceDocument* Document() const { return document_; }

  // Reads the "MORE MEANINGS" option and starts or stops the hover check.
  void InitialUpdate();
  bool HoverTimerRunning() const { return hoverTimer_.isActive(); }

  // Lays the sentence out again and repaints.
  void SentenceChanged();
  // Shows the top of the sentence.
  void ScrollToOrigin();

  // The hover check at a point of the view's viewport; the timer calls it
  // with the mouse position.
  void HoverAt(const QPoint& viewportPoint, bool overView = true);
  // Applies the pop-up's selected meaning to the shown token.
  void ApplyChosenMeaning();
  void HidePopup();

  CIntelisense* Popup() const { return popup_; }
  int ShownToken() const { return shownToken_; }
  const std::vector<int>& MeaningRecords() const { return meaningRecords_; }
  const QStringList& Meanings() const { return meanings_; }

  // The wheel's step over a scroll range; returns the new position (the
  // old one when nothing moves).
  static int WheelPosition(int position, int minimum, int maximum, int step, bool down);
  int WheelStep();

  QtTextMeasurer& Measurer() { return measurer_; }
  // The rectangle of a cell in viewport coordinates.
  QRect CellRect(int token, int row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;

 private:
  UiPoint Logical(const QPoint& viewportPoint) const;
  void Layout();
  void AfterCursorMove(const UiRect& before);
  void EnsureVisible(const UiRect& rect);
  bool CollectMeanings(int token);
  void ShowMeanings(const QPoint& viewportPoint);
  void HoverTick();

  SentenceDocument* document_ = nullptr;
  QtTextMeasurer measurer_;
  CIntelisense* popup_;
  QTimer hoverTimer_;
  int shownToken_ = -1;
  QString shownText_;
  std::vector<int> meaningRecords_;
  QStringList meanings_;
  int pressToken_ = -1, pressRow_ = -1;
  int previousPressToken_ = -1, previousPressRow_ = -1;
  bool dragging_ = false;
};
