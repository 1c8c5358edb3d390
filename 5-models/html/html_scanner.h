#pragma once

#include <string>

// Tells markup from readable text in an HTML page read block by block. The
// scanner keeps its state from one block to the next, so a tag or a
// sentence may run across blocks; it writes nothing itself but reports,
// after each call, where in the block the current sentence's text began
// and where the scan stopped, and collects the sentence with its character
// references resolved.
struct CHtmlScanner {
  std::string text;         // the sentence being collected
  std::string translation;  // for the caller: the translation of text
  std::string tagName;      // characters read after the last '<'
  int scriptDepth = 0;      // open SCRIPT or XSCRIPT elements
  int styleDepth = 0;       // open STYLE elements
  int tagNesting = 0;       // '<' not yet closed by '>'
  int readingTagName = 0;   // characters after '<' still go into tagName
  int state = 0;            // 0 outside text, 1 in a tag, 2 in a text run, 3 sentence complete
  // Passing over a tag's attributes (after the blank that ends its name):
  // the quote of the value being passed (0 outside one), and whether the
  // last byte that was no blank was '='. A '>' or '<' inside a quoted value
  // belongs to the value (HTML allows both there), and a block may end in
  // the middle of one.
  bool inAttributes = false;
  char attributeQuote = 0;
  bool afterEquals = false;
  const unsigned char* block = nullptr;  // set by the caller before each call
  int blockLength = 0;
  int textStart = 0;  // result: where the current sentence's text begins; the bytes before are markup
  int textEnd = 0;    // result: the last byte taken (the caller resumes after it)
  // The code page the collected text is in; character references are
  // decoded into it, and one it cannot hold stays a reference.
  const char* codePage = "CP1250";
};

inline constexpr int kHtmlSentenceLimit = 20000;

// Scans blockLength bytes at block until the block ends or a sentence is
// complete (state 3). Always 1.
int ScanHtmlBlock(CHtmlScanner* scanner);
// Rewrite the scanner's text in place: named references of the Latin-1 set
// (without &nbsp;), then numeric ones (decimal or hexadecimal); what is left
// of a reference stands between spaces as a word of its own.
void DecodeNamedEntities(CHtmlScanner* scanner);
void DecodeNumericEntities(CHtmlScanner* scanner);
