#include "7-front/app/dialogs/fonts_dlg.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/document/settings_fonts.h"

namespace {

constexpr int kStrTitle = 64330;

// "English EN": the name without its code.
QString ShownName(const std::string& name) {
  const size_t blank = name.rfind(' ');
  const bool coded = blank != std::string::npos && name.size() - blank == 3;
  return FromCodePage(coded ? name.substr(0, blank) : name);
}

}  // namespace

bool CFontsDlg::ChooseWithFontDialog(QFont& font, QWidget* parent) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, font, parent, QString(), QFontDialog::DontUseNativeDialog);
  if (ok) font = chosen;
  return ok;
}

CFontsDlg::CFontsDlg(const CFontList& fonts, FontChooser chooser, QWidget* parent)
    : CCSDialog(QStringLiteral("fonts"), parent), fonts_(fonts), chooser_(std::move(chooser)),
      list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("fontsDialog"));
  setWindowTitle(ResourceText(kStrTitle));
  for (const CFontDef& def : fonts_.Defs()) list_->addItem(ShownName(def.name));
  LayOutChangeableList(list_, [this] { ChangeSelected(); });
}

void CFontsDlg::ChangeSelected() {
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(fonts_.Defs().size()) || !chooser_) return;
  FontRecord& record = fonts_.Defs()[static_cast<size_t>(row)].font;
  QFont font = FontFromRecord(record);
  if (!chooser_(font, this)) return;
  record = RecordFromFont(font, record.charSet);
  (row == 0 ? firstChanged_ : otherChanged_) = true;
}
