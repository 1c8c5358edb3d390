// Any bytes as a grammar-notes and example file: references pointing
// anywhere, missing separators, stray display codes. The search, the
// conversion of records, the bracket look-up and the layout stay inside
// their texts and always end.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "5-models/dictwin_model/find_array.h"
#include "5-models/dictwin_model/search_text_layout.h"
#include "4-translation/engine/search_buffer.h"
#include "2-foundation/string_table.h"

namespace {

// Cuts each input into a short search key and a file body, then stores the body under both names
// in a folder made once per process. Two searches share one result object, whose hits must lie
// inside their items' texts. The bracket look-up reuses the first search's buffer, and layout and
// selection then run on the shared result with fixed character sizes, so no real font is needed.
class FixedMeasurer : public SearchTextMeasurer {
 public:
  UiSize TextExtent(std::string_view text, SearchFont) override { return {static_cast<int>(text.size()) * 7, 9}; }
};

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    char pattern[] = "/tmp/grammar_fuzz_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) std::abort();
    setenv("TRN_DATA_DIR", made, 1);
    Strings().Set(2002, "English EN");
    Strings().Set(2103, "ENCZ.DBF");
    std::ofstream(std::filesystem::path(made) / "ENCZ.DBF") << "x";
    // The exit handler must be a plain function, so it cannot capture the folder and reads its
    // name back from the environment.
    std::atexit([] { std::filesystem::remove_all(std::getenv("TRN_DATA_DIR")); });
    return std::filesystem::path(made);
  }();
  return folder;
}

void CheckHits(const CFindArrayAll& all) {
  for (const auto& list : all.lists) {
    for (const auto& item : list->items) {
      for (int k = item->FirstHit(); k >= 0; k = item->NextHit(k)) {
        const s_KeyWord& key = item->keys[static_cast<std::size_t>(k)];
        if (key.length < 0 || static_cast<std::size_t>(key.position) + static_cast<std::size_t>(key.length) > item->text.size()) {
          std::abort();
        }
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first byte gives the key's length, the key follows, the rest is the file.
  const std::size_t keyLength = std::min<std::size_t>(1 + data[0] % 8, size - 1);
  // A first byte of 10 asks for 1 + 10 % 8 = 3 key bytes; a two-byte input leaves one key byte and
  // an empty file.
  const std::string key(reinterpret_cast<const char*>(data) + 1, keyLength);
  const std::string file(reinterpret_cast<const char*>(data) + 1 + keyLength, size - 1 - keyLength);
  for (const char* name : {"ENCZ.GRM", "ENCZ.TCX"}) {
    std::ofstream(Folder() / name, std::ios::binary | std::ios::trunc) << file;
  }
  BuildLowerCaseTable(0);
  CSearchBuffer buffer;
  CFindArrayAll all;
  all.SearchTextFile(&buffer, 0, "English EN", 50, kGrammarFile, key + " [", 0, {});
  all.SearchTextFile(nullptr, 0, "English EN", 50, kExampleFile, " " + key + " ", kSearchExact | kSearchTolerantBlank,
                     "a");
  CheckHits(all);
  std::string out;
  CFindArrayAll bracket;
  bracket.FindBracketText(&buffer, 0, "English EN", key, &out);
  // The output starts empty, so an empty file must leave it empty too.
  if (out.size() > file.size()) std::abort();
  FixedMeasurer measurer;
  // At 7 units a character, a width of 200 has room for at most 28 characters.
  const std::vector<ListLayout> layouts = LayoutAll(all, {}, measurer, 200);
  all.block->SetAnchor(0, 0);
  all.block->SetFocusPoint(150, all.extent.bottom);
  CollectSelection(all, layouts, measurer, 200);
  return 0;
}
