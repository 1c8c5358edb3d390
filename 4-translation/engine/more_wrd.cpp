/*
 * Packs and unpacks base-253 numbers, builds the corpus table names, and opens and closes the
 * corpus tables. Open takes the five required tables in turn and undoes the earlier ones when one
 * fails, then tries the two optional ones. OpenTable records the address of the caller's handle in
 * a slot and CloseTable empties both, so the handle variables must outlive this object or its last
 * CloseAll. The connection is remembered from OpenTable, and until then closing does nothing.
 */
#include "4-translation/engine/more_wrd.h"

#include "4-translation/engine/data_files.h"
#include "2-foundation/messages.h"
#include "2-foundation/path_helpers.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"

namespace {

constexpr long kBase = 253;
constexpr long kBaseSquared = kBase * kBase;  // 64009
constexpr unsigned char kNoDigit = 254;
constexpr int kStrDataFileNames = 2101;
constexpr int kEnglishIndex = 2;

}  // namespace

// The number of leading 254 marks decides how many digits count: bytes 1, 2, 3 give 64009 + 506 +
// 3 = 64518, bytes 254, 2, 3 give 509, and bytes 254, 254, 3 give 3.
long ReadPackedNumber(const unsigned char* bytes) {
  if (bytes[0] != kNoDigit) return bytes[0] * kBaseSquared + bytes[1] * kBase + bytes[2];
  if (bytes[1] != kNoDigit) return bytes[1] * kBase + bytes[2];
  return bytes[2];
}

bool WritePackedNumber(long value, unsigned char* bytes) {
  if (value < 0) return false;
  // The limits are inclusive, so a digit can be 253 itself: 253 is written as 254, 254, 253 and
  // 64009 as 254, 253, 0. ReadPackedNumber turns both back into the same value.
  if (value <= kBase) {
    bytes[0] = kNoDigit;
    bytes[1] = kNoDigit;
    bytes[2] = static_cast<unsigned char>(value);
  } else if (value <= kBaseSquared) {
    bytes[0] = kNoDigit;
    bytes[1] = static_cast<unsigned char>(value / kBase);
    bytes[2] = static_cast<unsigned char>(value % kBase);
  } else {
    const long high = value / kBaseSquared;
    // A first byte of 254 would be read as the "no digit" mark, so the largest value that fits is
    // 254 * 64009 - 1 = 16258285. On refusal the bytes are left untouched.
    if (high >= kNoDigit) return false;
    bytes[0] = static_cast<unsigned char>(high);
    bytes[1] = static_cast<unsigned char>(value % kBaseSquared / kBase);
    bytes[2] = static_cast<unsigned char>(value % kBaseSquared % kBase);
  }
  return true;
}

// Entries count from 1, hence the shift by one: entry 84 is the last of record 1, at offset 249,
// and entry 85 is the first of record 2, at offset 0.
long OccurrenceRecord(long entry) { return (entry - 1) / kOccurrencesPerRecord + 1; }

int OccurrenceOffset(long entry) { return static_cast<int>(3 * ((entry - 1) % kOccurrencesPerRecord)); }

CMoreWrd::~CMoreWrd() { CloseAll(); }

// The slot is not range-checked here; IsOpen checks kind and variant before it asks.
DATA4* CMoreWrd::Table(int kind, int variant) const {
  DATA4** slot = tables_[Slot(kind, variant)];
  return slot != nullptr ? *slot : nullptr;
}

// The language code is cut to its first two characters. An unknown name kind leaves just the data
// folder as the path.
void CMoreWrd::BuildTableName(int nameKind, int side, std::string& path, int languageIndex) {
  std::string code = LoadResourceString(kStrDataFileNames + languageIndex);
  if (code.size() > 2) code.resize(2);
  switch (nameKind) {
    case 1:
      path = side ? "CS" + code + "TCX" : code + "CSTCX";
      break;
    case 2:
      path = side ? "CS" + code + "TCX2" : code + "CSTCX2";
      break;
    case 3:
      path = code + "TCX70";
      break;
    case 4:
      path = "COR4" + code;
      break;
    case 5:
      path = code;
      break;
    case 6:
      path = "SYNON";
      break;
    default:
      path.clear();
      break;
  }
  path.insert(0, GetProgramDataFolder());
}

