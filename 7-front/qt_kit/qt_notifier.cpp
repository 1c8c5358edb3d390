/*
 * Sends each request either to the waiting list or straight to the box service; setting a window
 * empties the list.
 */
#include "7-front/qt_kit/qt_notifier.h"

#include "7-front/qt_kit/message_box_service.h"
#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrQtNotifierProgramTitle = 57344;

}  // namespace

MessageResult QtNotifier::ShowMessageBox(const MessageRequest& request) {
  if (!windowKnown_ && request.buttons == MessageButtons::kOk) {
    // The caller gets kOk at once, before the user has seen the text.
    waiting_.push_back(request);
    return MessageResult::kOk;
  }
  return Show(request);
}

void QtNotifier::SetWindow(QWidget* window) {
  window_ = window;
  windowKnown_ = window != nullptr;
  if (!windowKnown_) return;
  // The list is emptied before the first box opens, so a SetWindow() call made while a box is up
  // cannot show a message twice.
  std::vector<MessageRequest> waiting;
  waiting.swap(waiting_);
  for (const MessageRequest& request : waiting) Show(request);
}

MessageResult QtNotifier::Show(const MessageRequest& request) {
  return boxes_.Show(window_.data(), FromCodePage(LoadResourceString(kStrQtNotifierProgramTitle)),
                     FromCodePage(request.text), request.buttons, request.icon);
}
