// The document's edit commands, settings dialogs, colour keys and option
// toggles.
#include <QApplication>
#include <QPalette>
#include <QTextCursor>

#include "4-translation/engine/engine_profile.h"
#include "5-models/dictwin_model/rec_array.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/document/settings_fonts.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

constexpr int kStrSectionColors = 31;

// The colour commands: the key of each (a string number) and its default.
struct ColorKey {
  // The menu command and the string number under which its colour is stored are separate numbers:
  // command 32828 leads to key 61231, for example.
  int command;
  int keyId;
};
constexpr ColorKey kColorKeys[] = {
    {ID_COLOR_61231, 61231}, {ID_COLOR_149, 149},     {ID_COLOR_147, 147},
    {ID_COLOR_61255, 61255}, {ID_COLOR_61256, 61256}, {ID_COLOR_61232, 61232},
};

// The result points into the constant table, so it stays valid; null means the command is not a
// colour command, which IsOptionCommand uses as its membership test.
const ColorKey* FindColorKey(int command) {
  for (const ColorKey& key : kColorKeys)
    if (key.command == command) return &key;
  return nullptr;
}

// The palette is read on every call, so a default follows the application's current palette. Keys
// 61255 and 61256 have no case of their own and fall through to white.
ColorRef DefaultColour(int keyId) {
  const QPalette palette = QApplication::palette();
  switch (keyId) {
    case 61231: return RefFromColor(palette.color(QPalette::Highlight));
    case 149: return RefFromColor(palette.color(QPalette::Base));
    case 147: return 0xFF00FF;  // magenta
    case 61232: return RefFromColor(palette.color(QPalette::HighlightedText));
    default: return 0xFFFFFF;  // white
  }
}

}  // namespace

// OnOptionCommand turns away whatever this rejects, so a new case in its switch stays unreachable
// until the command is listed here or belongs to the colour, toggle or spelling commands.
bool CTrnDoc::IsOptionCommand(int commandId) {
  switch (commandId) {
    case ID_SELECT_ALL_ACTIVE:
    case ID_CARET_TO_START:
    case ID_CARET_TO_END:
    case ID_WRAP:
    case ID_TRANSLATION_OPTIONS:
    case ID_FONTS:
    case ID_COLORS:
    case ID_COLORS_TYPES:
    case ID_AUTO_INSERT:
    case ID_NO_SYNTHESIS:
    case ID_RELOAD_CORRECTIONS:
    case ID_SAVE_CORRECTIONS: return true;
    default:
      return FindColorKey(commandId) != nullptr || CDocToggles::Find(commandId) != nullptr ||
             IsSpellCommand(commandId);
  }
}

bool CTrnDoc::IsOptionCommandEnabled(int commandId) const {
  switch (commandId) {
    case ID_SELECT_ALL_ACTIVE: {
      const CTrnEdit* editor = ActiveEditor();
      return editor != nullptr && !editor->document()->isEmpty();
    }
    case ID_SEARCHON:
      // The list searches are off for the pair: the toggle has no meaning.
      return m_Engine.SearchOn() != 0;
    // A running translation plays no part for the commands answered by IsOptionCommand; handlers
    // such as OnFonts return without effect while m_bBusy is set.
    default: return IsSpellCommand(commandId) ? IsSpellCommandEnabled(commandId) : IsOptionCommand(commandId);
  }
}

bool CTrnDoc::IsOptionChecked(int commandId) const {
  switch (commandId) {
    case ID_WRAP: return EngineProfileInt("Tools", "Wrap", 0) != 0;
    case ID_AUTO_INSERT: return m_Engine.Options().translateOptionC != 0;
    case ID_SPELLDIC: return m_Engine.SpellDic() != 0;
    // Both conditions must hold: when the engine has searches off, the item shows no check mark
    // even if the toggle itself is stored as on.
    case ID_SEARCHON: return m_Engine.SearchOn() != 0 && m_toggles.Value(ID_SEARCHON) != 0;
    default: return m_toggles.IsChecked(commandId);
  }
}

