// The look-ups of the names table ask the sentence driver whether an "'s" is
// a separable possessive. The driver is not linked into these tests: no
// word counts as one here.
#include <string>

#include "passes/sentence_driver.h"

int HasSeparableApostropheS(CTrnEngine*, const std::string&) { return 0; }
