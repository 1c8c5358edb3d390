// Any bytes as a string table, and every text loaded from it used as a
// message format: loading and formatting never fail.
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/messages.h"
#include "2-foundation/string_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  StringTable table;
  table.LoadText(text);
  for (int id = 0; id < 10; ++id) {
    const std::string message = table.Get(id);
    FormatMessageText(message, {"path", 42, -1});
  }
  FormatMessageText(text, {"a", 1});
  return 0;
}
