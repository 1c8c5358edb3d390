// trntool data-sums: writes the data folder's record of the files the data
// build made (their sizes and checksums), which the readers check a file
// against when they open it.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "1-platform/files/data_file_record.h"
#include "1-platform/files/replace_file.h"
#include "6-cli/command_registry.h"

namespace {

const char* kUsage = "OUT FILE...  (the record of the data files, one line a file: name, size, CRC-32)";

int RunDataSums(const std::vector<std::string>& args) {
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: trntool data-sums %s\n", kUsage);
    return 2;
  }
  std::string record =
      "# The data files as the data build made them: name, size in bytes, CRC-32.\n"
      "# A file that differs is refused as damaged; written by trntool data-sums.\n";
  for (size_t i = 1; i < args.size(); ++i) {
    std::ifstream in(args[i], std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || in.bad()) {
      std::fprintf(stderr, "trntool data-sums: cannot read %s\n", args[i].c_str());
      return 1;
    }
    const size_t slash = args[i].find_last_of('/');
    record += DataRecordLine(slash == std::string::npos ? args[i] : args[i].substr(slash + 1), bytes) + "\n";
  }
  int error = 0;
  if (!ReplaceFileContents(args[0], record, &error)) {
    std::fprintf(stderr, "trntool data-sums: cannot write %s: %s\n", args[0].c_str(), std::strerror(error));
    return 1;
  }
  return 0;
}

}  // namespace

TRN_COMMAND(data_sums, "data-sums", kUsage, RunDataSums);
