/*
 * Turns the server's layout description into pairs of group and language identifier. The parser
 * cuts the text at '+' and '|', takes off a group suffix and looks the remaining name up in a
 * fixed table.
 */
#include "5-models/keyboard/xkb_layout_names.h"

#include <string>

namespace {

struct NamedLayout {
  const char* name;
  int languageId;
};

// The layouts of the translation languages and their neighbours.
constexpr NamedLayout kLayouts[] = {
    {"cz", 1029}, {"sk", 1051}, {"us", 1033}, {"gb", 2057}, {"ie", 6153}, {"au", 3081}, {"ca", 3084},
    {"de", 1031}, {"at", 3079}, {"ch", 2055}, {"ru", 1049}, {"fr", 1036}, {"be", 2060}, {"es", 3082},
    {"latam", 2058}, {"it", 1040}, {"pl", 1045}, {"hu", 1038}, {"pt", 2070}, {"br", 1046}, {"se", 1053},
    {"fi", 1035}, {"nl", 1043}, {"dk", 1030}, {"no", 1044}, {"ua", 1058}, {"hr", 1050}, {"si", 1060},
    {"rs", 3098}, {"bg", 1026}, {"ro", 1048}, {"gr", 1032}, {"tr", 1055}, {"lt", 1063}, {"lv", 1062},
    {"ee", 1061}, {"is", 1039}, {"il", 1037}, {"ara", 1025}, {"jp", 1041}, {"kr", 1042}, {"cn", 2052},
};

}  // namespace

int LanguageIdOfXkbLayout(std::string_view name) {
  // Without a bracket, find gives npos and the whole name is kept.
  const std::string_view base = name.substr(0, name.find('('));
  for (const NamedLayout& layout : kLayouts)
    if (base == layout.name) return layout.languageId;
  return -1;
}

std::vector<XkbGroupLayout> ParseXkbSymbols(std::string_view symbols) {
  std::vector<XkbGroupLayout> layouts;
  int nextGroup = 0;
  size_t start = 0;
  // A trailing separator leaves start equal to the size and gives one empty part, which matches no
  // name; after the last part start is past the size and the loop ends.
  while (start <= symbols.size()) {
    size_t end = symbols.find_first_of("+|", start);
    if (end == std::string_view::npos) end = symbols.size();
    std::string_view part = symbols.substr(start, end - start);
    start = end + 1;
    int group = -1;
    const size_t colon = part.find(':');
    if (colon != std::string_view::npos) {
      const std::string_view digits = part.substr(colon + 1);
      if (digits.size() == 1 && digits[0] >= '1' && digits[0] <= '4') group = digits[0] - '1';
      part = part.substr(0, colon);
      // A suffix other than 1 to 4 drops the part instead of giving it the next group.
      if (group < 0) continue;
    }
    const int id = LanguageIdOfXkbLayout(part);
    if (id < 0) continue;
    if (group < 0) group = nextGroup;
    if (group > 3) continue;
    // Counting goes on from an explicit group: "us:3+cz" puts us in group 2 and cz in group 3.
    nextGroup = group + 1;
    layouts.push_back({group, id});
  }
  return layouts;
}
