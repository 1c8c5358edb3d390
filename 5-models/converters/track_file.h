#pragma once

#include <functional>
#include <memory>
#include <string>

// Why a file operation failed, in the classic file exception's causes.
struct FileError {
  enum Cause {
    none = 0,
    generic = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
  };
  int cause = none;
  int osError = 0;  // errno; 19 stands for a write-protected medium

  static FileError FromErrno(int error);
};

// Where the file classes show how far a read or write has come.
class FileProgress {
 public:
  virtual ~FileProgress() = default;
  virtual void SetMessageText(const std::string& text) = 0;
};

// A plain file read or written whole, with its progress in the frame's
// status line. Writing never touches the old file until the new one is
// complete: the bytes go to a temporary file beside it, which then takes
// the old one's place.
class CTrackFile {
 public:
  explicit CTrackFile(FileProgress* frame);
  virtual ~CTrackFile();
  CTrackFile(const CTrackFile&) = delete;
  CTrackFile& operator=(const CTrackFile&) = delete;

  virtual bool ReadAll(const std::string& path, std::string& bytes, FileError& error);
  virtual bool WriteAll(const std::string& path, const std::string& bytes, FileError& error);

  void ShowPercent(int percent);
  int ShownPercent() const { return m_nShownPercent; }

 protected:
  // Writes one block to the open descriptor; false with errno set. Tests
  // put a failing one in.
  virtual bool WriteBlock(int fd, const char* data, size_t size);
  void ShowWriteNote();

  int m_nShownPercent = -1;
  unsigned long long m_dwProgressLength = 0;
  FileProgress* m_pStatusFrame;
  std::string m_strPercentFormat;
  std::string m_strDoneFormat;
  std::string m_strWriteNote;
};

// An OEM text file: its bytes are in the DOS code page that goes with the
// pane's Windows code page (852 with 1250, 866 with 1251, 850 with 1252);
// reading gives them in the Windows code page, writing takes them so.
class COEMFile : public CTrackFile {
 public:
  COEMFile(FileProgress* frame, const char* ansiCodePage);

  bool ReadAll(const std::string& path, std::string& bytes, FileError& error) override;
  bool WriteAll(const std::string& path, const std::string& bytes, FileError& error) override;

  static const char* OemCodePageFor(const char* ansiCodePage);
  // Byte for byte; a character the other side lacks becomes '?'.
  static std::string OemToAnsi(const std::string& bytes, const char* ansiCodePage);
  static std::string AnsiToOem(const std::string& bytes, const char* ansiCodePage);

 private:
  const char* ansiCodePage_;
};

// A converter between a foreign word-processor format and rich text.
class TextConverter {
 public:
  virtual ~TextConverter() = default;
  // The file is in this converter's format.
  virtual bool IsFormatCorrect(const std::string& path) = 0;
  // The file as rich text; false when the conversion fails.
  virtual bool ForeignToRtf(const std::string& path, std::string& rtf) = 0;
  // Writes rich text as a file of the format; false when it fails.
  virtual bool RtfToForeign(const std::string& path, const std::string& rtf) = 0;
};

// The converters this system has, by library name. None are installed by
// default: the formats they read are then neither readable nor writable.
void InstallConverter(const std::string& library, std::shared_ptr<TextConverter> converter);
void RemoveConverters();
std::shared_ptr<TextConverter> FindConverter(const std::string& library);
// Grows whenever the set of converters changes.
unsigned ConverterGeneration();

// A file whose bytes come from or go to a converter: reading gives rich
// text, writing takes it. Without its converter it is a plain file.
class CConverter : public CTrackFile {
 public:
  CConverter(const std::string& library, FileProgress* frame);

  bool IsActive() const { return converter_ != nullptr; }
  bool IsFormatCorrect(const std::string& path);
  bool ReadAll(const std::string& path, std::string& bytes, FileError& error) override;
  bool WriteAll(const std::string& path, const std::string& bytes, FileError& error) override;

 private:
  std::shared_ptr<TextConverter> converter_;
};
