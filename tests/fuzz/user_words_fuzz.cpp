// Any bytes as the speller's user word list: every word it lists counts
// as correct, a word added from the same bytes is written through the
// list's replacement and counts as correct again after the list is read
// anew, and no listed word is lost on the way.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "3-services/spelling/speller.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

std::string Trimmed(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  size_t start = 0;
  while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
  return line.substr(start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;
  // A small Hunspell pair of its own: the main dictionary is not what is tried.
  static const std::string main = [] {
    std::ofstream(FuzzFolder() / "CZEN.aff") << "SET UTF-8\n";
    std::ofstream(FuzzFolder() / "CZEN.dic") << "1\nslovo\n";
    return (FuzzFolder() / "CZEN.DIC").string();
  }();
  static const std::string user = (FuzzFolder() / "CZEN.USD").string();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(user, std::ios::binary | std::ios::trunc) << bytes;

  std::vector<std::string> listed;
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);)
    if (!Trimmed(line).empty()) listed.push_back(Trimmed(line));

  Speller speller;
  if (!speller.Open(main, user)) std::abort();
  for (const std::string& word : listed)
    if (!speller.IsWordCorrect(word)) std::abort();
  // A word of the input's first bytes, added (a word with a line break,
  // or none, is refused).
  const std::string added = bytes.substr(0, std::min<size_t>(size, 1 + (size > 0 ? data[0] % 12 : 0)));
  const bool written = speller.AddWord(added);
  if (written && !speller.IsWordCorrect(added)) std::abort();
  if (written == (added.empty() || added.find_first_of("\r\n") != std::string::npos)) std::abort();

  Speller again;
  if (!again.Open(main, user)) std::abort();
  for (const std::string& word : listed)
    if (!again.IsWordCorrect(word)) std::abort();
  if (written && !Trimmed(added).empty() && !again.IsWordCorrect(Trimmed(added))) std::abort();
  return 0;
}
