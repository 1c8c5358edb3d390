/*
 * Shows the character and paragraph format at the editor's selection and applies what the user
 * picks. UpdateFromSelection() reads the format into the controls with updating_ set, which makes
 * the font, size, effect and paragraph handlers return at once. In the other direction a handler
 * for a character format fills a CCharFormat whose mask names just the attributes to change, and
 * ApplyToEditor() merges it and returns the focus to the editor. Sizes travel in twips, twenty to
 * a point. The colour palette is rebuilt each time it opens, since it also lists colours found in
 * the current document.
 */
#include "7-front/app/frame/format_bar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/messages.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/richedit/editor_view.h"
#include "7-front/workspace/richedit/format_bridge.h"
#include "5-models/rtf/format_flags.h"

namespace {

// The paragraph commands' names (the main menu's items).
constexpr int kStrAlignLeft = 64070;
constexpr int kStrAlignCentre = 64071;
constexpr int kStrAlignRight = 64072;
constexpr int kStrBullets = 64073;

}  // namespace

// The order here is the order on screen: the palette lays the colours out eight to a row, so these
// forty fill five rows. The names serve as tooltips.
const NamedColour kTextPalette[kTextPaletteSize] = {
    {0, 0, 0, "Black"},
    {165, 42, 0, "Brown"},
    {0, 64, 64, "Dark Olive Green"},
    {0, 85, 0, "Dark Green"},
    {0, 0, 94, "Dark Teal"},
    {0, 0, 139, "Dark Blue"},
    {75, 0, 130, "Indigo"},
    {40, 40, 40, "Gray-80%"},
    {139, 0, 0, "Dark Red"},
    {255, 104, 32, "Orange"},
    {139, 139, 0, "Dark Yellow"},
    {0, 147, 0, "Green"},
    {56, 142, 142, "Teal"},
    {0, 0, 255, "Blue"},
    {123, 123, 192, "Blue-Gray"},
    {102, 102, 102, "Gray-50%"},
    {255, 0, 0, "Red"},
    {255, 173, 91, "Light Orange"},
    {50, 205, 50, "Lime"},
    {60, 179, 113, "Sea Green"},
    {51, 204, 204, "Aqua"},
    {125, 158, 192, "Light Blue"},
    {128, 0, 128, "Violet"},
    {127, 127, 127, "Gray-40%"},
    {255, 192, 203, "Pink"},
    {255, 215, 0, "Gold"},
    {255, 255, 0, "Yellow"},
    {0, 255, 0, "Bright Green"},
    {0, 255, 255, "Turquoise"},
    {0, 204, 255, "Sky Blue"},
    {234, 128, 102, "Plum"},
    {192, 192, 192, "Gray-25%"},
    {255, 228, 225, "Rose"},
    {255, 254, 153, "Tan"},
    {255, 255, 224, "Light Yellow"},
    {204, 255, 204, "Light Green "},
    {204, 255, 255, "Light Turquoise"},
    {153, 204, 255, "Pale Blue"},
    {204, 153, 255, "Lavender"},
    {255, 255, 255, "White"},
};

namespace {

constexpr int kStrFontSizeNotANumber = 91;
constexpr int kStrFontSizeRange = 92;
// The limits are 1 point (20 / 20) and 1638 points (32760 / 20).
constexpr int kSmallestTwips = 20;
constexpr int kLargestTwips = 32760;
constexpr int kPaletteColumns = 8;
constexpr int kMostDocumentColours = 10;
// DocumentColours() looks at every second position below this one, so at most 250 characters are
// examined.
constexpr int kDocumentColourSpan = 500;

// The twenty colours of the system's default palette; the colour menu takes
// sixteen of them.
const QRgb kSystemPalette[20] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192),
    qRgb(192, 220, 192), qRgb(166, 202, 240), qRgb(255, 251, 240), qRgb(160, 160, 164),
    qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255),
};
// Skips palette entries 8 to 11 and puts the darker grey before the lighter: place 7 takes entry
// 12 (128, 128, 128) and place 8 takes entry 7 (192, 192, 192).
const int kColourMenuIndex[16] = {0, 1, 2, 3, 4, 5, 6, 12, 7, 13, 14, 15, 16, 17, 18, 19};

