// The editors' paste over the clipboard's formats (the clipboard left as it
// was), find and replace with the not-found message, the program's own rich
// text on a copy, and printing to PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <string>

#include "2-foundation/string_table.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"
#include "5-models/rtf/format_flags.h"
#include "5-models/rtf/rtf_reader.h"
#include "5-models/rtf/rtf_writer.h"
#include "7-front/workspace/editors/trn_edit.h"
#include "7-front/workspace/richedit/rich_text_document.h"

namespace {

// Exercises the editors on their own, without a document: pasting, finding and replacing,
// printing, and alignment with bullets. The paste tests go through the application's clipboard and
// look at the pane afterwards, the first of them at the clipboard too. The find tests share one
// text and a notifier that records the not-found message. Printing is checked by outside tools on
// the PDF, and paragraph formats by writing the editor's text as RTF and loading it into a fresh
// document.
std::string EditorTextOf(CTrnEdit& edit) {
  std::string text;
  edit.GetTextRange(0, 1 << 20, text);
  return text;
}

// A null argument leaves that format out of the offer. The result belongs to the caller until
// setMimeData hands it to the clipboard, which then owns it.
QMimeData* Offer(const char* html, const char* rtf, const char* text) {
  auto* data = new QMimeData;
  if (html) data->setHtml(QString::fromUtf8(html));
  if (rtf) data->setData(QStringLiteral("text/rtf"), QByteArray(rtf));
  if (text) data->setText(QString::fromUtf8(text));
  return data;
}

struct PasteCase {
  const char* name;
  const char* html;
  const char* rtf;
  const char* text;
  const char* pasted;  // what the pane's text holds afterwards
  bool bold;           // its first character is bold
};

TEST(EditorPaste, TheRulesPickTheFormatAndTheClipboardStaysAsItWas) {
  const char* page = "<html><body><p><b>Web</b> page</p></body></html>";
  const char* rich = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Rich {\\b text}\\par}";
  // Rich text wins over a clean page; a page with a script, or plain text whose letters came out
  // as question marks, makes the page win. Data offered as RTF that is not RTF gives way to the
  // plain text.
  const PasteCase cases[] = {
      {"a web page with plain text", page, nullptr, "Web page", "Web page", true},
      {"all three, clean", page, rich, "Web page", "Rich text", false},
      {"all three, a script", "<html><script>x</script><p><b>Web</b></p></html>", rich, "Web", "Web", true},
      {"all three, lost letters", page, rich, "We?? page", "Web page", true},
      {"rich text and plain text", nullptr, rich, "Rich text", "Rich text", false},
      {"plain text only", nullptr, nullptr, "Plain", "Plain", false},
      {"rich text that is none", nullptr, "not rtf", "Fallback", "Fallback", false},
  };
  for (const PasteCase& c : cases) {
    CSrcEdit edit;
    QMimeData* offer = Offer(c.html, c.rtf, c.text);
    // Read before the clipboard takes the object over, as it may be gone by the time the paste is
    // checked.
    const QStringList formats = offer->formats();
    QGuiApplication::clipboard()->setMimeData(offer);
    edit.paste();
    const size_t at = EditorTextOf(edit).find(c.pasted);
    ASSERT_NE(at, std::string::npos) << c.name << ": " << EditorTextOf(edit);
    // A cursor without a selection reports the format of the character before it, so it is put one
    // past the first pasted character: the W of Web is bold, the R of Rich text is not.
    edit.SetSel(static_cast<int>(at) + 1, static_cast<int>(at) + 1);
    EXPECT_EQ(edit.textCursor().charFormat().fontWeight() >= QFont::Bold, c.bold) << c.name;
    const QMimeData* after = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->formats(), formats) << c.name;
    EXPECT_EQ(after->text().toStdString(), c.text) << c.name;
  }
  QGuiApplication::clipboard()->clear();
}

