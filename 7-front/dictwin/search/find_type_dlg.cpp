/*
 * Lets the user type codes and tick three groups, and turns the choice into one character set. The
 * caller fills the controls through SetChoices before showing the dialog. On OK, accept reads them
 * back through Typed and Group and keeps what BuildTypeSet makes of them; Cancel leaves the last
 * result as it was.
 */
#include "7-front/dictwin/search/find_type_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "7-front/qt_kit/qt_text.h"
#include "5-models/dictwin_model/type_set.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrFindTypeCaption = 10080;
constexpr int kStrTypes = 10081;
constexpr int kStrGroups[3] = {10082, 10083, 10084};
constexpr int kTypedLimit = 50;

}  // namespace

CFindTypeDlg::CFindTypeDlg(QWidget* parent) : QDialog(parent), typed_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("findTypeDialog"));
  setWindowTitle(ResourceText(kStrFindTypeCaption));
  typed_->setObjectName(QStringLiteral("156"));
  typed_->setMaxLength(kTypedLimit);
  auto* form = new QFormLayout(this);
  form->addRow(ResourceText(kStrTypes), typed_);
  for (int i = 0; i < 3; ++i) {
    groups_[i] = new QCheckBox(ResourceText(kStrGroups[i]), this);
    groups_[i]->setObjectName(QString::number(101 + i));
    form->addRow(groups_[i]);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CFindTypeDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

void CFindTypeDlg::SetChoices(const std::string& typed, bool group1, bool group2, bool group3) {
  typed_->setText(FromCodePage(typed));
  groups_[0]->setChecked(group1);
  groups_[1]->setChecked(group2);
  groups_[2]->setChecked(group3);
}

std::string CFindTypeDlg::Typed() const { return ToCodePage(typed_->text()); }

// The number counts from 1 and the array from 0, so Group(3) reads groups_[2]. A number outside
// 1..3 gives false before the array is touched.
bool CFindTypeDlg::Group(int number) const {
  return number >= 1 && number <= 3 && groups_[number - 1]->isChecked();
}

void CFindTypeDlg::accept() {
  result_ = BuildTypeSet(Typed(), Group(1), Group(2), Group(3));
  QDialog::accept();
}
