/*
 * Opens a file into an editor and saves it back, as plain text or as RTF. Opening settles the
 * document type, reads the bytes through the file object that GetFile picks for it, and then
 * decodes text or parses RTF; saving goes the other way, by the type stored in the document. For
 * text, opening reports the encoding and line ends found, and saving takes such a record, so a
 * file can keep its form. When reading or writing fails, the user gets a message and the caller
 * gets false.
 */
#include "workspace/richedit/editor_doc.h"

#include <QTextDocument>

#include "foundation/code_page.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "workspace/doctypes/doc_types.h"
#include "workspace/richedit/editor_view.h"
#include "workspace/richedit/rich_text_document.h"
#include "workspace/richedit/rtf/rtf_reader.h"
#include "workspace/richedit/rtf/rtf_writer.h"

namespace {

// Valid UTF-8 without overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(const std::string& s, size_t from) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t i = from;
  const size_t n = s.size();
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    char32_t value = 0;
    // C0 and C1 could only begin overlong forms, and bytes from F5 on lead past U+10FFFF, so
    // neither is accepted as a first byte.
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      value = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is invalid, and this test keeps the loop below
    // from reading past it.
    if (i + static_cast<size_t>(extra) >= n) return false;
    for (int k = 1; k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: E2 82 AC gives 2, then 130, then 8364, which is U+20AC.
      value = (value << 6) | (p[i + k] & 0x3F);
    }
    // Catches overlong forms such as E0 80 80, whose value is 0. Two-byte forms need no such test,
    // as their first byte starts at C2.
    if ((extra == 2 && value < 0x800) || (extra == 3 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF))
      return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

std::u16string ToU16(const QString& text) { return text.toStdU16String(); }

}  // namespace

void CEditorDoc::SetDocType(int type, bool typeOnly) {
  // The same type again changes nothing, so m_bRTF keeps its value even without typeOnly.
  if (type == m_nDocType) return;
  m_nDocType = type;
  if (!typeOnly) m_bRTF = !IsTextDocType(type);
}

std::unique_ptr<CTrackFile> CEditorDoc::GetFile(int type, const char* codePage) {
  // A factory that is set takes over for all types; otherwise a type with a converter comes first,
  // then OEM text, and the rest are read as they are.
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
      // This case comes before the split into reading and writing, so it gives the same message
      // for both.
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
      // A cause without a text of its own uses the message chosen by the caller.
      return defaultId;
  }
}

void CEditorDoc::ReportSaveLoadException(const std::string& path, const FileError* error, bool saving,
                                         int defaultId) {
  // A null error stands for a failure outside the file access, such as RTF that cannot be parsed.
  const int id = error ? SaveLoadMessageId(*error, saving, defaultId) : defaultId;
  MessageRequest request;
  request.text = FormatMessageText(LoadResourceString(id), {Utf8ToCodePage(path, "CP1250")});
  request.icon = MessageIcon::kWarning;
  CurrentNotifier().ShowMessageBox(request);
}

bool CEditorDoc::DecodePlainText(const std::string& bytes, const char* codePage, std::u16string& text,
                                 PlainTextForm& form) {
  // A NUL byte marks the content as not being text; text and form are left untouched.
  if (bytes.find('\0') != std::string::npos) return false;
  QString decoded;
  const bool bom = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
  // Bytes that form valid UTF-8 are taken as such, plain ASCII included; the code page is used
  // only when this test fails, for example on E9 followed by a space.
  if (bom || IsValidUtf8(bytes, 0)) {
    form.encoding = bom ? PlainTextForm::kUtf8Bom : PlainTextForm::kUtf8;
    const size_t skip = bom ? 3 : 0;
    decoded = QString::fromUtf8(bytes.data() + skip, static_cast<qsizetype>(bytes.size() - skip));
  } else {
    form.encoding = PlainTextForm::kCodePage;
    const std::string utf8 = CodePageToUtf8(bytes, codePage);
    decoded = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  }
  // Looked up in the raw bytes, because the next steps remove the difference. A single CR LF is
  // enough for all line ends to be written that way on saving.
  form.crlf = bytes.find("\r\n") != std::string::npos;
  // The pairs must go first: replacing the lone CR earlier would turn each CR LF into two line
  // ends.
  decoded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  decoded.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text = ToU16(decoded);
  return true;
}