TEST(EditorPaste, ACopyCarriesOurOwnRichTextThatPastesBackWithItsFormats) {
  CSrcEdit from;
  from.InsertRichText("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain {\\b bold}\\par}");
  from.selectAll();
  from.copy();
  const QMimeData* copy = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->hasFormat(QString::fromLatin1(kOwnRichTextMime)));
  EXPECT_TRUE(copy->hasFormat(QStringLiteral("text/rtf")));
  CDstEdit to;
  to.paste();
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(EditorTextOf(to).substr(0, 10), "plain bold");
  // The word plain and its blank take positions 0 to 5, so 7 to 8 is the o of bold.
  to.SetSel(7, 8);
  EXPECT_GE(to.textCursor().charFormat().fontWeight(), QFont::Bold);
}

class EditorFind : public testing::Test {
 protected:
  void SetUp() override {
    Strings().Set(139, "The text was not found.");
    // The word apple starts at 4, apples at 15 and Apple at 29; these are the positions the find
    // test expects.
    edit_.SetPaneText("One apple, two apples and an Apple.");
    edit_.SetSel(0, 0);
  }
  void TearDown() override { Strings().Clear(); }
  int Start() {
    int s = 0, e = 0;
    edit_.GetSel(s, e);
    return s;
  }

  RecordingNotifier notifier_;
  CSrcEdit edit_;
};

TEST_F(EditorFind, FindsOnceAroundAndReportsAMiss) {
  FindRequest request;
  request.what = QStringLiteral("apple");
  ASSERT_TRUE(edit_.FindText(request));
  EXPECT_EQ(Start(), 4);
  ASSERT_TRUE(edit_.FindText(request));
  EXPECT_EQ(Start(), 15);
  ASSERT_TRUE(edit_.FindText(request));
  EXPECT_EQ(Start(), 29);  // case ignored
  ASSERT_TRUE(edit_.FindText(request));
  EXPECT_EQ(Start(), 4);  // around again
  request.matchCase = true;
  request.wholeWord = true;
  // Searching up from the match at 4 goes round by the end: Apple fails on case and apples on the
  // whole word, so the only match left is the one at 4 again.
  request.down = false;
  ASSERT_TRUE(edit_.FindText(request));
  EXPECT_EQ(Start(), 4);
  EXPECT_TRUE(notifier_.messages.empty());

  request.what = QStringLiteral("pear");
  EXPECT_FALSE(edit_.FindText(request));
  ASSERT_EQ(notifier_.messages.size(), 1u);
  EXPECT_EQ(notifier_.LastText(), "The text was not found.");
  EXPECT_EQ(notifier_.messages[0].icon, MessageIcon::kInformation);
  ASSERT_NE(CEditorView::LastFind(), nullptr);
  // The request is remembered even though the search failed.
  EXPECT_EQ(CEditorView::LastFind()->what, QStringLiteral("pear"));
}

TEST_F(EditorFind, ReplacesTheFoundTextAndAllOfIt) {
  FindRequest request;
  request.what = QStringLiteral("apple");
  request.wholeWord = true;
  edit_.FindText(request);
  edit_.ReplaceSelection(request, QStringLiteral("pear"));
  EXPECT_EQ(EditorTextOf(edit_), "One pear, two apples and an Apple.");
  // Whole word leaves apples alone and case is not asked for, so Apple is the one match; the
  // replacement goes in exactly as given, in lower case.
  EXPECT_EQ(edit_.ReplaceAll(request, QStringLiteral("plum")), 1);
  EXPECT_EQ(EditorTextOf(edit_), "One pear, two apples and an plum.");
  EXPECT_EQ(edit_.ReplaceAll(request, QStringLiteral("plum")), 0);
  EXPECT_EQ(notifier_.LastText(), "The text was not found.");
}

