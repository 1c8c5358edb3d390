#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

// The vocabulary trainer's option dialog before a lesson export: the
// trainer's folder and two options, keeping an English word's bracketed
// part (shown only for English) and confirming each added pair. With flag
// 0 it asks for the folder again, because neither a lesson nor the
// trainer's template was found in it. OK stores the options it shows in
// "Tools" ("DorvCheck", and "DorvaneCheck" when that box is shown).
class CDorvaneDlg : public QDialog {
 public:
  CDorvaneDlg(int flag, QWidget* parent = nullptr);

  int m_bKeepBrackets = 0;
  int m_bConfirmAdded = 1;
  int m_bShowKeepBrackets = 0;
  std::string m_strFolder;  // the trainer's folder (a path)

  // Moves the members into the controls (the first show does it).
  void InitDialog();
  QLineEdit* FolderEdit() const { return folder_; }
  QCheckBox* KeepBracketsBox() const { return keepBrackets_; }
  QCheckBox* ConfirmBox() const { return confirm_; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* folder_;
  QCheckBox* keepBrackets_;
  QCheckBox* confirm_;
  bool ready_ = false;
};
