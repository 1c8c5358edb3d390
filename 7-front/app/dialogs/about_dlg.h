#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QTextBrowser;

// About the program: its name, version, what it does, the language pairs
// and the licences of the language data it ships and uses, both from the
// data file of the sources (data_sources.txt).
class CAboutDlg : public QDialog {
 public:
  explicit CAboutDlg(QWidget* parent);

  // "Version 0.1".
  static QString VersionText();
  // The data sources' file in the data folder.
  static std::string SourcesPath();
  // The pairs the sources name ("English → Czech, Czech → English, ...").
  static QString PairsText(const std::string& sourcesPath);
  // Each source with what the program takes from it and its licence, as
  // rich text; a message naming the file when it cannot be read.
  static QString LicenceText(const std::string& sourcesPath);
  const QLabel* Pairs() const { return pairs_; }
  const QTextBrowser* Licences() const { return licences_; }

 private:
  QLabel* pairs_;
  QTextBrowser* licences_;
};
