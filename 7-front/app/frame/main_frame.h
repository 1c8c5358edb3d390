#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "7-front/app/frame/recent_files.h"
#include "5-models/app_model/clipboard_watch.h"

class CEditorView;
class CFindReplaceDlg;
class CFormatBar;
class CInfoWindowHost;
class CSettingsDialogs;
class CLockIndicators;
class CMainSplitter;
class CMidView;
class LockKeyState;
class CTrnDoc;
class TrnDocSentenceDocument;
class QAction;
class QDialog;
class QLabel;
class QPrinter;
class QMenu;
class QTimer;
class QToolBar;
class SentenceDocument;

// Stops a running whole-text translation after its current sentence.
inline constexpr int ID_STOP = 32843;

// The window geometry kept in "Screen Layout".
struct ScreenLayout {
  int x = 0, y = 0, width = 640, height = 480;
  int upperHeight = 130, middleHeight = 130;
};

// The timer of the press-and-hold buttons; the frame's own runs on a
// QTimer, tests drive one by hand.
class RepeatClock {
 public:
  virtual ~RepeatClock() = default;
  virtual void Start(int milliseconds) = 0;
  virtual void Stop() = 0;
  virtual bool IsRunning() const = 0;
};

// The program's main window: the menu bar, the main toolbar, the status
// bar and the three panes (source editor, sentence view, target editor).
// User-interface thread only.
class CMainFrame : public QMainWindow {
 public:
  explicit CMainFrame(QWidget* parent = nullptr);
  ~CMainFrame() override;

  CMainSplitter* Document() const { return splitter_; }
  CMidView* MidView() const;

  // The document the window works on; not owned, may be null.
  void SetDocument(SentenceDocument* document);
  SentenceDocument* TranslationDocument() const { return document_; }
  // Opens the translation document of the window's own over the language
  // pair of the user's settings and works on it; false when no pair can be
  // opened.
  bool OpenDocument();
  // Works on the given translation document (OpenDocument's second half;
  // tests hand in a document without a pair).
  void UseDocument(std::unique_ptr<CTrnDoc> document);
  // The window's own translation document, or null.
  CTrnDoc* TrnDocument() const { return trnDoc_.get(); }
  // Shows what the document's engine held back until the window was up.
  void DeliverPendingMessages();

  // Whether the window has the file (a full path with links resolved) open
  // as its document; the document answers through the query it sets.
  bool ShowsFile(const QString& path) const;
  void SetOpenFileQuery(std::function<bool(const QString&)> query) { openFileQuery_ = std::move(query); }
  // Opens a file (a dropped one); without it files are not taken.
  void SetFileOpener(std::function<void(const QString&)> opener) { fileOpener_ = std::move(opener); }
  // The program's looks: the switch to look n and the current one.
  void SetSkinSwitch(std::function<void(int)> set, std::function<int()> current) {
    skinSet_ = std::move(set);
    skinCurrent_ = std::move(current);
    UpdateCommands();
  }
  // The file of a drop that the window opens: the first local file, whole.
  static QString FirstDroppedFile(const QList<QUrl>& urls);
  // Opens a file into the active pane of the window's document (a drop, a
  // recent file, the command line); false when it was not opened.
  bool OpenFile(const QString& path);
  // The recently used files of the file menu.
  const RecentFileList& RecentFiles() const { return recent_; }
  void AddRecentFile(const std::string& path);

  // Shows the window in front of the others (a second start asked for it).
  void BringToFront();
  // Turns the menu commands off while a long operation runs, and on again.
  void EnableCommands(bool enable);

  // The title for a document name (empty: untitled): "name - program".
  static QString FrameTitle(const QString& documentName);
  // The title built from the old one: the program part after the last
  // "- " without the direction text the document appended, the document
  // name in front, the direction text after.
  static QString BuildTitle(const QString& oldTitle, const QString& documentName, const QString& direction);
  void UpdateFrameTitle(const QString& documentName);

  // Reads the stored geometry and keeps it on the screen.
  static void ClampLayout(ScreenLayout& layout, int screenWidth, int screenHeight, int frameWidth,
                          int frameHeight);
  const ScreenLayout& Layout() const { return layout_; }
  bool AlwaysOnTop() const { return onTop_; }

  // Status bar texts.
  static QString LineIndicatorText(const QString& label, const QString& language, long line, long count);
  // type: the keyboard emulation's "Type"; switching: layout switching on;
  // without an emulation the text is empty.
  static QString KeyboardIndicatorText(bool hasEmulation, int type, bool switching);
  void UpdateLineIndicator(bool source);
  // Panes 1-3: source line, target line, keyboard; 4-6: Caps Lock, Num
  // Lock, Scroll Lock.
  // The line and keyboard panes' texts as shown, shortened to their width.
  QString IndicatorShownText(int pane) const;
  QString IndicatorText(int pane) const;
  // Where the lock panes read the keys from (the display's by default).
  void SetLockKeyState(std::unique_ptr<LockKeyState> state);
  CLockIndicators* LockIndicators() const { return locks_; }

  // Press-and-hold of the paragraph buttons.
  void SetRepeatClock(std::unique_ptr<RepeatClock> clock);
  void ButtonDown(int commandId);
  void ButtonUp();
  void RepeatTick();
  int RepeatCount() const { return repeatCount_; }
  bool ButtonHeld() const { return buttonHeld_; }

