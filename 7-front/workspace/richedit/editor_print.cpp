// Printing of the editors: the text laid out on the pages inside the page
// margins, with the margins drawn as dotted lines in the preview.
#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>

#include "7-front/workspace/richedit/editor_view.h"

namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

void CEditorView::SetPageMargins(int left, int top, int right, int bottom) {
  // The view prints closer to the edges than the application's margins.
  pageMargins_[0] = left / 2;
  pageMargins_[1] = top / 2;
  pageMargins_[2] = right / 2;
  pageMargins_[3] = bottom / 3;
}

int CEditorView::PrintTo(QPagedPaintDevice& device, bool guides) const {
  device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
  QPainter painter(&device);
  if (!painter.isActive()) return 0;
  const double dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
  const QRectF paper(0, 0, device.width(), device.height());
  QRectF body = paper.adjusted(pageMargins_[0] * dpiX / kTwipsPerInch, pageMargins_[1] * dpiY / kTwipsPerInch,
                               -pageMargins_[2] * dpiX / kTwipsPerInch, -pageMargins_[3] * dpiY / kTwipsPerInch);
  if (body.width() < 1 || body.height() < 1) body = paper;

  std::unique_ptr<QTextDocument> pages(document()->clone());
  // Laid out at the device's resolution, the screen's margins left out.
  pages->documentLayout()->setPaintDevice(&device);
  QTextFrameFormat frame = pages->rootFrame()->frameFormat();
  frame.setMargin(0);
  pages->rootFrame()->setFrameFormat(frame);
  pages->setPageSize(body.size());
  const int count = std::max(1, pages->pageCount());
  const QPen guide(palette().color(QPalette::Text), 0, Qt::DotLine);
  for (int page = 0; page < count; ++page) {
    if (page > 0) device.newPage();
    painter.save();
    painter.translate(body.left(), body.top() - page * body.height());
    pages->drawContents(&painter, QRectF(0, page * body.height(), body.width(), body.height()));
    painter.restore();
    if (guides) {
      painter.setPen(guide);
      painter.drawLine(QPointF(body.left(), paper.top()), QPointF(body.left(), paper.bottom()));
      painter.drawLine(QPointF(body.right(), paper.top()), QPointF(body.right(), paper.bottom()));
      painter.drawLine(QPointF(paper.left(), body.top()), QPointF(paper.right(), body.top()));
      painter.drawLine(QPointF(paper.left(), body.bottom()), QPointF(paper.right(), body.bottom()));
    }
  }
  return count;
}
