/*
 * Lets the user edit automatic-correction switches and word lists on copies, and writes them
 * through the owner only on OK. The options dialog loads the switches and lists when it is built,
 * its buttons change the copies and the visible rows in step, and accept saves everything. The
 * exceptions dialog works the same way one level down: its OK replaces the options dialog's copy,
 * which still needs that dialog's own OK to be saved. Text is held in the language's code page and
 * converted to and from Unicode at the edits and list rows.
 */
#include "7-front/proofing/autocorrect_options_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_table.h"
#include "5-models/proofing/correction_list_edit.h"
#include "5-models/workspace_model/language_names.h"

namespace {

constexpr int kStrCaption = 61264;
constexpr int kStrLanguageNames = 2000;
constexpr int kStrReplace = 10166;
constexpr int kStrWith = 10167;
constexpr int kStrUseCorrection = 10172;
constexpr int kStrAdd = 10077;
constexpr int kStrReplaceButton = 10173;
constexpr int kStrDelete = 10174;
constexpr int kStrExceptionsButton = 10175;
constexpr int kStrExceptionsCaption = 10176;
constexpr int kStrDontCapitalize = 10177;
constexpr int kStrOk = 10053;
constexpr int kStrCancel = 10052;
// The four switches: check box id and text.
constexpr int kSwitches[][2] = {{107, 10168}, {108, 10169}, {109, 10170}, {110, 10171}};

// Two columns split at the item's first line feed.
class PairDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws the whole row, background included, because the base paint is not called and would show
  // both parts as one text.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    const QString text = index.data().toString();
    const int split = text.indexOf(QLatin1Char('\n'));
    const QRect row = option.rect;
    // In a row 200 pixels wide the word starts at 3 and the replacement at 103.
    const int half = row.width() / 2;
    painter->setClipRect(row);
    // Without a line feed split is -1, and left(-1) gives the whole text, so such an item shows in
    // the first column alone.
    painter->drawText(row.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text.left(split));
    if (split >= 0)
      painter->drawText(row.adjusted(half + 3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text.mid(split + 1));
    painter->restore();
  }
};

// The line feed is added even without a replacement, so an exception such as "etc." becomes
// "etc.\n" and its second column is empty.
QString ItemText(const s_WordPair& pair, const char* codePage, bool withReplacement) {
  QString text = FromCodePage(pair.word, codePage) + QLatin1Char('\n');
  if (withReplacement) text += FromCodePage(pair.replacement, codePage);
  return text;
}

// The editor's face at the size of the dialogs' own font.
QFont DialogFont(const QFont& editorFont) {
  QFont font = editorFont;
  const QFont gui = QApplication::font();
  // A font set in pixels reports a point size of -1; its pixel size is copied instead.
  if (gui.pointSizeF() > 0)
    font.setPointSizeF(gui.pointSizeF());
  else
    font.setPixelSize(gui.pixelSize());
  return font;
}

QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(dialog);
  buttons->addButton(ResourceText(kStrOk), QDialogButtonBox::AcceptRole);
  buttons->addButton(ResourceText(kStrCancel), QDialogButtonBox::RejectRole);
  // accept is virtual, so this connection reaches the override in the derived dialog, where the
  // saving is done.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

QPushButton* AddButton(QDialog* dialog, int id, int text) {
  auto* button = new QPushButton(ResourceText(text), dialog);
  button->setObjectName(QString::number(id));
  // Keeps Enter in an edit field from pressing one of these buttons.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

CAutoCorrectListBox::CAutoCorrectListBox(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("117"));
  setUniformItemSizes(true);
  setItemDelegate(new PairDelegate(this));
}

