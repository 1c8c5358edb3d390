/*
 * Edits three speller options through check boxes laid over a speller that the caller shares. The
 * constructor may first load the speller from the profile, then fills the boxes from the speller,
 * so the boxes start out showing what it holds. Ticks stay in the boxes until accept() copies them
 * to the speller and the profile. Cancel goes through reject() and writes nothing.
 */
#include "7-front/proofing/spell_options_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/ini_profile.h"
#include "5-models/proofing/spell_text.h"

namespace {

constexpr int kStrSpellOptionsCaption = 10162;
constexpr int kStrSpellOptionsOk = 10053;
constexpr int kStrSpellOptionsCancel = 10052;
constexpr const char* kSection = "Tools";
// Check box id, text and profile key.
struct OptionBox {
  int id;
  int text;
  const char* key;
};
// The row order is a rule: the constructor and accept() pair indexes 0, 1 and 2 by hand with the
// speller's setters, so a row moved here must be moved there too.
constexpr OptionBox kBoxes[] = {{101, 10163, "AlwaysSuggest"},
                                {102, 10164, "IgnoreWordsInUppercase"},
                                {103, 10165, "IgnoreWordsWithNumbers"}};

}  // namespace

TSpellOptionsDlg::TSpellOptionsDlg(TSpeller& speller, bool fromProfile, QWidget* parent)
    : QDialog(parent), speller_(speller) {
  setObjectName(QStringLiteral("SpellOptions_Dynamic"));
  setWindowTitle(ResourceText(kStrSpellOptionsCaption));
  Speller& s = speller_.Get();
  // Loading comes before values is read, or the boxes would show the old settings. Cancel does not
  // undo this step.
  if (fromProfile) {
    s.SetAlwaysSuggest(Profile().GetProfileInt(kSection, kBoxes[0].key, 1) != 0);
    s.SetIgnoreWordsInUppercase(Profile().GetProfileInt(kSection, kBoxes[1].key, 1) != 0);
    s.SetIgnoreWordsWithNumbers(Profile().GetProfileInt(kSection, kBoxes[2].key, 1) != 0);
  }
  const bool values[] = {s.AlwaysSuggest(), s.IgnoreWordsInUppercase(), s.IgnoreWordsWithNumbers()};
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < 3; ++i) {
    boxes_[i] = new QCheckBox(ResourceText(kBoxes[i].text), this);
    // The object name is the id in decimal, such as "101", which is what Box() searches for.
    boxes_[i]->setObjectName(QString::number(kBoxes[i].id));
    boxes_[i]->setChecked(values[i]);
    layout->addWidget(boxes_[i]);
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(ResourceText(kStrSpellOptionsOk), QDialogButtonBox::AcceptRole);
  buttons->addButton(ResourceText(kStrSpellOptionsCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Null for an id that has no box.
QCheckBox* TSpellOptionsDlg::Box(int id) const { return findChild<QCheckBox*>(QString::number(id)); }

// Speller and profile are both updated before the base class closes the dialog.
void TSpellOptionsDlg::accept() {
  Speller& s = speller_.Get();
  s.SetAlwaysSuggest(boxes_[0]->isChecked());
  s.SetIgnoreWordsInUppercase(boxes_[1]->isChecked());
  s.SetIgnoreWordsWithNumbers(boxes_[2]->isChecked());
  for (int i = 0; i < 3; ++i) Profile().WriteProfileInt(kSection, kBoxes[i].key, boxes_[i]->isChecked() ? 1 : 0);
  QDialog::accept();
}
