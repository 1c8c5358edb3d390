#pragma once

#include <QDialog>
#include <QFont>
#include <functional>
#include <vector>

#include "5-models/keyboard/keyboard_emulation.h"

class CKbd;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The keyboard settings: emulation on or off, the letter positions, layout
// switching with its layout list, and the two keyboard languages' tables,
// each shown as an on-screen keyboard in the plain state or after one of
// the dead keys. The letter positions are applied to the keyboard component
// at once (the previews show them); the rest is read from Chosen() on OK.
// Layout switching is open only where the system lets the program switch
// layouts (a layout back end is installed).
class CSetup2Dlg : public QDialog {
 public:
  using DialogRunner = std::function<int(QDialog&)>;

  CSetup2Dlg(QWidget* parent, CKbd& kbd);
  // How the layout dialog runs (exec by default).
  void SetRunner(DialogRunner runner) { run_ = std::move(runner); }

  KeyboardSettings Chosen() const;

  // One keyboard language's on-screen keyboard.
  struct Preview {
    QGroupBox* box = nullptr;
    QComboBox* table = nullptr;
    QButtonGroup* states = nullptr;  // ids 0-2: plain, dead key 1, dead key 2
    std::vector<QPushButton*> keys;  // the caps, in scan-code order
    QLabel* none = nullptr;          // shown instead of the keys
    QVBoxLayout* rows = nullptr;     // the four key rows
    int displayState = 0;
  };
  const Preview& PrimaryPreview() const { return previews_[0]; }
  const Preview& SecondaryPreview() const { return previews_[1]; }
  QCheckBox* EmulationCheck() const { return emulation_; }
  QCheckBox* QwertyCheck() const { return qwerty_; }
  QCheckBox* QwertySCheck() const { return qwertyS_; }
  QCheckBox* EnUsCheck() const { return enUs_; }
  QCheckBox* SystemCheck() const { return system_; }
  QPushButton* LayoutsButton() const { return layouts_; }

 private:
  void BuildPreview(int which, int title);
  void UpdatePreview(int which);
  void UpdateEnabling();
  // The layout list into the keyboard component; a running emulation is
  // switched off and on again so that the list is used at once.
  void TakeKeyboards(CKeyboards list);
  void RunLayoutDialog();
  QFont KeyFont(int tableCode) const;

  CKbd& kbd_;
  DialogRunner run_;
  QCheckBox* emulation_;
  QCheckBox* qwerty_;
  QCheckBox* qwertyS_;
  QCheckBox* enUs_;
  QCheckBox* system_;
  QPushButton* layouts_;
  Preview previews_[2];
};
