#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "2-foundation/global_block.h"
#include "2-foundation/record_file.h"

// Comparison of two records: negative, 0 or positive.
using RecordCompare = int (*)(const void* a, const void* b, long parameter);

// Fixed-size records in resizable memory blocks, with 1-based indices
// (0 means "none"), several record sequences (layers) per object, sorting,
// binary search and a binary file form headed "oDP". When the array has a
// record code, every record begins with those 4 bytes.
//
// Not thread-safe: one thread at a time. No operation throws; failures
// answer 0 or null. File errors are shown with ShowFileError (messages.h),
// so loads and saves belong on the user-interface thread. Record addresses from GetRecordPtr stay valid until
// a block is resized (any growth) or freed.
class oDynProm {
 public:
  oDynProm(uint32_t recordSize, const void* recordCode);
  virtual ~oDynProm();
  oDynProm(const oDynProm&) = delete;
  oDynProm& operator=(const oDynProm&) = delete;

  static std::unique_ptr<oDynProm> Create(uint32_t recordSize, int layers, const void* recordCode);

  // Hooks, in the order the family defines them.
  // Called for each record before it is dropped.
  virtual void ReleaseRecord(uint32_t /*index*/) {}
  // Called after a record's bytes were copied to another place.
  virtual void RecordCopied(void* /*destination*/, const void* /*source*/) {}
  virtual int Save(RecordFile& file, int formatTag);
  virtual int Load(RecordFile& file);
  // The class part of the file header.
  virtual int HeaderExtra(bool /*storing*/, RecordFile& /*file*/) { return 1; }
  // Reads or writes a record's class form; raw = 1 asks for the plain
  // data bytes instead.
  virtual int LoadRecord(void* record, RecordFile& file, int* raw);
  virtual int SaveRecord(const void* record, RecordFile& file, int* raw);
  virtual int Compare(const void* /*a*/, const void* /*b*/, long /*parameter*/) { return 0; }

  // State.
  uint32_t GetCount() const;  // records of the current layer
  uint32_t RecordSize() const { return store_.recordSize; }
  uint32_t CodeLength() const { return recordCode_ != 0 ? 4 : 0; }
  uint32_t RecordCode() const { return recordCode_; }
  int CurrentLayer() const { return static_cast<int>(store_.currentLayer); }
  int16_t FormatTag() const { return formatTag_; }
  int IsModified() const { return modified_; }
  int ChangedSincePush() const { return changedSincePush_; }
  uint32_t GrowStep() const { return growStep_; }
  void SetGrowStep(uint32_t step) { growStep_ = step; }

  // Layers and capacity.
  int ReserveLayers(int n);
  int LayerCount() const;
  int AllocatedLayers() const { return static_cast<int>(store_.blocks.size()); }
  uint32_t LayerCapacity(int layer) const;
  int EnsureCapacity(int layer, uint32_t n);
  int GrowCount(uint32_t n);
  void UnlockAll();
  void FreeLayer(int layer);
  void FreeAll();
  void ReleaseLayer(int layer);
  void ReleaseAll();
  // Keeps the current state in the layer below and works on a copy.
  void PushLayer(int onlyIfChanged);

  // Records of the current layer.
  unsigned char* GetRecordPtr(int layer, uint32_t i);
  int GetRecord(void* buffer, uint32_t i);
  int SetRecord(const void* source, uint32_t i);
  int Append(const void* source);
  int Insert(const void* source, uint32_t i);
  int DeleteRange(uint32_t first, uint32_t last);
  int Swap(uint32_t i, uint32_t j);  // 0-based positions

  // Bulk copies; record size and code must agree.
  virtual int CopyTo(oDynProm& destination);
  int AppendFrom(oDynProm& source);
  virtual int Clone(std::unique_ptr<oDynProm>& out);

  // Sorting and searching of the current layer; comparator null uses
  // Compare. A key points at the data part of a record-shaped value and
  // reaches the comparator as a record, so a comparator must not read the
  // code bytes of its first argument.
  int CompareRecords(const void* a, const void* b, long parameter, RecordCompare comparator);
  int Sort(long parameter, RecordCompare comparator);
  int QuickSort(long parameter, RecordCompare comparator);
  int SelectionSort(long parameter, RecordCompare comparator);
  uint32_t Find(const void* key, long parameter, RecordCompare comparator);
  uint32_t FindSorted(const void* key, long parameter, RecordCompare comparator);
  uint32_t FindLinear(const void* key, long parameter, RecordCompare comparator);
  uint32_t LastEqual(uint32_t i, long parameter, RecordCompare comparator);
  uint32_t NextEqual(uint32_t i, long parameter, RecordCompare comparator);

  // File form. SaveToFile writes a temporary file beside the target and
  // renames it, so a failed save leaves the old file as it was.
  int SaveToFile(const std::string& path, int formatTag);
  int LoadFromFile(const std::string& path);
  static int PeekVersion(RecordFile& file);
  static int PeekFileVersion(const std::string& path);

  // Helpers for arrays of 4-byte (or 8-byte) values.
  int32_t GetInt(uint32_t i);
  double GetDouble(uint32_t i);
  int SetTrue(uint32_t i);
  int SetFalse(uint32_t i);
  int AppendInt(int32_t value);
  int FillInt(int32_t value);

  // Field helpers for the LoadRecord/SaveRecord hooks: a string field is a
  // 16-bit length and that many bytes; the number-and-word field a 32-bit
  // and a 16-bit value.
  struct NumberAndWord {
    int32_t number = 0;
    int16_t word = 0;
  };
  static int WriteString(RecordFile& file, const std::string* text);
  // convert = 1 keeps the text up to its first NUL, 0 takes every byte.
  static int ReadString(RecordFile& file, std::string& text, int convert);
  static int WriteNumberAndWord(RecordFile& file, const NumberAndWord& pair);
  static int ReadNumberAndWord(RecordFile& file, NumberAndWord& pair);

