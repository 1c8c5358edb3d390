#pragma once

#include <QDialog>

class QLabel;

// About the program: its name, version, what it does, and the licences of
// the language data it ships and uses.
class CAboutDlg : public QDialog {
 public:
  explicit CAboutDlg(QWidget* parent);

  // "Version 0.1".
  static QString VersionText();
  // The licences of the data, one paragraph each.
  static QString LicenceText();
  const QLabel* Licences() const { return licences_; }

 private:
  QLabel* licences_;
};
