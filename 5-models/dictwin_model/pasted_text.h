#pragma once

#include <string>
#include <string_view>

// Text pasted into the dictionary window's word line: the clipboard's
// Unicode (UTF-8 here) in the code page of the line's side. Dashes,
// quotes, the bullet and the euro sign become the code page's own
// characters; typographic signs it lacks become their plain ASCII form;
// line breaks and tabs become spaces. Only a character with neither
// becomes "?", and it is counted, so the window can say so.
struct PastedText {
  std::string bytes;
  int lost = 0;  // characters that became "?"
};
PastedText PastedTextInCodePage(std::string_view utf8, const char* codePage);
