/*
 * Reads and writes whole files as byte strings, reports failures as a FileError and shows progress
 * on a status line. CTrackFile does the plain work, COEMFile recodes the bytes around it, and
 * CConverter hands the work to an installed TextConverter or falls back on CTrackFile when it has
 * none. Writing fills a temporary file beside the target and renames it over the target only after
 * success, so a failure before that leaves the old file in place. The converters sit in one map
 * shared by the whole program, guarded by a mutex.
 */
#include "5-models/converters/track_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>

#include "2-foundation/code_page.h"
#include "2-foundation/messages.h"
#include "2-foundation/string_table.h"
#include "1-platform/files/path_parts.h"

namespace {

constexpr int kStrPercent = 115;
constexpr int kStrDone = 116;
constexpr int kStrWriteNote = 117;
constexpr size_t kBlock = 4096;

// Opens a file to read; -1 with the error set when it cannot be opened.
// `known` says whether its status could be read into `status`.
int OpenToRead(const std::string& path, struct stat& status, bool& known, FileError& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = FileError::FromErrno(errno);
    return -1;
  }
  known = fstat(fd, &status) == 0;
  return fd;
}

// A static inside a function is built on first use, so the mutex and the map are ready even for a
// converter installed during start-up.
std::mutex& ConverterMutex() {
  static std::mutex mutex;
  return mutex;
}

// Goes up with each install or removal, so two equal readings mean that the map was not changed
// between them.
std::atomic<unsigned> g_converterGeneration{0};

std::map<std::string, std::shared_ptr<TextConverter>>& Converters() {
  static std::map<std::string, std::shared_ptr<TextConverter>> converters;
  return converters;
}

// A temporary file beside the target, so that the rename stays on one file
// system; its descriptor is open for writing.
int MakeTempBeside(const std::string& path, std::string& tempPath) {
  tempPath = FolderOf(path) + "/." + NameOf(path) + ".XXXXXX";
  // mkstemp writes the chosen name over the X characters, so it needs a buffer of its own to
  // change.
  std::string buffer = tempPath;
  const int fd = mkstemp(buffer.data());
  tempPath = buffer;
  return fd;
}

}  // namespace

// A file its owner made read-only is not replaced behind its back.
static bool IsReadOnlyFile(const std::string& path, FileError& error) {
  struct stat st {};
  // Renaming needs write permission on the folder, not on the old file, so without this test a
  // read-only file would be replaced. A path that stat cannot reach counts as writable here, which
  // lets a new file through. The errno used below is the one access left.
  if (stat(path.c_str(), &st) != 0 || access(path.c_str(), W_OK) == 0) return false;
  error = FileError::FromErrno(errno);
  return true;
}

FileError FileError::FromErrno(int error) {
  FileError e;
  // The number passed in is kept beside the cause, except for EROFS, which puts in its own.
  e.osError = error;
  switch (error) {
    case 0:
      e.cause = none;
      break;
    case ENOENT:
      e.cause = fileNotFound;
      break;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      e.cause = badPath;
      break;
    case EMFILE:
    case ENFILE:
      e.cause = tooManyOpenFiles;
      break;
    case EROFS:
      // The medium itself refuses writing.
      e.cause = accessDenied;
      e.osError = 19;
      break;
    case EACCES:
    case EPERM:
      e.cause = accessDenied;
      break;
    case EISDIR:
      e.cause = invalidFile;
      break;
    case EBUSY:
    case ETXTBSY:
      e.cause = sharingViolation;
      break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      e.cause = diskFull;
      break;
    case EIO:
      e.cause = hardIO;
      break;
    default:
      e.cause = generic;
      break;
  }
  return e;
}

CTrackFile::CTrackFile(FileProgress* frame)
    : m_pStatusFrame(frame),
      m_strPercentFormat(LoadResourceString(kStrPercent)),
      m_strDoneFormat(LoadResourceString(kStrDone)),
      m_strWriteNote(LoadResourceString(kStrWriteNote)) {}

CTrackFile::~CTrackFile() {
  if (!m_pStatusFrame) return;
  // A length of 0 gives no percentage to complete, so the done text is left out.
  if (m_nShownPercent != 100 && m_dwProgressLength != 0) ShowPercent(100);
  // Back to the idle status line.
  m_pStatusFrame->SetMessageText(std::string());
}

void CTrackFile::ShowPercent(int percent) {
  // The text changes only with the percentage: a file of 4 MB takes about a thousand reads but at
  // most 101 texts.
  if (!m_pStatusFrame || percent == m_nShownPercent) return;
  m_nShownPercent = percent;
  m_pStatusFrame->SetMessageText(FormatMessageText(percent == 100 ? m_strDoneFormat : m_strPercentFormat, {percent}));
}

