#pragma once

#include <QDialog>
#include <QFont>

#include "7-front/dictwin/grammar/draw_wnd.h"

class CFindArrayAll;
class IniProfile;

// The grammar window: the grammar notes, phrases and examples of a word in
// a scrolling view over the dictionary window's all-results list, which the
// dictionary window fills before it opens this. Modal and resizable; its
// place and size are kept in "Screen Layout 3". User-interface thread only.
class CGramDlg : public QDialog {
 public:
  // queryFont and otherFont: the fonts of the query's language and of the
  // other one, with their code pages.
  CGramDlg(CFindArrayAll* results, const QFont& queryFont, const char* queryCodePage, const QFont& otherFont,
           const char* otherCodePage, IniProfile& profile, QWidget* parent = nullptr);

  CDrawWnd* View() const { return view_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void PlaceOnScreen();
  void SavePlacement();

  IniProfile& profile_;
  CDrawWnd* view_ = nullptr;
  bool placed_ = false;
};

// The four fonts of the view from the two given: the height kept at most
// 14 pixels, normal and bold.
CDrawWnd::Fonts GrammarFonts(const QFont& queryFont, const char* queryCodePage, const QFont& otherFont,
                             const char* otherCodePage);
