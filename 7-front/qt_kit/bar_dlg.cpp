/*
 * Shows the progress of a running loop and collects the user's wish to stop it. The loop pushes
 * values in and polls a flag; the button and Esc both end in Stop(), which raises the flag and
 * leaves the dialog open. Nothing lowers the flag again, so a stopped dialog stays stopped.
 */
#include "7-front/qt_kit/bar_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrProgramTitle = 57344;
constexpr int kStrStop = 64453;

}  // namespace

CBarDlg::CBarDlg(QWidget* parent)
    : QDialog(parent),
      m_bar(new QProgressBar(this)),
      m_message(new QLabel(this)),
      m_percentText(new QLabel(this)),
      m_countText(new QLabel(this)),
      m_stop(new QPushButton(FromCodePage(LoadResourceString(kStrStop)), this)) {
  setModal(false);
  setWindowTitle(FromCodePage(LoadResourceString(kStrProgramTitle)));
  m_bar->setRange(0, m_nRangeEnd);
  // The percentage has a label of its own.
  m_bar->setTextVisible(false);
  m_bar->setMinimumWidth(260);
  auto* layout = new QGridLayout(this);
  layout->addWidget(m_message, 0, 0, 1, 2);
  layout->addWidget(m_bar, 1, 0, 1, 2);
  layout->addWidget(m_countText, 2, 0, Qt::AlignLeft);
  layout->addWidget(m_percentText, 2, 1, Qt::AlignRight);
  layout->addWidget(m_stop, 3, 0, 1, 2, Qt::AlignCenter);
  connect(m_stop, &QPushButton::clicked, this, [this] { Stop(); });
  SetPercent(0);
  SetCount(0);
  // Shown before it is moved, so that rect() has its laid-out size. With the parent's centre at
  // (500, 400) and a dialog of 300 by 120, rect().center() is (149, 59) and the corner goes to
  // (351, 341).
  show();
  // Centred on its parent, as a dialog opens.
  if (parent != nullptr) move(parent->window()->frameGeometry().center() - rect().center());
}

// A null message empties the line, while a null caption changes nothing.
void CBarDlg::SetTexts(const char* message, const char* caption) {
  if (caption != nullptr) setWindowTitle(FromCodePage(caption));
  m_message->setText(FromCodePage(message != nullptr ? message : ""));
  repaint();
}

// Only the bar is clamped: 130 fills it, yet the label reads "(130%)" and Percent() returns 130.
void CBarDlg::SetPercent(int percent) {
  m_nPercent = percent;
  m_percentText->setText(QStringLiteral("(%1%)").arg(percent));
  m_bar->setValue(std::clamp(percent, 0, m_nRangeEnd));
  repaint();
}

void CBarDlg::SetCount(int count) {
  m_nCount = count;
  m_countText->setText(QString::number(count));
  repaint();
}

QString CBarDlg::PercentText() const { return m_percentText->text(); }
QString CBarDlg::CountText() const { return m_countText->text(); }
QString CBarDlg::MessageText() const { return m_message->text(); }
