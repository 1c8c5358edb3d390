#include "4-translation/engine/corrections/cor_grm.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "4-translation/engine/corrections/correct.h"
#include "1-platform/files/data_file_record.h"
#include "1-platform/files/replace_file.h"
#include "4-translation/engine/corrections/space_trim.h"

namespace {

constexpr std::string_view kSeparator = "\\\\";
constexpr std::string_view kMarker = "!";

// Copies at most size - 1 bytes; true when the text had to be cut.
bool CopyField(char* field, std::size_t size, std::string_view text) {
  const std::size_t length = std::min(text.size(), size - 1);
  if (length > 0) std::memcpy(field, text.data(), length);
  field[length] = '\0';
  return length < text.size();
}

std::string_view KeyOf(const CorGrmRecord& record) { return std::string_view(record.key); }

// A look-up key is compared with the stored keys as a record would hold it.
std::string_view AsStoredKey(std::string_view key) {
  const std::size_t zero = key.find('\0');
  if (zero != std::string_view::npos) key = key.substr(0, zero);
  return key.substr(0, std::min(key.size(), CorGrmRecord::kKeySize - 1));
}

// A stored zero-terminated key against a key without zeros, as unsigned
// bytes: below 0 when the stored key sorts first.
int CompareCorGrmKey(const char* stored, std::string_view wanted) {
  for (const char c : wanted) {
    const auto s = static_cast<unsigned char>(*stored);
    const auto w = static_cast<unsigned char>(c);
    if (s != w) return s < w ? -1 : 1;
    ++stored;
  }
  return *stored == '\0' ? 0 : 1;
}

bool HasChar(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// Which entries a class filter lets through: an entry without class text
// always; otherwise one of the letters C, A, B (tested in that order) when the
// filter holds neither of the other two.
bool PassesClassFilter(std::string_view classText, std::string_view filter) {
  if (classText.empty()) return true;
  const bool fa = HasChar(filter, 'A');
  const bool fb = HasChar(filter, 'B');
  const bool fc = HasChar(filter, 'C');
  if (HasChar(classText, 'C') && !fa && !fb) return true;
  if (HasChar(classText, 'A') && !fc && !fb) return true;
  if (HasChar(classText, 'B') && !fa && !fc) return true;
  return false;
}

bool IsMarkerRecord(const CorGrmRecord& record) {
  return KeyOf(record) == kMarker && std::string_view(record.text) == kMarker && record.classText[0] == '\0';
}

void LowerWorkerPriority() {
  // Per-thread nice value on Linux; 19 is the lowest that still gets time.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

}  // namespace

CorGrmLine SplitCorGrmLine(std::string_view line) {
  CorGrmLine result;
  const std::size_t first = line.find(kSeparator);
  if (first == std::string_view::npos) {
    result.key = TrimPadding(line);
    return result;
  }
  result.key = TrimPadding(line.substr(0, first));
  std::string_view rest = line.substr(first + kSeparator.size());
  const std::size_t second = rest.find(kSeparator);
  if (second == std::string_view::npos) {
    result.text = TrimPadding(rest);
    return result;
  }
  result.text = TrimPadding(rest.substr(0, second));
  result.classText = TrimPadding(rest.substr(second + kSeparator.size()));
  return result;
}

namespace {

template <typename List>
std::unique_ptr<List> CreateList(uint32_t recordSize, int layers, const void* recordCode) {
  // The lists have no record code; their entries need the whole record.
  if (recordSize < sizeof(CorGrmRecord) || recordCode != nullptr) return nullptr;
  auto list = std::make_unique<List>();
  if (list->ReserveLayers(std::max(layers, 1)) == 0 || list->LayerCapacity(0) == 0) return nullptr;
  return list;
}

}  // namespace

CCorGrm::CCorGrm() : oDynPromCode(sizeof(CorGrmRecord), nullptr) {
  SetGrowStep(20);
  SetNextNumber(1);
}

CCorGrm::~CCorGrm() {
  StopLoading();
  CloseTable();
}

std::unique_ptr<CCorGrm> CCorGrm::Create(uint32_t recordSize, int layers, const void* recordCode) {
  return CreateList<CCorGrm>(recordSize, layers, recordCode);
}

std::unique_ptr<CCorGrmF> CCorGrmF::Create(uint32_t recordSize, int layers, const void* recordCode) {
  return CreateList<CCorGrmF>(recordSize, layers, recordCode);
}

std::unique_ptr<CCorGrmPJS> CCorGrmPJS::Create(uint32_t recordSize, int layers, const void* recordCode) {
  return CreateList<CCorGrmPJS>(recordSize, layers, recordCode);
}

const CorGrmRecord* CCorGrm::RecordAt(uint32_t i) const {
  // Reading a record only locks its block; the records stay as they are.
  unsigned char* record = const_cast<CCorGrm*>(this)->GetRecordPtr(CurrentLayer(), i);
  return reinterpret_cast<const CorGrmRecord*>(record);
}

void CCorGrm::SetLoaderLock(std::mutex& lock) { m_loaderLock = &lock; }

void CCorGrm::SetSource(const std::filesystem::path& path, int sortAfterLoad) {
  m_path = path;
  m_sortAfterLoad = sortAfterLoad;
}

void CCorGrm::SetOwner(CompletionCallback owner, int parameter) {
  std::lock_guard<std::mutex> guard(m_ownerLock);
  m_owner = std::move(owner);
  m_ownerParameter = parameter;
}

short CCorGrm::LoadNow(const std::filesystem::path& path, int sortAfterLoad) {
  StopLoading();
  m_stopRequest.store(false);
  SetSource(path, sortAfterLoad);
  return LoadList();
}

void CCorGrm::StartBackgroundLoad(const std::filesystem::path& path) {
  StopLoading();
  // The stop request is cleared here, not by the worker: a stop asked for
  // right after the start must not be lost.
  m_stopRequest.store(false);
  SetSource(path, 1);
  SetLoaded(false);
  // A damaged file is said now, while the pair opens, not some time later
  // from the worker; the worker then finds it refused.
  CheckDataFile(path.string());
  m_workerActive.store(true, std::memory_order_release);
  m_thread = std::thread(&CCorGrm::WorkerBody, this);
}

namespace {

std::atomic<unsigned long> g_corGrmChanges{0};

}  // namespace

unsigned long CCorGrm::Changes() { return g_corGrmChanges.load(std::memory_order_acquire); }

void CCorGrm::SetLoaded(bool loaded) {
  m_loaded.store(loaded, std::memory_order_release);
  g_corGrmChanges.fetch_add(1, std::memory_order_acq_rel);
}

void CCorGrm::RequestStop() { m_stopRequest.store(true); }

void CCorGrm::StopLoading() {
  RequestStop();
  if (m_thread.joinable()) m_thread.join();
}

void CCorGrm::Empty() {
  StopLoading();
  SetLoaded(false);
  oDynPromCode::RemoveAll();
  m_cut = false;
}

void CCorGrm::WorkerBody() {
  LowerWorkerPriority();
  std::lock_guard<std::mutex> loaderGuard(*m_loaderLock);
  LoadList();
  {
    std::lock_guard<std::mutex> ownerGuard(m_ownerLock);
    try {
      if (m_owner) m_owner(m_ownerParameter);
    } catch (...) {
      // A report that fails is lost; it must not end the program.
    }
  }
  m_workerActive.store(false, std::memory_order_release);
}

bool CCorGrm::ReadLines(const std::function<void(std::string_view)>& onLine) {
  if (!CheckDataFile(m_path.string())) return false;
  // The whole file is read at once and cut into lines in place: the lists
  // are read as every pair opens, and a stream read line by line costs
  // more than the lists' records.
  std::string bytes;
  {
    std::ifstream file(m_path, std::ios::binary);
    if (!file) return false;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0) return false;
    file.seekg(0, std::ios::beg);
    bytes.resize(static_cast<std::size_t>(size));
    if (size > 0 && !file.read(bytes.data(), size)) return false;
  }
  if (StopRequested()) return true;
  const std::string_view text(bytes);
  // Room for a list's records taken once; a long list grows by steps that
  // grow with it, and a stop asked for meanwhile is seen line by line.
  constexpr std::size_t kRoomTakenAtOnce = 4096;
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (lines <= kRoomTakenAtOnce) EnsureCapacity(CurrentLayer(), GetCount() + static_cast<uint32_t>(lines));
  long lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A list is text: a control character means the file is damaged, and
    // its entries would match nothing or the wrong words.
    const auto control = std::find_if(line.begin(), line.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
    if (control != line.end()) {
      char code[8];
      std::snprintf(code, sizeof code, "%02X", static_cast<unsigned char>(*control));
      NoteDamagedDataFile(m_path.string() + " is damaged: line " + std::to_string(lineNumber) +
                          " cannot be read (it holds the control character " + code + ")");
      return false;
    }
    onLine(line);
    if (StopRequested()) return true;
  }
  return true;
}

bool CCorGrm::AddRecord(std::string_view key, std::string_view text, std::string_view classText) {
  CorGrmRecord record;
  record.flags = 1;
  bool cut = CopyField(record.key, sizeof record.key, key);
  cut |= CopyField(record.text, sizeof record.text, text);
  cut |= CopyField(record.classText, sizeof record.classText, classText);
  if (cut) m_cut = true;
  // Growing by a fixed step would copy a long list over and over; the step
  // grows with the list instead.
  SetGrowStep(std::max<uint32_t>(20, GetCount() / 4));
  return AddNumbered(&record) != 0;
}

int CCorGrm::Compare(const void* a, const void* b, long) {
  if (a == nullptr || b == nullptr) return 0;
  const int result =
      KeyOf(*static_cast<const CorGrmRecord*>(a)).compare(KeyOf(*static_cast<const CorGrmRecord*>(b)));
  return (result > 0) - (result < 0);
}

bool CCorGrm::IsSortedByKey() const {
  const uint32_t count = GetCount();
  for (uint32_t i = 2; i <= count; ++i)
    if (KeyOf(*RecordAt(i)) < KeyOf(*RecordAt(i - 1))) return false;
  return true;
}

void CCorGrm::SortRecords() {
  // Stable, so entries with one key keep the order of the file and the
  // first of them wins as the user wrote it. The keys are sorted with their
  // positions, and the records moved once.
  const uint32_t count = GetCount();
  std::vector<CorGrmRecord> records(RecordAt(1), RecordAt(1) + count);
  UnlockAll();
  std::vector<std::pair<std::string_view, uint32_t>> order;
  order.reserve(count);
  for (uint32_t i = 0; i < count; ++i) order.emplace_back(KeyOf(records[i]), i);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (uint32_t i = 0; i < count; ++i) SetRecord(&records[order[i].second], i + 1);
  UnlockAll();
}

short CCorGrm::LoadList() {
  SetLoaded(false);
  oDynPromCode::RemoveAll();
  m_cut = false;
  short result = 0;
  try {
    if (std::filesystem::exists(m_path)) {
      bool added = true;
      const bool read = ReadLines([&](std::string_view line) {
        const CorGrmLine fields = SplitCorGrmLine(line);
        if (added) added = AddRecord(fields.key, fields.text, fields.classText);
      });
      result = read && added ? 1 : 0;
      if (result == 0) oDynPromCode::RemoveAll();
    }
    // A first key "!" claims the file is sorted; the claim is checked, and a
    // list out of order is sorted anyway, or the binary search would miss.
    if (result == 1 && !StopRequested() && m_sortAfterLoad != 0 && GetCount() > 0 && !IsSortedByKey())
      SortRecords();
  } catch (const std::exception&) {
    result = 0;
    oDynPromCode::RemoveAll();
  }
  if (StopRequested()) oDynPromCode::RemoveAll();
  UnlockAll();
  SetLoaded(result == 1 && !StopRequested());
  return result;
}

CorGrmSaveResult CCorGrm::SaveList(bool readOnly) {
  if (readOnly || IsLoading()) return CorGrmSaveResult::kRefused;
  // A background load holding the lock would freeze the caller for its whole
  // length; the save is refused instead.
  std::unique_lock<std::mutex> loaderGuard(*m_loaderLock, std::try_to_lock);
  if (!loaderGuard.owns_lock()) return CorGrmSaveResult::kRefused;
  std::error_code error;
  if (GetCount() == 0 || m_path.empty() || !std::filesystem::exists(m_path, error))
    return CorGrmSaveResult::kNothingToSave;
  // Only a complete load is written back, and never one whose fields were
  // cut: that would shorten the entries in the file.
  if (!IsLoaded() || m_cut) return CorGrmSaveResult::kRefused;

  SortRecords();
  std::string text = "! \\\\ !\n";
  for (uint32_t i = 1; i <= GetCount(); ++i) {
    const CorGrmRecord& record = *RecordAt(i);
    if (IsMarkerRecord(record)) continue;
    text.append(record.key).append(" \\\\ ").append(record.text);
    if (record.classText[0] != '\0') text.append(" \\\\ ").append(record.classText);
    text += '\n';
  }
  // Beside the list, under a name nobody can plant, and renamed over it.
  if (!ReplaceFileContents(m_path.string(), text)) return CorGrmSaveResult::kWriteFailed;
  // A list the data build recorded is the user's now: the record follows,
  // or the next open would take the saved list for a damaged one.
  if (!UpdateDataRecord(m_path.string(), text)) return CorGrmSaveResult::kWriteFailed;
  return CorGrmSaveResult::kSaved;
}

int CCorGrm::OpenTable(const std::filesystem::path& tablePath, const std::filesystem::path& indexPath,
                       CODE4* code, DATA4** tableSlot, INDEX4** indexSlot) {
  // The main list's table is opened as the connection is set.
  static constexpr std::string_view kFields[] = {"ORIG", "GRAM"};
  const TableOpening how{.readOnly = false, .withIndex = true, .requiredFields = kFields};
  return OpenHeldTable(Held(), how, tablePath, indexPath, code, tableSlot, indexSlot, m_context);
}

void CCorGrm::CloseTable() { CloseHeldTable(Held()); }

int CCorGrm::CheckTableError(int messageId) {
  if (!IsTableMode()) return 0;
  return CheckConnectionError(m_pCode, messageId, m_context);
}

int CCorGrm::SeekTable(std::string_view key, std::string& outKey, std::string& outText,
                       std::string& outSound) const {
  outKey.clear();
  outText.clear();
  outSound.clear();
  if (!IsTableMode() || *m_ppTable == nullptr) return 0;
  DATA4* table = *m_ppTable;
  const int found = d4seek(table, key);
  if (found != r4success && found != r4after) {
    if (m_pCode->errorCode < 0) m_pCode->errorCode = 0;
    return 0;
  }
  if (const FIELD4* field = d4field(table, "ORIG")) outKey = f4str(field);
  if (const FIELD4* field = d4field(table, "GRAM")) outText = f4str(field);
  if (const FIELD4* field = d4field(table, "SOUND")) outSound = std::string(TrimPadding(f4str(field)));
  return TrimPadding(key) == TrimPadding(outKey) ? 1 : 2;
}

short CCorGrm::LookupInTable(std::string_view key, std::string& outKey, std::string& outText,
                             std::string& outSound) const {
  if (SeekTable(key, outKey, outText, outSound) == 1) return kCorGrmTableHit;
  outKey.clear();
  outText.clear();
  outSound.clear();
  return kCorGrmTableMiss;
}

short CCorGrm::NotReadyStatus() const { return IsLoading() ? kCorGrmLoading : kCorGrmNotLoaded; }

uint32_t CCorGrm::FindFirst(std::string_view key) const {
  const std::string_view wanted = AsStoredKey(key);
  const uint32_t count = GetCount();
  const CorGrmRecord* records = count > 0 ? RecordAt(1) : nullptr;
  if (records == nullptr) return 0;
  // Every word of a sentence asks the lists: the records, one block in key
  // order, are searched in place, with no call or key copy per probe.
  uint32_t low = 0;
  uint32_t high = count;
  while (low < high) {
    const uint32_t middle = low + (high - low) / 2;
    if (CompareCorGrmKey(records[middle].key, wanted) < 0)
      low = middle + 1;
    else
      high = middle;
  }
  const uint32_t found = low < count && CompareCorGrmKey(records[low].key, wanted) == 0 ? low + 1 : 0;
  const_cast<CCorGrm*>(this)->UnlockAll();
  return found;
}

short CCorGrm::Lookup(std::string_view word, std::string_view classFilter, std::string& text,
                      std::string& sound) const {
  sound.clear();
  if (IsTableMode()) {
    std::string key;
    return LookupInTable(word, key, text, sound);
  }
  if (!IsLoaded()) return NotReadyStatus();
  if (GetCount() == 0) return kCorGrmNotFound;
  text.clear();
  const uint32_t first = FindFirst(word);
  if (first == 0) return kCorGrmNotFound;
  // The records stay where they are while the list is searched.
  const std::string_view key = KeyOf(*RecordAt(first));
  for (uint32_t i = first; i <= GetCount() && KeyOf(*RecordAt(i)) == key; ++i) {
    const CorGrmRecord& record = *RecordAt(i);
    text = record.text;
    if (PassesClassFilter(record.classText, classFilter)) return kCorGrmFound;
  }
  return kCorGrmNotFound;
}

short CCorGrm::LookupText(std::string_view word, std::string_view classFilter, std::string& text) const {
  std::string sound;
  return Lookup(word, classFilter, text, sound);
}

short CCorGrm::LookupAll(std::string_view key, std::vector<std::string>& texts,
                         std::vector<std::string>& classes) const {
  if (!IsLoaded()) return NotReadyStatus();
  const uint32_t first = FindFirst(key);
  if (first == 0) return kCorGrmNotFound;
  short result = kCorGrmNotFound;
  const std::string stored(KeyOf(*RecordAt(first)));
  for (uint32_t i = first; i <= GetCount() && KeyOf(*RecordAt(i)) == stored; ++i) {
    const CorGrmRecord& record = *RecordAt(i);
    if (record.text[0] == '\0' || record.classText[0] == '\0') continue;
    texts.emplace_back(record.text);
    classes.emplace_back(record.classText);
    result = kCorGrmFound;
  }
  return result;
}

short CCorGrmPJS::LoadList() {
  SetLoaded(false);
  oDynPromCode::RemoveAll();
  m_cut = false;
  m_minKeyLength = 0;
  m_maxKeyLength = 0;
  short result = 0;
  try {
    if (std::filesystem::exists(m_path)) {
      std::string key;
      std::string text;
      bool added = true;
      const bool read = ReadLines([&](std::string_view line) {
        const CorGrmLine fields = SplitCorGrmLine(line);
        if (fields.key.empty() || !added) return;
        key.assign(fields.key.rbegin(), fields.key.rend());
        text.assign(fields.text.rbegin(), fields.text.rend());
        // The lengths of the keys as stored, so that no search asks for more
        // bytes than a record can hold.
        const int length = static_cast<int>(std::min(key.size(), CorGrmRecord::kKeySize - 1));
        if (m_minKeyLength == 0 || length < m_minKeyLength) m_minKeyLength = length;
        if (length > m_maxKeyLength) m_maxKeyLength = length;
        added = AddRecord(key, text, fields.classText);
      });
      result = read && added ? 1 : 0;
    }
    // The data build writes the list in key order; an older or edited
    // file is sorted here.
    if (result == 1 && !StopRequested() && m_sortAfterLoad != 0 && !IsSortedByKey()) SortRecords();
  } catch (const std::exception&) {
    result = 0;
  }
  if (StopRequested() || result == 0) {
    oDynPromCode::RemoveAll();
    m_minKeyLength = 0;
    m_maxKeyLength = 0;
  }
  UnlockAll();
  SetLoaded(result == 1 && !StopRequested());
  return result;
}

short CCorGrmPJS::LookupKeyText(std::string_view key, std::string& outKey, std::string& outText) const {
  outKey.clear();
  outText.clear();
  if (IsTableMode()) {
    std::string sound;
    return LookupInTable(key, outKey, outText, sound);
  }
  if (!IsLoaded()) return NotReadyStatus();
  const uint32_t first = FindFirst(key);
  if (first == 0) return kCorGrmNotFound;
  outKey = RecordAt(first)->key;
  outText = RecordAt(first)->text;
  return kCorGrmFound;
}