  // The action of a menu or toolbar command, or null.
  QAction* CommandAction(int commandId) const;
  QToolBar* MainToolBar() const { return toolBar_; }
  CFormatBar* FormatBar() const { return formatBar_; }
  // The editor the format bar works on: the one that had the focus last.
  CEditorView* FormatTarget() const;

  // The places and visibility of the bars, kept in the settings between
  // runs: written at close, read once when the window is built. A stored
  // layout that cannot be read leaves the bars where they start.
  void SaveBarLayout();
  bool RestoreBarLayout();

  // Menu commands.
  void TranslateSentence();
  void ActivatePane(int row);

  // The shell's commands (frame_shell.cpp): printing, find and replace,
  // help and About, clipboard watching and the document's options.
  static bool IsShellCommand(int commandId);
  // How the print dialog and the page set-up ask (the desktop's dialogs by
  // default; tests print to a file): true when the printer is to print.
  using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;
  void SetPrinterChooser(PrinterChooser chooser) { choosePrinter_ = std::move(chooser); }
  // How a modal dialog of the window runs (exec by default).
  using DialogRunner = std::function<int(QDialog&)>;
  void SetDialogRunner(DialogRunner runner);
  CSettingsDialogs* SettingsDialogs() const { return settingsDialogs_.get(); }
  // Prints a pane's text; with a dialog the user chooses the printer first.
  bool PrintPane(CEditorView* view, bool withDialog);
  // Prints a pane's text on the printer named (the default printer when
  // the name is empty), without asking: the command line's print switches.
  bool PrintPaneTo(CEditorView* view, const QString& printerName);
  CFindReplaceDlg* FindDialog() const { return findDialog_; }
  // A change of the clipboard, as the watch sees it.
  void ClipboardChanged();
  const CClipboardWatch& ClipboardWatch() const { return clipboard_; }
  // The keyboard pane of the status bar from the keyboard component.
  void UpdateKeyboardIndicator();
  // The window's information window, made when the engine first shows text.
  CInfoWindowHost* InfoWindowHost() const { return infoHost_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct Command;
  void ReadLayout();
  void WriteLayout();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildFormatBar();
  void UpdateCommands();
  QAction* MakeAction(int commandId);
  void Run(int commandId);
  bool RunTextCommand(int commandId);
  bool RunWindowCommand(int commandId);
  void RestorePanesAfterSpeaking();
  bool IsWired(int commandId) const;
  void PlaceOnScreen();
  bool IsShellCommandWired(int commandId) const;
  void UpdateShellCommand(QAction* action, int commandId);
  void RunShellCommand(int commandId);
  void ShowFindDialog(bool replace);
  void FindNext();
  void ShowAbout();
  // Files and keyboards (proofing_commands.cpp).
  void TranslateFiles();
  void EditKeyboardSettings();
  void ShowPreview(CEditorView* view);
  CEditorView* ActiveEditorView() const;
  QMenu* MakeContextMenu(CEditorView* view);
  void ConnectShell();
  QPrinter& Printer();
  void UpdateRecentFileMenu();
  void OpenRecentFile(int index);

  CMainSplitter* splitter_ = nullptr;
  SentenceDocument* document_ = nullptr;
  class DocFrame;
  class DocDialogs;
  // Declared in this order so that the document goes before its adapter and
  // its links to the window.
  std::unique_ptr<DocFrame> docFrame_;
  std::unique_ptr<CSettingsDialogs> settingsDialogs_;
  std::unique_ptr<CInfoWindowHost> infoHost_;
  std::unique_ptr<DocDialogs> docDialogs_;
  std::unique_ptr<TrnDocSentenceDocument> docAdapter_;
  std::unique_ptr<CTrnDoc> trnDoc_;
  std::function<bool(const QString&)> openFileQuery_;
  std::function<void(const QString&)> fileOpener_;
  std::function<void(int)> skinSet_;
  std::function<int()> skinCurrent_;
  std::vector<QAction*> commands_;
  std::vector<bool> available_;
  QToolBar* toolBar_ = nullptr;
  CFormatBar* formatBar_ = nullptr;
  CLockIndicators* locks_ = nullptr;
  QPointer<CEditorView> formatTarget_;
  QLabel* indicators_[3] = {nullptr, nullptr, nullptr};
  ScreenLayout layout_;
  bool onTop_ = false;
  CClipboardWatch clipboard_{CClipboardWatch::Options{}};
  PrinterChooser choosePrinter_;
  DialogRunner runDialog_;
  CFindReplaceDlg* findDialog_ = nullptr;
  std::unique_ptr<RepeatClock> clock_;
  bool buttonHeld_ = false;
  int repeatCount_ = 0;
  bool commandsOn_ = true;
  QMetaObject::Connection focusWatch_;
  QMetaObject::Connection formatWatch_;
  QMetaObject::Connection clipboardWatch_;
  QMetaObject::Connection targetWatch_;
  QMetaObject::Connection sourceWatch_;
  bool sourceEmpty_ = true;
  QMetaObject::Connection selectionWatch_;
  bool sourceSelected_ = false;
  QMetaObject::Connection activationWatch_;
  std::unique_ptr<QPrinter> printer_;
  RecentFileList recent_;
  std::vector<QAction*> recentActions_;
  QAction* recentSeparator_ = nullptr;
};
