#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;

// The search-type dialog: the TYPE codes the type search looks for, typed
// (at most 50 characters) and in three groups to tick: the special
// characters, type "U", digits and small letters. OK builds the character
// set (5-models/dictwin_model/type_set.h).
class CFindTypeDlg : public QDialog {
 public:
  explicit CFindTypeDlg(QWidget* parent = nullptr);

  // The choices shown when it opens, and what the user left in them.
  void SetChoices(const std::string& typed, bool group1, bool group2, bool group3);
  std::string Typed() const;
  bool Group(int number) const;  // 1..3
  // The character set built on OK.
  const std::string& Result() const { return result_; }

  void accept() override;

 private:
  QLineEdit* typed_;
  QCheckBox* groups_[3];
  std::string result_;
};
