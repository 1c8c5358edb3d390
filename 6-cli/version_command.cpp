/*
 * Registers a command that ignores its arguments, prints one fixed line and reports success.
 */
#include <cstdio>

#include "6-cli/command_registry.h"

namespace {

int RunVersion(const std::vector<std::string>&) {
  std::printf("trntool 0.1\n");
  return 0;
}

}  // namespace

TRN_COMMAND(version, "version", "(prints the tool's version)", RunVersion);
