/*
 * Shows a spelling session word by word and passes the user's decision on each word back to it.
 * The constructor shows the session's current word, so one must be ready before the dialog is
 * built. A button that decides on a word calls the session, whose answer goes to MoveOn: true
 * shows the next word, false accepts the dialog. Suggest and Options stay on the same word. The
 * suggestion box calls Change on a double-click, once the dialog has made itself its owner.
 */
#include "7-front/proofing/spell_dlg.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>

#include "7-front/qt_kit/qt_text.h"
#include "5-models/proofing/dialog_placement.h"
#include "7-front/proofing/spell_options_dlg.h"

namespace {

constexpr int kStrSpellCaption = 10070;
constexpr int kStrNotKnown = 10071;
constexpr int kStrChangeTo = 10072;
constexpr int kStrNoSuggestion = 2030;
constexpr int kStrSpellCancel = 10052;
// Buttons: id and text.
constexpr int kButtons[][2] = {{103, 10073}, {104, 10074}, {105, 10075}, {106, 10076},
                               {107, 10077}, {108, 10160}, {109, 10161}, {2, kStrSpellCancel}};
constexpr int kSuggestButton = 108;
constexpr int kReplacementLimit = 31;

// The wait cursor while the scanner looks for the next word.
class WaitCursor {
 public:
  // Override cursors stack, so each one set needs its restore; the destructor gives it on every
  // way out of a method.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CSpellComboBox::CSpellComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // The edit and the list's viewport are child widgets that get mouse events themselves, so both
  // need the filter to have double-clicks seen here.
  lineEdit()->installEventFilter(this);
  view()->viewport()->installEventFilter(this);
}

bool CSpellComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && owner_) {
    if (watched == view()->viewport()) {
      // A double-click on the list chooses the item first.
      const QModelIndex index = view()->currentIndex();
      if (index.isValid()) setCurrentIndex(index.row());
      // The list is closed before Change, which may refill the box with the next word's
      // suggestions.
      hidePopup();
    }
    owner_->Change();
    // The event ends here, so the edit does not also select a word by the double-click.
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

// Covers double-clicks that land on the box itself rather than on its edit or list.
void CSpellComboBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (owner_)
    owner_->Change();
  else
    QComboBox::mouseDoubleClickEvent(event);
}

TSpellDlg::TSpellDlg(TSpellSession& session, int mode, QWidget* parent)
    : QDialog(parent),
      session_(session),
      mode_(mode),
      parent_(parent),
      word_(new QLabel(this)),
      suggestions_(new CSpellComboBox(this)) {
  setObjectName(QStringLiteral("Spell"));
  setWindowTitle(ResourceText(kStrSpellCaption));
  word_->setObjectName(QStringLiteral("101"));
  word_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  suggestions_->setObjectName(QStringLiteral("102"));
  suggestions_->setMinimumWidth(220);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(ResourceText(kStrNotKnown), this), 0, 0);
  grid->addWidget(word_, 0, 1, 1, 3);
  grid->addWidget(new QLabel(ResourceText(kStrChangeTo), this), 1, 0);
  grid->addWidget(suggestions_, 1, 1, 1, 3);
  // Runs parallel to the first seven entries of kButtons; the eighth, cancel, has no action and
  // rejects the dialog.
  void (TSpellDlg::*const actions[])() = {&TSpellDlg::Ignore, &TSpellDlg::IgnoreAll, &TSpellDlg::Change,
                                          &TSpellDlg::ChangeAll, &TSpellDlg::Add, &TSpellDlg::Suggest,
                                          &TSpellDlg::Options};
  for (int i = 0; i < 8; ++i) {
    auto* button = new QPushButton(ResourceText(kButtons[i][1]), this);
    button->setObjectName(QString::number(kButtons[i][0]));
    button->setAutoDefault(false);
    if (i < 7)
      connect(button, &QPushButton::clicked, this, actions[i]);
    else
      connect(button, &QPushButton::clicked, this, &QDialog::reject);
    // Four buttons to a row below the two text rows: i = 5 lands in row 3, column 1.
    grid->addWidget(button, 2 + i / 4, i % 4);
  }
  // Enter therefore changes the word; the other buttons have given up autoDefault.
  Button(105)->setDefault(true);
  connect(suggestions_, &QComboBox::editTextChanged, this,
          [this](const QString& text) { Button(kSuggestButton)->setEnabled(!text.isEmpty()); });
  // Must follow the creation of the buttons, because FillSuggestionBox looks up the suggest button
  // and uses it unchecked.
  ShowWord();
  suggestions_->SetOwner(this);
}

QPushButton* TSpellDlg::Button(int id) const { return findChild<QPushButton*>(QString::number(id)); }

