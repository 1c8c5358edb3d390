/*
 * Decides how TYPE and CLEN codes appear, from two profile switches, the language and the view.
 * The options are read once into a struct, and the display functions then work on it without
 * touching the profile.
 */
#include "5-models/dictwin_model/dic_display_rules.h"

#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"

namespace {

bool IsPassMark(unsigned char first, CodeView view) {
  if (first >= 0x21 && first <= 0x2F) return true;
  return view == CodeView::kDictionaryWindow && (first == '@' || first == ';' || first == ':');
}

bool ShowsWholeClen(int languageIndex, CodeView view) {
  return languageIndex == kLangEnglish || (view == CodeView::kDictionaryWindow && languageIndex == kLangRussian);
}

}  // namespace

CodeDisplayOptions ReadCodeDisplayOptions(const IniProfile& profile, int languageIndex) {
  CodeDisplayOptions options;
  options.languageIndex = languageIndex;
  options.showSpecialTypes = profile.GetProfileString("Tools", "Tools", "0") == "1";
  options.showWholeClen = profile.GetProfileString("Tools", "Clen", "0") == "1";
  return options;
}

std::string DisplayedTypeCode(std::string_view type, const CodeDisplayOptions& options, CodeView view) {
  std::string shown(type);
  MakeUpperCase(shown);
  if (shown.empty()) return shown;
  const unsigned char first = static_cast<unsigned char>(shown[0]);
  // Tested after the change to capitals, so a small "u" is hidden too, and before the option,
  // which cannot bring these codes back.
  if (first == 'U') return {};
  if (!options.showSpecialTypes && IsPassMark(first, view)) return {};
  return shown;
}

std::string DisplayedClenCode(std::string_view clen, const CodeDisplayOptions& options, CodeView view) {
  if (options.showWholeClen || ShowsWholeClen(options.languageIndex, view)) return std::string(clen);
  // With whole codes off, "f1" shows as "f" and "x1" as nothing; the test is case-sensitive.
  if (!clen.empty() && std::string_view("resmf").find(clen[0]) != std::string_view::npos)
    return std::string(1, clen[0]);
  return {};
}

// Takes no view: Russian codes, though whole in the window, do not widen the column.
bool IsWideClenColumn(const CodeDisplayOptions& options) {
  return options.languageIndex == kLangEnglish || options.showWholeClen;
}
