// Translations entering the target pane with the formats carried over from
// the source, the rewrite of the last translation, and the keys that move
// both panes together.
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "3-services/speech_bridge/speech_bridge.h"
#include "7-front/workspace/editors/trn_edit.h"
#include "5-models/workspace_model/translation_join.h"
#include "7-front/workspace/richedit/format_bridge.h"
#include "7-front/workspace/richedit/pane_code_page.h"

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
bool IsBreak(char c) { return c == '\r' || c == '\n'; }
bool IsWhite(char c) { return c == ' ' || c == '\t' || IsBreak(c); }

bool AllWhite(const std::string& text) { return std::all_of(text.begin(), text.end(), IsWhite); }

std::string CutBlankTail(std::string& text) {
  std::string tail = BlankTail(text);
  text.resize(text.size() - tail.size());
  return tail;
}

// The tail the text should end with: the source sentence's when it covers
// the translation's own, else the translation's own, so that neither a
// paragraph break of the source nor one the translation brought is lost.
std::string ChooseTail(const std::string& own, const std::string& source) {
  if (source.size() >= own.size() && source.find(own) != std::string::npos) return source;
  return own;
}

// The character before a position as the join rule reads it: NUL at the
// start, LF for a paragraph break, a space for any blank, else a letter.
char CharacterBefore(const QTextDocument& document, int position) {
  if (position <= 0) return '\0';
  const QChar c = document.characterAt(position - 1);
  if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) return '\n';
  return c.isSpace() ? ' ' : 'x';
}

}  // namespace

std::string BlankTail(const std::string& text) {
  size_t n = text.size();
  while (n > 0 && IsBlank(text[n - 1])) --n;
  return text.substr(n);
}

std::string NormalizeLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

void MergeFormatRuns(const CFormatArray& source, CFormatArray& out) {
  if (source.IsEmpty()) return;
  s_Format current = source.GetAt(0);
  const auto close = [&out](s_Format& run) {
    const int count = run.end - run.start;
    run.flag = count < 0 ? count : count + 1;
    out.Add(run);
  };
  for (int i = 1; i < source.GetSize(); ++i) {
    const s_Format& run = source.GetAt(i);
    if (run.format.para.IsEqual(current.format.para) && run.format.chr.IsEqual(current.format.chr) &&
        (run.start == current.end || run.start == current.end + 1)) {
      current.end = run.end;
      continue;
    }
    close(current);
    current = run;
  }
  close(current);
}

void CTrnEdit::InsertTranslation(const std::string& text, const CFormatArray& runs, int flags) {
  moveCursor(QTextCursor::End);
  PutTranslation(text, runs, flags);
}

void CTrnEdit::ReplaceLastTranslation(const std::string& text, const CFormatArray& runs, int flags) {
  (void)text;
  (void)runs;
  (void)flags;
}

