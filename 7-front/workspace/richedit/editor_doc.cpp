/*
 * Loads files into an editor and saves them back, choosing the file class and the text format by
 * document type. Opening settles the type, reads the bytes through the file object of GetFile,
 * decodes them as plain text or RTF, and only then fills the editor. Saving goes the other way
 * with the type the document holds. Failures end in a message box and a false result.
 */
#include "7-front/workspace/richedit/editor_doc.h"

#include <QTextDocument>

#include "2-foundation/code_page.h"
#include "2-foundation/messages.h"
#include "2-foundation/string_table.h"
#include "5-models/doctypes/doc_types.h"
#include "7-front/workspace/richedit/editor_view.h"
#include "7-front/workspace/richedit/rich_text_document.h"
#include "5-models/rtf/rtf_reader.h"
#include "5-models/rtf/rtf_writer.h"

void CEditorDoc::SetDocType(int type, bool typeOnly) {
  // An unchanged type returns before m_bRTF is touched, even when typeOnly is false.
  if (type == m_nDocType) return;
  m_nDocType = type;
  if (!typeOnly) m_bRTF = !IsTextDocType(type);
}

std::unique_ptr<CTrackFile> CEditorDoc::GetFile(int type, const char* codePage) {
  // An installed factory overrides the whole choice below, for reading and for writing.
  if (m_fileFactory) return m_fileFactory(type, codePage);
  InitDocTypes();
  if (type >= 0 && type < kDocTypeCount && g_DocTypes[type].pszConverter)
    return std::make_unique<CConverter>(g_DocTypes[type].pszConverter, m_pProgress);
  if (type == kDocTypeOemText) return std::make_unique<COEMFile>(m_pProgress, codePage);
  return std::make_unique<CTrackFile>(m_pProgress);
}

int CEditorDoc::SaveLoadMessageId(const FileError& error, bool saving, int defaultId) {
  switch (error.cause) {
    case FileError::fileNotFound:
    case FileError::badPath:
      return kStrInvalidPath;
    case FileError::tooManyOpenFiles:
      return kStrTooManyFiles;
    case FileError::accessDenied:
      // System error 19 has a message of its own, the same for loading and saving.
      if (error.osError == 19) return kStrWriteProtected;
      return saving ? kStrAccessWrite : kStrAccessRead;
    case FileError::directoryFull:
      return kStrDirectoryFull;
    case FileError::sharingViolation:
      return kStrSharing;
    case FileError::diskFull:
      return kStrDiskFull;
    case FileError::generic:
    case FileError::invalidFile:
    case FileError::badSeek:
    case FileError::hardIO:
    case FileError::lockViolation:
      return saving ? kStrIoWrite : kStrIoRead;
    default:
      return defaultId;
  }
}

void CEditorDoc::ReportSaveLoadException(const std::string& path, const FileError* error, bool saving,
                                         int defaultId) {
  // Without an error object, as when the RTF could not be parsed, the default message is used.
  const int id = error ? SaveLoadMessageId(*error, saving, defaultId) : defaultId;
  MessageRequest request;
  request.text = FormatMessageText(LoadResourceString(id), {Utf8ToCodePage(path, "CP1250")});
  request.icon = MessageIcon::kWarning;
  CurrentNotifier().ShowMessageBox(request);
}

// Each failing return comes before the editor is filled, so its text, form and m_nDocType stay as
// they were; m_nLoadDocType may already hold the new type. The form is set for plain text only.
bool CEditorDoc::OnOpenDocument(const std::string& path, CEditorView& editor, PlainTextForm& form) {
  FileError error;
  // The plain text switch skips detection, so even an RTF file is then loaded as its raw text.
  int type = m_bPlainTextSwitch ? kDocTypeText : DetectDocType(path, &error);
  if (type == -1) {
    ReportSaveLoadException(path, &error, false, kStrFailedToOpen);
    return false;
  }
  if (type == kDocTypeText && m_bOemOpen) type = kDocTypeOemText;
  InitDocTypes();
  if (type < 0 || type >= kDocTypeCount || !g_DocTypes[type].bRead) {
    MessageRequest request;
    request.text = FormatMessageText(LoadResourceString(kStrCannotRead), {GetDocTypeString(type, 0)});
    request.icon = MessageIcon::kInformation;
    CurrentNotifier().ShowMessageBox(request);
    return false;
  }
  m_nLoadDocType = type;
  std::string bytes;
  {
    std::unique_ptr<CTrackFile> file = GetFile(type, editor.PaneCodePage());
    if (!file->ReadAll(path, bytes, error)) {
      ReportSaveLoadException(path, &error, false, kStrFailedToOpen);
      return false;
    }
  }
  if (IsTextDocType(type)) {
    std::u16string text;
    PlainTextForm read;
    // An OEM file's bytes are in the pane's code page by now.
    if (!DecodePlainText(bytes, editor.PaneCodePage(), text, read)) {
      MessageRequest request;
      request.text = FormatMessageText(LoadResourceString(kStrNotText), {Utf8ToCodePage(path, "CP1250")});
      request.icon = MessageIcon::kWarning;
      CurrentNotifier().ShowMessageBox(request);
      return false;
    }
    // Whatever encoding the decoder found, an OEM text is recorded as code page text, matching the
    // bytes COEMFile deals in.
    if (type == kDocTypeOemText) read.encoding = PlainTextForm::kCodePage;
    form = read;
    editor.setPlainText(QString::fromStdU16String(text));
  } else {
    RtfDocument rich;
    // An empty file is let through and gives an empty document; only a file with content that does
    // not parse is refused.
    if (!ReadRtf(bytes, rich) && !bytes.empty()) {
      ReportSaveLoadException(path, nullptr, false, kStrFailedToOpen);
      return false;
    }
    LoadRichText(*editor.document(), rich, editor.PaneCharSet());
  }
  SetDocType(m_nLoadDocType);
  return true;
}

// The whole content is encoded in memory before the file object is asked to write. A type that is
// not text is passed on as RTF, also when GetFile answers a converter.
bool CEditorDoc::OnSaveDocument(const std::string& path, CEditorView& editor, const PlainTextForm& form) {
  std::string bytes;
  if (IsTextDocType(m_nDocType)) {
    PlainTextForm written = form;
    // COEMFile is created with the pane's code page, so it has to be given bytes in that code
    // page, whatever the form says.
    if (m_nDocType == kDocTypeOemText) written.encoding = PlainTextForm::kCodePage;
    bytes = EncodePlainText(editor.document()->toPlainText().toStdU16String(), editor.PaneCodePage(), written);
  } else {
    bytes = WriteRtf(SaveRichText(*editor.document(), editor.PaneCharSet()));
  }
  FileError error;
  std::unique_ptr<CTrackFile> file = GetFile(m_nDocType, editor.PaneCodePage());
  if (!file->WriteAll(path, bytes, error)) {
    ReportSaveLoadException(path, &error, true, kStrFailedToSave);
    return false;
  }
  return true;
}