QIcon Swatch(const QColor& colour, int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.setBrush(colour);
  // The one-pixel outline is drawn beyond the given width and height, so both are one less to keep
  // the right and bottom edges inside the pixmap.
  painter.drawRect(0, 0, width - 1, height - 1);
  return QIcon(pixmap);
}

// Packs red into the lowest byte, the reverse of QRgb: (255, 104, 32) becomes 0x2068FF.
// DocumentColours() unpacks in the same order.
uint32_t ToColorRef(const QColor& c) {
  return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
         static_cast<uint32_t>(c.blue()) << 16;
}

QColor WindowTextColour() { return QApplication::palette().color(QPalette::WindowText); }

}  // namespace

CFontComboBox1::CFontComboBox1(QWidget* parent) : QFontComboBox(parent) {}

CColorMenu::CColorMenu(QWidget* parent) : QMenu(parent) {
  // Relies on the command ids being consecutive, since each one is also used as a string id and as
  // an index into the colours.
  for (int id = ID_TEXT_COLOR_0; id <= ID_TEXT_COLOR_AUTO; ++id) {
    QAction* item = addAction(Swatch(GetColor(id), 40, 14), FromCodePage(LoadResourceString(id)));
    item->setData(id);
  }
}

QColor CColorMenu::GetColor(int commandId) {
  const int entry = commandId - ID_TEXT_COLOR_0;
  // An id outside the sixteen table places, below or above, stands for the automatic colour.
  if (entry < 0 || entry >= 16) return WindowTextColour();
  return QColor(kSystemPalette[kColourMenuIndex[entry]]);
}

CFormatBar::CFormatBar(const QString& title, QWidget* parent) : QToolBar(title, parent) {
  setObjectName(QStringLiteral("formatBar"));
  setIconSize(QSize(16, 16));
  const QFontMetrics metrics(QApplication::font());
  // At least 1, so that the widths computed from it cannot collapse to nothing.
  const int average = std::max(1, metrics.averageCharWidth());

  fontBox_ = new CFontComboBox1(this);
  fontBox_->setObjectName(QStringLiteral("fontName"));
  // An average width of 5 gives 240 pixels; one of 7 would give 336 and is held at 260.
  fontBox_->setFixedWidth(std::min(48 * average, 260));
  fontBox_->setInsertPolicy(QComboBox::NoInsert);
  addWidget(fontBox_);
  connect(fontBox_, &QComboBox::textActivated, this, [this] { ApplyFontName(); });

  sizeBox_ = new QComboBox(this);
  sizeBox_->setObjectName(QStringLiteral("fontSize"));
  sizeBox_->setEditable(true);
  sizeBox_->setInsertPolicy(QComboBox::NoInsert);
  sizeBox_->setFixedWidth(10 * average + 30);
  addWidget(sizeBox_);
  connect(sizeBox_, &QComboBox::textActivated, this, [this] { ApplyFontSize(); });
  // A typed size that is not in the list is taken on Enter as well.
  connect(sizeBox_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    // Enter on a size that is in the list already arrives through textActivated, so without this
    // test it would be applied twice.
    if (sizeBox_->findText(sizeBox_->currentText()) < 0) ApplyFontSize();
  });

  addSeparator();
  const struct {
    int command;
    const char* icon;
    const char* text;
  } effects[3] = {{ID_CHAR_BOLD, "format-text-bold", "B"},
                  {ID_CHAR_ITALIC, "format-text-italic", "I"},
                  {ID_CHAR_UNDERLINE, "format-text-underline", "U"}};
  for (int i = 0; i < 3; ++i) {
    QAction* action = addAction(QIcon::fromTheme(QString::fromLatin1(effects[i].icon)),
                                QString::fromLatin1(effects[i].text));
    action->setCheckable(true);
    action->setData(effects[i].command);
    const int id = effects[i].command;
    // The triggered signal comes from the user and not from setChecked(), so refreshing the check
    // marks does not apply the effect again.
    connect(action, &QAction::triggered, this, [this, id] { ApplyEffect(id); });
    effects_[i] = action;
  }
  // Each letter wears its own effect, which shows when the icon theme has no picture for the
  // button.
  QFont bold = effects_[0]->font();
  bold.setBold(true);
  effects_[0]->setFont(bold);
  QFont italic = effects_[1]->font();
  italic.setItalic(true);
  effects_[1]->setFont(italic);
  QFont underline = effects_[2]->font();
  underline.setUnderline(true);
  effects_[2]->setFont(underline);

  addSeparator();
  colourButton_ = new QToolButton(this);
  colourButton_->setObjectName(QStringLiteral("textColour"));
  colourButton_->setText(QStringLiteral("Text Color..."));
  colourButton_->setToolTip(QStringLiteral("Text Color..."));
  colourButton_->setIcon(Swatch(WindowTextColour(), 16, 16));
  colourButton_->setPopupMode(QToolButton::MenuButtonPopup);
  palette_ = new QMenu(colourButton_);
  colourButton_->setMenu(palette_);
  // Refilled at each opening because the editor and the colours in its text may have changed since
  // the last one.
  connect(palette_, &QMenu::aboutToShow, this, [this] { RebuildPalette(); });
  addWidget(colourButton_);
  RebuildPalette();

  addSeparator();
  const struct {
    int command;
    const char* icon;
    int text;
  } paragraphs[4] = {{ID_PARA_LEFT, "format-justify-left", kStrAlignLeft},
                     {ID_PARA_CENTER, "format-justify-center", kStrAlignCentre},
                     {ID_PARA_RIGHT, "format-justify-right", kStrAlignRight},
                     {ID_INSERT_BULLET, "format-list-unordered", kStrBullets}};
  for (int i = 0; i < 4; ++i) {
    // The strings are menu items, so the ampersand that marks their access key is taken out for
    // the button and its tooltip.
    const QString text = ResourceText(paragraphs[i].text).remove(QLatin1Char('&'));
    QAction* action = addAction(QIcon::fromTheme(QString::fromLatin1(paragraphs[i].icon)), text);
    action->setToolTip(text);
    action->setCheckable(true);
    action->setData(paragraphs[i].command);
    action->setObjectName(QString::number(paragraphs[i].command));
    const int id = paragraphs[i].command;
    connect(action, &QAction::triggered, this, [this, id] { ApplyParagraph(id); });
    paragraphs_[i] = action;
  }

  messageSink_ = [](int id) { ShowResourceMessage(id); };
  colourPicker_ = [this](const QColor& start) { return QColorDialog::getColor(start, this); };
  FillSizes(QString());
}

