// The middle pane's display and the user's edits of the current sentence:
// each edit goes to the regeneration of the passes, then the rows are
// brought up to date from the phrases.
#include <exception>

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/messages.h"
#include "4-translation/passes/sentence_driver.h"
#include "4-translation/phrase/phrase_access.h"
#include "1-platform/ui/painter.h"

namespace {

// The user's change before the regeneration may still fail on a broken
// sentence; the window program is told and goes on with the sentence as
// it was, instead of ending.
template <class Edit>
bool Guarded(const char* what, Edit edit) {
  try {
    edit();
    return true;
  } catch (const std::exception& error) {
    ShowMessage("The translation of the sentence could not be updated (%s): %s", {what, error.what()});
    return false;
  }
}

}  // namespace

int CTrnEngine::GetSentenceLineHeight(TextMeasurer& measurer) const {
  return CSentence::LineHeight(measurer);
}

void CTrnEngine::LayoutSentence(TextMeasurer& measurer, UiRect& repaint) {
  sentence_.Layout(measurer, repaint, options_.layoutOption);
}

void CTrnEngine::DrawSentence(Painter& painter) const {
  sentence_.Draw(painter, displayColors_, options_.layoutOption);
}

int CTrnEngine::GetCurrentRowRect(UiRect& rect) const {
  rect.SetEmpty();
  const int row = sentence_.currentRow;
  if (!sentence_.HasToken(sentence_.current) || row < 0) return row;
  const int rowHeight = sentence_.RowHeight();
  rect = sentence_.GetAt(sentence_.current).rect;
  rect.top += row * rowHeight;
  rect.bottom = rect.top + rowHeight;
  if (row == 0) rect.right -= 2;
  return row;
}

int CTrnEngine::MoveSentenceCursor(int tokenMove, int rowMove) {
  return sentence_.MoveCursor(tokenMove, rowMove);
}

void CTrnEngine::ChooseCurrentRow() {
  const int i = sentence_.current;
  if (!sentence_.HasToken(i)) return;
  const int row = sentence_.currentRow;
  if (row <= 1 || row >= sentence_.GetAt(i).GetSize()) return;
  if (!Guarded("choice", [&] { EngineSentenceDriver().applyVariantChoice(this, row, i, 1); })) return;
  RebuildSentenceModel();
}

void CTrnEngine::AddTranslationToToken(const std::string& text, int fixed) {
  const int i = sentence_.current;
  if (!sentence_.HasToken(i) || sentence_.GetAt(i).GetSize() < 2) return;
  if (!Guarded("translation", [&] { EngineSentenceDriver().applyUserTranslation(this, i, text, fixed); }))
    return;
  RebuildSentenceModel();
  sentence_.changed = 1;
}

void CTrnEngine::OmitCurrentToken() {
  const int i = sentence_.current;
  if (!sentence_.HasToken(i)) return;
  if (!Guarded("omission", [&] { EngineSentenceDriver().applyEmptyTranslation(this, i); })) return;
  RebuildSentenceModel();
  sentence_.changed = 1;
}

int CTrnEngine::MovePhrase(int from, int to) {
  if (from == to || !sentence_.HasToken(from) || !sentence_.HasToken(to)) return 0;
  if (!Guarded("move", [&] { EngineSentenceDriver().applyPhraseMove(this, from, to); })) return 0;
  RebuildSentenceModel();
  sentence_.changed = 1;
  return 1;
}

void CTrnEngine::RebuildSentenceModel() {
  // The model has one token per phrase; a phrase past its end has no column
  // to show it in until the next full rebuild.
  const int count = std::min(GetPhraseCount(this), sentence_.GetSize());
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int n = std::min(GetPhraseItemCount(this, i), g_nMaxVariants);
    ResizeToken(i, n);
    for (int j = 0; j < n; ++j) {
      GetPhraseItemText(this, i, j, text);
      SetTokenString(i, j, text);
    }
  }
}

void CTrnEngine::ResizeToken(int token, int rows) {
  if (!sentence_.HasToken(token) || rows < 0) return;
  CToken& t = sentence_.GetAt(token);
  if (t.GetSize() == rows) return;
  t.rows.resize(static_cast<size_t>(rows));
  t.rect.Inflate(0, 1);
}
