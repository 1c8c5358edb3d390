#pragma once

#include <string>
#include <vector>

#include "7-front/app/dialogs/help_dialog.h"
#include "5-models/workspace_model/tran_options.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;

// The translation options: check boxes for the option record, the number
// of alternatives (1 to 50) and the preferred entry types. It works on a
// copy; the caller takes Options() and TypeCodes() on OK.
class CTranDlg : public CCSDialog {
 public:
  // The controls by their numbers (101 to 111).
  enum Control {
    kMorphology = 101,
    kCommaEndsSentence,
    kLayout,
    kUntranslatedUpper,
    kAutoInsert,
    kFocusTarget,
    kCapitals,
    kColourUntranslated,
    kTranslateLines,
    kFormatsTravel,
    kSentenceAnalysis,
  };

  CTranDlg(const CTranOptions& options, const std::string& typeCodes, QWidget* parent);

  QCheckBox* Check(int control) const;
  QSpinBox* Alternatives() const { return alternatives_; }
  QListWidget* Types() const { return types_; }
  QString ShownTypeCodes() const;

  // The options and types as the controls hold them.
  CTranOptions Options() const;
  const std::string& TypeCodes() const { return typeCodes_; }

 private:
  void FormatsClicked();
  void TypesChanged();

  CTranOptions options_;
  std::string typeCodes_;
  std::vector<std::string> typeNames_;
  std::vector<QCheckBox*> checks_;
  QSpinBox* alternatives_;
  QListWidget* types_;
  QLabel* codes_;
};
