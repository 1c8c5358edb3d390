#pragma once

#include <QColor>
#include <QTextEdit>

#include "foundation/format_record.h"

// The rich-text view under both editors: default formats, the background
// of the pane without the focus, one line per wheel notch, word wrap to the
// window and the formatting margins. Paste, printing and the rest come with
// the document commands.
class CEditorView : public QTextEdit {
 public:
  explicit CEditorView(QWidget* parent = nullptr);

  // Mask bold .. face (0xF000001F), automatic colour, 10 points, the face.
  static void BuildDefaultCharFormat(CCharFormat& out, const std::string& face);

  // Gives the whole text the default text (textFormat) or rich character
  // format and the default paragraph format; caret to 0, undo emptied,
  // modified flag cleared.
  void ApplyDefaultFormats(bool textFormat);
  // The whole text has the default text character and paragraph formats.
  bool HasOnlyDefaultFormats() const;

  const CCharFormat& DefaultTextCharFormat() const { return defaultTextCharFormat_; }
  const CCharFormat& DefaultRichCharFormat() const { return defaultRichCharFormat_; }
  const CParaFormat& DefaultParaFormat() const { return defaultParaFormat_; }

  // The colour of the pane while it has no focus: the profile's setting
  // (section string 31, key string 149, "r,g,b"), the window colour when
  // missing or malformed.
  static QColor InactiveColor();
  bool IsFocused() const { return focused_; }
  QColor BackgroundColor() const;

  // Character set of the pane's code page, forced into formats read back.
  int PaneCharSet() const { return paneCharSet_; }
  const char* PaneCodePage() const { return paneCodePage_; }
  void SetPaneLanguage(int languageIndex);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  // Scrolls by whole lines of the text at the top of the view.
  void ScrollLines(int lines);

 private:
  void SetBackground(const QColor& colour);

  bool focused_ = false;
  CParaFormat defaultParaFormat_;
  CCharFormat defaultRichCharFormat_;
  CCharFormat defaultTextCharFormat_;
  int paneCharSet_;
  const char* paneCodePage_;
};
