#pragma once

#include <filesystem>
#include <string>

// The whole of a source file. Throws std::runtime_error when it cannot be
// read: a data build never goes on without one of its sources.
std::string ReadText(const std::filesystem::path& path);

// UTF-8 text in code page 1250, or false when the text has letters the code
// page lacks.
bool ToCodePage(const std::string& utf8, std::string& out);
