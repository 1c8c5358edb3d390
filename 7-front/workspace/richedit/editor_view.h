#pragma once

#include <QColor>
#include <QTextEdit>
#include <functional>
#include <string>

#include "2-foundation/format_record.h"

class QMenu;
class QMimeData;
class QPagedPaintDevice;

// The program's own rich text on the clipboard (RTF of its writer).
inline constexpr char kOwnRichTextMime[] = "application/x-zylan32-rtf";

// How a find goes: the text, match case, whole words, down or up.
struct FindRequest {
  QString what;
  bool matchCase = false;
  bool wholeWord = false;
  bool down = true;
};

// The rich-text view under both editors: default formats, the background
// of the pane without the focus, one line per wheel notch, word wrap to the
// window and the formatting margins, paste that turns copied web pages into
// rich text, find and replace, printing and the context menu.
class CEditorView : public QTextEdit {
 public:
  explicit CEditorView(QWidget* parent = nullptr);

  // Paste (editor_view_paste.cpp). HTML becomes rich text through the
  // program's own conversion where the paste rules choose it, else the
  // program's own rich text, rich text of others or plain text goes in; the
  // clipboard stays as it was.
  void PasteFromMimeData(const QMimeData* source);
  // Puts rich text (RTF) at the caret, replacing the selection; false when
  // it is no RTF.
  bool InsertRichText(const std::string& rtf);

  // Find and replace (editor_view_find.cpp). From the selection in the
  // request's direction, once around the text; a miss is reported (a beep
  // and message 139). True when found (and selected).
  bool FindText(const FindRequest& request);
  // Replaces the selection when it is the text sought, then finds the next.
  bool ReplaceSelection(const FindRequest& request, const QString& with);
  // Every match from the start; the number replaced (a miss is reported).
  int ReplaceAll(const FindRequest& request, const QString& with);
  // The last find of any pane, for the repeat command.
  static const FindRequest* LastFind();
  // A beep and message 139.
  static void OnTextNotFound(const QString& what);

  // Printing (editor_print.cpp): the page margins in twips (half of the
  // application's at the left, top and right, a third at the bottom), and
  // the text laid out on the device's pages.
  void SetPageMargins(int left, int top, int right, int bottom);
  // Prints on the device's pages; with guides the margins show as dotted
  // lines (the preview). The number of pages printed.
  int PrintTo(QPagedPaintDevice& device, bool guides) const;

  // The context menu's maker (the main window's); without one the editor's
  // standard menu shows.
  using ContextMenuMaker = std::function<QMenu*(CEditorView*)>;
  static void SetContextMenuMaker(ContextMenuMaker maker);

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

  // Paragraphs of the selection (commands 32863 left, 32864 right, 32865
  // centre, 32892 bullets): the alignment (PFA_LEFT, PFA_RIGHT,
  // PFA_CENTER), and bullets on for all of them unless all have them, then
  // off for all. The formats go into the saved rich text.
  void SetParagraphAlignment(int alignment);
  void ToggleBullets();
  // The selection's alignment, 0 when its paragraphs differ; whether every
  // one of them has bullets.
  int SelectionAlignment() const;
  bool SelectionHasBullets() const;

  // Character set of the pane's code page, forced into formats read back.
  int PaneCharSet() const { return paneCharSet_; }
  const char* PaneCodePage() const { return paneCodePage_; }
  void SetPaneLanguage(int languageIndex);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

  // Scrolls by whole lines of the text at the top of the view.
  void ScrollLines(int lines);

 private:
  void SetBackground(const QColor& colour);

  void ShowContextMenu(const QPoint& globalPos);

  bool focused_ = false;
  int pageMargins_[4] = {900, 720, 900, 480};
  CParaFormat defaultParaFormat_;
  CCharFormat defaultRichCharFormat_;
  CCharFormat defaultTextCharFormat_;
  int paneCharSet_;
  const char* paneCodePage_;
};
