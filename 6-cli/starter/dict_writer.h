#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Writer of a pair's main dictionary in the stored form the engine reads:
// the main table (ANGL, CSKY, RSTA, POZA, RSTC, POZC, LOUP, TYPE, CIND,
// CLEN), its part table of continuation pieces and the two index files.
// The data builders use it; the program itself never creates the tables.

struct DictRecord {
  std::string foreign;  // the foreign side, code page of the pair
  std::string czech;    // the Czech side, code page 1250
  std::string type;     // TYPE annotation
  std::string classes;  // CLEN word-class letters
};

// One side as stored: the collation key with its first letter lowered,
// split into the 20-character main part and the continuation.
struct StoredSide {
  std::string main;          // at most 20 characters
  std::string continuation;  // "" when none
  bool capital = false;      // the text began with a capital (LOUP)
};
// text is trimmed, its capital lowered (case alphabet of langIndex), turned
// into a sort key and split as the engine's entry layout splits it: before a
// '(' among the first 20 characters, else after 20 characters.
StoredSide StoreSide(int langIndex, std::string text, bool useLang);

// Whether the record's two sides fit the stored layout; WriteDictionary
// leaves out a record that does not.
bool FitsDictionary(int langIndex, const DictRecord& record);

struct DictWriteResult {
  long records = 0;
  long partRecords = 0;  // continuation records, the header not counted
  long skipped = 0;      // over-long sides that a piece cannot hold
};

// Writes <base>.DBF, <base>2.DBF and the index descriptors <base>.CDX (tag
// ANGL) and <reverse>.CDX (tag CSKY) into the folder, replacing them; base
// is a name such as "ENCZ" and reverse its halves exchanged ("CZEN"). The
// tables carry a fixed date so that equal input gives equal files. Throws
// std::runtime_error when a file cannot be written or the part table would
// pass the record numbers a link can hold.
DictWriteResult WriteDictionary(const std::filesystem::path& folder, const std::string& base, int langIndex,
                                const std::vector<DictRecord>& records);