QString TSpellDlg::Word() const { return word_->text(); }

// Asked anew at each conversion rather than stored, so the text follows the session's present
// speller.
const char* TSpellDlg::CodePage() { return session_.Text().SpellerCell().Get().CodePage(); }

void TSpellDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a one-line field has the dialog placed beside it; in other modes, or without a parent or
  // screen, Qt's own placement stands.
  if (mode_ != 1 || parent_ == nullptr || parent_->screen() == nullptr) return;
  // The field is measured in global coordinates to be comparable with the screen's free area.
  const QRect field(parent_->mapToGlobal(QPoint(0, 0)), parent_->size());
  const QRect desktop = parent_->screen()->availableGeometry();
  int left = 0, top = 0;
  if (PlaceBesideField({field.left(), field.top(), field.width(), field.height()}, frameGeometry().width(),
                       frameGeometry().height(), {desktop.left(), desktop.top(), desktop.width(), desktop.height()},
                       left, top))
    move(left, top);
}

void TSpellDlg::UseWordFace(QWidget* control) {
  // Text reaches Qt as Unicode, so neither the language nor the home text
  // needs a character set of its own: the control's font in one face.
  QFont font = control->font();
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  control->setFont(font);
}

void TSpellDlg::ShowWord() {
  UseWordFace(word_);
  word_->setText(FromCodePage(session_.Word(), CodePage()));
  FillSuggestionBox();
}

// The first suggestion is preselected, so Change can take it at once. Without suggestions the edit
// is left empty, and the list holds either the no-suggestion message or one empty entry.
void TSpellDlg::FillSuggestionBox() {
  suggestions_->clear();
  for (const std::string& suggestion : session_.Suggestions())
    suggestions_->addItem(FromCodePage(suggestion, CodePage()));
  if (session_.NoSuggestion()) suggestions_->addItem(ResourceText(kStrNoSuggestion));
  if (session_.Suggestions().empty()) {
    // Nothing chosen: the edit stays empty (one empty entry with the
    // suggestions off).
    if (!session_.NoSuggestion()) suggestions_->addItem(QString());
    suggestions_->setCurrentIndex(-1);
    suggestions_->setEditText(QString());
  } else {
    suggestions_->setCurrentIndex(0);
  }
  suggestions_->lineEdit()->setMaxLength(kReplacementLimit);
  UseWordFace(suggestions_);
  // Must come last: filling the box changes the edit text, and the editTextChanged handler would
  // enable the button again. It stays off until the user alters the text.
  Button(kSuggestButton)->setEnabled(false);
}

// Cuts to limit characters before the conversion to the code page. The no-suggestion message, if
// picked from the list, gives an empty string and so is not used as a replacement.
std::string TSpellDlg::EditText(int limit) {
  const QString text = suggestions_->currentText().left(limit);
  if (session_.NoSuggestion() && text == ResourceText(kStrNoSuggestion)) return {};
  return ToCodePage(text, CodePage());
}

void TSpellDlg::MoveOn(bool more) {
  if (more)
    ShowWord();
  else
    accept();
}

void TSpellDlg::Ignore() {
  WaitCursor wait;
  MoveOn(session_.Ignore());
}

// The word itself is ignored or added whatever its length: a cut word
// would be a different one.
void TSpellDlg::IgnoreAll() {
  WaitCursor wait;
  MoveOn(session_.IgnoreAll(session_.Word()));
}

void TSpellDlg::Change() {
  const std::string text = EditText(kReplacementLimit);
  // An empty edit, or the message in it, leaves the dialog on the same word.
  if (text.empty()) return;
  WaitCursor wait;
  MoveOn(session_.Change(text));
}

void TSpellDlg::ChangeAll() {
  WaitCursor wait;
  // The word comes from the session, not from the label, and so skips a conversion to Unicode and
  // back.
  MoveOn(session_.ChangeAll(session_.Word(), EditText(kReplacementLimit)));
}

void TSpellDlg::Add() {
  WaitCursor wait;
  MoveOn(session_.Add(session_.Word()));
}

// Refills the box for the same word, which also disables the button until the text is edited
// again.
void TSpellDlg::Suggest() {
  if (suggestions_->currentText().isEmpty()) return;
  session_.Suggest();
  FillSuggestionBox();
}

// The dialog's result is not used, and the word and suggestions on show are not refreshed.
void TSpellDlg::Options() {
  TSpellOptionsDlg options(session_.Text().SpellerCell(), false, this);
  options.exec();
}

// True means that the session ran out of words; cancelling gives false. Without a parent the
// active window takes its place, and in mode 1 the dialog is then placed beside that window.
bool CSpellDialogService::Run(TSpellSession& session) {
  TSpellDlg dialog(session, mode_, parent_ ? parent_ : QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}
