/*
 * Opens the settings dialogs one at a time, with keyboard emulation off while each is open. Run is
 * the common step: it uses run_ when one is set and exec() otherwise, and answers true on OK. The
 * translation, font and colour dialogs start from the caller's values, which are written back only
 * after OK. The spelling and autocorrect dialogs are given the objects they work on, and only the
 * way they ended is reported.
 */
#include "7-front/app/dialogs/settings_dialogs.h"

#include <QDialog>

#include "7-front/app/dialogs/tran_dlg.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "7-front/proofing/autocorrect_options_dlg.h"
#include "7-front/proofing/spell_dlg.h"
#include "7-front/proofing/spell_options_dlg.h"

namespace {

// The keyboard types the system's letters while a dialog is open.
class KeyboardOff {
 public:
  // What the call returns is handed back by the destructor, so the earlier state returns on every
  // way out, and an emulation that was off stays off.
  KeyboardOff() : previous_(EnableKeyboardEmulation(0)) {}
  ~KeyboardOff() { EnableKeyboardEmulation(previous_); }
  // A copy would restore the state a second time when it is destroyed.
  KeyboardOff(const KeyboardOff&) = delete;
  KeyboardOff& operator=(const KeyboardOff&) = delete;

 private:
  int previous_;
};

}  // namespace

CSettingsDialogs::CSettingsDialogs(QWidget* parent) : parent_(parent) {}

bool CSettingsDialogs::Run(QDialog& dialog) {
  KeyboardOff keyboard;
  return (run_ ? run_(dialog) : dialog.exec()) == QDialog::Accepted;
}

bool CSettingsDialogs::RunTranslationOptions(CTranOptions& options, std::string& typeCodes) {
  CTranDlg dialog(options, typeCodes, parent_);
  if (!Run(dialog)) return false;
  options = dialog.Options();
  typeCodes = dialog.TypeCodes();
  return true;
}

bool CSettingsDialogs::RunFonts(CFontList& fonts, bool& firstChanged, bool& otherChanged) {
  CFontsDlg dialog(fonts, chooseFont_, parent_);
  if (!Run(dialog)) return false;
  fonts = dialog.Fonts();
  firstChanged = dialog.FirstChanged();
  otherChanged = dialog.OtherChanged();
  return true;
}

bool CSettingsDialogs::RunColors(CViewColorSettings& colors, bool& changed) {
  CColorsDlg dialog(colors, chooseColor_, parent_);
  if (!Run(dialog)) return false;
  // Only positions present in both lists are copied, so the settings keep their own number of
  // colours: with 10 here and 8 in the dialog, the last two stay.
  for (size_t i = 0; i < colors.Colors().size() && i < dialog.Colors().size(); ++i)
    colors.Colors()[i] = dialog.Colors()[i];
  changed = dialog.Changed();
  return true;
}

bool CSettingsDialogs::RunTypeColors(CTypeColors& colors, bool& changed) {
  CColorsDlgType dialog(colors, chooseColor_, parent_);
  if (!Run(dialog)) return false;
  dialog.ApplyTo(colors);
  changed = dialog.Changed();
  return true;
}

bool CSettingsDialogs::PickColor(ColorRef& colour) {
  // The chooser is called directly and not through Run, so the emulation has to be switched off
  // here too.
  KeyboardOff keyboard;
  // Without a chooser the answer is false, as if nothing was picked.
  return chooseColor_ && chooseColor_(colour, parent_);
}

bool CSettingsDialogs::SpellDialogRun::Run(TSpellSession& session) {
  TSpellDlg dialog(session, 0, owner_.parent_);
  // Going through the owner's Run gives the spelling dialog the same runner and the same keyboard
  // handling as the others.
  return owner_.Run(dialog);
}

bool CSettingsDialogs::RunSpellOptions(TSpeller& speller) {
  TSpellOptionsDlg dialog(speller, true, parent_);
  return Run(dialog);
}

bool CSettingsDialogs::RunAutoCorrectOptions(CTrnEdit& editor) {
  TAutocorrectOptionsDlg dialog(editor.AutoCorrect(), editor.font(), editor.PaneCodePage(), parent_);
  return Run(dialog);
}
