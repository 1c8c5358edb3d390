#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "5-models/dictwin_model/dic_keys.h"

// The dictionary window's word line. The paging keys go to the columns,
// F12 swaps the direction, the Ctrl letters of the window's key table run
// its commands (the line's own Ctrl handling never sees them), and a
// double click looks the word up. Copy, cut and paste are language-aware:
// the text passes through the code page of the line's side, so the
// clipboard (Unicode) gets exactly what the dictionary would, and pasted
// text becomes that code page's characters.
class CEditLine : public QLineEdit {
 public:
  explicit CEditLine(QWidget* parent = nullptr);

  // The code page of the side whose words the line holds ("CP1250" ...).
  void SetCodePage(const char* codePage) { codePage_ = codePage; }
  const char* CodePage() const { return codePage_; }
  // The line's text in its code page, and back.
  std::string WordText() const;
  void SetWordText(const std::string& bytes);

  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();

  std::function<void(ColumnKey, bool)> onColumnKey;  // key, Ctrl held
  std::function<void()> onSwapDirection;
  std::function<void(WordLineCommand)> onCommand;
  std::function<void()> onDoubleClick;
  // Pasted characters the side's code page could not hold (their count).
  std::function<void(int)> onCharactersLost;
  std::function<void()> onFocusIn;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  const char* codePage_ = "CP1250";
};
