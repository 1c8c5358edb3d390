/*
 * Lets the user edit one entry's six texts in a single row and, when asked, spell-checks the two
 * word fields on OK. The texts arrive through SetTexts as code-page bytes, are edited as Unicode
 * and leave through Texts in the same code pages; field numbers 1 to 6 tie fields, labels and code
 * pages together. The first show runs InitDialog once, which sets limits and names, restores the
 * placement, lays out the controls and places the focus. After that a resize lays out again, and a
 * focus change updates the title and the keyboard language. OK and Cancel both end in done, which
 * saves the placement.
 */
#include "7-front/dictwin/entries/dic_edit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <memory>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "5-models/proofing/spell_text.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "5-models/workspace_model/language_names.h"
#include "7-front/proofing/spell_dlg.h"

namespace {

constexpr int kStrCaption = 10050;
constexpr int kStrHelp = 10051;
constexpr int kStrCancel = 10052;
constexpr int kStrOk = 10053;
constexpr int kStrWordLabel = 78;
constexpr int kStrClenLabel = 79;
constexpr int kStrTypeLabel = 95;
constexpr int kStrHomeLanguage = 2000;
constexpr int kFieldLimit = 240;
// Serves as both minimum and maximum height, so the window can only be stretched sideways, and the
// buttons and status bar are placed from it.
constexpr int kHeight = 155;
constexpr int kMaxWidth = 1600;
constexpr int kMinWidth = 550;
constexpr int kStatusHeight = 22;
constexpr int kLabelTop = 6;
constexpr char kSection[] = "DICEDIT";
// Object names of the fields, in the order of field numbers 1 to 6.
const char* const kFieldNames[6] = {"124", "128", "129", "137", "138", "139"};

// A word field as the spelling check sees it: its text in its code page.
class LineEditSpellTarget : public SpellTarget {
 public:
  LineEditSpellTarget(QLineEdit* edit, const char* codePage) : edit_(edit), codePage_(codePage) {}
  std::string Text() override { return ToCodePage(edit_->text(), codePage_); }
  // Start and end are byte offsets in the coded text, used directly as character positions. That
  // holds for code pages with one byte per character, such as CP1250.
  void Select(int start, int end) override { edit_->setSelection(start, end - start); }
  void Replace(int start, int end, std::string_view text) override {
    std::string bytes = Text();
    // The range is forced into the text before replacing: start first, then end no lower than
    // start. With 5 bytes of text, 3 to 9 becomes 3 to 5, and 7 to 9 becomes an insertion at 5.
    start = std::clamp(start, 0, static_cast<int>(bytes.size()));
    end = std::clamp(end, start, static_cast<int>(bytes.size()));
    bytes.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), text);
    edit_->setText(FromCodePage(bytes, codePage_));
  }

 private:
  QLineEdit* edit_;
  const char* codePage_;
};

}  // namespace

// The setup is copied, but its code pages are bare pointers, so those strings must outlive the
// dialog. All controls are children of the dialog, which deletes them.
CDicEdit::CDicEdit(QWidget* parent, const CDicEditSetup& setup)
    : QDialog(parent),
      setup_(setup),
      help_(new QPushButton(ResourceText(kStrHelp), this)),
      cancel_(new QPushButton(ResourceText(kStrCancel), this)),
      ok_(new QPushButton(ResourceText(kStrOk), this)),
      statusBar_(new QStatusBar(this)) {
  setObjectName(QStringLiteral("entryEditor"));
  caption_ = LoadResourceString(kStrCaption);
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = new QLineEdit(this);
    fields_[i]->setObjectName(QString::fromLatin1(kFieldNames[i]));
    fields_[i]->setMaxLength(kFieldLimit);
    // The filter lets the dialog see each field gain the focus without a subclass of QLineEdit.
    fields_[i]->installEventFilter(this);
    labels_[i] = new QLabel(this);
    labels_[i]->setBuddy(fields_[i]);
  }
  help_->setObjectName(QStringLiteral("57670"));
  help_->setEnabled(false);  // the program has no help file
  // Enter in a field presses OK, and with it starts the spelling check when that is on.
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &CDicEdit::accept);
  connect(cancel_, &QPushButton::clicked, this, &CDicEdit::reject);
  statusBar_->setSizeGripEnabled(true);
}

