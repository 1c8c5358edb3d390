#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// The colours of the dictionary columns, from section string 31 of the
// profile (string 61231 selected background, 61232 selected text, 61255
// odd rows, 61256 even rows), each "r,g,b"; a missing or bad value gives
// the system's highlight colours and white.
struct DicColumnColors {
  QColor selectedBack;
  QColor selectedText;
  QColor oddBack;
  QColor evenBack;
  QColor text;
  bool typeColorWhenSelected = false;  // "CHECKTYPE": a selected row keeps its TYPE colour
};
DicColumnColors ReadDicColumnColors(const QPalette& palette);

// Draws one cell of a dictionary column the way the window's owner-drawn
// list boxes did: the row's background by selection and parity, the text
// three pixels in, clipped to the cell, in the row's TYPE colour when it
// has one.
class CDicRowDelegate : public QStyledItemDelegate {
 public:
  explicit CDicRowDelegate(QObject* parent = nullptr);

  void SetColors(const DicColumnColors& colors) { colors_ = colors; }
  const DicColumnColors& Colors() const { return colors_; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  DicColumnColors colors_;
};
