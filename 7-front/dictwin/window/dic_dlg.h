#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "5-models/dictwin_model/dic_browser.h"
#include "5-models/dictwin_model/dic_keys.h"
#include "5-models/dictwin_model/dic_layout.h"
#include "5-models/dictwin_model/entry_commands.h"
#include "5-models/dictwin_model/find_array.h"
#include "5-models/dictwin_model/grammar_request.h"
#include "5-models/dictwin_model/quick_edit_keys.h"
#include "5-models/dictwin_model/search_lists.h"
#include "7-front/dictwin/window/history_control.h"

class CDicColumns;
class CDicEdit;
struct CDicEditSetup;
class CDicServices;
class CDicTimers;
class CEditLine;
class CPicturePane;
class CPopup;
class CTrnDoc;
class CZylButton;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QToolBar;

// The open dictionary window's all-results list, read by the grammar
// window; null while no dictionary window exists.
extern CFindArrayAll* g_pDicResults;

// The dictionary window: a word line, and under it the dictionary around
// the typed word in four synchronised columns (headword, translation,
// TYPE, CLEN), the engine's current record first; an alphabet scroll bar,
// the look-up history, the direction button, a small toolbar, a banner and
// a status bar with the pronunciation of the selected word. Modal; one at
// a time. Enter looks the word up and never closes it; Esc closes it. In
// choose mode a double click or the choose button hands the selected
// translation back and ends it with Accepted.
//
// The dictionary work itself is CDicBrowser's, CEntryCommands' and
// CDicSearch's (5-models/dictwin_model); this class shows it. It edits entries in
// the entry editor (CDicEdit), runs the quick edits of F3-F9 while it is
// the active window, the list, field and type searches with their results
// in the parallel-list dialog, and the export to the vocabulary trainer.
// Copying and speaking go through the speech bridges. The grammar command
// opens the grammar window (CGramDlg) over the window's all-results list.
// User-interface thread only.
class CDicDlg : public QDialog {
 public:
  static constexpr int kStatusTimer = 200;
  static constexpr int kHistoryTimer = 202;
  static constexpr int kTypeTipTimer = 203;
  static constexpr int kStatusPeriod = 300;
  static constexpr int kHistoryDelay = 5000;
  static constexpr int kTypeTipPeriod = 200;

  // word (in and out, may be null): shown in the word line at the start;
  // in choose mode it receives the chosen translation. startRecord: shown
  // first when 1 or more. startMode: 0 browse, 1 a new entry for the word,
  // 2 its grammar.
  CDicDlg(CTrnDoc* document, std::string* word, int startRecord, int startMode, QWidget* parent = nullptr);
  ~CDicDlg() override;
  CDicDlg(const CDicDlg&) = delete;
  CDicDlg& operator=(const CDicDlg&) = delete;

  void SetChooseMode(bool on) { m_bChooseMode = on; }
  // The clock of the quick edits' second key, in milliseconds (tests put
  // in their own).
  void SetClock(std::function<long long()> clock) { clock_ = std::move(clock); }
  // Not owned; null gives the window's own dialogs.
  void SetServices(CDicServices* services);
  void SetTimers(std::unique_ptr<CDicTimers> timers);
  // Sets the window up (the first show does it).
  void InitDialog();

  // Columns and layout.
  void FillColumns();
  void Refresh();
  void Layout(bool redraw);
  void RestartStatusTimer();
  bool SwitchDirectionKeepRecord(bool swapped);

  // Look-up and navigation.
  void LookUpWord(bool addToHistory, bool notFoundDialog);
  void LookUpTypedWord();
  void OnOK(bool ctrl);
  void OnLookUpCommand();
  void OnWordUpdate();
  void OnSwapDirection();
  void LookUpSelectedTranslation();
  void CopyHeadwordToLine();
  void OnScrollAction(int action);
  void OnScrollRelease();
  bool OnMouseWheel(int delta);
  void OnColumnKey(ColumnKey key, bool ctrl);
  void OnColumnSelChange(int row, int column);
  void OnColumnDblClk(int row, int column);
  // A right click selects the row; on the TYPE column it opens the type
  // colours, on the others the grammar window for the row's word.
  void OnColumnRightClick(int row, int column);
  void UseSelectedTranslation();
  void OnChooseButton();
  void RunWordLineCommand(WordLineCommand command);

  // The entry commands.
  void OnEditEntry();
  void EditEntry(int startField);
  void OnInsertEntry();
  void InsertTypedWordEntry();
  void CopyEntry();
  void OnDeleteEntry();
  void UndoLastDelete();
  void OnMoveEntryUp();
  void OnMoveEntryDown();
  // A key-down for the quick edits; true when it was taken.
  bool OnQuickEditKey(const QuickKeyDown& key);

  // The search lists and the trainer.
  void OnListSearch();
  void OnFieldSearch();
  void SearchByType();
  void ExportToTrainer();
  void GetRowTexts(std::string& source, std::string& translation, std::string& clen, int row) const;

  // Copying and speaking (dic_dlg_speech.cpp). A row below 0 is the
  // selected one.
  static constexpr int kAgentContinueNotify = 0x4D6;
  std::string GetRowText(bool headword, int row) const;
  void CopyRowText(bool headword);
  void OnCopyTarget();
  void OnCopySource();
  void SpeakWord(bool fromLine);
  void OnSpeakSelected() { SpeakWord(false); }
  // The voice stopped at `position` of the spoken text: the agent reads on.
  void OnAgentContinue(int position);
  // False when the other direction could not be opened (see
  // 5-models/dictwin_model/collect_translations.h).
  bool CollectTranslations(bool swap, int record, int row, const std::string& word, std::string& out);

