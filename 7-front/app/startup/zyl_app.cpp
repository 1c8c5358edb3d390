/*
 * Brings the program up and takes it down in a fixed order. InitInstance parses the switches,
 * tries to pass the file to a running instance, and then sets up settings, language, keyboard and
 * options before it builds the main window, because the later steps read the settings. A print run
 * returns early with a result of its own and keeps the window hidden. ExitInstance writes the
 * options and releases the window and the keyboard; the destructor releases them too, for a run
 * that ended without it.
 */
#include "7-front/app/startup/zyl_app.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <cstdio>

#include <QFile>

#include "7-front/app/base/app_profile.h"
#include "7-front/app/base/interface_language.h"
#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/key_remap_filter.h"
#include "7-front/app/frame/main_frame.h"
#include "7-front/app/frame/system_layout_switcher.h"
#include "7-front/app/options/measure_units.h"
#include "3-services/speech_bridge/speech_bridge.h"
#include "7-front/app/splash/splash_wnd.h"
#include "7-front/app/startup/handover_channel.h"
#include "7-front/app/startup/handover_client.h"
#include "7-front/app/startup/handover_server.h"
#include "7-front/app/startup/settings_file.h"
#include "7-front/app/startup/start_flag.h"
#include "7-front/qt_kit/message_box_service.h"
#include "7-front/qt_kit/qt_event_pump.h"
#include "7-front/qt_kit/qt_notifier.h"
#include "7-front/qt_kit/qt_translations.h"
#include "7-front/qt_kit/visual_style.h"
#include "5-models/dictwin_model/find_array.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

CZylApp* g_pApp = nullptr;

constexpr int kStrZylAppSectionTranslation = 32;
constexpr char kOptions[] = "Options";
// Less than this much of a stored window on the screen, and it is ignored.
constexpr int kMinimumVisible = 10;

// Little-endian on disk, whatever the machine.
void PackRect(const StoredRect& rect, unsigned char out[16]) {
  // The edges go out in the order left, top, right, bottom. A left of 258 (0x0102) becomes the
  // bytes 02 01 00 00; the unsigned cast keeps the sign of a negative edge out of the shift.
  const int32_t values[4] = {rect.left, rect.top, rect.right, rect.bottom};
  for (int i = 0; i < 4; ++i)
    for (int b = 0; b < 4; ++b)
      out[4 * i + b] = static_cast<unsigned char>(static_cast<uint32_t>(values[i]) >> (8 * b));
}

// The reverse of PackRect: 02 01 00 00 gives 2 + 1 * 256 = 258.
StoredRect UnpackRect(const unsigned char in[16]) {
  int32_t values[4];
  for (int i = 0; i < 4; ++i) {
    uint32_t v = 0;
    for (int b = 0; b < 4; ++b) v |= static_cast<uint32_t>(in[4 * i + b]) << (8 * b);
    values[i] = static_cast<int32_t>(v);
  }
  return StoredRect{values[0], values[1], values[2], values[3]};
}

// Leaves rect untouched when the profile has no usable value, so the caller chooses the default.
bool ReadRect(const char* key, StoredRect& rect) {
  unsigned char bytes[16];
  if (!GetProfileBinary(Profile(), kOptions, key, bytes, sizeof bytes)) return false;
  rect = UnpackRect(bytes);
  return true;
}

void WriteRect(const char* key, const StoredRect& rect) {
  unsigned char bytes[16];
  PackRect(rect, bytes);
  WriteProfileBinary(Profile(), kOptions, key, bytes, sizeof bytes);
}

}  // namespace

CZylApp::CZylApp(MessageBoxService* boxes, std::unique_ptr<SpeechLibrary> speech)
    : m_nHandOverTimeoutMs(kHandOverTimeoutMs) {
  g_pApp = this;
  if (boxes == nullptr) {
    m_ownBoxes = CreateModalMessageBoxService();
    boxes = m_ownBoxes.get();
  }
  // Messages of the core wait from now on until the window exists.
  m_pNotifier = std::make_unique<QtNotifier>(*boxes);
  // The earlier notifier is kept so that the destructor can put it back.
  m_pPreviousNotifier = SetNotifier(m_pNotifier.get());
  m_pEventPump = std::make_unique<QtEventPump>();
  LoadSpeechLibraries(std::move(speech));
  // Indexed like m_typeOptions, by the result of DocTypeOptionsIndex and not by the raw document
  // type.
  static const int kDefaultWrap[kDocTypeOptionCount] = {2, 1, 2, 2, 2, 0};
  for (int i = 0; i < kDocTypeOptionCount; ++i) m_typeOptions[i].defaultWordWrap = kDefaultWrap[i];
}

