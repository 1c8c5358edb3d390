#pragma once

#include <QFont>
#include <QStringList>

#include <memory>
#include <string>

#include "3-services/speech_bridge/speech_paths.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/format_record.h"
#include "5-models/proofing/spell_text.h"
#include "7-front/workspace/richedit/editor_doc.h"
#include "1-platform/ui/geometry.h"
#include "7-front/workspace/editors/trn_edit.h"
#include "5-models/workspace_model/doc_toggles.h"
#include "5-models/workspace_model/font_list.h"
#include "5-models/workspace_model/tran_options.h"
#include "5-models/workspace_model/type_colors.h"
#include "5-models/workspace_model/view_colors.h"

class QFileDialog;

class Painter;
class ProgressSink;
class TextParsedAhead;
class TextMeasurer;

// Command numbers of the document's translation commands and of the pane
// commands it sends to the main window.
inline constexpr int ID_TRANSLATE_SENTENCE = 32771;
inline constexpr int ID_PANE_SOURCE = 32780;
inline constexpr int ID_PANE_TARGET = 32783;
inline constexpr int ID_TRANSLATE_ALL = 32787;
inline constexpr int ID_REBUILD_TRANSLATION = 32789;
inline constexpr int ID_SENTENCE_ALTERNATIVE = 32791;
inline constexpr int ID_NEW_FROM_CLIPBOARD = 32831;
inline constexpr int ID_CUT_TRANSLATION = 32835;
inline constexpr int ID_PANE_MIDDLE = 9500;
inline constexpr int ID_SYNC_PREV_PARAGRAPH = 143;
inline constexpr int ID_SYNC_NEXT_PARAGRAPH = 144;
// The document's other commands and option toggles.
inline constexpr int ID_SELECT_ALL_ACTIVE = 32857;
inline constexpr int ID_CARET_TO_START = 32927;
inline constexpr int ID_CARET_TO_END = 32930;
inline constexpr int ID_WRAP = 32942;
inline constexpr int ID_TRANSLATION_OPTIONS = 32778;
inline constexpr int ID_FONTS = 32820;
inline constexpr int ID_COLORS = 32826;
inline constexpr int ID_COLORS_TYPES = 32827;
inline constexpr int ID_COLOR_61231 = 32828;
inline constexpr int ID_COLOR_149 = 32953;
inline constexpr int ID_COLOR_147 = 32933;
inline constexpr int ID_COLOR_61255 = 32852;
inline constexpr int ID_COLOR_61256 = 32853;
inline constexpr int ID_COLOR_61232 = 32829;
inline constexpr int ID_CHECKTYPE = 32854;
inline constexpr int ID_SEARCHON = 32842;
inline constexpr int ID_SPELLDIC = 32929;
inline constexpr int ID_SPELL_CHECK = 32921;
inline constexpr int ID_SPELL_OPTIONS = 32922;
inline constexpr int ID_AUTOCORRECT_OPTIONS = 32923;
inline constexpr int ID_SPELL_SOURCE = 145;
inline constexpr int ID_SPELL_TARGET = 146;
inline constexpr int ID_SCROLLING = 32924;
inline constexpr int ID_STATUS = 32913;
inline constexpr int ID_AUTO_INSERT = 32804;
inline constexpr int ID_NO_SYNTHESIS = 32800;
inline constexpr int ID_RELOAD_CORRECTIONS = 32902;
inline constexpr int ID_SAVE_CORRECTIONS = 32931;
// The dictionary window and its options.
inline constexpr int ID_DICTIONARY = 32776;
inline constexpr int ID_DICT_ADD_SELECTION = 9300;
inline constexpr int ID_DICT_GRAMMAR_SELECTION = 32954;
inline constexpr int ID_DIC_TYPING_LOOKUP_2 = 32832;
inline constexpr int ID_DIC_TYPING_LOOKUP_1 = 32833;
inline constexpr int ID_WORDNOTFOUND = 32914;
inline constexpr int ID_BASICWORD = 32932;

