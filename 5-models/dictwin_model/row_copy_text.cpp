/*
 * Prepares a row's text for copying; at most one leading TAB goes.
 */
#include "5-models/dictwin_model/row_copy_text.h"

#include "2-foundation/string_helpers.h"

std::string RowCopyText(std::string text) {
  TrimRight(text);
  if (!text.empty() && text.front() == '\t') text.erase(0, 1);
  return text;
}
