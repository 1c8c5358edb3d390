#pragma once

#include <functional>
#include <memory>
#include <string>

#include "5-models/converters/plain_text.h"
#include "5-models/converters/track_file.h"

class CEditorView;

// The rich-text document base: the document type of the text, which file
// class reads and writes it, and the reports of failed loads and saves.
class CEditorDoc {
 public:
  CEditorDoc() = default;
  virtual ~CEditorDoc() = default;

  int GetDocType() const { return m_nDocType; }
  // With typeOnly only the type changes; otherwise the rich-text flag
  // follows it as well.
  void SetDocType(int type, bool typeOnly = false);
  bool IsRichText() const { return m_bRTF; }

  // The command line's plain-text switch: every file opens as text.
  void SetPlainTextSwitch(bool on) { m_bPlainTextSwitch = on; }
  // A detected plain text opens as OEM text (the file dialog's OEM choice).
  void SetOemOpen(bool on) { m_bOemOpen = on; }
  void SetFileProgress(FileProgress* progress) { m_pProgress = progress; }

  // The file object for a type: a converter, an OEM file or a plain one.
  virtual std::unique_ptr<CTrackFile> GetFile(int type, const char* codePage);
  // Tests make files that fail.
  using FileFactory = std::function<std::unique_ptr<CTrackFile>(int type, const char* codePage)>;
  void SetFileFactory(FileFactory factory) { m_fileFactory = std::move(factory); }

  // Reads the file into the editor by its detected type. Only a complete
  // read replaces the editor's text and sets the type; every failure is
  // reported and leaves text and type as they were.
  bool OnOpenDocument(const std::string& path, CEditorView& editor, PlainTextForm& form);
  // Writes the editor's text in the current type to path; the old file
  // stays untouched unless the whole new one was written.
  bool OnSaveDocument(const std::string& path, CEditorView& editor, const PlainTextForm& form);

  // The message shown for a failed file operation.
  static int SaveLoadMessageId(const FileError& error, bool saving, int defaultId);
  void ReportSaveLoadException(const std::string& path, const FileError* error, bool saving, int defaultId);

 protected:
  int m_nDocType = -1;
  int m_nLoadDocType = -1;
  bool m_bRTF = true;
  bool m_bPlainTextSwitch = false;
  bool m_bOemOpen = false;
  FileProgress* m_pProgress = nullptr;
  FileFactory m_fileFactory;
};

// Message strings of the file errors.
inline constexpr int kStrFailedToOpen = 61697;
inline constexpr int kStrFailedToSave = 61698;
inline constexpr int kStrInvalidPath = 61729;
inline constexpr int kStrDiskFull = 61730;
inline constexpr int kStrAccessRead = 61731;
inline constexpr int kStrAccessWrite = 61732;
inline constexpr int kStrIoRead = 61733;
inline constexpr int kStrIoWrite = 61734;
inline constexpr int kStrWriteProtected = 122;
inline constexpr int kStrTooManyFiles = 123;
inline constexpr int kStrDirectoryFull = 124;
inline constexpr int kStrSharing = 125;
inline constexpr int kStrCannotRead = 126;
inline constexpr int kStrNotText = 64454;
