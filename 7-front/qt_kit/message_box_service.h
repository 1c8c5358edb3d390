#pragma once

#include <QString>
#include <memory>

#include "1-platform/ui/notifier.h"

class QWidget;

// Shows a message box and waits for the answer. The program uses modal
// message boxes; tests put a recording service in their place, so that no
// test ever opens a modal dialog.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual MessageResult Show(QWidget* parent, const QString& caption, const QString& text,
                             MessageButtons buttons, MessageIcon icon) = 0;
};

// The modal message box of the program.
std::unique_ptr<MessageBoxService> CreateModalMessageBoxService();
