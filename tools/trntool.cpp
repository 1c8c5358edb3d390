// trntool COMMAND ARGS...: data building, inspection and translation from the
// command line, over the same core the program uses.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/command_registry.h"

namespace {

std::vector<TrnCommand>& Registry() {
  // The list is created on first use, so registrars that are static objects in other source files
  // can add to it before main, in whatever order they are constructed.
  static std::vector<TrnCommand> commands;
  return commands;
}

void PrintUsage() {
  std::fprintf(stderr, "usage: trntool COMMAND ARGS...\n");
  for (const TrnCommand& command : TrnCommands())
    std::fprintf(stderr, "  %s %s\n", command.name, command.usage);
}

}  // namespace

const std::vector<TrnCommand>& TrnCommands() { return Registry(); }

TrnCommandRegistrar::TrnCommandRegistrar(const TrnCommand& command) { Registry().push_back(command); }

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
    PrintUsage();
    // Asking for help succeeds with 0; giving no command is a usage error with 2.
    return argc < 2 ? 2 : 0;
  }
  for (const TrnCommand& command : TrnCommands()) {
    if (std::strcmp(command.name, argv[1]) == 0) {
      // The command gets only what follows its own name, and its result becomes the exit status.
      std::vector<std::string> args(argv + 2, argv + argc);
      return command.run(args);
    }
  }
  std::fprintf(stderr, "trntool: unknown command '%s'\n", argv[1]);
  PrintUsage();
  return 2;
}
