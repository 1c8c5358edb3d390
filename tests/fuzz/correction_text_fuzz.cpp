// Loads arbitrary bytes as a correction list, an ending-replacement list and
// a correction text file, then looks a few keys up in each.
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "4-translation/engine/corrections/cor_grm.h"
#include "4-translation/engine/corrections/correct.h"
#include "4-translation/engine/corrections/correction_lookups.h"
#include "4-translation/engine/corrections/list_lookups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char folder[] = "/tmp/correction-fuzz-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 0;
  const std::string path = std::string(folder) + "/NAME.XXX";
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  if (size > 0) fwrite(data, 1, size, file);
  fclose(file);

  // Keys taken from the input itself, so that look-ups also hit.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> keys = {bytes.substr(0, 3), bytes.substr(0, 8), "a", "pan", "a b c"};

  CCorGrm list;
  list.LoadNow(path, 1);
  CCorGrmPJS endings;
  endings.LoadNow(path, 1);
  CorrectionContext context;
  context.programFolder = folder;
  CCorrectNAMES names(&context);
  names.Load(1, nullptr, nullptr, nullptr, CCorrect::kTextOnly, 1);

  CorrectionLists lists;
  lists.xList = &list;
  lists.numberLists[1] = &list;
  lists.endingLists[1] = &list;
  lists.pjsList = &endings;
  lists.ruList = &endings;
  for (const std::string& key : keys) {
    std::string text, code;
    short number = 0;
    std::vector<std::string> texts, classes;
    list.LookupAll(key, texts, classes);
    LookupXList(lists, key, text);
    LookupNumberList(lists, 0, key, "A", text, number);
    LookupEndingList(lists, 0, key, "", text);
    std::string word = key + "n";
    ReplacePjsPrefix(lists, word);
    ReplaceRuPrefix(lists, key, word);
    LookupCorrect(key, text, 2, names);
    LookupName(key, text, code, 0, names);
  }
  list.SaveList(false);  // writes beside the input, through a temporary file

  unlink(path.c_str());
  rmdir(folder);
  return 0;
}
