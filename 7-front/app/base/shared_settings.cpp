/*
 * Looks through the XDG configuration folders, in order of precedence, for the shared settings
 * file. ConfigFolders builds the list from the environment, and GetSharedSettingsPath stops at the
 * first absolute folder that holds the file.
 */
#include "7-front/app/base/shared_settings.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "2-foundation/path_helpers.h"

namespace {

// A variable set to an empty string counts as unset, so the callers' fallbacks apply to it too.
const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

std::vector<std::string> ConfigFolders() {
  std::vector<std::string> folders;
  if (const char* config = NonEmptyEnv("XDG_CONFIG_HOME")) {
    folders.emplace_back(config);
  } else if (const char* home = NonEmptyEnv("HOME")) {
    folders.push_back(std::string(home) + "/.config");
  }
  std::string_view dirs = NonEmptyEnv("XDG_CONFIG_DIRS") ? NonEmptyEnv("XDG_CONFIG_DIRS") : "/etc/xdg";
  // "/a::/b" gives "/a", an empty entry and "/b"; the caller skips the empty one. A trailing colon
  // adds nothing, since the rest is then empty and the loop ends.
  while (!dirs.empty()) {
    const size_t colon = dirs.find(':');
    folders.emplace_back(dirs.substr(0, colon));
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  return folders;
}

}  // namespace

int GetSharedSettingsPath(std::string& path) {
  path.clear();
  for (std::string folder : ConfigFolders()) {
    // Relative entries would depend on the current folder.
    if (folder.empty() || folder[0] != '/') continue;
    AddBackslash(folder);
    const std::string candidate = folder + "Quenvar/ZYLSHARE.INI";
    if (FileExists(candidate) && !IsDirectory(candidate)) {
      path = candidate;
      return 1;
    }
  }
  return 0;
}
