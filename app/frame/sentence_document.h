#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <string>

class CTrnEngine;
class CSrcEdit;
class CDstEdit;

// What the main window and the middle view ask of the translation
// document: the engine whose sentence model the middle view shows, the
// sentence commands and the texts of the status bar and the title. The
// window talks to the document only through this. User-interface thread
// only.
class SentenceDocument {
 public:
  virtual ~SentenceDocument() = default;

  // The engine, or null when no language pair is open.
  virtual CTrnEngine* Engine() = 0;

  // Translates the source sentence at the caret into the target pane.
  virtual bool TranslateSentence() = 0;
  // Lays the sentence out again, redraws the middle view and writes the
  // sentence's current translation over its place in the target pane.
  virtual void UpdateSentenceViews() = 0;
  // Chooses the current alternative (rows 2 and below) or edits the shown
  // translation (row 1).
  virtual void EditCurrentToken() = 0;
  virtual void OmitCurrentToken() = 0;
  virtual void MoveToken(int from, int to) = 0;

  // The press-and-hold paragraph buttons: the button held, then steps of
  // 1 or 2 paragraphs while it is held and 0 at its release.
  virtual void SetPressedSyncButton(int commandId) = 0;
  virtual void StepSyncScroll(int step) = 0;

  // Whether a whole-text translation runs (the panes then take no clicks).
  virtual bool TranslatingAll() const = 0;
  // The language of the source (true) or target pane; empty when unknown.
  virtual QString PaneLanguageName(bool source) = 0;
  // The title with the translation direction appended.
  virtual QString AppendDirectionText(const QString& title) = 0;
  // The direction text AppendDirectionText adds, to take it off again.
  virtual QString DirectionText() = 0;
  // The fonts of the Czech or Slovak side and of the foreign side.
  virtual QFont CzechFont() = 0;
  virtual QFont ForeignFont() = 0;

  // Called whenever the sentence model changed and the middle view has to
  // be laid out and redrawn.
  void SetSentenceChanged(std::function<void()> changed) { changed_ = std::move(changed); }

 protected:
  void SentenceChanged() {
    if (changed_) changed_();
  }

 private:
  std::function<void()> changed_;
};

// The document over an engine the window drives itself: translates the
// source editor's sentence at the caret, appends the translation to the
// target editor and replaces it there when the sentence is edited in the
// middle view.
class EngineSentenceDocument : public SentenceDocument {
 public:
  // The engine is not owned and may be null (no pair open).
  EngineSentenceDocument(CTrnEngine* engine, CSrcEdit* source, CDstEdit* target);

  // Asks for the new text of a token's translation; false when the user
  // cancelled. Without it, editing row 1 does nothing.
  using TextPrompt = std::function<bool(QString& text)>;
  void SetTextPrompt(TextPrompt prompt) { prompt_ = std::move(prompt); }

  CTrnEngine* Engine() override { return engine_; }
  bool TranslateSentence() override;
  void UpdateSentenceViews() override;
  void EditCurrentToken() override;
  void OmitCurrentToken() override;
  void MoveToken(int from, int to) override;
  void SetPressedSyncButton(int commandId) override { pressedSyncButton_ = commandId; }
  void StepSyncScroll(int step) override;
  bool TranslatingAll() const override { return false; }
  QString PaneLanguageName(bool source) override;
  QString AppendDirectionText(const QString& title) override;
  QString DirectionText() override;
  QFont CzechFont() override { return czechFont_; }
  QFont ForeignFont() override { return foreignFont_; }

  int PressedSyncButton() const { return pressedSyncButton_; }
  // The target pane's range of the last translated sentence, in the pane's
  // character positions; -1 before any.
  int TranslationStart() const { return translationStart_; }
  int TranslationEnd() const { return translationEnd_; }

 private:
  // The translation of the model's sentence in the target code page.
  std::string BuildTranslation() const;
  void ReplaceTranslation(const std::string& text);
  const char* TargetCodePage() const;
  const char* SourceCodePage() const;

  CTrnEngine* engine_;
  CSrcEdit* source_;
  CDstEdit* target_;
  TextPrompt prompt_;
  QFont czechFont_;
  QFont foreignFont_;
  int pressedSyncButton_ = 0;
  int translationStart_ = -1;
  int translationEnd_ = -1;
};
