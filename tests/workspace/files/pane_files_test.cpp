// Opening and saving texts pane by pane through the translation document.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cerrno>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "2-foundation/string_table.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_dir.h"
#include "5-models/converters/track_file.h"
#include "5-models/doctypes/doc_types.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/richedit/button_dialog.h"

namespace {

// Logs the paths reported for the recent file list and counts the title changes, in place of a
// real window.
class RecordingFrame : public CTrnDocFrame {
 public:
  void AddToRecentFileList(const std::string& path) override { recent.push_back(path); }
  void TitleChanged() override { ++titles; }
  std::vector<std::string> recent;
  int titles = 0;
};

// The file dialog: records what it was asked and answers from a queue
// (no answer: Cancel).
class ScriptedDialogs : public CTrnDocDialogs {
 public:
  struct Answer {
    std::string name;
    int type;
  };
  struct Asked {
    std::string name;
    int titleId;
    bool open;
    int type;
  };
  // The name and type carry the proposal in and the choice out, so they are recorded before they
  // are overwritten. On Cancel both are left as they came, which is why a test that queues no
  // answer can still check what was proposed.
  bool PromptFileName(std::string& name, int titleId, bool open, int& type) override {
    asked.push_back({name, titleId, open, type});
    if (answers.empty()) return false;
    name = answers.front().name;
    type = answers.front().type;
    answers.pop_front();
    return true;
  }
  std::deque<Answer> answers;
  std::vector<Asked> asked;
};

// Answers each request with the same button index until the test changes it. Requests pile up, so
// a test can count how often the user was asked.
class ScriptedButtons : public ButtonDialogService {
 public:
  int Run(const ButtonDialogRequest& request, QWidget*) override {
    requests.push_back(request);
    return answer;
  }
  int answer = 0;
  std::vector<ButtonDialogRequest> requests;
};

// Fails every write with the error.
class FailingPaneFile : public CTrackFile {
 public:
  explicit FailingPaneFile(int error) : CTrackFile(nullptr), error_(error) {}

 protected:
  // Fails on the first block without writing a byte. The error left in errno decides which message
  // the user gets.
  bool WriteBlock(int, const char*, size_t) override {
    errno = error_;
    return false;
  }

 private:
  int error_;
};

// Recognises a file by its first eight bytes alone. Reading ignores the content and gives a fixed
// rich text with one bold word, and writing is refused, which is the case the Word tests need.
class ConvertingFake : public TextConverter {
 public:
  bool IsFormatCorrect(const std::string& path) override {
    return ReadFileBytes(path).rfind(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), 0) == 0;
  }
  bool ForeignToRtf(const std::string&, std::string& rtf) override {
    rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 From the {\\b converter}.\\par}";
    return true;
  }
  bool RtfToForeign(const std::string&, const std::string&) override { return false; }
};

// Qt puts a line feed between paragraphs here, so a text that ends in a paragraph mark shows a
// final "\n" in the expected strings.
std::string PlainText(const CTrnEdit& edit) { return edit.toPlainText().toStdString(); }

// The character format at the first occurrence of the words.
QTextCharFormat FormatOf(const CTrnEdit& edit, const QString& words) {
  const QTextCursor found = edit.document()->find(words);
  EXPECT_FALSE(found.isNull()) << words.toStdString();
  QTextCursor at(edit.document());
  // charFormat() describes the character before the cursor. One step past the start of the match
  // therefore reads its first letter; at the start itself it would read the character before the
  // words.
  at.setPosition(found.selectionStart() + 1);
  return at.charFormat();
}

// The same eight bytes that ConvertingFake looks for.
const std::string kPaneCompound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

