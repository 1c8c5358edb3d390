/*
 * Finds the selected foreign-language text and has it read aloud. CanSpeakSelection and
 * SpeakSelection both choose the editor through ForeignTextEditor, so they agree on the pane. A
 * voice is tried first and the agent is the fallback.
 */
#include "7-front/app/frame/speak_command.h"

#include <string>

#include "3-services/speech_bridge/speech_bridge.h"
#include "3-services/speech_bridge/speech_paths.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"

CTrnEdit* ForeignTextEditor(CTrnDoc& document) {
  return document.Engine().GetDirectionPreference() != 0 ? document.TargetEditor() : document.SourceEditor();
}

bool CanSpeakSelection(CTrnDoc& document) {
  CTrnEdit* editor = ForeignTextEditor(document);
  if (editor == nullptr) return false;
  int start = 0, end = 0;
  editor->GetSel(start, end);
  return start < end;
}

bool SpeakSelection(CTrnDoc& document) {
  // Comes before any check, so earlier speech ends even when nothing new is read.
  StopSpeech();
  std::string text;
  if (CTrnEdit* editor = ForeignTextEditor(document)) {
    int start = 0, end = 0;
    editor->GetSel(start, end);
    if (start < end) editor->GetTextRange(start, end, text);
  }
  const SpeechSettings settings = document.GetSpeechSettings();
  if (OpenVoicePath(settings) != 0) {
    if (text.empty()) return false;
    document.Engine().SetSpokenText(text);
    ReadWithVoice(text, settings.mixed != 0 ? CTrnEdit::kSpeechContinueNotify : 0);
    return true;
  }
  // Reached with empty text too: a missing selection is refused only once a voice has opened.
  ReadWithAgent(settings, text);
  return true;
}
