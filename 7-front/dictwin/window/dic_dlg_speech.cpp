// Copying rows to the clipboard and speaking words of the dictionary window.
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "3-services/speech_bridge/speech_paths.h"
#include "7-front/qt_kit/qt_text.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "5-models/dictwin_model/collect_translations.h"
#include "5-models/dictwin_model/row_copy_text.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/string_helpers.h"

namespace {

SpeechSettings SettingsOf(const CTrnEngine& engine, int languageIndex) {
  // Reads the engine's speech settings at the moment of the call, so a changed setting takes
  // effect with the next word spoken.
  return {engine.Speaker(), engine.Tts(), engine.Mixed(), engine.Born(), languageIndex};
}

}  // namespace

// Unlike GetRowTexts, this ignores the direction and does not trim: the flag picks the stored
// field as it is. A negative row means the selected one, and a missing row gives an empty string.
std::string CDicDlg::GetRowText(bool headword, int row) const {
  const DicRow* entry = browser_.Row(row < 0 ? SelectedRow() : row);
  if (entry == nullptr) return {};
  return headword ? entry->headword : entry->translation;
}

// The clipboard carries Unicode, so the text keeps its language's letters
// whatever the keyboard layout; nothing is cut short.
void CDicDlg::CopyRowText(bool headword) {
  const std::string text = RowCopyText(GetRowText(headword, -1));
  // The row text is in a code page, and the two sides may use different ones, so the conversion
  // must follow the side that was copied.
  QGuiApplication::clipboard()->setText(FromCodePage(text, headword ? HeadwordCodePage() : TranslationCodePage()));
}

void CDicDlg::OnCopyTarget() {
  CopyRowText(false);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::OnCopySource() {
  CopyRowText(true);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::SpeakWord(bool fromLine) {
  if (!browser_.IsOpen()) return;
  const SpeechSettings settings = SettingsOf(browser_.Engine(), browser_.LanguageIndex());
  std::string text;
  if (fromLine) {
    text = wordLine_->WordText();
  } else if (const DicRow* row = browser_.Row(SelectedRow())) {
    // The foreign word: the headword forward, the translation in reverse.
    text = browser_.Direction() == 0 ? row->headword : row->translation;
    TrimRight(text);
  } else {
    wordLine_->setFocus(Qt::OtherFocusReason);
    return;
  }

  if (OpenVoicePath(settings) != 0) {
    // Read before the voice starts and the focus moves, then put back at the end. Qt gives -1 when
    // nothing is selected, and then no selection is set.
    const int selectionStart = wordLine_->selectionStart();
    const int selectionLength = wordLine_->selectionLength();
    std::string spoken = TextBeforeNotes(text);
    TrimRight(spoken);
    if (!spoken.empty()) {
      // OnAgentContinue picks this text up again, so it has to be stored before the voice starts.
      browser_.Engine().SetSpokenText(spoken);
      // In MIXED mode the agent reads on where the voice stops.
      ReadWithVoice(spoken, settings.mixed != 0 ? kAgentContinueNotify : 0);
    }
    wordLine_->setFocus(Qt::OtherFocusReason);
    if (selectionStart >= 0) wordLine_->setSelection(selectionStart, selectionLength);
    return;
  }
  wordLine_->setFocus(Qt::OtherFocusReason);
  // Without a voice the agent reads the whole text, notes included, but only when the born setting
  // is 0.
  if (settings.born == 0) ReadWithAgent(settings, text);
}

void CDicDlg::OnAgentContinue(int position) {
  CTrnEngine& engine = browser_.Engine();
  std::string pending = engine.GetSpokenText();
  // With the born setting on, the agent does not continue, and the stored text is dropped so that
  // a later call finds nothing to read.
  if (engine.Born() != 0) {
    engine.SetSpokenText({});
    return;
  }
  ContinueWithAgent(SettingsOf(engine, browser_.LanguageIndex()), pending, position);
  engine.SetSpokenText(pending);
}

bool CDicDlg::CollectTranslations(bool swap, int record, int row, const std::string& word, std::string& out) {
  // A negative row means the selected one, or row 0 when there is no selection. The leading colons
  // are needed: without them the name would find this member, which takes other arguments.
  return ::CollectTranslations(browser_.Engine(), swap, record, row < 0 ? std::max(0, SelectedRow()) : row, word,
                               out);
}
