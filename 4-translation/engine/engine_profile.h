#pragma once

#include <string>
#include <string_view>

// The engine's access to the user's settings file. Section and key names
// and values are text in the program's code pages; the file itself is
// UTF-8, so everything is converted on the way in and out. Names given by
// number are string resources (code page 1250). A null code page passes a
// value through unchanged (file paths, which are UTF-8 already).

// The code page ("CP1250", "CP1251", "CP1252") of a language index's text.
const char* CodePageOfLanguage(int languageIndex);

std::string EngineProfileString(std::string_view section, std::string_view key,
                                std::string_view defaultValue = {}, const char* codePage = "CP1250");
int EngineProfileInt(std::string_view section, std::string_view key, int defaultValue);
bool WriteEngineProfileString(std::string_view section, std::string_view key, std::string_view value,
                              const char* codePage = "CP1250");
bool WriteEngineProfileInt(std::string_view section, std::string_view key, int value);
