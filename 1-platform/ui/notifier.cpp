#include "1-platform/ui/notifier.h"

#include <atomic>
#include <cstdio>

namespace {

// Without a front: the text goes to standard error, the answer is the
// first button, as a box confirmed with Enter would give.
class StderrNotifier : public Notifier {
 public:
  MessageResult ShowMessageBox(const MessageRequest& request) override {
    std::fprintf(stderr, "%s\n", request.text.c_str());
    return FirstButton(request.buttons);
  }
};

StderrNotifier g_stderrNotifier;
std::atomic<Notifier*> g_notifier{nullptr};

}  // namespace

MessageResult FirstButton(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::kYesNo:
    case MessageButtons::kYesNoCancel:
      return MessageResult::kYes;
    default:
      return MessageResult::kOk;
  }
}

Notifier& CurrentNotifier() {
  Notifier* notifier = g_notifier.load();
  return notifier ? *notifier : g_stderrNotifier;
}

Notifier* SetNotifier(Notifier* notifier) { return g_notifier.exchange(notifier); }
