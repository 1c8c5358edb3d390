#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class CBarDlg;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class TextTranslator;

// The translate-file dialog: an input and an output path, the kind of file
// (HTML page or plain text) and the form of the output. Translate runs the
// file translation with a progress dialog whose Stop ends it (leaving no
// output); the dialog stays open for the next file, Close ends it.
//
// An output file that exists is replaced only after the user said yes
// (through the program's notifier), once for each path; the output is
// never the input itself. Files are chosen through a chooser that tests
// replace.
class CHtmlTranslDlg : public QDialog {
 public:
  // save: a file to write; answers the path chosen, empty when none.
  using FileChooser = std::function<QString(QWidget* parent, bool save, const QString& current)>;
  // Told of every percent the progress dialog shows.
  using ProgressWatcher = std::function<void(CBarDlg& progress, int percent)>;

  CHtmlTranslDlg(QWidget* parent, TextTranslator* translator);

  void SetFileChooser(FileChooser chooser) { choose_ = std::move(chooser); }
  void SetProgressWatcher(ProgressWatcher watcher) { watch_ = std::move(watcher); }

  // 1 HTML, 2 plain text.
  int FileKind() const;
  void SetFileKind(int kind);
  // 1 as translated, 2 code page 852, 3 sort keys.
  int OutputMode() const;
  void SetOutputMode(int mode);

  QLineEdit* InputEdit() const { return input_; }
  QLineEdit* OutputEdit() const { return output_; }
  QPushButton* BrowseInputButton() const { return browseInput_; }
  QPushButton* BrowseOutputButton() const { return browseOutput_; }
  QPushButton* TranslateButton() const { return translate_; }

  // Runs one translation; 1 when the whole file was translated.
  int Translate();
  // The file dialog of the program.
  static QString ChooseWithFileDialog(QWidget* parent, bool save, const QString& current);

 private:
  void Browse(bool output);
  // Asks before an existing file is replaced; true to go on.
  bool ConfirmOverwrite(const QString& path);

  TextTranslator* translator_;
  QLineEdit* input_;
  QLineEdit* output_;
  QPushButton* browseInput_;
  QPushButton* browseOutput_;
  QPushButton* translate_;
  QButtonGroup* kinds_;
  QButtonGroup* modes_;
  FileChooser choose_ = &CHtmlTranslDlg::ChooseWithFileDialog;
  ProgressWatcher watch_;
  // The output the user agreed to replace.
  QString confirmed_;
};
