#pragma once

#include <QDialog>

#include "5-models/keyboard/keyboard_layouts.h"

class LayoutSwitcher;
class QLabel;
class QListWidget;

// The system keyboard layout for each translation language: the languages
// on the left, the installed layouts on the right, and a line saying what
// the selection means. Without a layout back end the right list is empty.
class CKeyboardDlg : public QDialog {
 public:
  CKeyboardDlg(QWidget* parent, LayoutSwitcher* switcher, CKeyboards list);

  const CKeyboards& List() const { return list_; }
  QListWidget* Languages() const { return languages_; }
  QListWidget* Layouts() const { return layouts_; }
  QString Description() const;

 private:
  // Selects the layout of the entry at that position (none when the entry
  // has no layout installed); positions outside the list change nothing.
  void SelectLayoutForLanguage(int position);
  void UpdateDescription();

  CKeyboards list_;
  std::vector<int> installed_;
  QListWidget* languages_;
  QListWidget* layouts_;
  QLabel* description_;
};
