// The strings of the sentence model's tokens for the document and the
// editing.
#include "4-translation/engine/trn_engine.h"

// Row 0 is the source text. With no current token, or a token without rows, out comes back empty.
void CTrnEngine::GetCurrentTokenSource(std::string& out) const {
  out.clear();
  if (!sentence_.HasToken(sentence_.current)) return;
  const CToken& token = sentence_.GetAt(sentence_.current);
  if (token.GetSize() > 0) out = token.rows[0];
}

// Row 1 is the translation in use; ChooseCurrentRow offers the rows after it as alternatives.
void CTrnEngine::GetCurrentTokenTranslation(std::string& out) const {
  out.clear();
  if (!sentence_.HasToken(sentence_.current)) return;
  const CToken& token = sentence_.GetAt(sentence_.current);
  if (token.GetSize() > 1) out = token.rows[1];
}

// Equal text returns early, so changed is set only for a real difference and RebuildSentenceModel
// may write every row. ResizeToken must run first, as a row that does not exist is ignored.
void CTrnEngine::SetTokenString(int token, int row, const std::string& text) {
  if (!sentence_.HasToken(token)) return;
  CToken& t = sentence_.GetAt(token);
  if (row < 0 || row >= t.GetSize() || t.rows[static_cast<size_t>(row)] == text) return;
  t.rows[static_cast<size_t>(row)] = text;
  t.rect.Inflate(0, 1);
  sentence_.changed = 1;
}
