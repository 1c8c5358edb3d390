/*
 * Lets the user pair each language with an installed keyboard layout. Row n of the left list is
 * entry n of list_, and row n of the right list is installed_[n]; the handlers index by row, so
 * neither widget may be sorted or filtered. Choosing a language shows its layout, and choosing a
 * layout writes it into list_ at once, without waiting for OK. The caller reads the outcome from
 * List().
 */
#include "7-front/app/dialogs/keyboard_layout_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"
#include "5-models/keyboard/layout_switcher.h"

namespace {

constexpr int kStrKeyboardLayoutTitle = 10150;
constexpr int kStrLanguages = 10151;
constexpr int kStrLayouts = 10152;

}  // namespace

CKeyboardDlg::CKeyboardDlg(QWidget* parent, LayoutSwitcher* switcher, CKeyboards list)
    : QDialog(parent),
      list_(std::move(list)),
      languages_(new QListWidget(this)),
      layouts_(new QListWidget(this)),
      description_(new QLabel(this)) {
  setObjectName(QStringLiteral("keyboardLayoutDialog"));
  setWindowTitle(ResourceText(kStrKeyboardLayoutTitle));
  // Without a switcher installed_ stays empty, so no layout row can be current and the description
  // stays blank.
  if (switcher != nullptr) installed_ = switcher->InstalledLayouts();
  for (const s_key& entry : list_) languages_->addItem(ResourceText(kStrLanguageNames + entry.language));
  for (int id : installed_) layouts_->addItem(FromCodePage(LayoutName(id)));
  description_->setWordWrap(true);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(ResourceText(kStrLanguages), this), 0, 0);
  grid->addWidget(new QLabel(ResourceText(kStrLayouts), this), 0, 1);
  grid->addWidget(languages_, 1, 0);
  grid->addWidget(layouts_, 1, 1);
  grid->addWidget(description_, 2, 0, 1, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  grid->addWidget(buttons, 3, 0, 1, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(languages_, &QListWidget::currentRowChanged, this, [this](int row) {
    SelectLayoutForLanguage(row);
    UpdateDescription();
  });
  connect(layouts_, &QListWidget::currentRowChanged, this, [this](int row) {
    const int language = languages_->currentRow();
    // A current row is -1 when nothing is selected, so both rows are checked before they index the
    // vectors.
    if (row >= 0 && row < static_cast<int>(installed_.size()) && language >= 0 &&
        language < static_cast<int>(list_.size()))
      list_[static_cast<size_t>(language)].keyboard = installed_[static_cast<size_t>(row)];
    UpdateDescription();
  });
  // This comes after the connects, so that selecting the first language also selects its layout
  // and fills in the description.
  if (!list_.empty()) languages_->setCurrentRow(0);
  UpdateDescription();
}

void CKeyboardDlg::SelectLayoutForLanguage(int position) {
  if (position < 0 || position >= static_cast<int>(list_.size())) return;
  const int wanted = list_[static_cast<size_t>(position)].keyboard;
  // The handler of layouts_ writes into list_; it is kept quiet while the program, not the user,
  // moves the selection.
  const QSignalBlocker quiet(layouts_);
  layouts_->clearSelection();
  // The old row is dropped first, so a language whose layout isn't installed doesn't show the
  // previous language's. With installed_ {5, 7}, a wanted 7 selects row 1 and a wanted 9 leaves
  // -1.
  layouts_->setCurrentRow(-1);
  for (size_t k = 0; k < installed_.size(); ++k)
    if (installed_[k] == wanted) {
      layouts_->setCurrentRow(static_cast<int>(k));
      break;
    }
}

void CKeyboardDlg::UpdateDescription() {
  const int language = languages_->currentRow();
  const int layout = layouts_->currentRow();
  // The sentence needs both a language and a layout; this test also guards the two index
  // operations below.
  if (language < 0 || layout < 0) {
    description_->clear();
    return;
  }
  const std::string languageName =
      LoadResourceString(kStrLanguageNames + list_[static_cast<size_t>(language)].language);
  description_->setText(
      FromCodePage(LayoutDescription(languageName, LayoutName(installed_[static_cast<size_t>(layout)]))));
}

QString CKeyboardDlg::Description() const { return description_->text(); }
