/*
 * Corrects what was just typed: the text left of the caret goes to the typing rule together with
 * the pane's correction lists, and the answer is put back as one replacement in the document.
 */
#include <QKeyEvent>
#include <QTextCursor>

#include <algorithm>

#include "2-foundation/code_page.h"
#include "7-front/workspace/editors/trn_edit.h"
#include "5-models/workspace_model/parser_correct.h"

namespace {

// The editor's correction lists answering the typing rule.
class ListAnswers : public CorrectionAnswers {
 public:
  explicit ListAnswers(const TAutoCorrect& lists) : lists_(lists) {}
  std::string ReplaceWord(std::string_view word) const override { return lists_.ReplaceWord(word); }
  bool IsCapitalizeSentenceOn() const override { return lists_.IsCapitalizeSentenceOn() != 0; }
  bool IsFirstLetterException(std::string_view word) const override {
    return lists_.IsFirstLetterException(word) != 0;
  }

 private:
  const TAutoCorrect& lists_;
};

}  // namespace

void CTrnEdit::CorrectTyping(const QKeyEvent* event) {
  if (event->text().size() != 1 || !autoCorrect_.IsOpen() || isReadOnly()) return;
  int start = 0, end = 0;
  GetSel(start, end);
  if (start != end) return;
  const char* text = LockText();
  // The view points into the text cache, so the rule has to finish with it before UnlockText; only
  // fix is used after that.
  const std::string_view left(text, std::min(start, GetCachedTextLength()));
  TypedCorrection fix;
  const bool change = CorrectTypedWord(left, ListAnswers(autoCorrect_), fix);
  UnlockText();
  if (!change) return;
  SetSel(fix.start, fix.start + fix.length);
  QTextCursor cursor = textCursor();
  cursor.insertText(QString::fromUtf8(CodePageToUtf8(fix.text, PaneCodePage())));
  setTextCursor(cursor);
  // The caret moves by the difference in length: at 10, three bytes replaced by five put it at 12,
  // still behind the character just typed.
  const int caret = start - fix.length + static_cast<int>(fix.text.size());
  SetSel(caret, caret);
}
