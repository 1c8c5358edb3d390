#pragma once

#include <QDialog>
#include <QFont>
#include <QListWidget>

#include <functional>

#include "5-models/proofing/auto_correct.h"

class QCheckBox;
class QLineEdit;

// The list of the correction dialogs: each item is "word\nreplacement",
// drawn as two columns (the replacement from the middle of the row).
class CAutoCorrectListBox : public QListWidget {
 public:
  explicit CAutoCorrectListBox(QWidget* parent);
};

// The automatic-correction options of one language: the switch of the
// whole feature (111), the four switches (107-110), the replacement list
// (117) with its word (124) and replacement (128) edits and the buttons add
// (102), replace (106), delete (103) and exceptions (104). Nothing reaches
// the files before OK, which saves the switches and both lists and reopens
// the owner's lists.
class TAutocorrectOptionsDlg : public QDialog {
 public:
  TAutocorrectOptionsDlg(TAutoCorrect& owner, const QFont& font, const char* codePage, QWidget* parent);

  void Add();
  void Replace();
  void Delete();
  void Exceptions();
  void accept() override;

  QCheckBox* Box(int id) const;
  QLineEdit* WordEdit() const { return word_; }
  QLineEdit* ReplacementEdit() const { return replacement_; }
  CAutoCorrectListBox* List() const { return list_; }
  WordPairList& ExceptionList() { return exceptions_; }
  // Runs the exceptions dialog; tests put their own in.
  void SetExceptionsRunner(std::function<void(WordPairList&)> runner) { runExceptions_ = std::move(runner); }
  // Whether the last OK could write both files.
  bool Saved() const { return saved_; }

 private:
  void EnableSwitches();
  void ShowList();

  TAutoCorrect& owner_;
  QFont font_;
  const char* codePage_;
  WordPairList replacements_;
  WordPairList exceptions_;
  QCheckBox* boxes_[5];  // 107-110, 111
  QLineEdit* word_;
  QLineEdit* replacement_;
  CAutoCorrectListBox* list_;
  std::function<void(WordPairList&)> runExceptions_;
  bool saved_ = false;
};

// The exceptions: words after which no capital follows (abbreviations),
// with add (102) and delete (103). OK hands the working copy back.
class TExceptionsDlg : public QDialog {
 public:
  TExceptionsDlg(WordPairList& exceptions, const QFont& font, const char* codePage, QWidget* parent);
  void Add();
  void Delete();
  void accept() override;
  QLineEdit* WordEdit() const { return word_; }
  CAutoCorrectListBox* List() const { return list_; }

 private:
  WordPairList& exceptions_;
  WordPairList working_;
  const char* codePage_;
  QLineEdit* word_;
  CAutoCorrectListBox* list_;
};

// Runs the options dialog of an editor's correction modally; true on OK.
bool EditAutoCorrectOptions(TAutoCorrect& owner, const QFont& font, const char* codePage, QWidget* parent);