int CMoreWrd::IsOpen(int kind, int variant) const {
  if (kind < 0 || kind >= kKinds || variant < 0 || variant > 1) return 0;
  return code_ != nullptr && Table(kind, variant) != nullptr ? 1 : 0;
}

// The form and synonym tables are left out, since the corpus counts as open without them.
int CMoreWrd::IsReady() const {
  return IsOpen(0, 0) && IsOpen(0, 1) && IsOpen(1, 0) && IsOpen(1, 1) && IsOpen(2, 0) ? 1 : 0;
}

int CMoreWrd::CheckError(int messageId) {
  if (code_ == nullptr) return 0;
  // Zero and positive codes are cleared without a message. For a negative one a nonzero messageId
  // wins over the choice between 15 and 16.
  if (code_->errorCode >= 0) {
    code_->errorCode = 0;
    return 0;
  }
  const int id = messageId != 0 ? messageId : code_->errorCode == e4open ? 15 : 16;
  code_->errorCode = 0;
  ShowResourceMessage(id);
  return 1;
}

int CMoreWrd::Open(int languageIndex, CODE4* code, const std::array<DATA4**, 7>& tables,
                   const std::array<INDEX4**, 6>& indexes) {
  // The language is not compared here, so CloseAll must come before Open when another language is
  // wanted on the same connection.
  if (code_ != nullptr && code_ == code && IsReady()) return 1;
  auto name = [&](int kind, int side, int language, const char* extension) {
    std::string path;
    BuildTableName(kind, side, path, language);
    return ResolveDataFile(path + extension);
  };
  const int english = kEnglishIndex;
  if (!OpenTable(0, 0, name(1, 1, languageIndex, ".DBF"), name(1, 1, languageIndex, ".CDX"), {}, code,
                 tables[0], indexes[0], nullptr)) {
    return 0;
  }
  if (!OpenTable(0, 1, name(1, 0, languageIndex, ".DBF"), name(1, 0, languageIndex, ".CDX"), {}, code,
                 tables[1], indexes[1], nullptr)) {
    CloseTable(0, 0);
    return 0;
  }
  if (!OpenTable(1, 0, name(2, 1, languageIndex, ".DBF"), {}, {}, code, tables[2], nullptr, nullptr)) {
    CloseTable(0, 0);
    CloseTable(0, 1);
    return 0;
  }
  if (!OpenTable(1, 1, name(2, 0, languageIndex, ".DBF"), {}, {}, code, tables[3], nullptr, nullptr)) {
    CloseTable(0, 0);
    CloseTable(0, 1);
    CloseTable(1, 0);
    return 0;
  }
  if (!OpenTable(2, 0, name(3, 0, languageIndex, ".DBF"), {}, {}, code, tables[4], nullptr, nullptr)) {
    CloseTable(0, 0);
    CloseTable(0, 1);
    CloseTable(1, 0);
    CloseTable(1, 1);
    return 0;
  }
  // Forms and synonyms only widen a search: the corpus works without them.
  OpenTable(3, 0, name(4, 0, english, ".DBF"), name(4, 0, english, ".CDX"), name(4, 0, english, "2.CDX"),
            code, tables[5], indexes[2], indexes[3]);
  OpenTable(5, 0, name(6, 0, english, ".DBF"), name(6, 0, english, "1.CDX"), name(6, 0, english, "2.CDX"),
            code, tables[6], indexes[4], indexes[5]);
  return 1;
}

