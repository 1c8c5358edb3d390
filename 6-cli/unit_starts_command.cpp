// trntool unit-starts: writes, beside a main dictionary, the two-word
// beginnings of its multi-word headwords for each direction (see
// 4-translation/engine/dictionary/unit_start_set.h).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "1-platform/files/replace_file.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "4-translation/engine/dictionary/unit_start_set.h"
#include "6-cli/command_registry.h"

namespace {

const char* kUnitStartsUsage =
    "unit-starts --lang INDEX FILE.DBF  (the beginnings of its multi-word headwords, both directions,\n"
    "    into FILE.UST and the reverse-named file beside it; INDEX is the pair's language index)";

// The hashes of every headword as the look-ups read it in DIRECTION: cut at
// its parenthesis, right-trimmed, and also without trailing punctuation;
// and of its beginnings cut inside its second word.
bool CollectUnitStarts(DictionaryEntries& dictionary, long count, std::vector<uint64_t>& hashes) {
  std::string source, target, type, clen;
  // Records are numbered from 1, so count itself is the last one read.
  for (long record = 1; record <= count; ++record) {
    // One unreadable record ends the whole collection; the caller then drops the hashes gathered
    // so far and writes no file for this direction.
    if (d4goLow2(dictionary.mainTable, record) != 0) return false;
    // Which language lands in source depends on dictionary.direction, which the caller sets before
    // each pass.
    dictionary.ReadEntry(source, target, type, clen);
    CutAtParenthesis(source);
    TrimRightSpaces(source);
    uint64_t hash = 0;
    if (UnitStartHash(source, hash)) hashes.push_back(hash);
    AddUnitBeginningHashes(source, hashes);
    // The length tells whether the trim took anything off; without the test, an unchanged headword
    // would add the same hash twice. If "et al." loses its full stop, the size goes from 6 to 5
    // and the second form is hashed too.
    const size_t whole = source.size();
    TrimRightPunctuation(source, 2);
    if (source.size() != whole && UnitStartHash(source, hash)) hashes.push_back(hash);
  }
  return true;
}

int RunUnitStarts(const std::vector<std::string>& args) {
  // One or two digits only, so stoi below can't throw and the index lies between 0 and 99.
  if (args.size() != 3 || args[0] != "--lang" || args[1].empty() || args[1].size() > 2 ||
      args[1].find_first_not_of("0123456789") != std::string::npos) {
    std::fprintf(stderr, "usage: trntool %s\n", kUnitStartsUsage);
    return 2;
  }
  const int languageIndex = std::stoi(args[1]);
  const std::string& tablePath = args[2];
  CODE4 code;
  code.readOnly = 1;
  DictionaryEntries dictionary;
  dictionary.code = &code;
  dictionary.languageIndex = languageIndex;
  dictionary.mainTable = d4open(&code, tablePath);
  const std::filesystem::path table(tablePath);
  // The second table's name is the main one's with a 2 before the extension: "dir/ABCD.DBF" gives
  // "dir/ABCD2.DBF".
  const std::string partPath =
      (table.parent_path() / (table.stem().string() + "2" + table.extension().string())).string();
  // The second table is optional: when it is absent, partTable is left alone and the run goes on.
  // One that exists but doesn't open is an error below.
  if (dictionary.mainTable != nullptr && std::filesystem::exists(partPath))
    dictionary.partTable = d4open(&code, partPath);
  if (dictionary.mainTable == nullptr ||
      (std::filesystem::exists(partPath) && dictionary.partTable == nullptr)) {
    std::fprintf(stderr, "trntool unit-starts: cannot open '%s': %s\n", tablePath.c_str(),
                 code.errorText.c_str());
    return 1;
  }
  dictionary.NoteFields();
  // The alphabet is chosen before the case maps are tested and before any headword is hashed. A
  // failed test ends the run with nothing written.
  SelectCaseAlphabet(languageIndex);
  if (!CaseMapsKeepUnitStartFold()) {
    std::fprintf(stderr, "trntool unit-starts: the case maps of language %d do not keep the fold\n",
                 languageIndex);
    return 1;
  }
  const long count = d4recCountDo2(dictionary.mainTable);
  // Each direction is collected and written in turn, so a failure in the second leaves the first
  // one's file already replaced.
  for (int direction = 0; direction <= 1; ++direction) {
    dictionary.direction = direction;
    // Made anew for each direction, because the vector is moved away when the file's bytes are
    // built.
    std::vector<uint64_t> hashes;
    if (!CollectUnitStarts(dictionary, count, hashes)) {
      std::fprintf(stderr, "trntool unit-starts: cannot read the records of '%s'\n", tablePath.c_str());
      return 1;
    }
    UnitStartStamp stamp;
    stamp.languageIndex = static_cast<uint32_t>(languageIndex);
    stamp.direction = static_cast<uint32_t>(direction);
    // The main table's record count, the same for both directions.
    stamp.records = static_cast<uint64_t>(count);
    const std::string out = UnitStartFilePath(tablePath, direction);
    if (!ReplaceFileContents(out, UnitStartFileBytes(std::move(hashes), stamp))) {
      std::fprintf(stderr, "trntool unit-starts: cannot write '%s'\n", out.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

TRN_COMMAND(unit_starts, "unit-starts", kUnitStartsUsage, RunUnitStarts);
