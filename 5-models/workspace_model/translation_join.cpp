/*
 * Chooses the separator from the single characters around the join.
 */
#include "5-models/workspace_model/translation_join.h"

namespace {

// NUL stands for "no character there".
bool BlankOrNothing(char c) { return c == '\0' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string TranslationJoin(char targetBefore, char translationFirst, char sourceBefore) {
  // Tested first, so an empty target gets no paragraph break even when the source sentence opens
  // the text.
  if (BlankOrNothing(targetBefore) || BlankOrNothing(translationFirst)) return {};
  if (sourceBefore == '\0' || sourceBefore == '\r' || sourceBefore == '\n') return "\r\n";
  return " ";
}
