/*
 * Builds a dialog over its own copy of an option record and a string of one-letter type codes,
 * then reads the controls back on request. A table of member pointers ties check boxes to record
 * fields by position, so the constructor that loads the boxes and Options() that stores them share
 * one index. Two signals keep dependent state current while the dialog is open: the formats box
 * governs the colouring box, and the list selection rewrites the code string and its label.
 */
#include "7-front/app/dialogs/tran_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>
#include <iterator>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrTranTitle = 64350;
constexpr int kStrFirstCheck = 64351;  // the texts of controls 101 to 110
constexpr int kStrAlternatives = 64361;
constexpr int kStrTypes = 64362;
constexpr int kStrSelected = 64363;
constexpr int kStrSentenceAnalysis = 64364;  // the text of control 111

// The record's field of each check box, in control order.
int CTranOptions::*const kFields[] = {
    &CTranOptions::morphology,     &CTranOptions::commaEndsSentence, &CTranOptions::layoutOption,
    &CTranOptions::untranslatedUpper, &CTranOptions::autoInsert,     &CTranOptions::focusTargetAfter,
    &CTranOptions::capitalsOption, &CTranOptions::textOption1,       &CTranOptions::translateLines,
    &CTranOptions::formatsTravel,  &CTranOptions::sentenceAnalysis,
};
// The box at index i answers to control 101 + i, so the table and the Control enum must keep the
// same order and length.
constexpr int kChecks = static_cast<int>(std::size(kFields));

}  // namespace

CTranDlg::CTranDlg(const CTranOptions& options, const std::string& typeCodes, QWidget* parent)
    : CCSDialog(QStringLiteral("options"), parent), options_(options), alternatives_(new QSpinBox(this)),
      types_(new QListWidget(this)), codes_(new QLabel(this)) {
  setObjectName(QStringLiteral("translationOptionsDialog"));
  setWindowTitle(ResourceText(kStrTranTitle));
  auto* grid = new QGridLayout;
  for (int i = 0; i < kChecks; ++i) {
    // Control 111 has index 10, and 64351 + 10 would be 64361, the label of the alternatives, so
    // its text has an id of its own.
    const int text = i + kMorphology == kSentenceAnalysis ? kStrSentenceAnalysis : kStrFirstCheck + i;
    auto* check = new QCheckBox(ResourceText(text), this);
    check->setChecked(options_.*kFields[i] != 0);
    checks_.push_back(check);
    grid->addWidget(check, i, 0);
  }
  Check(kMorphology)->setEnabled(options_.offerMorphology != 0);
  Check(kColourUntranslated)->setEnabled(options_.formatsTravel != 0);
  connect(Check(kFormatsTravel), &QCheckBox::clicked, this, [this] { FormatsClicked(); });

  // The spin box clamps what it is given: a stored 0 shows as 1 and a stored 80 as 50.
  alternatives_->setRange(1, 50);
  alternatives_->setValue(options_.alternatives);
  auto* numbers = new QFormLayout;
  numbers->addRow(ResourceText(kStrAlternatives), alternatives_);

  // The entry types, selected as stored.
  types_->setSelectionMode(QAbstractItemView::MultiSelection);
  typeNames_ = EntryTypeNames();
  for (const std::string& name : typeNames_) {
    auto* item = new QListWidgetItem(FromCodePage(name), types_);
    item->setSelected(typeCodes.find(name[0]) != std::string::npos);
  }
  // NoUpdate gives the keyboard a starting row without selecting it, which would add a type the
  // user never stored.
  if (types_->count() > 0) types_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  // Run once by hand so that the codes and the label are filled even if the selection is never
  // touched.
  TypesChanged();
  connect(types_, &QListWidget::itemSelectionChanged, this, [this] { TypesChanged(); });
  auto* typeColumn = new QVBoxLayout;
  auto* typesLabel = new QLabel(ResourceText(kStrTypes), this);
  typesLabel->setBuddy(types_);  // the label's key takes the list
  typeColumn->addWidget(typesLabel);
  typeColumn->addWidget(types_);
  auto* shown = new QFormLayout;
  shown->addRow(ResourceText(kStrSelected), codes_);
  typeColumn->addLayout(shown);

  auto* columns = new QGridLayout;
  columns->addLayout(grid, 0, 0);
  columns->addLayout(numbers, 1, 0);
  columns->addLayout(typeColumn, 0, 1, 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(MakeButtons());
}

// Control 101 gives index 0 and 111 gives index 10; a number outside that range gives nullptr.
QCheckBox* CTranDlg::Check(int control) const {
  const int i = control - kMorphology;
  return i >= 0 && i < static_cast<int>(checks_.size()) ? checks_[static_cast<size_t>(i)] : nullptr;
}

QString CTranDlg::ShownTypeCodes() const { return codes_->text(); }

void CTranDlg::FormatsClicked() {
  // Colouring untranslated words needs the formats.
  const bool formats = Check(kFormatsTravel)->isChecked();
  // The tick is dropped for good: checking the formats box again enables this one but leaves it
  // unchecked.
  if (!formats) Check(kColourUntranslated)->setChecked(false);
  Check(kColourUntranslated)->setEnabled(formats);
}

// The flags are collected in row order, which matches typeNames_ because the constructor filled
// the list from it.
void CTranDlg::TypesChanged() {
  std::vector<bool> selected;
  for (int i = 0; i < types_->count(); ++i) selected.push_back(types_->item(i)->isSelected());
  typeCodes_ = TypeCodesOfSelection(typeNames_, selected);
  codes_->setText(FromCodePage(typeCodes_));
}

// Starts from the stored copy so that fields without a control, such as offerMorphology, keep
// their values. The format fields are normalized last, once the boxes have been written.
CTranOptions CTranDlg::Options() const {
  CTranOptions options = options_;
  for (size_t i = 0; i < checks_.size(); ++i) options.*kFields[i] = checks_[i]->isChecked() ? 1 : 0;
  options.alternatives = alternatives_->value();
  options.NormalizeFormatFields();
  return options;
}
