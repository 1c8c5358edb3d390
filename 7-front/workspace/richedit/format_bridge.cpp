/*
 * Translates character and paragraph records to Qt text formats and back. On the way in, each
 * masked field sets a Qt property where one shows it, and its exact value is mostly stored as a
 * user property beside it. On the way back, the stored value is taken, for some fields only while
 * it still agrees with what Qt holds; otherwise the value is computed from Qt's. The range
 * functions fold the records of a stretch into one, and the apply functions write a record into a
 * selection, with ShowBulletOf turning the numbering value into a visible list.
 */
#include "7-front/workspace/richedit/format_bridge.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextOption>
#include <QVariantList>

#include <cmath>
#include <cstring>

#include "2-foundation/code_page.h"
#include "5-models/rtf/format_flags.h"

namespace {

// The exact record values that Qt cannot hold.
enum Property {
  // The ids start above QTextFormat::UserProperty, the range Qt leaves to applications, so they
  // cannot collide with Qt's own properties.
  kHeightTwips = QTextFormat::UserProperty + 1,
  kTextColor,
  kOffset,
  kProtected,
  kCharSet,
  kPitchAndFamily,
  kStartIndent,
  kOffsetIndent,
  kRightIndent,
  kAlignment,
  kTabs,
  kNumbering,
  kParaEffects,
};

// Twips per pixel of the text layout (96 pixels to the inch).
constexpr double kTwipsPerPixel = 15.0;

QString FaceToQt(const char* face) {
  // The length is bounded, so a name that fills the array without a terminator is not read past
  // its end.
  const std::string utf8 =
      CodePageToUtf8(std::string(face, strnlen(face, CCharFormat::kFaceNameSize - 1)), "CP1250");
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void FaceFromQt(const QString& family, char* face) {
  const QByteArray utf8 = family.toUtf8();
  const std::string bytes = Utf8ToCodePage(std::string_view(utf8.constData(), utf8.size()), "CP1250");
  // Zeroing the whole array first, then copying at most kFaceNameSize - 1 bytes, keeps the name
  // terminated; a longer name is cut.
  std::memset(face, 0, CCharFormat::kFaceNameSize);
  std::memcpy(face, bytes.data(), std::min(bytes.size(), CCharFormat::kFaceNameSize - 1));
}

QFont::StyleHint StyleHintOf(int pitchAndFamily) {
  // The upper four bits hold the font family and the lowest two the pitch, which CharFormatToQt
  // reads separately.
  switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN: return QFont::Serif;
    case FF_SWISS: return QFont::SansSerif;
    case FF_MODERN: return QFont::TypeWriter;
    case FF_SCRIPT: return QFont::Cursive;
    case FF_DECORATIVE: return QFont::Decorative;
    default: return QFont::AnyStyle;
  }
}

Qt::Alignment AlignmentToQt(int alignment) {
  switch (alignment) {
    case PFA_RIGHT: return Qt::AlignRight;
    case PFA_CENTER: return Qt::AlignHCenter;
    case PFA_JUSTIFY: return Qt::AlignJustify;
    // Unknown values show as left-aligned; ParaFormatToQt stores the number itself, so it is not
    // lost.
    default: return Qt::AlignLeft;
  }
}

int AlignmentFromQt(Qt::Alignment a) {
  // Tests single bits because the Qt value may carry vertical flags as well; with no horizontal
  // flag the result is left.
  if (a & Qt::AlignRight) return PFA_RIGHT;
  if (a & Qt::AlignHCenter) return PFA_CENTER;
  if (a & Qt::AlignJustify) return PFA_JUSTIFY;
  return PFA_LEFT;
}

// Rounds to the nearest twip: 10.5 pixels are 157.5 twips and give 158.
int Twips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }

uint32_t ColorRefOf(const QColor& c) {
  // Red goes into the lowest byte, so red 255, green 128, blue 0 gives 0x0080FF.
  return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
         static_cast<uint32_t>(c.blue()) << 16;
}

}  // namespace

