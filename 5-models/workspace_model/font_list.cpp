/*
 * Keeps the list of named fonts between the engine profile and the program. Load rebuilds the list
 * in a fixed order, Save writes back what it holds, and the two lookups return references into it.
 * The front entry doubles as the answer for an unknown name, so its place matters. A returned
 * reference holds only until the list is reloaded or resized.
 */
#include "5-models/workspace_model/font_list.h"

#include "4-translation/engine/engine_profile.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrSectionFonts = 38;
constexpr int kStrFirstFontKey = 29;
constexpr int kStrDefaultCentralEurope = 39;
constexpr int kStrDefaultWestern = 40;
constexpr int kStrDefaultCyrillic = 3000;
constexpr int kStrSectionLanguages = 10;
constexpr int kStrLanguageKey = 13;
constexpr int kStrFirstLanguageName = 2001;
constexpr int kLanguages = 13;

// Language 3 is Russian; 7 to 9 write Central European letters.
int DefaultTextId(int language) {
  if (language == 3) return kStrDefaultCyrillic;
  if (language >= 7 && language <= 9) return kStrDefaultCentralEurope;
  return kStrDefaultWestern;
}

CFontDef ReadDef(const std::string& section, const std::string& name, int defaultId) {
  CFontDef def;
  def.name = name;
  const std::string fallback = LoadResourceString(defaultId);
  // A failed parse leaves def.font untouched, so the second call fills a record that still has its
  // initial values.
  if (!ParseFontText(EngineProfileString(section, name, fallback), def.font)) ParseFontText(fallback, def.font);
  return def;
}

}  // namespace

void CFontList::Load() {
  defs_.clear();
  const std::string section = LoadResourceString(kStrSectionFonts);
  defs_.push_back(ReadDef(section, LoadResourceString(kStrFirstFontKey), kStrDefaultCentralEurope));
  for (int n = 1; n <= kLanguages; ++n) {
    std::string name = LoadResourceString(kStrFirstLanguageName + n);
    if (name.empty())
      name = EngineProfileString(LoadResourceString(kStrSectionLanguages),
                                 LoadResourceString(kStrLanguageKey) + std::to_string(n));
    // The first number without a name in either place ends the list: with 1, 2 and 4 named, only 1
    // and 2 are read.
    if (name.empty()) break;
    defs_.push_back(ReadDef(section, name, DefaultTextId(n)));
  }
}

void CFontList::Save() const {
  const std::string section = LoadResourceString(kStrSectionFonts);
  for (const CFontDef& def : defs_)
    if (!def.name.empty()) WriteEngineProfileString(section, def.name, FormatFontText(def.font));
}

const FontRecord& CFontList::GetFirstLogFont() const {
  static const FontRecord kNone;
  // The static record lets an empty list return a reference that outlives the call.
  return defs_.empty() ? kNone : defs_.front().font;
}

const FontRecord& CFontList::FindLogFont(const std::string& name) const {
  for (const CFontDef& def : defs_)
    if (def.name == name) return def.font;
  return GetFirstLogFont();
}