void CTrnEdit::PutTranslation(const std::string& textIn, const CFormatArray& runs, int flags) {
  std::string text = textIn;
  const std::string ownTail = CutBlankTail(text);
  std::string sourceTail;
  char sourceBefore = '\0';
  if (CTrnEdit* source = host_ ? host_->SourceEditor() : nullptr) {
    int start = 0, end = 0;
    source->GetSel(start, end);
    std::string selected;
    source->GetTextRange(start, end, selected);
    sourceTail = BlankTail(selected);
    std::string before;
    if (start > 0) source->GetTextRange(start - 1, start, before);
    if (!before.empty()) sourceBefore = before.back();
  }
  const char* codePage = PaneCodePage();
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  if (cursor.hasSelection()) cursor.removeSelectedText();
  // A translation put after earlier text is set apart from it.
  const std::string join = TranslationJoin(CharacterBefore(*document(), cursor.position()),
                                           text.empty() ? '\0' : text.front(), sourceBefore);

  if ((flags & 2) == 0) {
    const std::string whole = join + text + NormalizeLineBreaks(ChooseTail(ownTail, sourceTail));
    cursor.insertText(PaneBytesToText(whole, codePage));
    if (!AllWhite(whole)) {
      ApplyCharFormat(cursor, insertFormat_.chr);
      QTextBlockFormat block = cursor.blockFormat();
      ParaFormatToQt(insertFormat_.para, block);
      cursor.setBlockFormat(block);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    MarkTranslated();
    return;
  }

  const QTextCharFormat defaultChar = cursor.charFormat();
  const QTextBlockFormat defaultBlock = cursor.blockFormat();
  // Inserts bytes at the cursor with a run's formats (null: the defaults).
  const auto insert = [&](const std::string& bytes, const s_Format* run) {
    if (bytes.empty()) return;
    QTextCharFormat chr = defaultChar;
    if (run != nullptr) {
      CCharFormat f = run->format.chr;
      f.bCharSet = static_cast<uint8_t>(targetCharSet_);
      CharFormatToQt(f, chr);
    }
    const int from = cursor.position();
    cursor.insertText(PaneBytesToText(bytes, codePage), chr);
    QTextCursor blocks(document());
    blocks.setPosition(from);
    blocks.setPosition(cursor.position(), QTextCursor::KeepAnchor);
    if (run != nullptr) {
      ApplyParaFormat(blocks, run->format.para);
    } else {
      for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next()) {
        QTextCursor(b).setBlockFormat(defaultBlock);
        if (b.position() + b.length() > cursor.position()) break;
      }
    }
    cursor.setCharFormat(chr);
  };

  insert(join, nullptr);
  CFormatArray merged;
  MergeFormatRuns(runs, merged);
  const int length = static_cast<int>(text.size());
  int j = 0;
  const s_Format* last = nullptr;
  bool tailDone = false;
  for (int i = 0; i < merged.GetSize(); ++i) {
    const s_Format& run = merged.GetAt(i);
    // A run that starts beyond the translation puts nothing in.
    if (run.flag <= 0 || j >= length || run.start >= length) continue;
    last = &run;
    const bool lastRun = i == merged.GetSize() - 1;
    int stop = std::min(run.end, length - 1);
    if (lastRun) stop = length - 1;
    if (stop < j) continue;
    std::string piece = text.substr(j, stop - j + 1);
    std::string tail = CutBlankTail(piece);
    insert(piece, &run);
    if (lastRun) {
      tail = ChooseTail(tail + ownTail, sourceTail);
      tailDone = true;
    }
    if (!tail.empty()) {
      const bool plainControl = !lastRun && !IsBreak(tail.back()) && !AllWhite(tail);
      insert(NormalizeLineBreaks(tail), plainControl ? nullptr : &run);
      j = stop + 1;
      while (j < length && IsWhite(text[j])) ++j;
    } else {
      j = stop + 1;
    }
  }
  if (j < length || !tailDone) {
    // Text the runs do not reach goes in with the last run's formats.
    std::string rest = j < length ? text.substr(j) : std::string();
    insert(NormalizeLineBreaks(rest + ChooseTail(ownTail, sourceTail)), last);
  }
  cursor.endEditBlock();
  setTextCursor(cursor);
  MarkTranslated();
}

void CTrnEdit::MarkTranslated() {
  // A translation is work to be saved: the next focus must not take the
  // flag back as it does after the document filled the pane.
  resetOnFocus_ = false;
  SetModified(true);
}

void CDstEdit::SetReplaceMode(int replace) {
  if (replace) {
    lastTranslationStart_ = TextLength();
    insertAtCaret_ = false;
  } else {
    lastTranslationStart_ = -1;
    insertAtCaret_ = true;
  }
}

void CDstEdit::ReplaceLastTranslation(const std::string& text, const CFormatArray& runs, int flags) {
  if (insertAtCaret_) return;
  const int length = TextLength();
  if (lastTranslationStart_ < 0) lastTranslationStart_ = length;
  int start = std::min(lastTranslationStart_, length);
  // The separator that set the translation apart from the text before it
  // (a space or a paragraph break) stays: it was chosen by the source
  // sentence's place, and a later rewrite (a new meaning, another
  // language) happens wherever the source's caret now is, which would
  // choose anew and could join the translation to the line above.
  std::string old;
  GetTextRange(start, length, old);
  size_t kept = 0;
  while (kept < old.size() && IsWhite(old[kept])) ++kept;
  if (kept < old.size()) start += static_cast<int>(kept);
  SetSel(start, length);
  PutTranslation(text, runs, flags);
}

