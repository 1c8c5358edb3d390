// The main window's shell commands: printing and its preview, find and
// replace, help and About, the document's options, automatic translation of
// copied text and the keyboard pane of the status bar.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "7-front/app/dialogs/about_dlg.h"
#include "7-front/app/dialogs/settings_dialogs.h"
#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/main_frame.h"
#include "7-front/app/frame/mid_view.h"
#include "7-front/app/frame/shell_commands.h"
#include "7-front/app/help/help_viewer.h"
#include "7-front/app/startup/zyl_app.h"
#include "7-front/qt_kit/info_dlg.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"
#include "7-front/workspace/richedit/find_replace_dlg.h"

namespace {

// Without an application object the letter is 'A', so the guide lookup in IsShellCommandWired has
// a letter to work with in either case.
char GuideLetter() {
  const CZylApp* app = CZylApp::Get();
  return app != nullptr ? app->LoadedTableLetter() : 'A';
}

// The document's commands that carry a check mark.
bool IsDocumentToggle(int commandId) {
  // UpdateShellCommand makes an option action checkable only when this returns true; the
  // document's other option commands stay plain menu entries.
  return commandId == ID_WRAP || commandId == ID_AUTO_INSERT || CDocToggles::Find(commandId) != nullptr;
}

}  // namespace

// Has to run before SetDialogRunner, which uses settingsDialogs_ without testing it. The context
// menu maker is set on the class, not on one editor, and it captures this frame, so each editor
// view that asks for a menu gets one built by MakeContextMenu.
void CMainFrame::ConnectShell() {
  settingsDialogs_ = std::make_unique<CSettingsDialogs>(this);
  infoHost_ = std::make_unique<CInfoWindowHost>(this);
  CEditorView::SetContextMenuMaker([this](CEditorView* view) { return MakeContextMenu(view); });
  activationWatch_ = connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    const bool active = state == Qt::ApplicationActive;
    // The emulation types for this program only while it is in front.
    EnableKeyboardEmulation(active ? 1 : 0);
    // The clipboard watch gets the same active state as the emulation, and the indicator is
    // redrawn last so that it is read after both have been switched.
    clipboard_.SetApplicationActive(active);
    UpdateKeyboardIndicator();
  });
  clipboard_.FrameCreated();
}

// The runner is copied into runDialog_ first and only then moved on to the settings dialogs. In
// the opposite order runDialog_ would be assigned from a moved-from function.
void CMainFrame::SetDialogRunner(DialogRunner runner) {
  runDialog_ = runner;
  settingsDialogs_->SetRunner(std::move(runner));
}

// Tells whether RunShellCommand is the place for a command. A new frame command needs a case here,
// in IsShellCommandWired and in RunShellCommand; without one it falls through to the document's
// option commands. The default asks the class, so the answer does not depend on a document being
// open.
bool CMainFrame::IsShellCommand(int commandId) {
  switch (commandId) {
    case ID_APP_ABOUT:
    case ID_HELP:
    case ID_CONTEXT_HELP:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_PRINTER_SETUP:
    case ID_PRINT_SOURCE:
    case ID_PRINT_TARGET:
    case ID_EDIT_FIND:
    case ID_EDIT_REPEAT:
    case ID_EDIT_REPLACE:
    case ID_WATCH_CLIPBOARD:
    case ID_WATCH_CLEAR_TARGET:
    case ID_WATCH_TRANSLATE:
    case ID_WATCH_COPY_BACK:
    case ID_TRANSLATE_FILE:
    case ID_KEYBOARD_SETTINGS: return true;
    default: return CTrnDoc::IsOptionCommand(commandId);
  }
}