void CharFormatToQt(const CCharFormat& f, QTextCharFormat& q) {
  const uint32_t mask = f.dwMask;
  // A masked effect that is off is written as off, not left out; otherwise merging could not
  // remove bold from a selection. The other effects work the same way.
  if (mask & CFM_BOLD) q.setFontWeight(f.dwEffects & CFE_BOLD ? QFont::Bold : QFont::Normal);
  if (mask & CFM_ITALIC) q.setFontItalic(f.dwEffects & CFE_ITALIC);
  if (mask & CFM_UNDERLINE) q.setFontUnderline(f.dwEffects & CFE_UNDERLINE);
  if (mask & CFM_STRIKEOUT) q.setFontStrikeOut(f.dwEffects & CFE_STRIKEOUT);
  if (mask & CFM_PROTECTED) q.setProperty(kProtected, bool(f.dwEffects & CFE_PROTECTED));
  // Twips are twentieths of a point, so 240 becomes 12 points. A height of zero or less is skipped
  // even when masked, leaving the size as it was.
  if ((mask & CFM_SIZE) && f.yHeight > 0) {
    q.setFontPointSize(f.yHeight / 20.0);
    q.setProperty(kHeightTwips, f.yHeight);
  }
  if (mask & CFM_COLOR) {
    // An empty brush is the window-text colour; the record's colour value
    // is kept for the read-back either way.
    if (f.dwEffects & CFE_AUTOCOLOR) {
      // The empty brush is set as a property so that a merge replaces an earlier colour; leaving
      // the property out would keep that colour.
      q.setForeground(QBrush());
    } else {
      q.setForeground(QColor(f.crTextColor & 0xFF, (f.crTextColor >> 8) & 0xFF,
                             (f.crTextColor >> 16) & 0xFF));
    }
    q.setProperty(kTextColor, static_cast<uint>(f.crTextColor));
  }
  if (mask & CFM_OFFSET) q.setProperty(kOffset, f.yOffset);
  if (mask & CFM_FACE) {
    q.setFontFamilies(QStringList{FaceToQt(f.szFaceName)});
    q.setFontStyleHint(StyleHintOf(f.bPitchAndFamily));
    q.setFontFixedPitch((f.bPitchAndFamily & 0x03) == FIXED_PITCH);
    // The whole byte is stored because the style hint and the pitch flag cannot be turned back
    // into it.
    q.setProperty(kPitchAndFamily, static_cast<int>(f.bPitchAndFamily));
  }
  if (mask & CFM_CHARSET) q.setProperty(kCharSet, static_cast<int>(f.bCharSet));
}

CCharFormat CharFormatFromQt(const QTextCharFormat& q, const QFont& documentFont,
                             int defaultCharSet) {
  CCharFormat f;
  // Every field gets a value, so records taken from different fragments can be compared field by
  // field, even when one fragment relies on the document font.
  f.dwMask = kCharMaskAll;
  // Weights below Bold, such as DemiBold, read back as not bold.
  const int weight = q.hasProperty(QTextFormat::FontWeight) ? q.fontWeight() : documentFont.weight();
  if (weight >= QFont::Bold) f.dwEffects |= CFE_BOLD;
  if (q.hasProperty(QTextFormat::FontItalic) ? q.fontItalic() : documentFont.italic())
    f.dwEffects |= CFE_ITALIC;
  // setFontUnderline stores an underline style, so a test of FontUnderline alone would miss what
  // CharFormatToQt has set.
  if (q.hasProperty(QTextFormat::FontUnderline) || q.hasProperty(QTextFormat::TextUnderlineStyle)
          ? q.fontUnderline()
          : documentFont.underline())
    f.dwEffects |= CFE_UNDERLINE;
  if (q.hasProperty(QTextFormat::FontStrikeOut) ? q.fontStrikeOut() : documentFont.strikeOut())
    f.dwEffects |= CFE_STRIKEOUT;
  if (q.boolProperty(kProtected)) f.dwEffects |= CFE_PROTECTED;

  // The tolerance of 0.01 point is less than one twip (0.05), so a size changed by a single twip
  // already drops the stored height. With 240 stored and the size since set to 14, the result is
  // computed as 280. A document font sized in pixels reports -1 points, which gives 0.
  const double points = q.hasProperty(QTextFormat::FontPointSize) ? q.fontPointSize()
                                                                  : documentFont.pointSizeF();
  // The exact twips stand while they still agree with the point size.
  if (q.hasProperty(kHeightTwips) && std::fabs(q.intProperty(kHeightTwips) / 20.0 - points) < 0.01)
    f.yHeight = q.intProperty(kHeightTwips);
  else
    f.yHeight = points > 0 ? static_cast<int32_t>(std::lround(points * 20)) : 0;

  const QBrush brush = q.foreground();
  // A brush without a style counts as automatic colour just like a missing one, which matches the
  // empty brush CharFormatToQt sets.
  if (q.hasProperty(QTextFormat::ForegroundBrush) && brush.style() != Qt::NoBrush) {
    f.crTextColor = ColorRefOf(brush.color());
  } else {
    f.dwEffects |= CFE_AUTOCOLOR;
    f.crTextColor = q.hasProperty(kTextColor) ? q.property(kTextColor).toUInt() : 0;
  }
  f.yOffset = q.intProperty(kOffset);

  QString family;
  const QStringList families = q.fontFamilies().toStringList();
  if (!families.isEmpty()) family = families.front();
  // The document font steps in only when no family was set. A family set as an empty name stays
  // empty, so a record with an empty face comes back unchanged.
  if (family.isEmpty() && !q.hasProperty(QTextFormat::FontFamilies)) family = documentFont.family();
  FaceFromQt(family, f.szFaceName);
  if (q.hasProperty(kPitchAndFamily)) f.bPitchAndFamily = static_cast<uint8_t>(q.intProperty(kPitchAndFamily));
  f.bCharSet = static_cast<uint8_t>(q.hasProperty(kCharSet) ? q.intProperty(kCharSet) : defaultCharSet);
  return f;
}

