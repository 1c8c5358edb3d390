#pragma once

#include <string>

// How the core shows a message to the user and gets the answer. The front
// implements it with a message box; tests use tests/support/recording_notifier.h.
// Texts are in the program's code page (1250).

enum class MessageButtons { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class MessageIcon { kNone, kInformation, kWarning, kError, kQuestion };
// The button the user chose; the values are those of the classic message box.
enum class MessageResult { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

struct MessageRequest {
  std::string text;
  MessageButtons buttons = MessageButtons::kOk;
  MessageIcon icon = MessageIcon::kNone;
};

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Shows the message and waits for the answer. Called on the
  // user-interface thread only.
  virtual MessageResult ShowMessageBox(const MessageRequest& request) = 0;
};

// The answer of a box confirmed with Enter: its first button.
MessageResult FirstButton(MessageButtons buttons);

// The notifier the core talks to. Until the front installs its own, messages
// go to standard error and get the first button as answer.
Notifier& CurrentNotifier();
// Installs a notifier (null: back to the default); returns the one before.
// The caller keeps ownership and must keep it alive while installed.
Notifier* SetNotifier(Notifier* notifier);
