// trntool COMMAND ARGS...: data building, inspection and translation from the
// command line, over the same core the program uses.
// Exit status: 0 success, 1 failure, 2 a usage error.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "6-cli/command_registry.h"
#include "6-cli/huge_page_heap.h"

namespace {

std::vector<TrnCommand>& Registry() {
  static std::vector<TrnCommand> commands;
  return commands;
}

bool IsHelp(const char* arg) {
  return std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "help") == 0;
}

// A command's usage with every line after the first indented alike, below
// the command's name, whatever blanks the usage text starts them with.
std::string IndentedUsage(const char* usage) {
  std::string out;
  bool lineStart = false;
  for (const char* c = usage; *c != '\0'; ++c) {
    if (lineStart && *c == ' ') continue;
    if (lineStart) out += "      ";
    lineStart = *c == '\n';
    out += *c;
  }
  return out;
}

void PrintCommandUsage(std::FILE* to, const TrnCommand& command) {
  std::fprintf(to, "usage: trntool %s %s\n", command.name, IndentedUsage(command.usage).c_str());
}

void PrintUsage(std::FILE* to) {
  std::fprintf(to, "usage: trntool COMMAND ARGS...   (trntool COMMAND --help for one command)\n");
  for (const TrnCommand& command : TrnCommands())
    std::fprintf(to, "  %s %s\n", command.name, IndentedUsage(command.usage).c_str());
  std::fprintf(to, "%s", kPairCodeHelp);
  std::fprintf(to, "Exit status: 0 success, 1 failure, 2 a usage error.\n");
}

const TrnCommand* FindCommand(const char* name) {
  for (const TrnCommand& command : TrnCommands()) {
    if (std::strcmp(command.name, name) == 0) return &command;
  }
  return nullptr;
}

}  // namespace

const std::vector<TrnCommand>& TrnCommands() { return Registry(); }

TrnCommandRegistrar::TrnCommandRegistrar(const TrnCommand& command) { Registry().push_back(command); }

int main(int argc, char** argv) {
  BackHeapWithHugePages();
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  if (IsHelp(argv[1])) {
    // "trntool help COMMAND" is that command's help.
    const TrnCommand* command = argc > 2 ? FindCommand(argv[2]) : nullptr;
    if (command != nullptr) {
      PrintCommandUsage(stdout, *command);
    } else {
      PrintUsage(stdout);
    }
    return 0;
  }
  const TrnCommand* command = FindCommand(argv[1]);
  if (command == nullptr) {
    std::fprintf(stderr, "trntool: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return 2;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const std::string& arg : args) {
    if (arg == "-h" || arg == "--help") {
      PrintCommandUsage(stdout, *command);
      if (std::strstr(command->usage, "--pair") != nullptr) std::fprintf(stdout, "%s", kPairCodeHelp);
      return 0;
    }
  }
  return command->run(args);
}
