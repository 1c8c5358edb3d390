/*
 * Gives the rich-text panes their default formats, language, focus background, scrolling, context
 * menu and paragraph commands. Formatting travels in CCharFormat and CParaFormat records, which
 * are applied through a QTextCursor and read back from a range of the document, so commands and
 * queries share the same fields. Construction sets the language first, then builds both default
 * character formats and applies the text one. The character set found for the language is used
 * again whenever character formats are read back. The context menu maker is shared by all views.
 */
#include "7-front/workspace/richedit/editor_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/richedit/format_bridge.h"
#include "7-front/workspace/richedit/pane_code_page.h"
#include "5-models/rtf/code_page_table.h"
#include "5-models/rtf/format_flags.h"

namespace {

constexpr int kFormatLeft = 15;  // pixels between the pane's edge and the text
constexpr int kFormatTop = 5;

// Skips the two letters before the digits, so "CP1250" gives 1250; the name must have at least two
// characters.
int CodePageNumber(const char* name) { return std::atoi(name + 2); }

// Created at the first call, so a maker can be registered before any view exists; it is empty
// until then.
CEditorView::ContextMenuMaker& MenuMaker() {
  static CEditorView::ContextMenuMaker maker;
  return maker;
}

}  // namespace

CEditorView::CEditorView(QWidget* parent) : QTextEdit(parent) {
  // The two pane members have no initialiser in the class, so this call gives them their first
  // values.
  SetPaneLanguage(kLangCzech);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setAcceptRichText(true);
  QTextFrameFormat frame = document()->rootFrame()->frameFormat();
  frame.setLeftMargin(kFormatLeft);
  frame.setTopMargin(kFormatTop);
  document()->rootFrame()->setFrameFormat(frame);

  BuildDefaultCharFormat(defaultTextCharFormat_, LoadResourceString(137));
  BuildDefaultCharFormat(defaultRichCharFormat_, LoadResourceString(138));
  ApplyDefaultFormats(true);
}

// Changes only the two members; text already in the document is not reformatted. The leading :: is
// needed because the member of the same name hides the free function. Only the pointer is kept, so
// the name must outlive its use here.
void CEditorView::SetPaneLanguage(int languageIndex) {
  paneCodePage_ = ::PaneCodePage(languageIndex);
  paneCharSet_ = CodePageCharSet(CodePageNumber(paneCodePage_));
}

void CEditorView::BuildDefaultCharFormat(CCharFormat& out, const std::string& face) {
  out = CCharFormat();
  // Bold, italic, underline, strikeout and protection are in the mask but not in the effects, so
  // applying the format switches them off instead of leaving them as they were.
  out.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_SIZE |
               CFM_COLOR | CFM_OFFSET | CFM_FACE;
  out.dwEffects = CFE_AUTOCOLOR;
  // In twips, 20 to the point: 200 / 20 gives the 10 points that ApplyDefaultFormats sets on the
  // font.
  out.yHeight = 200;
  std::strncpy(out.szFaceName, face.c_str(), CCharFormat::kFaceNameSize - 1);
}

void CEditorView::ApplyDefaultFormats(bool textFormat) {
  const CCharFormat& chr = textFormat ? defaultTextCharFormat_ : defaultRichCharFormat_;
  // The default font serves the text that has no format of its own.
  QTextCharFormat q;
  CharFormatToQt(chr, q);
  QFont font = document()->defaultFont();
  // With an empty face name the document keeps the font families it had.
  if (chr.szFaceName[0]) font.setFamilies(q.fontFamilies().toStringList());
  font.setPointSizeF(chr.yHeight / 20.0);
  font.setBold(false);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  document()->setDefaultFont(font);

  QTextCursor cursor(document());
  cursor.select(QTextCursor::Document);
  ApplyCharFormat(cursor, chr);
  CParaFormat para = defaultParaFormat_;
  para.dwMask = kParaMaskAll;
  // An unset alignment is made an explicit left, which is the value HasOnlyDefaultFormats compares
  // with.
  if (para.wAlignment == 0) para.wAlignment = PFA_LEFT;
  ApplyParaFormat(cursor, para);
  // Drops the selection and formats the caret itself, so that typing, even in an empty document,
  // starts with the default.
  cursor.setPosition(0);
  ApplyCharFormat(cursor, chr);
  setTextCursor(cursor);
  setCurrentCharFormat(cursor.charFormat());
  // The formatting above counts as edits, so the undo steps and the modified flag can be cleared
  // only after the last of it.
  document()->clearUndoRedoStacks();
  document()->setModified(false);
}

bool CEditorView::HasOnlyDefaultFormats() const {
  // The count includes the closing paragraph separator: five letters count as 6 and end at 5, an
  // empty document ends at 0.
  const int end = document()->characterCount() - 1;
  CCharFormat chr = CharFormatOfRange(*document(), 0, end, paneCharSet_);
  CCharFormat expected = defaultTextCharFormat_;
  // Only the fields the default names count.
  chr.dwMask &= expected.dwMask;
  if (chr.dwMask != expected.dwMask) return false;
  // These three fields are taken over from the expected format, so a difference in them does not
  // count.
  chr.bCharSet = expected.bCharSet;
  chr.bPitchAndFamily = expected.bPitchAndFamily;
  chr.crTextColor = expected.crTextColor;
  if (!chr.IsEqual(expected)) return false;
  const CParaFormat para = ParaFormatOfRange(*document(), 0, end);
  // The defaults are written out here, not read from defaultParaFormat_, so a change to that
  // format must be repeated in this test.
  return para.dwMask == kParaMaskAll && para.wAlignment == PFA_LEFT && para.dxStartIndent == 0 &&
         para.dxOffset == 0 && para.dxRightIndent == 0 && para.cTabCount == 0 && para.wNumbering == 0;
}

