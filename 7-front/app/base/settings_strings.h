#pragma once

#include <vector>

// The string resources that name settings sections and keys and data
// files. Their texts must be the same in every interface language, or
// switching the language would lose the settings and the data.
std::vector<int> SettingsStringIds();

// The number of alternatives a token shows (key string 45 in the section of
// string 32, default 3), kept within 1..50 whatever the file says.
int LoadAlternativesCount();
