#include "7-front/app/splash/picture_holder.h"

#include <QFile>
#include <QImageReader>
#include <filesystem>

#include "5-models/app_model/meta_file.h"
#include "5-models/app_model/picture_search.h"
#include "7-front/app/splash/meta_file_player.h"

namespace {

// Screen dots per inch a metafile's inches become.
constexpr int kScreenDotsPerInch = 96;

bool LoadOne(const std::string& path, QImage& out) {
  // A Windows metafile is known by its content; an enhanced metafile has
  // no reader here.
  CMetaFile metafile;
  if (metafile.LoadFile(path)) {
    QImage image = RenderMetaFile(metafile, kScreenDotsPerInch);
    if (image.isNull()) return false;
    out = std::move(image);
    return true;
  }
  if (IsMetafileName(path)) return false;
  // The format comes from the file's content, not its name.
  QImageReader reader(QFile::decodeName(QByteArray::fromStdString(path)));
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) return false;
  out = std::move(image);
  return true;
}

}  // namespace

bool CPictureHolderEx::LoadFromFile(const std::string& path) {
  bool loaded = false;
  for (const std::string& candidate : PictureCandidates(path)) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    QImage image;
    loaded = LoadOne(candidate, image);
    if (loaded) image_ = std::move(image);
  }
  if (!loaded) image_ = QImage();
  return loaded;
}

QPixmap CPictureHolderEx::GetBitmap() const { return image_.isNull() ? QPixmap() : QPixmap::fromImage(image_); }