// What the document needs of the main window and its middle view. The
// window implements it; without one the document works on its editors
// alone (tests, the benchmark).
class CTrnDocFrame {
 public:
  virtual ~CTrnDocFrame() = default;
  // A command to the window, handled before the call returns.
  virtual void SendCommand(int commandId) { (void)commandId; }
  // A command to the window, handled once the current event is done.
  virtual void PostCommand(int commandId) { (void)commandId; }
  // The window brings the state of its commands up to date (the stop
  // button of a whole-text translation turns on).
  virtual void UpdateCommandStates() {}
  // The line indicator of the source (1) or target (0) pane.
  virtual void UpdateLineIndicator(int sourcePane) { (void)sourcePane; }
  // The views show the document anew (the sentence model changed).
  virtual void UpdateAllViews() {}
  // The parallel lists' results belong to the old language or direction.
  virtual void ClearParallelLists() {}
  // The middle view lays the sentence model out (CTrnEngine::LayoutSentence
  // with the two fonts), sets its scroll sizes and repaints what changed.
  virtual void LayoutSentenceView() {}
  virtual void ScrollSentenceViewToOrigin() {}
  // The middle view is the window's active view.
  virtual bool IsSentenceViewActive() { return false; }
  // Closes the window (a close refused while a translation ran, asked
  // again once it ended).
  virtual void CloseFrame() {}
  // A file was opened or saved in a pane: it goes to the front of the
  // recent-file list.
  virtual void AddToRecentFileList(const std::string& path) { (void)path; }
  // The document's title (the active pane's file) changed.
  virtual void TitleChanged() {}
  // A long operation starts: where it shows how far it has come, with a
  // Stop button (null: nowhere). It lasts until EndProgress.
  virtual ProgressSink* BeginProgress(int messageId) {
    (void)messageId;
    return nullptr;
  }
  virtual void EndProgress() {}
};

// The dialogs that edit one word of the sentence model. Tests put their
// own in; the window's default opens the small translation dialog.
class CTrnDocDialogs {
 public:
  virtual ~CTrnDocDialogs() = default;
  // The translation dialog: the text in and out; true on OK.
  virtual bool EditTranslation(std::string& text, const QFont& font);
  // The dictionary window on the word (in and out) at the record, in a
  // start mode (0 browse); in choose mode true when the user chose a
  // translation, which the word then holds. Without a dictionary window
  // nothing is chosen.
  virtual bool OpenDictionary(std::string& word, int record, int startMode, bool chooseMode) {
    (void)word;
    (void)record;
    (void)startMode;
    (void)chooseMode;
    return false;
  }
  // The file dialog: the name (UTF-8 path) and the document type in and
  // out, the title a string number; true on OK.
  virtual bool PromptFileName(std::string& name, int titleId, bool open, int& type);
  // Makes the suffix the dialog adds to a bare name follow the type chosen
  // in its list (the filters are the document types' filter entries).
  static void FollowChosenType(QFileDialog& dialog, const QStringList& filters, bool open);

 private:
  bool inPersonalFolder_ = true;
};

// The settings dialogs the document runs. Tests put their own in; the
// window's default runs the real dialogs. Without one nothing is shown and
// nothing changes.
class CTrnDocSettingsDialogs {
 public:
  virtual ~CTrnDocSettingsDialogs() = default;
  // The translation options: the record and the selected entry types in
  // and out; true on OK.
  virtual bool RunTranslationOptions(CTranOptions& options, std::string& typeCodes) {
    (void)options;
    (void)typeCodes;
    return false;
  }
  // The fonts, edited in place; on OK which of them changed.
  virtual bool RunFonts(CFontList& fonts, bool& firstChanged, bool& otherChanged) {
    (void)fonts;
    (void)firstChanged;
    (void)otherChanged;
    return false;
  }
  // The display colours and the entry-type colours, edited in place; on OK
  // whether any changed.
  virtual bool RunColors(CViewColorSettings& colors, bool& changed) {
    (void)colors;
    (void)changed;
    return false;
  }
  virtual bool RunTypeColors(CTypeColors& colors, bool& changed) {
    (void)colors;
    (void)changed;
    return false;
  }
  // The colour dialog on a colour, in and out; true on OK.
  virtual bool PickColor(ColorRef& colour) {
    (void)colour;
    return false;
  }
  // The spelling dialog a check asks about each unknown word; without one
  // every unknown word is passed over.
  virtual SpellDialogService* SpellDialog() { return nullptr; }
  // The spelling options on the document's speller; true on OK.
  virtual bool RunSpellOptions(TSpeller& speller) {
    (void)speller;
    return false;
  }
  // The correction options of an editor (its lists and switches); true on
  // OK, after which the editor corrects with what was saved.
  virtual bool RunAutoCorrectOptions(CTrnEdit& editor) {
    (void)editor;
    return false;
  }
};