// TYPE is CP1250 whatever the dictionary's languages are; fields 4 to 6 share the CLEN code page.
const char* CDicEdit::CodePageOf(int field) const {
  if (field == 1) return setup_.headwordCodePage;
  if (field == 2) return setup_.translationCodePage;
  return field == 3 ? "CP1250" : setup_.clenCodePage;
}

QLineEdit* CDicEdit::Field(int field) const {
  return field >= 1 && field <= 6 ? fields_[static_cast<size_t>(field - 1)] : nullptr;
}

QLabel* CDicEdit::Label(int field) const {
  return field >= 1 && field <= 6 ? labels_[static_cast<size_t>(field - 1)] : nullptr;
}

// The home language has index 0, so its fallback string is 2000; a foreign language with index 3
// falls back to 2003, stripped of its code. A negative index, the setup's default, gives an empty
// name.
std::string CDicEdit::SideName(bool homeSide) const {
  const int index = homeSide ? 0 : setup_.languageIndex;
  if (index < 0) return {};
  std::string name = InterfaceLanguageName(index);
  return name.empty() ? PairNameWithoutCode(LoadResourceString(kStrHomeLanguage + index)) : name;
}

void CDicEdit::SetTexts(const EntryTexts& texts) {
  // The order of this table must match the field numbers, since entry field - 1 is shown in that
  // field and decoded with its code page. Texts uses the same order in reverse.
  const std::string* values[6] = {&texts.headword, &texts.translation, &texts.type,
                                  &texts.clen[0],  &texts.clen[1],     &texts.clen[2]};
  for (int field = 1; field <= 6; ++field)
    Field(field)->setText(FromCodePage(*values[field - 1], CodePageOf(field)));
}

// Reads the fields as they stand, so it includes replacements made by the spelling check.
EntryTexts CDicEdit::Texts() const {
  EntryTexts texts;
  std::string* values[6] = {&texts.headword, &texts.translation, &texts.type,
                            &texts.clen[0],  &texts.clen[1],     &texts.clen[2]};
  for (int field = 1; field <= 6; ++field) *values[field - 1] = ToCodePage(Field(field)->text(), CodePageOf(field));
  return texts;
}

void CDicEdit::SetSpelling(bool on, SpellDialogService* dialog) {
  spelling_ = on;
  spellDialog_ = dialog;
}

void CDicEdit::showEvent(QShowEvent* event) {
  // The set-up comes before the base class handles the event, so the window first appears already
  // placed and laid out.
  if (!ready_) InitDialog();
  QDialog::showEvent(event);
}

void CDicEdit::InitDialog() {
  if (ready_) return;
  // Set before the work starts, so that a second call returns at once and resize events may lay
  // out the controls.
  ready_ = true;
  UpdateTitle(1);
  Field(1)->setFont(setup_.headwordFont);
  Field(2)->setFont(setup_.translationFont);
  // The one-letter fields are short and their letters large.
  QFont letters = Field(3)->font();
  letters.setPixelSize(15);
  Field(3)->setMaxLength(1);
  Field(3)->setFont(letters);
  // The second and third CLEN fields need both a dictionary with CLEN and the "Clen" setting equal
  // to "1"; otherwise at most one is shown.
  extraClen_ = setup_.clenFlag && Profile().GetProfileString("Tools", "Clen", "0") == "1";
  for (int field = 4; field <= 6; ++field) {
    QLineEdit* edit = Field(field);
    edit->setFont(letters);
    edit->setMaxLength(1);
    edit->setVisible(field == 4 ? setup_.clenFlag : extraClen_);
  }
  if (!setup_.clenFlag) Field(4)->setMaxLength(kFieldLimit);
  for (int field : {1, 2}) Field(field)->setTextMargins(0, 0, 0, 0);
  // Each field is named above it: the two sides by their languages, then
  // TYPE and CLEN.
  const bool reverse = setup_.direction != 0;
  // Forward, the headword is foreign and the translation is in the home language; reverse swaps
  // them.
  const QString names[4] = {FromCodePage(SideName(reverse)), FromCodePage(SideName(!reverse)),
                            ResourceText(kStrTypeLabel), ResourceText(kStrClenLabel)};
  for (int field = 1; field <= 6; ++field) {
    // Fields 4, 5 and 6 all take the fourth name. The tip must be set before LayoutControls, which
    // reads the label texts from it.
    Field(field)->setToolTip(names[std::min(field, 4) - 1]);
    Label(field)->setVisible(field <= 3 || (field == 4 && setup_.clenFlag));
  }
  PlaceOnScreen();
  LayoutControls();
  PlaceStartFocus();
}

