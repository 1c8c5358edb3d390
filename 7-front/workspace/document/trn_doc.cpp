/*
 * Runs the translation document: sentences are taken from the source pane at the caret, translated
 * by m_Engine and put into the target pane. Translating everything loops over the sentences;
 * translating one leaves its tokens in the engine for the middle view, and edits there end in
 * UpdateSentenceViews, which rebuilds the text and replaces the last translation. m_bBusy keeps a
 * second translation from starting while events are served. The panes are plain pointers that may
 * be null: InitPanes attaches them and PreCloseFrame lets them go.
 */
#include "7-front/workspace/document/trn_doc.h"

#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QThread>
#include <algorithm>

#include "4-translation/engine/engine_profile.h"
#include "4-translation/engine/parse_ahead.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/messages.h"
#include "2-foundation/pair_target.h"
#include "2-foundation/string_table.h"
#include "4-translation/phrase/phrase_access.h"
#include "1-platform/ui/event_pump.h"
#include "1-platform/ui/progress_sink.h"
#include "7-front/workspace/document/language_commands.h"
#include "7-front/workspace/document/settings_fonts.h"
#include "7-front/workspace/document/tran_edit_dialog.h"
#include "5-models/workspace_model/language_names.h"
#include "7-front/workspace/richedit/pane_code_page.h"

