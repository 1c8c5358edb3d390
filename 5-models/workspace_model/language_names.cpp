/*
 * Finds interface names by language index, chooses the home language of a pair and shortens pair
 * names, in functions that share no state.
 */
#include "5-models/workspace_model/language_names.h"

#include "2-foundation/string_table.h"

namespace {

constexpr int kStrLanguageNames = 2040;  // 2040..2054
constexpr int kLanguageCount = 15;
constexpr int kLanguageIndexCzech = 0;
constexpr int kLanguageIndexSlovak = 8;

}  // namespace

std::string InterfaceLanguageName(int languageIndex) {
  if (languageIndex < 0 || languageIndex >= kLanguageCount) return {};
  return LoadResourceString(kStrLanguageNames + languageIndex);
}

int HomeLanguageIndex(int sourceLanguageIndex, std::string_view targetCode) {
  const bool slovak = targetCode == "SK" && sourceLanguageIndex != kLanguageIndexSlovak;
  return slovak ? kLanguageIndexSlovak : kLanguageIndexCzech;
}

std::string PairNameWithoutCode(std::string name) {
  // The search runs from the end, so a name with several blanks loses only its last word.
  const size_t blank = name.rfind(' ');
  if (blank != std::string::npos) name.resize(blank);
  return name;
}