  // The grammar window: for the typed word, for a row's headword or
  // translation (a negative row: the selection).
  void OnGrammar();
  void GrammarForSourceRow(int row);
  void GrammarForTargetRow(int row);
  void OpenGrammarWindow(const std::string& word, const std::string& translations);
  const CGrammarRequest& GrammarRequest() const { return grammar_; }

  // The look-up history.
  void ShowHistoryDropDown();
  bool OnHistoryChosen(int index);
  void CloseHistoryDropDown();
  void OnHistoryList();
  void HistoryBack();
  void UpdateHistoryButtons();

  // Status bar and timers.
  void OnTimer(int id);
  void UpdateKeyboardPane();
  void UpdateWordInfo();
  void OnSetMessageString();
  void ShowTypeTipAt(const QPoint& globalPosition);
  void CloseTypeTip();
  void OnCorrectionsLoaded();
  // The pronunciation as a picture: one glyph per phonetic byte (codes 32
  // to 254; others are passed over), drawn in the font; null when nothing
  // is drawn.
  static QImage BuildPronunciationBitmap(const std::string& text, const QFont& font);

  // What the window shows, for its owner and tests.
  CDicBrowser& Browser() { return browser_; }
  CEditLine* WordLine() const { return wordLine_; }
  CDicColumns* Columns() const { return columns_; }
  QScrollBar* ScrollBar() const { return scrollBar_; }
  CHistoryControl* HistoryControl() const { return history_; }
  CHistoryDropDown* HistoryDropDown() const { return dropDown_; }
  CPopup* ScrollBalloon() const { return scrollBalloon_.get(); }
  CPopup* TypeTip() const { return typeTip_.get(); }
  CPicturePane* PronunciationPane() const { return pronunciationPane_; }
  QLabel* NotesPane() const { return notesPane_; }
  QStatusBar* StatusBar() const { return statusBar_; }
  QToolBar* ToolBar() const { return toolBar_; }
  // Every command of the window with its key, as the toolbar's menu lists it.
  QMenu* CommandMenu() const { return commandMenu_; }
  int SelectedRow() const;
  int VisibleRows() const { return layout_.rows; }
  bool ChooseButtonShown() const { return m_bChooseButtonShown; }
  bool DirectionSwapped() const { return m_bDirectionSwapped; }
  int ActiveColumn() const { return m_nActiveColumn; }
  int HistoryRecordToAdd() const { return m_nHistoryRecord; }
  const std::string& PronunciationText() const { return m_strPronunciation; }
  int NotesFlag() const { return m_nExtraInfo; }
  const DicLayout& CurrentLayout() const { return layout_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void BuildControls();
  void BuildStatusBar();
  void BuildToolBar();
  void BuildCommandMenu();
  void RunToolCommand(int command);
  void ConnectControls();
  void PlaceOnScreen();
  void SavePlacement();
  void ApplyFonts();
  void ApplyLayout(const DicLayout& layout);
  void SetScrollRange();
  void SelectRow(int row);
  CDicEditSetup EditorSetup(int startField);
  void RunEntryEditor(CEntryCommands::Session& session);
  bool Report(CEntryCommands::Status status);
  void AfterEntryCommand(int selectRow);
  CDicSearch::Options SearchOptions() const;
  int ShowSearchResult(int list, int returnRecord);
  void RunScan(bool byType);
  void ShowChooseButtons();
  void SaveHistory();
  void LoadHistory();
  void ShowScrollBalloon(int position);
  void CloseScrollBalloon();
  void TellLostCharacters(int count);
  const char* HeadwordCodePage() const;
  const char* TranslationCodePage() const;
  QFont HeadwordFont() const;
  QFont TranslationFont() const;

  CTrnDoc* m_pDocument;
  std::string* m_pWord;
  int m_nStartRecord;
  int m_nStartMode;
  CDicBrowser browser_;
  CEntryCommands entries_;
  CDicSearch search_;
  CQuickEditKeys quickKeys_;
  std::function<long long()> clock_;
  CFindArrayAll m_AllResults;
  CGrammarRequest grammar_;
  std::unique_ptr<CDicServices> ownServices_;
  CDicServices* services_;
  std::unique_ptr<CDicTimers> timers_;

  std::string m_strWordText;  // the word of the last look-up
  int m_nHistoryRecord = 0;
  int m_nExtraInfo = 0;
  std::string m_strPronunciation;
  bool m_bDirectionSwapped = false;
  bool m_bStatusShown = true;
  bool m_bBannerShown = true;
  bool m_bChooseMode = false;
  bool m_bChooseButtonShown = true;
  int m_nActiveColumn = 1;
  int m_nLayoutState = 0;
  int m_nHistorySelection = -1;
  bool m_bScrollTracking = false;
  std::string m_strLastTipCode;
  int m_nLastTipRow = -1;
  std::string historyPrefix_;
  std::vector<std::string> historyItems_;
  std::vector<std::string> typeTips_;
  DicPlacement placement_;
  bool maximized_ = false;
  DicLayout layout_;

  QLabel* banner_ = nullptr;
  CEditLine* wordLine_ = nullptr;
  CHistoryControl* history_ = nullptr;
  CZylButton* direction_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QMenu* commandMenu_ = nullptr;
  CDicColumns* columns_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  QPushButton* editButton_ = nullptr;
  QPushButton* insertButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  QPushButton* chooseButton_ = nullptr;
  QPushButton* chooseButton2_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  QLabel* spacerPane_ = nullptr;
  CPicturePane* pronunciationPane_ = nullptr;
  QLabel* notesPane_ = nullptr;
  QLabel* keyboardPane_ = nullptr;
  QLabel* lastPane_ = nullptr;
  QPointer<CHistoryDropDown> dropDown_;
  std::unique_ptr<CPopup> scrollBalloon_;
  std::unique_ptr<CPopup> typeTip_;
};
