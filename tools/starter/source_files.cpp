/*
 * Reads the source texts of the data builders and converts them to code page 1250, failing loudly
 * when a file cannot be opened or a handwritten entry does not fit the code page.
 */
#include "tools/starter/source_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "foundation/code_page.h"

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool ToCodePage(const std::string& utf8, std::string& out) {
  out = Utf8ToCodePage(utf8, "CP1250");
  // A letter that the code page lacks does not survive the way back, so the texts differ.
  return CodePageToUtf8(out, "CP1250") == utf8;
}

DictRecord HandWrittenRecord(const FunctionWordEntry& entry, const std::string& file) {
  DictRecord record;
  if (!ToCodePage(entry.english, record.foreign) || !ToCodePage(entry.czech, record.czech))
    throw std::runtime_error(file + ": '" + entry.english + "' is not code page 1250 text");
  record.classes = entry.classes;
  record.type = entry.marks;
  return record;
}
