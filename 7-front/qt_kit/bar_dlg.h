#pragma once

#include <QDialog>

#include "1-platform/ui/progress_sink.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The progress dialog of long operations: a bar 0..100, the percentage as
// "(n%)", a count, one line of message text and a Stop button (Esc too),
// which the operation reads as IsCancelled. Modeless; every update repaints
// at once, so the values show while the caller's loop runs. User-interface
// thread only.
class CBarDlg : public QDialog, public ProgressSink {
 public:
  explicit CBarDlg(QWidget* parent);

  // A null caption leaves the title as it is. Texts in code page 1250.
  void SetTexts(const char* message, const char* caption);
  void SetPercent(int percent) override;
  void SetCount(int count);
  bool IsCancelled() override { return m_bCancelled; }
  void Stop() { m_bCancelled = true; }
  const QPushButton* StopButton() const { return m_stop; }
  QPushButton* StopButton() { return m_stop; }

  int Percent() const { return m_nPercent; }
  int Count() const { return m_nCount; }
  QString PercentText() const;
  QString CountText() const;
  QString MessageText() const;
  const QProgressBar* Bar() const { return m_bar; }

 private:
  QProgressBar* m_bar;
  QLabel* m_message;
  QLabel* m_percentText;
  QLabel* m_countText;
  QPushButton* m_stop;
  bool m_bCancelled = false;
  int m_nPercent = 0;
  int m_nCount = 0;
  int m_nRangeEnd = 100;

 protected:
  void reject() override { Stop(); }
};
