/*
 * Opens a table with its index into the caller's slots and closes it again, keeping the store's
 * members in step. HeldTable carries references, so both functions change the store itself
 * although they take it by value. A failed opening is undone by the same CloseHeldTable that ends
 * a normal hold.
 */
#include "4-translation/engine/corrections/held_table.h"

#include <system_error>

#include "4-translation/engine/corrections/correct.h"

int OpenHeldTable(HeldTable held, const TableOpening& how, const std::filesystem::path& tablePath,
                  const std::filesystem::path& indexPath, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot,
                  const CorrectionContext* context) {
  // Closing first empties the store's own slot, so reopening into the same slot passes the
  // occupied-slot test below.
  CloseHeldTable(held);
  std::error_code error;
  if (code == nullptr || dataSlot == nullptr || indexSlot == nullptr) return 0;
  if (!std::filesystem::is_regular_file(tablePath, error)) return 0;
  if (how.withIndex && !std::filesystem::is_regular_file(indexPath, error)) return 0;
  // Holding these would send look-ups to another store's table.
  if (*dataSlot != nullptr) return 0;
  // Set before d4open because CloseHeldTable acts only when all three are set; fail relies on this
  // to close a half-opened table.
  held.code = code;
  held.data = dataSlot;
  held.index = indexSlot;
  const int savedReadOnly = code->readOnly;
  if (how.readOnly) code->readOnly = 1;
  const auto fail = [&] {
    code->readOnly = savedReadOnly;
    CloseHeldTable(held);
    return 0;
  };
  *dataSlot = d4open(code, tablePath.string());
  if (CheckConnectionError(code, 0, context) != 0 || *dataSlot == nullptr) return fail();
  if (how.withIndex) {
    *indexSlot = i4open(*dataSlot, indexPath.string());
    if (CheckConnectionError(code, 0, context) != 0 || *indexSlot == nullptr) return fail();
    // Marks the index as this store's to close.
    held.indexOpened = 1;
  }
  for (std::string_view field : how.requiredFields) {
    if (d4fieldNumber(*dataSlot, field) <= 0) return fail();
  }
  d4tagSelect(*dataSlot, d4tagNext(*dataSlot, nullptr));
  code->readOnly = savedReadOnly;
  return 1;
}

void CloseHeldTable(HeldTable held) {
  if (held.code != nullptr && held.data != nullptr && held.index != nullptr) {
    CODE4* code = held.code;
    // Flush and close start with a zero code; the earlier code is put back and one raised here is
    // dropped.
    const int savedError = code->errorCode;
    code->errorCode = 0;
    if (*held.data != nullptr) d4flush(*held.data);
    if (held.indexOpened != 0 && *held.index != nullptr) {
      i4close(*held.index);
      *held.index = nullptr;
    }
    if (*held.data != nullptr) {
      d4close(*held.data);
      *held.data = nullptr;
    }
    code->errorCode = savedError;
  }
  held.indexOpened = 0;
  held.code = nullptr;
  held.data = nullptr;
  held.index = nullptr;
}
