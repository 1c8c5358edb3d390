#pragma once

#include <string>

// Runs a shell command line with its standard error joined to its output,
// appends what it printed to *out and answers its exit status (-1 when it
// could not run or did not exit normally).
int RunCommand(const std::string& command, std::string* out);

// Runs the built trntool with the given arguments, as RunCommand does.
int RunTrntool(const std::string& args, std::string* out);
