// Find and replace in the editors.
#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

#include "2-foundation/string_table.h"
#include "1-platform/ui/notifier.h"
#include "7-front/workspace/richedit/editor_view.h"

namespace {

constexpr int kStrTextNotFound = 139;

// One request for all panes, empty until the first find or replace-all.
std::optional<FindRequest>& LastRequest() {
  static std::optional<FindRequest> request;
  return request;
}

QTextDocument::FindFlags FlagsOf(const FindRequest& request) {
  QTextDocument::FindFlags flags;
  if (request.matchCase) flags |= QTextDocument::FindCaseSensitively;
  if (request.wholeWord) flags |= QTextDocument::FindWholeWords;
  if (!request.down) flags |= QTextDocument::FindBackward;
  return flags;
}

// Tells whether the selection is itself a match, ignoring case unless asked: "Text" passes for
// "text" when matchCase is off.
bool SelectionIs(const QTextCursor& cursor, const FindRequest& request) {
  if (!cursor.hasSelection()) return false;
  return QString::compare(cursor.selectedText(), request.what,
                          request.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

}  // namespace

// Points at the shared request, so the next find changes what the caller sees through it.
const FindRequest* CEditorView::LastFind() { return LastRequest() ? &*LastRequest() : nullptr; }

void CEditorView::OnTextNotFound(const QString&) {
  QApplication::beep();
  MessageRequest message;
  message.text = LoadResourceString(kStrTextNotFound);
  message.icon = MessageIcon::kInformation;
  CurrentNotifier().ShowMessageBox(message);
}

bool CEditorView::FindText(const FindRequest& request) {
  // Stored before the empty check, so an empty search also becomes the last request.
  LastRequest() = request;
  if (request.what.isEmpty()) return false;
  const QTextDocument::FindFlags flags = FlagsOf(request);
  // Starts beyond the current selection in the search direction, so repeating the find moves on to
  // the next match.
  QTextCursor found = document()->find(request.what, textCursor(), flags);
  if (found.isNull()) {
    // Once around: from the other end up to where the search began.
    QTextCursor from(document());
    // A new cursor stands at the start, which suits a downward search; an upward one has to begin
    // at the end. A lone match that is already selected is found again this way.
    if (!request.down) from.movePosition(QTextCursor::End);
    found = document()->find(request.what, from, flags);
  }
  if (found.isNull()) {
    OnTextNotFound(request.what);
    return false;
  }
  setTextCursor(found);
  return true;
}

// When the selection is no match, nothing is replaced and the call only finds the first one. After
// a replacement the caret stands behind the new text, where the search resumes.
bool CEditorView::ReplaceSelection(const FindRequest& request, const QString& with) {
  QTextCursor cursor = textCursor();
  if (!isReadOnly() && SelectionIs(cursor, request)) {
    cursor.insertText(with);
    setTextCursor(cursor);
  }
  return FindText(request);
}

int CEditorView::ReplaceAll(const FindRequest& request, const QString& with) {
  LastRequest() = request;
  if (request.what.isEmpty() || isReadOnly()) return 0;
  FindRequest forward = request;
  forward.down = true;
  QTextCursor edit(document());
  // Joins all replacements into one undo step.
  edit.beginEditBlock();
  int count = 0;
  QTextCursor at(document());
  while (true) {
    QTextCursor found = document()->find(forward.what, at, FlagsOf(forward));
    if (found.isNull()) break;
    found.insertText(with);
    // Continues behind the inserted text and never wraps, so the loop ends even when the
    // replacement contains the search text: "a" to "aa" turns "aba" into "aabaa" with a count of
    // 2.
    at = found;
    ++count;
  }
  edit.endEditBlock();
  if (count == 0) OnTextNotFound(request.what);
  return count;
}
