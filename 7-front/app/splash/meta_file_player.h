#pragma once

#include <QImage>
#include <QRect>

class CMetaFile;
class QPainter;

// Draws a Windows metafile with Qt: lines, polylines, polygons,
// rectangles and ellipses with their pens and brushes, in the metafile's
// window mapped onto the target rectangle. Text, bitmaps, regions and
// clipping records are passed over.
void PlayMetaFile(const CMetaFile& metafile, QPainter& painter, const QRect& target);

// The picture at its own size on a screen of that many dots per inch (the
// placeable header's box, else the metafile's window extent as pixels);
// a null image for an empty picture or one without a size.
QImage RenderMetaFile(const CMetaFile& metafile, int dotsPerInch);
