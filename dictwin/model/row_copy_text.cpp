/*
 * Trims a row's right end and drops one leading tab.
 */
#include "dictwin/model/row_copy_text.h"

#include "foundation/string_helpers.h"

std::string RowCopyText(std::string text) {
  TrimRight(text);
  if (!text.empty() && text.front() == '\t') text.erase(0, 1);
  return text;
}