// The one translation document of the program: it owns the engine for its
// whole life, knows the source and target editors, keeps titles, paths and
// fonts per pane, and drives the translation of the whole text or of one
// sentence into the target pane.
//
// Panes: 1 source, 2 target, 3 the middle view, 0 none.
class CTrnDoc : public CEditorDoc, public CTrnEditHost {
 public:
  CTrnDoc();
  ~CTrnDoc() override;
  CTrnDoc(const CTrnDoc&) = delete;
  CTrnDoc& operator=(const CTrnDoc&) = delete;

  CTrnEngine& Engine() { return m_Engine; }
  // Shows the engine's messages held since its construction; from then on
  // they are shown at once.
  void DeliverPendingMessages() { m_Engine.DeliverPendingMessages(); }

  void SetFrame(CTrnDocFrame* frame) { m_pFrame = frame; }
  void SetDialogs(CTrnDocDialogs* dialogs);
  void SetSettingsDialogs(CTrnDocSettingsDialogs* dialogs);

  // Binds the editors (either may be null) and gives them their fonts,
  // titles and language; the end of every new document.
  void InitPanes(CSrcEdit* source, CDstEdit* target);
  // A new, empty document in the active pane (both panes when none is
  // active); false while a translation runs.
  bool OnNewDocument();
  CSrcEdit* SourceEdit() const { return m_pSrcEdit; }
  CDstEdit* TargetEdit() const { return m_pDstEdit; }

  // Panes, titles and modified flags.
  void ActivatePane(CTrnEdit* editor) override;
  void ActivateMiddlePane();
  int GetActivePane() const { return m_nActivePane; }
  const std::string& GetTitle() const { return m_strTitle; }
  const std::string& GetPaneTitle(int pane) const { return m_strPaneTitle[PaneSlot(pane)]; }
  const std::string& GetPanePath(int pane) const { return m_strPanePath[PaneSlot(pane)]; }
  bool IsModified() const;
  void SetModifiedFlag(bool modified);
  bool IsEditorModified(int pane) const;
  void SetEditorModified(bool modified, int pane);
  void GetPaneLanguageName(bool sourcePane, std::string& out) const;
  // Appends the translation direction, " (Eng->Cze)": the first three
  // letters of the source side's name and of the target side's. While a
  // word of the middle view is edited its side decides; nothing without a
  // language pair.
  void AppendDirectionText(std::string& text) const;
  // The home side of the language pairs as the interface names it: every
  // pair's data translates to and from Czech, whatever the interface.
  static std::string PairHomeName();
  // The interface's own language is not the pairs' home side (the Slovak
  // interface over Czech data): the user is told once what is used.
  static bool InterfaceHomeIsMissing();

  // The paragraph buttons (143 back, 144 forward). The command steps both
  // panes one paragraph; while the button is held the window calls
  // StepSyncScroll with phase 1 (one more paragraph) or 2 (up to five), and
  // with any other phase at the release.
  void OnSyncParagraph(int commandId);
  void SetPressedSyncButton(int commandId) { m_nPressedSyncButton = commandId; }
  int GetPressedSyncButton() const { return m_nPressedSyncButton; }
  void StepSyncScroll(int phase);

  // Fonts by side: the foreign language's and Czech or Slovak.
  const QFont& GetForeignFont() const { return m_fontForeign; }
  const QFont& GetCzechFont() const { return m_fontCzech; }
  const QFont& SourceLanguageFont() const { return m_Engine.GetDirection() == 0 ? m_fontForeign : m_fontCzech; }
  const QFont& TargetLanguageFont() const { return m_Engine.GetDirection() == 0 ? m_fontCzech : m_fontForeign; }
  void SetFonts(const QFont& foreign, const QFont& czech);

  // The cell holding the spelling library's speller; null before the panes
  // are bound.
  TSpeller* GetSpeller() const { return m_pSpeller.get(); }

