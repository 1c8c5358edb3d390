#pragma once

#include <QDialog>
#include <QString>

class CDicColumns;
class CTrnDoc;
class QPushButton;
class QScrollBar;

// The parallel-list dialog: one of the program's three row lists
// (g_CrossLists, 5-models/dictwin_model/rec_array.h) as four synchronised columns,
// from which the user picks a row. Mode 0 and 1 show the search lists, 2
// the look-up history, whose buttons copy the list and clear the history.
// A single click on a row picks it and ends the dialog.
class CCrossDlg : public QDialog {
 public:
  CCrossDlg(int mode, CTrnDoc* document, QWidget* parent = nullptr);
  ~CCrossDlg() override;

  void SetTitle(const QString& title) { title_ = title; }
  // Shows the copy (1007) and clear-history (1008) buttons.
  void SetButtonsShown(bool shown) { buttonsShown_ = shown; }
  // The row selected when the list is filled.
  void SetSelection(int row) { selection_ = row; }
  // Fills the columns and lays them out (done by the first show).
  void InitDialog();

  int Mode() const { return mode_; }
  // After the dialog: with OK the chosen row and the row count, else 0.
  int ChosenRow() const { return chosenRow_; }
  int RowCount() const { return rowCount_; }
  int Selection() const;
  CDicColumns* Columns() const { return columns_; }

  // The commands of the buttons and the mouse.
  void CopyAll();
  void ClearHistory();
  void PickRow(int row);
  void MoveSelection(int row);
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillLists();
  void LayOut();
  void OnScrollAction(int action);
  int PageRows() const;

  int mode_;
  CTrnDoc* document_;
  QString title_ = QStringLiteral(" ");
  bool buttonsShown_ = false;
  bool ready_ = false;
  int selection_ = 0;
  int chosenRow_ = 0;
  int rowCount_ = 0;
  CDicColumns* columns_;
  QScrollBar* scrollBar_;
  QPushButton* copy_;
  QPushButton* clear_;
  QPushButton* close_;
};
