#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Writes one block of the copy to the open file; false on failure. Tests
// pass one that fails, to see what a full disk leaves behind.
using BlockWriter = std::function<bool(int fd, const char* data, size_t size)>;

// Copies the settings template to the target through a temporary file in
// the target's folder, renamed once complete. An existing target is never
// replaced (another start may have made it meanwhile); a failed open, read
// or write leaves no file behind. True when the target was made.
bool CopySettingsTemplate(const std::string& templatePath, const std::string& target,
                          const BlockWriter& writer = {});

// The user's settings file "Zylan32.INI" in the settings folder: an
// existing one is kept as it is; otherwise it is made from the template
// "Zylan32.CFG" of the data folder. Answers its path, also when the copy
// failed (the program then runs on defaults and writes the file at exit);
// empty when there is no settings folder. Nothing is ever written beside
// the program.
std::string FindOrCreateUserSettings(const BlockWriter& writer = {});
// The template's path in the data folder.
std::string SettingsTemplatePath();
