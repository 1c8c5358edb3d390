#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// The options of a command that take a value ("--dictd PREFIX"): each one
// named writes its value into its string, the last one given wins. Answers
// the other arguments in their order; an option name with no value after it
// is one of them, for the command's usage check to refuse.
std::vector<std::string> TakeValueOptions(const std::vector<std::string>& args,
                                          std::initializer_list<std::pair<const char*, std::string*>> options);
