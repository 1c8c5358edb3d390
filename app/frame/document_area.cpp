#include "app/frame/document_area.h"

#include <QFrame>

namespace {

constexpr int kRowHeight = 130;

QFrame* EmptyPane(const char* name, QPalette::ColorRole background, QWidget* parent) {
  auto* pane = new QFrame(parent);
  pane->setObjectName(QString::fromLatin1(name));
  pane->setFrameShape(QFrame::StyledPanel);
  pane->setAutoFillBackground(true);
  pane->setBackgroundRole(background);
  pane->setMinimumHeight(20);
  return pane;
}

}  // namespace

DocumentArea::DocumentArea(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
  addWidget(EmptyPane("sourcePane", QPalette::Base, this));
  addWidget(EmptyPane("middleView", QPalette::AlternateBase, this));
  addWidget(EmptyPane("targetPane", QPalette::Base, this));
  setChildrenCollapsible(false);
  setSizes({kRowHeight, kRowHeight, kRowHeight});
  setStretchFactor(0, 1);
  setStretchFactor(2, 1);
}