// True means the command was handled here, not that something changed: a font command during a
// translation or a cancelled dialog still gives true.
bool CTrnDoc::OnOptionCommand(int commandId) {
  if (!IsOptionCommand(commandId)) return false;
  if (IsSpellCommand(commandId)) return OnSpellCommand(commandId);
  CTrnEdit* editors[2] = {m_pSrcEdit, m_pDstEdit};
  switch (commandId) {
    case ID_SELECT_ALL_ACTIVE:
      if (CTrnEdit* editor = ActiveEditor()) editor->selectAll();
      return true;
    case ID_CARET_TO_START:
    case ID_CARET_TO_END:
      // These commands move the caret in both panes, whichever is active, and either editor may be
      // null. textCursor() hands out a copy, so the move takes effect only through setTextCursor,
      // and it drops any selection.
      for (CTrnEdit* editor : editors) {
        if (!editor) continue;
        QTextCursor cursor = editor->textCursor();
        cursor.movePosition(commandId == ID_CARET_TO_START ? QTextCursor::Start : QTextCursor::End);
        editor->setTextCursor(cursor);
      }
      return true;
    case ID_WRAP:
      // The target first, then the source, as the panes are laid out anew.
      for (CTrnEdit* editor : {static_cast<CTrnEdit*>(m_pDstEdit), static_cast<CTrnEdit*>(m_pSrcEdit)})
        if (editor) editor->setLineWrapMode(QTextEdit::WidgetWidth);
      return true;
    case ID_TRANSLATION_OPTIONS: OnTranslationOptions(); return true;
    case ID_FONTS: OnFonts(); return true;
    case ID_COLORS: OnColors(); return true;
    case ID_COLORS_TYPES: OnColorsTypes(); return true;
    case ID_AUTO_INSERT:
      if (m_bBusy) return true;
      // The option is held twice, in the engine and in the record the options dialog edits. Each
      // copy is flipped from its own value, so the two must agree beforehand to agree afterwards.
      m_Engine.Options().translateOptionC = m_Engine.Options().translateOptionC ? 0 : 1;
      m_tranOptions.autoInsert = m_tranOptions.autoInsert ? 0 : 1;
      return true;
    case ID_NO_SYNTHESIS: m_Engine.SetNoSynthesis(m_Engine.Options().keepForms ? 0 : 1); return true;
    case ID_RELOAD_CORRECTIONS: m_Engine.ReloadCorrections(); return true;
    case ID_SAVE_CORRECTIONS: m_Engine.SaveCorGrmLists(); return true;
    case ID_SPELLDIC:
      // The new state comes from the engine's current value, not from the stored toggle: with
      // SpellDic() at 1 the toggle becomes 0, and that 0 is then handed to the engine.
      m_toggles.Set(ID_SPELLDIC, m_Engine.SpellDic() ? 0 : 1);
      m_Engine.SetSpellDic(m_toggles.Value(ID_SPELLDIC));
      return true;
    case ID_SEARCHON:
      // With searches off in the engine the command is consumed and the toggle keeps its value,
      // matching the disabled menu item.
      if (m_Engine.SearchOn() == 0) return true;
      m_toggles.Toggle(ID_SEARCHON);
      // The stored list-search rows were gathered under the other setting:
      // the next list search reads the dictionary again.
      g_LastListSearch[0].clear();
      m_Engine.LoadSearchOptions();
      return true;
    case ID_CHECKTYPE:
      if (!m_bBusy) m_toggles.Toggle(ID_CHECKTYPE);
      return true;
    default: break;
  }
  if (const ColorKey* key = FindColorKey(commandId)) {
    if (m_bBusy) return true;
    // Type colours would hide the selection colour being chosen.
    if (commandId == ID_COLOR_61232) m_toggles.Set(ID_CHECKTYPE, 0);
    PickProfileColor(key->keyId, DefaultColour(key->keyId));
    return true;
  }
  // Only commands from the toggle table get this far, since the check at the top, the switch and
  // the colour lookup have dealt with the others.
  return m_toggles.Toggle(commandId);
}

void CTrnDoc::PickProfileColor(int keyId, ColorRef defaultColour) {
  const std::string section = LoadResourceString(kStrSectionColors);
  const std::string key = LoadResourceString(keyId);
  // Without a key name there is nothing to store the colour under, so the dialog is not opened at
  // all.
  if (key.empty()) return;
  ColorRef colour = ReadProfileColor(section, key, defaultColour);
  if (!m_pSettingsDialogs->PickColor(colour)) return;
  // The readers take the colour up when they next read the settings.
  WriteProfileColor(section, key, colour);
}

