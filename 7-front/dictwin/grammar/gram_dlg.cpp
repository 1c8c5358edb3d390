/*
 * Opens a resizable window around one CDrawWnd and remembers where it stood. The constructor hands
 * the view its fonts and then the results, and finally restores the stored placement. From then on
 * each move or resize writes the normal position and size to the profile, while the maximised
 * state is written when the dialog ends.
 */
#include "7-front/dictwin/grammar/gram_dlg.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrTitle = 10060;
constexpr const char* kGramSection = "Screen Layout 3";
constexpr int kMaxFontPixels = 14;

// QFontInfo gives the real pixel size even for a font set in points, so the limit holds for both:
// 20 becomes 14, 12 stays. The weight is replaced, so a bold font passed in still yields a normal
// one.
QFont ViewFont(QFont font, bool bold) {
  if (QFontInfo(font).pixelSize() > kMaxFontPixels) font.setPixelSize(kMaxFontPixels);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setStretch(QFont::AnyStretch);
  return font;
}

}  // namespace

CDrawWnd::Fonts GrammarFonts(const QFont& queryFont, const char* queryCodePage, const QFont& otherFont,
                             const char* otherCodePage) {
  CDrawWnd::Fonts fonts;
  // The order is fixed: CDrawWnd takes its headings from the first and third fonts.
  fonts.fonts = {ViewFont(queryFont, false), ViewFont(queryFont, true), ViewFont(otherFont, false),
                 ViewFont(otherFont, true)};
  fonts.queryCodePage = queryCodePage;
  fonts.otherCodePage = otherCodePage;
  return fonts;
}

CGramDlg::CGramDlg(CFindArrayAll* results, const QFont& queryFont, const char* queryCodePage, const QFont& otherFont,
                   const char* otherCodePage, IniProfile& profile, QWidget* parent)
    : QDialog(parent), profile_(profile) {
  setObjectName(QStringLiteral("156"));
  setWindowTitle(FromCodePage(LoadResourceString(kStrTitle)));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(15, 15, 15, 15);
  view_ = new CDrawWnd(this);
  layout->addWidget(view_);
  // Fonts come first, so the results are laid out with the right sizes.
  view_->SetFonts(GrammarFonts(queryFont, queryCodePage, otherFont, otherCodePage));
  view_->SetResults(results);
  PlaceOnScreen();
  view_->setFocus(Qt::OtherFocusReason);
}

void CGramDlg::PlaceOnScreen() {
  int x = profile_.GetProfileInt(kGramSection, "MainX3", 0);
  int y = profile_.GetProfileInt(kGramSection, "MainY3", 0);
  int width = profile_.GetProfileInt(kGramSection, "MainW3", 640);
  int height = profile_.GetProfileInt(kGramSection, "MainH3", 480);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // A place off the screen comes back onto it; a size larger than the
    // screen shrinks to it.
    const QRect whole = screen->geometry();
    // Only a start beyond the right or bottom edge is reset: 2000 on a screen 1920 wide becomes 0.
    if (x >= whole.width()) x = 0;
    if (y >= whole.height()) y = 0;
    width = std::min(width, whole.width());
    height = std::min(height, whole.height());
  }
  move(x, y);
  // The lower limits apply last, so a damaged or tiny stored size still gives a usable window.
  resize(std::max(width, 200), std::max(height, 150));
  // Done after the normal size is set, which is what the window returns to when restored.
  if (profile_.GetProfileInt(kGramSection, "Maximized3", 0) != 0) setWindowState(windowState() | Qt::WindowMaximized);
  // Until this is set SavePlacement writes nothing, so events during construction cannot overwrite
  // the stored values.
  placed_ = true;
}

// A maximised window is skipped too, which keeps the last normal rectangle in the profile.
void CGramDlg::SavePlacement() {
  // A minimised window reports a place off the screen: it is not kept.
  if (!placed_ || isMinimized() || isMaximized() || (x() < 0 && y() < 0)) return;
  profile_.WriteProfileInt(kGramSection, "MainX3", x());
  profile_.WriteProfileInt(kGramSection, "MainY3", y());
  profile_.WriteProfileInt(kGramSection, "MainW3", width());
  profile_.WriteProfileInt(kGramSection, "MainH3", height());
}

void CGramDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SavePlacement();
}

void CGramDlg::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  SavePlacement();
}

void CGramDlg::keyPressEvent(QKeyEvent* event) {
  // The view's keys work wherever the focus is in the window.
  if (view_->HandleKey(event->key(), event->modifiers())) return;
  // Keys the view refuses keep their usual meaning, such as Escape closing the dialog.
  QDialog::keyPressEvent(event);
}

void CGramDlg::done(int result) {
  profile_.WriteProfileInt(kGramSection, "Maximized3", isMaximized() ? 1 : 0);
  QDialog::done(result);
}
