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

// A list of named colours and Change, which lets the user choose the
// selected one's colour. The display colours and the entry-type colours
// are both edited this way.
class CColorListDlg : public CCSDialog {
 public:
  // Asks for a colour, starting with the one given; true on OK.
  using ColorChooser = std::function<bool(ColorRef& colour, QWidget* parent)>;
  static bool ChooseWithColorDialog(ColorRef& colour, QWidget* parent);

  CColorListDlg(const QString& title, const QString& helpTopic, const std::vector<QString>& names,
                std::vector<ColorRef> colors, ColorChooser chooser, QWidget* parent);

  void ChangeSelected();
  QListWidget* List() const { return list_; }
  const std::vector<ColorRef>& Colors() const { return colors_; }
  bool Changed() const { return changed_; }

 private:
  void Fill();

  std::vector<QString> names_;
  std::vector<ColorRef> colors_;
  ColorChooser chooser_;
  QListWidget* list_;
  bool changed_ = false;
};

class CViewColorSettings;
class CTypeColors;

// The seven display colours of the sentence view.
std::unique_ptr<CColorListDlg> MakeColorsDlg(const CViewColorSettings& colors, CColorListDlg::ColorChooser chooser,
                                             QWidget* parent);
// One colour per entry type; the list shows the types that have a name,
// and TypeIndexes tells which type each row is.
std::unique_ptr<CColorListDlg> MakeColorsDlgType(const CTypeColors& colors, CColorListDlg::ColorChooser chooser,
                                                 QWidget* parent, std::vector<int>& typeIndexes);