// Keeps a reference to the owner and the bare code page pointer, so both must outlive the dialog.
TAutocorrectOptionsDlg::TAutocorrectOptionsDlg(TAutoCorrect& owner, const QFont& font, const char* codePage,
                                               QWidget* parent)
    : QDialog(parent),
      owner_(owner),
      font_(DialogFont(font)),
      codePage_(codePage),
      word_(new QLineEdit(this)),
      replacement_(new QLineEdit(this)),
      list_(new CAutoCorrectListBox(this)) {
  setObjectName(QStringLiteral("20001"));
  // A target list takes language index 0; otherwise the index follows the owner's language. The
  // same index selects the fallback name below, so index 3 would read string 2003.
  const int languageIndex = owner_.TargetList() ? 0 : GetLanguageIndex(owner_.Language());
  // The language as the interface names it ("AutoCorrect: English"), not
  // the pair's identifier with its code.
  std::string language = InterfaceLanguageName(languageIndex);
  if (language.empty()) language = PairNameWithoutCode(LoadResourceString(kStrLanguageNames + languageIndex));
  setWindowTitle(ResourceText(kStrCaption) + QStringLiteral(": ") + FromCodePage(language));
  auto* layout = new QVBoxLayout(this);
  // Built first to stand above the others in the layout, although its index is the last.
  boxes_[4] = new QCheckBox(ResourceText(kStrUseCorrection), this);
  boxes_[4]->setObjectName(QStringLiteral("111"));
  layout->addWidget(boxes_[4]);
  const AutoCorrectSwitches switches = owner_.LoadSwitches();
  // The order must match kSwitches (107 to 110) and the reading of the boxes in accept; a swap
  // would store one switch under another.
  const bool values[] = {switches.correctTwoInitCaps, switches.capitalizeSentence, switches.correctCapsLock,
                         switches.replaceText};
  for (int i = 0; i < 4; ++i) {
    boxes_[i] = new QCheckBox(ResourceText(kSwitches[i][1]), this);
    boxes_[i]->setObjectName(QString::number(kSwitches[i][0]));
    boxes_[i]->setChecked(values[i]);
    layout->addWidget(boxes_[i]);
  }
  // A missing profile entry counts as off.
  boxes_[4]->setChecked(Profile().GetProfileInt("Tools", "GlobalCorrect", 0) != 0);
  connect(boxes_[4], &QCheckBox::toggled, this, [this] { EnableSwitches(); });
  // Needed once by hand: the check mark was set before the connection existed, and setting an
  // unticked box to false emits no signal anyway. All five boxes must exist by now.
  EnableSwitches();

  auto* grid = new QGridLayout;
  word_->setObjectName(QStringLiteral("124"));
  replacement_->setObjectName(QStringLiteral("128"));
  for (QWidget* control : {static_cast<QWidget*>(word_), static_cast<QWidget*>(replacement_),
                           static_cast<QWidget*>(list_)})
    control->setFont(font_);
  word_->setTextMargins(0, 0, 0, 0);
  replacement_->setTextMargins(0, 0, 0, 0);
  // A label with a buddy shows its '&' as the shortcut's underline.
  auto* replaceLabel = new QLabel(ResourceText(kStrReplace), this);
  auto* withLabel = new QLabel(ResourceText(kStrWith), this);
  replaceLabel->setBuddy(word_);
  withLabel->setBuddy(replacement_);
  grid->addWidget(replaceLabel, 0, 0);
  grid->addWidget(withLabel, 0, 1);
  grid->addWidget(word_, 1, 0);
  grid->addWidget(replacement_, 1, 1);
  grid->addWidget(list_, 2, 0, 1, 2);
  layout->addLayout(grid);
  auto* row = new QHBoxLayout;
  // Runs parallel to actions below: entry i here gives the id and text of the button that calls
  // action i, so both must be changed together.
  const int buttons[][2] = {{102, kStrAdd}, {106, kStrReplaceButton}, {103, kStrDelete}, {104, kStrExceptionsButton}};
  void (TAutocorrectOptionsDlg::*const actions[])() = {&TAutocorrectOptionsDlg::Add, &TAutocorrectOptionsDlg::Replace,
                                                       &TAutocorrectOptionsDlg::Delete,
                                                       &TAutocorrectOptionsDlg::Exceptions};
  for (int i = 0; i < 4; ++i) {
    QPushButton* button = AddButton(this, buttons[i][0], buttons[i][1]);
    connect(button, &QPushButton::clicked, this, actions[i]);
    row->addWidget(button);
  }
  layout->addLayout(row);
  layout->addWidget(OkCancel(this));

  // Both lists are filled before ShowList, which reads the replacements.
  owner_.LoadLists(replacements_, exceptions_);
  ShowList();
  // The default runner hands over this dialog's own copy, which the exceptions dialog changes only
  // on its OK. It captures this, so it must not be kept beyond the dialog.
  runExceptions_ = [this](WordPairList& exceptions) {
    TExceptionsDlg dialog(exceptions, font_, codePage_, this);
    dialog.exec();
  };
}

// Returns null when no check box bears the number.
QCheckBox* TAutocorrectOptionsDlg::Box(int id) const { return findChild<QCheckBox*>(QString::number(id)); }

// Disabled boxes keep their ticks, and accept still saves them, so switching the feature off does
// not lose the four choices.
void TAutocorrectOptionsDlg::EnableSwitches() {
  for (int i = 0; i < 4; ++i) boxes_[i]->setEnabled(boxes_[4]->isChecked());
}

// Row i shows replacements_[i]. Add, Replace and Delete rely on this and update both sides
// together instead of rebuilding the list.
void TAutocorrectOptionsDlg::ShowList() {
  list_->clear();
  for (const s_WordPair& pair : replacements_) list_->addItem(ItemText(pair, codePage_, true));
}

