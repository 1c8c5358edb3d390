#pragma once

#include "7-front/app/frame/sentence_document.h"

class CTrnDoc;

// The window's view of the translation document: each call goes to the
// document's function of the same name. The document is not owned and
// outlives the adapter.
class TrnDocSentenceDocument : public SentenceDocument {
 public:
  explicit TrnDocSentenceDocument(CTrnDoc* document);

  CTrnDoc* Document() const { return doc_; }
  // The document laid the sentence model out anew or changed it: the
  // middle view follows.
  void ModelChanged() { SentenceChanged(); }

  CTrnEngine* Engine() override;
  bool TranslateSentence() override;
  void UpdateSentenceViews() override;
  void EditCurrentToken() override;
  void OmitCurrentToken() override;
  void MoveToken(int from, int to) override;
  void SetPressedSyncButton(int commandId) override;
  void StepSyncScroll(int step) override;
  bool TranslatingAll() const override;
  QString PaneLanguageName(bool source) override;
  QString AppendDirectionText(const QString& title) override;
  QString DirectionText() override;
  QFont CzechFont() override;
  QFont ForeignFont() override;

  int PressedSyncButton() const;

 private:
  CTrnDoc* doc_;
};
