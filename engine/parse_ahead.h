#pragma once

#include <string_view>
#include <vector>

class CTrnEngine;

// Hands the sentences of texts about to be translated, each cut apart to the engine's
// parser, which may parse them on other threads while the passes work on
// the earlier ones. Nothing happens when the engine has no parser or its
// analysis is off; the translation is the same either way.
void ParseSentencesAhead(CTrnEngine& engine, const std::vector<std::string_view>& texts);
