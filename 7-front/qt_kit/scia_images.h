#pragma once

#include <QImage>
#include <vector>

// An image list of the toolbar kind: all images side by side in one strip;
// an image's index is its position in the strip. The strip's height is
// that of the first image. User-interface thread only.
class CSciaImages {
 public:
  // Appends the bitmap to the right of the strip; its index, or -1 for a
  // read-only list or an empty bitmap (the list is then unchanged).
  int AddBitmap(const QImage& bitmap);

  int GetCount() const { return static_cast<int>(widths_.size()); }
  const QImage& Strip() const { return strip_; }
  // The image at the index as it sits in the strip; null when there is none.
  QImage Image(int index) const;

  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool IsModified() const { return modified_; }

 private:
  QImage strip_;
  std::vector<int> widths_;
  bool readOnly_ = false;
  bool modified_ = false;
};
