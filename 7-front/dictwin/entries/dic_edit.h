#pragma once

#include <QDialog>
#include <QFont>
#include <array>
#include <string>

#include "5-models/dictwin_model/entry_rules.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class SpellDialogService;

// What the entry editor is opened with.
struct CDicEditSetup {
  QFont headwordFont;
  QFont translationFont;
  int direction = 0;       // 0 forward, 1 reverse
  bool clenFlag = false;   // the dictionary has a CLEN field to show
  int lineHeight = 20;     // the dictionary window's word line
  int startField = 1;      // 1 headword, 2 translation, 3 TYPE, 4-6 CLEN
  int languageIndex = -1;  // the foreign language
  // The code pages of the two sides and of the CLEN code.
  const char* headwordCodePage = "CP1250";
  const char* translationCodePage = "CP1250";
  const char* clenCodePage = "CP1250";
};

// The entry editor: one dictionary entry's headword, translation, TYPE and
// CLEN (as up to three one-letter fields) in one row of fields, with Help,
// Cancel and OK below and a status bar. Its title names the field that has
// the focus; the start field takes the focus first with its text selected.
// Only its width can change; its place and width are kept in "DICEDIT".
// With spelling on, OK checks the headword and the translation in their
// languages first. Modal; user-interface thread only.
class CDicEdit : public QDialog {
 public:
  CDicEdit(QWidget* parent, const CDicEditSetup& setup);

  // The six texts, before the dialog runs and after OK.
  void SetTexts(const EntryTexts& texts);
  EntryTexts Texts() const;
  // Spelling of the two word fields on OK, through the dialog given (not
  // owned; null: the editor's own spelling dialog).
  void SetSpelling(bool on, SpellDialogService* dialog);
  // A field by number 1..6 (null for a number outside).
  QLineEdit* Field(int field) const;
  // The label above a field (null for a number outside).
  QLabel* Label(int field) const;
  // Sets the dialog up (the first show does it).
  void InitDialog();
  void UpdateTitle(int field);
  // A side's language as the interface names it ("English"); the home
  // side's with homeSide.
  std::string SideName(bool homeSide) const;
  // Runs the spelling check of one word field; false when its dictionaries
  // could not be opened (message 69 was shown).
  bool SpellCheckField(bool homeLanguage, int field);

  void accept() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const char* CodePageOf(int field) const;
  void LayoutControls();
  void PlaceStartFocus();
  void OnFieldFocus(int field);
  void PlaceOnScreen();
  void SavePlacement();

  CDicEditSetup setup_;
  std::array<QLineEdit*, 6> fields_{};
  std::array<QLabel*, 6> labels_{};
  QPushButton* help_;
  QPushButton* cancel_;
  QPushButton* ok_;
  QStatusBar* statusBar_;
  std::string caption_;
  bool extraClen_ = false;
  bool ready_ = false;
  bool spelling_ = false;
  SpellDialogService* spellDialog_ = nullptr;
};