void ParaFormatToQt(const CParaFormat& f, QTextBlockFormat& q) {
  const uint32_t mask = f.dwMask;
  if (mask & PFM_ALIGNMENT) {
    q.setAlignment(AlignmentToQt(f.wAlignment));
    q.setProperty(kAlignment, static_cast<int>(f.wAlignment));
  }
  if (mask & (PFM_STARTINDENT | PFM_OFFSET)) {
    // The record counts the first line from the margin and the others from
    // the first; Qt counts the margin for all lines and indents the first.
    const int start = mask & PFM_STARTINDENT ? f.dxStartIndent : q.intProperty(kStartIndent);
    // When the mask names only one of the two indents, the other comes from q, so q should already
    // hold the block's present format, as ApplyParaFormat passes it. With start 0 and offset 360
    // the margin is 24 pixels and the text indent -24: the first line begins at 0, the others at
    // 24.
    const int offset = mask & PFM_OFFSET ? f.dxOffset : q.intProperty(kOffsetIndent);
    q.setLeftMargin((start + offset) / kTwipsPerPixel);
    q.setTextIndent(-offset / kTwipsPerPixel);
    q.setProperty(kStartIndent, start);
    q.setProperty(kOffsetIndent, offset);
  }
  if (mask & PFM_RIGHTINDENT) {
    q.setRightMargin(f.dxRightIndent / kTwipsPerPixel);
    q.setProperty(kRightIndent, f.dxRightIndent);
  }
  if (mask & PFM_TABSTOPS) {
    QList<QTextOption::Tab> tabs;
    QVariantList raw;
    for (int i = 0; i < f.UsedTabCount(); ++i) {
      const int32_t tab = f.rgxTabs[i];
      static constexpr QTextOption::TabType kTypes[] = {QTextOption::LeftTab, QTextOption::CenterTab,
                                                        QTextOption::RightTab, QTextOption::DelimiterTab};
      // Kinds above 3 are shown as left tabs, while the raw list keeps the original number. A
      // position of 720 twips lands at 48 pixels.
      const int kind = TabKind(tab);
      tabs.append(QTextOption::Tab(TabPosition(tab) / kTwipsPerPixel, kTypes[kind <= 3 ? kind : 0],
                                   kind == 3 ? QChar('.') : QChar()));
      raw.append(tab);
    }
    q.setTabPositions(tabs);
    q.setProperty(kTabs, raw);
  }
  // This only stores the value; the bullet appears when ShowBulletOf is called after the format
  // has been set on the block.
  if (mask & PFM_NUMBERING) q.setProperty(kNumbering, static_cast<int>(f.wNumbering));
  if (mask & PFM_EFFECTS) q.setProperty(kParaEffects, static_cast<int>(f.wReserved));
}

