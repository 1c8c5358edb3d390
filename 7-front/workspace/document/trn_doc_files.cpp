// The translation document's files: each pane opens and saves its own.
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>

#include "2-foundation/code_page.h"
#include "2-foundation/messages.h"
#include "2-foundation/string_table.h"
#include "5-models/doctypes/doc_types.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/richedit/button_dialog.h"

namespace {

// Reads and writes the text of two panes, 1 for the source and 2 for the target; the commands act
// on the pane in m_nActivePane. An open goes from the dialog through the question about unsaved
// changes to the reading, and the new name is recorded only after the read succeeds. The saves
// meet in DoSavePane, which settles name and type before it writes and puts the type state back
// when the write does not happen. m_strPathName and m_strTitle mirror the active pane's entries in
// m_strPanePath and m_strPaneTitle, so they must be changed together with the pane number.
constexpr int kStrTrnDocFilesSourceTitle = 3;
constexpr int kStrTrnDocFilesTargetTitle = 4;
constexpr int kStrOtherTitle = 5;
constexpr int kStrOpenTitle = 36;
constexpr int kStrOpenSource = 41;
constexpr int kStrSaveSource = 42;
constexpr int kStrOpenTarget = 43;
constexpr int kStrSaveTarget = 44;
constexpr int kStrSaveAsSource = 72;
constexpr int kStrSaveAsTarget = 73;
constexpr int kStrNotWritable = 129;
constexpr int kStrKeepFormats = 130;
constexpr int kStrKeepFormatsButtons = 131;
constexpr int kStrAppTitle = 57344;
constexpr int kStrSaveAsText = 61262;
constexpr int kStrSaveTitle = 61441;
constexpr int kStrAskToSave = 61699;
constexpr int kStrHtmlNotOpened = 64591;

constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// Resource strings and filter entries come in CP1250 and need this conversion; file names go
// through FromUtf8 directly.
QString FromCodePage(const std::string& s) { return FromUtf8(CodePageToUtf8(s, "CP1250")); }

// The name the file dialog proposes for a pane without a file: the whole
// title ("Translation", "Source text"), cut before the first character that
// would make it a path or a pattern.
std::string ProposedName(const std::string& title) {
  std::string name = title;
  // "Translation #2" is cut to "Translation " and the loop below drops the blank. A title that
  // begins with one of these characters gives an empty name, and the dialog then opens with no
  // proposal.
  const size_t cut = name.find_first_of("#%;/\\");
  if (cut != std::string::npos) name.resize(cut);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// The file's name as the title shows it.
std::string FileTitle(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The user gave parts of the text their own character formats (more than
// the one font the pane gives everything), which plain text would lose.
bool HasOwnFormats(const QTextDocument& document) {
  // The first valid fragment sets the standard and the later ones are compared with it, so a text
  // that is bold throughout has no formats of its own. Only font, text colour and vertical
  // alignment count.
  bool first = true;
  QTextCharFormat seen;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      if (first) {
        seen = format;
        first = false;
      } else if (format.font() != seen.font() || format.foreground() != seen.foreground() ||
                 format.verticalAlignment() != seen.verticalAlignment()) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// The position of a filter in the list is also its index among the document types, so filters must
// keep the order GetDocTypeFilter gave. The lambda holds its own copy of the list because it runs
// after this method has returned; the dialog is the connection's context, so the connection ends
// with it. An extension ".rtf" sets the suffix "rtf".
void CTrnDocDialogs::FollowChosenType(QFileDialog& dialog, const QStringList& filters, bool open) {
  const auto follow = [&dialog, filters, open](const QString& filter) {
    const int type = GetDocTypeAtIndex(static_cast<int>(filters.indexOf(filter)), open);
    std::string extension = GetDocTypeExtension(type);
    // A list of patterns or a wildcard names no one suffix.
    extension = extension.substr(0, extension.find(' '));
    const bool single = extension.size() > 1 && extension.find('*') == std::string::npos;
    dialog.setDefaultSuffix(single ? FromCodePage(extension.substr(1)) : QString());
  };
  // The signal comes only when the user changes the filter, so the first suffix is set by a direct
  // call.
  follow(dialog.selectedNameFilter());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
}

// Both name and type go in as proposals and come out as the user's choice; a cancelled dialog
// leaves them unchanged. The type proposal counts only for saving, because an open dialog starts
// at the first filter.
bool CTrnDocDialogs::PromptFileName(std::string& name, int titleId, bool open, int& type) {
  InitDocTypes();
  const std::vector<std::string> filter = GetDocTypeFilter(open);
  QStringList filters;
  for (const std::string& entry : filter) filters << FromCodePage(entry);
  // A type without an entry in the save list gives a negative index; Word is tried next, then RTF,
  // then the first entry.
  int index = open ? 0 : GetDocTypeIndex(type, false);
  if (index < 0) index = GetDocTypeIndex(kDocTypeWord, false);
  if (index < 0) index = GetDocTypeIndex(kDocTypeRtf, false);
  if (index < 0) index = 0;
  QFileDialog dialog(nullptr, FromCodePage(LoadResourceString(titleId)));
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  if (index < filters.size()) dialog.selectNameFilter(filters[index]);
  // This must follow selectNameFilter, because it reads the selected filter at once to set the
  // suffix.
  FollowChosenType(dialog, filters, open);
  // The first dialog opens in the user's documents.
  if (inPersonalFolder_ && name.find('/') == std::string::npos)
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  if (!name.empty()) dialog.selectFile(FromUtf8(name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  inPersonalFolder_ = false;
  const QByteArray chosen = QFile::encodeName(dialog.selectedFiles().front());
  name.assign(chosen.constData(), static_cast<size_t>(chosen.size()));
  const int chosenType = GetDocTypeAtIndex(static_cast<int>(filters.indexOf(dialog.selectedNameFilter())), open);
  // A negative type means the filter stands for no known type, and the caller's value is kept.
  if (chosenType >= 0) type = chosenType;
  return true;
}

// Gives nullptr when no pane is active, and also when the active pane has no editor, so callers
// test the result.
CTrnEdit* CTrnDoc::ActiveEditor() const {
  if (m_nActivePane == 1) return m_pSrcEdit;
  if (m_nActivePane == 2) return m_pDstEdit;
  return nullptr;
}

// Moves only the document's fields; neither focus nor frame is touched. This lets SaveModified
// visit both panes and return unnoticed.
void CTrnDoc::SetActivePaneQuietly(int pane) {
  m_nActivePane = pane;
  m_strTitle = m_strPaneTitle[PaneSlot(pane)];
  m_strPathName = m_strPanePath[PaneSlot(pane)];
}

std::string CTrnDoc::FileMenuText(int commandId) const {
  const bool target = m_nActivePane == 2;
  switch (commandId) {
    case ID_FILE_OPEN:
      return LoadResourceString(target ? kStrOpenTarget : kStrOpenSource);
    case ID_FILE_SAVE:
      return LoadResourceString(target ? kStrSaveTarget : kStrSaveSource);
    case ID_FILE_SAVE_AS:
      return LoadResourceString(target ? kStrSaveAsTarget : kStrSaveAsSource);
    default:
      return std::string();
  }
}

void CTrnDoc::SetPathName(const std::string& path, bool addToMru) {
  m_strPathName = path;
  // An empty path clears only m_strPathName; the pane's stored path and title stay. Otherwise the
  // name goes to the active pane, so the right pane must be active before the call.
  if (path.empty()) return;
  const std::string title = Utf8ToCodePage(FileTitle(path), "CP1250");
  m_strTitle = title;
  if (m_nActivePane == 1 || m_nActivePane == 2) {
    if (addToMru && m_pFrame) m_pFrame->AddToRecentFileList(path);
  }
  m_strPanePath[PaneSlot(m_nActivePane)] = path;
  m_strPaneTitle[PaneSlot(m_nActivePane)] = title;
  if (m_pFrame) m_pFrame->TitleChanged();
}

bool CTrnDoc::OnOpenDocument(const std::string& path) {
  CTrnEdit* editor = ActiveEditor();
  if (!editor || m_bBusy) return false;
  const int pane = m_nActivePane;
  CTrnEdit* other = pane == 1 ? static_cast<CTrnEdit*>(m_pDstEdit) : static_cast<CTrnEdit*>(m_pSrcEdit);
  // Taken before the font changes below, so that a pane with unsaved edits does not lose its
  // modified mark.
  const bool otherModified = other && other->IsModified();
  // The read works on a copy of the form, which is stored back only after success.
  PlainTextForm form = m_paneForm[pane == 2 ? 1 : 0];
  const bool read = CEditorDoc::OnOpenDocument(path, *editor, form);
  // The OEM choice holds for one read, whether it succeeds or not.
  m_bOemOpen = false;
  // A failed open leaves the pane's text and type as they were.
  if (!read) return false;
  // m_nDocType is shared by the document, while the panes may hold files of different types, so
  // the pane keeps its own copy.
  PaneDocType(pane) = m_nDocType;
  m_paneForm[pane == 2 ? 1 : 0] = form;
  editor->EmptyTextCache();
  ClearSentenceModel();
  if (IsTextDocType(m_nDocType)) {
    // Plain text has no fonts: the pane gets its side's font, and the other
    // pane, when it holds no typed file or plain text as well, at its ends.
    const QFont& font = pane == 1 ? SourceLanguageFont() : TargetLanguageFont();
    editor->ApplyFontToAll(&font);
    const int otherType = pane == 1 ? m_nDstDocType : m_nSrcDocType;
    if (other && (otherType == -1 || IsTextDocType(otherType))) {
      other->ApplyFontAtEnds(pane == 1 ? &TargetLanguageFont() : &SourceLanguageFont(), false, true);
      if (!otherModified) {
        other->SetResetOnFocus(true);
        other->SetModified(false);
      }
    }
  }
  // The undo steps belong to the text before the load, so they go. The modified mark is cleared
  // after the font change, which would otherwise count as an edit.
  editor->document()->clearUndoRedoStacks();
  editor->SetResetOnFocus(true);
  editor->SetModified(false);
  editor->SetSel(0, 0);
  editor->setFocus(Qt::OtherFocusReason);
  return true;
}

// The order matters: a refused page causes no question about saving, unsaved text is offered for
// saving before the read replaces it, and the name changes only when the new text is in.
bool CTrnDoc::OpenDocumentFile(const std::string& path) {
  if (m_bBusy || !ActiveEditor()) return false;
  if (IsHtmlFile(path)) {
    // Tags and entities would be translated as words: pages go through
    // the file translation, which keeps the markup.
    ShowMessage(kStrHtmlNotOpened);
    return false;
  }
  if (!SaveModified()) return false;
  if (!OnOpenDocument(path)) return false;
  SetPathName(path, true);
  return true;
}

void CTrnDoc::OnFileOpen() {
  if (!IsFileCommandEnabled()) return;
  std::string name;
  int type = kDocTypeWord;
  if (!m_pDialogs->PromptFileName(name, kStrOpenTitle, true, type)) return;
  // The OEM choice of the dialog reads a plain text in the DOS code page.
  m_bOemOpen = type == kDocTypeOemText;
  OpenDocumentFile(name);
  // OnOpenDocument clears the flag only if it gets as far as reading. A refused page or a
  // cancelled save question ends earlier, and the choice must not reach the next open.
  m_bOemOpen = false;
}

bool CTrnDoc::OnFileSave() {
  if (!IsFileCommandEnabled()) return false;
  // A pane without a file passes an empty path, which makes DoSavePane ask for a name.
  return DoSavePane(m_strPanePath[PaneSlot(m_nActivePane)], true, true);
}

bool CTrnDoc::OnFileSaveAs() {
  if (!IsFileCommandEnabled()) return false;
  return DoSavePane(std::string(), true, false);
}

// Works on the active pane. An empty path asks for a name, replace makes the pane take the written
// name, and knownType allows a plain text to be saved without a further question. False means that
// the user backed out or the write failed.
bool CTrnDoc::DoSavePane(const std::string& pathIn, bool replace, bool knownType) {
  CTrnEdit* editor = ActiveEditor();
  if (!editor) return false;
  const int pane = m_nActivePane;
  const int previousType = m_nDocType;
  const int previousPaneType = PaneDocType(pane);
  const bool previousRtf = m_bRTF;
  // Needed once SetDocType has run, because type and m_bRTF change before the write. The earlier
  // returns have changed nothing yet.
  const auto restore = [&] {
    m_nDocType = previousType;
    m_bRTF = previousRtf;
    PaneDocType(pane) = previousPaneType;
  };
  std::string name = pathIn;
  int type = PaneDocType(pane) >= 0 ? PaneDocType(pane) : m_nDocType;
  // The table must be filled before g_DocTypes is read below; the range test comes first because
  // type is used as its index.
  InitDocTypes();
  if (!name.empty()) {
    const bool writable = type >= 0 && type < kDocTypeCount && g_DocTypes[type].bWrite;
    if (!writable) {
      // A format this system cannot write: the user picks another file.
      if (CurrentNotifier().ShowMessageBox({LoadResourceString(kStrNotWritable), MessageButtons::kYesNo,
                                            MessageIcon::kQuestion}) != MessageResult::kYes)
        return false;
      // An empty name is the signal for the file dialog further down.
      name.clear();
    } else if (IsTextDocType(type)) {
      // Never write plain text over a file that is not text (it may have
      // been replaced since it was opened).
      const int onDisk = DetectDocType(name);
      // A negative type means nothing was recognised on disk, and the name stands.
      if (onDisk >= 0 && !IsTextDocType(onDisk)) name.clear();
    }
    if (!name.empty() && IsTextDocType(type) && HasOwnFormats(*editor->document())) {
      // The text has formats that plain text would lose.
      const int choice = CButtonDialog::AskButton(
          FormatMessageText(LoadResourceString(kStrKeepFormats), {m_strTitle}), DialogText(kStrAppTitle),
          DialogText(kStrKeepFormatsButtons), MB_ICONQUESTION, 0, 3, {1017, 1009, 1008}, editor);
      if (choice < 0 || choice > 2) return false;
      // Answers 0 and 1 switch to Word or RTF and ask for a new name, so the old text file is not
      // overwritten in another format. Answer 2 goes on as plain text, and a value outside 0 to 2
      // cancels the save.
      if (choice != 2) {
        type = choice == 0 ? kDocTypeWord : kDocTypeRtf;
        name.clear();
      }
    }
    if (name.empty()) knownType = false;
  }
  if (name.empty()) {
    knownType = false;
    // The dialog proposes the pane's present path even when the name was cleared above, and the
    // title only for a pane without a file.
    name = m_strPanePath[PaneSlot(pane)];
    if (name.empty()) name = ProposedName(m_strTitle);
    if (!m_pDialogs->PromptFileName(name, kStrSaveTitle, false, type)) return false;
  }
  if (!knownType || PaneDocType(pane) < 0) {
    SetDocType(type, true);
    PaneDocType(pane) = type;
  } else {
    // m_nDocType may still hold the other pane's type, so it is set again from this pane.
    SetDocType(PaneDocType(pane), true);
  }
  if (IsTextDocType(m_nDocType)) {
    // Asked only when the type was newly chosen; a plain Save of a text file passes without it.
    if (!knownType && CurrentNotifier().ShowMessageBox({LoadResourceString(kStrSaveAsText), MessageButtons::kYesNo,
                                                         MessageIcon::kQuestion}) != MessageResult::kYes) {
      restore();
      return false;
    }
    m_bRTF = false;
  } else if (m_nDocType == kDocTypeRtf) {
    m_bRTF = true;
  }
  if (!OnSaveDocument(name, *editor, m_paneForm[pane == 2 ? 1 : 0])) {
    // The old file is untouched: nothing to remove.
    restore();
    return false;
  }
  // During the write only text and RTF set this flag; afterwards it is true for every type but
  // plain text.
  m_bRTF = !IsTextDocType(m_nDocType);
  editor->SetModified(false);
  if (replace) SetPathName(name, true);
  return true;
}

// True means the caller may go on: nothing was changed, the user declined, or the save succeeded.
// Cancel and a failed save both give false. The pane must already be active, because DoSavePane
// saves the active one.
bool CTrnDoc::AskToSavePane(int pane) {
  CTrnEdit* editor = pane == 1 ? static_cast<CTrnEdit*>(m_pSrcEdit) : static_cast<CTrnEdit*>(m_pDstEdit);
  if (!editor || !editor->IsModified()) return true;
  const std::string& path = m_strPanePath[PaneSlot(pane)];
  const std::string prompt = !path.empty() ? Utf8ToCodePage(path, "CP1250")
                                           : LoadResourceString(pane == 1   ? kStrTrnDocFilesSourceTitle
                                                                : pane == 2 ? kStrTrnDocFilesTargetTitle
                                                                            : kStrOtherTitle);
  const MessageResult answer = CurrentNotifier().ShowMessageBox(
      {FormatMessageText(LoadResourceString(kStrAskToSave), {prompt}), MessageButtons::kYesNoCancel,
       MessageIcon::kQuestion});
  if (answer == MessageResult::kCancel) return false;
  if (answer == MessageResult::kYes) return DoSavePane(path, true, true);
  return true;
}

bool CTrnDoc::SaveModified() {
  // A running translation blocks whatever would replace or close the text.
  if (m_bTranslating || m_bTranslatingAll) return false;
  if (m_bSaveBothPanes) {
    const int previous = m_nActivePane;
    for (int pane : {1, 2}) {
      // Each pane becomes active for its question, and both ways out put the previous one back.
      // That also reloads its title and path, including a name it has just received.
      SetActivePaneQuietly(pane);
      if (!AskToSavePane(pane)) {
        SetActivePaneQuietly(previous);
        return false;
      }
    }
    SetActivePaneQuietly(previous);
    return true;
  }
  if (m_nActivePane != 1 && m_nActivePane != 2) return true;
  return AskToSavePane(m_nActivePane);
}
