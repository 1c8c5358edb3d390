#pragma once

#include <QImage>
#include <QSize>
#include <functional>

class CSciaImages;
class QPainter;

// A picture that knows its size in 0.01 mm units and draws itself into a
// rectangle (the part of a picture file the toolbar and status bar use).
struct PictureSource {
  QSize himetric;
  std::function<void(QPainter&, const QRect&)> draw;
};

// A picture from an image, its size from the image's resolution (96 dots
// per inch when the image has none).
PictureSource PictureFromImage(const QImage& image);

// Picture size in 0.01 mm to pixels at the given resolution, rounded to
// the nearest pixel.
QSize HimetricToPixels(const QSize& himetric, int dpiX, int dpiY);

// A new image holding the source mirrored: left to right when horizontal
// is set, else top to bottom. The source stays as it is.
QImage FlipBitmap(const QImage& source, bool horizontal);

// Renders the picture at its natural size for the screen, shows the button
// face wherever it is white and appends it to the list. The new image's
// index, or -1 (nothing added) for a missing picture or one of no size.
int AddPictureToImages(CSciaImages* images, const PictureSource* picture, int dpiX = 96, int dpiY = 96);