void CTrnDoc::OnTranslationOptions() {
  if (m_bBusy) return;
  // The record is refreshed from the engine first, so the dialog starts from the options in force,
  // including those changed by menu commands.
  ReadOptionsFromEngine(m_Engine, m_tranOptions);
  std::string typeCodes = LoadTypeCodes();
  if (!m_pSettingsDialogs->RunTranslationOptions(m_tranOptions, typeCodes)) return;
  m_tranOptions.SaveDialogKeys(typeCodes);
  m_Engine.ApplyAnalysisSetting();
  // The result says which follow-up work is needed, so the morphology is reloaded and the view
  // refreshed only when an option touching them changed.
  const OptionsApplied applied = ApplyOptionsToEngine(m_tranOptions, m_Engine, OptionsCopy::kDialog);
  m_Engine.SetSubjectCodes(typeCodes);
  if (applied.morphologyChanged) m_Engine.LoadMorphology();
  const EditorLanguage language = CurrentLanguage();
  for (CTrnEdit* editor : {static_cast<CTrnEdit*>(m_pSrcEdit), static_cast<CTrnEdit*>(m_pDstEdit)})
    if (editor) editor->SetLanguage(language);
  if (applied.layoutChanged) Refresh();
}

void CTrnDoc::OnFonts() {
  if (m_bBusy) return;
  // Applying a font can count as an edit of the text. The flags are taken before and put back at
  // the end, so a font change alone does not make a document look unsaved.
  const bool sourceModified = m_pSrcEdit && m_pSrcEdit->IsModified();
  const bool targetModified = m_pDstEdit && m_pDstEdit->IsModified();
  bool firstChanged = false, otherChanged = false;
  if (!m_pSettingsDialogs->RunFonts(m_fonts, firstChanged, otherChanged)) return;
  if (firstChanged) m_fontCzech = FontFromRecord(m_fonts.GetFirstLogFont());
  if (otherChanged) {
    // The foreign font is kept per language, so the record is looked up by the engine's current
    // language name; the Czech font is always the first record.
    std::string language;
    m_Engine.GetLanguageName(language);
    m_fontForeign = FontFromRecord(m_fonts.FindLogFont(language));
  }
  if (firstChanged || otherChanged) {
    ApplyFontsToEditors();
    UpdateSentenceViews(0, {});
    if (m_pFrame) m_pFrame->UpdateAllViews();
  }
  if (m_pSrcEdit) m_pSrcEdit->SetModified(sourceModified);
  if (m_pDstEdit) m_pDstEdit->SetModified(targetModified);
}

// Which font a pane gets depends on the direction: at direction 0 the source takes m_fontForeign
// and the target m_fontCzech, otherwise the reverse. Both members must hold their new fonts before
// this runs.
void CTrnDoc::ApplyFontsToEditors() {
  if (m_pSrcEdit) {
    m_pSrcEdit->ApplyFont(&SourceLanguageFont(), false, true);
    m_pSrcEdit->ApplyFontAtEnds(&SourceLanguageFont(), false, true);
  }
  if (m_pDstEdit) {
    m_pDstEdit->ApplyFont(&TargetLanguageFont(), false, true);
    m_pDstEdit->ApplyFontAtEnds(&TargetLanguageFont(), false, true);
  }
}

void CTrnDoc::OnColors() {
  if (m_bBusy) return;
  bool changed = false;
  if (!m_pSettingsDialogs->RunColors(m_viewColors, changed)) return;
  if (changed) {
    s_ViewColors colours;
    std::copy(m_viewColors.Colors().begin(), m_viewColors.Colors().end(), colours.colors.begin());
    m_Engine.SetColors(colours);
  }
  // The views are redrawn after every OK, even when no colour changed; only the hand-over to the
  // engine depends on the flag.
  UpdateSentenceViews(0, {});
  if (m_pFrame) m_pFrame->UpdateAllViews();
}

void CTrnDoc::OnColorsTypes() {
  if (m_bBusy) return;
  bool changed = false;
  // The colours are edited in place and saved on every OK, whatever the flag says; a cancel writes
  // nothing.
  if (m_pSettingsDialogs->RunTypeColors(m_typeColors, changed)) m_typeColors.SaveColors();
}
