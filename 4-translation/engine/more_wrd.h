#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include "4-translation/engine/example_pair.h"
#include "1-platform/dbase/dbase.h"

// The example corpus of a language and the two tables that widen its
// searches (word forms and synonyms), read-only dBASE tables in the
// program's data folder:
//
//   slot (kind, variant)  data file            index files             role
//   (0,0)  "CS" + code + "TCX"       same name .CDX          word index, Czech side
//   (0,1)  code + "CSTCX"            same name .CDX          word index, foreign side
//   (1,0)  "CS" + code + "TCX2"      none                    occurrence pool, Czech side
//   (1,1)  code + "CSTCX2"           none                    occurrence pool, foreign side
//   (2,0)  code + "TCX70"            none                    sentence table
//   (3,0)  "COR4" + English code     COR4EN.CDX, COR4EN2.CDX form table
//   (5,0)  "SYNON"                   SYNON1.CDX, SYNON2.CDX  synonym table
//
// Slots (4,0) and (6,0) hold the second index of the form and synonym
// tables. The engine owns the handle variables; CMoreWrd keeps their
// addresses, so a table opened here is the engine's and the other way
// round. User-interface thread only.

// Packed numbers of the word indexes and occurrence pools: three raw bytes,
// digits in base 253, with 254 as a leading "no digit" mark. The bytes may
// be 0x00 or 0x20: read them from the field's raw bytes, never trimmed.
long ReadPackedNumber(const unsigned char* bytes);
// False for a value that cannot be written (negative or too large).
bool WritePackedNumber(long value, unsigned char* bytes);

// Occurrence pools: 84 entries of three bytes in each record's VETA field.
inline constexpr int kOccurrencesPerRecord = 84;
// The pool record (from 1) and byte offset in VETA of entry d (from 1).
long OccurrenceRecord(long entry);
int OccurrenceOffset(long entry);

// The position of a word as a whole word in the text from start, or -1.
int FindWordPosition(const std::string& word, const std::string& text, int start);

class CMoreWrd {
 public:
  static constexpr int kKinds = 7;
  static constexpr int kSlots = 2 * kKinds;
  // Form-table modes.
  static constexpr short kOwnFormTable = 0;
  static constexpr short kSharedFormTable = 1;  // the engine already held it open

  CMoreWrd() = default;
  virtual ~CMoreWrd();
  CMoreWrd(const CMoreWrd&) = delete;
  CMoreWrd& operator=(const CMoreWrd&) = delete;

  // Opens the set of a language. The seven table addresses are those of
  // slots (0,0), (0,1), (1,0), (1,1), (2,0), (3,0), (5,0); the six index
  // addresses those of the word indexes (0,0) and (0,1), the form table's
  // two indexes and the synonym table's two. 1 when the corpus is open;
  // the form and synonym tables are optional.
  int Open(int languageIndex, CODE4* code, const std::array<DATA4**, 7>& tables,
           const std::array<INDEX4**, 6>& indexes);
  int OpenTable(int kind, int variant, const std::string& dataPath, const std::string& indexPath,
                const std::string& secondIndexPath, CODE4* code, DATA4** table, INDEX4** index,
                INDEX4** secondIndex);
  // The path of a table without its extension: name kind 1 to 6, side 1
  // for the Czech side.
  static void BuildTableName(int nameKind, int side, std::string& path, int languageIndex);
  void CloseTable(int kind, int variant);
  void CloseAll();
  // 1 when the slot holds an open table.
  int IsOpen(int kind, int variant) const;
  int IsReady() const;
  // A negative error code shows message id (0: 15 for a file that cannot be
  // opened, else 16); the code is cleared. 1 when there was one.
  int CheckError(int messageId);

  // Widens a word into the list searched for it: the word, its base form
  // and forms, their case variants, and the words and forms of its synonym
  // groups (marked "#"). Only the Czech side (side nonzero) is widened.
  void ExpandWord(int side, const std::string& word, std::vector<std::string>& list, DATA4* formTable,
                  DATA4* synonymTable) const;
  // The example pairs holding the phrase's first two words (their forms
  // and synonyms), ranked. 0 when the corpus is not open; the list is
  // emptied first either way.
  int FindPhrasesAndExamples(int side, const std::string& phrase, std::vector<s_Pair>* results);

  // Sentence maps: occurrence key (three bytes) to the words that led there.
  using SentenceMap = std::map<std::string, std::string>;
  void CollectSentences(const std::vector<std::string>& list, DATA4* index, DATA4* pool, SentenceMap& map) const;
  void CollectExamples(int side, const std::string& word, const std::string& phrase, const SentenceMap& map,
                       DATA4* sentences, std::vector<s_Pair>& results, int limit, int bonus) const;

  short FormTableMode() const { return formTableMode_; }
  DATA4* Table(int kind, int variant) const;

 private:
  static int Slot(int kind, int variant) { return 2 * kind + variant; }

  short formTableMode_ = kOwnFormTable;
  CODE4* code_ = nullptr;
  std::array<DATA4**, kSlots> tables_{};
  std::array<INDEX4**, kSlots> indexes_{};
  std::array<int, kSlots> indexOpened_{};
  std::vector<long> numbers_;
};