// The editor is asked for anew at each use and not kept, and it may be null, so callers test it.
CEditorView* CFormatBar::Editor() const { return editorSource_ ? editorSource_() : nullptr; }

void CFormatBar::FillSizes(const QString& face) {
  QList<int> sizes = face.isEmpty() ? QFontDatabase::standardSizes() : QFontDatabase::pointSizes(face);
  // A face without sizes of its own falls back to the standard list, so the box does not end up
  // empty for it.
  if (sizes.isEmpty()) sizes = QFontDatabase::standardSizes();
  // Clearing and refilling the list changes the edit text, so what the user had there is saved and
  // put back at the end.
  const QString text = sizeBox_->currentText();
  sizeBox_->clear();
  for (int points : sizes) sizeBox_->addItem(QString::number(points));
  sizeBox_->setEditText(text);
}

// Compares without regard to case and takes the first match; without exact, a prefix is enough. A
// name that is not in the list is shown as plain text, and the result is true in that case as
// well.
bool CFormatBar::SelectFontByName(QComboBox* box, const QString& name, bool exact) {
  const QString wanted = name.toLower();
  int found = -1;
  for (int i = 0; i < box->count() && found < 0; ++i) {
    const QString entry = box->itemText(i).toLower();
    if (exact ? entry == wanted : entry.startsWith(wanted)) found = i;
  }
  if (found >= 0)
    box->setCurrentIndex(found);
  else
    box->setEditText(name);
  return true;
}