CZylApp::~CZylApp() {
  // The hand-over callbacks use the main frame, so the server goes before it.
  m_pHandOver.reset();
  m_pMainFrame.reset();
  StopKeyboard();
  UnloadSpeechLibraries();
  // Must happen while m_pNotifier still exists: the members are destroyed after this body, and the
  // core would be left with a dangling pointer.
  SetNotifier(m_pPreviousNotifier);
  // Qt's English again for whatever outlives the program object.
  InstallQtTranslation('\0');
  // Another object may have taken the pointer over since; it then stays.
  if (g_pApp == this) g_pApp = nullptr;
}

CZylApp* CZylApp::Get() { return g_pApp; }

// Answers 0 both without the switch and for a letter that names no language; in either case no
// language is set here.
int CZylApp::GetCommandLineLanguage() {
  std::string letter;
  if (!m_cmdInfo.FindOption("lL", letter, true)) return 0;
  const int language = LanguageFromLetter(letter);
  if (language > 0) SetInterfaceLanguage(language);
  return language > 0 ? language : 0;
}

CZylApp::StartResult CZylApp::InitInstance(const std::vector<std::string>& args) {
  m_cmdInfo.Parse(args);
  // Refused before the settings file is looked for, so such a start leaves it as it was.
  if (m_cmdInfo.m_bRunEmbedded || m_cmdInfo.m_bRunAutomated || m_cmdInfo.m_bUnregister) {
    std::fprintf(stderr, "zylan32: embedding in other programs is not available on this system.\n");
    return StartResult::kRefused;
  }
  using ShellCommand = CEditorCommandLineInfo::ShellCommand;
  const bool print = m_cmdInfo.m_nShellCommand == ShellCommand::kFilePrint ||
                     m_cmdInfo.m_nShellCommand == ShellCommand::kFilePrintTo;
  // A file to print is printed here, whatever a running instance shows.
  if (!print && HandOverToRunningInstance(m_cmdInfo.m_strFileName, m_nHandOverTimeoutMs) == 1)
    return StartResult::kHandedOver;
  // A start that handed its file over has returned by now, so it does not touch the start flag
  // that the running instance wrote.
  GetCommandLineLanguage();

  // The settings file before anything reads a setting.
  Profile().SetPath(FindOrCreateUserSettings());
  ReadInterfaceLanguage();
  CQX_RootApp::InitInstance();
  // Qt's own texts (message-box buttons) in the language of the strings.
  InstallQtTranslation(LoadedTableLetter());
  StartKeyboard();
  LoadFrameOptions();
  LoadUnitAbbreviations();

  // Needs the settings path set above. The call reads what the previous run left and overwrites it
  // at once, so the answer is kept in a member.
  m_bPreviousRunUnclean = RecordProgramStart();
  // A look the program does not have falls back to the default.
  const int skin = AppProfileInt(LoadResourceString(kStrZylAppSectionTranslation), "SKIN", 2);
  // SetVisualStyle would only beep at a bad number, so it is replaced here: a stored 7 becomes 2,
  // which is then also written back.
  SetVisualStyle(skin >= 0 && skin <= 4 ? skin : 2);

  m_bStarted = 0;
  CreateMainFrame(!print);
  m_bStarted = 1;
  // A print run returns before the splash screen and the hand-over server, so other starts cannot
  // ask it for its file.
  if (print) return PrintFromCommandLine();
  if (m_wShowSplash) CSplashWnd::ShowSplashScreen(m_pMainFrame.get());

  // Created after the window, because both callbacks go through it.
  m_pHandOver = std::make_unique<HandOverServer>(
      [this](const QString& path) { return m_pMainFrame && m_pMainFrame->ShowsFile(path); },
      [this] {
        if (m_pMainFrame) m_pMainFrame->BringToFront();
      });
  // A failure here is not fatal: the program runs on, but other starts cannot reach it.
  m_pHandOver->Listen();
  return StartResult::kRun;
}