class PaneFiles : public testing::Test {
 protected:
  void SetUp() override {
    RemoveConverters();
    // Strings 3 and 4 name the panes that have no file yet. The messages are kept short, with the
    // path or type name as their only variable part, so that tests can compare them whole.
    Strings().Set(3, "Source text");
    Strings().Set(4, "Translation");
    Strings().Set(51, "Word document\nWord document\n*.doc");
    Strings().Set(126, "Cannot read %s files.");
    Strings().Set(64454, "%s is no text.");
    Strings().Set(61729, "Wrong path %s.");
    Strings().Set(61730, "Disk full: %s.");
    Strings().Set(61699, "Save changes to %s?");
    Strings().Set(61262, "Formats will be lost.");
    Strings().Set(130, "%s has formats.");
    Strings().Set(131, "Word\nRich text\nText only\nCancel");
    doc_ = std::make_unique<CTrnDoc>();
    // Handles what the new document has waiting before the frame, dialogs and editors are
    // connected to it.
    doc_->DeliverPendingMessages();
    doc_->SetFrame(&frame_);
    doc_->SetDialogs(&dialogs_);
    doc_->InitPanes(&source_, &target_);
    // The source pane is active at the start of each test, so the calls that work on the active
    // pane mean pane 1 until a test says otherwise.
    doc_->ActivatePane(&source_);
    previousButtons_ = SetButtonDialogService(&buttons_);
    // Drops what the set-up itself reported, so that a test's message counts start at zero.
    notifier_.messages.clear();
  }
  void TearDown() override {
    SetButtonDialogService(previousButtons_);
    // The document goes first, while the frame, dialogs and editors it holds pointers to still
    // exist.
    doc_.reset();
    RemoveConverters();
    Strings().Clear();
  }
  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    WriteFileBytes(path, bytes);
    return path;
  }
  // Pane 1 is the source and any other number the target. The cast gives both branches of the
  // conditional a common type.
  CTrnEdit& Editor(int pane) { return pane == 1 ? static_cast<CTrnEdit&>(source_) : target_; }
  void Activate(int pane) { doc_->ActivatePane(&Editor(pane)); }
  // Inserts at the end through a cursor of its own, whatever the caret's place. The pane becomes
  // modified but not active, so saving it still needs Activate.
  void Type(int pane, const QString& text) {
    QTextCursor cursor(Editor(pane).document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
  }

  TempDir dir_;
  RecordingNotifier notifier_;
  RecordingFrame frame_;
  ScriptedDialogs dialogs_;
  ScriptedButtons buttons_;
  ButtonDialogService* previousButtons_ = nullptr;
  CSrcEdit source_;
  CDstEdit target_;
  // Declared last, so it would be destroyed before the members it points to even without the reset
  // in TearDown.
  std::unique_ptr<CTrnDoc> doc_;
};

struct OpenCase {
  const char* name;
  std::string bytes;
  int pane;
  bool oem;  // chosen as DOS text in the file dialog
  std::string text;
  int type;
};