// Tells whether a command can be used right now, as opposed to IsShellCommand, which only tells
// whose it is. The answer changes with the keyboard object, the guide file, the document and the
// clipboard watch, so it has to be asked again after any of them changes.
bool CMainFrame::IsShellCommandWired(int commandId) const {
  switch (commandId) {
    case ID_APP_ABOUT:
    case ID_PRINTER_SETUP:
    case ID_PRINT_SOURCE:
    case ID_PRINT_TARGET:
    case ID_WATCH_CLIPBOARD:
    case ID_TRANSLATE_FILE: return true;
    case ID_KEYBOARD_SETTINGS: return g_pKbd != nullptr;
    case ID_HELP:
    case ID_CONTEXT_HELP: return !CHelpViewer::GuideFile(GuideLetter()).empty();
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_EDIT_FIND:
    case ID_EDIT_REPEAT:
    // Printing and searching stay enabled without a document, because ActiveEditorView then still
    // finds an editor. With a document, the document decides.
    case ID_EDIT_REPLACE: return !trnDoc_ || trnDoc_->IsEditCommandEnabled();
    case ID_WATCH_CLEAR_TARGET: return clipboard_.ClearTargetEnabled();
    case ID_WATCH_TRANSLATE: return clipboard_.TranslateEnabled();
    case ID_WATCH_COPY_BACK: return clipboard_.CopyBackEnabled();
    // Option commands need a document to hold the option, so without one they are disabled.
    default: return trnDoc_ && trnDoc_->IsOptionCommandEnabled(commandId);
  }
}

void CMainFrame::UpdateShellCommand(QAction* action, int commandId) {
  bool checkable = true;
  bool checked = false;
  switch (commandId) {
    case ID_WATCH_CLIPBOARD:
      // UpdateMenu runs before Watching is read, so the check mark shows the state that holds
      // after it.
      clipboard_.UpdateMenu();
      checked = clipboard_.Watching();
      break;
    case ID_WATCH_CLEAR_TARGET: checked = clipboard_.ClearTargetChecked(); break;
    case ID_WATCH_TRANSLATE: checked = clipboard_.TranslateChecked(); break;
    case ID_WATCH_COPY_BACK: checked = clipboard_.CopyBackChecked(); break;
    default:
      checkable = IsDocumentToggle(commandId);
      // Without a document a toggle stays checkable but shows no mark.
      checked = checkable && trnDoc_ && trnDoc_->IsOptionChecked(commandId);
      break;
  }
  // Checkable is set first because a QAction reports no check mark while it is not checkable.
  // setChecked emits toggled but not triggered, so this refresh does not set off a handler
  // connected to triggered.
  action->setCheckable(checkable);
  if (checkable) action->setChecked(checked);
}

void CMainFrame::RunShellCommand(int commandId) {
  switch (commandId) {
    case ID_APP_ABOUT: ShowAbout(); return;
    case ID_HELP: CHelpViewer::ShowTopic(); return;
    case ID_CONTEXT_HELP: {
      // The topic of the pane with the focus.
      QWidget* focus = QApplication::focusWidget();
      // With the focus outside the three panes the topic stays empty, and ShowTopic is still
      // called with it.
      const QString topic = focus == splitter_->Source()   ? QStringLiteral("source")
                            : focus == splitter_->Target() ? QStringLiteral("target")
                            : focus == MidView()           ? QStringLiteral("sentence")
                                                           : QString();
      CHelpViewer::ShowTopic(topic);
      return;
    }
    case ID_FILE_PRINT: PrintPane(ActiveEditorView(), true); return;
    case ID_FILE_PRINT_DIRECT: PrintPane(ActiveEditorView(), false); return;
    case ID_FILE_PRINT_PREVIEW: ShowPreview(ActiveEditorView()); return;
    case ID_PRINTER_SETUP: {
      // The dialog edits the frame's one shared printer, so the page settings chosen here apply to
      // later prints and previews. It lives on the stack, so a runner must be finished with it
      // when it returns.
      QPageSetupDialog dialog(&Printer(), this);
      if (runDialog_) runDialog_(dialog);
      else dialog.exec();
      return;
    }
    case ID_PRINT_SOURCE:
    case ID_PRINT_TARGET: {
      // These are pane rows, 0 for the source and 2 for the target. They are not the numbers of
      // GetActivePane, where ActiveEditorView takes 1 as the source and 2 as the target.
      const int row = commandId == ID_PRINT_SOURCE ? 0 : 2;
      ActivatePane(row);
      PrintPane(row == 0 ? static_cast<CEditorView*>(splitter_->Source()) : splitter_->Target(), true);
      return;
    }
    case ID_EDIT_FIND: ShowFindDialog(false); return;
    case ID_EDIT_REPLACE: ShowFindDialog(true); return;
    case ID_EDIT_REPEAT: FindNext(); return;
    case ID_WATCH_CLIPBOARD: clipboard_.ToggleWatching(); return;
    case ID_WATCH_CLEAR_TARGET: clipboard_.ToggleClearTarget(); return;
    case ID_WATCH_TRANSLATE: clipboard_.ToggleTranslate(); return;
    case ID_WATCH_COPY_BACK: clipboard_.ToggleCopyBack(); return;
    case ID_TRANSLATE_FILE: TranslateFiles(); return;
    case ID_KEYBOARD_SETTINGS: EditKeyboardSettings(); return;
    default:
      if (trnDoc_) trnDoc_->OnCommand(commandId);
      // The middle view is repainted after these three commands whatever their outcome, since
      // nothing here reports whether a setting really changed.
      if (commandId == ID_FONTS || commandId == ID_COLORS || commandId == ID_TRANSLATION_OPTIONS)
        MidView()->update();
      return;
  }
}

