/*
 * Translates between positions with two-character breaks and Qt positions, which differ by one for
 * each paragraph break before them. The constructor records where each paragraph starts in Qt, and
 * both lookups search that sorted list.
 */
#include "7-front/workspace/richedit/position_map.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

CPositionMap::CPositionMap(std::vector<int> paragraphLengths) : lengths_(std::move(paragraphLengths)) {
  if (lengths_.empty()) lengths_.push_back(0);
  int qt = 0;
  for (int& n : lengths_) {
    n = std::max(n, 0);
    qtStarts_.push_back(qt);
    qt += n + 1;
  }
  // The last paragraph has no break. Lengths 3 and 2 give starts 0 and 4, a Qt length of 6 and a
  // length of 7.
  qtLength_ = qt - 1;
  length_ = qtLength_ + static_cast<int>(lengths_.size()) - 1;
}

CPositionMap CPositionMap::FromDocument(const QTextDocument& document) {
  std::vector<int> lengths;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) lengths.push_back(b.length() - 1);
  return CPositionMap(std::move(lengths));
}

int CPositionMap::ToQt(int position) const {
  position = std::clamp(position, 0, length_);
  // Paragraph b starts at qtStarts_[b] + b with CR LF breaks.
  int low = 0, high = static_cast<int>(qtStarts_.size()) - 1;
  while (low < high) {
    // Rounds up, so low = mid always advances and the loop ends.
    const int mid = (low + high + 1) / 2;
    if (qtStarts_[mid] + mid <= position) low = mid;
    else high = mid - 1;
  }
  const int offset = position - (qtStarts_[low] + low);
  if (offset <= lengths_[low]) return qtStarts_[low] + offset;
  // Between CR and LF: the next paragraph's start.
  return qtStarts_[low] + lengths_[low] + 1;
}

int CPositionMap::FromQt(int qtPosition) const {
  qtPosition = std::clamp(qtPosition, 0, qtLength_);
  auto it = std::upper_bound(qtStarts_.begin(), qtStarts_.end(), qtPosition);
  const int block = static_cast<int>(it - qtStarts_.begin()) - 1;
  return qtPosition + block;
}
