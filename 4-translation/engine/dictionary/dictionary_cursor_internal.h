#pragma once

// Pieces the cursor's source files share; not for other callers.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "4-translation/engine/dictionary/dictionary_cursor.h"
#include "1-platform/dbase/dbase.h"
#include "1-platform/ui/event_pump.h"

// The fields of the open tables, looked up once per table.
struct DictionaryCursor::Fields {
  DATA4* main = nullptr;
  DATA4* part = nullptr;
  int noted = -1;  // the entries' fieldsNoted when looked up
  FIELD4* angl = nullptr;
  FIELD4* csky = nullptr;
  FIELD4* loup = nullptr;
  FIELD4* type = nullptr;
  FIELD4* cind = nullptr;
  FIELD4* rsta = nullptr;
  FIELD4* poza = nullptr;
  FIELD4* rstc = nullptr;
  FIELD4* pozc = nullptr;
  FIELD4* partText = nullptr;
  bool partOpen = false;  // the part table is open with every link field
};

inline constexpr unsigned kScanBufferSize = 32768;

// The sequential-read state of one scan session. While it lives the front's
// commands are off: the scan drops any that still arrive.
struct DictionaryCursor::SequentialScan {
  SequentialScan() {
    if (EventPump* pump = GetEventPump()) pump->EnableCommands(false);
  }
  ~SequentialScan() {
    if (EventPump* pump = GetEventPump()) pump->EnableCommands(true);
  }
  SequentialScan(const SequentialScan&) = delete;
  SequentialScan& operator=(const SequentialScan&) = delete;

  std::vector<char> buffer = std::vector<char>(kScanBufferSize);
  FILE4SEQ_READ reader{};
  // The scan's own copy of the record under test: whatever the events
  // handled meanwhile do to the table's buffer, the test sees this.
  std::vector<char> record;
  long count = 0;
  bool started = false;
};

namespace dictionary_cursor {

inline std::string FieldText(const FIELD4* field) {
  return field != nullptr ? std::string(f4ptr(field), static_cast<std::size_t>(f4len(field))) : std::string();
}

inline std::string_view TrimRight(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

inline bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace dictionary_cursor
