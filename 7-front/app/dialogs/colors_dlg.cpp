/*
 * Shows named colours in a list and lets the user change them one at a time. The dialog edits its
 * own copy of the colours: Fill writes names and colours into list items, CColorListBox paints
 * them from there, and ChangeSelected passes the selected colour to the chooser and refills the
 * list. Names and colours are matched by row, so both must be in the same order. The entry-type
 * dialog lists only named types and therefore also keeps the type behind each row, which ApplyTo
 * uses to write the colours back.
 */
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
  // The view uses the same painter for other items, so the brush and pen set here are restored at
  // the end.
  painter->save();
  painter->fillRect(option.rect, selected ? palette.color(QPalette::Highlight) : QColor(Qt::white));
  // The swatch: two pixels in at the top and bottom, twice as wide as high.
  QRect swatch = option.rect.adjusted(2, 2, 0, -2);
  // A row of four pixels or less has no height left after the inset; the swatch then takes the
  // full row height.
  if (swatch.height() <= 0) swatch = option.rect;
  // A row 20 pixels high gives a swatch 16 high and 32 wide.
  swatch.setWidth(2 * swatch.height());
  const QVariant colour = index.data(kColorRole);
  painter->setBrush(colour.isValid() ? ColorFromRef(colour.toUInt()) : QColor(Qt::white));
  painter->setPen(Qt::black);
  painter->drawRect(swatch);
  painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::WindowText));
  // The text starts three pixels after the swatch's last column: in a row starting at 0, a swatch
  // from 2 to 33 puts the text at 36.
  const QRect text = option.rect.adjusted(swatch.right() + 3 - option.rect.left(), 0, 0, 0);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
  painter->restore();
}

bool CColorsDlg::ChooseWithColorDialog(ColorRef& colour, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(ColorFromRef(colour), parent);
  // Cancelling gives an invalid colour; the caller's colour then stays as it was.
  if (!chosen.isValid()) return false;
  colour = RefFromColor(chosen);
  return true;
}

CColorsDlg::CColorsDlg(const QString& title, const std::vector<QString>& names, std::vector<ColorRef> colors,
                       ColorChooser chooser, QWidget* parent)
    : CCSDialog(QStringLiteral("colors"), parent), names_(names), colors_(std::move(colors)),
      chooser_(std::move(chooser)), list_(new QListWidget(this)) {
  setWindowTitle(title);
  // The list does not take ownership of its delegate; making the list its parent gets it deleted.
  list_->setItemDelegate(new CColorListBox(list_));
  Fill();
  LayOutChangeableList(list_, [this] { ChangeSelected(); });
}

void CColorsDlg::Fill() {
  list_->clear();
  // Stops at the shorter of the two lists, so each item has both a name and a colour.
  for (size_t i = 0; i < names_.size() && i < colors_.size(); ++i) {
    auto* item = new QListWidgetItem(names_[i], list_);
    item->setData(CColorListBox::kColorRole, static_cast<uint>(colors_[i]));
  }
}

void CColorsDlg::ChangeSelected() {
  const int row = list_->currentRow();
  // The current row is -1 when nothing is selected.
  if (row < 0 || row >= static_cast<int>(colors_.size()) || !chooser_) return;
  // The chooser works on a copy, so a refusal leaves the stored colour alone. Acceptance marks the
  // dialog as changed even if the same colour was picked.
  ColorRef colour = colors_[static_cast<size_t>(row)];
  if (!chooser_(colour, this)) return;
  colors_[static_cast<size_t>(row)] = colour;
  changed_ = true;
  Fill();
  // Fill cleared the list and with it the selection, so the row is selected again.
  list_->setCurrentRow(row);
}

namespace {

std::vector<QString> DisplayColourNames() {
  std::vector<QString> names;
  for (int i = 0; i < CViewColorSettings::kCount; ++i) names.push_back(ResourceText(kStrFirstColorName + i));
  return names;
}

// The types that have a name, in their order.
std::vector<int> NamedTypes() {
  // If only types 0 and 2 have names, the list is {0, 2}: row 1 then stands for type 2.
  std::vector<int> types;
  for (int i = 0; i < CTypeColors::kCount; ++i)
    if (!LoadResourceString(CTypeColors::kFirstType + i).empty()) types.push_back(i);
  return types;
}

std::vector<QString> TypeNames(const std::vector<int>& types) {
  std::vector<QString> names;
  for (const int type : types) names.push_back(FromCodePage(LoadResourceString(CTypeColors::kFirstType + type)));
  return names;
}

std::vector<ColorRef> TypeColours(const CTypeColors& colors, const std::vector<int>& types) {
  std::vector<ColorRef> shown;
  for (const int type : types) shown.push_back(colors.Colors()[static_cast<size_t>(type)]);
  return shown;
}

}  // namespace

CColorsDlg::CColorsDlg(const CViewColorSettings& colors, ColorChooser chooser, QWidget* parent)
    : CColorsDlg(ResourceText(kStrColorsTitle), DisplayColourNames(),
                 std::vector<ColorRef>(colors.Colors().begin(), colors.Colors().end()), std::move(chooser), parent) {
  setObjectName(QStringLiteral("colorsDialog"));
}

// The base is built before typeIndexes_ exists, so NamedTypes is called anew for each use. The
// calls must agree, or names, colours and types would no longer match by row.
CColorsDlgType::CColorsDlgType(const CTypeColors& colors, ColorChooser chooser, QWidget* parent)
    : CColorsDlg(ResourceText(kStrTypeColorsTitle), TypeNames(NamedTypes()), TypeColours(colors, NamedTypes()),
                 std::move(chooser), parent),
      typeIndexes_(NamedTypes()) {
  setObjectName(QStringLiteral("typeColorsDialog"));
}

// Types without a name are not in the list and keep their colours. With type indexes {0, 2}, row 1
// is written to type 2 and type 1 is left alone.
void CColorsDlgType::ApplyTo(CTypeColors& colors) const {
  for (size_t row = 0; row < typeIndexes_.size() && row < Colors().size(); ++row)
    colors.Colors()[static_cast<size_t>(typeIndexes_[row])] = Colors()[row];
}