int CMoreWrd::OpenTable(int kind, int variant, const std::string& dataPath, const std::string& indexPath,
                        const std::string& secondIndexPath, CODE4* code, DATA4** table, INDEX4** index,
                        INDEX4** secondIndex) {
  if (kind < 0 || kind >= kKinds || variant < 0 || variant > 1) return 0;
  if (code != nullptr) code_ = code;
  // Closing comes before the mode is worked out. CloseTable needs the mode of the earlier opening,
  // and it nulls a form table that was opened here, so a handle still set afterwards belongs to
  // the engine.
  CloseTable(kind, variant);
  const bool formTable = kind == 3;
  if (formTable) formTableMode_ = table != nullptr && *table != nullptr ? kSharedFormTable : kOwnFormTable;
  const bool shared = formTable && formTableMode_ == kSharedFormTable;
  if (code_ == nullptr || table == nullptr || !FileExists(dataPath) ||
      (!indexPath.empty() && !FileExists(indexPath))) {
    if (formTable) formTableMode_ = kOwnFormTable;
    return 0;
  }
  // A handle that holds another table is not ours to take over.
  if (!formTable && *table != nullptr) return 0;
  const int slot = Slot(kind, variant);
  // The slot is filled before the table opens, so that fail can let CloseTable release whatever
  // was opened by then.
  tables_[slot] = table;

  // Every table of the corpus is only read.
  const int savedReadOnly = code_->readOnly;
  code_->readOnly = 1;
  auto fail = [&] {
    code_->readOnly = savedReadOnly;
    CloseTable(kind, variant);
    return 0;
  };
  if (!shared) {
    *table = d4open(code_, dataPath);
    // A handle can come back together with an error. It is closed and nulled here, so the
    // CloseTable inside fail does not close it again.
    if (CheckError(0) || *table == nullptr) {
      if (*table != nullptr) d4close(*table);
      *table = nullptr;
      return fail();
    }
    if (index != nullptr && !indexPath.empty()) {
      indexes_[slot] = index;
      *index = i4open(*table, indexPath);
      if (*index == nullptr) {
        CheckError(0);
        return fail();
      }
      // This flag marks the index as opened here; CloseTable closes no index without it.
      indexOpened_[slot] = 1;
    }
  }
  // The second index is kept one kind further on: for the form table (3,0) the first index has
  // slot 6 and the second slot 8. On a shared table this is the one index that gets opened.
  if (secondIndex != nullptr && !secondIndexPath.empty() && kind + 1 < kKinds) {
    const int second = Slot(kind + 1, variant);
    indexes_[second] = secondIndex;
    *secondIndex = FileExists(secondIndexPath) ? i4open(*table, secondIndexPath) : nullptr;
    if (*secondIndex == nullptr) {
      CheckError(0);
      return fail();
    }
    indexOpened_[second] = 1;
    d4tagSelect(*table, d4tagNext(*table, nullptr));
  }
  code_->readOnly = savedReadOnly;
  return 1;
}

void CMoreWrd::CloseTable(int kind, int variant) {
  if (code_ == nullptr || kind < 0 || kind >= kKinds || variant < 0 || variant > 1) return;
  // An earlier error is set aside during the flush and close and put back at the end, so the
  // caller can still read why it had to close.
  const int savedError = code_->errorCode;
  code_->errorCode = 0;
  const int slot = Slot(kind, variant);
  const bool shared = kind == 3 && formTableMode_ == kSharedFormTable;
  DATA4** table = tables_[slot];
  const bool open = table != nullptr && *table != nullptr;
  // A shared form table stays open for the engine and is just put back on its first tag.
  if (open && shared) {
    d4tagSelect(*table, d4tagNext(*table, nullptr));
  } else if (open) {
    d4flush(*table);
  }
  auto closeIndex = [&](int at) {
    if (indexes_[at] != nullptr && *indexes_[at] != nullptr && indexOpened_[at]) {
      i4close(*indexes_[at]);
      *indexes_[at] = nullptr;
    }
    indexes_[at] = nullptr;
    indexOpened_[at] = 0;
  };
  closeIndex(slot);
  // The second index of this table sits in the next kind's slot. The form
  // table's is closed too: on a shared table it would otherwise stay open and
  // be opened a second time with the next set.
  if (kind + 1 < kKinds && tables_[Slot(kind + 1, variant)] == nullptr) closeIndex(Slot(kind + 1, variant));
  if (open && !shared) {
    d4close(*table);
    *table = nullptr;
  }
  tables_[slot] = nullptr;
  if (kind == 3) formTableMode_ = kOwnFormTable;
  code_->errorCode = savedError;
}

// Kinds 4 and 6 have no call of their own: their slots hold second indexes, which go with kinds 3
// and 5.
void CMoreWrd::CloseAll() {
  CloseTable(0, 0);
  CloseTable(0, 1);
  CloseTable(1, 0);
  CloseTable(1, 1);
  CloseTable(2, 0);
  CloseTable(3, 0);
  CloseTable(5, 0);
}
