#pragma once

#include <string>
#include <string_view>

// A new version of a file, written beside it and put in its place by one
// rename, so that a reader sees the old file or the whole new one and a
// crash leaves the old one as it was.
//   - The bytes go to a temporary file in the target's folder, named
//     ".NAME.trn-XXXXXX" with six random letters and made with O_EXCL:
//     nobody else can have chosen the name, and a link planted under any
//     name is never written through.
//   - The temporary file is locked while it is written. Temporaries of the
//     same target that nobody holds locked are left by a writer that died;
//     they are removed when the next replacement of the target opens.
//   - Commit writes the file to the disk (unless told not to), gives it the
//     old file's permissions (a new file the usual ones) and renames it over
//     the target. A target that is a link is itself replaced; the file it
//     pointed at stays as it was.
//   - A target its owner made read-only (no write permission for its owner,
//     or none for this user) is refused with EACCES, not replaced, as the
//     document writer refuses it.
//   - A target that is (or links to) a device, a pipe or a socket is never
//     replaced by a rename: it is refused with ENOTSUP, or, when the caller
//     asks for it (SpecialTarget::kStream), a character device, pipe or
//     socket is written into as a stream, as a shell's ">" would.
// Writes are gathered in a buffer of 64 KiB. Every failure keeps the errno
// value that caused it.
class FileReplacement {
 public:
  FileReplacement() = default;
  ~FileReplacement();  // abandons a file not committed
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // What Open does with a target that is not a regular file.
  enum class SpecialTarget { kRefuse, kStream };
  // Starts the replacement; false with Error() set when the target is
  // refused or no temporary file can be made.
  bool Open(const std::string& target, SpecialTarget special = SpecialTarget::kRefuse);
  // Writes into the file the path names (through links), appending, as a
  // stream: no temporary file, and Abandon cannot take back what went.
  // For a device, a pipe or a descriptor's own link such as /dev/stdout.
  bool OpenStream(const std::string& target);
  // False once any write failed (the first failure's errno is kept).
  bool Write(std::string_view bytes);
  // Writes what the buffer holds.
  bool Flush();
  // Puts the new file in place; false (and the target untouched) after a
  // failed write or when the file cannot be put there.
  bool Commit();
  // Removes the temporary file; the target stays as it was.
  void Abandon();
  // Whether Commit waits until the file is on the disk (the default).
  void SetSync(bool sync) { sync_ = sync; }

  bool IsOpen() const { return fd_ >= 0; }
  // Whether the target is written into as a stream (no temporary file).
  bool IsStream() const { return stream_; }
  // The temporary file's descriptor, for a writer that writes at offsets
  // itself (the table layer); Commit flushes and closes it.
  int Descriptor() const { return fd_; }
  int Error() const { return error_; }
  const std::string& TempPath() const { return temp_; }

 private:
  bool Fail(int error);

  std::string target_, temp_;
  std::string buffer_;
  int fd_ = -1;
  int error_ = 0;
  unsigned mode_ = 0666;
  bool sync_ = true;
  bool stream_ = false;
};

// Told of every temporary file a replacement makes and of its end, so that
// a program can have them removed should it be killed before it ends them
// (trntool hands them to a process that outlives it). Called on the thread
// of the replacement.
class ReplacementObserver {
 public:
  virtual ~ReplacementObserver() = default;
  // Told before the file is made, so that no moment passes in which the
  // file is there and the observer has not heard of it; Ended follows
  // when the name could not be used.
  virtual void Made(const std::string& tempPath) = 0;
  // Renamed into place or removed.
  virtual void Ended(const std::string& tempPath) = 0;
};
// Installs the observer (null: none); answers the one before. The caller
// keeps it alive while installed.
ReplacementObserver* SetReplacementObserver(ReplacementObserver* observer);

// Replaces the file's contents with the bytes through a FileReplacement;
// false with *error (when given) set to the errno value of the failure.
bool ReplaceFileContents(const std::string& target, std::string_view bytes, int* error = nullptr);

// Removes the temporaries of the target that nobody writes any more (see
// above). Answers how many went.
int RemoveStaleReplacements(const std::string& target);

// Whether a file refuses to be replaced: it exists and its owner made it
// read-only, or this user may not write it.
bool IsReadOnlyTarget(const std::string& path);

// The system's text for an errno value, in English whatever the locale
// ("No space left on device").
std::string ErrorText(int error);
