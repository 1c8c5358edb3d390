/*
 * Splits the keys, clicks and clipboard actions of a one-line edit between owner callbacks and
 * ordinary editing. keyPressEvent tests the paging keys first, then F12, the clipboard shortcuts
 * and the command keys; what is left goes to QLineEdit. Text is converted between Unicode and
 * codePage_ as it enters and leaves, so the code page must match the words before they are set or
 * read. Only the pointer to its name is kept, so that string must outlive its use here.
 */
#include "7-front/dictwin/controls/edit_line.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

#include "7-front/qt_kit/qt_text.h"
#include "5-models/dictwin_model/pasted_text.h"

namespace {

constexpr int kMaxWordLength = 240;

// Writes out only when it returns true; on false the caller's variable stays unset.
bool ColumnKeyOf(int key, ColumnKey& out) {
  switch (key) {
    case Qt::Key_PageUp: out = ColumnKey::kPageUp; return true;
    case Qt::Key_PageDown: out = ColumnKey::kPageDown; return true;
    case Qt::Key_Up: out = ColumnKey::kUp; return true;
    case Qt::Key_Down: out = ColumnKey::kDown; return true;
    default: return false;
  }
}

}  // namespace

CEditLine::CEditLine(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(kMaxWordLength);
  setTextMargins(0, 0, 0, 0);
}

std::string CEditLine::WordText() const { return ToCodePage(text(), codePage_); }

void CEditLine::SetWordText(const std::string& bytes) { setText(FromCodePage(bytes, codePage_)); }

void CEditLine::CopyToClipboard() {
  if (!hasSelectedText() || echoMode() != QLineEdit::Normal) return;
  QGuiApplication::clipboard()->setText(FromCodePage(ToCodePage(selectedText(), codePage_), codePage_));
}

void CEditLine::CutToClipboard() {
  if (!hasSelectedText() || isReadOnly()) return;
  CopyToClipboard();
  // With a selection del() removes just the selected text; the test above rules out its other
  // effect, deleting the character after the cursor.
  del();
}

void CEditLine::PasteFromClipboard() {
  if (isReadOnly()) return;
  const QByteArray utf8 = QGuiApplication::clipboard()->text().toUtf8();
  if (utf8.isEmpty()) return;
  const PastedText pasted = PastedTextInCodePage(std::string_view(utf8.constData(), utf8.size()), codePage_);
  // insert() replaces a selection and respects the maximum length. The owner hears of lost
  // characters after the line already holds the new text.
  insert(FromCodePage(pasted.bytes, codePage_));
  if (pasted.lost > 0 && onCharactersLost) onCharactersLost(pasted.lost);
}

void CEditLine::keyPressEvent(QKeyEvent* event) {
  ColumnKey columnKey;
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  // Paging keys with Alt fall through to the tests below. The modified flag is cleared first, so
  // the owner's handler already sees an unmodified line.
  if (ColumnKeyOf(event->key(), columnKey) && (event->modifiers() & Qt::AltModifier) == 0) {
    setModified(false);
    if (onColumnKey) onColumnKey(columnKey, ctrl);
    return;
  }
  if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::NoModifier) {
    if (onSwapDirection) onSwapDirection();
    return;
  }
  // These tests stand before the command lookup, so a key bound to copy, cut or paste never runs a
  // window command.
  if (event->matches(QKeySequence::Copy)) return CopyToClipboard();
  if (event->matches(QKeySequence::Cut)) return CutToClipboard();
  if (event->matches(QKeySequence::Paste)) return PasteFromClipboard();
  int code = 0;
  // Ctrl+Backspace is looked up as character 127. Letters with both Ctrl and Alt keep code 0,
  // because Windows reports AltGr that way and such keys type characters.
  if (event->key() == Qt::Key_Backspace && ctrl) code = 127;
  else if (ctrl && (event->modifiers() & Qt::AltModifier) == 0) code = ControlCharacterOfLetter(event->key());
  const WordLineCommand command = WordLineCommandForChar(code, ctrl);
  if (command != WordLineCommand::kNone) {
    if (onCommand) onCommand(command);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CEditLine::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class is not called, so the double click does not select a word.
  event->accept();
  if (onDoubleClick) onDoubleClick();
}

void CEditLine::contextMenuEvent(QContextMenuEvent* event) {
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  // The menu's clipboard commands take the same road as the keys.
  for (QAction* action : menu->actions()) {
    const QString name = action->objectName();
    std::function<void()> run;
    if (name == QLatin1String("edit-copy")) run = [this] { CopyToClipboard(); };
    if (name == QLatin1String("edit-cut")) run = [this] { CutToClipboard(); };
    if (name == QLatin1String("edit-paste")) run = [this] { PasteFromClipboard(); };
    if (!run) continue;
    // Drops the line's built-in handler; with both connected, one Paste would insert the text
    // twice.
    action->disconnect();
    connect(action, &QAction::triggered, this, run);
  }
  menu->exec(event->globalPos());
}

void CEditLine::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (onFocusIn) onFocusIn();
}
