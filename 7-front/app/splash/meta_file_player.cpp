/*
 * Replays the records of a Windows metafile on a QPainter. PlayMetaFile maps the picture's window
 * onto the target and feeds each record to a Player, which keeps what later records depend on:
 * window, pen position, fill rule and the object table. RenderMetaFile works out a pixel size
 * first, then plays into a white image of that size. Records with too few parameters are skipped,
 * so damaged input draws less rather than reading past its data.
 */
#include "7-front/app/splash/meta_file_player.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "5-models/app_model/meta_file.h"

namespace {

// Record functions the player knows.
enum : uint16_t {
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kMoveTo = 0x0214,
  kLineTo = 0x0213,
  kRectangle = 0x041B,
  kEllipse = 0x0418,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kPolyPolygon = 0x0538,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kCreatePen = 0x02FA,
  kCreateBrush = 0x02FC,
  kSetPolyFillMode = 0x0106,
};

// Records that make an object in the table though the player draws
// nothing with it: fonts, palettes, pattern brushes, regions.
bool MakesOtherObject(uint16_t function) {
  // These still take a place in the object table; ignoring them would shift the index of every
  // object created later.
  return function == 0x02FB || function == 0x00F7 || function == 0x01F9 || function == 0x0142 ||
         function == 0x06FF;
}

// Coordinates are signed 16-bit values in unsigned words: 0xFFFF becomes -1.
int Signed(uint16_t word) { return static_cast<int16_t>(word); }

// Red and green share the low word, blue is in the high one: 0x80FF and 0x0040 give red 255, green
// 128, blue 64.
QColor ColourOf(uint16_t low, uint16_t high) { return QColor(low & 0xFF, low >> 8, high & 0xFF); }

struct Other {};
using Object = std::variant<QPen, QBrush, Other>;

class Player {
 public:
  explicit Player(QPainter& painter) : p_(painter) {
    // Drawing starts with these until the file selects its own. Width 0 is a hairline that the
    // window mapping does not scale.
    p_.setPen(QPen(Qt::black, 0));
    p_.setBrush(Qt::white);
  }

  void Play(uint16_t function, const uint16_t* w, size_t n) {
    switch (function) {
      case kSetWindowOrg:
        if (n >= 2) {
          // Parameters are stored in reverse order, so y comes before x here and in the other
          // coordinate records, point lists excepted.
          windowOrg_ = QPoint(Signed(w[1]), Signed(w[0]));
          ApplyWindow();
        }
        break;
      case kSetWindowExt:
        if (n >= 2) {
          windowExt_ = QSize(Signed(w[1]), Signed(w[0]));
          ApplyWindow();
        }
        break;
      case kMoveTo:
        if (n >= 2) position_ = QPoint(Signed(w[1]), Signed(w[0]));
        break;
      case kLineTo:
        if (n >= 2) {
          const QPoint to(Signed(w[1]), Signed(w[0]));
          p_.drawLine(position_, to);
          position_ = to;
        }
        break;
      case kRectangle:
      case kEllipse:
        if (n >= 4) {
          // The words are bottom, right, top, left. The metafile excludes the right and bottom
          // edges while QRect includes its corner, hence the -1: left 10 and right 20 give a width
          // of 10.
          const QRect box(QPoint(Signed(w[3]), Signed(w[2])), QPoint(Signed(w[1]) - 1, Signed(w[0]) - 1));
          if (function == kRectangle)
            p_.drawRect(box);
          else
            p_.drawEllipse(box);
        }
        break;
      case kPolygon:
      case kPolyline:
        if (n >= 1) {
          const QPolygon points = Points(w + 1, n - 1, w[0]);
          if (function == kPolygon)
            p_.drawPolygon(points, fillRule_);
          else
            p_.drawPolyline(points);
        }
        break;
      case kPolyPolygon:
        PolyPolygon(w, n);
        break;
      case kSetPolyFillMode:
        if (n >= 1) fillRule_ = w[0] == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
      case kCreatePen:
        // Style, width as a point, colour.
        if (n >= 5) {
          QPen pen(ColourOf(w[3], w[4]), Signed(w[1]));
          // The low four bits hold the line style. Only the invisible pen is told apart; dashed
          // styles are drawn solid.
          if ((w[0] & 0x0F) == 5) pen.setStyle(Qt::NoPen);
          Add(pen);
        }
        break;
      case kCreateBrush:
        // Style, colour, hatch.
        if (n >= 3) Add(w[0] == 1 ? QBrush(Qt::NoBrush) : QBrush(ColourOf(w[1], w[2])));
        break;
      case kSelectObject:
        // An index out of range or a deleted object leaves the current pen and brush as they are.
        if (n >= 1 && w[0] < objects_.size() && objects_[w[0]]) {
          if (const auto* pen = std::get_if<QPen>(&*objects_[w[0]])) p_.setPen(*pen);
          if (const auto* brush = std::get_if<QBrush>(&*objects_[w[0]])) p_.setBrush(*brush);
        }
        break;
      case kDeleteObject:
        // The place is emptied, not erased, so the other objects keep their indexes.
        if (n >= 1 && w[0] < objects_.size()) objects_[w[0]].reset();
        break;
      default:
        if (MakesOtherObject(function)) Add(Other{});
        break;
    }
  }

