/*
 * Gives the two panes text, selection, line and format access in positions that count a paragraph
 * break as CR LF, over a Qt document that counts it as one character. Map converts between the two
 * counts and is rebuilt on first use after an edit. Sentence cutting is handed to a
 * CSentenceCutter, which calls back into the same pane for its text and formats. Fonts travel as
 * CCharFormat records, whose mask says which attributes to change. The focus handlers keep the
 * modified mark, the last pane left and the keyboard language in step.
 */
#include "7-front/workspace/editors/trn_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "7-front/workspace/editors/keyboard_language.h"
#include "7-front/workspace/richedit/format_bridge.h"
#include "7-front/workspace/richedit/pane_code_page.h"
#include "5-models/rtf/format_flags.h"

namespace {

// The pane that lost the focus last, shared by all panes; the destructor clears it so that it
// never points to a dead pane.
CTrnEdit* g_lastFocusOut = nullptr;

CKeyboardFacade& DefaultKeyboard() {
  static CKeyboardFacade keyboard;
  return keyboard;
}

uint8_t PitchAndFamilyOf(const QFont& font) {
  uint8_t family = FF_DONTCARE;
  switch (font.styleHint()) {
    case QFont::Serif: family = FF_ROMAN; break;
    case QFont::SansSerif: family = FF_SWISS; break;
    case QFont::TypeWriter: family = FF_MODERN; break;
    case QFont::Cursive: family = FF_SCRIPT; break;
    case QFont::Decorative: family = FF_DECORATIVE; break;
    default: break;
  }
  return family | (font.fixedPitch() ? FIXED_PITCH : VARIABLE_PITCH);
}

}  // namespace

CTrnEdit::CTrnEdit(QWidget* parent) : CEditorView(parent), keyboard_(&DefaultKeyboard()) {
  // Edits only mark the map; a burst of them costs one rebuild, at the next Map call.
  connect(document(), &QTextDocument::contentsChange, this, [this] { mapStale_ = true; });
}

CTrnEdit::~CTrnEdit() {
  if (g_lastFocusOut == this) g_lastFocusOut = nullptr;
}

CTrnEdit* CTrnEdit::LastFocusOut() { return g_lastFocusOut; }

void CTrnEdit::SetKeyboard(CKeyboardLanguage* keyboard) {
  // Null brings back the shared default, so keyboard_ can be used without a check.
  keyboard_ = keyboard ? keyboard : &DefaultKeyboard();
}

void CTrnEdit::SetLanguage(const EditorLanguage& language) {
  language_ = language;
  // The source pane shows the foreign language in the forward direction,
  // the target pane in the reverse one; the other pane is Czech or Slovak.
  const bool foreign = source_ == (language.direction == 0);
  SetPaneLanguage(foreign ? language.languageIndex : kLangCzech);
}

