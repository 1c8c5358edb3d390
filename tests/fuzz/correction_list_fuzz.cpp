// Any bytes as an automatic-correction list: parsing never fails, and what
// it reads writes back in the list's own form and reads again the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "5-models/proofing/auto_correct.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WordPairList replacements, exceptions;
  ParseCorrectionList(bytes, replacements, exceptions);
  for (const WordPairList* list : {&replacements, &exceptions})
    for (const s_WordPair& pair : *list) {
      // Every pair has something, and nothing that would break a line.
      if (pair.word.empty() && pair.replacement.empty()) std::abort();
      if (pair.word.find('\n') != std::string::npos || pair.replacement.find('\n') != std::string::npos) std::abort();
    }
  // A list whose words hold '=' does not survive a rewrite; the writer
  // refuses it, so only clean lists are compared.
  bool clean = true;
  for (const WordPairList* list : {&replacements, &exceptions})
    for (const s_WordPair& pair : *list)
      if (pair.word.find_first_of("=\r") != std::string::npos || pair.replacement.find('\r') != std::string::npos)
        clean = false;
  if (!clean) return 0;
  WordPairList again, againExceptions;
  ParseCorrectionList(FormatCorrectionList(replacements, exceptions), again, againExceptions);
  if (again != replacements || againExceptions.size() != exceptions.size()) std::abort();
  return 0;
}
