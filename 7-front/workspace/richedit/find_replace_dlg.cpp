/*
 * A modeless dialog that serves as either the find or the replace window, fixed at construction.
 * Each button packs the current fields into a FindRequest and passes it to the view that the
 * target function names at that moment, so the dialog can stay open while the user changes panes.
 * Searching, wrapping and reporting a miss are left to the view.
 */
#include "7-front/workspace/richedit/find_replace_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "2-foundation/code_page.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrFind = 64300;
constexpr int kStrReplace = 64301;
constexpr int kStrFindWhat = 64302;
constexpr int kStrReplaceWith = 64303;
constexpr int kStrMatchCase = 64304;
constexpr int kStrWholeWord = 64305;
constexpr int kStrUp = 64306;
constexpr int kStrDown = 64307;
constexpr int kStrFindNext = 64308;
constexpr int kStrReplaceOne = 64309;
constexpr int kStrReplaceAll = 64310;
constexpr int kStrClose = 64311;
constexpr int kStrDirection = 64312;

// The string table's text is in code page 1250 here, so it is converted to UTF-8 before Qt reads
// it; otherwise accented letters would come out wrong.
QString Text(int id) {
  const std::string utf8 = CodePageToUtf8(LoadResourceString(id), "CP1250");
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

// The target is a function rather than a view pointer, so no view is held between clicks.
CFindReplaceDlg::CFindReplaceDlg(bool replace, std::function<CEditorView*()> target, QWidget* parent)
    : QDialog(parent), replace_(replace), target_(std::move(target)), what_(new QLineEdit(this)),
      matchCase_(new QCheckBox(Text(kStrMatchCase), this)), wholeWord_(new QCheckBox(Text(kStrWholeWord), this)),
      up_(new QRadioButton(Text(kStrUp), this)) {
  setObjectName(replace ? QStringLiteral("replaceDialog") : QStringLiteral("findDialog"));
  setWindowTitle(Text(replace ? kStrReplace : kStrFind));
  setModal(false);
  auto* grid = new QGridLayout(this);
  auto* whatLabel = new QLabel(Text(kStrFindWhat), this);
  whatLabel->setBuddy(what_);
  grid->addWidget(whatLabel, 0, 0);
  grid->addWidget(what_, 0, 1);
  // Next free grid row, advanced by each optional part so that the later widgets follow without
  // gaps.
  int row = 1;
  if (replace) {
    with_ = new QLineEdit(this);
    auto* withLabel = new QLabel(Text(kStrReplaceWith), this);
    withLabel->setBuddy(with_);
    grid->addWidget(withLabel, row, 0);
    grid->addWidget(with_, row++, 1);
  }
  grid->addWidget(wholeWord_, row++, 0, 1, 2);
  grid->addWidget(matchCase_, row++, 0, 1, 2);
  if (!replace) {
    // Replacing always goes down; finding may go up.
    auto* direction = new QGroupBox(Text(kStrDirection), this);
    auto* directionRow = new QHBoxLayout(direction);
    auto* down = new QRadioButton(Text(kStrDown), direction);
    down->setChecked(true);
    // The layout moves this button into the group box beside the other one; radio buttons exclude
    // each other only under the same parent.
    directionRow->addWidget(up_);
    directionRow->addWidget(down);
    grid->addWidget(direction, row++, 0, 1, 2);
  } else {
    // Still created when replacing, because Request reads it; hidden and unchecked, it always
    // yields the downward direction.
    up_->hide();
  }
  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  QPushButton* next = buttons->addButton(Text(kStrFindNext), QDialogButtonBox::ActionRole);
  // Enter in a text field triggers the search.
  next->setDefault(true);
  connect(next, &QPushButton::clicked, this, [this] { FindNext(); });
  if (replace) {
    connect(buttons->addButton(Text(kStrReplaceOne), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            [this] { Replace(); });
    connect(buttons->addButton(Text(kStrReplaceAll), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            [this] { ReplaceAll(); });
  }
  connect(buttons->addButton(Text(kStrClose), QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
          &QDialog::close);
  // Spans all rows used so far, which is 4 in both forms: replacing adds a text row, finding adds
  // the direction box.
  grid->addWidget(buttons, 0, 2, row, 1);
}

void CFindReplaceDlg::Prefill(const QString& what) {
  what_->setText(what);
  // Selected so that typing at once replaces the suggested text.
  what_->selectAll();
}

FindRequest CFindReplaceDlg::Request() const {
  FindRequest request;
  request.what = what_->text();
  request.matchCase = matchCase_->isChecked();
  request.wholeWord = wholeWord_->isChecked();
  request.down = !up_->isChecked();
  return request;
}

void CFindReplaceDlg::FindNext() {
  // Nothing happens when no target function is set or it returns no view.
  if (CEditorView* view = target_ ? target_() : nullptr) view->FindText(Request());
}

void CFindReplaceDlg::Replace() {
  // The replacement field is created only in the replace form, as are the buttons that lead here
  // and to ReplaceAll, so neither may be called from the find form.
  if (CEditorView* view = target_ ? target_() : nullptr) view->ReplaceSelection(Request(), with_->text());
}

void CFindReplaceDlg::ReplaceAll() {
  if (CEditorView* view = target_ ? target_() : nullptr) view->ReplaceAll(Request(), with_->text());
}
