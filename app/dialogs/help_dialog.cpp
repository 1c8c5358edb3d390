/*
 * Gives dialogs a help topic that F1 and the Help button both open through ShowHelp, without
 * closing the dialog.
 */
#include "app/dialogs/help_dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>

#include "app/help/help_viewer.h"

CCSDialog::CCSDialog(const QString& helpTopic, QWidget* parent) : QDialog(parent), helpTopic_(helpTopic) {}

QDialogButtonBox* CCSDialog::MakeButtons() {
  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { ShowHelp(); });
  return buttons;
}

void CCSDialog::ShowHelp() { CHelpViewer::ShowTopic(helpTopic_); }

void CCSDialog::keyPressEvent(QKeyEvent* event) {
  // Only plain F1 is taken; other keys go on to QDialog, which handles Enter and Escape.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    ShowHelp();
    return;
  }
  QDialog::keyPressEvent(event);
}