 protected:
  // Record storage: one block and one count per allocated layer.
  struct Store {
    std::vector<uint32_t> counts;
    std::vector<std::unique_ptr<GlobalBlock>> blocks;
    uint32_t recordSize = 1;
    uint32_t currentLayer = 0;
  };

  unsigned char* RecordAddress(uint32_t i);  // current layer, no unlock
  void MarkChanged() { modified_ = changedSincePush_ = 1; }
  // Releases every record of a store and frees it, by way of this
  // object's hooks.
  void DiscardStore(Store& store);
  void SetModified(int value) { modified_ = value; }
  // An empty array of this object's class, record size and code; clones
  // keep their class so that they release what their records own.
  virtual std::unique_ptr<oDynProm> NewEmpty() const;

  Store store_;
  int16_t formatTag_ = 0;
  int modified_ = 0;
  int changedSincePush_ = 1;
  uint32_t growStep_ = 20;
  uint32_t recordCode_ = 0;

 private:
  int SaveBody(RecordFile& file);
  // Exchanges two records (0-based) through a caller's buffer of one record.
  void SwapRecords(uint32_t i, uint32_t j, unsigned char* buffer);
  void QuickSortRange(long lo, long hi, long parameter, RecordCompare comparator, unsigned char* buffer);
  uint32_t ScanFor(const void* key, long parameter, RecordCompare comparator, bool stopAfter);
  int CopyLayerInto(oDynProm& destination, int sourceLayer, int destinationLayer);
};

// Records that begin (after the code) with an unsigned 32-bit running
// number, given out from 1 on.
class oDynPromCode : public oDynProm {
 public:
  oDynPromCode(uint32_t recordSize, const void* recordCode);

  static std::unique_ptr<oDynPromCode> Create(uint32_t recordSize, int layers, const void* recordCode);

  int HeaderExtra(bool storing, RecordFile& file) override;
  int Load(RecordFile& file) override;
  int Compare(const void* a, const void* b, long parameter) override;

  uint32_t NextNumber() const { return nextNumber_; }
  void SetNextNumber(uint32_t number) { nextNumber_ = number; }

  // Numbers the caller's record (its first data word) and adds it.
  int AddNumbered(void* record);
  int InsertNumbered(void* record, uint32_t i);
  int AddWithNumber(void* record, uint32_t number);
  int InsertWithNumber(void* record, uint32_t i, uint32_t number);
  int SetNumbered(void* record, uint32_t i);
  void ResyncNumber();
  int RemoveAll();
  uint32_t FindNumber(uint32_t number);

  int CopyTo(oDynProm& destination) override;
  int AppendRenumbered(oDynProm& source, oDynPromCode* map);
  int Clone(std::unique_ptr<oDynProm>& out) override;

  // Numbered records with flags: number, a 16-bit flags word, payload;
  // 32-bit value k at data byte 6 + 4k.
  static constexpr uint32_t kPayloadSize = 100;
  int NoneMarked();
  void SetFlagBits(int16_t mask, int set);
  void ClearMarks() { SetFlagBits(2, 0); }
  int32_t GetValueByNumber(uint32_t number);
  int32_t GetValue(uint32_t i);
  float GetFloatByNumber(uint32_t number, int k);
  void SetValueByNumber(uint32_t number, int k, int32_t value);
  // The 100-byte payload of the record with that number, made when absent;
  // null when the records are too small to hold it.
  unsigned char* GetOrCreateByNumber(uint32_t number, const void* initialPayload);

 protected:
  void TakeNumberFrom(uint32_t number);
  std::unique_ptr<oDynProm> NewEmpty() const override;

  uint32_t nextNumber_ = 1;

 private:
  unsigned char* ValueAddress(unsigned char* record, int k);
};

// Records that own a nested array: its pointer is the first data field
// (after the running number for oDynPromCodeThis).
class oDynPromThis : public oDynProm {
 public:
  oDynPromThis(uint32_t recordSize, const void* recordCode);
  static std::unique_ptr<oDynPromThis> Create(uint32_t recordSize, int layers);

  void ReleaseRecord(uint32_t index) override;
  void RecordCopied(void* destination, const void* source) override;
  int LoadRecord(void* record, RecordFile& file, int* raw) override;
  int SaveRecord(const void* record, RecordFile& file, int* raw) override;
  std::unique_ptr<oDynProm> NewEmpty() const override;

  static oDynProm* GetNested(const void* record, uint32_t offset);
  static void SetNested(void* record, uint32_t offset, oDynProm* nested);
};

class oDynPromCodeThis : public oDynPromCode {
 public:
  oDynPromCodeThis(uint32_t recordSize, const void* recordCode);
  static std::unique_ptr<oDynPromCodeThis> Create(uint32_t recordSize, int layers);

  void ReleaseRecord(uint32_t index) override;
  void RecordCopied(void* destination, const void* source) override;
  int LoadRecord(void* record, RecordFile& file, int* raw) override;
  int SaveRecord(const void* record, RecordFile& file, int* raw) override;
  std::unique_ptr<oDynProm> NewEmpty() const override;
};

// The engine's lists of language pairs.
class CLangArr : public oDynPromCode {
 public:
  using oDynPromCode::oDynPromCode;
  static std::unique_ptr<CLangArr> Create(uint32_t recordSize, int layers, const void* recordCode);
};
