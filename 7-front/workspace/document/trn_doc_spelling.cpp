// The document's spelling check of a pane and the editors' automatic
// correction.
#include <QTextCursor>

#include <algorithm>

#include "2-foundation/code_page.h"
#include "2-foundation/messages.h"
#include "1-platform/ui/notifier.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

constexpr int kStrCheckComplete = 68;
constexpr int kStrContinueFromStart = 70;

// A spelling check over an editor of the window: positions are the
// editor's (paragraph breaks as CR LF), text in the pane's code page.
class EditorSpellTarget : public SpellTarget {
 public:
  explicit EditorSpellTarget(CTrnEdit& editor) : editor_(editor) {}
  std::string Text() override {
    std::string text(editor_.LockText(), editor_.GetCachedTextLength());
    editor_.UnlockText();
    return text;
  }
  void Select(int start, int end) override {
    editor_.SetSel(start, end);
    editor_.ensureCursorVisible();
  }
  void Replace(int start, int end, std::string_view text) override {
    editor_.SetSel(start, end);
    QTextCursor cursor = editor_.textCursor();
    cursor.insertText(QString::fromUtf8(CodePageToUtf8(text, editor_.PaneCodePage())));
    editor_.setTextCursor(cursor);
  }

 private:
  CTrnEdit& editor_;
};

bool HoldsText(const CTrnEdit* editor) { return editor != nullptr && !editor->document()->isEmpty(); }

}  // namespace

bool CTrnDoc::IsSpellCommand(int commandId) {
  switch (commandId) {
    case ID_SPELL_CHECK:
    case ID_SPELL_SOURCE:
    case ID_SPELL_TARGET:
    case ID_SPELL_OPTIONS:
    case ID_AUTOCORRECT_OPTIONS: return true;
    default: return false;
  }
}

bool CTrnDoc::IsSpellCommandEnabled(int commandId) const {
  switch (commandId) {
    case ID_SPELL_CHECK: return HoldsText(ActiveEditor());
    case ID_SPELL_SOURCE: return HoldsText(m_pSrcEdit);
    case ID_SPELL_TARGET: return HoldsText(m_pDstEdit);
    case ID_SPELL_OPTIONS: return m_pSpeller != nullptr;
    case ID_AUTOCORRECT_OPTIONS: return ActiveEditor() != nullptr;
    default: return false;
  }
}

bool CTrnDoc::OnSpellCommand(int commandId) {
  switch (commandId) {
    case ID_SPELL_CHECK: OnSpellCheck(); return true;
    case ID_SPELL_SOURCE:
    case ID_SPELL_TARGET: {
      CTrnEdit* editor = commandId == ID_SPELL_SOURCE ? static_cast<CTrnEdit*>(m_pSrcEdit) : m_pDstEdit;
      if (!HoldsText(editor)) return true;
      if (m_pFrame) m_pFrame->SendCommand(commandId == ID_SPELL_SOURCE ? ID_PANE_SOURCE : ID_PANE_TARGET);
      ActivatePane(editor);
      editor->SetSel(0, 0);
      OnSpellCheck();
      return true;
    }
    case ID_SPELL_OPTIONS:
      if (m_pSpeller) m_pSettingsDialogs->RunSpellOptions(*m_pSpeller);
      return true;
    case ID_AUTOCORRECT_OPTIONS:
      if (CTrnEdit* editor = ActiveEditor()) m_pSettingsDialogs->RunAutoCorrectOptions(*editor);
      return true;
    default: return false;
  }
}

int CTrnDoc::OnSpellCheck() {
  CTrnEdit* editor = ActiveEditor();
  if (!m_pSpeller || !editor) return 0;
  // The foreign language's dictionary in the pane that holds it, else the
  // Czech or Slovak one.
  const int direction = m_Engine.GetDirection();
  const bool home = (m_nActivePane == 1) == (direction != 0);
  const int languageIndex = home ? 0 : m_Engine.GetSpellLanguageIndex();
  if (!m_pSpeller->OpenLanguage(home, languageIndex)) return 0;
  int start = 0, end = 0;
  editor->GetSel(start, end);
  const bool fromCaret = start == end;
  if (fromCaret) {
    editor->LockText();
    end = editor->GetCachedTextLength();
    editor->UnlockText();
  }
  EditorSpellTarget target(*editor);
  TSpellText check(target, *m_pSpeller);
  check.languageIndex = languageIndex;
  int result = check.CheckRange(start, end, m_pSettingsDialogs->SpellDialog());
  // A check from the caret that reached the end has not seen the text
  // before the caret: the user may go on from the beginning, and only a
  // check of the whole text is complete.
  if (result && fromCaret && start > 0) {
    if (CurrentNotifier().ShowMessageBox({LoadResourceString(kStrContinueFromStart), MessageButtons::kYesNo,
                                          MessageIcon::kQuestion}) != MessageResult::kYes) {
      m_pSpeller = std::make_unique<TSpeller>();
      return 0;
    }
    // Corrections after the caret do not move the text before it.
    result = check.CheckRange(0, start, m_pSettingsDialogs->SpellDialog());
  }
  if (result)
    CurrentNotifier().ShowMessageBox(
        {LoadResourceString(kStrCheckComplete), MessageButtons::kOk, MessageIcon::kWarning});
  // Ignored words and change-all pairs last for one check.
  m_pSpeller = std::make_unique<TSpeller>();
  return result;
}

void CTrnDoc::ReopenAutoCorrect() {
  std::string language;
  m_Engine.GetLanguageName(language);
  const int direction = m_Engine.GetDirection() != 0 ? 1 : 0;
  // The Czech or Slovak pane uses the general list.
  if (m_pSrcEdit) m_pSrcEdit->AutoCorrect().Open(direction, language);
  if (m_pDstEdit) m_pDstEdit->AutoCorrect().Open(1 - direction, language);
}
