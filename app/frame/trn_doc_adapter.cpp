/*
 * Puts the sentence interface over a CTrnDoc. The sentence commands are handed to the document,
 * which works on its own engine and panes, while the language and direction texts are put together
 * here from what the engine and the document report. Paragraph scrolling is done here too, on the
 * document's two editors, and depends on the held button, which must be set before the steps
 * arrive and is cleared by the release.
 */
#include "app/frame/trn_doc_adapter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string>

#include "app/ui/qt_text.h"
#include "engine/trn_engine.h"
#include "foundation/string_table.h"
#include "workspace/document/trn_doc.h"
#include "workspace/editors/trn_edit.h"

namespace {

constexpr int kStrCzechSide = 29;
constexpr int ID_SYNC_PREV_PARAGRAPH = 143;

// "English EN": the name without its code.
QString WithoutCode(std::string name) {
  // The name is a copy, so cutting it leaves the caller's string whole.
  const size_t blank = name.rfind(' ');
  if (blank != std::string::npos) name.resize(blank);
  return FromCodePage(name);
}

}  // namespace

// The document must not be null: its engine is used at once.
TrnDocSentenceDocument::TrnDocSentenceDocument(CTrnDoc* document) : doc_(document) {
  // Until the user chose colours: dark blue source words on light grey,
  // black translations, grey alternatives, on white.
  CTrnEngine& engine = doc_->Engine();
  s_ViewColors colours;
  engine.GetColors(colours);
  bool unset = true;
  for (uint32_t c : colours.colors) unset = unset && c == 0;
  // The defaults go in only when every stored colour is zero, so a partly chosen set is kept.
  if (unset) {
    colours.colors = {0x00800000, 0x00F0F0F0, 0x00000000, 0x00FFFFFF, 0x00707070, 0x00FFFFFF, 0x00FFFFFF};
    engine.SetColors(colours);
  }
}

CTrnEngine* TrnDocSentenceDocument::Engine() {
  // The document has an engine object even with no pair open; null is how callers learn that there
  // is no pair.
  return doc_->Engine().IsPairOpen() ? &doc_->Engine() : nullptr;
}

bool TrnDocSentenceDocument::TranslateSentence() {
  // The document's own command state decides, so a disabled command neither runs nor counts as
  // success on a sentence left from before.
  if (!doc_->IsCommandEnabled(ID_TRANSLATE_SENTENCE)) return false;
  doc_->OnTranslateSentence();
  // The command's success is read from the sentence model it leaves: no tokens means false.
  return doc_->Engine().Sentence().GetSize() > 0;
}

void TrnDocSentenceDocument::UpdateSentenceViews() { doc_->UpdateSentenceViews(0, {}); }

void TrnDocSentenceDocument::EditCurrentToken() { doc_->EditCurrentToken(); }

void TrnDocSentenceDocument::OmitCurrentToken() { doc_->OmitCurrentToken(); }

void TrnDocSentenceDocument::MoveToken(int from, int to) { doc_->MoveToken(from, to); }

void TrnDocSentenceDocument::StepSyncScroll(int step) {
  // Any step but 1 or 2 is the release: it forgets the button and moves nothing.
  if (step != 1 && step != 2) {
    pressedSyncButton_ = 0;
    return;
  }
  const int paragraphs = (step == 1 ? 1 : 5) * (pressedSyncButton_ == ID_SYNC_PREV_PARAGRAPH ? -1 : 1);
  for (CTrnEdit* editor :
       {static_cast<CTrnEdit*>(doc_->SourceEdit()), static_cast<CTrnEdit*>(doc_->TargetEdit())}) {
    if (editor == nullptr) continue;
    QTextCursor cursor = editor->textCursor();
    const int blocks = editor->document()->blockCount();
    // In a pane of 10 paragraphs, a caret in block 8 moved by 5 would reach 13 and is held at 9.
    // The inner max keeps the upper bound from falling below the lower.
    const int block = std::clamp(cursor.blockNumber() + paragraphs, 0, std::max(0, blocks - 1));
    cursor.setPosition(editor->document()->findBlockByNumber(block).position());
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
  }
}

bool TrnDocSentenceDocument::TranslatingAll() const { return doc_->IsTranslatingAll(); }

QString TrnDocSentenceDocument::PaneLanguageName(bool source) {
  if (!doc_->Engine().IsPairOpen()) return QString();
  std::string name;
  doc_->GetPaneLanguageName(source, name);
  return WithoutCode(name);
}

QString TrnDocSentenceDocument::DirectionText() {
  CTrnEngine& engine = doc_->Engine();
  if (!engine.IsPairOpen()) return QString();
  std::string language;
  engine.GetLanguageName(language);
  QString from = WithoutCode(language).left(3);
  QString to = FromCodePage(LoadResourceString(kStrCzechSide)).left(3);
  // The foreign language comes first at direction 0, so "French FR" starts the text as " (Fre->";
  // any other direction puts it after the arrow.
  if (engine.GetDirection() != 0) std::swap(from, to);
  return QStringLiteral(" (") + from + QStringLiteral("->") + to + QStringLiteral(")");
}

QString TrnDocSentenceDocument::AppendDirectionText(const QString& title) { return title + DirectionText(); }

QFont TrnDocSentenceDocument::CzechFont() { return doc_->GetCzechFont(); }

QFont TrnDocSentenceDocument::ForeignFont() { return doc_->GetForeignFont(); }
