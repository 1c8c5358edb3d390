#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "4-translation/engine/corrections/correction_context.h"
#include "1-platform/dbase/dbase.h"

// How a correction store opens its table.
struct TableOpening {
  // The connection opens the table read-only and gets its own setting back
  // afterwards (the correction tables are only read).
  bool readOnly = true;
  // The index file must exist and is opened with the table.
  bool withIndex = true;
  // Fields the table must have.
  std::span<const std::string_view> requiredFields;
};

// A correction store's hold on a table it opened into the engine's handle
// slots: the store's own members, which the two functions below set and
// clear. The table is held when the connection and both slots are set.
struct HeldTable {
  CODE4*& code;
  DATA4**& data;
  INDEX4**& index;
  int& indexOpened;
};

// Lets go of any table held, then opens the table (and its index) into the
// slots, selects the index's first tag and answers 1. Answers 0, holding
// nothing, when a pointer is null, a file is missing, the data slot already
// holds a table (left alone), the database library reports an error (shown
// through the context) or a required field is missing.
int OpenHeldTable(HeldTable held, const TableOpening& how, const std::filesystem::path& tablePath,
                  const std::filesystem::path& indexPath, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot,
                  const CorrectionContext* context);

// Flushes and closes the table and the index it opened, clears the slots,
// leaves the connection's error code as it was and forgets the pointers.
void CloseHeldTable(HeldTable held);
