/*
 * Gives a dialog its help: the topic is stored at construction, and the Help button from
 * MakeButtons and a plain F1 both end in ShowHelp. LayOutChangeableList calls MakeButtons itself
 * and installs the dialog's top layout, so it must be given a dialog that has no layout yet.
 */
#include "7-front/app/dialogs/help_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "7-front/app/help/help_viewer.h"
#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"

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
  // F1 with Shift, Ctrl or Alt goes on to QDialog, like the keys QDialog handles itself, such as
  // Escape.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    ShowHelp();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CCSDialog::LayOutChangeableList(QListWidget* list, std::function<void()> change) {
  constexpr int kStrChange = 64331;
  // An empty list keeps current row -1, and the button still calls `change` then, so `change` must
  // cope with no selection.
  if (list->count() > 0) list->setCurrentRow(0);
  auto* button = new QPushButton(ResourceText(kStrChange), this);
  connect(button, &QPushButton::clicked, this, change);
  connect(list, &QListWidget::itemDoubleClicked, this, change);
  auto* row = new QHBoxLayout;
  row->addWidget(list);
  auto* side = new QVBoxLayout;
  side->addWidget(button);
  side->addStretch();
  row->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(MakeButtons());
}
