#pragma once

#include <QFont>
#include <QString>
#include <functional>

class CTrnEngine;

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