CParaFormat ParaFormatFromQt(const QTextBlockFormat& q) {
  CParaFormat f;
  f.dwMask = kParaMaskAll;
  // The stored alignment holds only while it maps to the flag Qt has now; once the alignment is
  // changed directly in Qt, the result follows Qt.
  f.wAlignment = static_cast<uint16_t>(q.hasProperty(kAlignment) &&
                                               AlignmentToQt(q.intProperty(kAlignment)) ==
                                                   (q.alignment() & Qt::AlignHorizontal_Mask)
                                           ? q.intProperty(kAlignment)
                                           : AlignmentFromQt(q.alignment()));
  // ParaFormatToQt stores both indents together, so finding one means the other is there too.
  if (q.hasProperty(kStartIndent)) {
    f.dxStartIndent = q.intProperty(kStartIndent);
    f.dxOffset = q.intProperty(kOffsetIndent);
  } else {
    // The reverse of the calculation in ParaFormatToQt: a text indent of -24 and a margin of 24
    // pixels give offset 360 and start 0.
    f.dxOffset = -Twips(q.textIndent());
    f.dxStartIndent = Twips(q.leftMargin()) - f.dxOffset;
  }
  f.dxRightIndent = q.hasProperty(kRightIndent) ? q.intProperty(kRightIndent) : Twips(q.rightMargin());
  const QList<QTextOption::Tab> tabs = q.tabPositions();
  const QVariantList raw = q.property(kTabs).toList();
  // The stored tabs are used while their number matches Qt's; otherwise they are rebuilt from Qt's
  // positions and types. Both ways stop at kMaxTabStops, and with no tabs at all the count is 0.
  if (raw.size() == tabs.size()) {
    for (int i = 0; i < raw.size() && i < CParaFormat::kMaxTabStops; ++i) f.rgxTabs[i] = raw[i].toInt();
    f.cTabCount = static_cast<int16_t>(std::min<qsizetype>(raw.size(), CParaFormat::kMaxTabStops));
  } else {
    for (int i = 0; i < tabs.size() && i < CParaFormat::kMaxTabStops; ++i) {
      int kind = 0;
      if (tabs[i].type == QTextOption::CenterTab) kind = 1;
      if (tabs[i].type == QTextOption::RightTab) kind = 2;
      if (tabs[i].type == QTextOption::DelimiterTab) kind = 3;
      f.rgxTabs[i] = MakeTab(Twips(tabs[i].position), kind, 0);
    }
    f.cTabCount = static_cast<int16_t>(std::min<qsizetype>(tabs.size(), CParaFormat::kMaxTabStops));
  }
  f.wNumbering = static_cast<uint16_t>(q.intProperty(kNumbering));
  f.wReserved = static_cast<uint16_t>(q.intProperty(kParaEffects));
  return f;
}

namespace {

// Clears the mask bit of every field in which b differs from a.
void ClearDifferences(CCharFormat& a, const CCharFormat& b) {
  // An effect has the same bit in the mask and in the effects, so one constant serves for the
  // comparison and for the clearing.
  static constexpr uint32_t kEffectBits[] = {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE, CFM_STRIKEOUT,
                                             CFM_PROTECTED};
  for (uint32_t bit : kEffectBits)
    if ((a.dwEffects ^ b.dwEffects) & bit) a.dwMask &= ~bit;
  if (a.yHeight != b.yHeight) a.dwMask &= ~CFM_SIZE;
  // Two automatic colours count as equal whatever colour values they carry, since those values are
  // not shown.
  if (((a.dwEffects ^ b.dwEffects) & CFE_AUTOCOLOR) ||
      (!(a.dwEffects & CFE_AUTOCOLOR) && a.crTextColor != b.crTextColor))
    a.dwMask &= ~CFM_COLOR;
  if (a.yOffset != b.yOffset) a.dwMask &= ~CFM_OFFSET;
  if (std::strncmp(a.szFaceName, b.szFaceName, CCharFormat::kFaceNameSize) != 0 ||
      a.bPitchAndFamily != b.bPitchAndFamily)
    a.dwMask &= ~CFM_FACE;
  if (a.bCharSet != b.bCharSet) a.dwMask &= ~CFM_CHARSET;
}

void ClearDifferences(CParaFormat& a, const CParaFormat& b) {
  if (a.wAlignment != b.wAlignment) a.dwMask &= ~PFM_ALIGNMENT;
  if (a.dxStartIndent != b.dxStartIndent) a.dwMask &= ~PFM_STARTINDENT;
  if (a.dxOffset != b.dxOffset) a.dwMask &= ~PFM_OFFSET;
  if (a.dxRightIndent != b.dxRightIndent) a.dwMask &= ~PFM_RIGHTINDENT;
  if (a.wNumbering != b.wNumbering) a.dwMask &= ~PFM_NUMBERING;
  if (a.wReserved != b.wReserved) a.dwMask &= ~PFM_EFFECTS;
  bool sameTabs = a.cTabCount == b.cTabCount;
  // Only the used entries are compared; leftovers behind the count make no difference.
  for (int i = 0; sameTabs && i < a.UsedTabCount(); ++i) sameTabs = a.rgxTabs[i] == b.rgxTabs[i];
  if (!sameTabs) a.dwMask &= ~PFM_TABSTOPS;
}

}  // namespace

