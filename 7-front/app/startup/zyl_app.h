#pragma once

#include <QByteArray>
#include <QFont>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "7-front/app/base/root_app.h"
#include "7-front/app/options/doc_type_options.h"
#include "7-front/app/startup/command_line.h"
#include "3-services/speech/speech_library.h"

class CMainFrame;
class HandOverServer;
class KeyRemapFilter;
class LayoutSwitcher;
class MessageBoxService;
class Notifier;
class QtEventPump;
class QtNotifier;
class QPrinter;
class QWidget;

// A rectangle as the settings file keeps it: four 32-bit ints.
struct StoredRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const StoredRect&) const = default;
};

// The application: starts the program (settings file, interface language,
// hand-over to a running instance, main window), keeps the application's
// options and ends it. Construct it after the QApplication; one at a time.
// User-interface thread only.
class CZylApp : public CQX_RootApp {
 public:
  enum class StartResult {
    kRun,         // the main window shows; run the event loop
    kHandedOver,  // a running instance shows the file; end with success
    kRefused,     // a switch this program does not offer; end with failure
    kPrinted,     // -p or -pt printed the file; end with success
    kPrintFailed, // the file could not be opened or printed; end with failure
  };

  // boxes: where messages are shown (null: modal message boxes); speech:
  // the speech library (null: none).
  explicit CZylApp(MessageBoxService* boxes = nullptr, std::unique_ptr<SpeechLibrary> speech = nullptr);
  ~CZylApp() override;

  // The application object, or null when none exists.
  static CZylApp* Get();

  // Start-up with the command-line arguments (without the program name);
  // it calls the base's string-table start-up itself.
  using CQX_RootApp::InitInstance;
  StartResult InitInstance(const std::vector<std::string>& args);
  // Shut-down: records the clean end and writes the options.
  int ExitInstance() override;

  CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
  CEditorCommandLineInfo& CommandLine() { return m_cmdInfo; }
  QtEventPump* EventPump() const { return m_pEventPump.get(); }

  CDocTypeOptions& GetTypeOptions(int docType);
  QByteArray& GetTypeBars(int docType, bool primary);

  // Any argument sets the splash flag; answers 1.
  int SetSplashFlag(int any);
  void OnSplashClosed() {}
  // Chooses the look 0..4 and stores it; another value only beeps.
  void SetVisualStyle(int style);

  void LoadFrameOptions();
  void SaveFrameOptions();

  // How the print switches reach a printer (tests print to a file); null:
  // the printer as named.
  void SetPrinterChooser(std::function<bool(QPrinter&, QWidget*)> chooser) { m_printerChooser = std::move(chooser); }

  // Settings path and time limit of the hand-over, for tests.
  void SetHandOverTimeout(int milliseconds) { m_nHandOverTimeoutMs = milliseconds; }

  uint16_t m_wShowSplash = 0;
  int m_nVisualStyle = 2;
  QFont m_defaultFont;
  StoredRect m_rectPageMargin{1800, 1440, 1800, 1440};
  StoredRect m_rectInitialFrame;
  int m_bMaximized = 0;
  int m_bStarted = 0;
  int m_bWordSel = 1;
  int m_nOpenFilter = 1;
  int m_nStartDocType = 4;
  std::array<CDocTypeOptions, kDocTypeOptionCount> m_typeOptions;
  uint16_t m_wDialogInPersonal = 1;
  int m_nUnitIndex = 0;
  bool m_bPreviousRunUnclean = false;

 private:
  int GetCommandLineLanguage();
  void CreateMainFrame(bool show);
  // The keyboard component, its key filter and the system's layout back end.
  void StartKeyboard();
  void StopKeyboard();
  StartResult PrintFromCommandLine();

  CEditorCommandLineInfo m_cmdInfo;
  std::unique_ptr<MessageBoxService> m_ownBoxes;
  std::unique_ptr<QtNotifier> m_pNotifier;
  Notifier* m_pPreviousNotifier = nullptr;
  std::unique_ptr<QtEventPump> m_pEventPump;
  std::unique_ptr<LayoutSwitcher> m_pLayoutSwitcher;
  std::unique_ptr<KeyRemapFilter> m_pKeyFilter;
  std::unique_ptr<CMainFrame> m_pMainFrame;
  std::unique_ptr<HandOverServer> m_pHandOver;
  int m_nHandOverTimeoutMs;
  std::function<bool(QPrinter&, QWidget*)> m_printerChooser;
};
