/*
 * Holds a letter and a colour for each entry type in two arrays that share an index. Load has to
 * run before GetTypeColor can match a letter. SaveColors looks the names up again, since only
 * their first letters are kept.
 */
#include "5-models/workspace_model/type_colors.h"

#include "2-foundation/string_table.h"
#include "5-models/workspace_model/view_colors.h"

namespace {

constexpr int kStrSectionTypeColors = 132;

}  // namespace

void CTypeColors::Load() {
  const std::string section = LoadResourceString(kStrSectionTypeColors);
  for (int i = 0; i < kCount; ++i) {
    const std::string name = LoadResourceString(kFirstType + i);
    letters_[static_cast<size_t>(i)] = name.empty() ? '\0' : name[0];
    colors_[static_cast<size_t>(i)] = name.empty() ? 0 : ReadProfileColor(section, name, 0);
  }
}

void CTypeColors::SaveColors() const {
  const std::string section = LoadResourceString(kStrSectionTypeColors);
  for (int i = 0; i < kCount; ++i) {
    const std::string name = LoadResourceString(kFirstType + i);
    if (!name.empty()) WriteProfileColor(section, name, colors_[static_cast<size_t>(i)]);
  }
}

ColorRef CTypeColors::GetTypeColor(std::string_view text) const {
  // Types without a name hold NUL as their letter, so a leading NUL must not reach the search.
  if (text.empty() || text[0] == '\0') return 0;
  // When two types share a letter, the earlier one gives the colour.
  for (int i = 0; i < kCount; ++i)
    if (letters_[static_cast<size_t>(i)] == text[0]) return colors_[static_cast<size_t>(i)];
  return 0;
}
