/*
 * Passes the window's requests on to the translation document and adapts the answers. Texts come
 * back in the program's code page and leave as QString, and a closed language pair shows as a null
 * engine or an empty language name. The adapter holds no state but the document pointer.
 */
#include "7-front/app/frame/trn_doc_adapter.h"

#include <string>

#include "7-front/qt_kit/qt_text.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"

TrnDocSentenceDocument::TrnDocSentenceDocument(CTrnDoc* document) : doc_(document) {}

CTrnEngine* TrnDocSentenceDocument::Engine() {
  // Callers must test for null: the engine is handed out only while a pair is open.
  return doc_->Engine().IsPairOpen() ? &doc_->Engine() : nullptr;
}

bool TrnDocSentenceDocument::TranslateSentence() {
  // The command's own enabled state is checked first, so this path cannot run a translation that
  // the document currently disallows.
  if (!doc_->IsCommandEnabled(ID_TRANSLATE_SENTENCE)) return false;
  doc_->OnTranslateSentence();
  // Success is judged by the result: a sentence model left without entries counts as failure.
  return doc_->Engine().Sentence().GetSize() > 0;
}

void TrnDocSentenceDocument::UpdateSentenceViews() { doc_->UpdateSentenceViews(0, {}); }

void TrnDocSentenceDocument::EditCurrentToken() { doc_->EditCurrentToken(); }

void TrnDocSentenceDocument::OmitCurrentToken() { doc_->OmitCurrentToken(); }

void TrnDocSentenceDocument::MoveToken(int from, int to) { doc_->MoveToken(from, to); }

void TrnDocSentenceDocument::SetPressedSyncButton(int commandId) { doc_->SetPressedSyncButton(commandId); }

int TrnDocSentenceDocument::PressedSyncButton() const { return doc_->GetPressedSyncButton(); }

void TrnDocSentenceDocument::StepSyncScroll(int step) { doc_->StepSyncScroll(step); }

bool TrnDocSentenceDocument::TranslatingAll() const { return doc_->IsTranslatingAll(); }

QString TrnDocSentenceDocument::PaneLanguageName(bool source) {
  if (!doc_->Engine().IsPairOpen()) return QString();
  std::string name;
  doc_->GetPaneLanguageName(source, name);
  return FromCodePage(name);
}

QString TrnDocSentenceDocument::DirectionText() {
  std::string text;
  // The document appends to what it is given, so starting from an empty string yields the
  // direction text alone.
  doc_->AppendDirectionText(text);
  return FromCodePage(text);
}

QString TrnDocSentenceDocument::AppendDirectionText(const QString& title) { return title + DirectionText(); }

QFont TrnDocSentenceDocument::CzechFont() { return doc_->GetCzechFont(); }

QFont TrnDocSentenceDocument::ForeignFont() { return doc_->GetForeignFont(); }
