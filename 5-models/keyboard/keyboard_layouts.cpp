/*
 * Loads and saves the system layout chosen for each language and turns layout identifiers into
 * readable names. The settings section, its keys and the layout names come from the string table,
 * so stored entries are found only under the same strings they were written with.
 * LoadKeyboardSettings builds the list in a fixed order, and KeyboardForLanguage depends on that
 * order.
 */
#include "5-models/keyboard/keyboard_layouts.h"

#include <algorithm>
#include <cstdio>

#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrDescriptionStart = 3002;
constexpr int kStrDescriptionMiddle = 3003;

std::string SectionName() { return LoadResourceString(kStrKeyboardSection); }

}  // namespace

const std::vector<int>& LayoutLanguageIds() {
  // The order ties each identifier to its name string: 1033 stands at position 32 and is named by
  // string 7032. Inserting or moving an entry shifts the names of those after it. The values are
  // not sorted, so LayoutNamePosition searches linearly.
  static const std::vector<int> ids = {
      0,     1024,  1025,  2049,  3073,  4097,  5121,  6145,  7169,  8193,  9217,  10241, 11265, 12289, 13313,
      14337, 15361, 16385, 1026,  1027,  1028,  2052,  3076,  4100,  1029,  1030,  1031,  2055,  3079,  4103,
      5127,  1032,  1033,  2057,  3081,  4105,  5129,  6153,  7177,  8201,  9225,  10249, 11273, 1034,  2058,
      3082,  4106,  5130,  6154,  7178,  8202,  9226,  10250, 11274, 12298, 13322, 14346, 15370, 16394, 17418,
      18442, 19466, 20490, 1035,  1036,  2060,  3084,  4108,  5132,  1037,  1038,  1039,  1040,  2064,  1041,
      1042,  2066,  1043,  2067,  1044,  2068,  1045,  1046,  2070,  1048,  1049,  1050,  2074,  3098,  1051,
      1052,  1053,  2077,  1054,  1055,  1057,  1058,  1059,  1060,  1061,  1062,  1063,  1065,  1066,  1069,
      1078,  1080};
  return ids;
}

int LayoutNamePosition(int languageId) {
  const std::vector<int>& ids = LayoutLanguageIds();
  const auto found = std::find(ids.begin(), ids.end(), languageId);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

std::string LayoutName(int languageId) {
  const int position = LayoutNamePosition(languageId);
  if (position >= 0) {
    std::string name = LoadResourceString(kStrLayoutNames + position);
    if (!name.empty()) return name;
  }
  // Sixteen characters hold the eight hexadecimal digits of a 32-bit value and the terminator.
  // Identifier 1077, which the table lacks, becomes "435".
  char hex[16];
  std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(languageId));
  return hex;
}

CKeyboards LoadKeyboardSettings(const std::string& settingsPath) {
  CKeyboards list;
  if (settingsPath.empty()) return list;
  IniProfile& file = SharedProfile(settingsPath);
  const std::string section = SectionName();
  list.push_back({0, file.GetProfileInt(section, LoadResourceString(kStrLanguageNames), -1)});
  for (int id = kStrLanguageNames + 2; id <= kStrLanguageNames + 14; ++id) {
    const std::string name = LoadResourceString(id);
    // A language with an empty name still gets an entry, because KeyboardForLanguage looks entries
    // up by position. String 2001 is skipped, so string 2002 becomes entry 1 and string 2014 entry
    // 13.
    list.push_back({GetLanguageIndex(name), name.empty() ? -1 : file.GetProfileInt(section, name, -1)});
  }
  return list;
}

bool SaveKeyboardSettings(const std::string& settingsPath, const CKeyboards& list) {
  if (settingsPath.empty()) return false;
  IniProfile& file = SharedProfile(settingsPath);
  const std::string section = SectionName();
  bool ok = true;
  for (const s_key& entry : list) {
    const std::string name = LoadResourceString(kStrLanguageNames + entry.language);
    if (!name.empty()) ok = file.WriteProfileInt(section, name, entry.keyboard) && ok;
  }
  return ok;
}

int KeyboardForLanguage(const CKeyboards& list, int languageIndex) {
  // Closes the gap left by the skipped string: index 2 reads entry 1 and index 8 reads entry 7.
  // Index 1 also reads entry 1.
  const int entry = languageIndex > 1 ? languageIndex - 1 : languageIndex;
  if (entry < 0 || entry >= static_cast<int>(list.size())) return -1;
  return list[static_cast<size_t>(entry)].keyboard;
}

std::string LayoutDescription(const std::string& languageName, const std::string& layoutName) {
  std::string language = languageName;
  // The cast to unsigned char keeps letters above 127 from turning negative where char is signed.
  if (!language.empty()) language[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(language[0])));
  return LoadResourceString(kStrDescriptionStart) + " " + language + " " + LoadResourceString(kStrDescriptionMiddle) +
         " " + layoutName;
}
