// Keeping the places of the window's bars between runs.
#include <QByteArray>
#include <QMenuBar>
#include <QToolBar>
#include <string>

#include "7-front/app/frame/format_bar.h"
#include "7-front/app/frame/main_frame.h"
#include "2-foundation/ini_profile.h"

namespace {

constexpr int kMenuBarId = 59398;
constexpr int kMainToolBarId = 59392;
constexpr int kLayoutVersion = 2;
// Bumped when the window's bars change, so an older layout is not forced
// onto new bars.
constexpr int kStateVersion = 1;
const char kToolsSection[] = "Tools";
const char kStateKey[] = "BarState";

// The side a bar is docked to, as stored.
constexpr int kAlignLeft = 0x1000;
constexpr int kAlignTop = 0x2000;
constexpr int kAlignRight = 0x4000;
constexpr int kAlignBottom = 0x8000;

int AlignmentOf(Qt::ToolBarArea area) {
  switch (area) {
    case Qt::LeftToolBarArea: return kAlignLeft;
    case Qt::RightToolBarArea: return kAlignRight;
    case Qt::BottomToolBarArea: return kAlignBottom;
    default: return kAlignTop;
  }
}

std::string SectionOf(int barId) { return "ToolBarPro_" + std::to_string(barId); }

void WriteRect(IniProfile& ini, const std::string& section, const std::string& name, const QRect& r) {
  ini.WriteProfileInt(section, name + "_left", r.left());
  ini.WriteProfileInt(section, name + "_top", r.top());
  ini.WriteProfileInt(section, name + "_right", r.right() + 1);
  ini.WriteProfileInt(section, name + "_bottom", r.bottom() + 1);
}

}  // namespace

void CMainFrame::SaveBarLayout() {
  IniProfile& ini = Profile();
  struct Bar {
    int id;
    QWidget* widget;
    QToolBar* toolBar;
  };
  const Bar bars[3] = {{kMenuBarId, menuBar(), nullptr},
                       {kMainToolBarId, toolBar_, toolBar_},
                       {ID_VIEW_FORMATBAR, formatBar_, formatBar_}};
  for (const Bar& bar : bars) {
    if (bar.widget == nullptr) continue;
    const std::string section = SectionOf(bar.id);
    const bool floating = bar.toolBar != nullptr && bar.toolBar->isFloating();
    const QRect place = bar.widget->geometry();
    WriteRect(ini, section, "RectRecentFloat", floating ? place : QRect());
    WriteRect(ini, section, "RectRecentDocked", floating ? QRect() : place);
    ini.WriteProfileInt(section, "RecentFrameAlignment",
                        AlignmentOf(bar.toolBar != nullptr ? toolBarArea(bar.toolBar) : Qt::TopToolBarArea));
    // Rows counted from the frame's edge: the n-th distinct top (or left
    // on the sides) among the bars of that side.
    int row = 0;
    if (bar.toolBar != nullptr && !floating) {
      const Qt::ToolBarArea area = toolBarArea(bar.toolBar);
      const bool across = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
      const int mine = across ? place.top() : place.left();
      for (QToolBar* other : {toolBar_, static_cast<QToolBar*>(formatBar_)}) {
        if (other == nullptr || other == bar.toolBar || other->isFloating() || toolBarArea(other) != area)
          continue;
        const int theirs = across ? other->geometry().top() : other->geometry().left();
        if (theirs < mine) ++row;
      }
    }
    ini.WriteProfileInt(section, "RecentRowIndex", row);
    ini.WriteProfileInt(section, "IsFloating", floating ? 1 : 0);
    ini.WriteProfileInt(section, "MRUWidth", place.width());
    ini.WriteProfileInt(section, "IsVisible", bar.widget->isHidden() ? 0 : 1);
    ini.WriteProfileInt(section, "Version", kLayoutVersion);
  }
  const QByteArray state = saveState(kStateVersion).toBase64();
  ini.WriteProfileString(kToolsSection, kStateKey, std::string(state.constData(), state.size()));
  ini.WriteProfileInt(kToolsSection, "Version", kLayoutVersion);
}

bool CMainFrame::RestoreBarLayout() {
  IniProfile& ini = Profile();
  if (ini.GetProfileInt(kToolsSection, "Version", 0) != kLayoutVersion) return false;
  const std::string stored = ini.GetProfileString(kToolsSection, kStateKey);
  const QByteArray state = QByteArray::fromBase64(QByteArray(stored.data(), static_cast<qsizetype>(stored.size())),
                                                  QByteArray::AbortOnBase64DecodingErrors);
  // A state Qt refuses changes nothing: the bars stay where they were built.
  const bool placed = !state.isEmpty() && restoreState(state, kStateVersion);
  // Each bar's own section decides whether it shows; the menu bar always
  // does. A bar whose section is gone goes back to the top edge, where the
  // window puts it, shown.
  for (QToolBar* bar : {toolBar_, static_cast<QToolBar*>(formatBar_)}) {
    if (bar == nullptr) continue;
    const std::string section = SectionOf(bar == toolBar_ ? kMainToolBarId : ID_VIEW_FORMATBAR);
    if (ini.GetProfileInt(section, "Version", 0) != kLayoutVersion) {
      if (placed) {
        removeToolBar(bar);
        if (bar == formatBar_) addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, bar);
        bar->show();
      }
      continue;
    }
    bar->setVisible(ini.GetProfileInt(section, "IsVisible", 1) != 0);
  }
  menuBar()->setVisible(true);
  UpdateCommands();
  return placed;
}
