/*
 * Counts positions by decoding code points and converts a document's text without touching its
 * runs.
 */
#include "5-models/rtf/rtf_document.h"

#include "2-foundation/code_page.h"
#include "2-foundation/utf8.h"

int Utf8Length(std::string_view text) {
  int n = 0;
  for (size_t pos = 0; pos < text.size(); ++n) NextUtf8(text, pos);
  return n;
}

std::string DocumentTextInCodePage(const RtfDocument& document, const char* codePage) {
  return Utf8ToCodePage(document.text, codePage);
}