void CTrnEdit::SetPaneText(const std::string& bytes) {
  QTextCursor cursor(document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(PaneBytesToText(bytes, PaneCodePage()));
  // A pinned LockText reuses a cache that is not empty, so without this it would go on returning
  // the old text.
  cache_.clear();
}

const CPositionMap& CTrnEdit::Map() {
  if (mapStale_) {
    map_ = CPositionMap::FromDocument(*document());
    mapStale_ = false;
  }
  return map_;
}

CSentenceCutter CTrnEdit::Cutter() {
  SentenceOptions options;
  options.languageIndex = language_.languageIndex;
  options.forward = language_.direction == 0;
  options.commaEndsSentence = language_.commaEndsSentence;
  return CSentenceCutter(*this, options);
}

// The pointer stays good only until the next call that is not pinned, which refills cache_. The
// lock count does not prevent that refill.
const char* CTrnEdit::LockText() {
  // While a whole-text translation runs the text cannot change: read once.
  if (!(pinned_ == 1 && !cache_.empty())) cache_ = TextToPaneBytes(document()->toRawText(), PaneCodePage());
  ++locks_;
  return cache_.c_str();
}

void CTrnEdit::UnlockText() {
  if (locks_ > 0) --locks_;
}

void CTrnEdit::GetTextRange(int start, int end, std::string& out) {
  out = CSentenceCutter::GetTextRange(*this, start, end);
}

// Must run before GetFormatAt, which checks positions against savedLength_. There is one saved
// selection, so a nested save overwrites the outer one.
int CTrnEdit::SaveAndHideSelection() {
  GetSel(savedStart_, savedEnd_);
  savedLength_ = Map().Length();
  return savedLength_;
}

void CTrnEdit::RestoreSelection() { SetSel(savedStart_, savedEnd_); }

int CTrnEdit::GetFormatAt(int position, CTextFormat& out) {
  out = CTextFormat();
  if (position < 0 || position > savedLength_ || savedLength_ == 0) return 0;
  const CPositionMap& map = Map();
  // The caret reports the character before it (the first one at 0).
  const int index = position == 0 ? 0 : position - 1;
  // In "ab", a break and "cd", the LF is index 3. No Qt position maps back to 3, so the CR at
  // index 2 is used, and q is 2, the end of the first block.
  int q = map.ToQt(index);
  if (map.FromQt(q) != index) q = map.ToQt(index - 1);  // the LF of a break: its CR
  const QTextBlock block = document()->findBlock(q);
  const int offset = q - block.position();
  const int textLength = block.length() - 1;
  QTextCursor cursor(document());
  // A break has the format of its paragraph's last character.
  cursor.setPosition(block.position() + std::min(offset + 1, textLength));
  out.chr = CharFormatFromQt(cursor.charFormat(), document()->defaultFont(), PaneCharSet());
  out.para = ParaFormatFromQt(block.blockFormat());
  return 1;
}

void CTrnEdit::CollectFormatRuns(int start, int end, CFormatArray& out) {
  CSentenceCutter::CollectFormatRuns(*this, start, end, out);
}

void CTrnEdit::CollapseSelectionToEnd() {
  int start = 0, end = 0;
  GetSel(start, end);
  if (start != end) SetSel(end, end);
}

void CTrnEdit::GetSel(int& start, int& end) {
  const QTextCursor cursor = textCursor();
  start = Map().FromQt(cursor.selectionStart());
  end = Map().FromQt(cursor.selectionEnd());
}

void CTrnEdit::SetSel(int start, int end) {
  QTextCursor cursor(document());
  cursor.setPosition(Map().ToQt(start));
  cursor.setPosition(Map().ToQt(end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

namespace {

// Lines of a paragraph as laid out in the view (one when not laid out).
int BlockLines(const QTextBlock& block) {
  const QTextLayout* layout = block.layout();
  return layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
}

}  // namespace

// Counts lines from 0 as they are wrapped on screen, not paragraphs. After a first paragraph of 3
// lines, a position in the second line of the next one gives 3 + 1 = 4.
int CTrnEdit::LineFromChar(int position) {
  const int q = Map().ToQt(position);
  document()->documentLayout()->documentSize();  // lays the text out
  int line = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    // The last block also takes a position that no block contains.
    if (block.contains(q) || !block.next().isValid()) {
      const QTextLayout* layout = block.layout();
      if (layout && layout->lineCount() > 0) {
        const QTextLine l = layout->lineForTextPosition(q - block.position());
        if (l.isValid()) line += l.lineNumber();
        else line += layout->lineCount() - 1;
      }
      return line;
    }
    line += BlockLines(block);
  }
  return line;
}

int CTrnEdit::LineIndex(int line) {
  if (line < 0) return -1;
  document()->documentLayout()->documentSize();
  int first = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const int lines = BlockLines(block);
    if (line < first + lines) {
      const QTextLayout* layout = block.layout();
      int textStart = 0;
      if (layout && layout->lineCount() > 0) textStart = layout->lineAt(line - first).textStart();
      return Map().FromQt(block.position() + textStart);
    }
    first += lines;
  }
  return -1;
}

int CTrnEdit::GetLineCount() {
  document()->documentLayout()->documentSize();
  int lines = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    lines += BlockLines(block);
  return lines;
}

void CTrnEdit::FindSentenceStart(int position, int& start, int flags) {
  Cutter().FindSentenceStart(position, start, flags);
}

void CTrnEdit::FindSentenceStartBackward(int position, int& start, int flags) {
  Cutter().FindSentenceStartBackward(position, start, flags);
}

int CTrnEdit::FindSentenceEnd(int position, int& end, int sentenceStart, int flags) {
  return Cutter().FindSentenceEnd(position, end, sentenceStart, flags);
}

bool CTrnEdit::GetSentenceRange(int& start, int& end, int flags, bool forward, bool lineMode) {
  return Cutter().GetSentenceRange(start, end, flags, forward, lineMode);
}

bool CTrnEdit::GetSentenceAtCaret(std::string& text, CFormatArray& formats, int flags, bool forward,
                                  bool lineMode) {
  return Cutter().GetSentenceAtCaret(text, formats, flags, forward, lineMode);
}

CCharFormat CTrnEdit::FontFormat(const QFont& font) const {
  CCharFormat f;
  f.dwMask = CFM_SIZE | CFM_FACE | CFM_CHARSET;
  const struct {
    bool on;
    uint32_t bit;
  } effects[] = {{font.italic(), CFE_ITALIC},
                 {font.underline(), CFE_UNDERLINE},
                 {font.strikeOut(), CFE_STRIKEOUT},
                 {font.weight() >= QFont::Bold, CFE_BOLD}};
  // An effect that is off stays out of the mask, so applying the record leaves that effect as it
  // was. One bit serves both fields because the CFM_ and CFE_ values of these four effects are
  // equal.
  for (const auto& e : effects) {
    if (!e.on) continue;
    f.dwMask |= e.bit;
    f.dwEffects |= e.bit;
  }
  const QByteArray family = font.family().toUtf8();
  const std::string face = Utf8ToCodePage(std::string_view(family.constData(), family.size()), "CP1250");
  // strncpy adds no NUL when it cuts a long name, so the last byte is left as the new record had
  // it.
  std::strncpy(f.szFaceName, face.c_str(), CCharFormat::kFaceNameSize - 1);
  f.bCharSet = static_cast<uint8_t>(PaneCharSet());
  f.bPitchAndFamily = PitchAndFamilyOf(font);
  // Qt reports no positive point size for a font set in pixels. yHeight is in twentieths of a
  // point: 10.5 points give 210.
  if (font.pointSizeF() > 0) {
    f.yHeight = static_cast<int32_t>(std::lround(font.pointSizeF() * 20));
  } else {
    // A pixel height becomes whole points, rounded as the settings' sizes
    // were meant: 13 pixels at 96 per inch are 10 points, not 9.75.
    const int dpi = std::max(logicalDpiY(), 1);
    // Adding half of dpi rounds to the nearest point: 13 * 72 + 48 = 984, and 984 / 96 gives 10,
    // so yHeight becomes 200.
    const int points = (std::abs(font.pixelSize()) * 72 + dpi / 2) / dpi;
    f.yHeight = static_cast<int32_t>(points * 20);
  }
  return f;
}

void CTrnEdit::ApplyCharFormatAs(const CCharFormat& format, bool toSelection, bool asDefault) {
  if (asDefault) {
    // Text without a format of its own, and what is typed next, get it.
    QTextCharFormat q;
    CharFormatToQt(format, q);
    QFont font = document()->defaultFont();
    if (format.dwMask & CFM_FACE) font.setFamilies(q.fontFamilies().toStringList());
    if ((format.dwMask & CFM_SIZE) && format.yHeight > 0) font.setPointSizeF(format.yHeight / 20.0);
    if (format.dwMask & CFM_BOLD) font.setBold(format.dwEffects & CFE_BOLD);
    if (format.dwMask & CFM_ITALIC) font.setItalic(format.dwEffects & CFE_ITALIC);
    if (format.dwMask & CFM_UNDERLINE) font.setUnderline(format.dwEffects & CFE_UNDERLINE);
    if (format.dwMask & CFM_STRIKEOUT) font.setStrikeOut(format.dwEffects & CFE_STRIKEOUT);
    document()->setDefaultFont(font);
    QTextCharFormat current = currentCharFormat();
    current.merge(q);
    QTextCursor cursor = textCursor();
    // Without a selection the format goes to the caret for the next typing. With one, setting it
    // here would change the selected text even when toSelection is false.
    if (!cursor.hasSelection()) {
      cursor.setCharFormat(current);
      setTextCursor(cursor);
    }
  }
  if (toSelection) {
    QTextCursor cursor = textCursor();
    ApplyCharFormat(cursor, format);
    setTextCursor(cursor);
  }
}

void CTrnEdit::ApplyFont(const QFont* font, bool toSelection, bool asDefault) {
  // Bold goes first: a font without bold removes it.
  CCharFormat noBold;
  noBold.dwMask = CFM_BOLD;
  // The mask names bold but no effect is set, which turns bold off. Done after the font, it would
  // take away the bold that FontFormat had set.
  ApplyCharFormatAs(noBold, toSelection, asDefault);
  if (font) ApplyCharFormatAs(FontFormat(*font), toSelection, asDefault);
}

void CTrnEdit::SetInsertFont(const QFont* font) {
  if (!font) return;
  CCharFormat f = FontFormat(*font);
  // Unlike FontFormat, this names all four effects in the mask with none set, so inserted text has
  // them switched off rather than left alone.
  f.dwMask = CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
  f.dwEffects = 0;
  insertFormat_.chr = f;
  insertFormat_.chr.bCharSet = f.bCharSet;
}

void CTrnEdit::ApplyFontToAll(const QFont* font) {
  selectAll();
  ApplyFont(font, true, true);
  SetSel(0, 0);
  // Drops the whole undo history, earlier edits included, so undo cannot bring the old font back.
  document()->clearUndoRedoStacks();
}

void CTrnEdit::ApplyFontAtEnds(const QFont* font, bool toSelection, bool asDefault) {
  int start = 0, end = 0;
  GetSel(start, end);
  const int length = Map().Length();
  // Selects the last position, 19 to 20 for a length of 20, or nothing in an empty text; the
  // caller's selection is put back at the end.
  SetSel(length > 0 ? length - 1 : 0, length);
  ApplyFont(font, toSelection, asDefault);
  SetSel(0, 0);
  ApplyFont(font, toSelection, asDefault);
  SetSel(start, end);
  document()->clearUndoRedoStacks();
}

bool CTrnEdit::IsModified() const { return document()->isModified(); }
void CTrnEdit::SetModified(bool modified) { document()->setModified(modified); }

void CTrnEdit::focusInEvent(QFocusEvent* event) {
  CEditorView::focusInEvent(event);
  if (host_) host_->ActivatePane(this);
  // Works once: only the first focus after the request clears the modified mark.
  if (resetOnFocus_) {
    resetOnFocus_ = false;
    SetModified(false);
  }
}

void CTrnEdit::focusOutEvent(QFocusEvent* event) {
  // Changes made before leaving must survive; otherwise the next focusInEvent would clear their
  // mark.
  if (IsModified()) resetOnFocus_ = false;
  g_lastFocusOut = this;
  CEditorView::focusOutEvent(event);
}

CSrcEdit::CSrcEdit(QWidget* parent) : CTrnEdit(parent) {
  source_ = true;
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CSrcEdit::focusInEvent(QFocusEvent* event) {
  Keyboard()->SetKeyboardDeadKeySpan(0);
  // Panes alone record a lost focus, so this also holds when the focus passed through some other
  // widget on its way from the target pane.
  focusFromTarget_ = Host() && LastFocusOut() && LastFocusOut() == Host()->TargetEditor();
  CTrnEdit::focusInEvent(event);
  // In direction 0 this pane shows the foreign language, so it asks for 0, the secondary one.
  Keyboard()->SwitchKeyboardLanguage(Language().direction != 0 ? 1 : 0);
}

void CSrcEdit::keyPressEvent(QKeyEvent* event) {
  // After a key press here, a double click no longer sends the focus back to the target pane.
  focusFromTarget_ = false;
  CTrnEdit::keyPressEvent(event);
}

// Returns the text from the start of the clicked word to the end of the following line. With "the
// old house" at the range start and "house" selected as 8 to 13, middle is 10 and the scan steps
// back to 8. A range of 1000 or more gives false.
bool CSrcEdit::ClickedLookUpText(std::string& text) {
  constexpr int kLongestRange = 1000;
  int start = 0, end = 0;
  GetSel(start, end);
  const int middle = (start + end) / 2;
  const int line = LineFromChar(end);
  const int rangeStart = LineIndex(line);
  int rangeEnd = line + 2 < GetLineCount() ? LineIndex(line + 2) : -1;
  if (rangeEnd < 0) {
    LockText();
    rangeEnd = GetCachedTextLength();
    UnlockText();
  }
  if (rangeStart < 0 || rangeEnd <= rangeStart || rangeEnd - rangeStart >= kLongestRange) return false;
  GetTextRange(rangeStart, rangeEnd, text);
  if (text.empty()) return false;
  size_t i = static_cast<size_t>(std::clamp(middle - rangeStart, 0, static_cast<int>(text.size())));
  if (i == text.size()) --i;
  // The source pane holds the foreign language in the forward direction.
  const int index = Language().direction == 0 ? Language().languageIndex : kLangCzech;
  while (i > 0 && IsLangWordChar(index, static_cast<unsigned char>(text[i - 1]), true)) --i;
  text.erase(0, i);
  // Line breaks become spaces, which joins the two lines. The unsigned cast keeps letters above
  // 127 from counting as control characters.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  CollapseSpaces(text);
  PunctuationToSpaces(text);
  return true;
}

void CSrcEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  const bool fromTarget = focusFromTarget_;
  // The editor selects the clicked word first.
  CTrnEdit::mouseDoubleClickEvent(event);
  if (event->button() != Qt::LeftButton || Host() == nullptr) return;
  std::string text;
  if (!ClickedLookUpText(text)) return;
  Host()->LookUpClickedWord(text);
  // The focus returns to the target pane, so a look-up does not interrupt work there.
  if (fromTarget && Host()->TargetEditor() != nullptr) Host()->TargetEditor()->setFocus(Qt::OtherFocusReason);
}

CDstEdit::CDstEdit(QWidget* parent) : CTrnEdit(parent) {
  source_ = false;
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CDstEdit::focusInEvent(QFocusEvent* event) {
  Keyboard()->SetKeyboardDeadKeySpan(0);
  CTrnEdit::focusInEvent(event);
  // The opposite of the source pane: direction 0 asks for the primary language.
  Keyboard()->SwitchKeyboardLanguage(Language().direction == 0 ? 1 : 0);
}
