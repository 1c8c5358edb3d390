/*
 * Builds the main window with its title, icon, central document area and menus. Each menu item
 * goes through AddCommand, which records the action together with whether it may be used at all;
 * CommandAction finds actions by id and EnableCommands switches them together.
 */
#include "app/frame/main_frame.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>

#include "app/frame/document_area.h"
#include "app/ui/qt_text.h"
#include "foundation/settings_paths.h"
#include "foundation/string_table.h"

namespace {

constexpr int kStrProgramTitle = 57344;
constexpr int kStrUntitled = 57345;

// Menu titles and item texts.
constexpr int kStrMenuFile = 64000;
constexpr int kStrMenuNew = 64001;
constexpr int kStrMenuOpen = 64002;
constexpr int kStrMenuSave = 64003;
constexpr int kStrMenuExit = 64004;
constexpr int kStrMenuHelp = 64010;
constexpr int kStrMenuHelpTopics = 64011;
constexpr int kStrMenuAbout = 64012;

constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP = 57670;
constexpr int ID_APP_ABOUT = 57664;

QString Text(int id) { return FromCodePage(LoadResourceString(id)); }

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), document_(new DocumentArea(this)) {
  setObjectName(QStringLiteral("mainFrame"));
  setWindowTitle(FrameTitle(QString()));
  // The file name is appended directly, so the folder has to end with a separator.
  const QString icon = QString::fromLocal8Bit((GetProgramDataFolder() + "zylan32.png").c_str());
  setWindowIcon(QIcon(icon));
  setCentralWidget(document_);
  BuildMenus();
  resize(640, 480);
}

QString CMainFrame::FrameTitle(const QString& documentName) {
  // An empty name, as at start-up, shows the untitled text instead.
  const QString name = documentName.isEmpty() ? Text(kStrUntitled) : documentName;
  return name + QStringLiteral(" - ") + Text(kStrProgramTitle);
}

void CMainFrame::BuildMenus() {
  // The commands whose windows and documents come later stay greyed out
  // until they exist.
  QMenu* file = menuBar()->addMenu(Text(kStrMenuFile));
  AddCommand(file, ID_FILE_NEW, kStrMenuNew, false);
  AddCommand(file, ID_FILE_OPEN, kStrMenuOpen, false);
  AddCommand(file, ID_FILE_SAVE, kStrMenuSave, false);
  file->addSeparator();
  QAction* exit = AddCommand(file, ID_APP_EXIT, kStrMenuExit, true);
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* help = menuBar()->addMenu(Text(kStrMenuHelp));
  AddCommand(help, ID_HELP, kStrMenuHelpTopics, false);
  help->addSeparator();
  AddCommand(help, ID_APP_ABOUT, kStrMenuAbout, false);
}

QAction* CMainFrame::AddCommand(QMenu* menu, int commandId, int textId, bool available) {
  QAction* action = menu->addAction(Text(textId));
  action->setData(commandId);
  action->setEnabled(available);
  // commands_ and available_ are parallel lists and must grow together, because EnableCommands
  // reads both by the same index.
  commands_.push_back(action);
  available_.push_back(available);
  return action;
}

QAction* CMainFrame::CommandAction(int commandId) const {
  for (QAction* action : commands_)
    if (action->data().toInt() == commandId) return action;
  // An id that no menu item carries gives null, so callers must check.
  return nullptr;
}

// Answers false as long as no query is set.
bool CMainFrame::ShowsFile(const QString& path) const { return openFileQuery_ && openFileQuery_(path); }

void CMainFrame::BringToFront() {
  // Restores only a minimized window; calling showNormal() every time would shrink a maximized
  // one.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void CMainFrame::EnableCommands(bool enable) {
  // Enabling never wakes a command added as unavailable: after a disable and an enable, Exit works
  // again while Open stays grey.
  for (size_t i = 0; i < commands_.size(); ++i) commands_[i]->setEnabled(enable && available_[i]);
}
