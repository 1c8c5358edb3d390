#pragma once

#include <string>
#include <string_view>

// The names of the panes' languages as the interface writes them (strings
// 2040-2054 by language index: "angličtina" in the Czech interface,
// "Englisch" in the German one), where the pair names of strings 2000-2014
// are identifiers of the data and stay as the files name them.

// The interface's name of the language of a language index; empty for an
// index outside 0..14 or a table without the name.
std::string InterfaceLanguageName(int languageIndex);

// The language index of the side the pair translates into: Slovak (8) for
// the target code "SK" unless the source itself is Slovak (the
// Slovak-Czech pair keeps Czech), else Czech (0).
int HomeLanguageIndex(int sourceLanguageIndex, std::string_view targetCode);

// A pair name without its trailing language code ("Anglicky EN" gives
// "Anglicky"); a name without a blank stays whole.
std::string PairNameWithoutCode(std::string name);
