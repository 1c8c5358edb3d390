#pragma once

#include <QStyledItemDelegate>
#include <functional>
#include <memory>
#include <vector>

#include "7-front/app/dialogs/help_dialog.h"
#include "2-foundation/string_helpers.h"

class QListWidget;

// The list of named colours: a swatch, then the name.
class CColorListBox : public QStyledItemDelegate {
 public:
  // The item's colour is kept under this role.
  static constexpr int kColorRole = Qt::UserRole + 1;
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class CViewColorSettings;
class CTypeColors;

// A list of named colours and Change, which lets the user choose the
// selected one's colour: the seven display colours of the sentence view.
// The entry-type colours (CColorsDlgType) are edited the same way.
class CColorsDlg : public CCSDialog {
 public:
  // Asks for a colour, starting with the one given; true on OK.
  using ColorChooser = std::function<bool(ColorRef& colour, QWidget* parent)>;
  static bool ChooseWithColorDialog(ColorRef& colour, QWidget* parent);

  CColorsDlg(const CViewColorSettings& colors, ColorChooser chooser, QWidget* parent);

  void ChangeSelected();
  QListWidget* List() const { return list_; }
  const std::vector<ColorRef>& Colors() const { return colors_; }
  bool Changed() const { return changed_; }

 protected:
  CColorsDlg(const QString& title, const std::vector<QString>& names, std::vector<ColorRef> colors,
             ColorChooser chooser, QWidget* parent);

 private:
  void Fill();

  std::vector<QString> names_;
  std::vector<ColorRef> colors_;
  ColorChooser chooser_;
  QListWidget* list_;
  bool changed_ = false;
};

// One colour per entry type; the list shows the types that have a name.
class CColorsDlgType : public CColorsDlg {
 public:
  CColorsDlgType(const CTypeColors& colors, ColorChooser chooser, QWidget* parent);
  // The list's colours written back to their types.
  void ApplyTo(CTypeColors& colors) const;
  // Which type each row of the list is.
  const std::vector<int>& TypeIndexes() const { return typeIndexes_; }

 private:
  std::vector<int> typeIndexes_;
};