TEST_F(PaneFiles, EachKindOfFileOpensIntoEitherPane) {
  // The last number is the type expected afterwards: 1 for rich text, 6 for text and 7 for DOS
  // text.
  const OpenCase cases[] = {
      {"a.rtf", "{\\rtf1\\ansi\\ansicpg1250 P\\'f8\\'edli\\'9a {\\b tu\\'e8n\\'e9}\\par}", 1, false,
       "Příliš tučné\n", 1},
      {"b.rtf", "{\\rtf1 Second {\\i line}.}", 2, false, "Second line.", 1},
      {"u.txt", "\xEF\xBB\xBFStr\xC3\xA1nka \xE2\x82\xAC\r\nDruh\xC3\xA1", 2, false, "Stránka €\nDruhá", 6},
      {"u8.txt", "Žluťoučký kůň", 1, false, "Žluťoučký kůň", 6},
      {"w.txt", CP1250("Žluťoučký kůň"), 2, false, "Žluťoučký kůň", 6},
      {"d.txt", "P\xFD\xA1li\xE7 \xA7lu\x9Cou\x9Fk\xEC", 1, true, "Příliš žluťoučký", 7},
  };
  for (const OpenCase& c : cases) {
    const std::string path = File(c.name, c.bytes);
    Activate(c.pane);
    // 3 - pane gives the other pane: 1 becomes 2 and 2 becomes 1.
    const std::string otherBefore = PlainText(Editor(3 - c.pane));
    const int otherType = doc_->GetPaneDocType(3 - c.pane);
    // Apart from the DOS row, the dialog says Word for files that are rich or plain text, so the
    // content has to decide. DOS text is taken from the dialog because its bytes look like any
    // other code page.
    dialogs_.answers.push_back({path, c.oem ? kDocTypeOemText : kDocTypeWord});
    doc_->OnFileOpen();
    EXPECT_TRUE(notifier_.messages.empty()) << c.name << ": " << notifier_.LastText();
    EXPECT_EQ(PlainText(Editor(c.pane)), c.text) << c.name;
    EXPECT_EQ(doc_->GetPaneDocType(c.pane), c.type) << c.name;
    EXPECT_EQ(doc_->GetPanePath(c.pane), path) << c.name;
    EXPECT_EQ(doc_->GetPaneTitle(c.pane), c.name) << c.name;
    // A pane left modified would also bring up a save question when a later row opens into it.
    EXPECT_FALSE(Editor(c.pane).IsModified()) << c.name;
    // The other pane keeps its text and type.
    EXPECT_EQ(PlainText(Editor(3 - c.pane)), otherBefore) << c.name;
    EXPECT_EQ(doc_->GetPaneDocType(3 - c.pane), otherType) << c.name;
    ASSERT_FALSE(frame_.recent.empty());
    EXPECT_EQ(frame_.recent.back(), path);
  }
  // The open dialog was asked with the open title and a Word default.
  ASSERT_FALSE(dialogs_.asked.empty());
  EXPECT_TRUE(dialogs_.asked[0].open);
  EXPECT_EQ(dialogs_.asked[0].titleId, 36);
}

TEST_F(PaneFiles, EachPaneIsSavedOnItsOwnInItsOwnForm) {
  const std::string text = File("s.txt", CP1250("Příliš\r\n"));  // CP1250 with CR LF
  const std::string rich = File("t.rtf", "{\\rtf1\\ansi Target {\\b bold}.\\par}");
  ASSERT_TRUE(doc_->OpenDocumentFile(text));
  Activate(2);
  ASSERT_TRUE(doc_->OpenDocumentFile(rich));
  // Both panes are changed while pane 2 is active; the save below must touch only the pane
  // activated just before it.
  Type(1, QStringLiteral("ž"));
  Type(2, QStringLiteral(" more"));
  Activate(1);
  ASSERT_TRUE(doc_->OnFileSave());
  // Saved in the code page and with the line ends it was read in.
  EXPECT_EQ(ReadFileBytes(text), CP1250("Příliš\r\nž"));
  // The target's file still has its first content, although its pane holds unsaved text.
  EXPECT_EQ(ReadFileBytes(rich), "{\\rtf1\\ansi Target {\\b bold}.\\par}");
  EXPECT_FALSE(source_.IsModified());
  EXPECT_TRUE(target_.IsModified());
  Activate(2);
  ASSERT_TRUE(doc_->OnFileSave());
  EXPECT_FALSE(target_.IsModified());
  const std::string written = ReadFileBytes(rich);
  ASSERT_EQ(written.rfind("{\\rtf", 0), 0u);
  // Read back, the bold word is still bold.
  Type(2, QStringLiteral("x"));
  // The typed "x" makes the pane modified, so opening the file again asks first. No throws the "x"
  // away and lets the open go on.
  notifier_.answers.push_back(MessageResult::kNo);
  ASSERT_TRUE(doc_->OpenDocumentFile(rich));
  // The added words follow the paragraph mark that ended the file, so they stand in a paragraph of
  // their own.
  EXPECT_EQ(PlainText(target_), "Target bold.\n more");
  EXPECT_TRUE(FormatOf(target_, QStringLiteral("bold")).font().bold());
  EXPECT_FALSE(FormatOf(target_, QStringLiteral("Target")).font().bold());
  // No question was asked except whether to save the typed "x".
  ASSERT_EQ(notifier_.messages.size(), 1u);
  EXPECT_EQ(notifier_.messages[0].text, "Save changes to " + rich + "?");
}

