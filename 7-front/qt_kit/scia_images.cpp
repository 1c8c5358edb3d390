/*
 * Grows one horizontal strip by painting it and each added bitmap into a new, wider image, and
 * finds an image again by summing the widths recorded before it.
 */
#include "7-front/qt_kit/scia_images.h"

#include <QPainter>
#include <numeric>

int CSciaImages::AddBitmap(const QImage& bitmap) {
  if (readOnly_ || bitmap.isNull()) return -1;
  const int oldWidth = strip_.isNull() ? 0 : strip_.width();
  // The first bitmap sets the height: a taller later one is clipped at the bottom, a shorter one
  // leaves transparent rows.
  const int height = strip_.isNull() ? bitmap.height() : strip_.height();
  QImage strip(oldWidth + bitmap.width(), height, QImage::Format_ARGB32_Premultiplied);
  if (strip.isNull()) return -1;
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  if (!strip_.isNull()) painter.drawImage(0, 0, strip_);
  painter.drawImage(oldWidth, 0, bitmap);
  painter.end();
  strip_ = strip;
  widths_.push_back(bitmap.width());
  modified_ = true;
  return GetCount() - 1;
}

QImage CSciaImages::Image(int index) const {
  if (index < 0 || index >= GetCount()) return QImage();
  // With widths 16, 24 and 16, index 2 starts at 16 + 24 = 40.
  const int left = std::accumulate(widths_.begin(), widths_.begin() + index, 0);
  return strip_.copy(left, 0, widths_[static_cast<size_t>(index)], strip_.height());
}