std::string CEditorDoc::EncodePlainText(const std::u16string& text, const char* codePage, const PlainTextForm& form) {
  QString q = QString::fromStdU16String(text);
  // Qt's paragraph and line separators become \n before the CR LF step, which looks only for \n.
  q.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  q.replace(QChar::LineSeparator, QLatin1Char('\n'));
  q.replace(QChar::Nbsp, QLatin1Char(' '));
  if (form.crlf) q.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const QByteArray utf8 = q.toUtf8();
  std::string out(utf8.constData(), static_cast<size_t>(utf8.size()));
  switch (form.encoding) {
    case PlainTextForm::kUtf8Bom:
      return "\xEF\xBB\xBF" + out;
    case PlainTextForm::kUtf8:
      return out;
    case PlainTextForm::kCodePage:
      return Utf8ToCodePage(out, codePage);
  }
  return out;
}

bool CEditorDoc::OnOpenDocument(const std::string& path, CEditorView& editor, PlainTextForm& form) {
  FileError error;
  // With the plain text switch on, the type is not detected at all, so any file is opened as text.
  int type = m_bPlainTextSwitch ? kDocTypeText : DetectDocType(path, &error);
  if (type == -1) {
    ReportSaveLoadException(path, &error, false, kStrFailedToOpen);
    return false;
  }
  if (type == kDocTypeText && m_bOemOpen) type = kDocTypeOemText;
  InitDocTypes();
  // The range is tested before the type is used as an index into the table.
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
    // The block destroys the file object before the bytes are decoded.
    std::unique_ptr<CTrackFile> file = GetFile(type, editor.PaneCodePage());
    if (!file->ReadAll(path, bytes, error)) {
      ReportSaveLoadException(path, &error, false, kStrFailedToOpen);
      return false;
    }
  }
  if (IsTextDocType(type)) {
    std::u16string text;
    // Decoded into a local, so the caller's form changes only when the text could be read.
    PlainTextForm read;
    // An OEM file's bytes are in the pane's code page by now.
    if (!DecodePlainText(bytes, editor.PaneCodePage(), text, read)) {
      MessageRequest request;
      request.text = FormatMessageText(LoadResourceString(kStrNotText), {Utf8ToCodePage(path, "CP1250")});
      request.icon = MessageIcon::kWarning;
      CurrentNotifier().ShowMessageBox(request);
      return false;
    }
    // An OEM text that is pure ASCII passes for UTF-8 in the decoder; the form is set back so that
    // it is saved through the code page.
    if (type == kDocTypeOemText) read.encoding = PlainTextForm::kCodePage;
    form = read;
    editor.setPlainText(QString::fromStdU16String(text));
  } else {
    RtfDocument rich;
    // An empty file may fail to parse and still opens, as an empty document.
    if (!ReadRtf(bytes, rich) && !bytes.empty()) {
      ReportSaveLoadException(path, nullptr, false, kStrFailedToOpen);
      return false;
    }
    LoadRichText(*editor.document(), rich, editor.PaneCharSet());
  }
  // Set only now, so a failed open leaves the type of the current document as it was.
  SetDocType(m_nLoadDocType);
  return true;
}

bool CEditorDoc::OnSaveDocument(const std::string& path, CEditorView& editor, const PlainTextForm& form) {
  std::string bytes;
  if (IsTextDocType(m_nDocType)) {
    PlainTextForm written = form;
    // The OEM file object is created with the pane's code page, so the text is encoded in it
    // whatever the form says.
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
