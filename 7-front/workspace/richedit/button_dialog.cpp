/*
 * Shows a modal message box with freely named buttons and answers which one was pressed. AskButton
 * turns its texts into a request and hands it to the installed service; the built-in one
 * constructs the dialog, runs it and returns the value given to done(). That value is a button's
 * index or the cancel value, so the two share one number range with the failure code. The
 * constructor creates the widgets first and then places them by hand from font metrics.
 */
#include "7-front/workspace/richedit/button_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "2-foundation/code_page.h"
#include "2-foundation/string_table.h"

namespace {

// Dialog texts are 8-bit in code page 1250, whatever code page an editor pane uses.
QString ToQt(const std::string& text) {
  const std::string utf8 = CodePageToUtf8(text, "CP1250");
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

class ModalButtonDialogService : public ButtonDialogService {
 public:
  int Run(const ButtonDialogRequest& request, QWidget* parent) override {
    // Widgets need a QApplication; with no application object, or only a QCoreApplication, the
    // cast gives null and the failure is answered instead.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return kButtonDialogFailed;
    CButtonDialog dialog(request, parent);
    if (dialog.ButtonCount() != static_cast<int>(request.buttons.size())) return kButtonDialogFailed;
    return dialog.exec();
  }
};

ModalButtonDialogService g_modalService;
// Never null: SetButtonDialogService puts the built-in service back when it is given null.
ButtonDialogService* g_service = &g_modalService;

// One part for each line: "Yes\nNo" gives two buttons, a line feed at the end adds one with an
// empty label, and an empty text gives none.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

DialogText::DialogText(int resourceId) : text_(LoadResourceString(resourceId)) {}

ButtonDialogService* SetButtonDialogService(ButtonDialogService* service) {
  // The built-in service is reported as null, so a caller can pass the result back later to
  // restore what was there.
  ButtonDialogService* previous = g_service == &g_modalService ? nullptr : g_service;
  g_service = service ? service : &g_modalService;
  return previous;
}

CButtonDialog::CButtonDialog(const ButtonDialogRequest& request, QWidget* parent)
    : QDialog(parent), request_(request) {
  setWindowTitle(ToQt(request_.caption));
  // No help ids: no help button in the title bar.
  setWindowFlag(Qt::WindowContextHelpButtonHint, !request_.helpIds.empty());
  QFont font = QApplication::font();
  font.setPointSize(10);
  font.setWeight(QFont::Normal);
  setFont(font);
  icon_ = new QLabel(this);
  // SP_CustomBase stands for no icon here; it stays when the style's icon bits match none of the
  // cases.
  QStyle::StandardPixmap pixmap = QStyle::SP_CustomBase;
  // Only the icon bits count: style 0x34 gives 0x30, the warning icon.
  switch (request_.style & 0xF0) {
    case MB_ICONHAND: pixmap = QStyle::SP_MessageBoxCritical; break;
    case MB_ICONQUESTION: pixmap = QStyle::SP_MessageBoxQuestion; break;
    case MB_ICONEXCLAMATION: pixmap = QStyle::SP_MessageBoxWarning; break;
    case MB_ICONASTERISK: pixmap = QStyle::SP_MessageBoxInformation; break;
    default: break;
  }
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  if (pixmap != QStyle::SP_CustomBase) {
    icon_->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(iconSize, iconSize));
    hasIcon_ = true;
  }
  message_ = new QLabel(ToQt(request_.text), this);
  // Without this QLabel could take a message that looks like markup for rich text.
  message_->setTextFormat(Qt::PlainText);
  for (size_t i = 0; i < request_.buttons.size(); ++i) {
    auto* button = new QPushButton(ToQt(request_.buttons[i]), this);
    const int index = static_cast<int>(i);
    connect(button, &QPushButton::clicked, this, [this, index] { done(index); });
    // An auto-default button would become the default on getting the focus; with this off, the
    // default stays the one chosen below.
    button->setAutoDefault(false);
    buttons_.push_back(button);
  }
  if (request_.defaultButton >= 0 && request_.defaultButton < ButtonCount()) {
    buttons_[static_cast<size_t>(request_.defaultButton)]->setDefault(true);
    buttons_[static_cast<size_t>(request_.defaultButton)]->setFocus(Qt::OtherFocusReason);
  }
  Layout();
}

QPushButton* CButtonDialog::Button(int index) const {
  return index >= 0 && index < ButtonCount() ? buttons_[static_cast<size_t>(index)] : nullptr;
}

int CButtonDialog::MessageHeight() const { return message_->height(); }

// Places everything on a grid of g, half the icon size. The width is that of the message on one
// line, limited to 5/8 of the screen, but a long title or button row may push it past that limit.
void CButtonDialog::Layout() {
  const QFontMetrics metrics(font());
  const int g = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this) / 2;
  const int iconSize = 2 * g;
  const int pad = metrics.horizontalAdvance(QStringLiteral("   "));
  const int buttonHeight = metrics.height() * 14 / 8;
  // The row counts a gap on both outer sides as well as between the buttons, hence one gap more
  // than there are buttons.
  int row = g * (ButtonCount() + 1);
  for (QPushButton* button : buttons_) row += metrics.horizontalAdvance(button->text()) + 2 * pad;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->geometry().width() : 1024;
  const int oneLine = metrics.horizontalAdvance(message_->text());
  int width = std::min(oneLine + 3 * g + iconSize, screenWidth * 5 / 8);
  width = std::max({width, metrics.horizontalAdvance(windowTitle()) + 4 * g, row});
  // The icon keeps its place even without an icon.
  icon_->setGeometry(g, g, iconSize, iconSize);
  const int messageWidth = width - 3 * g - iconSize;
  int messageHeight = metrics.height();
  if (oneLine > messageWidth) {
    message_->setWordWrap(true);
    messageHeight = metrics.boundingRect(QRect(0, 0, messageWidth, 100000), Qt::TextWordWrap | Qt::TextExpandTabs,
                                         message_->text())
                        .height();
  }
  // A short message still takes the icon's height, which keeps the buttons below the icon.
  messageHeight = std::max(messageHeight, iconSize);
  message_->setGeometry(2 * g + iconSize, g, messageWidth, messageHeight);
  // The row's two outer gaps are taken out before centring: width 400, row 300 and g 16 give 66,
  // and the same 66 remains on the right.
  int left = (2 * g + width - row) / 2;
  const int top = 2 * g + messageHeight;
  for (QPushButton* button : buttons_) {
    const int w = metrics.horizontalAdvance(button->text()) + 2 * pad;
    button->setGeometry(left, top, w, buttonHeight);
    left += w + g;
  }
  setFixedSize(width, buttonHeight + 3 * g + messageHeight);
}

// QDialog::reject would end with 0, which is the first button's index, so the cancel value goes
// through done() instead. Closing the window comes here too.
void CButtonDialog::reject() {
  // Esc ends the dialog only when it has a value to answer.
  if (request_.cancelValue != -1) done(request_.cancelValue);
}

int CButtonDialog::AskButton(const DialogText& text, const DialogText& caption, const DialogText& buttons,
                             int style, int defaultButton, int cancelValue, const std::vector<unsigned>& helpIds,
                             QWidget* parent) {
  ButtonDialogRequest request;
  request.text = text.Text();
  request.caption = caption.Text();
  request.buttons = SplitLines(buttons.Text());
  request.style = style;
  request.defaultButton = defaultButton;
  request.cancelValue = cancelValue;
  request.helpIds = helpIds;
  if (request.buttons.empty()) return cancelValue == -1 ? 0 : cancelValue;
  const int answer = g_service->Run(request, parent);
  if (answer == kButtonDialogFailed) return cancelValue;
  return answer;
}
