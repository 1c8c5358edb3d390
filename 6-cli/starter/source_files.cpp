/*
 * Reads source files and turns hand-written entries into dictionary records, refusing text that
 * its code page cannot hold.
 */
#include "6-cli/starter/source_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "2-foundation/code_page.h"

// Binary mode keeps the bytes as they are, carriage returns included.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool ToCodePage(const std::string& utf8, std::string& out, const char* codePage) {
  out = Utf8ToCodePage(utf8, codePage);
  // Converting back must give the same text; a letter lost or replaced on the way shows as a
  // difference. `out` is overwritten even when the answer is false.
  return CodePageToUtf8(out, codePage) == utf8;
}

DictRecord HandWrittenRecord(const FunctionWordEntry& entry, const std::string& file, const char* foreignCodePage) {
  DictRecord record;
  // The marks are read by the engine in the Czech code page ("\xF8", a plural).
  if (!ToCodePage(entry.english, record.foreign, foreignCodePage) || !ToCodePage(entry.czech, record.czech) ||
      !ToCodePage(entry.marks, record.type))
    throw std::runtime_error(file + ": '" + entry.english + "' is not text of its code page");
  record.classes = entry.classes;
  return record;
}
