#pragma once

#include <QComboBox>
#include <QDialog>

#include "5-models/proofing/spell_text.h"

class QLabel;
class QPushButton;
class TSpellDlg;

// The suggestion box: a double-click on its list or its edit part changes
// the word as the Change button does.
class CSpellComboBox : public QComboBox {
 public:
  explicit CSpellComboBox(QWidget* parent);
  void SetOwner(TSpellDlg* owner) { owner_ = owner; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TSpellDlg* owner_ = nullptr;
};

// The spelling dialog: the unknown word (101), the box of suggestions or a
// text of one's own (102) and the buttons ignore (103), ignore all (104),
// change (105), change all (106), add (107), suggest (108), options (109)
// and cancel. Each button that moves on shows the next unknown word and
// selects it in the text; after the last the dialog ends with OK. The work
// is the session's; the dialog shows it.
class TSpellDlg : public QDialog {
 public:
  // Mode 0: a pane of the translation window; mode 1: a one-line field,
  // under (or over) which the dialog is placed.
  TSpellDlg(TSpellSession& session, int mode, QWidget* parent);

  void Ignore();
  void IgnoreAll();
  void Change();
  void ChangeAll();
  void Add();
  void Suggest();
  void Options();

  QString Word() const;
  CSpellComboBox* Suggestions() const { return suggestions_; }
  QPushButton* Button(int id) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowWord();
  void FillSuggestionBox();
  void MoveOn(bool more);
  void UseWordFace(QWidget* control);
  std::string EditText(int limit);
  const char* CodePage();

  TSpellSession& session_;
  int mode_;
  QWidget* parent_;
  QLabel* word_;
  CSpellComboBox* suggestions_;
};

// Runs the spelling dialog modally for a check.
class CSpellDialogService : public SpellDialogService {
 public:
  CSpellDialogService(int mode, QWidget* parent) : mode_(mode), parent_(parent) {}
  bool Run(TSpellSession& session) override;

 private:
  int mode_;
  QWidget* parent_;
};