  void SetWindow(const QPoint& origin, const QSize& extent) {
    windowOrg_ = origin;
    windowExt_ = extent;
    ApplyWindow();
  }

 private:
  // An object takes the lowest free place of the table.
  void Add(Object object) {
    // Records refer to objects by this numbering: with 0, 1 and 2 in use and 1 deleted, the next
    // object must become 1.
    auto free = std::find_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o.has_value(); });
    if (free != objects_.end())
      *free = std::move(object);
    else
      objects_.emplace_back(std::move(object));
  }

  static QPolygon Points(const uint16_t* w, size_t n, size_t count) {
    QPolygon points;
    // A point takes two words, so the stated count is cut to what the record really holds.
    count = std::min(count, n / 2);
    for (size_t i = 0; i < count; ++i) points << QPoint(Signed(w[2 * i]), Signed(w[2 * i + 1]));
    return points;
  }

  void PolyPolygon(const uint16_t* w, size_t n) {
    if (n < 1) return;
    const size_t polygons = std::min<size_t>(w[0], n - 1);
    // Layout: the number of polygons, their point counts, then all points. With two polygons the
    // counts are w[1] and w[2], and the points start at w[3].
    size_t at = 1 + polygons;
    // One path for all polygons lets the fill rule work across them, so an inner outline can cut a
    // hole.
    QPainterPath path;
    path.setFillRule(fillRule_);
    for (size_t k = 0; k < polygons && at <= n; ++k) {
      const size_t count = std::min<size_t>(w[1 + k], (n - at) / 2);
      QPolygon points = Points(w + at, n - at, count);
      if (!points.isEmpty()) path.addPolygon(QPolygonF(points));
      path.closeSubpath();
      at += 2 * count;
    }
    p_.drawPath(path);
  }

  void ApplyWindow() {
    // A zero extent cannot be mapped, so the former window stays in force.
    if (windowExt_.width() != 0 && windowExt_.height() != 0)
      p_.setWindow(QRect(windowOrg_, windowExt_));
  }

  QPainter& p_;
  QPoint windowOrg_;
  QSize windowExt_;
  QPoint position_;
  Qt::FillRule fillRule_ = Qt::OddEvenFill;
  std::vector<std::optional<Object>> objects_;
};

}  // namespace

void PlayMetaFile(const CMetaFile& metafile, QPainter& painter, const QRect& target) {
  if (metafile.IsEmpty() || target.isEmpty()) return;
  painter.save();
  painter.setViewport(target);
  Player player(painter);
  if (metafile.HasPlaceableHeader()) {
    const MetaRect box = metafile.BoundingBox();
    // The header's box is only the starting window; window records in the file replace it.
    player.SetWindow(QPoint(box.left, box.top), QSize(box.Width(), box.Height()));
  }
  metafile.ForEachRecord([&player](uint16_t function, const uint16_t* params, size_t count) {
    player.Play(function, params, count);
  });
  painter.restore();
}

QImage RenderMetaFile(const CMetaFile& metafile, int dotsPerInch) {
  if (metafile.IsEmpty()) return {};
  QSize size;
  if (metafile.HasPlaceableHeader() && metafile.UnitsPerInch() > 0) {
    const MetaRect box = metafile.BoundingBox();
    const int units = metafile.UnitsPerInch();
    // Multiplying first keeps the precision: 2880 units at 1440 per inch and 96 dots give 192
    // pixels.
    size = QSize(std::abs(box.Width()) * dotsPerInch / units, std::abs(box.Height()) * dotsPerInch / units);
  } else {
    // Without a placeable header the window extent is taken as pixels.
    metafile.ForEachRecord([&size](uint16_t function, const uint16_t* w, size_t n) {
      // Each such record overwrites the size, so the last one counts.
      if (function == kSetWindowExt && n >= 2) size = QSize(std::abs(Signed(w[1])), std::abs(Signed(w[0])));
    });
  }
  constexpr int kLargest = 4096;
  // The limit keeps a bad header from asking for a huge image.
  if (size.isEmpty() || size.width() > kLargest || size.height() > kLargest) return {};
  QImage image(size, QImage::Format_RGB32);
  // A new QImage has undefined contents, so it needs a background.
  image.fill(Qt::white);
  QPainter painter(&image);
  PlayMetaFile(metafile, painter, image.rect());
  return image;
}
