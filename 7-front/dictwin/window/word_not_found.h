#pragma once

#include <QDialog>

class QCheckBox;

// The dictionary window's word-not-found message with its "do not show
// again" box (check box 101).
class CWordNotFound : public QDialog {
 public:
  explicit CWordNotFound(QWidget* parent = nullptr);

  bool DontShowAgain() const;

 private:
  QCheckBox* dontShow_;
};