void CDicEdit::PlaceOnScreen() {
  IniProfile& ini = Profile();
  EditorPlacement p{ini.GetProfileInt(kSection, "POSX", 0), ini.GetProfileInt(kSection, "POSY", 0),
                    ini.GetProfileInt(kSection, "MAXX", 0), ini.GetProfileInt(kSection, "MAXY", 0)};
  // These sizes apply only when no primary screen is reported.
  int areaWidth = 1024, areaHeight = 768, screenWidth = 1024, screenHeight = 768;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    areaWidth = screen->availableGeometry().width();
    areaHeight = screen->availableGeometry().height();
    screenWidth = screen->geometry().width();
    screenHeight = screen->geometry().height();
  }
  p = ClampEditorPlacement(p, areaWidth, areaHeight, screenWidth, screenHeight);
  setMinimumSize(kMinWidth, kHeight);
  setMaximumSize(kMaxWidth, kHeight);
  // The stored width is capped here as well; the stored height is ignored in favour of the fixed
  // one.
  resize(std::min(p.width, kMaxWidth), kHeight);
  move(p.x, p.y);
}

void CDicEdit::SavePlacement() {
  IniProfile& ini = Profile();
  // For a maximised window the normal rectangle is stored, so that the next start does not take
  // the maximised size for the normal one.
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  ini.WriteProfileInt(kSection, "POSX", normal.left());
  ini.WriteProfileInt(kSection, "POSY", normal.top());
  ini.WriteProfileInt(kSection, "MAXX", normal.width());
  ini.WriteProfileInt(kSection, "MAXY", normal.height());
}

void CDicEdit::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (ready_) LayoutControls();
}

void CDicEdit::LayoutControls() {
  // A field holds one wide letter plus 12 pixels, but is at least 22 wide: a W of 13 gives 25, a W
  // of 8 gives 22.
  const int letterWidth = std::max(22, fontMetrics().horizontalAdvance(QLatin1Char('W')) + 12);
  EditorLayoutInput in;
  in.clientWidth = width();
  in.typeWidth = letterWidth;
  // A width of 0 tells the layout that there is no CLEN field.
  in.clenWidth = setup_.clenFlag ? letterWidth : 0;
  in.extraClen = extraClen_;
  QPushButton* buttons[] = {help_, cancel_, ok_};
  for (QPushButton* button : buttons) in.buttonWidths += button->sizeHint().width();
  const EditorLayout l = LayOutEntryEditor(in);
  const int height = setup_.lineHeight + 4;
  const int labelHeight = Label(1)->fontMetrics().height() + 2;
  // Labels stand above the fields, so the font of the labels moves the fields down: a label height
  // of 15 puts them at 6 + 15 + 2 = 23.
  const int fieldTop = kLabelTop + labelHeight + 2;
  // A label as wide as the room above its field allows, shortened with an
  // ellipsis beyond that (the whole text is the field's tip).
  const auto placeLabel = [&](int field, int left, int width) {
    QLabel* label = Label(field);
    const QString text = Field(field)->toolTip();
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, width)));
    label->setGeometry(left, kLabelTop, width, labelHeight);
  };
  placeLabel(1, l.headwordLeft, l.headwordWidth);
  placeLabel(2, l.translationLeft, l.translationWidth);
  // The one-letter fields are narrow: TYPE's label ends at its field's
  // right edge, the CLEN fields' one label spans up to the headword's.
  const int typeLabelWidth = std::min(Label(3)->fontMetrics().horizontalAdvance(Field(3)->toolTip()) + 2,
                                      l.typeLeft + letterWidth - l.translationLeft);
  // Aligned to the right edge of the TYPE field: with the field at 500, 25 wide, and a label of
  // 60, the label runs from 465 to 525. The limit above keeps it from starting left of the
  // translation field.
  placeLabel(3, l.typeLeft + letterWidth - typeLabelWidth, typeLabelWidth);
  placeLabel(4, l.clenLeft[0], l.headwordLeft - l.clenLeft[0] - 4);
  // Hidden CLEN fields are placed too, which has no visible effect.
  for (int i = 0; i < 3; ++i) Field(4 + i)->setGeometry(l.clenLeft[i], fieldTop, letterWidth, height);
  Field(1)->setGeometry(l.headwordLeft, fieldTop, l.headwordWidth, height);
  Field(2)->setGeometry(l.translationLeft, fieldTop, l.translationWidth, height);
  Field(3)->setGeometry(l.typeLeft, fieldTop, letterWidth, height);
  int x = l.firstButtonLeft;
  // Counted up from the fixed height: 155 - 22 for the status bar - 10 of margin - a button height
  // of 25 gives 98.
  const int buttonTop = kHeight - kStatusHeight - 10 - help_->sizeHint().height();
  for (QPushButton* button : buttons) {
    button->setGeometry(x, buttonTop, button->sizeHint().width(), button->sizeHint().height());
    x += button->sizeHint().width() + 25;
  }
  statusBar_->setGeometry(0, kHeight - kStatusHeight, width(), kStatusHeight);
}

