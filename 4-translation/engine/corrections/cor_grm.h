#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "4-translation/engine/corrections/correction_context.h"
#include "4-translation/engine/corrections/held_table.h"
#include "2-foundation/dyn_prom.h"
#include "1-platform/dbase/dbase.h"

// One entry of a correction list: 136 bytes, the size the engine gives every
// list. Texts are zero-terminated 8-bit text in the program's code page.
struct CorGrmRecord {
  static constexpr std::size_t kKeySize = 50;
  static constexpr std::size_t kTextSize = 50;
  static constexpr std::size_t kClassSize = 30;

  std::uint32_t number = 0;
  std::uint16_t flags = 0;
  char key[kKeySize] = {};
  char text[kTextSize] = {};
  char classText[kClassSize] = {};
};
static_assert(sizeof(CorGrmRecord) == 136, "a correction-list record is 136 bytes");

// One line of a list file split into its three fields, each trimmed of
// blanks. The separator is two backslashes; anything after the second one,
// further separators included, belongs to the class text.
struct CorGrmLine {
  std::string_view key;
  std::string_view text;
  std::string_view classText;
};
CorGrmLine SplitCorGrmLine(std::string_view line);

// Look-up statuses of the correction lists.
enum CorGrmStatus : short {
  kCorGrmFound = 1,
  kCorGrmNotFound = 0,
  kCorGrmLoading = -1,
  kCorGrmTableMiss = -2,
  kCorGrmTableHit = -3,
  kCorGrmNotLoaded = -4,
};

// Results of CCorGrm::SaveList.
enum class CorGrmSaveResult {
  kSaved,
  kNothingToSave,  // empty list, or its file does not exist
  kRefused,        // read-only mode, a load running (this list's, or any holding the loader
                   // lock), an incomplete load, or fields cut on load
  kWriteFailed,    // the file could not be written; the old file is left as it was
};

// A sorted in-memory correction list read from a text file, held as paged
// numbered records of 136 bytes (one layer, no record code). The list can be
// filled on the calling thread (LoadNow) or by a worker thread
// (StartBackgroundLoad).
//
// Threads: every member function except the worker's body runs on the owner's
// thread (the user-interface thread). While a worker runs, look-ups answer
// kCorGrmLoading without touching the records. Before the list is reloaded,
// emptied or destroyed, StopLoading asks the worker to stop and joins it; the
// destructor does that too. The worker holds the loader lock for its whole
// load and while it reports to the owner.
class CCorGrm : public oDynPromCode {
 public:
  // Called once by the worker when a background load ends (also after a
  // stopped or failed load), with the parameter given to SetOwner. It runs on
  // the worker thread with the loader lock held: it must only post the news
  // to its own thread and must not call back into the list or the engine.
  using CompletionCallback = std::function<void(int parameter)>;

  CCorGrm();
  ~CCorGrm() override;
  // The engine's factory shape; null for records too small for an entry.
  static std::unique_ptr<CCorGrm> Create(uint32_t recordSize, int layers, const void* recordCode);
  CCorGrm(const CCorGrm&) = delete;
  CCorGrm& operator=(const CCorGrm&) = delete;

  // The engine's process-wide loader lock; a list without one uses a lock of
  // its own. Set before the first background load.
  void SetLoaderLock(std::mutex& lock);

  void SetSource(const std::filesystem::path& path, int sortAfterLoad);
  const std::filesystem::path& GetSource() const { return m_path; }

  // Sets or clears (an empty callback) the receiver of the completion report.
  // Safe against a worker that is about to report: once this returns, the old
  // callback is never called again.
  void SetOwner(CompletionCallback owner, int parameter);

  // Loads on the calling thread; stops and joins a running worker first.
  short LoadNow(const std::filesystem::path& path, int sortAfterLoad);

  // Stops and joins any worker, then loads the file on a new worker thread
  // at the lowest scheduling priority (nice 19).
  void StartBackgroundLoad(const std::filesystem::path& path);

  // Asks a running worker to stop, without waiting.
  void RequestStop();
  // Asks a running worker to stop and waits for it. Nothing when none runs.
  void StopLoading();

  // Stops any worker and drops every record; the list is then not loaded.
  void Empty();

  // Table mode (the main list): look-ups go to a table with fields "ORIG"
  // and "GRAM" (and optionally "SOUND") through its index's first tag. The
  // connection and the two handle slots are the engine's. 1 when table mode
  // is on; a slot that already holds a table is refused and left alone.
  void SetContext(const CorrectionContext* context) { m_context = context; }
  int OpenTable(const std::filesystem::path& tablePath, const std::filesystem::path& indexPath, CODE4* code,
                DATA4** tableSlot, INDEX4** indexSlot);
  void CloseTable();
  bool IsTableMode() const { return m_pCode != nullptr; }
  // A negative error code on the connection shows message messageId (0: by
  // the code) and answers 1; the code is reset either way.
  int CheckTableError(int messageId);
  // 1 exact, 2 another key, 0 none. The texts are the fields as stored; the
  // sound is trimmed.
  int SeekTable(std::string_view key, std::string& outKey, std::string& outText, std::string& outSound) const;

