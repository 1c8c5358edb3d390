#pragma once

#include <string>
#include <vector>

#include "5-models/workspace_model/font_def.h"

// The fonts of the languages as the settings keep them: first the font of
// Czech or Slovak (key string 29), then one per language name (strings 2002
// onward, or the names of section string 10 under key string 13 + n), all in
// section string 38. The document reads them when it is made and writes
// them back when it goes; the fonts dialog edits them in place.
class CFontList {
 public:
  // Reads the list from the settings; a text that does not parse takes the
  // default text.
  void Load();
  // Writes every font under its name.
  void Save() const;

  const FontRecord& GetFirstLogFont() const;
  // The font of the definition with exactly that name; the first one's when
  // none has it.
  const FontRecord& FindLogFont(const std::string& name) const;

  std::vector<CFontDef>& Defs() { return defs_; }
  const std::vector<CFontDef>& Defs() const { return defs_; }

 private:
  std::vector<CFontDef> defs_;
};