TEST(EditorPrint, PrintsEveryPageWithTheTextToPdf) {
  TempDir dir;
  const std::string path = (dir / "print.pdf").string();
  CSrcEdit edit;
  std::string text;
  for (int i = 1; i <= 120; ++i) text += "Paragraph number " + std::to_string(i) + " of the printed text.\r\n";
  edit.SetPaneText(text);
  int pages = 0;
  {
    // The writer finishes the file when the inner block destroys it; the tools below must not read
    // the file before that.
    QPdfWriter pdf(QString::fromStdString(path));
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pages = edit.PrintTo(pdf, false);
  }
  EXPECT_GE(pages, 2);
  std::string info;
  // pdfinfo and pdftotext have to be installed. The sed step keeps only the number from the Pages
  // line, and its line end stays in the output.
  ASSERT_EQ(RunCommand("pdfinfo '" + path + "' | sed -n 's/^Pages: *//p'", &info), 0) << info;
  EXPECT_EQ(info, std::to_string(pages) + "\n");
  std::string printed;
  ASSERT_EQ(RunCommand("pdftotext -layout '" + path + "' -", &printed), 0) << printed;
  EXPECT_NE(printed.find("Paragraph number 1 of the printed text."), std::string::npos);
  EXPECT_NE(printed.find("Paragraph number 120 of the printed text."), std::string::npos);
  // A page break falls between paragraphs; each comes once.
  EXPECT_EQ(printed.find("number 60 of"), printed.rfind("number 60 of"));
}

}  // namespace

namespace {

// The selected paragraphs' alignment and bullets, in either pane, as the
// rich text saves them and as it reads them back.
template <typename Editor>
void AlignsAndBulletsAndSavesThem() {
  Editor edit;
  edit.setPlainText(QStringLiteral("First line\nSecond line\nThird line"));
  QTextCursor cursor(edit.document());
  // In cursor positions a line break counts as one: the second paragraph runs from 11 to 22 and
  // the third starts at 23, so 13 to 25 touches both and leaves the first out.
  cursor.setPosition(13);
  cursor.setPosition(25, QTextCursor::KeepAnchor);  // into the second and third
  edit.setTextCursor(cursor);
  edit.SetParagraphAlignment(PFA_CENTER);
  EXPECT_EQ(edit.SelectionAlignment(), PFA_CENTER);
  EXPECT_FALSE(edit.SelectionHasBullets());
  edit.ToggleBullets();
  EXPECT_TRUE(edit.SelectionHasBullets());
  const QTextBlock first = edit.document()->begin();
  EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(first.textList(), nullptr);
  // Both bulleted paragraphs are one list, which the view shows.
  ASSERT_NE(first.next().textList(), nullptr);
  EXPECT_EQ(first.next().textList(), first.next().next().textList());
  EXPECT_EQ(first.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

  const std::string rtf = WriteRtf(SaveRichText(*edit.document(), edit.PaneCharSet()));
  // These are the RTF control words for a centred paragraph and for a bulleted one.
  EXPECT_NE(rtf.find("\\qc"), std::string::npos);
  EXPECT_NE(rtf.find("\\pnlvlblt"), std::string::npos);
  RtfDocument read;
  ASSERT_TRUE(ReadRtf(rtf, read));
  QTextDocument back;
  LoadRichText(back, read, edit.PaneCharSet());
  // Saving and loading must not add a paragraph at the end: three go out and three come back.
  ASSERT_EQ(back.blockCount(), 3);
  EXPECT_EQ(back.begin().textList(), nullptr);
  ASSERT_NE(back.begin().next().textList(), nullptr);
  EXPECT_EQ(back.begin().next().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

  // Bullets again on paragraphs that all have them take them off.
  edit.ToggleBullets();
  EXPECT_FALSE(edit.SelectionHasBullets());
  EXPECT_EQ(edit.document()->begin().next().textList(), nullptr);
  edit.SetParagraphAlignment(PFA_RIGHT);
  EXPECT_EQ(edit.SelectionAlignment(), PFA_RIGHT);
  // A selection over paragraphs aligned differently has no one alignment.
  edit.selectAll();
  EXPECT_EQ(edit.SelectionAlignment(), 0);
}

// The same steps run once for each pane class, as two tests so that a failure names the pane.
TEST(EditorParagraphs, SourcePaneAlignsAndBulletsAndSavesThem) { AlignsAndBulletsAndSavesThem<CSrcEdit>(); }
TEST(EditorParagraphs, TargetPaneAlignsAndBulletsAndSavesThem) { AlignsAndBulletsAndSavesThem<CDstEdit>(); }

}  // namespace
