#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QDialogButtonBox;
class QListWidget;

// A dialog whose F1 and Help button open its topic of the user guide.
class CCSDialog : public QDialog {
 public:
  CCSDialog(const QString& helpTopic, QWidget* parent);

  const QString& HelpTopic() const { return helpTopic_; }
  // OK, Cancel and Help buttons, wired to accept, reject and the guide.
  QDialogButtonBox* MakeButtons();
  void ShowHelp();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Lays the dialog out as a list with a Change button beside it (which,
  // like a double click, calls `change` for the selected row) and OK,
  // Cancel and Help below; the first row is selected.
  void LayOutChangeableList(QListWidget* list, std::function<void()> change);

 private:
  QString helpTopic_;
};
