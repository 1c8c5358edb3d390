/*
 * Turns a request in the program's own enums into a modal QMessageBox, and the button pressed back
 * into a MessageResult. Callers get the class through the factory as the abstract service, so Qt's
 * button codes stay inside Show().
 */
#include "7-front/qt_kit/message_box_service.h"

#include <QMessageBox>

namespace {

class ModalMessageBoxService : public MessageBoxService {
 public:
  // Returns only once the box is answered. exec() runs an event loop of its own, so timers and
  // painting go on meanwhile and the caller's code can be entered again.
  MessageResult Show(QWidget* parent, const QString& caption, const QString& text, MessageButtons buttons,
                     MessageIcon icon) override {
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(Icon(icon));
    switch (buttons) {
      case MessageButtons::kOk:
        box.setStandardButtons(QMessageBox::Ok);
        break;
      case MessageButtons::kOkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
      case MessageButtons::kYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
      case MessageButtons::kYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Ok has no case here and becomes kOk in the default branch. Esc in a box with a Cancel button
    // is reported by Qt as Cancel, so dismissing an OK/Cancel box that way gives kCancel, not kOk.
    switch (box.exec()) {
      case QMessageBox::Cancel:
        return MessageResult::kCancel;
      case QMessageBox::Yes:
        return MessageResult::kYes;
      case QMessageBox::No:
        return MessageResult::kNo;
      default:
        // A box closed without a button: OK, No, or Cancel where it has one.
        return buttons == MessageButtons::kOk || buttons == MessageButtons::kOkCancel ? MessageResult::kOk
               : buttons == MessageButtons::kYesNoCancel                              ? MessageResult::kCancel
                                                                                      : MessageResult::kNo;
    }
  }

 private:
  // kNone leaves the switch and gets NoIcon. Having no default label lets a compiler warn when a
  // new icon kind is left out.
  static QMessageBox::Icon Icon(MessageIcon icon) {
    switch (icon) {
      case MessageIcon::kInformation:
        return QMessageBox::Information;
      case MessageIcon::kWarning:
        return QMessageBox::Warning;
      case MessageIcon::kError:
        return QMessageBox::Critical;
      case MessageIcon::kQuestion:
        return QMessageBox::Question;
      case MessageIcon::kNone:
        break;
    }
    return QMessageBox::NoIcon;
  }
};

}  // namespace

// Each call makes a new object, owned by the caller; it holds no state between boxes.
std::unique_ptr<MessageBoxService> CreateModalMessageBoxService() {
  return std::make_unique<ModalMessageBoxService>();
}
