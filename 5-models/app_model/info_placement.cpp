/*
 * Limits the stored size first and then tests the position with the limited size, each axis on its
 * own.
 */
#include "5-models/app_model/info_placement.h"

#include <algorithm>

namespace {

constexpr int kMinimumSize = 100;

}  // namespace

InfoPlacement PlaceInfoWindow(InfoPlacement p, int workWidth, int workHeight, int fullWidth, int fullHeight) {
  // The minimum is applied last, so it wins over a work area smaller than 100.
  p.width = std::max(std::min(p.width, workWidth), kMinimumSize);
  p.height = std::max(std::min(p.height, workHeight), kMinimumSize);
  if (p.x + p.width <= 0 || p.x + p.width >= fullWidth) p.x = 0;
  if (p.y + p.height <= 0 || p.y + p.height >= fullHeight) p.y = 0;
  return p;
}
