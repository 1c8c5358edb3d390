#pragma once

#include <set>
#include <string>
#include <utility>

#include "1-platform/ui/notifier.h"

// The engine's messages for a command of trntool: in UTF-8 on standard
// error, after the prefix, each answered with the box's first button. A
// message said before is not said again (a table gone bad would say it at
// every look-up).
class Utf8StderrNotifier : public Notifier {
 public:
  explicit Utf8StderrNotifier(std::string prefix = {}) : prefix_(std::move(prefix)) {}
  MessageResult ShowMessageBox(const MessageRequest& request) override;

 private:
  std::string prefix_;
  std::set<std::string> said_;
};
