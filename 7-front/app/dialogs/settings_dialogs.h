#pragma once

#include <functional>

#include "7-front/app/dialogs/colors_dlg.h"
#include "7-front/app/dialogs/fonts_dlg.h"
#include "7-front/workspace/document/trn_doc.h"

class QDialog;
class QWidget;

// The document's settings dialogs as the window runs them. How a dialog
// runs (exec by default) and the font and colour choosers can be put in by
// tests, which answer them without a modal dialog.
class CSettingsDialogs : public CTrnDocSettingsDialogs {
 public:
  using DialogRunner = std::function<int(QDialog&)>;

  explicit CSettingsDialogs(QWidget* parent);
  void SetRunner(DialogRunner runner) { run_ = std::move(runner); }
  void SetFontChooser(CFontsDlg::FontChooser chooser) { chooseFont_ = std::move(chooser); }
  void SetColorChooser(CColorsDlg::ColorChooser chooser) { chooseColor_ = std::move(chooser); }

  bool RunTranslationOptions(CTranOptions& options, std::string& typeCodes) override;
  bool RunFonts(CFontList& fonts, bool& firstChanged, bool& otherChanged) override;
  bool RunColors(CViewColorSettings& colors, bool& changed) override;
  bool RunTypeColors(CTypeColors& colors, bool& changed) override;
  bool PickColor(ColorRef& colour) override;
  SpellDialogService* SpellDialog() override { return &spellDialog_; }
  bool RunSpellOptions(TSpeller& speller) override;
  bool RunAutoCorrectOptions(CTrnEdit& editor) override;

 private:
  // The spelling dialog of a check, run as every other dialog here.
  class SpellDialogRun : public SpellDialogService {
   public:
    explicit SpellDialogRun(CSettingsDialogs& owner) : owner_(owner) {}
    bool Run(TSpellSession& session) override;

   private:
    CSettingsDialogs& owner_;
  };

  bool Run(QDialog& dialog);

  QWidget* parent_;
  DialogRunner run_;
  CFontsDlg::FontChooser chooseFont_ = &CFontsDlg::ChooseWithFontDialog;
  CColorsDlg::ColorChooser chooseColor_ = &CColorsDlg::ChooseWithColorDialog;
  SpellDialogRun spellDialog_{*this};
};
