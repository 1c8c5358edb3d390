/*
 * Chooses a keyboard layout for a language code from a table that pairs an accepted list with a
 * fall-back list. The search runs over the installed layouts against the accepted list, and
 * against the fall-back list when the first search finds nothing. The two list functions check the
 * range of the code and return references to lists that live until the program ends.
 */
#include "5-models/keyboard/language_layouts.h"

#include <algorithm>

namespace {

const std::vector<int> kNone;
const std::vector<int> kCzech = {1029};
const std::vector<int> kSlovak = {1051};
const std::vector<int> kEnglish = {1033, 2057, 3081, 4105, 5129, 6153, 7177, 8201, 9225, 10249, 11273};
const std::vector<int> kGerman = {1031, 2055, 3079, 4103, 5127};
const std::vector<int> kRussian = {1049};
const std::vector<int> kItalian = {1040, 2064};
const std::vector<int> kFrench = {1036, 2060, 3084, 4108, 5132};
const std::vector<int> kSpanish = {1034,  2058,  3082,  4106,  5130,  6154,  7178,  8202,  9226,  10250,
                                   11274, 12298, 13322, 14346, 15370, 16394, 17418, 18442, 19466, 20490};
const std::vector<int> kPolish = {1045};
const std::vector<int> kHungarian = {1038};
const std::vector<int> kPortuguese = {1046, 2070};
const std::vector<int> kSwedish = {1053, 2077};
const std::vector<int> kFinnish = {1035};

// The lists are shared between rows: kEnglish is the accepted list of code 1 and also the
// fall-back of code 4.
struct CodeLayouts {
  const std::vector<int>* accepted;
  const std::vector<int>* fallback;
};

// By language code; Russian has no fall-back.
const CodeLayouts kByCode[] = {
    {&kCzech, &kSlovak},        {&kEnglish, &kCzech},   {&kGerman, &kCzech},     {&kRussian, &kNone},
    {&kItalian, &kEnglish},     {&kFrench, &kEnglish},  {&kSpanish, &kEnglish},  {&kSlovak, &kCzech},
    {&kPolish, &kCzech},        {&kHungarian, &kCzech}, {&kPortuguese, &kEnglish}, {&kSwedish, &kEnglish},
    {&kFinnish, &kEnglish},     {&kEnglish, &kEnglish},
};
// The row's position is the language code, so reordering rows changes their meaning. The 14 rows
// give the codes 0 to 13.
constexpr int kCodes = static_cast<int>(sizeof kByCode / sizeof kByCode[0]);

// The order of the installed layouts decides, not that of the wanted list: installed {2057, 1033}
// against kEnglish gives 2057.
int FirstInstalled(const std::vector<int>& installed, const std::vector<int>& wanted) {
  for (const int id : installed)
    if (std::find(wanted.begin(), wanted.end(), id) != wanted.end()) return id;
  return -1;
}

}  // namespace

const std::vector<int>& AcceptedLayoutIds(int languageCode) {
  return languageCode >= 0 && languageCode < kCodes ? *kByCode[languageCode].accepted : kNone;
}

const std::vector<int>& FallbackLayoutIds(int languageCode) {
  return languageCode >= 0 && languageCode < kCodes ? *kByCode[languageCode].fallback : kNone;
}

int FindLanguageKeyboardLayout(const std::vector<int>& installed, int languageCode) {
  const int found = FirstInstalled(installed, AcceptedLayoutIds(languageCode));
  // German (code 2) with {1033, 1029} installed finds nothing in kGerman, then 1029 in kCzech.
  return found != -1 ? found : FirstInstalled(installed, FallbackLayoutIds(languageCode));
}