void CTrackFile::ShowWriteNote() {
  if (m_pStatusFrame) m_pStatusFrame->SetMessageText(m_strWriteNote);
}

bool CTrackFile::ReadAll(const std::string& path, std::string& bytes, FileError& error) {
  bytes.clear();
  struct stat st {};
  bool known = false;
  const int fd = OpenToRead(path, st, known, error);
  if (fd < 0) return false;
  // A folder can be opened for reading and only read would fail, so it is turned away here.
  if (known && S_ISDIR(st.st_mode)) {
    close(fd);
    error = FileError::FromErrno(EISDIR);
    return false;
  }
  // The size serves the percentage only. The loop reads until read returns 0, so a file that
  // reports no size, or grows meanwhile, is still read to its end.
  m_dwProgressLength = st.st_size > 0 ? static_cast<unsigned long long>(st.st_size) : 0;
  char block[kBlock];
  for (;;) {
    const ssize_t n = read(fd, block, sizeof block);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The error is taken before close, which may change errno.
      error = FileError::FromErrno(errno);
      close(fd);
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    bytes.append(block, static_cast<size_t>(n));
    if (m_dwProgressLength != 0) {
      // 4096 bytes of 16384 give 25; a file that grew while being read would pass 100 and is held
      // there.
      const unsigned long long done = bytes.size() * 100ULL / m_dwProgressLength;
      ShowPercent(static_cast<int>(done > 100 ? 100 : done));
    }
  }
  close(fd);
  return true;
}

bool CTrackFile::WriteBlock(int fd, const char* data, size_t size) {
  while (size > 0) {
    // write may take fewer bytes than asked, so the loop goes on with the rest; a call interrupted
    // by a signal is repeated.
    const ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool CTrackFile::WriteAll(const std::string& path, const std::string& bytes, FileError& error) {
  // A folder or a path that cannot be written is reported before anything
  // is made.
  struct stat old {};
  // The status is kept, since the old file's permissions are needed after the writing.
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    error = FileError::FromErrno(EISDIR);
    return false;
  }
  if (IsReadOnlyFile(path, error)) return false;
  std::string temp;
  const int fd = MakeTempBeside(path, temp);
  if (fd < 0) {
    error = FileError::FromErrno(errno);
    return false;
  }
  bool ok = true;
  for (size_t pos = 0; ok && pos < bytes.size(); pos += kBlock) {
    const size_t n = std::min(kBlock, bytes.size() - pos);
    ok = WriteBlock(fd, bytes.data() + pos, n);
    if (ok) ShowWriteNote();
  }
  // The data must be on the disk before the rename; otherwise a system crash could leave the new
  // name on a file without its contents.
  if (ok && fsync(fd) != 0) ok = false;
  // Taken at once, since the calls below can change errno; it counts only when ok is false.
  int saved = errno;
  // The new file keeps the old one's permissions; a new file gets the
  // usual ones.
  if (ok) {
    // mkstemp makes the file readable and writable for its owner only, so the mode has to be set
    // before the file takes the target's name.
    mode_t mode = 0666;
    if (exists) {
      mode = old.st_mode & 07777;
    } else {
      // The mask can be read only by setting it, so it is set to 0 and put back at once. A mask of
      // 022 gives 0666 & ~022 = 0644.
      const mode_t mask = umask(0);
      umask(mask);
      mode &= ~mask;
    }
    fchmod(fd, mode);
  }
  // close runs in either case, but its error counts only when nothing failed earlier, so the first
  // cause is the one reported. Some file systems report a failed write only here.
  if (close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok && rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    // An errno of 0 would become the cause none and look like success, so EIO is reported for it.
    error = FileError::FromErrno(saved != 0 ? saved : EIO);
    return false;
  }
  return true;
}

// ---- OEM text ----

COEMFile::COEMFile(FileProgress* frame, const char* ansiCodePage) : CTrackFile(frame), ansiCodePage_(ansiCodePage) {}

const char* COEMFile::OemCodePageFor(const char* ansiCodePage) {
  // A null name is taken as an empty one and, like any name but the two below, gets CP852.
  const std::string ansi = ansiCodePage ? ansiCodePage : "";
  if (ansi == "CP1251") return "CP866";
  if (ansi == "CP1252") return "CP850";
  return "CP852";
}

namespace {

// Byte for byte between two 8-bit code pages, so that a byte with no
// counterpart cannot move its neighbours.
std::string Recode(const std::string& bytes, const char* from, const char* to) {
  // Each byte is converted once and then taken from the table. An empty entry means not converted
  // yet, which works because a finished entry holds exactly one byte, if need be '?'.
  std::string table[256];
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    std::string& mapped = table[c];
    if (mapped.empty()) {
      const std::string utf8 = CodePageToUtf8(std::string(1, static_cast<char>(c)), from);
      mapped = Utf8ToCodePage(utf8, to);
      if (mapped.size() != 1) mapped = "?";
    }
    out += mapped;
  }
  return out;
}

}  // namespace

