#pragma once

#include <cstddef>
#include <utility>
#include <string_view>
#include <vector>

class CTrnEngine;

// Hands the sentences of texts about to be translated, each cut apart to the engine's
// parser, which may parse them on other threads while the passes work on
// the earlier ones. Nothing happens when the engine has no parser or its
// analysis is off; the translation is the same either way.
void ParseSentencesAhead(CTrnEngine& engine, const std::vector<std::string_view>& texts);

// Drops what was handed ahead and not yet parsed.
void ForgetSentencesAhead(CTrnEngine& engine);

// The stretch [first, second) of a text to hand to the parser next when the
// translation has reached `reached` and the text before `handed` was handed
// already: about `window` bytes on from where the handing stopped, ending
// at a line end so that no sentence is cut apart. Empty while more than
// half a window is handed and not yet reached, or when all is handed.
std::pair<std::size_t, std::size_t> NextStretchAhead(std::string_view text, std::size_t reached, std::size_t handed,
                                                     std::size_t window);

// Parsing ahead through a text translated sentence by sentence from the
// front (the window's whole-text translation): the next stretch goes to
// the parser whenever the translation comes near the end of what it has.
class TextParsedAhead {
 public:
  explicit TextParsedAhead(std::size_t handed = 0) : handed_(handed) {}
  // `text` is the whole text, the same on every call.
  void Follow(CTrnEngine& engine, std::string_view text, std::size_t reached);

 private:
  std::size_t handed_;
};