  // The loading work: reads the file named by SetSource into the list.
  // 1 when the file was read, 0 when it was missing or failed.
  virtual short LoadList();

  // Writes the list back to its file through a temporary file, so that a
  // failure never leaves half a list. See CorGrmSaveResult.
  CorGrmSaveResult SaveList(bool readOnly);

  short Lookup(std::string_view word, std::string_view classFilter, std::string& text,
               std::string& sound) const;
  short LookupText(std::string_view word, std::string_view classFilter, std::string& text) const;
  short LookupAll(std::string_view key, std::vector<std::string>& texts,
                  std::vector<std::string>& classes) const;

  bool IsLoaded() const { return m_loaded.load(std::memory_order_acquire); }
  // Counts every time any list began or ended a load or was emptied: who
  // keeps results derived from the lists compares it to know them stale.
  static unsigned long Changes();
  bool IsLoading() const { return m_workerActive.load(std::memory_order_acquire); }
  // Record i (1-based), null outside 1..count. For the owner's thread when
  // no worker runs; valid until the list changes.
  const CorGrmRecord* RecordAt(uint32_t i) const;
  // True when the last load cut a field to the record's width.
  bool WasCut() const { return m_cut; }

  // Records are ordered by their key as unsigned bytes; 0 when either is
  // null.
  int Compare(const void* a, const void* b, long parameter) override;

 protected:
  // Reads every line of the file; false when the file cannot be opened or
  // read. Stops early (true) when a stop is requested.
  bool ReadLines(const std::function<void(std::string_view)>& onLine);
  // False when the memory for the record cannot be had.
  bool AddRecord(std::string_view key, std::string_view text, std::string_view classText);
  void SortRecords();
  bool IsSortedByKey() const;
  bool StopRequested() const { return m_stopRequest.load(std::memory_order_relaxed); }
  // Index (1-based) of the first record with this key, or 0.
  uint32_t FindFirst(std::string_view key) const;
  // Table-mode answer of a look-up: kCorGrmTableHit with the fields, else
  // kCorGrmTableMiss.
  short LookupInTable(std::string_view key, std::string& outKey, std::string& outText,
                      std::string& outSound) const;
  // Negative status when the list cannot be searched (loading, not loaded).
  short NotReadyStatus() const;
  // Also counts the change for Changes().
  void SetLoaded(bool loaded);

  std::filesystem::path m_path;
  int m_sortAfterLoad = 1;
  bool m_cut = false;

 private:
  void WorkerBody();

  std::atomic<bool> m_loaded{false};
  std::atomic<bool> m_stopRequest{false};
  std::atomic<bool> m_workerActive{false};
  std::thread m_thread;
  std::mutex m_ownLock;
  std::mutex* m_loaderLock = &m_ownLock;
  std::mutex m_ownerLock;  // guards the owner callback against the worker's report
  CompletionCallback m_owner;
  int m_ownerParameter = 0;

  HeldTable Held() { return {m_pCode, m_ppTable, m_ppIndex, m_indexOpened}; }

  const CorrectionContext* m_context = nullptr;
  CODE4* m_pCode = nullptr;
  DATA4** m_ppTable = nullptr;
  INDEX4** m_ppIndex = nullptr;
  int m_indexOpened = 0;
};

// The F list: behaves exactly as CCorGrm.
class CCorGrmF : public CCorGrm {
 public:
  static std::unique_ptr<CCorGrmF> Create(uint32_t recordSize, int layers, const void* recordCode);
};

// The ending-replacement lists (PJS and RU): keys and texts are stored
// reversed so that the sorted list can be searched by word endings; the
// shortest and longest key lengths are recorded.
class CCorGrmPJS : public CCorGrm {
 public:
  static std::unique_ptr<CCorGrmPJS> Create(uint32_t recordSize, int layers, const void* recordCode);
  short LoadList() override;
  // The first record with this (already reversed) key gives its stored key
  // and text.
  virtual short LookupKeyText(std::string_view key, std::string& outKey, std::string& outText) const;

  int GetMinKeyLength() const { return m_minKeyLength; }
  int GetMaxKeyLength() const { return m_maxKeyLength; }

 private:
  int m_minKeyLength = 0;
  int m_maxKeyLength = 0;
};
