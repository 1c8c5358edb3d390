// The window program.
#include <QApplication>

#include "7-front/app/startup/quit_signals.h"
#include "7-front/app/startup/zyl_app.h"
#include "3-services/speech/espeak_speech_library.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zylan32"));
  QApplication::setDesktopFileName(QStringLiteral("zylan32"));

  // Qt has taken its own options out of the arguments by now.
  std::vector<std::string> args;
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toLocal8Bit().toStdString());

  // Before start-up, which already answers second starts: a session that
  // ends the program from then on must find the handler in place.
  QuitOnTerminationSignals();
  // Speech through espeak-ng where it is installed; off without it.
  CZylApp app(nullptr, CreateEspeakSpeechLibrary());
  switch (app.InitInstance(args)) {
    case CZylApp::StartResult::kHandedOver:
      return 0;
    case CZylApp::StartResult::kRefused:
      return 2;
    case CZylApp::StartResult::kPrinted:
      app.ExitInstance();
      return 0;
    case CZylApp::StartResult::kPrintFailed:
      app.ExitInstance();
      return 1;
    case CZylApp::StartResult::kRun:
      break;
  }
  const int status = QApplication::exec();
  app.ExitInstance();
  return status;
}