CZylApp::StartResult CZylApp::PrintFromCommandLine() {
  CMainFrame* frame = m_pMainFrame.get();
  if (m_printerChooser) frame->SetPrinterChooser(m_printerChooser);
  // The window stays hidden: the file opens into the source pane, is printed
  // and the program ends.
  // Printing needs no language pair: without one a document of its own
  // opens the file.
  if (frame->TrnDocument() == nullptr) frame->UseDocument(std::make_unique<CTrnDoc>());
  if (m_cmdInfo.m_strFileName.empty() ||
      !frame->OpenFile(QFile::decodeName(QByteArray::fromStdString(m_cmdInfo.m_strFileName))))
    return StartResult::kPrintFailed;
  const QString printer = QString::fromLocal8Bit(m_cmdInfo.m_strPrinterName.c_str());
  if (!frame->PrintPaneTo(frame->Document()->Source(), printer)) {
    std::fprintf(stderr, "zylan32: %s could not be printed.\n", m_cmdInfo.m_strFileName.c_str());
    return StartResult::kPrintFailed;
  }
  return StartResult::kPrinted;
}

// With show false the window stays hidden and the file of the command line is not opened here;
// PrintFromCommandLine does that itself.
void CZylApp::CreateMainFrame(bool show) {
  m_pMainFrame = std::make_unique<CMainFrame>();
  CMainFrame* frame = m_pMainFrame.get();
  m_pEventPump->SetCommandSwitch([frame](bool enable) { frame->EnableCommands(enable); });
  frame->SetSkinSwitch([this](int skin) { SetVisualStyle(skin); }, [this] { return m_nVisualStyle; });
  // Pronunciations of headwords are found in the grammar notes while the
  // word list still loads.
  InstallNotesLookup();
  frame->OpenDocument();
  // Right and bottom lie just outside the window, so the width is a plain difference: left 100 and
  // right 900 give 800. An empty rectangle leaves the placement to Qt. The geometry is set before
  // showMaximized, so that the window has a normal size to return to.
  if (!m_rectInitialFrame.IsEmpty())
    frame->setGeometry(m_rectInitialFrame.left, m_rectInitialFrame.top,
                       m_rectInitialFrame.right - m_rectInitialFrame.left,
                       m_rectInitialFrame.bottom - m_rectInitialFrame.top);
  if (!show) {
    // The print switches print without a window.
  } else if (m_bMaximized) {
    frame->showMaximized();
  } else {
    frame->show();
  }
  // What the core said before the window existed shows now.
  m_pNotifier->SetWindow(frame);
  frame->DeliverPendingMessages();
  // A file named on the command line opens into the source pane; the "t"
  // switch opens it as plain text.
  if (show && frame->TrnDocument() != nullptr && !m_cmdInfo.m_strFileName.empty()) {
    // The switch is on just around this one call, so files opened later are not forced to plain
    // text.
    frame->TrnDocument()->SetPlainTextSwitch(m_cmdInfo.m_bPlainText != 0);
    frame->OpenFile(QFile::decodeName(QByteArray::fromStdString(m_cmdInfo.m_strFileName)));
    frame->TrnDocument()->SetPlainTextSwitch(false);
  }
}

void CZylApp::StartKeyboard() {
  CreateKeyboardEmulation();
  m_pLayoutSwitcher = CreateSystemLayoutSwitcher();
  SetLayoutSwitcher(m_pLayoutSwitcher.get());
  LoadLanguageKeyboardLayouts();
  m_pKeyFilter = std::make_unique<KeyRemapFilter>();
  // Installed last, so that no key reaches the filter before the emulation and its layouts are
  // there.
  qApp->installEventFilter(m_pKeyFilter.get());
}

