#pragma once

#include <string>

class CPhraseArray;

// Passes that change the sentence text itself so that the driver can cut it
// into phrases again. Each returns non-zero when it changed a phrase; the
// first two then leave the rebuilt sentence text in `text`.

// Apostrophes used as quotation marks ('hello') become tokens of their own.
int SplitQuotingApostrophes(CPhraseArray& phrases, std::string& text);
// English "has been" where both words translate to nothing becomes "has
// was", so that the next analysis reads a past form.
int RewriteUntranslatedBeen(CPhraseArray& phrases, std::string& text);
// After the restart "was" shows the "been" the user wrote again.
int RestoreBeenForms(CPhraseArray& phrases);

// Participle and adjective translations through the PJS list (pass 0 and
// 1), and in pass 1 also the target structure and the past reading of
// English verbs whose past form is their base form.
int ApplyParticipleAndPastForms(CPhraseArray& phrases, int pass);
