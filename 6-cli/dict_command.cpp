// trntool dict: reads entries of a main dictionary (and its part table
// FILE2.DBF beside it) the way the engine does, and prints them decoded.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "4-translation/engine/dictionary/dictionary_cursor.h"
#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "4-translation/engine/engine_profile.h"
#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "1-platform/dbase/dbase.h"
#include "6-cli/command_registry.h"

namespace {

// Serves both the command registry and the usage message in RunDict, so the syntax is worded once.
const char* kDictUsage =
    "[--reverse] [--lang INDEX] FILE.DBF get N  (entry N decoded: headword, translation, type, class)\n"
    "[--reverse] [--lang INDEX] FILE.DBF find WORD  (the entry the dictionary window shows for the word)\n"
    "[--reverse] [--lang INDEX] FILE.DBF next N | prev N  (the entry after or before entry N)";

// The part table's path: ".DBF" of the main table's name becomes "2.DBF".
std::string PartTablePath(const std::string& mainPath) {
  // The extension keeps its own spelling: "dir/ENSK.DBF" gives "dir/ENSK2.DBF", and "ENSK.dbf"
  // gives "ENSK2.dbf", which matters where file names are case-sensitive.
  std::filesystem::path path(mainPath);
  std::string extension = path.extension().string();
  return (path.parent_path() / (path.stem().string() + "2" + extension)).string();
}

// Removes the trailing blanks that pad a fixed-width field; leading blanks stay, and a text of
// blanks alone becomes empty.
std::string Trimmed(const std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The index paths of a dictionary: FILE.CDX orders the headwords of the
// forward direction; the reverse index has the two letter pairs before the
// extension exchanged (ENCZ.CDX and CZEN.CDX).
std::string ForwardIndexPath(const std::string& mainPath) {
  std::size_t dot = mainPath.find_last_of('.');
  std::size_t slash = mainPath.find_last_of('/');
  // A dot counts only inside the file name and not as its first character. So "data.d/ENSK"
  // becomes "data.d/ENSK.CDX" rather than "data.CDX", and "../ENSK" keeps its directory.
  bool hasExtension = dot != std::string::npos && dot != 0 && (slash == std::string::npos || dot > slash + 1);
  return (hasExtension ? mainPath.substr(0, dot) : mainPath) + ".CDX";
}

// Works on the four characters before the extension: in "ENSK.CDX" E changes places with S and N
// with K, giving "SKEN.CDX". A longer name keeps what stands before those four.
std::string ReverseIndexPath(const std::string& forward) {
  std::size_t dot = forward.find_last_of('.');
  std::size_t slash = forward.find_last_of('/');
  std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // With fewer than four characters before the dot there are no two pairs to exchange. The path
  // comes back unchanged, which RunDict takes to mean that there is no separate reverse index.
  if (dot == std::string::npos || dot < nameStart + 4) return forward;
  std::string reverse = forward;
  std::swap(reverse[dot - 4], reverse[dot - 2]);
  std::swap(reverse[dot - 3], reverse[dot - 1]);
  return reverse;
}

// Nine digits at most keep the value within a 32-bit long. A sign is refused, so a negative entry
// number ends in the usage message; on false, value may have been partly overwritten.
bool ParseDictNumber(const std::string& text, long& value) {
  if (text.empty() || text.size() > 9) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// The table library's message names the file and the cause.
int CannotOpen(const std::string& path, const CODE4& code) {
  // A message that already contains the path is printed alone; otherwise the path is added, so the
  // user learns which of the table, part table or index files failed.
  if (code.errorText.find(path) != std::string::npos) {
    std::fprintf(stderr, "trntool dict: %s\n", code.errorText.c_str());
  } else {
    std::fprintf(stderr, "trntool dict: cannot open '%s': %s\n", path.c_str(),
                 code.errorText.empty() ? "unknown cause" : code.errorText.c_str());
  }
  return 1;
}

// Options are taken out first, wherever they stand, and the three words left are the file, the
// action and its argument. Then the tables are opened, the action places the main table on one
// record, and the shared code at the end decodes and prints that record. Returns 2 for bad
// arguments and 1 for a failure or no entry.
int RunDict(const std::vector<std::string>& args) {
  int direction = 0;
  long languageIndex = 2;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--reverse") {
      direction = 1;
    } else if (args[i] == "--lang" && i + 1 < args.size()) {
      // The ++i consumes the option's value, so it does not end up in rest as a file or action.
      if (!ParseDictNumber(args[++i], languageIndex) || languageIndex > 14) {
        std::fprintf(stderr, "trntool dict: the language index is a number from 0 to 14\n");
        return 2;
      }
    } else {
      rest.push_back(args[i]);
    }
  }
  long record = 0;
  const bool byNumber = rest.size() == 3 && (rest[1] == "get" || rest[1] == "next" || rest[1] == "prev");
  const bool byWord = rest.size() == 3 && rest[1] == "find" && !rest[2].empty();
  // The number is parsed only for get, next and prev; for find, record stays 0 and the range check
  // below is skipped.
  if (!(byWord || (byNumber && ParseDictNumber(rest[2], record)))) {
    std::fprintf(stderr, "usage: trntool dict %s\n", kDictUsage);
    return 2;
  }

  CODE4 code;
  code.readOnly = 1;
  DictionaryEntries dictionary;
  dictionary.code = &code;
  dictionary.direction = direction;
  dictionary.languageIndex = static_cast<int>(languageIndex);
  dictionary.mainTable = d4open(&code, rest[0]);
  if (dictionary.mainTable == nullptr) return CannotOpen(rest[0], code);
  const std::string partPath = PartTablePath(rest[0]);
  // The part table is optional: a dictionary without one is read from its main table alone, but
  // one that exists and cannot be opened is an error.
  if (std::filesystem::exists(partPath)) {
    dictionary.partTable = d4open(&code, partPath);
    if (dictionary.partTable == nullptr) return CannotOpen(partPath, code);
  }
  dictionary.NoteFields();
  const long count = d4recCountDo2(dictionary.mainTable);
  // Entry numbers start at 1. Checking here, before any positioning, covers the starting entry of
  // next and prev as well as the one get reads.
  if (byNumber && (record < 1 || record > count)) {
    std::fprintf(stderr, "trntool dict: there is no entry %ld (the table holds %ld)\n", record, count);
    return 1;
  }
  SelectCaseAlphabet(dictionary.languageIndex);
  // The headword side is in the foreign language only in the forward direction.
  const char* foreign = CodePageOfLanguage(dictionary.languageIndex);
  // One pair of pages serves both ways: the searched word is encoded with sourcePage, and the
  // printed headword is decoded from it. With --reverse the two change places.
  const char* sourcePage = direction == 0 ? foreign : "CP1250";
  const char* targetPage = direction == 0 ? "CP1250" : foreign;

  if (rest[1] == "get") {
    // The number is the record's place in the table, so get needs no index and works even when
    // there is no CDX file.
    d4goLow2(dictionary.mainTable, record);
  } else {
    // Searches and steps go in the order of the direction's index.
    DictionaryCursor cursor(dictionary);
    // The tables were opened directly above and not through the cursor, so its flag has to be set
    // by hand.
    cursor.dictionaryOpen = true;
    const std::string forwardPath = ForwardIndexPath(rest[0]);
    const std::string reversePath = ReverseIndexPath(forwardPath);
    std::vector<std::string> indexes{forwardPath};
    if (reversePath != forwardPath) indexes.push_back(reversePath);
    for (const std::string& path : indexes) {
      // A missing index is no error yet, as the direction asked for may need only the other one;
      // the tag check after the loop decides.
      if (!std::filesystem::exists(path)) continue;
      if (i4open(dictionary.mainTable, path) == nullptr) return CannotOpen(path, code);
      if (path == forwardPath) cursor.forwardIndexOpen = 1;
    }
    // Has to follow the loop, since a tag can be selected only from an index that is already open.
    // If none is selected, there is no order to search or step in, and the command stops.
    cursor.SelectIndexTag(1);
    if (d4tagSelected(dictionary.mainTable) == nullptr) {
      std::fprintf(stderr, "trntool dict: no index orders the %s direction (%s)\n",
                   direction == 0 ? "forward" : "reverse",
                   direction == 0 ? forwardPath.c_str() : reversePath.c_str());
      return 1;
    }
    if (byWord) {
      // The argument comes in as UTF-8, while the table's headwords are bytes in the direction's
      // source page, so it must be converted before the two can match.
      const std::string word = Utf8ToCodePage(rest[2], sourcePage);
      const int whole = cursor.FindWord(word, 0, 0);
      // Tested before the result is printed: past the last entry there is no record to show, not
      // even as the nearest one.
      if (d4eof(dictionary.mainTable)) {
        std::printf("no entry\n");
        return 1;
      }
      std::printf("%s\n", whole ? "found" : "nearest");
    } else {
      // The step is relative, so the cursor must first stand on the given entry. "Next" means next
      // in index order, which need not be record N + 1.
      cursor.GoRecord(static_cast<int>(record));
      if (cursor.SkipEntries(rest[1] == "next" ? 1 : -1) == 0) {
        std::printf("no %s entry\n", rest[1] == "next" ? "next" : "previous");
        return 1;
      }
    }
    // Printed for find, next and prev, where the user does not know the number yet; it can be
    // passed back to get or to another step.
    std::printf("record: %ld\n", d4recNoLow(dictionary.mainTable));
  }
  std::string source, target, type, clen;
  dictionary.ReadEntry(source, target, type, clen);
  std::printf("headword: %s\n", CodePageToUtf8(Trimmed(source), sourcePage).c_str());
  std::printf("translation: %s\n", CodePageToUtf8(Trimmed(target), targetPage).c_str());
  // Type and class are decoded as code page 1250 in both directions, unlike the headword and
  // translation, whose pages depend on it.
  std::printf("type: %s\n", CodePageToUtf8(Trimmed(type), "CP1250").c_str());
  std::printf("class: %s\n", CodePageToUtf8(Trimmed(clen), "CP1250").c_str());
  // A record marked as deleted is still decoded and printed; this extra line is the only sign of
  // its mark.
  if (d4deleted(dictionary.mainTable)) std::printf("deleted\n");
  return 0;
}

}  // namespace

TRN_COMMAND(dict, "dict", kDictUsage, RunDict);
