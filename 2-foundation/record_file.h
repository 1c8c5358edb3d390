#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A binary file opened for the record arrays' file form: reads and writes
// report failure instead of throwing, and the file knows its path for
// error messages.
class RecordFile {
 public:
  enum class Mode { Read, Write };

  RecordFile() = default;
  ~RecordFile() { Close(); }
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool Open(const std::string& path, Mode mode);
  // Closes the file; false when buffered data could not be written.
  bool Close();
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }
  const std::string& GetFilePath() const { return path_; }

  // All or nothing: false when fewer bytes could be had.
  bool Read(void* buffer, size_t bytes);
  bool Write(const void* buffer, size_t bytes);
  bool ReadU16(uint16_t& value);
  bool ReadU32(uint32_t& value);
  bool WriteU16(uint16_t value);
  bool WriteU32(uint32_t value);

  int64_t Tell() const;
  bool Seek(int64_t position);
  // Bytes between the position and the end of the file (0 when unknown).
  uint64_t Remaining() const;

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
};