  // Files, pane by pane: each command acts on the active pane's file.
  // Opens a file into the active pane (after asking to save its changes).
  bool OpenDocumentFile(const std::string& path);
  // Reads the file into the active pane; false (reported) when it fails.
  bool OnOpenDocument(const std::string& path);
  void OnFileOpen();
  bool OnFileSave();
  bool OnFileSaveAs();
  // The save of the save and save-as commands: without a path the user
  // chooses one; knownType skips the questions about the type.
  bool DoSavePane(const std::string& path, bool replace, bool knownType);
  void SetPathName(const std::string& path, bool addToMru);
  int GetPaneDocType(int pane) const { return pane == 1 ? m_nSrcDocType : pane == 2 ? m_nDstDocType : -1; }
  const PlainTextForm& GetPaneTextForm(int pane) const { return m_paneForm[pane == 2 ? 1 : 0]; }
  // The file menu's text of the open, save and save-as commands for the
  // active pane; whether the command is offered there.
  std::string FileMenuText(int commandId) const;
  bool IsFileCommandEnabled() const { return !m_bBusy && (m_nActivePane == 1 || m_nActivePane == 2); }
  // Set before the window closes: the close asks for both panes.
  void SetSaveBothPanes(bool both) { m_bSaveBothPanes = both ? 1 : 0; }

  // Closing: false while a whole-text translation runs; the loop is told to
  // stop, and the window is asked to close again when it has. Each
  // modified pane is offered to be saved.
  bool SaveModified();
  bool CanCloseFrame();
  void PreCloseFrame();
  bool IsClosePending() const { return m_bCloseAfterTranslation; }

  // The translation commands.
  void OnTranslateAll();
  void OnTranslateSentence();
  void RebuildTranslation();
  void OnCutTranslation();
  void ClearTarget();
  void CopyTargetToClipboard();
  void OnNewFromClipboard();
  void UpdateSentenceViews(int flags, const std::string& tail);
  // Whether a command is offered now.
  bool IsCommandEnabled(int commandId) const;
  // Whether a toggle command's menu item carries a check mark.
  bool IsCommandChecked(int commandId) const;
  // Runs a command by number; false for one the document does not have.
  bool OnCommand(int commandId);
  // Opens the named language's pair in the chosen direction; the fonts,
  // keyboards, title and saved settings follow. With `refreshFonts` the
  // fonts are put back even when the language stays. 0 for an empty name.
  int SwitchLanguage(const std::string& name, int refreshFonts);
  // The dictionary window on an empty word (command 32776).
  void OnDictionary();
  // The dictionary window on the source selection (at most 250 characters,
  // control characters as spaces, blanks collapsed): start mode 1 makes it
  // a new entry (command 9300), 2 shows its grammar (command 32954).
  void OnDictionaryFromSelection(int startMode);
  // The text those commands hand the window.
  static std::string DictionaryTextOfSelection(std::string selection);
  // A double click on a source word: the dictionary window opens on the
  // longest run of the text's words with which a headword begins.
  void LookUpClickedWord(const std::string& text) override;
  // That run: a word is added while some headword begins with the run so
  // far (as written, else with the word in lower case). The dictionary
  // stays on its record.
  std::string LongestEntryPhrase(const std::string& text);

  // The dictionary window's options: beep while typing when no headword
  // begins with the typed text (1), move the list while typing (2), and
  // fall back to a word's base form when a look-up finds nothing exact.
  int TypingLookup1() const { return m_bTypingLookup1; }
  int TypingLookup2() const { return m_bTypingLookup2; }
  void SetTypingLookup2(int on) { m_bTypingLookup2 = on; }
  int BasicWord() const { return m_bBasicWord; }
  void RunDocumentCommand(int commandId) override { OnCommand(commandId); }
  // Speech (trn_doc_speech.cpp): the engine's settings as the speak
  // commands read them, and the agent reading on where the voice stopped.
  SpeechSettings GetSpeechSettings() const;
  void ContinueSpeech(int offset) override;

  // The commands of the edit menu and the options (trn_doc_commands.cpp):
  // whether the document has the command, whether it is offered now and
  // whether its menu item carries a check mark.
  static bool IsOptionCommand(int commandId);
  bool IsOptionCommandEnabled(int commandId) const;
  // Spelling and correction (trn_doc_spelling.cpp): the check of the active
  // pane's selection (or from the caret to the end), of a whole pane, the
  // spelling options and the active editor's correction options.
  static bool IsSpellCommand(int commandId);
  bool IsSpellCommandEnabled(int commandId) const;
  bool OnSpellCommand(int commandId);
  // 1 when the check ran to its end, 0 when cancelled or not run.
  int OnSpellCheck();
  // Opens each editor's correction lists for the pane's language.
  void ReopenAutoCorrect();
  bool IsOptionChecked(int commandId) const;
  // The edit commands (cut, copy, paste, find...) act on pane 1 or 2.
  bool IsEditCommandEnabled() const { return m_nActivePane == 1 || m_nActivePane == 2; }
  void OnTranslationOptions();
  void OnFonts();
  void OnColors();
  void OnColorsTypes();
  // Lets the user choose the colour stored under the key of that string
  // number (section string 31); the default when none is stored.
  void PickProfileColor(int keyId, ColorRef defaultColour);
  // The settings the dialogs edit.
  const CFontList& Fonts() const { return m_fonts; }
  const CTranOptions& TranOptions() const { return m_tranOptions; }
  const CViewColorSettings& ViewColors() const { return m_viewColors; }
  const CTypeColors& TypeColors() const { return m_typeColors; }
  const CDocToggles& Toggles() const { return m_toggles; }