void CFormatBar::UpdateFromSelection() {
  CEditorView* editor = Editor();
  // While the user is typing in the font or size box the editor lacks the focus, so this test
  // keeps a refresh from overwriting the half-typed text.
  if (editor == nullptr || QApplication::focusWidget() != editor) return;
  const QTextCursor cursor = editor->textCursor();
  const CCharFormat format = CharFormatOfRange(*editor->document(), cursor.selectionStart(),
                                               cursor.selectionEnd(), editor->PaneCharSet());
  updating_ = true;
  QString face;
  // An open list is left alone so that the entry under the user's hand does not change.
  if (!fontBox_->view()->isVisible()) {
    // Both bits are needed: a selection without one common face and character set shows an empty
    // box.
    if ((format.dwMask & (CFM_FACE | CFM_CHARSET)) == (CFM_FACE | CFM_CHARSET)) {
      // The name may fill its array without a closing zero, so the length is bounded by the array.
      face = FromCodePage(std::string(format.szFaceName, strnlen(format.szFaceName, sizeof format.szFaceName)));
      SelectFontByName(fontBox_, face, true);
    } else {
      fontBox_->setEditText(QString());
    }
  }
  if (!sizeBox_->view()->isVisible()) {
    if (!face.isEmpty() && sizeBox_->count() == 0) FillSizes(face);
    if ((format.dwMask & CFM_SIZE) && format.yHeight > 0) {
      // A height of 210 twips shows as 10.5 and 240 as 12, since the 'g' format drops trailing
      // zeros.
      const double points = format.yHeight / 20.0;
      sizeBox_->setEditText(QString::number(points, 'g', 4));
      // Kept as the size to fall back on when ApplyFontName() or ApplyFontSize() refuses what was
      // typed.
      lastGoodTwips_ = format.yHeight;
    } else {
      sizeBox_->setEditText(QString());
    }
  }
  const uint32_t bits[3] = {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE};
  // An effect that covers only part of the selection has no mask bit and shows as unchecked.
  for (int i = 0; i < 3; ++i)
    effects_[i]->setChecked((format.dwMask & bits[i]) && (format.dwEffects & bits[i]));
  const int alignment = editor->SelectionAlignment();
  ParagraphAction(ID_PARA_LEFT)->setChecked(alignment == PFA_LEFT);
  ParagraphAction(ID_PARA_CENTER)->setChecked(alignment == PFA_CENTER);
  ParagraphAction(ID_PARA_RIGHT)->setChecked(alignment == PFA_RIGHT);
  ParagraphAction(ID_INSERT_BULLET)->setChecked(editor->SelectionHasBullets());
  updating_ = false;
}

// Finds the button by the command id the constructor stored in its data; an id without a button
// gives nullptr.
QAction* CFormatBar::ParagraphAction(int commandId) const {
  for (QAction* action : paragraphs_)
    if (action != nullptr && action->data().toInt() == commandId) return action;
  return nullptr;
}

void CFormatBar::ApplyParagraph(int commandId) {
  CEditorView* editor = Editor();
  if (updating_ || editor == nullptr) return;
  switch (commandId) {
    case ID_PARA_LEFT: editor->SetParagraphAlignment(PFA_LEFT); break;
    case ID_PARA_RIGHT: editor->SetParagraphAlignment(PFA_RIGHT); break;
    case ID_PARA_CENTER: editor->SetParagraphAlignment(PFA_CENTER); break;
    case ID_INSERT_BULLET: editor->ToggleBullets(); break;
    default: return;
  }
  BackToEditor();
  // The click has already flipped the checkable button, so choosing Left on a left-aligned
  // paragraph would leave it unchecked. Reading the state back corrects that, and it has to follow
  // BackToEditor() because the refresh requires the focus.
  UpdateFromSelection();
}

// Gives the size in twips, or -2 for text that is not a number and -1 for a negative one. "10.5"
// gives 210. The conversion uses the C locale, so "10,5" gives -2, as does empty text.
int CFormatBar::SizeTwips(const QString& text) {
  bool ok = false;
  const double points = text.trimmed().toDouble(&ok);
  // The conversion accepts "inf" and "nan" as numbers, so they are ruled out separately.
  if (!ok || !std::isfinite(points)) return -2;
  if (points < 0) return -1;
  // Beyond the range the size is refused anyway; no overflow on the way.
  if (points > 1e6) return kLargestTwips + 1;
  return static_cast<int>(std::lround(points * 20));
}

