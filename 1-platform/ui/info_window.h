#pragma once

#include <string>

// Where the engine shows its diagnostic text about the sentence being
// translated: the information window. The front implements it with a
// resizable, scrollable and printable window made on first use; without
// one the engine only keeps the text. User-interface thread only; the
// engine does not own it.
class InfoWindow {
 public:
  virtual ~InfoWindow() = default;
  // Shows the text (lines end in LF or CR LF) in place of what it showed;
  // mode 2 shows it in red.
  virtual void SetText(const std::string& text, int mode) = 0;
  // The language pair closes or the engine goes: the window goes too.
  virtual void Close() = 0;
};
