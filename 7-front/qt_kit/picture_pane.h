// A status-bar pane that shows a picture (the dictionary window shows
// pronunciation pictures in one): the picture's top-left corner at the
// pane's, clipped to the pane; without a picture only the background.
#pragma once

#include <QPixmap>
#include <QWidget>

class CPicturePane : public QWidget {
 public:
  explicit CPicturePane(QWidget* parent = nullptr);

  // A null picture empties the pane. The pane keeps its own copy.
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};