// The document's active pane decides first. With no document, or with a pane number other than 1
// or 2, the editor that last had the focus is used, and the source editor if there is none.
// Printing, preview and search all choose their editor through this order.
CEditorView* CMainFrame::ActiveEditorView() const {
  if (trnDoc_ && trnDoc_->GetActivePane() == 2) return splitter_->Target();
  if (trnDoc_ && trnDoc_->GetActivePane() == 1) return splitter_->Source();
  return formatTarget_ ? formatTarget_.data() : splitter_->Source();
}

// The printer is created on first use and then kept, so a printer chosen once stays chosen for the
// next job. Full page is set on each call because a dialog may have changed it since the last one.
QPrinter& CMainFrame::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setFullPage(true);
  return *printer_;
}

// A choosePrinter_ function takes the place of the print dialog, and it is asked even when
// withDialog is false. The result is false for a null view, a refused choice or a PrintTo result
// of zero or less.
bool CMainFrame::PrintPane(CEditorView* view, bool withDialog) {
  if (view == nullptr) return false;
  QPrinter& printer = Printer();
  if (choosePrinter_) {
    if (!choosePrinter_(printer, this)) return false;
  } else if (withDialog) {
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  // The dialog ran after Printer() had set full page, so it is set again before the pages are laid
  // out.
  printer.setFullPage(true);
  return view->PrintTo(printer, false) > 0;
}

// Prints without any dialog. An empty name keeps the current printer; a given name stays set on
// the shared printer for later jobs. choosePrinter_ runs after the name is set and can still
// change or refuse it, so validity is tested last.
bool CMainFrame::PrintPaneTo(CEditorView* view, const QString& printerName) {
  if (view == nullptr) return false;
  QPrinter& printer = Printer();
  if (!printerName.isEmpty()) printer.setPrinterName(printerName);
  if (choosePrinter_ && !choosePrinter_(printer, this)) return false;
  if (!printer.isValid()) return false;
  return view->PrintTo(printer, false) > 0;
}

void CMainFrame::ShowPreview(CEditorView* view) {
  if (view == nullptr) return;
  QPrintPreviewDialog preview(&Printer(), this);
  preview.setObjectName(QStringLiteral("printPreview"));
  // The preview emits this signal whenever it needs its pages again, for instance after a change
  // of orientation, so PrintTo can run several times. The view is held as a plain pointer and must
  // outlive the preview.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [view](QPrinter* printer) {
    printer->setFullPage(true);
    view->PrintTo(*printer, true);
  });
  if (runDialog_) runDialog_(preview);
  else preview.exec();
}

