#pragma once

#include "4-translation/phrase/synthesis/model_word_lists.h"

// The engine's number and ending lists as target-word inflection reads
// them: the lists of the engine's look-up sources, on the side of its
// current direction. One instance serves every engine; a closed pair has
// no lists and answers "not loaded".
const ModelWordLists& EngineModelWordLists();
