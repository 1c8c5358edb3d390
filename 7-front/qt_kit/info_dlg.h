#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "1-platform/ui/info_window.h"

class QPagedPaintDevice;
class QPlainTextEdit;
class QStatusBar;

// The information window: the engine's diagnostic text about the sentence
// being translated in a fixed-pitch font, scrollable and printable, with a
// one-pane status bar. New text replaces the old. Its place is kept in the
// settings ("INFODLG").
class CInfoDlg : public QDialog {
 public:
  explicit CInfoDlg(QWidget* parent);
  ~CInfoDlg() override;

  // Lines end in LF or CR LF; mode 2 shows the text in red.
  void SetText(const QString& text, int mode);
  QString Text() const;
  bool IsRed() const { return mode_ == 2; }
  const QPlainTextEdit* View() const { return view_; }
  // Prints the text on the device's pages.
  void PrintTo(QPagedPaintDevice& device) const;

  // How the print command asks for a printer (the desktop's print dialog
  // by default); tests print to a file instead.
  using PrintRunner = std::function<void(CInfoDlg&)>;
  void SetPrintRunner(PrintRunner runner) { print_ = std::move(runner); }
  void Print();

 private:
  void SavePlacement() const;

  QPlainTextEdit* view_;
  QStatusBar* status_;
  int mode_ = 0;
  PrintRunner print_;
};

// The engine's information window over the dialog: made when the engine
// first shows a text, gone when the engine closes its pair.
class CInfoWindowHost : public InfoWindow {
 public:
  explicit CInfoWindowHost(QWidget* parent) : parent_(parent) {}
  ~CInfoWindowHost() override;
  void SetText(const std::string& text, int mode) override;
  void Close() override;
  CInfoDlg* Dialog() const { return dialog_; }

 private:
  QWidget* parent_;
  QPointer<CInfoDlg> dialog_;
};
