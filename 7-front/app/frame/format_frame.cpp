// The main window's format bar: where it sits and which editor it serves.
#include <QApplication>
#include <QToolButton>

#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/format_bar.h"
#include "7-front/app/frame/main_frame.h"
#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/editors/trn_edit.h"

namespace {

constexpr int kStrFormatBarTitle = 35;

}  // namespace

CEditorView* CMainFrame::FormatTarget() const { return formatTarget_.data(); }

void CMainFrame::BuildFormatBar() {
  // Its own row under the main toolbar: both in one row do not fit a
  // window of the default width.
  addToolBarBreak(Qt::TopToolBarArea);
  formatBar_ = new CFormatBar(ResourceText(kStrFormatBarTitle), this);
  formatBar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  addToolBar(Qt::TopToolBarArea, formatBar_);

  CTrnEdit* editors[2] = {splitter_->Source(), splitter_->Target()};
  formatTarget_ = editors[0];
  formatBar_->SetEditorSource([this] { return FormatTarget(); });
  formatWatch_ = connect(qApp, &QApplication::focusChanged, formatBar_, [this, editors](QWidget*, QWidget* now) {
    if (now != editors[0] && now != editors[1]) return;
    formatTarget_ = static_cast<CEditorView*>(static_cast<CTrnEdit*>(now));
    formatBar_->UpdateFromSelection();
  });
  for (CTrnEdit* editor : editors) {
    auto follow = [this, editor] {
      if (formatTarget_.data() == static_cast<CEditorView*>(editor)) formatBar_->UpdateFromSelection();
    };
    connect(editor, &QTextEdit::cursorPositionChanged, formatBar_, follow);
    connect(editor, &QTextEdit::selectionChanged, formatBar_, follow);
  }

  // The View commands' check marks follow the bars however they are shown
  // or hidden (their own context menu too).
  for (QToolBar* bar : {toolBar_, static_cast<QToolBar*>(formatBar_)})
    connect(bar, &QToolBar::visibilityChanged, formatBar_, [this] { UpdateCommands(); });

  // The colour button itself drops the small colour menu under it; its
  // arrow opens the bar's full palette.
  auto* colours = new CColorMenu(this);
  colours->setObjectName(QStringLiteral("colourMenu"));
  QToolButton* button = formatBar_->ColourButton();
  connect(button, &QToolButton::clicked, colours, [colours, button] {
    colours->popup(button->mapToGlobal(button->rect().bottomLeft()));
  });
  connect(colours, &QMenu::triggered, formatBar_, [this](QAction* item) {
    formatBar_->ApplyColour(CColorMenu::GetColor(item->data().toInt()));
  });
}
