/*
 * Splits arguments into named options, whose values go straight into the caller's strings, and the
 * rest, returned in their order.
 */
#include "6-cli/value_options.h"

std::vector<std::string> TakeValueOptions(const std::vector<std::string>& args,
                                          std::initializer_list<std::pair<const char*, std::string*>> options) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string* value = nullptr;
    // An option name in last place has no value, so it stays in the rest.
    if (i + 1 < args.size())
      for (const auto& [name, target] : options)
        if (args[i] == name) value = target;
    if (value != nullptr) {
      *value = args[++i];
    } else {
      rest.push_back(args[i]);
    }
  }
  return rest;
}
