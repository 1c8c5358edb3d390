#include "6-cli/stderr_notifier.h"

#include <cstdio>

#include "2-foundation/code_page.h"

MessageResult Utf8StderrNotifier::ShowMessageBox(const MessageRequest& request) {
  // The string tables' code page, in which the engine's messages come.
  if (said_.insert(request.text).second)
    std::fprintf(stderr, "%s%s\n", prefix_.c_str(), CodePageToUtf8(request.text, "CP1250").c_str());
  return FirstButton(request.buttons);
}
