#pragma once

#include <QDialog>

class QCheckBox;
class TSpeller;

// The spelling options: always suggest (101), ignore words in capitals
// (102), ignore words with digits (103). OK hands them to the speller and
// writes them to the profile ("Tools"). Opened from the document, the
// profile's values are first handed to the speller; opened from the
// spelling dialog, the boxes show the speller as it is.
class TSpellOptionsDlg : public QDialog {
 public:
  TSpellOptionsDlg(TSpeller& speller, bool fromProfile, QWidget* parent);
  QCheckBox* Box(int id) const;
  void accept() override;

 private:
  TSpeller& speller_;
  QCheckBox* boxes_[3];
};
