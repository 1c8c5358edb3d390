#pragma once

#include <QColor>
#include <QFontComboBox>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QToolBar>
#include <functional>
#include <vector>

#include "2-foundation/format_record.h"

class CEditorView;
class QComboBox;
class QToolButton;

// Command numbers of the format bar and its colour commands.
inline constexpr int ID_VIEW_FORMATBAR = 32872;
inline constexpr int ID_FONT_NAME = 93;
inline constexpr int ID_FONT_SIZE = 94;
inline constexpr int ID_TEXT_COLOR = 32861;
inline constexpr int ID_TEXT_COLOR_0 = 32875;
inline constexpr int ID_TEXT_COLOR_AUTO = 32891;
inline constexpr int ID_CHAR_BOLD = 32859;
inline constexpr int ID_CHAR_ITALIC = 32860;
inline constexpr int ID_CHAR_UNDERLINE = 32862;
// Paragraph alignment and bullets of the selected paragraphs.
inline constexpr int ID_PARA_LEFT = 32863;
inline constexpr int ID_PARA_RIGHT = 32864;
inline constexpr int ID_PARA_CENTER = 32865;
inline constexpr int ID_INSERT_BULLET = 32892;

// One colour of the colour button's palette; the name is its tooltip.
struct NamedColour {
  int red, green, blue;
  const char* name;
};
inline constexpr int kTextPaletteSize = 40;
extern const NamedColour kTextPalette[kTextPaletteSize];

// The font-name box of the format bar.
class CFontComboBox1 : public QFontComboBox {
 public:
  explicit CFontComboBox1(QWidget* parent = nullptr);
};

// The small colour menu: sixteen colours of the system palette and the
// automatic (window-text) colour, each item's data its command.
class CColorMenu : public QMenu {
 public:
  explicit CColorMenu(QWidget* parent = nullptr);
  // The colour of a command 32875..32891; the window-text colour for the
  // automatic entry and for any other number.
  static QColor GetColor(int commandId);
};

// The format toolbar: font name, font size, bold, italic, underline and
// the text colour of the active editor's selection. It follows the
// selection of the editor that had the focus last and gives the focus back
// to it after every change.
class CFormatBar : public QToolBar {
 public:
  explicit CFormatBar(const QString& title, QWidget* parent = nullptr);

  // The editor the bar works on, or null.
  void SetEditorSource(std::function<CEditorView*()> source) { editorSource_ = std::move(source); }
  // Shows a message of the string table (a bad font size).
  void SetMessageSink(std::function<void(int)> sink) { messageSink_ = std::move(sink); }
  // Asks for another colour, starting from the given one; an invalid
  // colour when cancelled.
  void SetColourPicker(std::function<QColor(const QColor&)> picker) { colourPicker_ = std::move(picker); }

  // Shows the selection's font and size in the boxes: the face only when the
  // whole selection has one face and character set, the size only when it
  // has one size.
  void UpdateFromSelection();

  // Size of the size box's text in twips: -2 for a text that is not a
  // number.
  static int SizeTwips(const QString& text);
  // Selects the font entry of the name: exact, the first entry with that
  // name; otherwise the first that begins with it (both without regard to
  // case). When none is found the box's text becomes the name. Always true.
  static bool SelectFontByName(QComboBox* box, const QString& name, bool exact);

  // Actions of the bar's commands.
  void ApplyFontName();
  void ApplyFontSize();
  // An invalid colour is the automatic colour.
  void ApplyColour(const QColor& colour);
  void ApplyEffect(int commandId);
  // Alignment (32863 left, 32864 right, 32865 centre) or bullets (32892)
  // of the editor's selected paragraphs.
  void ApplyParagraph(int commandId);
  QAction* ParagraphAction(int commandId) const;

  // The colours the editor's text uses: every other position of its first
  // 500 characters, at most ten colours.
  static std::vector<QColor> DocumentColours(CEditorView* editor);

  CFontComboBox1* FontBox() const { return fontBox_; }
  QComboBox* SizeBox() const { return sizeBox_; }
  QToolButton* ColourButton() const { return colourButton_; }
  QMenu* ColourPalette() const { return palette_; }

 private:
  CEditorView* Editor() const;
  void FillSizes(const QString& face);
  void RebuildPalette();
  bool CheckSize(int twips);
  void ApplyToEditor(const CCharFormat& format);
  void BackToEditor();

  std::function<CEditorView*()> editorSource_;
  std::function<void(int)> messageSink_;
  std::function<QColor(const QColor&)> colourPicker_;
  CFontComboBox1* fontBox_ = nullptr;
  QComboBox* sizeBox_ = nullptr;
  QToolButton* colourButton_ = nullptr;
  QMenu* palette_ = nullptr;
  QAction* effects_[3] = {nullptr, nullptr, nullptr};
  QAction* paragraphs_[4] = {nullptr, nullptr, nullptr, nullptr};
  int lastGoodTwips_ = 200;
  bool updating_ = false;
};