void CZylApp::StopKeyboard() {
  if (!m_pKeyFilter) return;  // not started, or stopped already
  // Deleting the filter also takes it off the application, so no key event passes through it while
  // the emulation is taken down.
  m_pKeyFilter.reset();
  // Saves the keyboard settings.
  DestroyKeyboardEmulation();
  // Unregisters the switcher just when it is still ours, and before it is deleted, so that no
  // pointer to a dead object stays registered.
  if (CurrentLayoutSwitcher() == m_pLayoutSwitcher.get()) SetLayoutSwitcher(nullptr);
  m_pLayoutSwitcher.reset();
}

// The hand-over server stops before the window its callbacks use is deleted, and the notifier lets
// go of that window first as well. StopKeyboard comes while the profile is still in use, since it
// saves settings.
int CZylApp::ExitInstance() {
  RecordCleanExit();
  m_pHandOver.reset();
  SaveFrameOptions();
  m_pNotifier->SetWindow(nullptr);
  m_pMainFrame.reset();
  StopKeyboard();
  return CQX_RootApp::ExitInstance();
}

// Answers a reference into m_typeOptions, so a caller's changes take effect in the application's
// own options.
CDocTypeOptions& CZylApp::GetTypeOptions(int docType) {
  return m_typeOptions[static_cast<size_t>(DocTypeOptionsIndex(docType))];
}

QByteArray& CZylApp::GetTypeBars(int docType, bool primary) {
  CDocTypeOptions& options = GetTypeOptions(docType);
  return primary ? options.primaryBars : options.auxiliaryBars;
}

int CZylApp::SetSplashFlag(int) {
  m_wShowSplash = 1;
  return 1;
}

void CZylApp::SetVisualStyle(int style) {
  if (style < 0 || style > 4) {
    QApplication::beep();
    return;
  }
  m_nVisualStyle = style;
  ApplyVisualLook(style);
  // Stored at once and not at exit, which is why SaveFrameOptions does not write the look.
  WriteAppProfileInt(LoadResourceString(kStrZylAppSectionTranslation), "SKIN", m_nVisualStyle);
}

void CZylApp::LoadFrameOptions() {
  m_defaultFont = QApplication::font();
  m_bWordSel = AppProfileInt(kOptions, "WordSel", 1);
  // Serves twice: as the default when no unit is stored, and as the fallback that ClampUnitIndex
  // is given.
  const int metric = QLocale::system().measurementSystem() == QLocale::MetricSystem ? 1 : 0;
  m_nUnitIndex = ClampUnitIndex(AppProfileInt(kOptions, "Units", metric), metric);
  m_bMaximized = AppProfileInt(kOptions, "MaximizedW", 0);

  m_rectInitialFrame = StoredRect{};
  StoredRect frame;
  if (ReadRect("FrameRect", frame) && !frame.IsEmpty()) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen != nullptr ? screen->virtualGeometry() : QRect();
    // The two-point QRect includes its last row and column, while the stored right and bottom do
    // not, hence the - 1: left 0 and right 800 cover columns 0 to 799.
    const QRect visible =
        desktop.intersected(QRect(QPoint(frame.left, frame.top), QPoint(frame.right - 1, frame.bottom - 1)));
    // On a desktop 1920 wide that starts at 0, a window stored at left 1915 shows 5 columns, fewer
    // than 10, so it is dropped. Without a screen the desktop is empty and the result is the same.
    // m_rectInitialFrame then stays empty, and CreateMainFrame sets no geometry.
    if (visible.width() >= kMinimumVisible && visible.height() >= kMinimumVisible) m_rectInitialFrame = frame;
  }
  StoredRect margins;
  m_rectPageMargin = ReadRect("PageMargin", margins) ? margins : StoredRect{1800, 1440, 1800, 1440};
  // Covers the indexes 0 to 4; the entry at index 5 keeps the value it had.
  for (int i = 0; i < 5; ++i) m_typeOptions[static_cast<size_t>(i)].wordWrap = 1;
}

void CZylApp::SaveFrameOptions() {
  WriteAppProfileInt(kOptions, "WordSel", m_bWordSel);
  WriteAppProfileInt(kOptions, "Units", m_nUnitIndex);
  WriteAppProfileInt(kOptions, "MaximizedW", m_bMaximized);
  WriteRect("FrameRect", m_rectInitialFrame);
  WriteRect("PageMargin", m_rectPageMargin);
}
