#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One option of the command line as the program keeps it.
struct s_Arg {
  std::string text;       // without its leading '-'
  uint16_t consumed = 0;  // taken by a reader
  uint16_t isOption = 1;
};

// The program's command line: a file to open, the interface-language
// option -l<letter> (or -L), -t for a plain-text first document, -p FILE to
// print a file on the default printer and -pt FILE PRINTER [DRIVER PORT] on
// a printer named, and the embedding switches, which this program refuses.
// Options start with '-'; an argument starting with '/' is a path. After
// "--" every argument is a file name.
class CEditorCommandLineInfo {
 public:
  enum class ShellCommand { kFileNew, kFileOpen, kFilePrint, kFilePrintTo };

  // Parses the arguments (without the program name).
  void Parse(const std::vector<std::string>& args);
  void ParseParam(const std::string& param, bool isOption, bool isLast);

  // The first kept option starting with letters[0] or letters[1]: out gets
  // its text without that letter, the option is marked consumed when mark
  // is set; 1, or 0 when there is none.
  int FindOption(const char* letters, std::string& out, bool mark);

  std::vector<s_Arg> m_args;
  int m_bPlainText = 0;  // -t
  std::string m_strFileName;
  // -pt: the printer and, as the arguments after it give them, its driver
  // and port (kept, not needed here).
  std::string m_strPrinterName, m_strDriverName, m_strPortName;
  ShellCommand m_nShellCommand = ShellCommand::kFileNew;
  bool m_bRunEmbedded = false;   // -Embedding
  bool m_bRunAutomated = false;  // -Automation
  bool m_bUnregister = false;    // -Unregister, -Unregserver
};
