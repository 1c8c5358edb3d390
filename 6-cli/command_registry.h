#pragma once

#include <string>
#include <vector>

#include "6-cli/pair_code.h"

// A subcommand of trntool. Each registers itself at start-up from its own
// source file, so adding a command touches no shared file.
struct TrnCommand {
  const char* name;
  const char* usage;  // one line per form, without the program name
  int (*run)(const std::vector<std::string>& args);  // args after the name
};

const std::vector<TrnCommand>& TrnCommands();

struct TrnCommandRegistrar {
  explicit TrnCommandRegistrar(const TrnCommand& command);
};

#define TRN_COMMAND(ident, name, usage, fn) \
  static const TrnCommandRegistrar ident##_registrar(TrnCommand{name, usage, fn})
