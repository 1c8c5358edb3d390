#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "1-platform/ui/notifier.h"

class MessageBoxService;

// The core's messages as message boxes over the main window. A message
// with only an OK button that comes before the window exists waits and is
// shown once the window is set; a question cannot wait and is shown at
// once without a parent. Texts come in code page 1250; the caption is the
// program's title (string 57344). User-interface thread only.
class QtNotifier : public Notifier {
 public:
  explicit QtNotifier(MessageBoxService& boxes) : boxes_(boxes) {}

  MessageResult ShowMessageBox(const MessageRequest& request) override;

  // The window the boxes belong to; the messages that waited for it are
  // shown now, in the order they came. Null when the window goes.
  void SetWindow(QWidget* window);
  size_t WaitingCount() const { return waiting_.size(); }

 private:
  MessageResult Show(const MessageRequest& request);

  MessageBoxService& boxes_;
  QPointer<QWidget> window_;
  bool windowKnown_ = false;
  std::vector<MessageRequest> waiting_;
};
