#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "4-translation/engine/dictionary/dictionary_entries.h"

class ProgressSink;
struct FIELD4;

// One member of a headword group: its CIND code and its record.
struct GroupEntry {
  int code = 32;
  long record = -1;
};

// The first entry's code minus the second's: the order of group members.
int CompareGroupCodes(const GroupEntry& a, const GroupEntry& b);

// The cursor of the open main dictionary: moving it in index order over
// deleted records, the headword groups of the reverse direction, deleting
// and recalling entries with the deleted-entries counter, the headword
// searches, and the full-table scans. Works on the tables of a
// DictionaryEntries; the engine owns one of each and copies its own state
// into the public members below before each call.
//
// User-interface thread only. Long loops look at the event pump once per
// record (PollEscape).
class DictionaryCursor {
 public:
  explicit DictionaryCursor(DictionaryEntries& entries);
  ~DictionaryCursor();
  DictionaryCursor(const DictionaryCursor&) = delete;
  DictionaryCursor& operator=(const DictionaryCursor&) = delete;

  // Engine state.
  bool dictionaryOpen = false;  // the main table is open and has a path
  int forwardIndexOpen = 1;
  int translationKind = 0;  // not 0 while a sentence is translated
  int searchOn = 1;
  int searchCount = 20;
  int savedSearchOn = 1;
  int savedSearchCount = 20;

  // Cursor and state.
  int GetRecNo();
  void GoRecord(int n);
  double GetPosition();
  int SkipRecords(int n);
  int SkipEntries(int n);
  int GoTop();
  int GoBottom();
  // 1 when the entry was deleted (the cursor then moves one entry on), 0
  // when its lock was refused or nothing is current. The caller counts the
  // deletion with AddToDeleteCounter(1) only on 1.
  int DeleteEntry();
  // 0 when the number is out of range, kEntryLocked when the record stayed
  // deleted because its lock was refused, else 1. Subtracts 1 from the
  // deleted-entries counter when it recalled the record.
  int RecallRecord(int record);
  void AddToDeleteCounter(int n);
  // The counter as stored (0 when there is none).
  long ReadDeleteCounter();
  void SelectIndexTag(int flag);
  int SetSequentialRead(int on, int unused = 0);
  int GetSequentialReadCount() const;
  int PollEscape();
  int IsReadOnly();
  int IsPartTableOpen();
  int IsDictionaryOpen() const;

  // Headword groups (reverse direction with the part table).
  int BuildGroup();
  int StepGroupMember(int n);
  int GoGroupStart();
  int GoGroupRecord(int record);
  void RenumberGroup();
  int GroupSize() const { return groupSize_; }
  const GroupEntry& GroupAt(int i) const { return group_[static_cast<std::size_t>(i)]; }
  int CurrentMember() const { return currentMember_; }

  // Headword searches. Keys are in collation-key form; words in letters.
  int SeekWord(std::string_view key, int acceptPrefix);
  void SeekEntry(const std::string& word);
  int NextCandidateEntry();
  void FindHeadword(const std::string& word, int acceptPrefix);
  int FindWord(const std::string& word, int unused, int acceptPrefix);
  void FindEditorWord(const std::string& word);
  int CandidateLength() const { return candidateLength_; }

  // Full-table scans in physical order; the texts are keys.
  int ScanFind(int restart, const std::string& s1, const std::string& s2, const std::string& s3,
               const std::string& s4, ProgressSink* progress);
  int ScanFindByType(int restart, const std::string& s1, const std::string& s2, const std::string& s3,
                     const std::string& s4, const std::string& typeFilter, ProgressSink* progress);

 private:
  struct Fields;
  struct SequentialScan;
  enum class ScanTest { kText, kTextAndType };

  const Fields& F();
  bool GroupMode() const;
  bool Failed();
  bool Deleted();
  void SetEof();
  int StepOverDeleted(int d);
  int SettleAtEnd(bool atBof);
  // The headword field as stored, blanks and all: valid until the table moves.
  std::string_view RawHeadword();
  void GoHomeRecord(long record);
  std::string KeyOf(std::string word) const;
  char CapitalCode(std::string& word) const;
  bool SpellingVariant(std::string& text) const;
  void Search(const std::string& word, int acceptPrefix, bool limitOn, int limitCount, bool storeLength);
  void AfterSeek(int r, const std::string& w, char c, bool limitOn, int limitCount);
  void WalkLongWord(const std::string& w, const std::string& head, char c, bool limitOn, int limitCount);
  int Scan(int restart, const std::string& s1, const std::string& s2, const std::string& s3,
           const std::string& s4, const std::string* typeFilter, ProgressSink* progress);
  bool ReadNextRecord();

  DictionaryEntries& entries_;
  std::unique_ptr<Fields> fields_;
  std::array<GroupEntry, 256> group_{};
  int groupSize_ = 0;
  long groupRecord_ = -1;
  int currentMember_ = 0;
  int candidateLength_ = 0;
  std::unique_ptr<SequentialScan> scan_;
};
