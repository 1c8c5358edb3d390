// The document's language, direction and speech commands.
#include <string>

#include "4-translation/engine/engine_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/pair_target.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "7-front/workspace/document/language_commands.h"
#include "7-front/workspace/document/settings_fonts.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

// Tells whether the language, direction and speech commands are enabled or checked, and carries
// them out. The choices live in m_Engine. Language, home language and direction all end in
// SwitchLanguage, which reopens the dictionaries and then brings keyboard, fonts, views and
// automatic correction into line. The speech commands change only the engine's values, and the TTS
// and speaker choices are also written to the profile.
constexpr int kStrTrnDocLanguageSectionOptions = 32;
constexpr int kMorphologyLanguages = 8;
// The name of a language is the string at this number plus its index, so string 2003 belongs to
// index 3.
constexpr int kStrPairNames = 2000;

// Gives a copy; a changed set has to be written back to the engine.
SpeechModes ModesOf(const CTrnEngine& engine) { return {engine.Mixed(), engine.Born(), engine.Synt()}; }

}  // namespace

bool CTrnDoc::IsLanguageCommandEnabled(int commandId) const {
  if (commandId == ID_TARGET_CZECH || commandId == ID_TARGET_SLOVAK) {
    // A home language whose data for the current language is installed.
    std::string current, path;
    m_Engine.GetLanguageName(current);
    return FindLanguageDataFor(current, commandId == ID_TARGET_SLOVAK ? "SK" : "CZ", path) != 0;
  }
  const int languageString = LanguageStringOfCommand(commandId);
  // Commands that name no language are not limited here.
  if (languageString == 0) return true;
  // A language whose data is not installed cannot be chosen.
  std::string path;
  return FindLanguageData(LoadResourceString(languageString), path) != 0;
}

bool CTrnDoc::IsLanguageCommandChecked(int commandId) const {
  if (const int languageString = LanguageStringOfCommand(commandId)) {
    std::string current;
    m_Engine.GetLanguageName(current);
    // By the language, not by its name: a name stored under another
    // interface language ("English EN" in the Czech one) is the same pair.
    return IsLanguageCommandEnabled(commandId) && GetLanguageIndex(current) == languageString - kStrPairNames;
  }
  if (const int tts = TtsValueOfCommand(commandId)) return m_Engine.Tts() == tts;
  switch (commandId) {
    case ID_TARGET_CZECH:
    case ID_TARGET_SLOVAK:
      return TargetLanguageCode() == (commandId == ID_TARGET_SLOVAK ? "SK" : "CZ");
    case ID_DIRECTION_0:
      return m_Engine.GetDirectionPreference() == 0;
    case ID_DIRECTION_1:
      return m_Engine.GetDirectionPreference() != 0;
    case ID_SPEECH_MIXED:
    case ID_SPEECH_BORN:
    case ID_SPEECH_SYNT:
      return IsSpeechModeMarked(ModesOf(m_Engine), commandId);
    default:
      if (commandId >= ID_SPEAKER_1 && commandId <= ID_SPEAKER_4)
        return m_Engine.Speaker() == commandId - ID_SPEAKER_1 + 1;
      return false;
  }
}

// The result says whether the command belongs here, not whether anything changed: a disabled
// language still gives true. The first test also protects the default case below, which takes any
// remaining command for a speaker.
bool CTrnDoc::OnLanguageCommand(int commandId) {
  if (!IsLanguageDirectionOrSpeechCommand(commandId)) return false;
  if (const int languageString = LanguageStringOfCommand(commandId)) {
    if (IsLanguageCommandEnabled(commandId)) SwitchLanguage(LoadResourceString(languageString), 0);
    return true;
  }
  const std::string options = LoadResourceString(kStrTrnDocLanguageSectionOptions);
  if (const int tts = TtsValueOfCommand(commandId)) {
    // ChosenTts gets both the present and the picked value, and its answer is what the engine and
    // the profile keep.
    m_Engine.Tts() = ChosenTts(m_Engine.Tts(), tts);
    WriteEngineProfileInt(options, "TTS", m_Engine.Tts());
    return true;
  }
  std::string language;
  m_Engine.GetLanguageName(language);
  switch (commandId) {
    case ID_TARGET_CZECH:
    case ID_TARGET_SLOVAK:
      // The same language opens again with the other home language's data.
      if (!IsLanguageCommandEnabled(commandId) || IsLanguageCommandChecked(commandId)) return true;
      // The code must change before the switch, which looks up the data again. The language name
      // stays the same, so the 1 is what makes fonts and views refresh.
      SetTargetLanguageCode(commandId == ID_TARGET_SLOVAK ? "SK" : "CZ");
      SwitchLanguage(language, 1);
      return true;
    case ID_DIRECTION_SWAP:
      // Runs this method once more with the opposite direction: preference 0 becomes
      // ID_DIRECTION_1, any other ID_DIRECTION_0.
      return OnLanguageCommand(m_Engine.GetDirectionPreference() != 0 ? ID_DIRECTION_0 : ID_DIRECTION_1);
    case ID_DIRECTION_0:
    case ID_DIRECTION_1:
      m_Engine.SetDirectionPreference(commandId == ID_DIRECTION_1 ? 1 : 0);
      SwitchLanguage(language, 1);
      return true;
    case ID_SPEECH_MIXED:
    case ID_SPEECH_BORN:
    case ID_SPEECH_SYNT: {
      SpeechModes modes = ModesOf(m_Engine);
      ToggleSpeechMode(modes, commandId);
      m_Engine.Mixed() = modes.mixed;
      m_Engine.Born() = modes.born;
      m_Engine.Synt() = modes.synt;
      return true;
    }
    default:
      m_Engine.SetSpeaker(commandId - ID_SPEAKER_1 + 1);
      WriteEngineProfileInt(options, "SPEAKER", m_Engine.Speaker());
      return true;
  }
}

