/*
 * Carries pictures from images to entries of an image list. PictureFromImage() pairs a physical
 * size with a drawing function; AddPictureToImages() turns that size into pixels, lets the
 * function draw, swaps white for the button colour and appends the result.
 */
#include "7-front/qt_kit/picture_helpers.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "7-front/qt_kit/scia_images.h"

// At 96 dots per inch, 96 pixels come to 2540 units, which is one inch.
PictureSource PictureFromImage(const QImage& image) {
  const double dotsPerMeterX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96 / 0.0254;
  const double dotsPerMeterY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96 / 0.0254;
  // 100000 units of 0.01 mm make a metre.
  const QSize himetric(static_cast<int>(std::lround(image.width() * 100000.0 / dotsPerMeterX)),
                       static_cast<int>(std::lround(image.height() * 100000.0 / dotsPerMeterY)));
  // The function holds its own QImage, which shares the pixels, so the picture outlives the
  // caller's image.
  return PictureSource{himetric,
                       [image](QPainter& painter, const QRect& target) { painter.drawImage(target, image); }};
}

// An inch is 2540 units, and adding half of that rounds a positive size. At 96 dpi, 423 units give
// (40608 + 1270) / 2540 = 16, where plain division would give 15.
QSize HimetricToPixels(const QSize& himetric, int dpiX, int dpiY) {
  return QSize((dpiX * himetric.width() + 1270) / 2540, (dpiY * himetric.height() + 1270) / 2540);
}

// Exactly one axis is mirrored in either case.
QImage FlipBitmap(const QImage& source, bool horizontal) { return source.mirrored(horizontal, !horizontal); }

int AddPictureToImages(CSciaImages* images, const PictureSource* picture, int dpiX, int dpiY) {
  if (images == nullptr || picture == nullptr || !picture->draw) return -1;
  const QSize size = HimetricToPixels(picture->himetric, dpiX, dpiY);
  if (size.width() <= 0 || size.height() <= 0) return -1;

  // The picture on white, drawn upside down as on a page whose y axis
  // points up; the flip at the end sets it upright.
  QImage colour(size, QImage::Format_RGB32);
  colour.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read below.
    QPainter painter(&colour);
    painter.translate(0, size.height());
    painter.scale(1, -1);
    picture->draw(painter, QRect(QPoint(0, 0), size));
  }
  // White shows the button face.
  const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
  QImage result(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    // The mask drops the alpha byte, so only the colour is compared. White inside the picture is
    // replaced as well as white around it.
    for (int x = 0; x < size.width(); ++x) out[x] = (in[x] & 0xFFFFFF) == 0xFFFFFF ? face : in[x];
  }
  return images->AddBitmap(FlipBitmap(result, false));
}