TEST_F(PaneFiles, AnOemTextIsSavedBackInTheDosCodePage) {
  // "Kůň" in code page 852.
  const std::string path = File("dos.txt", "K\x85\xE5\r\n");
  Activate(2);
  // Opened through the dialog, since that is where DOS text can be chosen; OpenDocumentFile is
  // given only a path.
  dialogs_.answers.push_back({path, kDocTypeOemText});
  doc_->OnFileOpen();
  ASSERT_EQ(PlainText(target_), "Kůň\n");
  ASSERT_EQ(doc_->GetPaneDocType(2), kDocTypeOemText);
  Type(2, QStringLiteral("ž"));
  ASSERT_TRUE(doc_->OnFileSave());
  // The added letter is stored as the single byte A7 of code page 852, and the CR LF of the file
  // is kept.
  EXPECT_EQ(ReadFileBytes(path), "K\x85\xE5\r\n\xA7");
  // The next plain file opens as ordinary text again.
  const std::string plain = File("plain.txt", "Kůň");
  ASSERT_TRUE(doc_->OpenDocumentFile(plain));
  EXPECT_EQ(PlainText(target_), "Kůň");
  EXPECT_EQ(doc_->GetPaneDocType(2), kDocTypeText);
}

TEST_F(PaneFiles, SaveAsProposesThePanesOwnNameAndAsksBeforePlainText) {
  Activate(2);
  Type(2, QStringLiteral("Překlad"));
  const std::string path = (dir_ / "out.txt").string();
  // Cancel in the dialog writes nothing.
  EXPECT_FALSE(doc_->OnFileSaveAs());
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  // The pane has no file yet, so its title from the string table is proposed as the name.
  EXPECT_EQ(dialogs_.asked[0].name, "Translation");
  EXPECT_FALSE(dialogs_.asked[0].open);
  EXPECT_EQ(dialogs_.asked[0].titleId, 61441);
  // Plain text: No to the question about formats keeps everything.
  dialogs_.answers.push_back({path, kDocTypeText});
  notifier_.answers.push_back(MessageResult::kNo);
  EXPECT_FALSE(doc_->OnFileSaveAs());
  EXPECT_EQ(notifier_.LastText(), "Formats will be lost.");
  EXPECT_FALSE(std::filesystem::exists(path));
  // -1 is the type of a pane that has never been opened from or saved to a file. A refused save
  // must not change it.
  EXPECT_EQ(doc_->GetPaneDocType(2), -1);
  // Yes writes UTF-8, the default of new text files.
  dialogs_.answers.push_back({path, kDocTypeText});
  EXPECT_TRUE(doc_->OnFileSaveAs());
  EXPECT_EQ(ReadFileBytes(path), "Překlad");
  EXPECT_EQ(doc_->GetPaneDocType(2), kDocTypeText);
  EXPECT_EQ(doc_->GetPanePath(2), path);
  EXPECT_EQ(doc_->GetPaneTitle(2), "out.txt");
  // Saving the target gives the source pane no path.
  EXPECT_EQ(doc_->GetPanePath(1), "");
  // The next save-as proposes the pane's own file and type.
  EXPECT_FALSE(doc_->OnFileSaveAs());
  EXPECT_EQ(dialogs_.asked.back().name, path);
  EXPECT_EQ(dialogs_.asked.back().type, kDocTypeText);
  // As rich text, no question.
  const std::string rtf = (dir_ / "out.rtf").string();
  dialogs_.answers.push_back({rtf, kDocTypeRtf});
  // Counted just before the save, so the comparison below means that no further question was
  // asked.
  const size_t asked = notifier_.messages.size();
  EXPECT_TRUE(doc_->OnFileSaveAs());
  EXPECT_EQ(notifier_.messages.size(), asked);
  EXPECT_EQ(ReadFileBytes(rtf).rfind("{\\rtf1", 0), 0u);
  EXPECT_EQ(doc_->GetPaneDocType(2), kDocTypeRtf);
}

