// The main window's commands of file translation and of the keyboard.
#include "7-front/app/dialogs/html_transl_dlg.h"
#include "7-front/app/dialogs/keyboard_settings_dlg.h"
#include "7-front/app/frame/main_frame.h"
#include "5-models/html/file_translation.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "7-front/workspace/document/trn_doc.h"

void CMainFrame::TranslateFiles() {
  // Paths are typed in the dialog as the system's keyboard gives them.
  const int emulation = EnableKeyboardEmulation(0);
  std::unique_ptr<EngineTextTranslator> translator;
  if (trnDoc_) translator = std::make_unique<EngineTextTranslator>(trnDoc_->Engine());
  CHtmlTranslDlg dialog(this, translator.get());
  if (runDialog_) runDialog_(dialog);
  else dialog.exec();
  EnableKeyboardEmulation(emulation);
}

void CMainFrame::EditKeyboardSettings() {
  if (g_pKbd == nullptr) return;
  CSetup2Dlg dialog(this, *g_pKbd);
  dialog.SetRunner(runDialog_);
  const int answer = runDialog_ ? runDialog_(dialog) : dialog.exec();
  if (answer == QDialog::Accepted) g_pKbd->ApplySettings(dialog.Chosen());
  else g_pKbd->SaveSettings();
  UpdateKeyboardIndicator();
}
