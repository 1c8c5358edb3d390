// The document's part in speaking: the settings and the continuation.
#include <string>

#include "3-services/speech_bridge/speech_paths.h"
#include "7-front/workspace/document/trn_doc.h"

SpeechSettings CTrnDoc::GetSpeechSettings() const {
  return {m_Engine.Speaker(), m_Engine.Tts(), m_Engine.Mixed(), m_Engine.Born(), m_Engine.GetLanguageIndex()};
}

void CTrnDoc::ContinueSpeech(int offset) {
  std::string pending = m_Engine.GetSpokenText();
  ContinueWithAgent(GetSpeechSettings(), pending, offset);
  m_Engine.SetSpokenText(pending);
}