TEST_F(PaneFiles, ClosingAsksForBothPanesSourceFirst) {
  const std::string source = File("s.txt", "one");
  ASSERT_TRUE(doc_->OpenDocumentFile(source));
  Type(1, QStringLiteral(" two"));
  Activate(2);
  Type(2, QStringLiteral("jedna"));
  doc_->SetSaveBothPanes(true);
  // Yes for the source, Cancel for the target: the frame stays open, the
  // target pane stays active, and only the source was saved.
  notifier_.answers = {MessageResult::kYes, MessageResult::kCancel};
  EXPECT_FALSE(doc_->CanCloseFrame());
  ASSERT_EQ(notifier_.messages.size(), 2u);
  // The source has a file and is named by its path; the target has none and is named by its title.
  EXPECT_EQ(notifier_.messages[0].text, "Save changes to " + source + "?");
  EXPECT_EQ(notifier_.messages[0].buttons, MessageButtons::kYesNoCancel);
  EXPECT_EQ(notifier_.messages[1].text, "Save changes to Translation?");
  EXPECT_EQ(doc_->GetActivePane(), 2);
  EXPECT_EQ(ReadFileBytes(source), "one two");
  // No for the target lets the frame close.
  notifier_.messages.clear();
  notifier_.answers = {MessageResult::kNo};
  EXPECT_TRUE(doc_->CanCloseFrame());
  // The source was saved on the first attempt and is not asked about again.
  EXPECT_EQ(notifier_.messages.size(), 1u);
  // Without the both-panes flag only the active pane is asked about.
  doc_->SetSaveBothPanes(false);
  Activate(1);
  Type(1, QStringLiteral("!"));
  notifier_.messages.clear();
  notifier_.answers = {MessageResult::kNo};
  EXPECT_TRUE(doc_->SaveModified());
  // The target's text was never saved either, but only the active source pane brings up a question
  // now.
  EXPECT_EQ(notifier_.messages.size(), 1u);
}

// With empty bytes the test writes no file: the row then means either a path that does not exist
// or the office document among the test data.
struct FailedOpen {
  const char* name;
  std::string bytes;  // empty name: no such file
  std::string message;
};