std::string COEMFile::OemToAnsi(const std::string& bytes, const char* ansiCodePage) {
  return Recode(bytes, OemCodePageFor(ansiCodePage), ansiCodePage);
}

// This does not bring back what OemToAnsi has already turned into '?'.
std::string COEMFile::AnsiToOem(const std::string& bytes, const char* ansiCodePage) {
  return Recode(bytes, ansiCodePage, OemCodePageFor(ansiCodePage));
}

bool COEMFile::ReadAll(const std::string& path, std::string& bytes, FileError& error) {
  // The base class reads the whole file first, so the percentage counts the bytes read and the
  // recoding comes after it.
  if (!CTrackFile::ReadAll(path, bytes, error)) return false;
  bytes = OemToAnsi(bytes, ansiCodePage_);
  return true;
}

bool COEMFile::WriteAll(const std::string& path, const std::string& bytes, FileError& error) {
  return CTrackFile::WriteAll(path, AnsiToOem(bytes, ansiCodePage_), error);
}

// ---- Converters ----

void InstallConverter(const std::string& library, std::shared_ptr<TextConverter> converter) {
  {
    std::lock_guard<std::mutex> lock(ConverterMutex());
    // Installing a null pointer removes the library's entry.
    if (converter)
      Converters()[library] = std::move(converter);
    else
      Converters().erase(library);
  }
  // Raised after the map has changed, so whoever sees the new number also finds the new map.
  ++g_converterGeneration;
}

void RemoveConverters() {
  {
    std::lock_guard<std::mutex> lock(ConverterMutex());
    Converters().clear();
  }
  ++g_converterGeneration;
}

unsigned ConverterGeneration() { return g_converterGeneration; }

std::shared_ptr<TextConverter> FindConverter(const std::string& library) {
  std::lock_guard<std::mutex> lock(ConverterMutex());
  auto it = Converters().find(library);
  // The caller shares ownership, so a converter in use lives on after it is replaced or removed
  // from the map.
  return it == Converters().end() ? nullptr : it->second;
}

CConverter::CConverter(const std::string& library, FileProgress* frame)
    : CTrackFile(frame), converter_(FindConverter(library)) {}

// Without a converter the answer is false, although ReadAll would still read the file as plain
// bytes.
bool CConverter::IsFormatCorrect(const std::string& path) { return converter_ && converter_->IsFormatCorrect(path); }

bool CConverter::ReadAll(const std::string& path, std::string& bytes, FileError& error) {
  if (!converter_) return CTrackFile::ReadAll(path, bytes, error);
  bytes.clear();
  struct stat st {};
  bool known = false;
  // The converter only answers true or false, so the file is opened here first to learn the
  // system's reason when it cannot be read. The descriptor is closed again, as the converter gets
  // the path.
  const int fd = OpenToRead(path, st, known, error);
  if (fd < 0) return false;
  const bool empty = known && st.st_size == 0;
  close(fd);
  // An empty file has nothing to convert.
  if (empty) return true;
  ShowPercent(0);
  if (!converter_->ForeignToRtf(path, bytes)) {
    bytes.clear();
    error.cause = FileError::generic;
    // No system call stands behind this failure, so -1 takes the place of an errno value.
    error.osError = -1;
    return false;
  }
  ShowPercent(100);
  return true;
}

bool CConverter::WriteAll(const std::string& path, const std::string& bytes, FileError& error) {
  if (!converter_) return CTrackFile::WriteAll(path, bytes, error);
  // The converter writes a file of its own beside the old one, which it
  // replaces only when the conversion succeeded.
  if (IsReadOnlyFile(path, error)) return false;
  std::string temp;
  const int fd = MakeTempBeside(path, temp);
  if (fd < 0) {
    error = FileError::FromErrno(errno);
    return false;
  }
  // Only the reserved name is needed, since the converter is given the path and not the
  // descriptor.
  close(fd);
  if (!converter_->RtfToForeign(temp, bytes)) {
    unlink(temp.c_str());
    error.cause = FileError::generic;
    error.osError = -1;
    return false;
  }
  ShowWriteNote();
  if (rename(temp.c_str(), path.c_str()) != 0) {
    // The error is taken before unlink, which may change errno.
    error = FileError::FromErrno(errno);
    unlink(temp.c_str());
    return false;
  }
  return true;
}
