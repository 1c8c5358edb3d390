#include "7-front/app/base/settings_strings.h"

#include <algorithm>

#include "7-front/app/base/app_profile.h"
#include "2-foundation/string_table.h"

std::vector<int> SettingsStringIds() {
  std::vector<int> ids = {
      10,    11,  13,   28,    30, 32, 45, 96,  // sections and keys of the engine and the options
      17,    109, 1006, 61263,                  // index extension, data-folder variable, list files
      61221,                                    // the entry-type key of the options
      31,    38,  132,  147,   149,             // colour, font and entry-type sections, colour keys
      33,    133, 134,                          // the dictionary window's section and keys
      61231, 61232, 61255, 61256,               // the dictionary window's colour keys
  };
  for (int id = 80; id <= 86; ++id) ids.push_back(id);      // colour keys
  for (int id = 2101; id <= 2115; ++id) ids.push_back(id);  // dictionary files
  for (int id = 2400; id <= 2414; ++id) ids.push_back(id);  // morphology files
  return ids;
}

int LoadAlternativesCount() {
  constexpr int kStrSectionTranslation = 32;
  constexpr int kStrKeyAlternatives = 45;
  const int stored =
      AppProfileInt(LoadResourceString(kStrSectionTranslation), LoadResourceString(kStrKeyAlternatives), 3);
  return std::clamp(stored, 1, 50);
}
