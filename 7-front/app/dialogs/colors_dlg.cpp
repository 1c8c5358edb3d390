#include "7-front/app/dialogs/colors_dlg.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/document/settings_fonts.h"
#include "5-models/workspace_model/type_colors.h"
#include "5-models/workspace_model/view_colors.h"

namespace {

constexpr int kStrColorsTitle = 64332;
constexpr int kStrTypeColorsTitle = 64333;
constexpr int kStrFirstColorName = 64334;  // seven names of the display colours

}  // namespace

void CColorListBox::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& palette = option.palette;
  painter->save();
  painter->fillRect(option.rect, selected ? palette.color(QPalette::Highlight) : QColor(Qt::white));
  // The swatch: two pixels in at the top and bottom, twice as wide as high.
  QRect swatch = option.rect.adjusted(2, 2, 0, -2);
  if (swatch.height() <= 0) swatch = option.rect;
  swatch.setWidth(2 * swatch.height());
  const QVariant colour = index.data(kColorRole);
  painter->setBrush(colour.isValid() ? ColorFromRef(colour.toUInt()) : QColor(Qt::white));
  painter->setPen(Qt::black);
  painter->drawRect(swatch);
  painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::WindowText));
  const QRect text = option.rect.adjusted(swatch.right() + 3 - option.rect.left(), 0, 0, 0);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
  painter->restore();
}

bool CColorListDlg::ChooseWithColorDialog(ColorRef& colour, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(ColorFromRef(colour), parent);
  if (!chosen.isValid()) return false;
  colour = RefFromColor(chosen);
  return true;
}

CColorListDlg::CColorListDlg(const QString& title, const QString& helpTopic, const std::vector<QString>& names,
                             std::vector<ColorRef> colors, ColorChooser chooser, QWidget* parent)
    : CCSDialog(helpTopic, parent), names_(names), colors_(std::move(colors)), chooser_(std::move(chooser)),
      list_(new QListWidget(this)) {
  setWindowTitle(title);
  list_->setItemDelegate(new CColorListBox(list_));
  Fill();
  LayOutChangeableList(list_, [this] { ChangeSelected(); });
}

void CColorListDlg::Fill() {
  list_->clear();
  for (size_t i = 0; i < names_.size() && i < colors_.size(); ++i) {
    auto* item = new QListWidgetItem(names_[i], list_);
    item->setData(CColorListBox::kColorRole, static_cast<uint>(colors_[i]));
  }
}

void CColorListDlg::ChangeSelected() {
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(colors_.size()) || !chooser_) return;
  ColorRef colour = colors_[static_cast<size_t>(row)];
  if (!chooser_(colour, this)) return;
  colors_[static_cast<size_t>(row)] = colour;
  changed_ = true;
  Fill();
  list_->setCurrentRow(row);
}

std::unique_ptr<CColorListDlg> MakeColorsDlg(const CViewColorSettings& colors, CColorListDlg::ColorChooser chooser,
                                             QWidget* parent) {
  std::vector<QString> names;
  for (int i = 0; i < CViewColorSettings::kCount; ++i) names.push_back(ResourceText(kStrFirstColorName + i));
  auto dialog = std::make_unique<CColorListDlg>(
      ResourceText(kStrColorsTitle), QStringLiteral("colors"), names,
      std::vector<ColorRef>(colors.Colors().begin(), colors.Colors().end()), std::move(chooser), parent);
  dialog->setObjectName(QStringLiteral("colorsDialog"));
  return dialog;
}

std::unique_ptr<CColorListDlg> MakeColorsDlgType(const CTypeColors& colors, CColorListDlg::ColorChooser chooser,
                                                 QWidget* parent, std::vector<int>& typeIndexes) {
  std::vector<QString> names;
  std::vector<ColorRef> shown;
  typeIndexes.clear();
  for (int i = 0; i < CTypeColors::kCount; ++i) {
    const std::string name = LoadResourceString(CTypeColors::kFirstType + i);
    if (name.empty()) continue;
    names.push_back(FromCodePage(name));
    shown.push_back(colors.Colors()[static_cast<size_t>(i)]);
    typeIndexes.push_back(i);
  }
  auto dialog = std::make_unique<CColorListDlg>(ResourceText(kStrTypeColorsTitle), QStringLiteral("colors"),
                                                names, std::move(shown), std::move(chooser), parent);
  dialog->setObjectName(QStringLiteral("typeColorsDialog"));
  return dialog;
}
