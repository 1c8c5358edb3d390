#pragma once

#include <string>

#include "2-foundation/format_record.h"

// What sentence cutting needs of an editor: its text through the text cache
// and its formats through the format probes. Positions count every
// paragraph break as the two characters CR LF. The source editor implements
// it; tests use a plain buffer.
class CSentenceText {
 public:
  virtual ~CSentenceText() = default;

  // The whole text, NUL-terminated, valid until UnlockText.
  virtual const char* LockText() = 0;
  virtual void UnlockText() = 0;
  virtual int GetCachedTextLength() = 0;

  // Remember and hide the selection; answers the text length that bounds
  // GetFormatAt.
  virtual int SaveAndHideSelection() = 0;
  virtual void RestoreSelection() = 0;
  // The formats at a caret position, which are those of the character
  // before it (of the first character at position 0). The caret at the
  // end reports the last character, so a sentence that ends the text keeps
  // its format. 0 and a cleared record outside [0, saved length] and for
  // an empty text.
  virtual int GetFormatAt(int position, CTextFormat& out) = 0;

  virtual void GetSel(int& start, int& end) = 0;
  virtual void SetSel(int start, int end) = 0;

  // Lines as the editor shows them: the line of a position, the position a
  // line starts at (-1 past the last line) and the number of lines.
  virtual int LineFromChar(int position) = 0;
  virtual int LineIndex(int line) = 0;
  virtual int GetLineCount() = 0;
};
