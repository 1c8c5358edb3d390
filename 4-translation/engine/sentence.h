#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "1-platform/ui/geometry.h"

class CFormatArray;
class CTrnEngine;
class Painter;
class TextMeasurer;

// One column of the middle pane: a phrase of the sentence with its texts as
// rows (row 0 the source, row 1 the translation shown, then the other
// alternatives; at most g_nMaxVariants rows), the white space around it,
// the source format run that holds it and its untranslated flag.
class CToken {
 public:
  std::vector<std::string> rows;
  UiRect rect;  // set by the layout
  std::string spaceBefore;
  std::string spaceAfter;
  int run = -1;
  int16_t untranslated = 0;
  int16_t reserved = 0;

  int GetSize() const { return static_cast<int>(rows.size()); }
  void Add(std::string text) { rows.push_back(std::move(text)); }
  // Removes the rows, empties both spaces and the rectangle; run and the
  // flags stay.
  void Reset();

  // Places the token after the position (or at the start of the next line
  // when it does not fit) and adds old and new rectangle to the area to
  // repaint when it moved. With the option only rows 0 and 1 set the width.
  void Layout(TextMeasurer& measurer, UiRect& repaint, const UiRect& position, int option);
  // Colours: texts of row 0, row 1, the alternatives; backgrounds of the
  // same; the pane's background.
  void Draw(Painter& painter, const std::array<uint32_t, 7>& colours, int option, int rowHeight) const;
};

// The sentence last translated as the middle pane shows it, with the
// current cell. The engine owns one and rebuilds it after each sentence and
// each edit. User-interface thread only.
class CSentence {
 public:
  int currentRow = -1;           // row of the current cell; -1 none
  int current = -1;              // index of the current token; -1 none
  int changed = 0;               // 1 once a token was added or a row changed
  std::vector<int> blockStarts;  // tokens that begin a new block
  UiRect extent;                 // all token rectangles after the last layout

  int GetSize() const { return static_cast<int>(tokens_.size()); }
  // Checked access: std::out_of_range outside 0..size-1.
  CToken& GetAt(int i) { return tokens_.at(static_cast<size_t>(i)); }
  const CToken& GetAt(int i) const { return tokens_.at(static_cast<size_t>(i)); }
  bool HasToken(int i) const { return i >= 0 && i < GetSize(); }

  void RemoveAll();
  void AddToken(const CToken& token);

  // The translated text with its target format runs (flags bit 1), the
  // untranslated words coloured when asked.
  void BuildText(std::string& out, const CFormatArray* sourceRuns, CFormatArray* targetRuns, int flags,
                 int colour, int clear) const;
  // The translated text of a plain text; character references of the
  // source are written as characters.
  void BuildPlainText(std::string& out, const CFormatArray* sourceRuns, CFormatArray* targetRuns, int flags,
                      int colour, int clear) const;
  // The source sentence, for the parser. With the capital check, capitals
  // and title case in row 0 of the tokens are first brought to the case
  // the words have in running text. 1 with the capital check, else -1.
  short BuildSourceText(CTrnEngine* engine, std::string& out, const CFormatArray* sourceRuns,
                        CFormatArray* targetRuns, int flags, int colour, int clear, int capitalCheck);

  // g_nMaxVariants times the taller of "AAA" in the two fonts.
  static int LineHeight(TextMeasurer& measurer);
  // Row height of the last layout (0 before any).
  int RowHeight() const;
  void Layout(TextMeasurer& measurer, UiRect& repaint, int option);
  void Draw(Painter& painter, const std::array<uint32_t, 7>& colours, int option) const;
  // The token and row at the point; -1 and -1 outside every token.
  void HitTest(UiPoint point, int& row, int& token) const;
  // Makes the cell current when the token exists; a row beyond the token's
  // rows is held to its last row, a negative one is refused.
  void SetCurrent(int row, int token);
  // Moves the current cell (see the middle pane's keys); returns the
  // current token.
  int MoveCursor(int tokenMove, int rowMove);

 private:
  enum class Assembly { kFormatted, kPlain, kSource };
  void Assemble(Assembly kind, CTrnEngine* engine, std::string& out, const CFormatArray* sourceRuns,
                CFormatArray* targetRuns, int flags, int colour, int clear) const;
  void NormalizeCapitals(CTrnEngine* engine);

  std::vector<CToken> tokens_;
  int lineHeight_ = 0;
};

// The colour of untranslated words: the "NoTranslated" setting of section
// "Colors" as "r,g,b"; magenta when missing or unreadable.
uint32_t GetNoTranslatedColor();
