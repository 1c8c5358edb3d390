#pragma once

#include <QDialog>
#include <functional>

#include "7-front/workspace/richedit/editor_view.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

// The find and the replace dialog: modeless, it works on the editor the
// window names at each step (the one that had the focus last). Texts by
// string number.
class CFindReplaceDlg : public QDialog {
 public:
  CFindReplaceDlg(bool replace, std::function<CEditorView*()> target, QWidget* parent);

  bool IsReplace() const { return replace_; }
  // Starts with the text (the selection or the last find).
  void Prefill(const QString& what);
  FindRequest Request() const;

  void FindNext();
  void Replace();
  void ReplaceAll();

 private:
  bool replace_;
  std::function<CEditorView*()> target_;
  QLineEdit* what_;
  QLineEdit* with_ = nullptr;
  QCheckBox* matchCase_;
  QCheckBox* wholeWord_;
  QRadioButton* up_;
};
