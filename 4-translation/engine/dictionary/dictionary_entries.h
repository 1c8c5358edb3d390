#pragma once

#include <functional>
#include <string>
#include <string_view>

struct CODE4;
struct DATA4;
struct FIELD4;

// Message numbers of the entry writer's own refusals.
inline constexpr int kMsgEntryTooLong = 2031;
inline constexpr int kMsgPartTableFull = 2032;

// The texts a write changes (WriteEntryParts). The two sides go together:
// the capital code covers both.
inline constexpr unsigned kEntrySides = 1;
inline constexpr unsigned kEntryType = 2;
inline constexpr unsigned kEntryClen = 4;
inline constexpr unsigned kEntryAllParts = kEntrySides | kEntryType | kEntryClen;

// Answers of the entry writes.
inline constexpr int kEntryWritten = 0;
inline constexpr int kEntryLocked = 50;   // a record lock was refused; nothing was changed
inline constexpr int kEntryRefused = -1;  // too long, part table full or a table error; nothing was changed

// The open main dictionary of a pair with its part table, and the reading,
// writing, appending and swapping of entries on its current record. The
// engine owns one; the pair opening fills in the tables and flags. Texts
// given and returned are in letters with the headword side first; the
// collation keys, capital codes, continuation pieces and the side swap of
// the reverse direction stay inside.
//
// Every write locks the records it changes, writes and flushes at once, and
// either changes the entry completely or leaves it as it was: pieces are
// stored in the part table before the entry is pointed at them, and each
// write runs journalled (1-platform/dbase/dbase.h), so one that fails half
// way or is cut short by the end of the process is undone. Calls come from
// the user-interface thread only.
class DictionaryEntries {
 public:
  // Table state, set by whoever opens the pair. The tables are not owned.
  CODE4* code = nullptr;
  DATA4* mainTable = nullptr;
  DATA4* partTable = nullptr;  // null when the pair has no part table
  int direction = 0;           // 0 forward (headwords in ANGL), 1 reverse (CSKY)
  int languageIndex = 2;
  // Reports a message by number to the user (the engine's notifier).
  std::function<void(int messageId)> report;
  // Set when a swap changed the order of a headword group; the group code
  // rebuilds the group and clears it.
  bool headwordGroupStale = false;

  // Notes which optional fields the main table has; call after opening.
  void NoteFields();
  // Counts the calls of NoteFields: those who keep fields of the tables
  // look them up again when it changes.
  int fieldsNoted = 0;
  bool HasLoup() const { return loup_ != nullptr; }
  bool HasType() const { return type_ != nullptr; }
  bool HasClen() const { return clen_ != nullptr; }

  // Reads the current record. The texts keep the blanks that pad a field.
  void ReadEntry(std::string& source, std::string& target, std::string& type, std::string& clen);
  // Whether the source ReadEntry would give begins with a capital, read
  // from the record's first bytes without the rest of the entry.
  bool SourceBeginsUpper();
  // Writes the four texts into the current record. In the reverse direction
  // the caller's source and target are exchanged in place once written.
  // Answers kEntryWritten, kEntryLocked or kEntryRefused (with a message).
  int WriteEntry(std::string* source, std::string* target, std::string* type, std::string* clen);
  // As WriteEntry, but only the named parts (kEntrySides, kEntryType,
  // kEntryClen) are written; the stored bytes of the others stay as they are.
  int WriteEntryParts(unsigned parts, std::string* source, std::string* target, std::string* type,
                      std::string* clen);
  // Appends an entry filled from the current one: with copy 0 only its
  // headword, else all of it; a headword argument replaces the headword, and
  // the one character 01 gives an empty headword. The new record becomes
  // current. Nothing is appended when any part of the write is refused.
  int AppendEntry(int copy, const std::string& headword);
  // Appends an entry holding the four texts (headword side first) in one
  // write; it becomes current. Nothing is appended when any part is refused.
  int AppendNewEntry(std::string source, std::string target, const std::string& type, const std::string& clen);
  // Exchanges two entries of the same headword. 1 when exchanged, 0 when the
  // headwords differ, kEntryLocked or kEntryRefused when nothing was written.
  // Both records are locked before either is written.
  int SwapEntries(long recordA, long recordB);

  // The deleted-entries counter of the part table's header record; counter
  // is left alone when there is no part table.
  void ReadPartHeaderCounter(long& counter);
  // Replaces the header record's text, when the part table holds more than
  // the header record. 0, or kEntryLocked.
  int WritePartHeader(const std::string& text);

 private:
  struct Link {
    std::string record;    // two base-222 characters
    std::string position;  // one byte
  };
  struct Fields {
    std::string loup;
    std::string angl, csky;
    Link anglLink, cskyLink;
    std::string type, clen;
  };

  template <typename Change>
  int Journalled(Change change);
  int WriteParts(unsigned parts, std::string* source, std::string* target, std::string* type, std::string* clen);
  int AppendFields(std::string source, std::string target, const std::string& type, const std::string& clen);
  int Swap(long recordA, long recordB);
  int ComposeFields(std::string angl, std::string csky, const std::string& type, const std::string& clen,
                    const Link* oldAngl, const Link* oldCsky, Fields& out);
  int StoreContinuation(const std::string& continuation, const Link* old, Link& out);
  int StorePiece(const std::string& piece, Link& out);
  void AssignFields(const Fields& fields, unsigned parts = kEntryAllParts);
  Link ReadLink(FIELD4* recordField, FIELD4* positionField) const;
  // The piece as it stands in the part table's record: valid until that
  // table moves.
  std::string_view ReadPiece(FIELD4* recordField, FIELD4* positionField);
  bool TableFailed();
  std::string FieldText(FIELD4* field) const;

  FIELD4* angl_ = nullptr;
  FIELD4* csky_ = nullptr;
  FIELD4* loup_ = nullptr;
  FIELD4* type_ = nullptr;
  FIELD4* clen_ = nullptr;
  FIELD4* rsta_ = nullptr;
  FIELD4* poza_ = nullptr;
  FIELD4* rstc_ = nullptr;
  FIELD4* pozc_ = nullptr;
  FIELD4* cind_ = nullptr;
  FIELD4* part_ = nullptr;
};
