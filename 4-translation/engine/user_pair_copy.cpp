/*
 * Decides where a user's own copies of a dictionary pair's shipped files live and makes them. The
 * target path depends only on the environment and the shipped file's path, so it can be worked out
 * again at any time without stored state. Copying takes the files one by one and stops at the
 * first failure.
 */
#include "4-translation/engine/user_pair_copy.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "1-platform/files/data_file_record.h"
#include "1-platform/files/replace_file.h"

namespace {

namespace fs = std::filesystem;

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty string counts as unset, so an empty XDG_DATA_HOME falls through to
  // HOME.
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// FNV-1a: the same folder for the same installation in every run.
uint64_t PathHash(const std::string& path) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  // Without the cast, bytes above 0x7F would sign-extend where char is signed and give another
  // folder name.
  for (const char c : path) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

}  // namespace

bool IsShippedTable(const std::string& tablePath) { return IsRecordedDataFile(tablePath); }

std::string UserCopyPath(const std::string& shippedPath) {
  std::string base;
  if (const char* data = NonEmptyEnv("XDG_DATA_HOME"))
    base = data;
  else if (const char* home = NonEmptyEnv("HOME"))
    base = std::string(home) + "/.local/share";
  else
    return {};
  std::error_code error;
  fs::path absolute = fs::absolute(shippedPath, error).lexically_normal();
  if (error) absolute = fs::path(shippedPath);
  // Sixteen hex digits and the terminating null.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx",
                static_cast<unsigned long long>(PathHash(absolute.parent_path().string())));
  return base + "/Quenvar/pairs/" + hash + "/" + absolute.filename().string();
}

bool MakeUserCopies(const std::vector<std::string>& files, std::string* why) {
  for (const std::string& file : files) {
    std::error_code error;
    // Missing files are passed over, so true does not mean that every listed file has a copy.
    if (file.empty() || !fs::is_regular_file(file, error)) continue;
    const std::string copy = UserCopyPath(file);
    if (copy.empty()) {
      *why = "no folder for your copy of " + file + " (neither XDG_DATA_HOME nor HOME is set)";
      return false;
    }
    fs::create_directories(fs::path(copy).parent_path(), error);
    // The error code is tested because create_directories also returns false when the folder
    // already exists.
    if (error) {
      *why = "cannot make the folder of " + copy + ": " + error.message();
      return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || in.bad()) {
      *why = "cannot read " + file;
      return false;
    }
    int failure = 0;
    if (!ReplaceFileContents(copy, bytes, &failure)) {
      *why = "cannot write " + copy + ": " + std::strerror(failure);
      // Copies made earlier in the loop stay in place.
      return false;
    }
    // The shipped file may be read-only; the copy is the user's to write.
    ::chmod(copy.c_str(), 0644);
  }
  return true;
}
