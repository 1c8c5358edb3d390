/*
 * Asks for a folder and two options, which travel in public members that the caller sets before
 * the dialog is shown and reads after it. InitDialog copies the members into the controls once, at
 * the first show, and accept copies them back and writes the options to the profile. Cancel writes
 * nothing to the profile.
 */
#include "7-front/dictwin/trainer/dorvane_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrDorvaneCaption = 10090;
constexpr int kStrFolder = 10091;
constexpr int kStrFolderAgain = 10092;
constexpr int kStrKeepBrackets = 10093;
constexpr int kStrConfirm = 10094;

}  // namespace

CDorvaneDlg::CDorvaneDlg(int flag, QWidget* parent)
    : QDialog(parent),
      folder_(new QLineEdit(this)),
      keepBrackets_(new QCheckBox(ResourceText(kStrKeepBrackets), this)),
      confirm_(new QCheckBox(ResourceText(kStrConfirm), this)) {
  setObjectName(flag == 1 ? QStringLiteral("207") : QStringLiteral("208"));
  setWindowTitle(ResourceText(kStrDorvaneCaption));
  // Read during construction, so a value the caller assigns afterwards still wins. Without a
  // stored entry the option is on.
  m_bConfirmAdded = Profile().GetProfileInt("Tools", "DorvCheck", 1);
  folder_->setObjectName(QStringLiteral("157"));
  keepBrackets_->setObjectName(QStringLiteral("101"));
  confirm_->setObjectName(QStringLiteral("102"));
  auto* text = new QLabel(ResourceText(flag == 1 ? kStrFolder : kStrFolderAgain), this);
  text->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDorvaneDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(folder_);
  layout->addWidget(keepBrackets_);
  layout->addWidget(confirm_);
  layout->addWidget(buttons);
  setMinimumWidth(420);
}

void CDorvaneDlg::showEvent(QShowEvent* event) {
  if (!ready_) InitDialog();
  QDialog::showEvent(event);
}

void CDorvaneDlg::InitDialog() {
  // Runs once only: a second show must not overwrite what the user has typed with the old members.
  if (ready_) return;
  ready_ = true;
  folder_->setText(QString::fromUtf8(m_strFolder.c_str()));
  if (m_bShowKeepBrackets) {
    keepBrackets_->setChecked(m_bKeepBrackets != 0);
  } else {
    m_bKeepBrackets = 0;
    keepBrackets_->hide();
  }
  confirm_->setChecked(m_bConfirmAdded != 0);
}

void CDorvaneDlg::accept() {
  // If the dialog is accepted without having been shown, the controls are still empty and would
  // wipe the members; this fills them first. After a show it returns at once.
  InitDialog();
  m_strFolder = folder_->text().toUtf8().toStdString();
  m_bConfirmAdded = confirm_->isChecked() ? 1 : 0;
  Profile().WriteProfileInt("Tools", "DorvCheck", m_bConfirmAdded);
  // A hidden box's state is nobody's choice: it is not stored.
  if (m_bShowKeepBrackets) {
    m_bKeepBrackets = keepBrackets_->isChecked() ? 1 : 0;
    Profile().WriteProfileInt("Tools", "DorvaneCheck", m_bKeepBrackets);
  }
  QDialog::accept();
}
