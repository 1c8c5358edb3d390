/*
 * Prepares the data folder that the grammar tests search, and fills it with raw records. The
 * constructor registers the language names and creates the English data file; tests then add files
 * through Write. TRN_DATA_DIR must be set and name a folder that can be lost, since it is deleted
 * at both ends.
 */
#include "tests/dictwin/model/grammar_fixture.h"

#include <cstdlib>
#include <fstream>

#include "2-foundation/string_table.h"

GrammarFiles::GrammarFiles() : folder_(std::getenv("TRN_DATA_DIR")) {
  Strings().Clear();
  Strings().Set(2002, "English EN");
  Strings().Set(2003, "German GR");
  Strings().Set(2103, "ENCZ.DBF");
  Strings().Set(2104, "GRCZ.DBF");
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  std::ofstream(folder_ / "ENCZ.DBF") << "x";
}

GrammarFiles::~GrammarFiles() { std::filesystem::remove_all(folder_); }

// Binary mode keeps CR LF and the offset bytes exactly as given.
void GrammarFiles::Write(int kind, const std::string& bytes, bool swap) const {
  const std::string name = std::string(swap ? "CZEN" : "ENCZ") + (kind == 1 ? ".GRM" : ".TCX");
  std::ofstream(folder_ / name, std::ios::binary) << bytes;
}

// The low byte comes first: 100000 gives 03 A0 86 01 00.
std::string GrammarFiles::Reference(uint32_t offset) {
  std::string r(1, '\x03');
  for (int i = 0; i < 4; ++i) r += static_cast<char>((offset >> (8 * i)) & 0xFF);
  return r;
}
