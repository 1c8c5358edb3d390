/*
 * Runs the sentence commands straight on an engine. TranslateSentence takes the sentence at the
 * source caret, has the engine build its sentence model and opens a range for the result in the
 * target pane. The editing commands change that model first; UpdateSentenceViews then rebuilds the
 * text from it, writes it over the range and fires the changed callback. Until a translation has
 * set the range, edits leave the target pane alone. Text passes between Qt strings and code page
 * bytes, and the pair's direction decides which pane uses which code page.
 */
#include "app/frame/sentence_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "app/ui/qt_text.h"
#include "engine/trn_engine.h"
#include "foundation/format_record.h"
#include "foundation/string_table.h"
#include "workspace/editors/trn_edit.h"

namespace {

constexpr int kStrCzechSide = 29;
constexpr int ID_SYNC_PREV_PARAGRAPH = 143;

// The code page of a language pair's foreign side: Russian is Cyrillic,
// French, Spanish and Italian are Western; the rest Central European.
const char* ForeignCodePage(int languageIndex) {
  switch (languageIndex) {
    case 4:
      return "CP1251";
    case 5:
    case 6:
    case 7:
      return "CP1252";
    default:
      return "CP1250";
  }
}

QString LanguageName(CTrnEngine* engine) {
  std::string name;
  if (engine != nullptr) engine->GetLanguageName(name);
  // "English EN": the name without its code.
  const size_t blank = name.rfind(' ');
  // The cut is at the last blank, so a name of several words loses only its final one; a name
  // without a blank stays whole.
  if (blank != std::string::npos) name.resize(blank);
  return FromCodePage(name);
}

}  // namespace

EngineSentenceDocument::EngineSentenceDocument(CTrnEngine* engine, CSrcEdit* source, CDstEdit* target)
    : engine_(engine), source_(source), target_(target) {
  if (engine_ != nullptr) {
    // Until the user chose colours: dark blue source words on light grey,
    // black translations, grey alternatives, on white.
    s_ViewColors colours;
    engine_->GetColors(colours);
    // A single non-zero entry counts as a choice and keeps the whole set as it is.
    bool unset = true;
    for (uint32_t c : colours.colors) unset = unset && c == 0;
    if (unset) {
      colours.colors = {0x00800000, 0x00F0F0F0, 0x00000000, 0x00FFFFFF, 0x00707070, 0x00FFFFFF, 0x00FFFFFF};
      engine_->SetColors(colours);
    }
  }
  // Both fonts are taken once, here; a later change of a pane's font does not reach them. A
  // missing pane gives Qt's default font.
  czechFont_ = target_ != nullptr ? target_->font() : QFont();
  foreignFont_ = source_ != nullptr ? source_->font() : QFont();
}

const char* EngineSentenceDocument::SourceCodePage() const {
  // Direction 0 translates out of the foreign language. With language index 4, direction 0 gives
  // CP1251 here and CP1250 for the target; any other direction swaps the two.
  if (engine_ == nullptr || engine_->GetDirection() != 0) return "CP1250";
  return ForeignCodePage(engine_->GetLanguageIndex());
}

const char* EngineSentenceDocument::TargetCodePage() const {
  if (engine_ == nullptr || engine_->GetDirection() == 0) return "CP1250";
  return ForeignCodePage(engine_->GetLanguageIndex());
}

bool EngineSentenceDocument::TranslateSentence() {
  if (engine_ == nullptr || source_ == nullptr || target_ == nullptr) return false;
  std::string text;
  CFormatArray formats;
  if (!source_->GetSentenceAtCaret(text, formats, 0, true, false)) {
    // No sentence at the caret: the whole plain text.
    text = ToCodePage(source_->toPlainText(), SourceCodePage());
  }
  // Blank text ends here, before the engine is called or the recorded range moves.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
  CFormatArray targetFormats;
  engine_->TranslateSelection(&text, &formats, &targetFormats, 0, 1);
  if (engine_->Sentence().GetSize() == 0) return false;

  // The translation goes after the target pane's text, a paragraph of its
  // own when the pane already holds some.
  QTextCursor cursor(target_->document());
  cursor.movePosition(QTextCursor::End);
  if (!target_->document()->isEmpty()) cursor.insertBlock();
  // An empty range makes ReplaceTranslation insert without removing anything. If the pane holds
  // "Ahoj", its end is 4, the new paragraph starts at 5, and the range is 5 to 5.
  translationStart_ = cursor.position();
  translationEnd_ = translationStart_;
  ReplaceTranslation(BuildTranslation());
  SentenceChanged();
  return true;
}