TEST_F(PaneFiles, AFailedOpenLeavesThePaneAsItWas) {
  const std::string good = File("good.txt", "kept text");
  ASSERT_TRUE(doc_->OpenDocumentFile(good));
  const FailedOpen cases[] = {
      {"missing.txt", "", "Wrong path " + (dir_ / "missing.txt").string() + "."},
      // A Word file without a converter: the type's message, not its bytes.
      {"office.doc", "", "Cannot read Word document files."},
      {"c.doc", kPaneCompound + std::string(1000, '\0'), "Cannot read Word document files."},
      {"img.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), (dir_ / "img.png").string() + " is no text."},
  };
  for (const FailedOpen& c : cases) {
    // The rows run one after another on the same pane, without opening the good file again, so
    // damage done by one failed open would also show in the rows after it.
    std::string path = (dir_ / c.name).string();
    if (std::string(c.name) == "office.doc")
      path = std::string(TRN_TEST_DATA_DIR) + "/office_formats.doc";
    else if (!c.bytes.empty())
      WriteFileBytes(path, c.bytes);
    notifier_.messages.clear();
    EXPECT_FALSE(doc_->OpenDocumentFile(path)) << c.name;
    EXPECT_EQ(notifier_.LastText(), c.message) << c.name;
    EXPECT_EQ(PlainText(source_), "kept text") << c.name;
    EXPECT_EQ(doc_->GetPaneDocType(1), kDocTypeText) << c.name;
    EXPECT_EQ(doc_->GetPanePath(1), good) << c.name;
  }
}

TEST_F(PaneFiles, AWordFileOpensOnlyThroughAConverter) {
  const std::string path = File("c.doc", kPaneCompound + std::string(1000, '\0'));
  // Installed before the open: without a converter this same file is refused, as the test of
  // failed opens shows.
  InstallConverter(kWordConverter, std::make_shared<ConvertingFake>());
  ASSERT_TRUE(doc_->OpenDocumentFile(path));
  EXPECT_EQ(PlainText(source_), "From the converter.\n");
  EXPECT_TRUE(FormatOf(source_, QStringLiteral("converter")).font().bold());
  EXPECT_EQ(doc_->GetPaneDocType(1), kDocTypeWord);
  // The converter cannot write: Save asks for another file instead of
  // writing over the Word file.
  Type(1, QStringLiteral("x"));
  notifier_.answers.push_back(MessageResult::kYes);
  // No dialog answer is queued, so the save under another name is cancelled and the save as a
  // whole reports failure.
  EXPECT_FALSE(doc_->OnFileSave());
  ASSERT_FALSE(dialogs_.asked.empty());
  EXPECT_FALSE(dialogs_.asked.back().open);
  // The old bytes are all there: neither the plain text nor the rich text of the pane was written
  // over them.
  EXPECT_EQ(ReadFileBytes(path), kPaneCompound + std::string(1000, '\0'));
}

TEST_F(PaneFiles, AFailedSaveKeepsTheOldFileAndTheChanges) {
  const std::string path = File("s.txt", "old");
  ASSERT_TRUE(doc_->OpenDocumentFile(path));
  Type(1, QStringLiteral(" new"));
  // The document now gets its files from this factory, so each block it writes fails with a full
  // disk. It is set after the open, which still has to work.
  doc_->SetFileFactory([](int, const char*) { return std::make_unique<FailingPaneFile>(ENOSPC); });
  EXPECT_FALSE(doc_->OnFileSave());
  EXPECT_EQ(notifier_.LastText(), "Disk full: " + path + ".");
  EXPECT_EQ(ReadFileBytes(path), "old");
  // The pane must stay modified, or it could be closed without a question and the typed words
  // lost.
  EXPECT_TRUE(source_.IsModified());
  EXPECT_EQ(doc_->GetPaneDocType(1), kDocTypeText);
  // Save-as over another file that fails keeps that file too.
  const std::string other = File("other.rtf", "{\\rtf1 other}");
  dialogs_.answers.push_back({other, kDocTypeRtf});
  EXPECT_FALSE(doc_->OnFileSaveAs());
  EXPECT_EQ(ReadFileBytes(other), "{\\rtf1 other}");
  EXPECT_EQ(doc_->GetPaneDocType(1), kDocTypeText);
  // A failed save under another name must not move the pane to that name, or the next plain save
  // would go to the wrong file.
  EXPECT_EQ(doc_->GetPanePath(1), path);
}

TEST_F(PaneFiles, ABinaryFileIsNeverOverwrittenAsText) {
  const std::string path = File("s.txt", "text");
  ASSERT_TRUE(doc_->OpenDocumentFile(path));
  Type(1, QStringLiteral(" more"));
  // Meanwhile the file became a compound document.
  const std::string binary = kPaneCompound + std::string(600, '\0');
  // Changed behind the document's back: the pane was opened as text, so only a look at the file at
  // the time of saving can tell that it is binary now.
  WriteFileBytes(path, binary);
  EXPECT_FALSE(doc_->OnFileSave());
  // The user was asked for another name instead.
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_FALSE(dialogs_.asked[0].open);
  EXPECT_EQ(ReadFileBytes(path), binary);
}

TEST_F(PaneFiles, OwnFormatsInAPlainTextAreKeptOnlyWhenTheUserSaysSo) {
  const std::string path = File("s.txt", "plain words");
  ASSERT_TRUE(doc_->OpenDocumentFile(path));
  QTextCursor cursor(source_.document());
  cursor.setPosition(0);
  // Moves the caret and leaves the anchor at 0, which selects the five letters of "plain".
  cursor.setPosition(5, QTextCursor::KeepAnchor);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.mergeCharFormat(bold);
  // The dialog cannot be shown: that is a cancel, never "text only".
  buttons_.answer = kButtonDialogFailed;
  EXPECT_FALSE(doc_->OnFileSave());
  ASSERT_EQ(buttons_.requests.size(), 1u);
  EXPECT_EQ(buttons_.requests[0].buttons.size(), 4u);
  // 3 is the index of "Cancel" among the four labels of string 131. A dialog that cannot be shown
  // therefore answers like that button.
  EXPECT_EQ(buttons_.requests[0].cancelValue, 3);
  EXPECT_EQ(buttons_.requests[0].text, "s.txt has formats.");
  EXPECT_EQ(ReadFileBytes(path), "plain words");
  // "Rich text" asks for a file with the rich-text type.
  buttons_.answer = 1;
  // The file dialog has no answer queued, so this save is cancelled and the pane keeps its text
  // type.
  EXPECT_FALSE(doc_->OnFileSave());
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(dialogs_.asked[0].type, kDocTypeRtf);
  EXPECT_EQ(doc_->GetPaneDocType(1), kDocTypeText);
  // "Text only" saves in place as text.
  buttons_.answer = 2;
  EXPECT_TRUE(doc_->OnFileSave());
  // The same bytes as before: only the bold was given up, and the words had not changed.
  EXPECT_EQ(ReadFileBytes(path), "plain words");
  EXPECT_FALSE(source_.IsModified());
}

// An HTML page is refused with a message that names the file translation;
// its tags never reach the pane as words.
TEST_F(PaneFiles, HtmlPagesAreRefusedWithTheWayToTranslateThem) {
  Strings().Set(64591, "Pages: trntool translate-file.");
  // The first two rows are refused by their name, in either case of letters, even when the content
  // has no tag. The next two are refused by their content, past a byte order mark, blanks or line
  // breaks. A lone "<" in a sentence is no page.
  struct Case {
    const char* name;
    const char* bytes;
    bool opens;
  } const cases[] = {
      {"page.html", "<p>The cat.</p>", false},
      {"PAGE.HTM", "The cat.", false},
      {"page.txt", "\xEF\xBB\xBF  <!DOCTYPE html><html><body>The cat.</body></html>", false},
      {"saved.txt", "\r\n<HTML><BODY>The cat.</BODY></HTML>", false},
      {"notes.txt", "The cat < the dog.", true},
      {"empty.txt", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each row, since a row that opens replaces the text. The modified flag is
    // cleared so that the only message can be the refusal.
    source_.SetPaneText("Kept.");
    source_.SetModified(false);
    notifier_.messages.clear();
    EXPECT_EQ(c.opens, doc_->OpenDocumentFile(File(c.name, c.bytes)));
    if (c.opens) continue;
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ("Pages: trntool translate-file.", notifier_.LastText());
    EXPECT_EQ("Kept.", PlainText(source_));
  }
}

TEST_F(PaneFiles, RichTextFromAnOfficeSuiteOpensWithItsFormats) {
  Activate(2);
  ASSERT_TRUE(doc_->OpenDocumentFile(std::string(TRN_TEST_DATA_DIR) + "/office_formats.rtf"));
  EXPECT_TRUE(notifier_.messages.empty()) << notifier_.LastText();
  const std::string text = PlainText(target_);
  EXPECT_NE(text.find("Plain start, bold words and italic words."), std::string::npos) << text;
  EXPECT_NE(text.find("Příliš žluťoučký kůň úpěl ďábelské ódy."), std::string::npos) << text;
  const QTextCharFormat plain = FormatOf(target_, QStringLiteral("Plain start"));
  const QTextCharFormat bold = FormatOf(target_, QStringLiteral("bold words"));
  const QTextCharFormat italic = FormatOf(target_, QStringLiteral("italic words"));
  const QTextCharFormat mono = FormatOf(target_, QStringLiteral("žluťoučký"));
  EXPECT_FALSE(plain.font().bold());
  EXPECT_FALSE(plain.font().italic());
  EXPECT_TRUE(bold.font().bold());
  EXPECT_FALSE(bold.font().italic());
  EXPECT_TRUE(italic.font().italic());
  EXPECT_FALSE(italic.font().bold());
  // value(0) gives an empty string when the list has no entry, so a lost font fails the comparison
  // instead of reading past the end.
  EXPECT_EQ(plain.fontFamilies().toStringList().value(0), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(mono.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(doc_->GetPaneDocType(2), kDocTypeRtf);
}

}  // namespace

// A bare name typed into the save dialog gets the suffix of the type chosen
// in its list, not the one offered first.
TEST(SaveDialog, SuffixFollowsTheChosenType) {
  // This test has no fixture, so it clears away converters and types left by others and undoes its
  // own settings at the end.
  RemoveConverters();
  ResetDocTypes();
  Strings().Set(140, "Rich text\nRich text (open)\n*.rtf");
  Strings().Set(53, "Text\nText (open)\n*.txt");
  Strings().Set(54, "DOS text\nDOS text (open)\n*.txt");
  // The suffix a type's pattern names, without its dot.
  const auto suffixOf = [](int index) {
    // Goes from the place in the list to the type and then to its pattern, because the places in
    // the save list are not the type numbers.
    const std::string extension = GetDocTypeExtension(GetDocTypeAtIndex(index, false));
    // substr(1) drops the dot, and the size check is needed because it would throw on an empty
    // extension.
    return QString::fromStdString(extension.size() > 1 ? extension.substr(1) : std::string());
  };
  QStringList filters;
  for (const std::string& entry : GetDocTypeFilter(false)) filters << QString::fromStdString(entry);
  ASSERT_GE(filters.size(), 2) << filters.join(", ").toStdString();
  QFileDialog dialog;
  dialog.setNameFilters(filters);
  // The first entry is chosen before FollowChosenType is called, so the suffix must be right at
  // once and not only after a change.
  dialog.selectNameFilter(filters.front());
  CTrnDocDialogs::FollowChosenType(dialog, filters, false);
  EXPECT_EQ(suffixOf(0), dialog.defaultSuffix());
  EXPECT_EQ("rtf", dialog.defaultSuffix());
  // Goes from the last entry to the first: the suffix still stands at "rtf" from above, so a
  // handler that does nothing fails on the first step.
  for (int index = filters.size() - 1; index >= 0; --index) {
    // The signal is raised by hand in place of a user's choice, and the dialog is never shown.
    emit dialog.filterSelected(filters[index]);
    EXPECT_EQ(suffixOf(index), dialog.defaultSuffix()) << filters[index].toStdString();
  }
  const int text = GetDocTypeIndex(kDocTypeText, false);
  ASSERT_GE(text, 0);
  emit dialog.filterSelected(filters[text]);
  // Compared with a literal, so a mistake shared by suffixOf and the dialog would still be
  // noticed.
  EXPECT_EQ("txt", dialog.defaultSuffix());
  Strings().Clear();
  ResetDocTypes();
}
