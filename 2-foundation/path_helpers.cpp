/*
 * Takes paths apart as plain text, asks the file system about files and folders, and copies files.
 * The functions that split or tidy a path work on the string alone and never touch the disk, so
 * they give an answer for paths that do not exist. Both public copies run through one block loop
 * whose byte count each turns into its own result. The case-blind search tries the exact path
 * before it reads the folder.
 */
#include "2-foundation/path_helpers.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "1-platform/files/replace_file.h"

// Read once: the program's data folder is found from it again and again
// while a pair opens, and the path a process was started from stays its own.
void GetProgramPath(std::string& out) {
  static const std::string program = [] {
    std::error_code error;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    return error ? std::string() : path;
  }();
  out = program;
}

void GetFileFolder(std::string_view path, std::string& out) {
  const size_t slash = path.rfind('/');
  out.assign(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1));
}

void GetFileNamePart(std::string_view path, std::string& out) {
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  out.assign(name.size() < 2 ? std::string_view() : name);
}

namespace {

// Position of the dot that starts the file name's extension, or npos.
size_t ExtensionDot(std::string_view path) {
  const size_t slash = path.rfind('/');
  const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = path.rfind('.');
  // A dot before the name belongs to a folder: in "a.d/file" the dot is at 1 and the name starts
  // at 4. Equality is the hidden-file case, ".profile".
  if (dot == std::string_view::npos || dot <= nameStart) return std::string_view::npos;
  return dot;
}

}  // namespace

void GetFileExtension(std::string_view path, std::string& out) {
  const size_t dot = ExtensionDot(path);
  out.assign(dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1));
}

std::string RemoveFileExtension(std::string_view path) {
  // With no extension the count is npos, which substr takes as the whole path.
  return std::string(path.substr(0, ExtensionDot(path)));
}

void AddBackslash(std::string& path) {
  if (!path.empty() && path.back() != '/') path.push_back('/');
}

void NormalizeFolderPath(std::string& path) {
  const size_t first = path.find_first_not_of(' ');
  if (first == std::string::npos) {
    path.clear();
    return;
  }
  // A non-space is known to exist here, so the second search cannot fail. "  /a b " gives first 2
  // and last 5, hence the 4 characters "/a b"; inner spaces stay.
  path = path.substr(first, path.find_last_not_of(' ') - first + 1);
  AddBackslash(path);
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool EnsureFolder(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // create_directories also returns false for a folder that was already there, so the answer comes
  // from looking afterwards.
  return IsDirectory(path);
}

void CreateFolderPath(std::string& path) {
  // The root: the leading run of '/' (and '@', kept from the old form).
  size_t start = 0;
  while (start < path.size() && (path[start] == '/' || path[start] == '@')) ++start;
  std::string built = path.substr(0, start);
  // Each turn adds one part to `built` and creates it before going deeper, since mkdir does not
  // make parents. Doubled slashes give an empty part and are skipped: "/a//b" creates "/a", then
  // "/a/b".
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) {
      if (!built.empty() && built.back() != '/') built.push_back('/');
      built.append(path, start, end - start);
      if (!IsDirectory(built)) mkdir(built.c_str(), 0755);  // failures are passed over
    }
    start = end + 1;
  }
  path = built;
  NormalizeFolderPath(path);
}

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  struct stat info;
  // stat follows symbolic links, so a link counts as what it points to, and a dangling one as
  // missing.
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool IsFileReadOnly(const std::string& path) {
  if (!FileExists(path) || access(path.c_str(), W_OK) != 0) return true;
  // Mode "r+b" opens for writing without truncating, so the probe leaves the contents alone; a "w"
  // mode would empty the file.
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) return true;
  std::fclose(file);
  return false;
}

namespace {

// Copies in blocks; the number of bytes copied, or -1 on any failure (the
// target then removed).
long long CopyThroughTemporary(const std::string& source, const std::string& target, size_t blockSize) {
  // The source is opened before the replacement, so a source that cannot be read fails before the
  // target is involved.
  std::FILE* in = std::fopen(source.c_str(), "rb");
  if (in == nullptr) return -1;
  FileReplacement out;
  if (!out.Open(target)) {
    std::fclose(in);
    return -1;
  }
  std::vector<char> block(blockSize);
  long long copied = 0;
  bool ok = true;
  size_t n;
  while (ok && (n = std::fread(block.data(), 1, block.size(), in)) > 0) {
    ok = out.Write(std::string_view(block.data(), n));
    copied += static_cast<long long>(n);
  }
  // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must be
  // asked before fclose.
  ok = ok && !std::ferror(in);
  std::fclose(in);
  // Commit is reached only after every read and write succeeded. An empty source gives 0, which is
  // success and distinct from -1.
  return ok && out.Commit() ? copied : -1;
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only A to Z are folded, 'A' (65) to 'a' (97); bytes from 128 up, such as those of UTF-8
    // letters, must match exactly.
    auto lower = [](unsigned char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
    };
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

bool CopyFileData(const std::string& source, const std::string& target) {
  return CopyThroughTemporary(source, target, 4096) >= 0;
}

int CopyFileIfExists(const std::string& source, const std::string& target) {
  if (!FileExists(source)) return 0;
  // An empty source is still copied but returns 0, where CopyFileData returns true for it.
  return CopyThroughTemporary(source, target, 300) > 0 ? 1 : 0;
}

std::string FindFileNoCase(const std::string& folder, std::string_view name) {
  // No folder means no search: never the current folder by accident.
  if (folder.empty() || name.empty() || name.find('/') != std::string_view::npos) return std::string();
  std::string exact = folder;
  AddBackslash(exact);
  exact.append(name);
  if (FileExists(exact)) return exact;
  // Names are compared where the listing holds them: a path object per
  // entry made this the dearest part of opening a pair.
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return std::string();
  std::string found;
  // The listing has no promised order, so when several files differ only in case, whichever comes
  // first is taken.
  while (const dirent* entry = readdir(listing)) {
    if (!SameNameNoCase(entry->d_name, name)) continue;
    // Cutting the name off `exact` leaves the folder with its slash: "data/A.INI" less 5
    // characters is "data/". The entry's own spelling is then added, as a case-sensitive file
    // system needs it.
    std::string candidate = exact.substr(0, exact.size() - name.size());
    candidate.append(entry->d_name);
    // A folder can match the name too; it is passed over and the search goes on.
    if (FileExists(candidate)) {
      found = std::move(candidate);
      break;
    }
  }
  closedir(listing);
  return found;
}
