#pragma once

#include <QImage>
#include <QPixmap>
#include <string>

// A picture loaded from a file of the usual formats, found by its
// extension (5-models/app_model/picture_search.h). A Windows metafile is
// drawn by the program's own player (meta_file_player.h); an enhanced
// metafile has no reader here and loads as nothing.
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