// A refused pair leaves the list as it was. On success the new pair is taken from the end of
// replacements_, which matches the row appended here.
void TAutocorrectOptionsDlg::Add() {
  if (AddReplacement(replacements_, ToCodePage(word_->text(), codePage_), ToCodePage(replacement_->text(), codePage_)))
    list_->addItem(ItemText(replacements_.back(), codePage_, true));
}

void TAutocorrectOptionsDlg::Replace() {
  // The current row can remain after the selection is gone, so the selection is tested first; -1
  // means no row is chosen.
  const int selected = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
  if (!ReplaceReplacement(replacements_, selected, ToCodePage(word_->text(), codePage_),
                          ToCodePage(replacement_->text(), codePage_)))
    return;
  // With no row selected a successful call has put the pair at the end, so a new row is added;
  // otherwise the selected row is rewritten in place.
  if (selected < 0)
    list_->addItem(ItemText(replacements_.back(), codePage_, true));
  else
    list_->item(selected)->setText(ItemText(replacements_[selected], codePage_, true));
}

void TAutocorrectOptionsDlg::Delete() {
  const int selected = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
  // The row goes only if the pair did, which keeps the indices equal. takeItem gives up ownership,
  // so the item must be deleted here.
  if (DeletePair(replacements_, selected)) delete list_->takeItem(selected);
}

void TAutocorrectOptionsDlg::Exceptions() {
  if (runExceptions_) runExceptions_(exceptions_);
}

void TAutocorrectOptionsDlg::accept() {
  // This switch goes to the profile directly, not through the owner, and saved_ does not cover it.
  Profile().WriteProfileInt("Tools", "GlobalCorrect", boxes_[4]->isChecked() ? 1 : 0);
  AutoCorrectSwitches switches;
  switches.correctTwoInitCaps = boxes_[0]->isChecked();
  switches.capitalizeSentence = boxes_[1]->isChecked();
  switches.correctCapsLock = boxes_[2]->isChecked();
  switches.replaceText = boxes_[3]->isChecked();
  // Both save and reopen the owner's lists, so the editor corrects with
  // them at once.
  saved_ = owner_.SaveSwitches(switches);
  // SaveLists stands before && so that it runs even when the switches could not be saved. If the
  // switches fail and the lists succeed, saved_ is false.
  saved_ = owner_.SaveLists(replacements_, exceptions_) && saved_;
  // The dialog closes even after a failed save; Saved() tells the caller.
  QDialog::accept();
}

// Edits go to working_, a copy, while exceptions_ refers to the caller's list. Cancel therefore
// needs no undoing, and the caller's list must outlive the dialog.
TExceptionsDlg::TExceptionsDlg(WordPairList& exceptions, const QFont& font, const char* codePage, QWidget* parent)
    : QDialog(parent),
      exceptions_(exceptions),
      working_(exceptions),
      codePage_(codePage),
      word_(new QLineEdit(this)),
      list_(new CAutoCorrectListBox(this)) {
  setObjectName(QStringLiteral("20002"));
  setWindowTitle(ResourceText(kStrExceptionsCaption));
  word_->setObjectName(QStringLiteral("124"));
  word_->setFont(font);
  list_->setFont(font);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(ResourceText(kStrDontCapitalize), this);
  label->setBuddy(word_);
  layout->addWidget(label);
  layout->addWidget(word_);
  layout->addWidget(list_);
  auto* row = new QHBoxLayout;
  QPushButton* add = AddButton(this, 102, kStrAdd);
  QPushButton* remove = AddButton(this, 103, kStrDelete);
  connect(add, &QPushButton::clicked, this, &TExceptionsDlg::Add);
  connect(remove, &QPushButton::clicked, this, &TExceptionsDlg::Delete);
  row->addWidget(add);
  row->addWidget(remove);
  layout->addLayout(row);
  layout->addWidget(OkCancel(this));
  // Fills the rows in the order of working_, since Delete uses the row number as its index.
  for (const s_WordPair& pair : working_) list_->addItem(ItemText(pair, codePage_, false));
}

void TExceptionsDlg::Add() {
  if (AddException(working_, ToCodePage(word_->text(), codePage_)))
    list_->addItem(ItemText(working_.back(), codePage_, false));
}

void TExceptionsDlg::Delete() {
  const int selected = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
  if (DeletePair(working_, selected)) delete list_->takeItem(selected);
}

// The move leaves working_ in an unspecified state, so it is cleared. The visible rows no longer
// match it, which is harmless only because the dialog closes next.
void TExceptionsDlg::accept() {
  exceptions_ = std::move(working_);
  working_.clear();
  QDialog::accept();
}

// True means that OK was pressed, not that the files were written.
bool EditAutoCorrectOptions(TAutoCorrect& owner, const QFont& font, const char* codePage, QWidget* parent) {
  TAutocorrectOptionsDlg dialog(owner, font, codePage, parent);
  return dialog.exec() == QDialog::Accepted;
}
