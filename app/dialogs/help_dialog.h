#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;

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

 private:
  QString helpTopic_;
};
