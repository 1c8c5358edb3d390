// Paste into the editors and what they copy: web pages become rich text
// through the program's own conversion, rich text is read by the program's
// own reader, and a copy carries the program's own rich text besides the
// usual formats.
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "5-models/html/html_to_rtf.h"
#include "5-models/workspace_model/paste_rules.h"
#include "7-front/workspace/richedit/editor_view.h"
#include "7-front/workspace/richedit/rich_text_document.h"
#include "5-models/rtf/rtf_reader.h"
#include "5-models/rtf/rtf_writer.h"

namespace {

// Rich text as other programs put it on the clipboard.
constexpr const char* kRichTextMimes[] = {"text/rtf", "application/rtf", "text/richtext"};
// Converting this much HTML takes a moment: the cursor says so.
constexpr size_t kWaitCursorLength = 20001;

std::string Bytes(const QByteArray& data) { return std::string(data.constData(), static_cast<size_t>(data.size())); }

QByteArray OtherRichText(const QMimeData* source) {
  for (const char* mime : kRichTextMimes)
    if (source->hasFormat(QString::fromLatin1(mime))) return source->data(QString::fromLatin1(mime));
  return {};
}

bool HasOtherRichText(const QMimeData* source) {
  for (const char* mime : kRichTextMimes)
    if (source->hasFormat(QString::fromLatin1(mime))) return true;
  return false;
}

class WaitCursorIf {
 public:
  explicit WaitCursorIf(bool on) : on_(on && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (on_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~WaitCursorIf() {
    if (on_) QGuiApplication::restoreOverrideCursor();
  }
  WaitCursorIf(const WaitCursorIf&) = delete;
  WaitCursorIf& operator=(const WaitCursorIf&) = delete;

 private:
  bool on_;
};

}  // namespace

bool CEditorView::InsertRichText(const std::string& rtf) {
  RtfDocument rich;
  if (!ReadRtf(rtf, rich)) return false;
  QTextDocument pasted;
  pasted.setDefaultFont(document()->defaultFont());
  LoadRichText(pasted, rich, paneCharSet_);
  QTextCursor cursor = textCursor();
  cursor.insertFragment(QTextDocumentFragment(&pasted));
  setTextCursor(cursor);
  return true;
}

void CEditorView::PasteFromMimeData(const QMimeData* source) {
  if (source == nullptr || isReadOnly()) return;
  const bool own = source->hasFormat(QString::fromLatin1(kOwnRichTextMime));
  const std::string html = source->hasHtml() ? Bytes(source->html().toUtf8()) : std::string();
  const std::string text = source->hasText() ? Bytes(source->text().toUtf8()) : std::string();
  PasteOffer offer;
  offer.hasHtml = source->hasHtml();
  offer.hasRichText = own || HasOtherRichText(source);
  offer.hasText = source->hasText();
  offer.html = html;
  offer.text = text;
  if (ChoosePaste(offer) == PasteChoice::kConvertHtml) {
    std::string rtf;
    {
      WaitCursorIf wait(html.size() >= kWaitCursorLength);
      rtf = ConvertPastedHtmlToRtf(CutClipboardHeader(html));
    }
    // A refused page gives no rich text (the conversion said why); the
    // converter's closing line feed is no part of the text.
    if (rtf.size() >= 2) {
      rtf.pop_back();
      InsertRichText(rtf);
    }
    return;
  }
  switch (ChooseNormalSource(own, HasOtherRichText(source), source->hasText())) {
    case PasteSource::kOwnRichText:
      if (InsertRichText(Bytes(source->data(QString::fromLatin1(kOwnRichTextMime))))) return;
      break;
    case PasteSource::kRichText:
      if (InsertRichText(Bytes(OtherRichText(source)))) return;
      break;
    case PasteSource::kPlainText:
    case PasteSource::kNothing:
      break;
  }
  // Rich text that is none, or plain text only.
  if (source->hasText()) insertPlainText(source->text());
}

bool CEditorView::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && (source->hasText() || source->hasHtml() ||
                               source->hasFormat(QString::fromLatin1(kOwnRichTextMime)) || HasOtherRichText(source));
}

void CEditorView::insertFromMimeData(const QMimeData* source) { PasteFromMimeData(source); }

QMimeData* CEditorView::createMimeDataFromSelection() const {
  const QTextDocumentFragment fragment = textCursor().selection();
  auto* data = new QMimeData;
  QTextDocument selection;
  QTextCursor(&selection).insertFragment(fragment);
  const std::string rtf = WriteRtf(SaveRichText(selection, paneCharSet_));
  const QByteArray bytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
  data->setData(QString::fromLatin1(kOwnRichTextMime), bytes);
  data->setData(QStringLiteral("text/rtf"), bytes);
  // Other programs read HTML or plain text.
  data->setHtml(fragment.toHtml());
  data->setText(fragment.toPlainText());
  return data;
}
