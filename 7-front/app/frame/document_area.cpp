#include "7-front/app/frame/document_area.h"

#include <algorithm>

#include "7-front/app/frame/mid_view.h"
#include "7-front/workspace/editors/trn_edit.h"

CMainSplitter::CMainSplitter(int upperHeight, int middleHeight, QWidget* parent)
    : QSplitter(Qt::Vertical, parent),
      source_(new CSrcEdit(this)),
      middle_(new CMidView(this)),
      target_(new CDstEdit(this)) {
  source_->setObjectName(QStringLiteral("sourcePane"));
  target_->setObjectName(QStringLiteral("targetPane"));
  // Every row keeps room for two lines of text.
  const int minimum = std::max(kMinimumRowHeight, 2 * fontMetrics().lineSpacing() + 6);
  for (QWidget* pane :
       {static_cast<QWidget*>(source_), static_cast<QWidget*>(middle_), static_cast<QWidget*>(target_)}) {
    pane->setMinimumHeight(minimum);
    addWidget(pane);
  }
  setChildrenCollapsible(false);
  // The rows share what the window gains or loses.
  for (int row = 0; row < 3; ++row) setStretchFactor(row, 1);
  setSizes({std::max(kMinimumRowHeight, upperHeight), std::max(kMinimumRowHeight, middleHeight), 80});
}

int CMainSplitter::UpperHeight() const { return sizes().value(0); }
int CMainSplitter::MiddleHeight() const { return sizes().value(1); }
