#pragma once

#include <QListWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QToolButton;

// The button beside the word line that opens the look-up history
// (control 160). Its back button (command 117) steps one entry back in
// the history; it exists but stays hidden, so only the drop-down button
// (command 118) shows.
class CHistoryControl : public QWidget {
 public:
  explicit CHistoryControl(QWidget* parent = nullptr);

  // Both buttons follow the history (enabled when it can be browsed).
  void SetButtonsEnabled(bool enabled);
  bool ButtonsEnabled() const;
  QToolButton* DropDownButton() const { return dropDown_; }
  QToolButton* BackButton() const { return back_; }

  std::function<void()> onDropDown;
  std::function<void()> onBack;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* back_;
  QToolButton* dropDown_;
};

// The history's drop-down list under the word line: a pop-up list of
// headwords. Enter or a click takes an item, Esc closes it.
class CHistoryDropDown : public QListWidget {
 public:
  explicit CHistoryDropDown(QWidget* parent = nullptr);

  std::function<void(int)> onChosen;
  std::function<void()> onClosed;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;
};
