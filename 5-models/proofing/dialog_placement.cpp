/*
 * Tries the place below the field, then the one above; left is set even when neither fits, top
 * only on success.
 */
#include "5-models/proofing/dialog_placement.h"

bool PlaceBesideField(const ScreenRect& field, int dialogWidth, int dialogHeight, const ScreenRect& desktop,
                      int& left, int& top) {
  (void)dialogWidth;
  left = field.left;
  if (field.Bottom() + dialogHeight <= desktop.Bottom()) {
    top = field.Bottom();
    return true;
  }
  if (field.top - dialogHeight >= desktop.top) {
    top = field.top - dialogHeight;
    return true;
  }
  return false;
}
