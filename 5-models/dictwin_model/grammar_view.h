#pragma once

#include <array>
#include <string_view>

#include "5-models/dictwin_model/find_array.h"
#include "5-models/dictwin_model/search_text_layout.h"
#include "2-foundation/string_helpers.h"

class CMoreWrd;
class IniProfile;

// The grammar view's colours, section "COLORS" of the settings, each as
// "r,g,b" text.
struct GrammarColours {
  ColorRef syn = 0x008000;           // hits inside phrases and examples
  std::array<ColorRef, 5> sentence{0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0};
  ColorRef background = 0xFFFFFF;
  ColorRef text1 = 0x000000;         // ordinary text
  ColorRef word = 0x0000FF;          // the searched word (red)
  ColorRef text2 = 0xFF0000;         // translations (blue)
  ColorRef Of(SearchColour role) const;
};

// Reads the colours; text that would vanish into the background brings the
// four main colours back to their defaults.
GrammarColours LoadGrammarColours(const IniProfile& profile);

// What the last build left for the drawing: colours and direction.
struct GrammarViewSettings {
  GrammarColours colours;
  SearchViewState view;
};
GrammarViewSettings& CurrentGrammarView();

// Fills the all-results list with the grammar notes of the query's words
// and of the whole query, then its phrases and examples: from the corpus
// tables when they are open, else from the example files. True when the
// list holds anything afterwards.
bool BuildGrammarView(CFindArrayAll& all, CMoreWrd* phrases, CSearchBuffer* buffer, int direction,
                      std::string_view languageName, std::string_view query, int searchFlags,
                      const IniProfile& profile);