void CDicEdit::PlaceStartFocus() {
  // A start field outside 1 to 6 is moved to the nearest end, and a CLEN field falls back to the
  // headword when the dictionary has no CLEN.
  int field = std::clamp(setup_.startField, 1, 6);
  if (field >= 4 && !setup_.clenFlag) field = 1;
  QLineEdit* edit = Field(field);
  edit->setFocus(Qt::OtherFocusReason);
  edit->setCursorPosition(0);
  edit->selectAll();
  // The focus event may come only when the window becomes active, so the title is set here
  // already.
  UpdateTitle(field);
}

bool CDicEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (int field = 1; field <= 6; ++field)
      if (watched == Field(field)) OnFieldFocus(field);
  }
  // The focus event is only observed; it goes on to the field, which needs it to show its cursor.
  return QDialog::eventFilter(watched, event);
}

void CDicEdit::OnFieldFocus(int field) {
  UpdateTitle(field);
  // The keyboard types the language of the field: the home language on
  // the Czech side and in TYPE, the foreign one elsewhere.
  const bool reverse = setup_.direction != 0;
  // Forward, fields 2 and 3 give 1 and the others 0; reverse, fields 1 and 3 give 1.
  const bool primary = (field == 1 && reverse) || (field == 2 && !reverse) || field == 3;
  SwitchKeyboardLanguage(primary ? 1 : 0);
}

void CDicEdit::UpdateTitle(int field) {
  // The languages as the interface names them ("English word"), not the
  // pairs' identifiers with their codes.
  EditorTitleTexts texts;
  texts.foreignName = SideName(false);
  texts.homeName = SideName(true);
  texts.wordLabel = LoadResourceString(kStrWordLabel);
  texts.typeLabel = LoadResourceString(kStrTypeLabel);
  texts.clenLabel = LoadResourceString(kStrClenLabel);
  setWindowTitle(FromCodePage(EditorTitle(caption_, field, setup_.direction, texts)));
}

bool CDicEdit::SpellCheckField(bool homeLanguage, int field) {
  TSpeller speller;
  // Index 0 stands for the home language here as in SideName.
  const int languageIndex = homeLanguage ? 0 : setup_.languageIndex;
  if (!speller.OpenLanguage(homeLanguage, languageIndex)) return false;
  LineEditSpellTarget target(Field(field), CodePageOf(field));
  TSpellText check(target, speller);
  check.languageIndex = languageIndex;
  // Owns the dialog service only when none was given. It is declared outside the if so that it
  // lives until the check has ended.
  std::unique_ptr<SpellDialogService> own;
  SpellDialogService* dialog = spellDialog_;
  if (dialog == nullptr) {
    own = std::make_unique<CSpellDialogService>(1, Field(field));
    dialog = own.get();
  }
  // The range is counted in bytes of the coded text, the same unit that Select and Replace of the
  // target take.
  check.CheckRange(0, static_cast<int>(target.Text().size()), dialog);
  return true;
}

// The check runs before the dialog closes, so its replacements are in the fields when the caller
// reads Texts. A dictionary that cannot be opened does not stop the closing.
void CDicEdit::accept() {
  if (spelling_) {
    // Each side in its own language; the entry is saved either way.
    SpellCheckField(setup_.direction != 0, 1);
    SpellCheckField(setup_.direction == 0, 2);
  }
  QDialog::accept();
}

// Both accept and reject come through here, so the placement is kept after Cancel as well.
void CDicEdit::done(int result) {
  SavePlacement();
  QDialog::done(result);
}