void CMainFrame::ShowFindDialog(bool replace) {
  // A dialog is built either for find or for replace, so asking for the other kind discards the
  // open one. deleteLater leaves it alive until control is back in the event loop.
  if (findDialog_ != nullptr && findDialog_->IsReplace() != replace) {
    findDialog_->close();
    findDialog_->deleteLater();
    findDialog_ = nullptr;
  }
  // The dialog receives a function instead of a view, so it can look up the active pane anew when
  // the user moves between panes while it is open.
  if (findDialog_ == nullptr) findDialog_ = new CFindReplaceDlg(replace, [this] { return ActiveEditorView(); }, this);
  const CEditorView* view = ActiveEditorView();
  const QString selected = view != nullptr ? view->textCursor().selectedText() : QString();
  // selectedText marks paragraph breaks with U+2029. A selection within one paragraph becomes the
  // search text; one that spans two paragraphs is passed over in favour of the last search. With
  // neither, the dialog is not prefilled.
  if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator)) findDialog_->Prefill(selected);
  else if (CEditorView::LastFind() != nullptr) findDialog_->Prefill(CEditorView::LastFind()->what);
  findDialog_->show();
  findDialog_->raise();
  findDialog_->activateWindow();
}

// Repeats the last search without a dialog. That search belongs to the class, so one started in
// the source pane can be repeated in the target pane. With no earlier search, or an empty search
// text, the find dialog opens.
void CMainFrame::FindNext() {
  CEditorView* view = ActiveEditorView();
  if (view != nullptr && CEditorView::LastFind() != nullptr && !CEditorView::LastFind()->what.isEmpty())
    view->FindText(*CEditorView::LastFind());
  else
    ShowFindDialog(false);
}

void CMainFrame::ShowAbout() {
  CAboutDlg about(this);
  if (runDialog_) runDialog_(about);
  else about.exec();
}

QMenu* CMainFrame::MakeContextMenu(CEditorView* view) {
  // The menu's commands act on the pane it was opened in.
  view->setFocus(Qt::MouseFocusReason);
  // Comes after the focus change, so the enabled states are worked out for the pane that was
  // clicked.
  UpdateCommands();
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("paneMenu"));
  // Zero stands for a separator. A number for which CommandAction has no action is left out.
  const int commands[] = {57643, 0, 57635, 57634, 57637, 0, ID_SELECT_ALL_ACTIVE, ID_EDIT_FIND, 0,
                          ID_TRANSLATE_SENTENCE, ID_TRANSLATE_ALL, 0, ID_FONTS};
  for (int command : commands) {
    if (command == 0) menu->addSeparator();
    else if (QAction* action = CommandAction(command)) menu->addAction(action);
  }
  return menu;
}

// Carries out the steps the clipboard watch decides on. It is told whether the window is active
// and whether this program owns the clipboard, so it can tell the program's own copies from those
// of others. Without a document nothing is done, whatever the steps say.
void CMainFrame::ClipboardChanged() {
  const CClipboardWatch::Steps steps =
      clipboard_.OnClipboardChanged(isActiveWindow(), QGuiApplication::clipboard()->ownsClipboard());
  if (!steps.take || !trnDoc_) return;
  // The window comes up to show what it does with the copied text.
  if (!onTop_ || isMinimized()) {
    if (isMinimized()) showNormal();
    show();
    raise();
  }
  // The source pane is made active before the text is taken in. The target is then cleared before
  // translating, since clearing it afterwards would erase the new translation, and copying back
  // comes last because it needs the finished target.
  Run(ID_PANE_SOURCE);
  trnDoc_->OnNewFromClipboard();
  if (steps.clearTarget) trnDoc_->ClearTarget();
  if (steps.translate) trnDoc_->OnTranslateAll();
  if (steps.copyBack) {
    // Copying the target changes the clipboard again. The started and done calls enclose that
    // change, so the watch can tell it from a fresh copy by the user.
    clipboard_.CopyBackStarted();
    trnDoc_->CopyTargetToClipboard();
    clipboard_.CopyBackDone();
  }
  UpdateLineIndicator(true);
  UpdateLineIndicator(false);
}

void CMainFrame::UpdateKeyboardIndicator() {
  if (indicators_[2] == nullptr) return;
  // Without a keyboard object the text is built from false, 0 and false, so the pane is still
  // given a text.
  const KeyboardSettings* settings = g_pKbd != nullptr ? &g_pKbd->Settings() : nullptr;
  indicators_[2]->setText(KeyboardIndicatorText(settings != nullptr, settings ? settings->type : 0,
                                                settings != nullptr && settings->system != 0));
}
