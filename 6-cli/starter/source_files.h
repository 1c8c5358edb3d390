#pragma once

#include <filesystem>
#include <string>

#include "6-cli/starter/dict_writer.h"
#include "6-cli/starter/freedict_sense.h"

// The whole of a source file. Throws std::runtime_error when it cannot be
// read: a data build never goes on without one of its sources.
std::string ReadText(const std::filesystem::path& path);

// UTF-8 text in a code page (1250 unless named), or false when the text has
// letters the code page lacks.
bool ToCodePage(const std::string& utf8, std::string& out, const char* codePage = "CP1250");

// A hand-written entry of `file` as a dictionary record, its foreign side in
// `foreignCodePage`. Throws std::runtime_error when a side is not text of
// its code page: a data file with such a line is a mistake to mend, not a
// word to pass over.
DictRecord HandWrittenRecord(const FunctionWordEntry& entry, const std::string& file,
                             const char* foreignCodePage = "CP1250");