namespace {

// The start of the paragraph before the one holding the position.
int PreviousParagraphStart(const char* t, int position) {
  int p = position - 1;
  while (p >= 0 && IsBreak(t[p])) --p;
  while (p >= 0 && !IsBreak(t[p])) --p;
  return p + 1;
}

int NextParagraphStart(const char* t, int length, int position) {
  int p = position;
  while (p < length && !IsBreak(t[p])) ++p;
  while (p < length && IsBreak(t[p])) ++p;
  return p;
}

}  // namespace

bool CTrnEdit::StepParagraphBack() { return StepParagraph(false); }

bool CTrnEdit::StepParagraphForward() { return StepParagraph(true); }

// Both panes move together or neither does: a pane that cannot go on
// (no paragraph that way, or forward at its end) keeps both still.
bool CTrnEdit::StepParagraph(bool forward) {
  CTrnEdit* panes[2] = {host_ ? host_->SourceEditor() : nullptr, host_ ? host_->TargetEditor() : nullptr};
  if (!panes[0] || !panes[1]) return true;
  int target[2], lines[2];
  for (int k = 0; k < 2; ++k) {
    CTrnEdit* e = panes[k];
    int start = 0, end = 0;
    e->GetSel(start, end);
    const int line = e->LineFromChar(start);
    const char* t = e->LockText();
    target[k] = forward ? NextParagraphStart(t, e->GetCachedTextLength(), e->LineIndex(line))
                        : PreviousParagraphStart(t, e->LineIndex(line));
    e->UnlockText();
    const int newLine = e->LineFromChar(target[k]);
    if (forward) {
      const QScrollBar* bar = e->verticalScrollBar();
      if (newLine <= line || newLine + 1 >= e->GetLineCount() || bar->value() >= bar->maximum()) return true;
    } else if (newLine >= line) {
      return true;
    }
    lines[k] = newLine - line;
  }
  for (int k = 0; k < 2; ++k) {
    panes[k]->SetSel(target[k], target[k]);
    panes[k]->ScrollLines(lines[k]);
  }
  return true;
}

void CTrnEdit::StepParagraphsBack() {
  for (int i = 0; i < 5 && StepParagraphBack(); ++i) {
  }
}

void CTrnEdit::StepParagraphsForward() {
  for (int i = 0; i < 5 && StepParagraphForward(); ++i) {
  }
}

bool CTrnEdit::HandleSystemKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    StopSpeech();
    return true;
  }
  if (!(event->modifiers() & Qt::AltModifier)) return false;
  switch (event->key()) {
    case Qt::Key_PageUp: StepParagraphsBack(); return true;
    case Qt::Key_PageDown: StepParagraphsForward(); return true;
    case Qt::Key_Up: StepParagraphBack(); return true;
    case Qt::Key_Down: StepParagraphForward(); return true;
    case Qt::Key_End:
      if (host_) host_->RunDocumentCommand(32930);
      return true;
    case Qt::Key_Home:
      if (host_) host_->RunDocumentCommand(32927);
      return true;
    default: return false;
  }
}

void CTrnEdit::OnSpeechContinue(int offset) {
  if (host_) host_->ContinueSpeech(offset);
}

void CTrnEdit::keyPressEvent(QKeyEvent* event) {
  if (HandleSystemKey(event)) return;
  CEditorView::keyPressEvent(event);
  CorrectTyping(event);
}

void CDstEdit::keyPressEvent(QKeyEvent* event) {
  if (HandleSystemKey(event)) return;
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods & Qt::ControlModifier) {
    // Ctrl with the paging keys scrolls the source pane instead.
    CTrnEdit* source = Host() ? Host()->SourceEditor() : nullptr;
    QScrollBar* bar = source ? source->verticalScrollBar() : nullptr;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event->key()) {
      case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
      case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
      case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
      case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
      default: break;
    }
    if (action != QAbstractSlider::SliderNoAction) {
      if (bar) bar->triggerAction(action);
      return;
    }
  }
  // Typing puts the next translation at the caret, unless Ctrl and Shift
  // are both held.
  if (!event->text().isEmpty() && (mods & (Qt::ControlModifier | Qt::ShiftModifier)) !=
                                      (Qt::ControlModifier | Qt::ShiftModifier))
    insertAtCaret_ = true;
  CEditorView::keyPressEvent(event);
  CorrectTyping(event);
}