namespace {

constexpr int kStrSourceTitle = 3;
constexpr int kStrTargetTitle = 4;
constexpr int kStrSectionOptions = 32;
constexpr int kStrSectionLanguages = 10;
constexpr int kStrKeyTypingLookup1 = 133;
constexpr int kStrKeyTypingLookup2 = 134;
constexpr int kStrNothingTranslated = 61257;
constexpr int kStrNothingAfterCaret = 64590;
constexpr int kFormatsTravel = 2;  // format flags: the runs go with the text
constexpr int kStrTranslatingText = 64452;
// Text this long after the caret takes a while: a progress dialog shows.
constexpr int kLongText = 4000;

void WriteAutoFlag(int value) {
  // While it is 1 the engine shows no information window.
  Profile().WriteProfileInt(LoadResourceString(kStrSectionOptions), "AUTO", value);
}

bool IsTrailingChar(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The characters at the end that are white space or line breaks.
std::string TrailingRun(const std::string& text) {
  // "Ano. \r\n" gives the blank and both line-break characters; a text of nothing but white space
  // comes back whole, and an empty one stays empty.
  size_t n = text.size();
  while (n > 0 && IsTrailingChar(text[n - 1])) --n;
  return text.substr(n);
}

// Shows the wait cursor for the length of a scope. Qt keeps override cursors on a stack, so a
// restore must match a set: active_ remembers whether there was one, and copying is forbidden
// because a copy would restore twice.
class WaitCursor {
 public:
  WaitCursor() {
    // Under a plain QCoreApplication there is no cursor to override.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
      active_ = false;
  }
  ~WaitCursor() {
    if (active_) QGuiApplication::restoreOverrideCursor();
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool active_ = true;
};

}  // namespace

// The text stays in one code page for the whole round trip: that of the engine's language when the
// direction is not 0, the Czech one otherwise or without an engine. The caller's text changes only
// when the dialog is accepted.
bool CTrnDocDialogs::EditTranslation(std::string& text, const QFont& font) {
  const char* codePage = PaneCodePage(g_pTrnEngine && g_pTrnEngine->GetDirection() != 0
                                          ? g_pTrnEngine->GetLanguageIndex()
                                          : kLangCzech);
  CTranEdit dialog(&font);
  dialog.SetText(text, codePage);
  if (dialog.exec() != QDialog::Accepted) return false;
  text = dialog.Text(codePage);
  return true;
}

CTrnDoc::CTrnDoc() {
  m_fonts.Load();
  m_viewColors.Load();
  m_typeColors.Load();
  m_tranOptions.Load();
  m_toggles.Load();
  m_Engine.LoadSettings();
  std::string language, dataPath;
  m_Engine.GetLanguageName(language);
  // The home font is the first record, while the foreign one is looked up by the language name, so
  // the name must have been read by now.
  m_fontCzech = FontFromRecord(m_fonts.GetFirstLogFont());
  m_fontForeign = FontFromRecord(m_fonts.FindLogFont(language));
  m_Engine.GetLanguageDataPath(dataPath);
  const std::string typeCodes = LoadTypeCodes();
  ApplyOptionsToEngine(m_tranOptions, m_Engine, OptionsCopy::kConstruction);
  // The engine's construction opened the pair of the settings already; a
  // pair of the same name is kept as it is.
  m_Engine.OpenDictionarySet(language, dataPath, m_Engine.GetDirectionPreference(), typeCodes);
  m_bBusy = 0;
  const std::string languages = LoadResourceString(kStrSectionLanguages);
  m_bTypingLookup1 = EngineProfileInt(languages, LoadResourceString(kStrKeyTypingLookup1), 0);
  m_bTypingLookup2 = EngineProfileInt(languages, LoadResourceString(kStrKeyTypingLookup2), 0);
  m_bBasicWord = EngineProfileInt(languages, "BASICWORD", 0);
  // The values as loaded, in the order the destructor compares them: 0 and 1 for the two typing
  // lookups, 2 for BASICWORD.
  m_nStoredDictionaryOptions[0] = m_bTypingLookup1;
  m_nStoredDictionaryOptions[1] = m_bTypingLookup2;
  m_nStoredDictionaryOptions[2] = m_bBasicWord;
  // Also clears a 1 left in the settings when an earlier run ended in the middle of translating
  // the whole text.
  WriteAutoFlag(0);
}

CTrnDoc::~CTrnDoc() {
  // An editor that outlives the document must not keep a host pointer to it. After PreCloseFrame
  // both pointers are null and nothing is done here.
  if (m_pSrcEdit) m_pSrcEdit->SetHost(nullptr);
  if (m_pDstEdit) m_pDstEdit->SetHost(nullptr);
  m_fonts.Save();
  m_viewColors.Save();
  m_typeColors.SaveColors();
  // Only a changed option rewrites the settings file.
  const std::string languages = LoadResourceString(kStrSectionLanguages);
  if (m_bTypingLookup1 != m_nStoredDictionaryOptions[0])
    WriteEngineProfileInt(languages, LoadResourceString(kStrKeyTypingLookup1), m_bTypingLookup1);
  if (m_bTypingLookup2 != m_nStoredDictionaryOptions[1])
    WriteEngineProfileInt(languages, LoadResourceString(kStrKeyTypingLookup2), m_bTypingLookup2);
  if (m_bBasicWord != m_nStoredDictionaryOptions[2]) WriteEngineProfileInt(languages, "BASICWORD", m_bBasicWord);
}

// Null falls back to the document's own default object, so the methods that open dialogs can use
// m_pDialogs without a check.
void CTrnDoc::SetDialogs(CTrnDocDialogs* dialogs) { m_pDialogs = dialogs ? dialogs : &m_defaultDialogs; }

void CTrnDoc::SetSettingsDialogs(CTrnDocSettingsDialogs* dialogs) {
  m_pSettingsDialogs = dialogs ? dialogs : &m_noSettingsDialogs;
}

// Built afresh from the engine at each call; after a change of pair, direction or option the
// editors need a new one through SetLanguage.
EditorLanguage CTrnDoc::CurrentLanguage() const {
  EditorLanguage language;
  language.languageIndex = m_Engine.GetLanguageIndex();
  language.direction = m_Engine.GetDirection();
  language.commaEndsSentence = m_Engine.Options().commaEndsSentence != 0;
  language.translateLines = m_Engine.Options().translateOptionB != 0;
  return language;
}

// Stores the fonts without touching the panes; InitPanes shows how they are applied to the text.
void CTrnDoc::SetFonts(const QFont& foreign, const QFont& czech) {
  m_fontForeign = foreign;
  m_fontCzech = czech;
}

// Attaches the editors, either of which may be null, and brings the engine's options, the titles,
// the fonts and the speller to the state of a fresh document. OnNewDocument calls it again with
// the same editors, so each step must bear being repeated.
void CTrnDoc::InitPanes(CSrcEdit* source, CDstEdit* target) {
  m_pSrcEdit = source;
  m_pDstEdit = target;
  ApplyOptionsToEngine(m_tranOptions, m_Engine, OptionsCopy::kNewDocument);
  s_ViewColors colours;
  // The copy is bounded by the source alone: the engine's array must have room for at least as
  // many colours as m_viewColors holds.
  std::copy(m_viewColors.Colors().begin(), m_viewColors.Colors().end(), colours.colors.begin());
  m_Engine.SetColors(colours);
  m_Engine.SetMaxVariants(m_tranOptions.alternatives);
  const EditorLanguage language = CurrentLanguage();
  CTrnEdit* editors[2] = {m_pSrcEdit, m_pDstEdit};
  for (CTrnEdit* editor : editors) {
    if (!editor) continue;
    editor->SetHost(this);
    editor->SetLanguage(language);
    editor->SetModified(false);
  }
  // Titles and paths are kept by slot: 0 for the source pane, 1 for the target pane, 2 for the
  // middle one.
  m_strPaneTitle[0] = LoadResourceString(kStrSourceTitle);
  m_strPaneTitle[1] = LoadResourceString(kStrTargetTitle);
  if (m_pSrcEdit) m_pSrcEdit->ApplyFontToAll(&SourceLanguageFont());
  if (m_pDstEdit) m_pDstEdit->ApplyFontToAll(&TargetLanguageFont());
  // A new spelling instance for the new document.
  m_pSpeller = std::make_unique<TSpeller>();
  ReopenAutoCorrect();
}

// The active pane decides what is emptied: 1 the source, 2 the target, 0 both. With 3, the middle
// pane, both texts stay and just its path is cleared. Answers false, with nothing changed, while a
// translation runs.
bool CTrnDoc::OnNewDocument() {
  if (m_bBusy) return false;
  const auto renew = [this](CTrnEdit* editor, int pane, int titleId) {
    if (!editor) return;
    editor->SetPaneText({});
    editor->ApplyDefaultFormats(false);
    m_strPanePath[PaneSlot(pane)].clear();
    m_strPathName.clear();
    m_strPaneTitle[PaneSlot(pane)] = LoadResourceString(titleId);
    m_strTitle = m_strPaneTitle[PaneSlot(pane)];
    // A new pane has no file: it is saved as the user chooses.
    PaneDocType(pane) = -1;
    m_paneForm[pane == 2 ? 1 : 0] = PlainTextForm();
    editor->SetResetOnFocus(true);
    editor->SetModified(false);
  };
  // When both panes are renewed the target comes second, so m_strTitle ends as the target's title.
  if (m_nActivePane == 1 || m_nActivePane == 0) renew(m_pSrcEdit, 1, kStrSourceTitle);
  if (m_nActivePane == 2 || m_nActivePane == 0) renew(m_pDstEdit, 2, kStrTargetTitle);
  if (m_nActivePane == 3) {
    m_strPanePath[2].clear();
    m_strTitle = m_strPaneTitle[2];
  }
  // The tokens belong to a sentence of the old text, so they go whichever pane was renewed.
  ClearSentenceModel();
  SetModifiedFlag(false);
  InitPanes(m_pSrcEdit, m_pDstEdit);
  return true;
}

void CTrnDoc::ActivatePane(CTrnEdit* editor) {
  // The null tests matter: without them a null editor would match a source pane that isn't
  // attached. Null, or an editor that is neither pane, selects the middle pane.
  if (editor != nullptr && editor == m_pSrcEdit) m_nActivePane = 1;
  else if (editor != nullptr && editor == m_pDstEdit) m_nActivePane = 2;
  else m_nActivePane = 3;
  m_strTitle = m_strPaneTitle[PaneSlot(m_nActivePane)];
  m_strPathName = m_strPanePath[PaneSlot(m_nActivePane)];
}

void CTrnDoc::ActivateMiddlePane() { ActivatePane(nullptr); }

// The target's flag counts only while that pane is active; for the other pane numbers the source's
// flag answers for the document.
bool CTrnDoc::IsModified() const {
  if (m_nActivePane == 2 && m_pDstEdit) return m_pDstEdit->IsModified();
  return m_pSrcEdit && m_pSrcEdit->IsModified();
}

// With pane 1 or 2 active just that editor is marked; with 0 or 3 both are.
void CTrnDoc::SetModifiedFlag(bool modified) {
  if (m_nActivePane == 1 || m_nActivePane == 2) {
    SetEditorModified(modified, m_nActivePane);
    return;
  }
  if (m_pSrcEdit) m_pSrcEdit->SetModified(modified);
  if (m_pDstEdit) m_pDstEdit->SetModified(modified);
}

bool CTrnDoc::IsEditorModified(int pane) const {
  if (pane == 1) return m_pSrcEdit && m_pSrcEdit->IsModified();
  if (pane == 2) return m_pDstEdit && m_pDstEdit->IsModified();
  return IsModified();
}

// This and SetModifiedFlag call each other, but not without end: other pane numbers go over there,
// and it comes back only with 1 or 2, which are settled here.
void CTrnDoc::SetEditorModified(bool modified, int pane) {
  if (pane == 1) {
    if (m_pSrcEdit) m_pSrcEdit->SetModified(modified);
  } else if (pane == 2) {
    if (m_pDstEdit) m_pDstEdit->SetModified(modified);
  } else {
    SetModifiedFlag(modified);
  }
}

void CTrnDoc::GetPaneLanguageName(bool sourcePane, std::string& out) const {
  // In direction 0 the source pane holds the foreign language, otherwise the target pane does. For
  // the source pane in direction 1 the test is true == false, so the home language is named.
  const bool foreign = sourcePane == (m_Engine.GetDirection() == 0);
  const int foreignIndex = m_Engine.GetLanguageIndex();
  // The interface's own name of the language; the pair's name, an
  // identifier of its data, only where the table has none.
  out = InterfaceLanguageName(foreign ? foreignIndex : HomeLanguageIndex(foreignIndex, TargetLanguageCode()));
  if (!out.empty()) return;
  if (!foreign) {
    out = PairHomeName();
    return;
  }
  m_Engine.GetLanguageName(out);
  out = PairNameWithoutCode(out);
}

bool CTrnDoc::CanCloseFrame() {
  // Clears the flag that the loop of OnTranslateAll tests before it takes each sentence, so the
  // sentence in work is still finished.
  m_bTranslating = 0;
  if (m_bTranslatingAll) {
    // The loop is inside the event pump: closing now would destroy the
    // engine and the editors under it. The window closes when it ends.
    m_bCloseAfterTranslation = true;
    return false;
  }
  // When SaveModified answers false the window stays open and the active pane is kept.
  if (!SaveModified()) return false;
  m_nActivePane = 0;
  return true;
}

// Detaches the document from its editors before the window goes. Setting the pointers to null
// keeps the destructor from reaching into editors that may be gone by then.
void CTrnDoc::PreCloseFrame() {
  m_nActivePane = 0;
  if (m_pSrcEdit) m_pSrcEdit->SetHost(nullptr);
  if (m_pDstEdit) m_pDstEdit->SetHost(nullptr);
  m_pSrcEdit = nullptr;
  m_pDstEdit = nullptr;
}

void CTrnDoc::ShowMessage(int id) { ShowResourceMessage(id); }

// Lets the program react for up to the given time instead of blocking it. Escape ends the wait
// early, pending commands are thrown away so that none starts during the pause, and other events
// are dispatched. Without a pump it returns at once.
void CTrnDoc::WaitOrEscape(int milliseconds) {
  EventPump* pump = GetEventPump();
  if (!pump) return;
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    switch (pump->Peek()) {
      case EventPump::Pending::EscapeKey: return;
      // The short sleep keeps an idle wait from occupying a processor.
      case EventPump::Pending::None: QThread::msleep(5); break;
      case EventPump::Pending::Command: pump->Discard(); break;
      default: pump->Dispatch(); break;
    }
  }
}

// An empty model returns early, so calling this again costs no redraw.
void CTrnDoc::ClearSentenceModel() {
  if (m_Engine.Sentence().GetSize() == 0) return;
  m_Engine.Sentence().RemoveAll();
  if (m_pFrame) m_pFrame->UpdateAllViews();
}

// Empties the engine's two format lists, so that runs of an earlier translation can't mix with the
// next. The translating methods work on these same lists through references, not on copies.
void CTrnDoc::PrepareTarget() {
  const int flags = m_Engine.TextEntryFlags();
  if (m_pDstEdit) m_pDstEdit->SetInsertFont(&TargetLanguageFont());
  m_Engine.SourceFormats().RemoveAll();
  m_Engine.TargetFormats().RemoveAll();
  // Runs carried over take the target pane's character set.
  if ((flags & kFormatsTravel) && m_pDstEdit) m_pDstEdit->SetTargetCharSet(m_pDstEdit->PaneCharSet());
}

// Reports to the parse-ahead how far the selection in the source reaches. The view passed to
// Follow is built on the locked text, so the call has to lie between LockText and UnlockText. The
// source pane must not be null here.
void CTrnDoc::FollowAhead(TextParsedAhead& ahead) {
  int start = 0, reached = 0;
  m_pSrcEdit->GetSel(start, reached);
  const char* whole = m_pSrcEdit->LockText();
  const int length = m_pSrcEdit->GetCachedTextLength();
  // A negative position would become a huge number when cast to size_t, so one outside the cached
  // text is skipped; the unlock below still runs.
  if (whole != nullptr && reached >= 0 && reached <= length)
    ahead.Follow(m_Engine, std::string_view(whole, static_cast<size_t>(length)), static_cast<size_t>(reached));
  m_pSrcEdit->UnlockText();
}

// Translates from the caret to the end of the source, sentence by sentence, into the target pane.
// The loop ends when no sentence follows, on Escape, when the progress dialog is cancelled, or
// when m_bTranslating is cleared from outside. Whichever way it ends, the code after it undoes the
// flags and the read-only state set at the start.
void CTrnDoc::OnTranslateAll() {
  if (m_bBusy) return;
  m_bTranslatingAll = 1;
  WriteAutoFlag(1);
  // The panes stay read-only until the end, so that typing can't shift the text under the loop's
  // positions.
  if (m_pSrcEdit) m_pSrcEdit->setReadOnly(true);
  if (m_pDstEdit) m_pDstEdit->setReadOnly(true);
  if (m_pFrame) {
    m_pFrame->UpdateCommandStates();
    WaitOrEscape(300);
  }
  m_bBusy = 1;
  bool found = false;
  bool textBeforeCaret = false;
  {
    // The block ends before any message is shown, which gives the user the normal cursor back for
    // the message window.
    WaitCursor wait;
    ClearSentenceModel();
    if (m_pSrcEdit) {
      m_pSrcEdit->SetPinned(1);
      m_pSrcEdit->EmptyTextCache();
    }
    PrepareTarget();
    const int flags = m_Engine.TextEntryFlags();
    const bool lines = m_Engine.Options().translateOptionB != 0;
    CFormatArray& sourceRuns = m_Engine.SourceFormats();
    CFormatArray& targetRuns = m_Engine.TargetFormats();
    // A close that came during the wait before the loop stops it at once.
    m_bTranslating = m_bCloseAfterTranslation ? 0 : 1;
    if (m_pSrcEdit) {
      // A selection is collapsed to its end, so text that was selected is skipped and translation
      // begins after it.
      m_pSrcEdit->CollapseSelectionToEnd();
      int start = 0, end = 0;
      m_pSrcEdit->GetSel(start, end);
      const char* whole = m_pSrcEdit->LockText();
      // What lies after the caret decides about the progress dialog: with 10000 characters and the
      // caret at 7000, total is 3000, less than kLongText, and no dialog shows.
      const int total = m_pSrcEdit->GetCachedTextLength() - end;
      // Looks for anything but blanks and control characters. Without the cast, accented letters
      // could be negative as plain char and be taken for blanks.
      textBeforeCaret =
          std::any_of(whole, whole + end, [](char c) { return static_cast<unsigned char>(c) > ' '; });
      m_pSrcEdit->UnlockText();
      ProgressSink* progress = m_pFrame && total >= kLongText ? m_pFrame->BeginProgress(kStrTranslatingText) : nullptr;
      std::string text;
      // The sentences after the caret are parsed ahead on other processors
      // while the passes translate the earlier ones.
      TextParsedAhead ahead(static_cast<size_t>(end));
      FollowAhead(ahead);
      // Asked before the next sentence is selected, so that after a stop the
      // selection is the last sentence translated.
      while (m_bTranslating && m_pSrcEdit->GetSentenceAtCaret(text, sourceRuns, flags, true, lines)) {
        // Set before Escape is asked, so that a run stopped at its first sentence doesn't end with
        // the message that there was nothing to translate.
        found = true;
        if (m_Engine.PollEscape()) break;
        if (progress) {
          int at = 0, to = 0;
          m_pSrcEdit->GetSel(at, to);
          // The end of the selection measures the progress: 3000 characters past the start out of
          // 6000 give 50. The product is formed in 64 bits so that long texts don't overflow, and
          // total can't be 0 because a dialog needs at least kLongText.
          progress->SetPercent(static_cast<int>(std::clamp((to - end) * 100LL / total, 0LL, 100LL)));
          if (progress->IsCancelled()) break;
        }
        // The engine gets the sentence without its trailing blanks and line breaks. They are added
        // again unchanged after the translation, so that the target keeps the line and paragraph
        // ends of the source.
        const std::string tail = TrailingRun(text);
        text.resize(text.size() - tail.size());
        m_Engine.TranslateDocumentSentence(&text, &sourceRuns, &targetRuns, flags, 1);
        if (!(flags & kFormatsTravel) && m_pDstEdit)
          m_pDstEdit->ApplyFontAtEnds(&TargetLanguageFont(), true, false);
        text += tail;
        if (m_pDstEdit) m_pDstEdit->InsertTranslation(text, targetRuns, flags);
        // The lists are the engine's own and serve the whole loop; emptying them lets the next
        // sentence start without the runs of this one.
        sourceRuns.RemoveAll();
        targetRuns.RemoveAll();
        if (m_pFrame) {
          m_pFrame->UpdateLineIndicator(1);
          m_pFrame->UpdateLineIndicator(0);
        }
        FollowAhead(ahead);
      }
      ForgetSentencesAhead(m_Engine);
      // progress is not null only when m_pFrame supplied it, so the frame needs no check of its
      // own.
      if (progress) m_pFrame->EndProgress();
    }
    m_bTranslating = 0;
    if (m_pSrcEdit) m_pSrcEdit->SetPinned(0);
  }
  // Translation starts at the caret: with text before it the user is told
  // how to translate the whole text.
  if (!found && !m_bCloseAfterTranslation)
    ShowMessage(textBeforeCaret ? kStrNothingAfterCaret : kStrNothingTranslated);
  ClearSentenceModel();
  // CanCloseFrame refuses as long as this is set, so it must be cleared before the postponed close
  // at the end.
  m_bTranslatingAll = 0;
  m_bBusy = 0;
  if (m_pSrcEdit) m_pSrcEdit->setReadOnly(false);
  if (m_pDstEdit) m_pDstEdit->setReadOnly(false);
  WriteAutoFlag(0);
  // The stop button goes off again.
  if (m_pFrame) m_pFrame->UpdateCommandStates();
  if (m_bCloseAfterTranslation) {
    // The close refused during the loop; the window may go with the
    // document now, so nothing here runs after it.
    m_bCloseAfterTranslation = false;
    if (m_pFrame) m_pFrame->CloseFrame();
  }
}

// The option focusTarget decides whether the target or the middle pane is asked for.
// OnTranslateSentence sends the command, while UpdateSentenceViews posts it; without a frame
// nothing happens.
void CTrnDoc::SendPaneCommand(bool post) {
  if (!m_pFrame) return;
  const int command = m_Engine.Options().focusTarget ? ID_PANE_TARGET : ID_PANE_MIDDLE;
  if (post) m_pFrame->PostCommand(command);
  else m_pFrame->SendCommand(command);
}

// Translates the sentence at the caret and, unlike OnTranslateAll, keeps its tokens in the engine,
// so that the middle view can show them and the user can change single words afterwards.
void CTrnDoc::OnTranslateSentence() {
  if (m_bBusy) return;
  m_bBusy = 1;
  WaitCursor wait;
  if (m_pSrcEdit) {
    m_pSrcEdit->SetPinned(2);
    m_pSrcEdit->EmptyTextCache();
  }
  if (m_Engine.Sentence().GetSize() > 0) m_Engine.Sentence().RemoveAll();
  PrepareTarget();
  const int flags = m_Engine.TextEntryFlags();
  const bool lines = m_Engine.Options().translateOptionB != 0;
  // This option sets the target pane's replace mode and decides whether sentences without tokens
  // are copied over. ID_REBUILD_TRANSLATION is enabled only while it is off.
  const bool replaceLast = m_Engine.Options().translateOptionC != 0;
  CFormatArray& sourceRuns = m_Engine.SourceFormats();
  CFormatArray& targetRuns = m_Engine.TargetFormats();
  std::string text;
  bool translated = false;
  if (m_pSrcEdit) {
    m_pSrcEdit->CollapseSelectionToEnd();
    // Without a source pane translated stays false, and the user gets the same message as at the
    // end of the text.
    translated = m_pSrcEdit->GetSentenceAtCaret(text, sourceRuns, flags, true, lines);
  }
  std::string tail;
  if (!translated) {
    ClearSentenceModel();
    ShowMessage(kStrNothingTranslated);
  } else {
    // UpdateSentenceViews falls back on the remembered tail when it is given none, so the previous
    // sentence's tail must not survive into this one.
    m_strSentenceTail.clear();
    m_Engine.TranslateSelection(&text, &sourceRuns, &targetRuns, flags, 1);
    while (m_Engine.IsSentenceEmpty()) {
      // Nothing to show word by word: the sentence goes over as it is (with
      // automatic insertion), and the next one is taken.
      if (replaceLast && m_pDstEdit) {
        if (!(flags & kFormatsTravel)) m_pDstEdit->ApplyFontAtEnds(&TargetLanguageFont(), true, false);
        m_pDstEdit->InsertTranslation(text, targetRuns, flags);
      }
      sourceRuns.RemoveAll();
      if (m_Engine.Sentence().GetSize() > 0) m_Engine.Sentence().RemoveAll();
      // The source pane needs no check here, since translated can be true only when it supplied
      // the first sentence. When no further sentence follows, the loop ends with the tokens
      // already removed.
      if (!m_pSrcEdit->GetSentenceAtCaret(text, sourceRuns, flags, true, lines)) break;
      m_Engine.TranslateSelection(&text, &sourceRuns, &targetRuns, flags, 1);
    }
    if (m_pDstEdit) m_pDstEdit->SetReplaceMode(replaceLast ? 1 : 0);
    SendPaneCommand(false);
    if (m_pFrame) m_pFrame->ScrollSentenceViewToOrigin();
    tail = TrailingRun(text);
    if (m_pFrame) m_pFrame->UpdateAllViews();
    UpdateSentenceViews(0, tail);
  }
  if (m_pSrcEdit) m_pSrcEdit->SetPinned(0);
  if (translated) UpdateSentenceViews(0, tail);
  m_bBusy = 0;
}

// Builds the sentence's text from its tokens and puts it over the last translation in the target
// pane. Without tokens a tail alone is put there; with neither, the middle view is just scrolled
// back. An empty tail means that the remembered one applies, which is what the callers that
// changed a single word rely on.
void CTrnDoc::UpdateSentenceViews(int flags, const std::string& tailIn) {
  (void)flags;  // no flag is defined
  if (m_pFrame) m_pFrame->LayoutSentenceView();
  const int textFlags = m_Engine.TextEntryFlags();
  std::string tail = tailIn;
  if (m_Engine.Sentence().GetSize() > 0) {
    std::string text;
    m_Engine.Sentence().BuildText(text, &m_Engine.SourceFormats(), &m_Engine.TargetFormats(), textFlags,
                                  m_Engine.Options().assemblyOption, 1);
    // After OnTranslateSentence passed "\r\n", a later word edit passes nothing and the sentence
    // still ends in that line break.
    if (!tail.empty()) m_strSentenceTail = tail;
    else tail = m_strSentenceTail;
    // The model keeps the sentence's own trailing blanks; the source's tail
    // replaces them, or the sentence would end in both.
    if (!tail.empty()) text.resize(text.size() - BlankTail(text).size());
    text += tail;
    if (m_pDstEdit) m_pDstEdit->ReplaceLastTranslation(text, m_Engine.TargetFormats(), textFlags);
    SendPaneCommand(true);
  } else if (!tail.empty()) {
    // The tail is nothing but white space, so it goes over with an empty list of runs.
    if (m_pDstEdit) m_pDstEdit->ReplaceLastTranslation(tail, CFormatArray(), textFlags);
    SendPaneCommand(true);
  } else if (m_pFrame) {
    m_pFrame->ScrollSentenceViewToOrigin();
  }
}

// Puts the present state of the tokens into the target pane on request. Nothing happens while busy
// or when there are no tokens.
void CTrnDoc::RebuildTranslation() {
  if (m_bBusy || m_Engine.Sentence().GetSize() == 0) return;
  const int flags = m_Engine.TextEntryFlags();
  std::string text;
  m_Engine.Sentence().BuildText(text, &m_Engine.SourceFormats(), &m_Engine.TargetFormats(), flags,
                                m_Engine.Options().assemblyOption, 1);
  if (m_pDstEdit) {
    // The text is inserted first, so that UpdateSentenceViews below has a last translation to
    // replace; the text it puts there also carries the remembered tail.
    m_pDstEdit->SetReplaceMode(1);
    m_pDstEdit->InsertTranslation(text, m_Engine.TargetFormats(), flags);
  }
  UpdateSentenceViews(0, {});
  // IsCommandEnabled tests this mark, so the rebuild command goes off until the sentence changes
  // again.
  m_Engine.Sentence().changed = 0;
  if (m_pFrame) m_pFrame->UpdateAllViews();
}

// The text moves to the clipboard, and the emptied pane then counts as unmodified.
void CTrnDoc::OnCutTranslation() {
  if (m_bBusy || !m_pDstEdit) return;
  m_pDstEdit->selectAll();
  m_pDstEdit->cut();
  m_pDstEdit->SetModified(false);
}

// Empties the target through a cursor of its own and, unlike OnCutTranslation, leaves the
// clipboard alone. The undo history is cleared too, so the text can't be brought back by undo.
void CTrnDoc::ClearTarget() {
  if (!m_pDstEdit) return;
  QTextCursor cursor(m_pDstEdit->document());
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  m_pDstEdit->document()->clearUndoRedoStacks();
  m_pDstEdit->SetModified(false);
}

// copy takes what is selected, so everything is selected for a moment and the user's selection is
// put back afterwards. The pane counts as unmodified once its text has been copied.
void CTrnDoc::CopyTargetToClipboard() {
  if (!m_pDstEdit) return;
  int start = 0, end = 0;
  m_pDstEdit->GetSel(start, end);
  m_pDstEdit->selectAll();
  m_pDstEdit->copy();
  m_pDstEdit->SetModified(false);
  m_pDstEdit->SetSel(start, end);
}

void CTrnDoc::OnNewFromClipboard() {
  if (m_bBusy || !m_pSrcEdit) return;
  // SetModifiedFlag below goes by the active pane, so the source must be the active one. The
  // second test covers a missing frame and a command that didn't switch the pane.
  if (m_nActivePane != 1) {
    if (m_pFrame) m_pFrame->SendCommand(ID_PANE_SOURCE);
    if (m_nActivePane != 1) ActivatePane(m_pSrcEdit);
  }
  // Nothing has been deleted up to here, so a refusal leaves the source text as it was.
  if (!SaveModified()) return;
  // Only the source pane is renewed.
  m_pSrcEdit->SetPaneText({});
  m_pSrcEdit->ApplyDefaultFormats(false);
  m_strPanePath[0].clear();
  m_strPaneTitle[0] = LoadResourceString(kStrSourceTitle);
  m_strTitle = m_strPaneTitle[0];
  m_pSrcEdit->ApplyFontToAll(&SourceLanguageFont());
  ClearSentenceModel();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // Without text on the clipboard the source pane simply stays empty.
  if (data && data->hasText()) {
    m_pSrcEdit->paste();
    // The caret goes to the start because translation runs from the caret onwards; left behind the
    // pasted text, it would find nothing to translate.
    m_pSrcEdit->SetSel(0, 0);
  }
  SetModifiedFlag(false);
}

// Numbers not listed here go to the language commands or else to the options. The two translate
// commands stay enabled during a translation, but their handlers return at once while m_bBusy is
// set.
bool CTrnDoc::IsCommandEnabled(int commandId) const {
  switch (commandId) {
    case ID_TRANSLATE_ALL:
    case ID_TRANSLATE_SENTENCE: return m_Engine.IsPairOpen() != 0;
    case ID_REBUILD_TRANSLATION:
      // Rebuilding makes sense only for a sentence whose tokens have changed since the last
      // rebuild.
      return m_Engine.Options().translateOptionC == 0 && m_Engine.Sentence().GetSize() > 0 &&
             m_Engine.Sentence().changed != 0;
    case ID_NEW_FROM_CLIPBOARD: {
      const QMimeData* data = QGuiApplication::clipboard()->mimeData();
      return data && data->hasText();
    }
    case ID_CUT_TRANSLATION: return m_pDstEdit && !m_pDstEdit->document()->isEmpty();
    case ID_SYNC_PREV_PARAGRAPH:
    case ID_SYNC_NEXT_PARAGRAPH: return true;
    case ID_DICTIONARY: return !m_bBusy && m_Engine.IsPairOpen() != 0;
    case ID_DICT_ADD_SELECTION:
    case ID_DICT_GRAMMAR_SELECTION:
      return !m_bBusy && m_Engine.IsPairOpen() != 0 && m_pSrcEdit != nullptr &&
             m_pSrcEdit->textCursor().hasSelection();
    case ID_DIC_TYPING_LOOKUP_1:
    case ID_DIC_TYPING_LOOKUP_2:
    case ID_WORDNOTFOUND:
    case ID_BASICWORD: return true;
    default:
      if (IsLanguageDirectionOrSpeechCommand(commandId)) return IsLanguageCommandEnabled(commandId);
      return IsOptionCommandEnabled(commandId);
  }
}

bool CTrnDoc::IsCommandChecked(int commandId) const {
  switch (commandId) {
    case ID_DIC_TYPING_LOOKUP_1: return m_bTypingLookup1 != 0;
    case ID_DIC_TYPING_LOOKUP_2: return m_bTypingLookup2 != 0;
    case ID_WORDNOTFOUND: return m_Engine.WordNotFound() != 0;
    case ID_BASICWORD: return m_bBasicWord != 0;
    default:
      return IsLanguageCommandChecked(commandId);
  }
}

void CTrnDoc::OnDictionary() {
  if (m_bBusy || !m_Engine.IsPairOpen()) return;
  std::string word;
  m_pDialogs->OpenDictionary(word, 0, 0, false);
}

// Prepares a selection for the dictionary window. The length is cut first, then control characters
// such as line breaks become blanks, and runs of blanks are collapsed last, so the result can be
// shorter than 250 even for a long selection.
std::string CTrnDoc::DictionaryTextOfSelection(std::string selection) {
  constexpr size_t kLongest = 250;
  if (selection.size() > kLongest) selection.resize(kLongest);
  // Compared as unsigned, since accented letters can be negative as plain char and would be
  // blanked as well.
  for (char& c : selection)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  CollapseSpaces(selection);
  return selection;
}

// Finds the longest beginning of the text with which a headword also begins, trying each word as
// written and then in lower case. If the one matching headword is "black box", then "Black box
// was" goes this way: "Black" fails, "black" fits, "black box" fits, "black box was" fails, and
// the phrase falls back to "black box ".
std::string CTrnDoc::LongestEntryPhrase(const std::string& text) {
  const auto headwordBegins = [this](const std::string& phrase) {
    m_Engine.FindEditorWord(phrase);
    std::string source, target, type, clen;
    m_Engine.ReadEntry(source, target, type, clen);
    TrimRight(source);
    return source.compare(0, phrase.size(), phrase) == 0;
  };
  // Each probe moves the engine's record position, so the position is noted here and restored
  // before the phrase is returned.
  const int record = m_Engine.GetRecNo();
  const int words = CountWords(text);
  std::string phrase, previous;
  for (int k = 1; k <= words; ++k) {
    previous = phrase;
    std::string word;
    GetNthWord(text, k, word);
    if (word.empty() || word == kNoText) break;
    phrase = previous + word;
    if (headwordBegins(phrase)) {
      phrase += ' ';
      continue;
    }
    MakeLowerCase(word);
    phrase = previous + word;
    if (headwordBegins(phrase)) {
      phrase += ' ';
      continue;
    }
    // When even the first word fits no headword, it is returned in lower case, so the dictionary
    // still opens with a word.
    phrase = previous.empty() ? word : previous;
    break;
  }
  m_Engine.GoRecord(record);
  CollapseSpaces(phrase);
  return phrase;
}

void CTrnDoc::LookUpClickedWord(const std::string& text) {
  if (m_bBusy || !m_Engine.IsPairOpen()) return;
  std::string phrase = LongestEntryPhrase(text);
  m_pDialogs->OpenDictionary(phrase, 0, 0, false);
}

// OnCommand passes 1 to add the selection and 2 for its grammar. Returns without a message while
// busy, without an open pair or a source pane, or when nothing is selected.
void CTrnDoc::OnDictionaryFromSelection(int startMode) {
  if (m_bBusy || !m_Engine.IsPairOpen() || m_pSrcEdit == nullptr) return;
  int start = 0, end = 0;
  m_pSrcEdit->GetSel(start, end);
  if (end <= start) return;
  std::string text;
  // Only what the window can take is read.
  m_pSrcEdit->GetTextRange(start, std::min(end, start + 251), text);
  text = DictionaryTextOfSelection(std::move(text));
  m_pDialogs->OpenDictionary(text, 0, startMode, false);
}

// True means that the number was handled here, even when the handler did nothing because a
// translation was running. Unlisted numbers are offered to the language commands first and then to
// the options, whose answer is returned.
bool CTrnDoc::OnCommand(int commandId) {
  switch (commandId) {
    case ID_TRANSLATE_ALL: OnTranslateAll(); return true;
    case ID_TRANSLATE_SENTENCE: OnTranslateSentence(); return true;
    case ID_REBUILD_TRANSLATION:
      if (!m_bBusy && m_Engine.Sentence().GetSize() > 0) RebuildTranslation();
      return true;
    case ID_SENTENCE_ALTERNATIVE: OnSentenceAlternative(); return true;
    case ID_NEW_FROM_CLIPBOARD: OnNewFromClipboard(); return true;
    case ID_CUT_TRANSLATION: OnCutTranslation(); return true;
    case ID_SYNC_PREV_PARAGRAPH:
    case ID_SYNC_NEXT_PARAGRAPH: OnSyncParagraph(commandId); return true;
    case ID_DICTIONARY: OnDictionary(); return true;
    case ID_DICT_ADD_SELECTION: OnDictionaryFromSelection(1); return true;
    case ID_DICT_GRAMMAR_SELECTION: OnDictionaryFromSelection(2); return true;
    case ID_DIC_TYPING_LOOKUP_1: m_bTypingLookup1 = m_bTypingLookup1 ? 0 : 1; return true;
    case ID_DIC_TYPING_LOOKUP_2: m_bTypingLookup2 = m_bTypingLookup2 ? 0 : 1; return true;
    case ID_BASICWORD: m_bBasicWord = m_bBasicWord ? 0 : 1; return true;
    case ID_WORDNOTFOUND:
      // This setting is written at once, while the three switches above it are stored by the
      // destructor.
      m_Engine.SetWordNotFound(m_Engine.WordNotFound() ? 0 : 1);
      WriteEngineProfileInt(LoadResourceString(kStrSectionOptions), "WORDNOTFOUND", m_Engine.WordNotFound());
      return true;
    default:
      return OnLanguageCommand(commandId) || OnOptionCommand(commandId);
  }
}

int CTrnDoc::GetSentenceLineHeight(TextMeasurer& measurer) const {
  return m_Engine.GetSentenceLineHeight(measurer);
}

void CTrnDoc::DrawSentence(Painter& painter) const { m_Engine.DrawSentence(painter); }

int CTrnDoc::GetCurrentRowRect(UiRect& rect) const { return m_Engine.GetCurrentRowRect(rect); }

int CTrnDoc::MoveSentenceCursor(int tokenMove, int rowMove) {
  return m_Engine.MoveSentenceCursor(tokenMove, rowMove);
}

void CTrnDoc::Refresh() {
  UpdateSentenceViews(0, {});
  UpdateSentenceViews(0, {});
}

// The texts are rebuilt only when the engine reports that the move took place.
void CTrnDoc::MoveToken(int from, int to) {
  if (m_Engine.MovePhrase(from, to)) Refresh();
}

// The row decides what editing means: row 0 opens the dictionary for the source word, row 1 the
// small dialog for the translation in use, and a lower row is chosen as it stands. A token that
// doesn't exist or a negative row is ignored.
void CTrnDoc::EditToken(int row, int token) {
  CSentence& sentence = m_Engine.Sentence();
  if (!sentence.HasToken(token) || row < 0) return;
  // The engine's calls below work on the current token and row, so the clicked place must be made
  // current first.
  if (sentence.current != token || sentence.currentRow != row) sentence.SetCurrent(row, token);
  const int forward = m_Engine.GetDirection() == 0;
  if (row == 0) {
    std::string word;
    m_Engine.GetCurrentTokenSource(word);
    const int record = GetPhraseItemRecord(&m_Engine, token, 1);
    // Set just for the time the dictionary is open from here; the end of the method puts it back
    // to 0.
    m_nEditSide = forward ? 2 : 1;
    // The window hands a translation back when the word was edited in the
    // middle view.
    const bool choose = m_pFrame != nullptr && m_pFrame->IsSentenceViewActive();
    if (m_pDialogs->OpenDictionary(word, record, 0, choose)) {
      m_Engine.AddTranslationToToken(word, 0);
      Refresh();
    }
  } else if (row == 1) {
    std::string text;
    m_Engine.GetCurrentTokenTranslation(text);
    if (m_pDialogs->EditTranslation(text, TargetLanguageFont())) {
      m_Engine.AddTranslationToToken(text, 1);
      Refresh();
    }
  } else {
    m_Engine.ChooseCurrentRow();
    Refresh();
  }
  m_nEditSide = 0;
}

void CTrnDoc::EditCurrentToken() {
  const CSentence& sentence = m_Engine.Sentence();
  EditToken(sentence.currentRow, sentence.current);
}

void CTrnDoc::OmitCurrentToken() {
  if (!m_Engine.Sentence().HasToken(m_Engine.Sentence().current)) return;
  m_Engine.OmitCurrentToken();
  Refresh();
}

// Gives the current token its own source word as translation, so that the word can stand
// untranslated in the target text.
void CTrnDoc::OnSentenceAlternative() {
  if (m_bBusy || !m_Engine.Sentence().HasToken(m_Engine.Sentence().current)) return;
  std::string word;
  m_Engine.GetCurrentTokenSource(word);
  m_Engine.AddTranslationToToken(word, 1);
  UpdateSentenceViews(0, {});
}
