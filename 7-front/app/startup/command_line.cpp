/*
 * Turns the argument list into the start-up request: what to do, with which file and which
 * printer. Parse sorts arguments into options and names, and ParseParam records each one. Options
 * starting with l are kept in m_args for FindOption to read later.
 */
#include "7-front/app/startup/command_line.h"

namespace {

// Folds only the letters A to Z, independent of the locale.
bool EqualsNoCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return i == a.size() && b[i] == '\0';
}

}  // namespace

void CEditorCommandLineInfo::Parse(const std::vector<std::string>& args) {
  bool filesOnly = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool isLast = i + 1 == args.size();
    if (!filesOnly && arg == "--") {
      filesOnly = true;
    } else if (!filesOnly && arg.size() > 1 && arg[0] == '-') {
      // A lone "-" fails the length test and is taken as a name, as is a second "--".
      ParseParam(arg.substr(1), true, isLast);
    } else {
      ParseParam(arg, false, isLast);
    }
  }
}

void CEditorCommandLineInfo::ParseParam(const std::string& param, bool isOption, bool /*isLast*/) {
  if (!isOption) {
    // The first file name counts; after -pt the printer, its driver and its
    // port follow it. Other names have no meaning here.
    if (m_strFileName.empty()) {
      m_strFileName = param;
      // Only the initial command is changed, so -p works both before and after the file name.
      if (m_nShellCommand == ShellCommand::kFileNew) m_nShellCommand = ShellCommand::kFileOpen;
    } else if (m_nShellCommand == ShellCommand::kFilePrintTo) {
      // Names fill the first empty field in turn: "-pt a.txt P D" sets printer P and driver D;
      // names beyond the port are dropped.
      std::string* next = m_strPrinterName.empty() ? &m_strPrinterName
                          : m_strDriverName.empty() ? &m_strDriverName
                          : m_strPortName.empty()   ? &m_strPortName
                                                    : nullptr;
      if (next != nullptr) *next = param;
    }
    return;
  }
  // Case matters here, unlike in the other options: -T has no effect.
  if (param == "t") {
    m_bPlainText = 1;
    return;
  }
  if (EqualsNoCase(param, "p")) {
    m_nShellCommand = ShellCommand::kFilePrint;
    return;
  }
  if (EqualsNoCase(param, "pt")) {
    m_nShellCommand = ShellCommand::kFilePrintTo;
    return;
  }
  if (param[0] == 'l' || param[0] == 'L') m_args.push_back(s_Arg{param, 0, 1});
  if (EqualsNoCase(param, "Embedding")) m_bRunEmbedded = true;
  if (EqualsNoCase(param, "Automation")) m_bRunAutomated = true;
  if (EqualsNoCase(param, "Unregister") || EqualsNoCase(param, "Unregserver")) m_bUnregister = true;
}

int CEditorCommandLineInfo::FindOption(const char* letters, std::string& out, bool mark) {
  for (s_Arg& arg : m_args) {
    if (!arg.isOption || arg.text.empty()) continue;
    // For the letters "lL", "-lD" gives "D". Consumed options are not skipped, so a repeated
    // search finds the same one.
    if (arg.text[0] == letters[0] || arg.text[0] == letters[1]) {
      out = arg.text.substr(1);
      if (mark) arg.consumed = 1;
      return 1;
    }
  }
  return 0;
}