CCharFormat CharFormatOfRange(const QTextDocument& document, int start, int end, int defaultCharSet) {
  const QFont font = document.defaultFont();
  if (end < start) std::swap(start, end);
  QTextCursor cursor(const_cast<QTextDocument*>(&document));
  // The character count includes the final paragraph separator, so the last valid cursor position
  // is one less.
  cursor.setPosition(std::clamp(start, 0, document.characterCount() - 1));
  if (end <= start) return CharFormatFromQt(cursor.charFormat(), font, defaultCharSet);

  bool first = true;
  CCharFormat result;
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // Fragments that only touch the stretch are left out: one covering 10 to 15 does not count
      // for a stretch starting at 15.
      if (fragment.position() + fragment.length() <= start || fragment.position() >= end) continue;
      const CCharFormat f = CharFormatFromQt(fragment.charFormat(), font, defaultCharSet);
      if (first) {
        // The first fragment supplies the values, and later ones can only clear mask bits. With
        // faces A, B, A the second clears the face bit and the third does not bring it back.
        result = f;
        first = false;
      } else {
        ClearDifferences(result, f);
      }
    }
  }
  if (first) {
    // Only paragraph breaks selected: the format of the character before.
    cursor.setPosition(std::clamp(end, 0, document.characterCount() - 1));
    return CharFormatFromQt(cursor.charFormat(), font, defaultCharSet);
  }
  return result;
}

CParaFormat ParaFormatOfRange(const QTextDocument& document, int start, int end) {
  if (end < start) std::swap(start, end);
  QTextBlock block = document.findBlock(start);
  // The first paragraph counts even when the stretch is empty, while one that begins exactly at
  // end does not.
  CParaFormat result = ParaFormatFromQt(block.blockFormat());
  for (block = block.next(); block.isValid() && block.position() < end; block = block.next())
    ClearDifferences(result, ParaFormatFromQt(block.blockFormat()));
  return result;
}

void ApplyCharFormat(QTextCursor& cursor, const CCharFormat& format) {
  // Starting from an empty format, q carries only the masked fields, so the merge leaves all
  // others alone.
  QTextCharFormat q;
  CharFormatToQt(format, q);
  cursor.mergeCharFormat(q);
}

void ApplyParaFormat(QTextCursor& cursor, const CParaFormat& format) {
  // Block by block, so the fields the mask leaves out stay each block's own.
  QTextDocument* document = cursor.document();
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  // Groups the changes to all paragraphs and their lists into one undo step.
  cursor.beginEditBlock();
  for (QTextBlock block = document->findBlock(start); block.isValid(); block = block.next()) {
    QTextBlockFormat q = block.blockFormat();
    ParaFormatToQt(format, q);
    QTextCursor(block).setBlockFormat(q);
    // Must follow setBlockFormat, because ShowBulletOf reads the numbering from the block itself.
    if (format.dwMask & PFM_NUMBERING) ShowBulletOf(block);
    // length() includes the paragraph separator, so the loop ends with the block that holds the
    // selection's end; without a selection that is the cursor's own block.
    if (block.position() + block.length() > end) break;
  }
  cursor.endEditBlock();
}

void ShowBulletOf(const QTextBlock& block) {
  const bool bullet = block.blockFormat().intProperty(kNumbering) == PFN_BULLET;
  QTextList* list = block.textList();
  // Nothing to do when list and record already agree, so repeated calls change nothing.
  if (bullet == (list != nullptr)) return;
  if (!bullet) {
    list->remove(block);
    // The format is read after remove(), which passes the list's indent on to the block and ends
    // its membership. A copy taken earlier would put the block back into the list; the indent is
    // then reset to 0.
    QTextBlockFormat q = block.blockFormat();
    q.setIndent(0);
    QTextCursor(block).setBlockFormat(q);
    return;
  }
  QTextList* before = block.previous().isValid() ? block.previous().textList() : nullptr;
  // Calling this from top to bottom puts neighbouring bullet paragraphs into one list, since each
  // finds the list its predecessor has just joined.
  if (before != nullptr && before->format().style() == QTextListFormat::ListDisc)
    before->add(block);
  else
    QTextCursor(block).createList(QTextListFormat::ListDisc);
}
