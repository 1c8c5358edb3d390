/*
 * Fills a Qt document from text with format runs and reads it back into the same form. Both
 * directions walk the text once with a running position in which a CR LF break counts as two.
 * Loading looks up the run at each position and inserts text in stretches of equal format; saving
 * emits one run per fragment and joins equal neighbours.
 */
#include "7-front/workspace/richedit/rich_text_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "7-front/workspace/richedit/format_bridge.h"
#include "2-foundation/utf8.h"

namespace {

// The caller keeps run between calls and it only moves forward, so positions must not decrease and
// the runs must be in ascending order. Returns null in a gap between runs or after the last one.
const CTextFormat* FormatAt(const RtfDocument& rich, int pos, int& run) {
  while (run < rich.runs.GetSize() && rich.runs[run].end <= pos) ++run;
  if (run < rich.runs.GetSize() && rich.runs[run].start <= pos) return &rich.runs[run].format;
  return nullptr;
}

void AddRun(RtfDocument& rich, const CParaFormat& para, const CCharFormat& chr, int start, int end) {
  if (end <= start) return;
  const int n = rich.runs.GetSize();
  if (n > 0) {
    s_Format& last = rich.runs[n - 1];
    // Extends the last run when the new one follows directly in the same format. The character set
    // is compared on its own, so runs that differ only there stay apart.
    if (last.end == start && last.format.para.IsEqual(para) && last.format.chr.IsEqual(chr) &&
        last.format.chr.bCharSet == chr.bCharSet) {
      last.end = end;
      return;
    }
  }
  s_Format run;
  run.format.para = para;
  run.format.chr = chr;
  run.format.chr.bCharSet = chr.bCharSet;
  run.start = start;
  run.end = end;
  rich.runs[rich.runs.Add(run)].format.chr.bCharSet = chr.bCharSet;
}

}  // namespace

void LoadRichText(QTextDocument& document, const RtfDocument& rich, int /*defaultCharSet*/) {
  document.clear();
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  int run = 0;
  int pos = 0;
  bool paragraphStart = true;
  QString pending;
  QTextCharFormat pendingFormat;
  const auto flush = [&] {
    if (!pending.isEmpty()) cursor.insertText(pending, pendingFormat);
    pending.clear();
  };
  for (size_t i = 0; i < rich.text.size();) {
    const char32_t ch = NextUtf8(rich.text, i);
    const CTextFormat* format = FormatAt(rich, pos, run);
    QTextCharFormat q;
    if (format) CharFormatToQt(format->chr, q);
    // A paragraph takes its format from its first character, which in an empty paragraph is the
    // break itself.
    if (paragraphStart) {
      QTextBlockFormat b;
      if (format) ParaFormatToQt(format->para, b);
      cursor.setBlockFormat(b);
      cursor.setBlockCharFormat(q);
      paragraphStart = false;
    }
    if (ch == '\r' || ch == '\n') {
      // The collected text must go in before the new block, or it would land in the next
      // paragraph.
      flush();
      if (ch == '\r' && i < rich.text.size() && rich.text[i] == '\n') {
        ++i;
        ++pos;
      }
      // The plain block format keeps the new paragraph from inheriting the previous one's; its own
      // is set when its first character is read.
      cursor.insertBlock(QTextBlockFormat(), q);
      paragraphStart = true;
    } else {
      if (q != pendingFormat) {
        flush();
        pendingFormat = q;
      }
      if (ch > 0xFFFF) {
        // A character above U+FFFF takes two QChars but advances pos by only one.
        pending += QString::fromUcs4(&ch, 1);
      } else {
        pending += QChar(static_cast<char16_t>(ch));
      }
    }
    ++pos;
  }
  flush();
  // Paragraphs read with bullets show them.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) ShowBulletOf(block);
  cursor.endEditBlock();
}

RtfDocument SaveRichText(const QTextDocument& document, int defaultCharSet) {
  RtfDocument rich;
  const QFont font = document.defaultFont();
  int pos = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const CParaFormat para = ParaFormatFromQt(block.blockFormat());
    // An empty paragraph has no fragments, so its break is saved in the block's own character
    // format.
    CCharFormat last = CharFormatFromQt(block.charFormat(), font, defaultCharSet);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const CCharFormat chr = CharFormatFromQt(fragment.charFormat(), font, defaultCharSet);
      const QByteArray utf8 = fragment.text().toUtf8();
      rich.text.append(utf8.constData(), utf8.size());
      const int n = Utf8Length(std::string_view(utf8.constData(), utf8.size()));
      AddRun(rich, para, chr, pos, pos + n);
      pos += n;
      last = chr;
    }
    if (block.next().isValid()) {
      rich.text += "\r\n";
      AddRun(rich, para, last, pos, pos + 2);
      pos += 2;
    }
  }
  return rich;
}
