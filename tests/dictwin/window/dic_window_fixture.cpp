/*
 * Builds a small dictionary pair on disk once for the whole test program, then gives each test a
 * fresh document over it. A global environment prepares the folders and string table and writes
 * the tables, index descriptors and morphology container before the first test runs. SetUp points
 * the shared profile at the test's own settings and opens the document, and OpenWindow joins a
 * window to it with recording dialogs and manual timers. The table files are shared by all tests,
 * so a test that edits entries has to put the files back.
 */
#include "tests/dictwin/window/dic_window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <filesystem>

#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/crosslist/cross_dlg.h"
#include "7-front/dictwin/entries/dic_edit.h"
#include "5-models/dictwin_model/lookup_history.h"
#include "5-models/dictwin_model/rec_array.h"
#include "7-front/dictwin/search/find_type_dlg.h"
#include "7-front/dictwin/trainer/dorvane_dlg.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "4-translation/engine/dictionary/entry_codec.h"
#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/packed_writer.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "1-platform/dbase/dbase.h"
#include "tests/support/morph_container_fixture.h"
#include "tests/support/offscreen_application.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

namespace fs = std::filesystem;

// The order fixes the record numbers, and searches in the tests expect exact rows. Type "G", for
// instance, stands on island, lake and river alone, so another "G" entry changes the result of the
// type search.
const std::vector<PairEntry> kEntries = {
    {"apple", "jablko", "", "n"},        {"bank", "banka", "E", "n"},
    {"bed", "postel", "", "n"},          {"big", "velký", "", "a"},
    {"bird", "pták", "Z", "n"},          {"black", "černý", "", "a"},
    {"book", "kniha", "", "n"},          {"bread", "chléb", "K", "n"},
    {"car", "auto", "D", "n"},           {"cat", "kočka", "Z", "n"},
    {"chair", "židle", "", "n"},         {"city", "město", "", "n"},
    {"cold", "studený", "", "a"},        {"day", "den", "", "n"},
    {"dog", "pes", "Z", "n"},            {"door", "dveře", "", "n"},
    {"father", "otec", "", "n"},         {"fish", "ryba", "Z", "n"},
    {"flower", "květina", "B", "n"},     {"friend", "přítel", "", "n"},
    {"garden", "zahrada", "A", "n"},     {"girl", "dívka", "", "n"},
    {"glass", "sklo", "", "n"},          {"green", "zelený", "", "a"},
    {"hand", "ruka", "", "n"},           {"head", "hlava", "L", "n"},
    {"horse", "kůň", "Z", "n"},          {"house", "dům (budova)", "", "n"},
    {"house cat", "kočka domácí", "Z", "n"}, {"ice", "led", "", "n"},
    {"island", "ostrov", "G", "n"},      {"key", "klíč", "", "n"},
    {"lake", "jezero", "G", "n"},        {"money", "peníze", "E", "n"},
    {"mother", "matka", "", "n"},        {"night", "noc", "", "n"},
    {"river", "řeka", "G", "n"},         {"school", "škola", "", "n"},
    {"street", "ulice", "D", "n"},       {"sun", "slunce", "", "n"},
    {"table", "stůl", "", "n"},          {"the", "", ";", "0"},
    {"tree", "strom", "B", "n"},         {"water", "voda", "", "n"},
    {"window", "okno", "", "n"},         {"yellow", "žlutý", "", "a"},
};

