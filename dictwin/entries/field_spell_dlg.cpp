/*
 * Walks the user through the unknown words of a spelling session in a modal dialog. ShowWord fills
 * the label and the editable list from the session's current word; a button hands the choice to
 * the session, whose answer tells MoveOn whether to show another word or to close with accept.
 * Texts are converted through the code page in both directions between the session's byte strings
 * and Qt's. The session is held by reference and must outlive the dialog.
 */
#include "dictwin/entries/field_spell_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ui/qt_text.h"
#include "foundation/string_table.h"

namespace {

constexpr int kStrCaption = 10070;
constexpr int kStrNotKnown = 10071;
constexpr int kStrChangeTo = 10072;
constexpr int kStrNoSuggestion = 2030;
constexpr int kButtonTexts[] = {10073, 10074, 10075, 10076, 10077, 10052};  // ignore ... cancel
// Parallel to kButtonTexts and, for the first five, to the actions array in the constructor, so
// the order must change in all three together.
constexpr int kButtonIds[] = {103, 104, 105, 106, 107, 2};
constexpr int kReplacementLimit = 31;

}  // namespace

CFieldSpellDlg::CFieldSpellDlg(TSpellSession& session, const QFont& font, const char* codePage, QWidget* parent)
    : QDialog(parent),
      session_(session),
      codePage_(codePage),
      word_(new QLabel(this)),
      suggestions_(new QComboBox(this)) {
  setObjectName(QStringLiteral("fieldSpelling"));
  setWindowTitle(ResourceText(kStrCaption));
  word_->setObjectName(QStringLiteral("101"));
  word_->setFont(font);
  suggestions_->setObjectName(QStringLiteral("102"));
  // Must come before lineEdit() is used, which is null while the box is not editable.
  suggestions_->setEditable(true);
  suggestions_->setFont(font);
  suggestions_->lineEdit()->setMaxLength(kReplacementLimit);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(ResourceText(kStrNotKnown), this), 0, 0);
  grid->addWidget(word_, 0, 1, 1, 2);
  grid->addWidget(new QLabel(ResourceText(kStrChangeTo), this), 1, 0);
  grid->addWidget(suggestions_, 1, 1, 1, 2);
  void (CFieldSpellDlg::*const actions[])() = {&CFieldSpellDlg::Ignore, &CFieldSpellDlg::IgnoreAll,
                                                &CFieldSpellDlg::Change, &CFieldSpellDlg::ChangeAll,
                                                &CFieldSpellDlg::Add};
  for (int i = 0; i < 6; ++i) {
    auto* button = new QPushButton(ResourceText(kButtonTexts[i]), this);
    button->setObjectName(QString::number(kButtonIds[i]));
    // Keeps Enter from pressing a button, as push buttons in a QDialog are otherwise auto-default.
    button->setAutoDefault(false);
    if (i < 5)
      connect(button, &QPushButton::clicked, this, actions[i]);
    else
      connect(button, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(button, 2 + i / 3, i % 3);
  }
  ShowWord();
}

QString CFieldSpellDlg::Word() const { return word_->text(); }

void CFieldSpellDlg::ShowWord() {
  word_->setText(FromCodePage(session_.Word(), codePage_));
  suggestions_->clear();
  for (const std::string& suggestion : session_.Suggestions())
    suggestions_->addItem(FromCodePage(suggestion, codePage_));
  if (session_.NoSuggestion()) suggestions_->addItem(ResourceText(kStrNoSuggestion));
  // The first item added to an empty box becomes its text, so the notice is taken out of the edit
  // field again and stays only in the list.
  if (session_.Suggestions().empty()) suggestions_->setCurrentText(QString());
}

void CFieldSpellDlg::MoveOn(bool more) {
  if (more)
    ShowWord();
  else
    accept();
}

void CFieldSpellDlg::Ignore() { MoveOn(session_.Ignore()); }

void CFieldSpellDlg::IgnoreAll() { MoveOn(session_.IgnoreAll(session_.Word())); }

void CFieldSpellDlg::Change() {
  const std::string text = ToCodePage(suggestions_->currentText(), codePage_);
  // The notice can be picked from the list like a suggestion, so it is refused as a replacement,
  // as is an empty text; the dialog then stays on the word.
  if (text.empty() ||
      (session_.NoSuggestion() && suggestions_->currentText() == ResourceText(kStrNoSuggestion)))
    return;
  MoveOn(session_.Change(text));
}

void CFieldSpellDlg::ChangeAll() {
  MoveOn(session_.ChangeAll(session_.Word(), ToCodePage(suggestions_->currentText(), codePage_)));
}

void CFieldSpellDlg::Add() { MoveOn(session_.Add(session_.Word())); }

bool CFieldSpellService::Run(TSpellSession& session) {
  CFieldSpellDlg dialog(session, font_, codePage_, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}