std::string EngineSentenceDocument::BuildTranslation() const {
  std::string out;
  // An empty result makes ReplaceTranslation delete the old translation and leave an empty range
  // at its start.
  if (engine_ == nullptr || engine_->IsSentenceEmpty()) return out;
  engine_->Sentence().BuildText(out, nullptr, nullptr, 0, 0, 1);
  while (!out.empty() && (out.back() == '\r' || out.back() == '\n')) out.pop_back();
  return out;
}

void EngineSentenceDocument::ReplaceTranslation(const std::string& text) {
  if (target_ == nullptr || translationStart_ < 0) return;
  QTextDocument* document = target_->document();
  // Qt counts the closing paragraph separator as a character, so "Ahoj" counts 5 and its last
  // cursor position is 4. A shortened pane may end before the recorded range does: a start beyond
  // the end gives up, an end beyond it is clamped.
  const int last = document->characterCount() - 1;
  if (translationStart_ > last) return;
  QTextCursor cursor(document);
  cursor.setPosition(translationStart_);
  cursor.setPosition(std::min(translationEnd_, last), QTextCursor::KeepAnchor);
  cursor.insertText(FromCodePage(text, TargetCodePage()));
  // The cursor now stands behind the inserted text, so the range follows its length: nine
  // characters put in at 5 end at 14.
  translationEnd_ = cursor.position();
  target_->setTextCursor(cursor);
}

void EngineSentenceDocument::UpdateSentenceViews() {
  ReplaceTranslation(BuildTranslation());
  SentenceChanged();
}

void EngineSentenceDocument::EditCurrentToken() {
  if (engine_ == nullptr) return;
  CSentence& model = engine_->Sentence();
  if (!model.HasToken(model.current)) return;
  if (model.currentRow >= 2) {
    engine_->ChooseCurrentRow();
  } else if (model.currentRow == 1) {
    const CToken& token = model.GetAt(model.current);
    // Row 1 is read below, so the token needs at least two rows.
    if (!prompt_ || token.GetSize() < 2) return;
    QString text = FromCodePage(token.rows[1], TargetCodePage());
    // The prompt edits the text in place; a refusal leaves the model and both panes as they were.
    if (!prompt_(text)) return;
    engine_->AddTranslationToToken(ToCodePage(text, TargetCodePage()), 1);
  } else {
    return;
  }
  UpdateSentenceViews();
}

void EngineSentenceDocument::OmitCurrentToken() {
  if (engine_ == nullptr || !engine_->Sentence().HasToken(engine_->Sentence().current)) return;
  engine_->OmitCurrentToken();
  UpdateSentenceViews();
}

void EngineSentenceDocument::MoveToken(int from, int to) {
  // A refused move changes nothing, so the views are not refreshed.
  if (engine_ == nullptr || !engine_->MovePhrase(from, to)) return;
  UpdateSentenceViews();
}

void EngineSentenceDocument::StepSyncScroll(int step) {
  if (step != 1 && step != 2) {
    pressedSyncButton_ = 0;
    return;
  }
  // Step 1 moves one paragraph and step 2 moves five. Only button 143 turns the sign, so step 2
  // with it held gives -5.
  const int paragraphs = (step == 1 ? 1 : 5) * (pressedSyncButton_ == ID_SYNC_PREV_PARAGRAPH ? -1 : 1);
  for (CTrnEdit* editor : {static_cast<CTrnEdit*>(source_), static_cast<CTrnEdit*>(target_)}) {
    if (editor == nullptr) continue;
    QTextCursor cursor = editor->textCursor();
    const int blocks = editor->document()->blockCount();
    // Each pane counts from its own caret and stops at its own first or last paragraph: block 2
    // moved by -5 ends at 0.
    const int block = std::clamp(cursor.blockNumber() + paragraphs, 0, std::max(0, blocks - 1));
    cursor.setPosition(editor->document()->findBlockByNumber(block).position());
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
  }
}

QString EngineSentenceDocument::PaneLanguageName(bool source) {
  if (engine_ == nullptr || !engine_->IsPairOpen()) return QString();
  // True for the source pane at direction 0 and for the target pane at any other direction.
  const bool foreign = (engine_->GetDirection() == 0) == source;
  return foreign ? LanguageName(engine_) : FromCodePage(LoadResourceString(kStrCzechSide));
}

QString EngineSentenceDocument::DirectionText() {
  if (engine_ == nullptr || !engine_->IsPairOpen()) return QString();
  QString from = LanguageName(engine_).left(3);
  QString to = FromCodePage(LoadResourceString(kStrCzechSide)).left(3);
  if (engine_->GetDirection() != 0) std::swap(from, to);
  return QStringLiteral(" (") + from + QStringLiteral("->") + to + QStringLiteral(")");
}

QString EngineSentenceDocument::AppendDirectionText(const QString& title) { return title + DirectionText(); }
