#pragma once

#include <deque>
#include <string>
#include <vector>

#include "1-platform/ui/notifier.h"

// A notifier for tests: installed for its lifetime, it records every message
// and answers with the queued answers, then with the first button.
class RecordingNotifier : public Notifier {
 public:
  RecordingNotifier() : previous_(SetNotifier(this)) {}
  ~RecordingNotifier() override { SetNotifier(previous_); }
  RecordingNotifier(const RecordingNotifier&) = delete;
  RecordingNotifier& operator=(const RecordingNotifier&) = delete;

  MessageResult ShowMessageBox(const MessageRequest& request) override {
    messages.push_back(request);
    if (!answers.empty()) {
      const MessageResult answer = answers.front();
      answers.pop_front();
      return answer;
    }
    const bool yesNo =
        request.buttons == MessageButtons::kYesNo || request.buttons == MessageButtons::kYesNoCancel;
    return yesNo ? MessageResult::kYes : MessageResult::kOk;
  }

  // Text of the last message; empty when none came.
  std::string LastText() const { return messages.empty() ? std::string() : messages.back().text; }

  std::vector<MessageRequest> messages;
  std::deque<MessageResult> answers;

 private:
  Notifier* previous_;
};
