#pragma once

#include <QDialog>

#include "proofing/core/spell_text.h"

class QComboBox;
class QLabel;

// The spelling dialog of the entry editor's fields: the unknown word, the
// suggestions to change it to (or a text of one's own), and the buttons
// ignore, ignore all, change, change all, add and cancel. Each button that
// moves on goes to the next unknown word of the field; after the last the
// dialog ends with OK. The work is the session's (proofing/core); the
// field's font shows the words.
class CFieldSpellDlg : public QDialog {
 public:
  CFieldSpellDlg(TSpellSession& session, const QFont& font, const char* codePage, QWidget* parent);

  void Ignore();
  void IgnoreAll();
  void Change();
  void ChangeAll();
  void Add();
  QString Word() const;
  QComboBox* Suggestions() const { return suggestions_; }

 private:
  void ShowWord();
  void MoveOn(bool more);

  TSpellSession& session_;
  const char* codePage_;
  QLabel* word_;
  QComboBox* suggestions_;
};

// Runs the dialog modally over the active window.
class CFieldSpellService : public SpellDialogService {
 public:
  CFieldSpellService(const QFont& font, const char* codePage) : font_(font), codePage_(codePage) {}
  bool Run(TSpellSession& session) override;

 private:
  QFont font_;
  const char* codePage_;
};
