#pragma once

#include <QFont>
#include <functional>

#include "7-front/app/dialogs/help_dialog.h"
#include "5-models/workspace_model/font_list.h"

class QFontDialog;
class QListWidget;

// The fonts of the languages: a list of the names, and Change, which lets
// the user choose the selected one's font. It works on a copy of the list;
// the caller takes the copy on OK.
class CFontsDlg : public CCSDialog {
 public:
  // Asks for a font, starting with the one given; true on OK.
  using FontChooser = std::function<bool(QFont& font, QWidget* parent)>;
  static bool ChooseWithFontDialog(QFont& font, QWidget* parent);
  // The font named by its family's own style of the same slant and weight,
  // so that the font dialog preselects that style.
  static QFont WithStyleName(const QFont& font);
  // The framework's font dialog set up to start with the font.
  static void PrepareFontDialog(QFontDialog& dialog, const QFont& font);

  CFontsDlg(const CFontList& fonts, FontChooser chooser, QWidget* parent);

  // The Change button: the selected definition gets the chosen font.
  void ChangeSelected();
  QListWidget* List() const { return list_; }
  const CFontList& Fonts() const { return fonts_; }
  // Whether the first font (Czech or Slovak), and whether another, changed.
  bool FirstChanged() const { return firstChanged_; }
  bool OtherChanged() const { return otherChanged_; }

 private:
  CFontList fonts_;
  FontChooser chooser_;
  QListWidget* list_;
  bool firstChanged_ = false;
  bool otherChanged_ = false;
};