QColor CEditorView::InactiveColor() {
  const std::string value =
      Profile().GetProfileString(LoadResourceString(31), LoadResourceString(149), "");
  ColorRef colour = 0;
  if (!ParseRgb(value, colour)) return QApplication::palette().color(QPalette::Base);
  // Red sits in the lowest byte: 0x00C0FF gives red 255, green 192, blue 0.
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QColor CEditorView::BackgroundColor() const { return palette().color(QPalette::Base); }

void CEditorView::SetBackground(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

void CEditorView::focusInEvent(QFocusEvent* event) {
  focused_ = true;
  // Taken from the application's palette, because the view's own base colour was overwritten when
  // it lost the focus.
  SetBackground(QApplication::palette().color(QPalette::Base));
  QTextEdit::focusInEvent(event);
}

void CEditorView::focusOutEvent(QFocusEvent* event) {
  focused_ = false;
  SetBackground(InactiveColor());
  QTextEdit::focusOutEvent(event);
}

void CEditorView::ScrollLines(int lines) {
  QScrollBar* bar = verticalScrollBar();
  // The height of the line at the top of the view is one step.
  const QTextCursor top = cursorForPosition(QPoint(0, 0));
  // Used when the block at the top has no laid-out line to measure.
  int step = fontMetrics().lineSpacing();
  const QTextBlock block = top.block();
  if (block.isValid() && block.layout() && block.layout()->lineCount() > 0) {
    const QTextLine line = block.layout()->lineForTextPosition(top.positionInBlock());
    if (line.isValid()) step = static_cast<int>(std::ceil(line.height()));
  }
  // Positive counts move down. With a line height of 15.2 the step is 16, so three lines move 48
  // pixels; the scroll bar limits the value to its range.
  bar->setValue(bar->value() + lines * step);
}

void CEditorView::wheelEvent(QWheelEvent* event) {
  // One line per notch, whatever the wheel's delta.
  const int delta = event->angleDelta().y();
  QScrollBar* bar = verticalScrollBar();
  if (delta < 0 && bar->value() < bar->maximum()) ScrollLines(1);
  else if (delta > 0 && bar->value() > bar->minimum()) ScrollLines(-1);
  // Accepted even at either end of the text, so that the wheel does not go on to scroll a parent
  // widget.
  event->accept();
}

void CEditorView::SetContextMenuMaker(ContextMenuMaker maker) { MenuMaker() = std::move(maker); }

void CEditorView::ShowContextMenu(const QPoint& globalPos) {
  // A maker that returns null suppresses the menu altogether; the standard one appears only when
  // no maker is set.
  QMenu* menu = MenuMaker() ? MenuMaker()(this) : createStandardContextMenu();
  if (menu == nullptr) return;
  // popup returns at once, so the menu has to delete itself on closing. A maker must therefore
  // return a new heap-allocated menu for each call.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(globalPos);
}

void CEditorView::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    // Without a selection of more than one character the click moves the
    // caret first, as a left click would.
    const QTextCursor cursor = textCursor();
    // A selection from 3 to 5 is kept for the menu's commands, while one from 3 to 4 is given up
    // for the clicked position.
    if (cursor.selectionEnd() - cursor.selectionStart() <= 1)
      setTextCursor(cursorForPosition(viewport()->mapFromGlobal(event->globalPos())));
  }
  ShowContextMenu(event->globalPos());
  event->accept();
}

void CEditorView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    ShowContextMenu(viewport()->mapToGlobal(cursorRect().bottomRight()));
    return;
  }
  QTextEdit::keyPressEvent(event);
}

void CEditorView::SetParagraphAlignment(int alignment) {
  CParaFormat format;
  // Only the alignment is in the mask, so indents, tabs and bullets stay as they are.
  format.dwMask = PFM_ALIGNMENT;
  format.wAlignment = static_cast<uint16_t>(alignment);
  QTextCursor cursor = textCursor();
  ApplyParaFormat(cursor, format);
}

void CEditorView::ToggleBullets() {
  CParaFormat format;
  format.dwMask = PFM_NUMBERING;
  // A partly bulleted selection counts as having none, so the first call puts bullets on all its
  // paragraphs and the next removes them.
  format.wNumbering = SelectionHasBullets() ? 0 : PFN_BULLET;
  QTextCursor cursor = textCursor();
  ApplyParaFormat(cursor, format);
}

int CEditorView::SelectionAlignment() const {
  const QTextCursor cursor = textCursor();
  const CParaFormat format = ParaFormatOfRange(*document(), cursor.selectionStart(), cursor.selectionEnd());
  // Without the mask bit the alignment field holds no common value, so 0 is returned instead.
  return (format.dwMask & PFM_ALIGNMENT) != 0 ? format.wAlignment : 0;
}

bool CEditorView::SelectionHasBullets() const {
  const QTextCursor cursor = textCursor();
  const CParaFormat format = ParaFormatOfRange(*document(), cursor.selectionStart(), cursor.selectionEnd());
  return (format.dwMask & PFM_NUMBERING) != 0 && format.wNumbering == PFN_BULLET;
}
