#pragma once

#include <string>

// The settings file shared by the maker's programs, "ZYLSHARE.INI", in the
// folder Quenvar of the XDG configuration folders: first the user's
// ($XDG_CONFIG_HOME, else ~/.config), then each of $XDG_CONFIG_DIRS (else
// /etc/xdg). 1 and the path of the first that exists; 0 and an empty path
// when there is none.
int GetSharedSettingsPath(std::string& path);
