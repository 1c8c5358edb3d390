#pragma once

#include <QImage>
#include <QPixmap>
#include <string>

// A picture loaded from a file of the usual formats, found by its
// extension (5-models/app_model/picture_search.h). Windows metafiles are recognised
// by their name but cannot be drawn here, so they load as nothing.
class CPictureHolderEx {
 public:
  // Loads every existing candidate of the path in turn; the last one
  // decides. False when none could be loaded.
  bool LoadFromFile(const std::string& path);
  // The picture at its size, or a null pixmap.
  QPixmap GetBitmap() const;
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};
