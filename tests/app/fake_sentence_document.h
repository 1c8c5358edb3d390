/*
 * Records the window's calls in counters and lists that a test reads afterwards, and answers its
 * questions with fixed values. The engine belongs to the test and must outlive the document, which
 * keeps only a pointer. FillSentence puts tokens into that engine's model, and EditCurrentToken
 * notes the position it finds there.
 */
#pragma once

#include <QFont>
#include <string>
#include <utility>
#include <vector>

#include "7-front/app/frame/sentence_document.h"
#include "4-translation/engine/sentence.h"
#include "4-translation/engine/trn_engine.h"

// A document that records what the window asks of it, over an engine
// whose sentence model the test fills by hand.
class FakeSentenceDocument : public SentenceDocument {
 public:
  explicit FakeSentenceDocument(CTrnEngine* engine) : engine_(engine) {}

  CTrnEngine* Engine() override { return engine_; }
  bool TranslateSentence() override {
    ++translations;
    return true;
  }
  void UpdateSentenceViews() override { SentenceChanged(); }
  // Copies the position at the moment of the call, so moving the current token later does not
  // alter the entry.
  void EditCurrentToken() override {
    const CSentence& model = engine_->Sentence();
    edits.emplace_back(model.current, model.currentRow);
  }
  void OmitCurrentToken() override { ++omissions; }
  void MoveToken(int from, int to) override { moves.emplace_back(from, to); }
  void SetPressedSyncButton(int commandId) override { pressed = commandId; }
  void StepSyncScroll(int step) override { steps.push_back(step); }
  bool TranslatingAll() const override { return false; }
  QString PaneLanguageName(bool source) override {
    return source ? QStringLiteral("English") : QStringLiteral("Czech");
  }
  QString AppendDirectionText(const QString& title) override { return title + DirectionText(); }
  QString DirectionText() override { return QStringLiteral(" (Eng->Cze)"); }
  QFont CzechFont() override { return QFont(); }
  QFont ForeignFont() override { return QFont(); }

  int translations = 0;
  int omissions = 0;
  int pressed = 0;
  std::vector<std::pair<int, int>> edits;  // token, row
  std::vector<std::pair<int, int>> moves;  // from, to
  std::vector<int> steps;

 private:
  CTrnEngine* engine_;
};

// Fills the engine's model with tokens of the given rows.
inline void FillSentence(CTrnEngine& engine, const std::vector<std::vector<std::string>>& tokens) {
  CSentence& model = engine.Sentence();
  // Without this the new tokens would follow the old ones. The lists {{"a", "b"}, {"c"}} then give
  // two tokens, the first with two rows.
  model.RemoveAll();
  for (const auto& rows : tokens) {
    CToken token;
    for (const std::string& row : rows) token.Add(row);
    model.AddToken(token);
  }
  // Each filled model starts at the first row of the first token, wherever the previous one stood.
  model.SetCurrent(0, 0);
}
