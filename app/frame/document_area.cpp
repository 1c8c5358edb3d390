/*
 * Stacks the source, middle and target panes in a vertical splitter. The order in which they are
 * added fixes the row numbers used by the stretch factors, the sizes and the height getters.
 */
#include "app/frame/document_area.h"

#include <algorithm>

#include "app/frame/mid_view.h"
#include "workspace/editors/trn_edit.h"

CMainSplitter::CMainSplitter(int upperHeight, int middleHeight, QWidget* parent)
    : QSplitter(Qt::Vertical, parent),
      source_(new CSrcEdit(this)),
      middle_(new CMidView(this)),
      target_(new CDstEdit(this)) {
  source_->setObjectName(QStringLiteral("sourcePane"));
  target_->setObjectName(QStringLiteral("targetPane"));
  for (QWidget* pane :
       {static_cast<QWidget*>(source_), static_cast<QWidget*>(middle_), static_cast<QWidget*>(target_)}) {
    pane->setMinimumHeight(kMinimumRowHeight);
    addWidget(pane);
  }
  setChildrenCollapsible(false);
  // Rows 0 and 1 keep their heights as the window grows; the target row
  // takes the rest.
  setStretchFactor(0, 0);
  setStretchFactor(1, 0);
  setStretchFactor(2, 1);
  // Heights below the minimum are raised to it, so a passed height of 0 still gives a usable row.
  setSizes({std::max(kMinimumRowHeight, upperHeight), std::max(kMinimumRowHeight, middleHeight), 80});
}

int CMainSplitter::UpperHeight() const { return sizes().value(0); }
int CMainSplitter::MiddleHeight() const { return sizes().value(1); }
