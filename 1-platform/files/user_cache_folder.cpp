/*
 * Builds the cache path from the environment at each call and creates no folder.
 */
#include "1-platform/files/user_cache_folder.h"

#include <cstdlib>

namespace {

// A variable that is set but empty counts as unset.
const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

std::string UserCacheFolder() {
  std::string folder;
  if (const char* cache = NonEmptyEnv("XDG_CACHE_HOME"))
    folder = cache;
  else if (const char* home = NonEmptyEnv("HOME"))
    folder = std::string(home) + "/.cache";
  else
    return {};
  return folder + "/Quenvar/";
}