bool CFormatBar::CheckSize(int twips) {
  // Tested before the range, since -2 also lies below the smallest size and would get the wrong
  // message.
  if (twips == -2) {
    if (messageSink_) messageSink_(kStrFontSizeNotANumber);
    return false;
  }
  // A negative size is out of range like a tiny one.
  if (twips < kSmallestTwips || twips > kLargestTwips) {
    if (messageSink_) messageSink_(kStrFontSizeRange);
    return false;
  }
  return true;
}

void CFormatBar::ApplyToEditor(const CCharFormat& format) {
  CEditorView* editor = Editor();
  if (editor == nullptr) return;
  const bool empty = !editor->textCursor().hasSelection();
  // With nothing selected the format is for what is typed next: the view
  // takes the focus first so the caret's format is the one set.
  if (empty) BackToEditor();
  QTextCharFormat q;
  CharFormatToQt(format, q);
  // Merging changes just the properties set in q, so applying a size keeps the face, colour and
  // effects already in the text.
  editor->mergeCurrentCharFormat(q);
  if (!empty) BackToEditor();
}

void CFormatBar::BackToEditor() {
  if (CEditorView* editor = Editor()) editor->setFocus(Qt::OtherFocusReason);
}

void CFormatBar::ApplyFontName() {
  if (updating_ || Editor() == nullptr) return;
  const QString sizeText = sizeBox_->currentText();
  // A bad size left in the size box is reported and replaced by the last good one, but the font is
  // applied all the same. An empty box passes, because that is how a selection of mixed sizes is
  // shown.
  if (!sizeText.trimmed().isEmpty() && !CheckSize(SizeTwips(sizeText)))
    sizeBox_->setEditText(QString::number(lastGoodTwips_ / 20.0, 'g', 4));
  const QFont font = fontBox_->currentFont();
  CCharFormat format;
  format.dwMask = CFM_FACE | CFM_CHARSET;
  const std::string face = ToCodePage(font.family());
  // A longer name is cut so that the last byte stays free for the closing zero.
  std::memcpy(format.szFaceName, face.data(), std::min(face.size(), CCharFormat::kFaceNameSize - 1));
  // Uses the pane's character set, the same one UpdateFromSelection() passes when it reads the
  // format.
  format.bCharSet = static_cast<uint8_t>(Editor()->PaneCharSet());
  format.bPitchAndFamily = font.fixedPitch() ? FIXED_PITCH : 0;
  ApplyToEditor(format);
}

void CFormatBar::ApplyFontSize() {
  if (updating_ || Editor() == nullptr) return;
  const int twips = SizeTwips(sizeBox_->currentText());
  // A refused size returns before the editor gets the focus, so the user can correct it in the
  // box. The fallback must stay the older value, which is why it is updated only after this test.
  if (!CheckSize(twips)) {
    sizeBox_->setEditText(QString::number(lastGoodTwips_ / 20.0, 'g', 4));
    return;
  }
  lastGoodTwips_ = twips;
  CCharFormat format;
  format.dwMask = CFM_SIZE;
  format.yHeight = twips;
  ApplyToEditor(format);
}

void CFormatBar::ApplyColour(const QColor& colour) {
  if (Editor() == nullptr) return;
  // Automatic is the window-text colour.
  const QColor shown = colour.isValid() ? colour : WindowTextColour();
  CCharFormat format;
  format.dwMask = CFM_COLOR;
  format.crTextColor = ToColorRef(shown);
  colourButton_->setIcon(Swatch(shown, 16, 16));
  BackToEditor();
  ApplyToEditor(format);
}

void CFormatBar::ApplyEffect(int commandId) {
  if (updating_ || Editor() == nullptr) return;
  // Whatever is neither bold nor italic counts as underline, so a further effect would need its
  // own case here.
  const uint32_t bit = commandId == ID_CHAR_BOLD ? CFM_BOLD : commandId == ID_CHAR_ITALIC ? CFM_ITALIC
                                                                                          : CFM_UNDERLINE;
  CEditorView* editor = Editor();
  const QTextCursor cursor = editor->textCursor();
  const CCharFormat now = CharFormatOfRange(*editor->document(), cursor.selectionStart(),
                                            cursor.selectionEnd(), editor->PaneCharSet());
  // A selection that is only partly bold becomes bold; a wholly bold one
  // loses it.
  const bool on = !((now.dwMask & bit) && (now.dwEffects & bit));
  CCharFormat format;
  format.dwMask = bit;
  // A mask bit with a zero effect bit means remove the effect; without the mask bit it would be
  // left as it is.
  format.dwEffects = on ? bit : 0;
  ApplyToEditor(format);
  UpdateFromSelection();
}

