/*
 * Wraps one C stream and reports trouble through return values: false, 0 or -1. The integer
 * methods put their bytes together themselves and pass them through Read and Write, so all of them
 * share the stream's single position.
 */
#include "2-foundation/record_file.h"

bool RecordFile::Open(const std::string& path, Mode mode) {
  // Lets one object be opened again. The result is dropped here, so a writer that must know about
  // lost data calls Close itself first.
  Close();
  file_ = std::fopen(path.c_str(), mode == Mode::Read ? "rb" : "wb");
  path_ = path;
  return file_ != nullptr;
}

bool RecordFile::Close() {
  if (file_ == nullptr) return true;
  const bool ok = std::fclose(file_) == 0;
  // fclose gives up the stream even when it fails, so the pointer is cleared either way.
  file_ = nullptr;
  return ok;
}

bool RecordFile::Read(void* buffer, size_t bytes) {
  if (file_ == nullptr) return false;
  return bytes == 0 || std::fread(buffer, 1, bytes, file_) == bytes;
}

bool RecordFile::Write(const void* buffer, size_t bytes) {
  if (file_ == nullptr) return false;
  // True means the stream took the bytes; a disk error may show only in Close.
  return bytes == 0 || std::fwrite(buffer, 1, bytes, file_) == bytes;
}

// The file form is little-endian whatever the machine.
bool RecordFile::ReadU16(uint16_t& value) {
  unsigned char b[2];
  if (!Read(b, 2)) return false;
  value = static_cast<uint16_t>(b[0] | (b[1] << 8));
  return true;
}

bool RecordFile::ReadU32(uint32_t& value) {
  unsigned char b[4];
  if (!Read(b, 4)) return false;
  // Widening before the shift keeps a top byte of 0x80 or more out of the sign bit of int.
  value = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
          (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return true;
}

bool RecordFile::WriteU16(uint16_t value) {
  const unsigned char b[2] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
  return Write(b, 2);
}

bool RecordFile::WriteU32(uint32_t value) {
  const unsigned char b[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                              static_cast<unsigned char>(value >> 16),
                              static_cast<unsigned char>(value >> 24)};
  return Write(b, 4);
}

int64_t RecordFile::Tell() const { return file_ == nullptr ? -1 : static_cast<int64_t>(std::ftell(file_)); }

bool RecordFile::Seek(int64_t position) {
  return file_ != nullptr && std::fseek(file_, static_cast<long>(position), SEEK_SET) == 0;
}

// Seeks to the end and back: position 40 of 100 bytes gives 60, and a position past the end gives
// 0.
uint64_t RecordFile::Remaining() const {
  if (file_ == nullptr) return 0;
  const long here = std::ftell(file_);
  if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0) return 0;
  const long end = std::ftell(file_);
  std::fseek(file_, here, SEEK_SET);
  return end > here ? static_cast<uint64_t>(end - here) : 0;
}