  // Stops a running whole-text translation after the current sentence.
  void StopTranslation() { m_bTranslating = 0; }
  bool IsBusy() const { return m_bBusy != 0; }
  bool IsTranslatingAll() const { return m_bTranslatingAll != 0; }

  // The sentence model as the middle view edits it.
  int GetSentenceLineHeight(TextMeasurer& measurer) const;
  void DrawSentence(Painter& painter) const;
  int GetCurrentRowRect(UiRect& rect) const;
  int MoveSentenceCursor(int tokenMove, int rowMove);
  void MoveToken(int from, int to);
  void EditToken(int row, int token);
  void EditCurrentToken();
  void OmitCurrentToken();
  void OnSentenceAlternative();
  void ClearSentenceModel();
  int GetEditSide() const { return m_nEditSide; }

  // CTrnEditHost.
  CTrnEdit* TargetEditor() override { return m_pDstEdit; }
  CTrnEdit* SourceEditor() override { return m_pSrcEdit; }

 private:
  static int PaneSlot(int pane) { return pane == 1 ? 0 : pane == 2 ? 1 : 2; }
  EditorLanguage CurrentLanguage() const;
  void PrepareTarget();
  // Hands the parser the next stretch of the source text after the
  // selection, when the translation nears the end of what it was handed.
  void FollowAhead(TextParsedAhead& ahead);
  void Refresh();
  void SendPaneCommand(bool post);
  void WaitOrEscape(int milliseconds);
  void ShowMessage(int id);
  CTrnEdit* ActiveEditor() const;
  bool AskToSavePane(int pane);
  int& PaneDocType(int pane) { return pane == 2 ? m_nDstDocType : m_nSrcDocType; }
  void SetActivePaneQuietly(int pane);
  bool OnOptionCommand(int commandId);
  // The language, direction and speech commands (language_commands.h).
  bool IsLanguageCommandEnabled(int commandId) const;
  bool IsLanguageCommandChecked(int commandId) const;
  bool OnLanguageCommand(int commandId);
  void ApplyFontsToEditors();

  int m_nSrcDocType = -1;
  int m_nDstDocType = -1;
  CTrnEngine m_Engine;
  int m_nEditSide = 0;
  std::unique_ptr<TSpeller> m_pSpeller;
  int m_nPressedSyncButton = 0;
  int m_bTranslating = 0;
  std::string m_strPanePath[3];
  std::string m_strPaneTitle[3];
  std::string m_strTitle;
  CSrcEdit* m_pSrcEdit = nullptr;
  CDstEdit* m_pDstEdit = nullptr;
  int m_nActivePane = 0;
  QFont m_fontForeign;
  QFont m_fontCzech;
  int m_bBusy = 0;
  int m_bTranslatingAll = 0;
  bool m_bCloseAfterTranslation = false;
  int m_bSaveBothPanes = 0;
  std::string m_strPathName;
  PlainTextForm m_paneForm[2];
  // The blank tail of the sentence last translated interactively, which
  // every rewrite of its translation ends with.
  std::string m_strSentenceTail;
  int m_bTypingLookup1 = 0;
  int m_bTypingLookup2 = 0;
  int m_bBasicWord = 0;
  // The options as read, so that only a change is written back.
  int m_nStoredDictionaryOptions[3] = {0, 0, 0};
  CTrnDocFrame* m_pFrame = nullptr;
  CTrnDocDialogs m_defaultDialogs;
  CTrnDocDialogs* m_pDialogs = &m_defaultDialogs;
  CFontList m_fonts;
  CViewColorSettings m_viewColors;
  CTypeColors m_typeColors;
  CTranOptions m_tranOptions;
  CDocToggles m_toggles;
  CTrnDocSettingsDialogs m_noSettingsDialogs;
  CTrnDocSettingsDialogs* m_pSettingsDialogs = &m_noSettingsDialogs;
};
