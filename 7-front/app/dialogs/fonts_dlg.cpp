#include "7-front/app/dialogs/fonts_dlg.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <limits>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/document/settings_fonts.h"

namespace {

constexpr int kStrFontsTitle = 64330;

// "English EN": the name without its code.
QString ShownName(const std::string& name) {
  const size_t blank = name.rfind(' ');
  const bool coded = blank != std::string::npos && name.size() - blank == 3;
  return FromCodePage(coded ? name.substr(0, blank) : name);
}

}  // namespace

QFont CFontsDlg::WithStyleName(const QFont& font) {
  // The dialog finds a font's style by name; a plain font's generic name
  // ("Normal") matches none of a family whose upright style is "Book", and
  // the dialog then takes the family's first style, which may be oblique.
  // So the font is named by the family's own style of the same slant and
  // the nearest weight.
  const QString family = QFontInfo(font).family();
  QString best;
  int bestDistance = std::numeric_limits<int>::max();
  for (const QString& style : QFontDatabase::styles(family)) {
    // An oblique cut is slanted too, though the database calls only
    // italic ones so.
    const bool slanted = QFontDatabase::italic(family, style) ||
                         QFontDatabase::font(family, style, 10).style() != QFont::StyleNormal ||
                         style.contains(QLatin1String("Oblique")) || style.contains(QLatin1String("Italic"));
    if (slanted != font.italic()) continue;
    // A narrowed or widened cut is no better than the next weight.
    const bool cut = style.contains(QLatin1String("Condensed")) || style.contains(QLatin1String("Narrow")) ||
                     style.contains(QLatin1String("Expanded")) || style.contains(QLatin1String("Extended"));
    const int distance =
        std::abs(QFontDatabase::weight(family, style) - static_cast<int>(font.weight())) + (cut ? 1000 : 0);
    if (distance < bestDistance) {
      best = style;
      bestDistance = distance;
    }
  }
  QFont named = font;
  if (best.isEmpty()) return named;
  named.setFamily(family);
  named.setStyleName(best);
  return named;
}

void CFontsDlg::PrepareFontDialog(QFontDialog& dialog, const QFont& font) {
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setCurrentFont(WithStyleName(font));
}

bool CFontsDlg::ChooseWithFontDialog(QFont& font, QWidget* parent) {
  QFontDialog dialog(parent);
  PrepareFontDialog(dialog, font);
  if (dialog.exec() != QDialog::Accepted) return false;
  font = dialog.selectedFont();
  return true;
}

CFontsDlg::CFontsDlg(const CFontList& fonts, FontChooser chooser, QWidget* parent)
    : CCSDialog(QStringLiteral("fonts"), parent), fonts_(fonts), chooser_(std::move(chooser)),
      list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("fontsDialog"));
  setWindowTitle(ResourceText(kStrFontsTitle));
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
