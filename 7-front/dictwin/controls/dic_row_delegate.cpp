/*
 * Reads colour settings from the profile and paints single table cells with them. The colours are
 * read once, when the delegate is built, and stay in use until SetColors replaces them. For each
 * cell the selection state and row number pick the background, while the model's answers for
 * ForegroundRole and FontRole supply the text colour and font.
 */
#include "7-front/dictwin/controls/dic_row_delegate.h"

#include <QPainter>

#include "2-foundation/ini_profile.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrSectionColors = 31;
constexpr int kStrSectionTranslation = 32;

QColor ProfileColor(int keyId, const QColor& fallback) {
  const std::string text = Profile().GetProfileString(LoadResourceString(kStrSectionColors), LoadResourceString(keyId));
  ColorRef colour = 0;
  if (text.empty() || !ParseRgb(text, colour)) return fallback;
  // The low byte of the value is red, the next green, the third blue: 0xE6FFFF gives red 255,
  // green 255, blue 230.
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

DicColumnColors ReadDicColumnColors(const QPalette& palette) {
  DicColumnColors colors;
  colors.selectedBack = ProfileColor(61231, palette.color(QPalette::Highlight));
  colors.selectedText = ProfileColor(61232, palette.color(QPalette::HighlightedText));
  colors.oddBack = ProfileColor(61255, Qt::white);
  colors.evenBack = ProfileColor(61256, Qt::white);
  colors.text = palette.color(QPalette::WindowText);
  colors.typeColorWhenSelected =
      Profile().GetProfileInt(LoadResourceString(kStrSectionTranslation), "CHECKTYPE", 0) != 0;
  return colors;
}

CDicRowDelegate::CDicRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {
  colors_ = ReadDicColumnColors(QPalette());
}

void CDicRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const QVariant typeColor = index.data(Qt::ForegroundRole);
  // Rows count from 0, so the topmost entry gets evenBack and the second one oddBack.
  QColor back = (index.row() % 2) != 0 ? colors_.oddBack : colors_.evenBack;
  QColor text = colors_.text;
  if (selected) {
    back = colors_.selectedBack;
    // A row without a TYPE colour falls back to selectedText even when typeColorWhenSelected is
    // on.
    text = colors_.typeColorWhenSelected && typeColor.isValid() ? typeColor.value<QColor>() : colors_.selectedText;
  } else if (typeColor.isValid()) {
    text = typeColor.value<QColor>();
  }
  // The view uses one painter for many cells; without the save and restore this cell's clip, font
  // and pen would carry over to the next.
  painter->save();
  painter->fillRect(option.rect, back);
  painter->setClipRect(option.rect);
  const QVariant font = index.data(Qt::FontRole);
  if (font.isValid()) painter->setFont(font.value<QFont>());
  painter->setPen(text);
  const QRect textRect = option.rect.adjusted(3, 0, 0, 0);
  painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data().toString());
  painter->restore();
}
