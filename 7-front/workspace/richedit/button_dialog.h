#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

class QPushButton;

// A text of the button dialog: a string in the program's code page, or a
// string resource by number (numbers up to 65535).
class DialogText {
 public:
  DialogText(int resourceId);
  DialogText(const char* text) : text_(text ? text : "") {}
  DialogText(std::string text) : text_(std::move(text)) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Message-box styles whose icon bits choose the icon.
inline constexpr int MB_ICONHAND = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONASTERISK = 0x40;

struct ButtonDialogRequest {
  std::string text;
  std::string caption;
  std::vector<std::string> buttons;
  int style = 0;
  int defaultButton = 0;
  int cancelValue = -1;  // what Esc answers; -1: Esc does not end the dialog
  std::vector<unsigned> helpIds;
};

// Runs a button dialog and answers the chosen button's index, the cancel
// value for Esc, or kButtonDialogFailed when the dialog could not be made.
// The program's service opens the modal dialog; tests put their own in.
inline constexpr int kButtonDialogFailed = -2;
class ButtonDialogService {
 public:
  virtual ~ButtonDialogService() = default;
  virtual int Run(const ButtonDialogRequest& request, QWidget* parent) = 0;
};
// Installs a service (null: the modal dialog); returns the one before.
ButtonDialogService* SetButtonDialogService(ButtonDialogService* service);

// A message box with freely named buttons: the icon of the style, the
// message, and a centred row of buttons under it.
class CButtonDialog : public QDialog {
 public:
  CButtonDialog(const ButtonDialogRequest& request, QWidget* parent = nullptr);

  // The chosen button's index (0 for the first), or the cancel value when
  // Esc ended the dialog. Without button texts the cancel value (0 when it
  // is -1). A dialog that cannot be made answers the cancel value too, so
  // a failure never stands for one of the buttons; -1 when Esc has no
  // value.
  static int AskButton(const DialogText& text, const DialogText& caption, const DialogText& buttons, int style,
                       int defaultButton, int cancelValue, const std::vector<unsigned>& helpIds = {},
                       QWidget* parent = nullptr);

  QPushButton* Button(int index) const;
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  bool HasIcon() const { return hasIcon_; }
  int MessageHeight() const;

  void reject() override;

 private:
  void Layout();

  ButtonDialogRequest request_;
  std::vector<QPushButton*> buttons_;
  class QLabel* icon_ = nullptr;
  class QLabel* message_ = nullptr;
  bool hasIcon_ = false;
};
