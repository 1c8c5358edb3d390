/*
 * Shows read-only text in a window that remembers its place, and prints it. The constructor reads
 * the stored place and fits it to the screen through PlaceInfoWindow; the destructor writes the
 * current one back. CInfoWindowHost makes the dialog at the first text, reuses it for later ones
 * and deletes it in Close(). A user who closes the window only hides it, and the next text shows
 * it again.
 */
#include "7-front/qt_kit/info_dlg.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "5-models/app_model/info_placement.h"
#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"

namespace {

constexpr char kSection[] = "INFODLG";
constexpr int kStrTitle = 64395;
constexpr int kStrPrint = 64396;
constexpr int kStatusHeight = 22;

}  // namespace

CInfoDlg::CInfoDlg(QWidget* parent)
    : QDialog(parent), view_(new QPlainTextEdit(this)), status_(new QStatusBar(this)) {
  setObjectName(QStringLiteral("infoDialog"));
  setWindowTitle(FromCodePage(LoadResourceString(kStrTitle)));
  setModal(false);
  setSizeGripEnabled(true);
  setMinimumSize(100, 100);
  setMaximumSize(1600, 1024);
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Courier at 9 points, or the system's fixed font.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The families are tried in order. The argument list is built before the call, so font.family()
  // still names the system's fixed font.
  font.setFamilies({QStringLiteral("Courier"), font.family()});
  font.setPointSize(9);
  view_->setFont(font);
  auto* print = new QToolButton(status_);
  print->setText(FromCodePage(LoadResourceString(kStrPrint)));
  connect(print, &QToolButton::clicked, this, [this] { Print(); });
  status_->addPermanentWidget(print);
  status_->setMinimumHeight(kStatusHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_, 1);
  layout->addWidget(status_);

  const IniProfile& ini = Profile();
  // MAXX and MAXY hold a width and a height, not the far corner, matching what SavePlacement()
  // writes.
  InfoPlacement stored{ini.GetProfileInt(kSection, "POSX", 0), ini.GetProfileInt(kSection, "POSY", 0),
                       ini.GetProfileInt(kSection, "MAXX", 0), ini.GetProfileInt(kSection, "MAXY", 0)};
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The available area leaves out task bars and the like, the full one includes them. Without a
  // screen both are 640 by 480.
  const QRect work = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  const QRect full = screen != nullptr ? screen->geometry() : work;
  const InfoPlacement placed = PlaceInfoWindow(stored, work.width(), work.height(), full.width(), full.height());
  setGeometry(placed.x, placed.y, placed.width, placed.height);
}

// The place is saved when the object is destroyed, not when the window is hidden.
CInfoDlg::~CInfoDlg() { SavePlacement(); }

void CInfoDlg::SavePlacement() const {
  IniProfile& ini = Profile();
  // For a maximised window this is the place it would return to, so the screen-filling size is not
  // stored as the normal one.
  const QRect place = normalGeometry().isValid() ? normalGeometry() : geometry();
  ini.WriteProfileInt(kSection, "POSX", place.x());
  ini.WriteProfileInt(kSection, "POSY", place.y());
  ini.WriteProfileInt(kSection, "MAXX", place.width());
  ini.WriteProfileInt(kSection, "MAXY", place.height());
}

void CInfoDlg::SetText(const QString& text, int mode) {
  QString lines = text;
  // The pair must be replaced before the single CR. In the other order "a\r\nb" would become
  // "a\n\nb" and gain an empty line.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  mode_ = mode;
  // The colour is set for each text, so an ordinary text after a red one is black again.
  QPalette colours = view_->palette();
  colours.setColor(QPalette::Text, mode == 2 ? QColor(255, 0, 0) : QColor(0, 0, 0));
  view_->setPalette(colours);
  view_->setPlainText(lines);
}

QString CInfoDlg::Text() const { return view_->toPlainText(); }

void CInfoDlg::PrintTo(QPagedPaintDevice& device) const { view_->document()->print(&device); }

// A runner that has been set replaces the print dialog altogether. Otherwise a cancelled dialog
// prints nothing.
void CInfoDlg::Print() {
  if (print_) {
    print_(*this);
    return;
  }
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

CInfoWindowHost::~CInfoWindowHost() { Close(); }

void CInfoWindowHost::SetText(const std::string& text, int mode) {
  // The pointer also turns null when the parent deletes the dialog, so a new one is made then
  // instead of a dead one being used.
  if (!dialog_) dialog_ = new CInfoDlg(parent_);
  dialog_->show();
  dialog_->SetText(FromCodePage(text), mode);
}

// Deleting the dialog clears the QPointer, and deleting null does nothing, so Close() may be
// called repeatedly and again by the destructor.
void CInfoWindowHost::Close() { delete dialog_.data(); }