// Collects distinct colours in order of first appearance, up to ten. It is a sample: with steps of
// two, a single coloured character at position 3 is not noticed.
std::vector<QColor> CFormatBar::DocumentColours(CEditorView* editor) {
  std::vector<QColor> colours;
  if (editor == nullptr) return colours;
  const QTextDocument& document = *editor->document();
  // The count includes the closing paragraph mark, so an empty document gives 0 and no colours.
  const int end = std::min(document.characterCount() - 1, kDocumentColourSpan);
  for (int position = 0; position < end && static_cast<int>(colours.size()) < kMostDocumentColours;
       position += 2) {
    const CCharFormat format = CharFormatOfRange(document, position, position + 1, editor->PaneCharSet());
    const QColor colour = (format.dwEffects & CFE_AUTOCOLOR)
                              ? WindowTextColour()
                              : QColor(format.crTextColor & 0xFF, (format.crTextColor >> 8) & 0xFF,
                                       (format.crTextColor >> 16) & 0xFF);
    if (std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
  }
  return colours;
}

void CFormatBar::RebuildPalette() {
  // Deletes the actions the menu owns, and with them the panels of the previous build.
  palette_->clear();
  QAction* automatic = palette_->addAction(Swatch(WindowTextColour(), 16, 16), QStringLiteral("Automatic"));
  automatic->setObjectName(QStringLiteral("automaticColour"));
  // Passes an invalid colour, which ApplyColour() reads as Automatic.
  connect(automatic, &QAction::triggered, this, [this] { ApplyColour(QColor()); });

  auto grid = [this](const std::vector<std::pair<QColor, QString>>& colours, const QString& name) {
    auto* panel = new QWidget(palette_);
    panel->setObjectName(name);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    for (size_t i = 0; i < colours.size(); ++i) {
      auto* cell = new QToolButton(panel);
      cell->setAutoRaise(true);
      cell->setIcon(Swatch(colours[i].first, 14, 14));
      cell->setToolTip(colours[i].second);
      // Copied for the click handler, which runs long after the list of colours is gone.
      const QColor colour = colours[i].first;
      connect(cell, &QToolButton::clicked, this, [this, colour] {
        // A click on a button inside a widget action does not close the menu by itself.
        palette_->close();
        ApplyColour(colour);
      });
      // Cell 10 lands in row 1, column 2.
      layout->addWidget(cell, static_cast<int>(i) / kPaletteColumns, static_cast<int>(i) % kPaletteColumns);
    }
    auto* action = new QWidgetAction(palette_);
    // The action takes ownership of the panel, so both go together when the palette is cleared.
    action->setDefaultWidget(panel);
    palette_->addAction(action);
  };
  std::vector<std::pair<QColor, QString>> named;
  for (const NamedColour& c : kTextPalette)
    named.emplace_back(QColor(c.red, c.green, c.blue), QString::fromLatin1(c.name));
  grid(named, QStringLiteral("namedColours"));

  std::vector<std::pair<QColor, QString>> used;
  for (const QColor& c : DocumentColours(Editor())) used.emplace_back(c, c.name());
  // Without an editor or any text there are no colours to list, and the heading is left out too.
  if (!used.empty()) {
    palette_->addSection(QStringLiteral("Document's Colors"));
    grid(used, QStringLiteral("documentColours"));
  }
  palette_->addSeparator();
  QAction* more = palette_->addAction(QStringLiteral("More Colors..."));
  more->setObjectName(QStringLiteral("moreColours"));
  connect(more, &QAction::triggered, this, [this] {
    if (!colourPicker_) return;
    const QColor chosen = colourPicker_(WindowTextColour());
    // A cancelled colour dialog returns an invalid colour, which ApplyColour() would otherwise
    // apply as Automatic.
    if (chosen.isValid()) ApplyColour(chosen);
  });
}