// Translations are kept here in UTF-8 but stored in CP1250. The headwords are plain ASCII and need
// no conversion.
std::string Cp(const char* utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

// ENCZ.DBF and its part table written entry by entry the way the program
// writes them, the two index descriptors, and the morphology container.
void BuildPair(const fs::path& folder) {
  CODE4 code;
  const std::string mainPath = (folder / "ENCZ.DBF").string();
  const std::string partPath = (folder / "ENCZ2.DBF").string();
  DATA4* main = d4create(&code, mainPath, MainDictionaryFields(), 1250);
  ASSERT_NE(main, nullptr) << code.errorText;
  // The entries are written later into existing records, so one blank record for each is appended
  // first.
  for (size_t i = 0; i < kEntries.size(); ++i) {
    d4appendStart(main);
    d4blank(main);
    d4append(main);
  }
  d4close(main);
  DATA4* part = d4create(&code, partPath, {{"PART", 'C', 230, 0}}, 1250);
  ASSERT_NE(part, nullptr) << code.errorText;
  d4appendStart(part);
  d4blank(part);
  // The part table starts with this one record, present before any entry is written.
  f4assign(d4field(part, "PART"), "0");
  d4append(part);
  d4close(part);

  DictionaryEntries entries;
  entries.code = &code;
  entries.mainTable = d4open(&code, mainPath);
  entries.partTable = d4open(&code, partPath);
  entries.languageIndex = 2;
  entries.NoteFields();
  for (size_t i = 0; i < kEntries.size(); ++i) {
    // Record numbers start at 1 while the vector starts at 0: "cat" at index 9 goes into record
    // 10.
    d4goLow2(entries.mainTable, static_cast<long>(i + 1));
    std::string source = kEntries[i].headword, target = Cp(kEntries[i].translation);
    std::string type = kEntries[i].type, clen = kEntries[i].clen;
    ASSERT_EQ(entries.WriteEntry(&source, &target, &type, &clen), kEntryWritten) << source;
  }
  d4close(entries.mainTable);
  d4close(entries.partTable);
  ASSERT_EQ(i4create(&code, (folder / "ENCZ.CDX").string(), {{"ANGL", "ANGL"}}), 0);
  ASSERT_EQ(i4create(&code, (folder / "CZEN.CDX").string(), {{"CSKY", "CSKY"}}), 0);
  ASSERT_TRUE(WritePackedFile((folder / "MORPH.DAT").string(), EncodePackedContainer(EnglishCzechSubFiles())));
}

class DicWindowEnvironment : public OffscreenApplication {
 public:
  DicWindowEnvironment() : OffscreenApplication("dictwin_window_tests") {}

  void SetUp() override {
    // Qt's run-time files stay in the test's own home.
    const fs::path run = fs::path(std::getenv("HOME")) / "run";
    // The XDG rules want the run-time directory to be accessible to its owner only, so the
    // permissions are narrowed before the variable names it. Both happen before the base SetUp.
    fs::create_directories(run);
    fs::permissions(run, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    const fs::path data = GetProgramDataFolder();
    fs::create_directories(data / "strings");
    for (const auto& entry : fs::directory_iterator(fs::path(TRN_SOURCE_DIR) / "data/strings"))
      fs::copy_file(entry.path(), data / "strings" / entry.path().filename(), fs::copy_options::overwrite_existing);
    std::string error;
    ASSERT_TRUE(LoadStringTable(data.string(), 'A', &error)) << error;
    // Writes into the data folder, which exists because creating its "strings" subfolder above
    // also made the parents.
    BuildPair(data);
    OffscreenApplication::SetUp();
  }
};

// The initialiser registers the environment before main runs the tests. GoogleTest takes ownership
// of the object, so nothing here deletes it.
[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new DicWindowEnvironment);

}  // namespace

const std::vector<PairEntry>& FixturePairEntries() { return kEntries; }

bool RecordingDicServices::AskWordNotFound(QWidget* /*parent*/) {
  ++notFoundAsked;
  return dontShowAgain;
}

// The rows exist to be counted only after InitDialog. A negative chooseRow cancels; otherwise that
// row is selected and accepted, so 1 on the field search for "cat" leads to "house cat". The value
// stays set for later dialogs until the test changes it, and it is not checked against crossRows.
int RecordingDicServices::RunCrossDialog(CCrossDlg& dialog) {
  ++crossDialogs;
  dialog.InitDialog();
  crossRows = dialog.Columns()->RowsModel()->rowCount();
  if (chooseRow < 0) {
    dialog.done(QDialog::Rejected);
    return QDialog::Rejected;
  }
  dialog.MoveSelection(chooseRow);
  dialog.done(QDialog::Accepted);
  return QDialog::Accepted;
}

// Setting the callback back to nullptr makes the dialog answer Cancel again.
int RecordingDicServices::RunEntryEditor(CDicEdit& editor) {
  ++entryEditors;
  editor.InitDialog();
  return onEntryEditor ? onEntryEditor(editor) : QDialog::Rejected;
}

// Unlike the editor and the trainer, this dialog reaches the callback without an InitDialog call
// here.
int RecordingDicServices::RunFindTypeDialog(CFindTypeDlg& dialog) {
  ++findTypeDialogs;
  return onFindTypeDialog ? onFindTypeDialog(dialog) : QDialog::Rejected;
}

int RecordingDicServices::RunTrainerDialog(CDorvaneDlg& dialog) {
  ++trainerDialogs;
  dialog.InitDialog();
  return onTrainerDialog ? onTrainerDialog(dialog) : QDialog::Rejected;
}

// The profile is shared by the whole program, so its path is set before anything is written to it,
// and the language is in place before the document is constructed. The lookup history also
// outlives a document and is cleared on both sides of a test.
void DicWindowTest::SetUp() {
  Profile().SetPath(settings_ / "Zylan32.INI");
  Profile().SetSyncWrites(false);
  Profile().WriteProfileString("Languages", "Language", "English EN");
  ClearLookupHistory();
  document_ = std::make_unique<CTrnDoc>();
  document_->DeliverPendingMessages();
  ASSERT_TRUE(document_->Engine().IsPairOpen());
}

void DicWindowTest::TearDown() {
  // The document goes first, while the profile still points at this test's settings.
  document_.reset();
  ClearLookupHistory();
  Profile().SetSyncWrites(true);
  Profile().SetPath({});
}

// The window gets plain pointers to the document, services and timer map, so it must be destroyed
// before the fixture lets them go. Services and timers are replaced before show, so the shown
// window already has the recording ones.
std::unique_ptr<CDicDlg> DicWindowTest::OpenWindow(std::string* word, int startRecord, bool chooseMode) {
  auto window = std::make_unique<CDicDlg>(document_.get(), word, startRecord, 0);
  window->SetServices(&services_);
  window->SetTimers(std::make_unique<ManualDicTimers>(&timers_));
  window->SetChooseMode(chooseMode);
  window->resize(520, 420);
  window->show();
  return window;
}

// sendEvent delivers at once and does not take ownership, so stack events suffice and the effects
// can be checked on return. The target must survive the press, since the release follows.
void DicWindowTest::PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &release);
}

void DicWindowTest::Type(CDicDlg& window, const QString& text) {
  for (const QChar c : text) {
    // The key code is 0 and only the text carries the character; no release is sent. Each UTF-16
    // unit is one press, so "kůň" makes three.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(window.WordLine(), &press);
  }
}

// The column number is not range-checked and must be one the model has.
std::vector<std::string> DicWindowTest::Column(const CDicDlg& window, int column) {
  std::vector<std::string> texts;
  for (const CDicRowsModel::Row& row : window.Columns()->RowsModel()->Rows())
    texts.push_back(row.cells[static_cast<size_t>(column)].toStdString());
  return texts;
}

std::string DicWindowTest::Headword(const CDicDlg& window, int row) {
  const std::vector<std::string> headwords = Column(window, CDicRowsModel::kHeadword);
  return row >= 0 && row < static_cast<int>(headwords.size()) ? headwords[static_cast<size_t>(row)] : "<none>";
}