// An empty name returns 0 and changes nothing. The current name is a valid request too: the
// dictionaries open again, which is how a new direction or home language takes effect.
int CTrnDoc::SwitchLanguage(const std::string& name, int refreshFonts) {
  if (name.empty()) return 0;
  // Changing fonts can mark the editors as modified, so the marks are kept here and put back near
  // the end.
  const bool sourceModified = m_pSrcEdit && m_pSrcEdit->IsModified();
  const bool targetModified = m_pDstEdit && m_pDstEdit->IsModified();
  m_Engine.Options().fullMorphology =
      GetLanguageIndex(name) < kMorphologyLanguages ? m_tranOptions.morphology : 0;
  // Opening the dictionary set can change the direction; the old value is compared further down.
  const int directionBefore = m_Engine.GetDirection();
  // Emulation stays off while the keyboard languages change, and its former state comes back after
  // that. A return added in between would leave it off.
  const int emulation = EnableKeyboardEmulation(0);

  std::string current;
  m_Engine.GetLanguageName(current);
  const bool languageChanged = current != name;
  if (languageChanged) {
    m_Engine.SetLanguageName(name);
    m_fontForeign = FontFromRecord(m_fonts.FindLogFont(name));
    if (m_pFrame) m_pFrame->ClearParallelLists();
  }
  std::string dataPath;
  // Asked after SetLanguageName, so that the path belongs to the new language.
  m_Engine.GetLanguageDataPath(dataPath);
  m_Engine.OpenDictionarySet(name, dataPath, m_Engine.GetDirectionPreference(), LoadTypeCodes());

  SetKeyboardLanguage(1, m_Engine.GetHomeLanguageIndex());
  SetKeyboardLanguage(0, m_Engine.GetCurrentLanguageIndex());
  if (m_pFrame) m_pFrame->TitleChanged();
  EnableKeyboardEmulation(emulation);

  // A new language's font goes to the foreign side; an unchanged one is
  // only put back on request.
  if (languageChanged || refreshFonts) {
    ApplyFontsToEditors();
    UpdateSentenceViews(0, {});
    if (m_pFrame) m_pFrame->UpdateAllViews();
  }
  if (m_Engine.GetDirection() != directionBefore) {
    // Only a real change of direction moves the keyboard to the other of the two languages; the
    // same preference set again leaves it alone.
    SwitchKeyboardLanguage(IsPrimaryKeyboardLanguage() ? 0 : 1);
    if (m_pFrame) m_pFrame->ClearParallelLists();
  }
  m_Engine.SaveSettings();
  if (m_pFrame) {
    m_pFrame->UpdateLineIndicator(1);
    m_pFrame->UpdateLineIndicator(0);
  }
  if (m_pSrcEdit) m_pSrcEdit->SetModified(sourceModified);
  if (m_pDstEdit) m_pDstEdit->SetModified(targetModified);
  // The editors follow the language (sentence rules, spelling).
  const EditorLanguage language = CurrentLanguage();
  for (CTrnEdit* editor : {static_cast<CTrnEdit*>(m_pSrcEdit), static_cast<CTrnEdit*>(m_pDstEdit)})
    if (editor) editor->SetLanguage(language);
  // Reads the language and direction from the engine, so it has to come after the switch.
  ReopenAutoCorrect();
  return 1;
}
