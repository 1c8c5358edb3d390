/*
 * Starts the application object inside the test process and checks what a start leaves behind:
 * message boxes, window, menus, stored options and printed output. Each start gets a settings
 * folder of its own and a recorder in place of real message boxes, then runs from InitInstance to
 * ExitInstance, which writes the options for the next start. Tests of single parts, such as the
 * start flag or the unit table, start no application and therefore point the global profile or
 * string table at their files themselves.
 */
#include "7-front/app/startup/zyl_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QPrinter>
#include <filesystem>

#include "7-front/app/base/app_profile.h"
#include "7-front/app/base/settings_strings.h"
#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/main_frame.h"
#include "7-front/app/options/measure_units.h"
#include "7-front/app/startup/start_flag.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/messages.h"
#include "2-foundation/string_table.h"
#include "tests/app/app_test_support.h"
#include "tests/support/run_command.h"

namespace fs = std::filesystem;
using StartResult = CZylApp::StartResult;

namespace {

// The ini file's folder may not exist in fresh settings. create_directories accepts one that is
// already there, so a test can call this once for each case.
void WriteIni(const IsolatedSettings& settings, const std::string& text) {
  fs::create_directories(fs::path(settings.IniPath()).parent_path());
  WriteFileBytes(settings.IniPath(), text);
}

// The expected unit follows the locale of the machine running the test: 1 (cm) where the system is
// metric, otherwise 0 (inches).
int MetricDefault() { return QLocale::system().measurementSystem() == QLocale::MetricSystem ? 1 : 0; }

// The texts keep their ampersands, so the comparison covers the access keys and the order of the
// menus as well as the words.
QStringList MenuTitles(const CMainFrame& frame) {
  QStringList titles;
  for (QAction* action : frame.menuBar()->actions()) titles << action->text();
  return titles;
}

}  // namespace

TEST(ZylApp, MessageOfTheCoreBeforeTheWindowIsShownOnceTheWindowExists) {
  IsolatedSettings settings;
  RecordingMessageBoxes boxes;
  // Constructing the application is enough to put its notifier in place. That is why a message
  // sent before InitInstance is caught and queued instead of lost.
  CZylApp app(&boxes);
  EXPECT_EQ(ShowMessage("The file %s cannot be opened.", {"/data/ENCZ.DBF"}), MessageResult::kOk);
  EXPECT_TRUE(boxes.boxes.empty());

  ASSERT_EQ(app.InitInstance({"-lA"}), StartResult::kRun);
  // InitInstance created the window and thereby released the waiting message, with its %s already
  // filled in and the main frame as parent.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The file /data/ENCZ.DBF cannot be opened.");
  EXPECT_EQ(boxes.boxes[0].parent.data(), app.MainFrame());
  EXPECT_EQ(boxes.boxes[0].caption, "Zylan32");

  // From now on at once, over the window.
  ShowResourceMessage(15);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, "The dictionary file cannot be opened.");
  EXPECT_EQ(boxes.boxes[1].parent.data(), app.MainFrame());
  app.ExitInstance();
}

TEST(ZylApp, QuestionBeforeTheWindowCannotWait) {
  IsolatedSettings settings;
  RecordingMessageBoxes boxes;
  CZylApp app(&boxes);
  // The caller needs the answer at once, so the box appears without a parent instead of being
  // queued.
  EXPECT_EQ(
      CurrentNotifier().ShowMessageBox({"Save the changes?", MessageButtons::kYesNo, MessageIcon::kQuestion}),
      MessageResult::kYes);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_FALSE(boxes.boxes[0].hadParent);
  ASSERT_EQ(app.InitInstance({}), StartResult::kRun);
  // The count is unchanged after the start: a question already answered is not shown a second time
  // when the window appears.
  EXPECT_EQ(boxes.boxes.size(), 1u);
  app.ExitInstance();
}

TEST(ZylApp, EmbeddingSwitchesAreRefusedBeforeAnythingStarts) {
  // The spellings mix upper and lower case and long and short forms; all must be recognised even
  // with a file name following.
  for (const char* option : {"-Embedding", "-automation", "-Unregserver", "-UNREGISTER"}) {
    SCOPED_TRACE(option);
    IsolatedSettings settings;
    RecordingMessageBoxes boxes;
    CZylApp app(&boxes);
    EXPECT_EQ(app.InitInstance({option, "file.txt"}), StartResult::kRefused);
    EXPECT_EQ(app.MainFrame(), nullptr);
    // Refusal comes before any settings are written. Settings are created anew for each option, so
    // a file left by an earlier pass cannot disturb this check.
    EXPECT_FALSE(fs::exists(settings.IniPath()));
  }
}

TEST(ZylApp, WindowShowsTitleMenuAndAnEmptyDocumentInTheChosenLanguage) {
  struct Case {
    const char* option;
    const char* title;
    QStringList menus;
    const char* noPair;
  };
  // Both the switch letter and the language letter are accepted in either case, as "-Lg" shows.
  // The German row expects the English text for the missing dictionary, while the Czech row has
  // its own.
  const Case cases[] = {
      {"-lA",
       "Untitled - Zylan32",
       {"&File", "&Edit", "&Translation", "&Dictionary", "&Language", "&Speech", "&View", "&Options",
        "&Help"},
       "The dictionary file cannot be opened."},
      {"-Lg",
       "Unbenannt - Zylan32",
       {"&Datei", "&Bearbeiten", "&Übersetzung", "&Wörterbuch", "&Sprache", "Spr&achausgabe", "&Ansicht",
        "&Optionen", "&Hilfe"},
       "The dictionary file cannot be opened."},
      {"-lC",
       "Bez názvu - Zylan32",
       {"&Soubor", "Úpr&avy", "&Překlad", "S&lovník", "&Jazyk", "&Řeč", "&Zobrazit", "&Možnosti",
        "&Nápověda"},
       "Soubor slovníku nelze otevřít."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    IsolatedSettings settings;
    RecordingMessageBoxes boxes;
    CZylApp app(&boxes);
    ASSERT_EQ(app.InitInstance({c.option}), StartResult::kRun);
    const CMainFrame* frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(MenuTitles(*frame), c.menus);
    ASSERT_NE(frame->Document(), nullptr);
    EXPECT_EQ(frame->Document()->count(), 3);
    EXPECT_EQ(frame->centralWidget(), frame->Document());
    // Nothing has been reported when InitInstance returns. The message about the missing pair
    // arrives only as events are processed, so checking later would miss this order.
    EXPECT_TRUE(boxes.boxes.empty());
    // Without a language pair the window, once running, says so over itself.
    QApplication::processEvents();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(c.noPair));
    EXPECT_EQ(boxes.boxes[0].parent.data(), frame);
    EXPECT_EQ(frame->TranslationDocument(), nullptr);
    app.ExitInstance();
  }
}

TEST(ZylApp, OptionsAreWrittenAtExitAndReadAtTheNextStart) {
  IsolatedSettings settings;
  RecordingMessageBoxes boxes;
  {
    // The first application lives in a block so that it is gone before the second one starts from
    // the same ini file.
    CZylApp app(&boxes);
    ASSERT_EQ(app.InitInstance({}), StartResult::kRun);
    // Defaults in twips, 1440 to the inch: 1.25 inches left and right, 1 inch top and bottom.
    EXPECT_EQ(app.m_rectPageMargin, (StoredRect{1800, 1440, 1800, 1440}));
    app.m_bWordSel = 0;
    app.m_nUnitIndex = 3;
    app.m_rectInitialFrame = StoredRect{10, 20, 410, 320};
    app.ExitInstance();
  }
  const IniProfile ini(settings.IniPath());
  EXPECT_EQ(ini.GetProfileString("Options", "WordSel"), "0");
  EXPECT_EQ(ini.GetProfileString("Options", "Units"), "3");
  EXPECT_EQ(ini.GetProfileString("Options", "MaximizedW"), "0");
  // Four little-endian ints, then the sum of the bytes: 1800 = 08 07, 1440 = A0 05.
  EXPECT_EQ(ini.GetProfileString("Options", "PageMargin"), "08070000A005000008070000A005000068");
  // A stored rectangle has 34 hex digits: 32 for four 4-byte numbers and 2 for the sum. Only the
  // sum's low byte is kept: the bytes of the page margin add up to 360 = 0x168, stored as 68.
  EXPECT_EQ(ini.GetProfileString("Options", "FrameRect").size(), 34u);
  // 2 marks a run that ended through ExitInstance.
  EXPECT_EQ(ini.GetProfileString("Translation", "SPUSTENO"), "2");
  EXPECT_EQ(ini.GetProfileString("Translation", "MORE MEANINGS"), "1");  // from the template

  CZylApp again(&boxes);
  ASSERT_EQ(again.InitInstance({}), StartResult::kRun);
  EXPECT_EQ(again.m_bWordSel, 0);
  EXPECT_EQ(again.m_nUnitIndex, 3);
  EXPECT_EQ(again.m_rectInitialFrame, (StoredRect{10, 20, 410, 320}));
  // The stored rectangle holds right and bottom edges, the geometry a width and height: 410 - 10 =
  // 400 and 320 - 20 = 300.
  EXPECT_EQ(again.MainFrame()->geometry(), QRect(10, 20, 400, 300));
  again.ExitInstance();
}

TEST(ZylApp, StoredValuesOutsideTheirRangeAreNotTaken) {
  struct Case {
    const char* name;
    std::string options;
    int units;
    StoredRect frame;
    int skin;
  };
  // A valid margin goes into every case, so only the value under test is out of order.
  const std::string margin = "PageMargin=08070000A005000008070000A005000068\n";
  // An empty frame means the stored one was not taken. The off-screen rows carry correct sums, so
  // they fail on position alone. In FrameBadChecksum the bytes add up to FA but FB is stored, so
  // an otherwise usable rectangle is dropped. Units are valid up to 6.
  const Case cases[] = {
      {"UnitsTooLarge", "Units=7\n", MetricDefault(), {}, 2},
      {"UnitsNegative", "Units=-1\n", MetricDefault(), {}, 2},
      {"LastUnit", "Units=6\n", 6, {}, 2},
      // Left 5000, top 5000, right 5600, bottom 5400: off the screen.
      {"FrameOffScreen", "FrameRect=8813000088130000E01500001815000058\n", MetricDefault(), {}, 2},
      // Left -600, top 0, right 5, bottom 400: 5 pixels on the screen.
      {"FrameFiveVisible", "FrameRect=A8FDFFFF00000000050000009001000039\n", MetricDefault(), {}, 2},
      // Right 15: 15 pixels on the screen.
      {"FrameFifteenVisible", "FrameRect=A8FDFFFF000000000F0000009001000043\n", MetricDefault(), {}, 2},
      {"FrameBadChecksum", "FrameRect=0A000000140000009A01000040010000FB\n", MetricDefault(), {}, 2},
      {"SkinUnknown", "", MetricDefault(), {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IsolatedSettings settings;
    // SKIN belongs to the Translation section, unlike the other values, so it is added separately.
    // The unknown 9 leads to style 2, the same as when nothing is stored.
    const std::string skin = std::string(c.name) == "SkinUnknown" ? "SKIN=9\n" : "";
    WriteIni(settings, "[Options]\n" + c.options + margin + "[Translation]\n" + skin);
    RecordingMessageBoxes boxes;
    CZylApp app(&boxes);
    ASSERT_EQ(app.InitInstance({}), StartResult::kRun);
    EXPECT_EQ(app.m_nUnitIndex, c.units);
    EXPECT_EQ(app.m_nVisualStyle, c.skin);
    // This row's rectangle is accepted, so the expected value is spelt out here. Together with the
    // row showing 5 pixels it places the least visible width above 5 and at most 15.
    if (std::string(c.name) == "FrameFifteenVisible") {
      EXPECT_EQ(app.m_rectInitialFrame, (StoredRect{-600, 0, 15, 400}));
    } else {
      EXPECT_EQ(app.m_rectInitialFrame, c.frame);
    }
    app.ExitInstance();
  }
}

TEST(ZylApp, TypeOptionsTable) {
  IsolatedSettings settings;
  RecordingMessageBoxes boxes;
  CZylApp app(&boxes);
  // The built-in defaults are there from construction, before any settings are read.
  const int expectedDefaults[] = {2, 1, 2, 2, 2, 0};
  for (int i = 0; i < kDocTypeOptionCount; ++i)
    EXPECT_EQ(app.m_typeOptions[i].defaultWordWrap, expectedDefaults[i]);

  // Thirteen document types share six records, for example types 0 and 1 both use record 1. A type
  // added to the program needs its place in this mapping.
  const int recordOfType[] = {1, 1, 5, 2, 2, 3, 0, 0, 5, 5, 4, 5, 5};
  for (int type = 0; type <= 12; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(DocTypeOptionsIndex(type), recordOfType[type]);
    // Addresses are compared, not contents: the function must return the record itself, so that a
    // change made through one type is seen by every type sharing it.
    EXPECT_EQ(&app.GetTypeOptions(type), &app.m_typeOptions[static_cast<size_t>(recordOfType[type])]);
  }
  // A type below the range falls back to record 5.
  EXPECT_EQ(DocTypeOptionsIndex(-1), 5);
  // Bars are shared the same way, since types 0 and 1 have the same record, but the flag chooses
  // between two separate sets.
  EXPECT_EQ(&app.GetTypeBars(0, true), &app.GetTypeBars(1, true));
  EXPECT_NE(&app.GetTypeBars(0, true), &app.GetTypeBars(0, false));

  ASSERT_EQ(app.InitInstance({}), StartResult::kRun);
  for (int i = 0; i < kDocTypeOptionCount; ++i) EXPECT_EQ(app.m_typeOptions[i].wordWrap, i < 5 ? 1 : 0) << i;
  app.ExitInstance();
}

TEST(MeasureUnits, TableAndAbbreviations) {
  // The columns follow the order of the "actual" array below: twips per unit, three ruler
  // divisions, smallest move, string id, space before the abbreviation. In row 1 a centimetre is
  // 568 twips, with marks at a half (284) and a quarter (142). Rows 0 and 4 to 6 are all inches
  // and differ only in the abbreviation.
  const int rows[kMeasureUnitCount][7] = {
      {1440, 180, 720, 1440, 90, 19, 0}, {568, 142, 284, 568, 142, 23, 1},
      {20, 120, 720, 720, 100, 24, 1},   {240, 240, 1440, 1440, 120, 25, 1},
      {1440, 180, 720, 1440, 90, 20, 0}, {1440, 180, 720, 1440, 90, 21, 0},
      {1440, 180, 720, 1440, 90, 22, 0}};
  // The strings must be loaded first, because LoadUnitAbbreviations fills in the abbreviations
  // from them.
  ASSERT_TRUE(Strings().LoadFile(SourceFolder() + "/data/strings/A.txt"));
  LoadUnitAbbreviations();
  const char* abbreviations[] = {"\"", "cm", "pt", "pi", "in", "inch", "inches"};
  for (int i = 0; i < kMeasureUnitCount; ++i) {
    const CMeasureUnit& u = g_MeasureUnits[static_cast<size_t>(i)];
    const int actual[7] = {u.twipsPerUnit, u.smallDivision,  u.mediumDivision, u.largeDivision,
                           u.minimumMove,  u.abbreviationId, u.spaceBefore};
    EXPECT_TRUE(std::equal(actual, actual + 7, rows[i])) << "row " << i;
    EXPECT_EQ(u.abbreviation, abbreviations[i]) << "row " << i;
  }
  EXPECT_EQ(ClampUnitIndex(0, 1), 0);
  // 7 is one past the last row, so the second argument is returned as the fallback.
  EXPECT_EQ(ClampUnitIndex(7, 1), 1);
}

TEST(StartFlag, EveryRunIsJudgedOnItsOwn) {
  IsolatedSettings settings;
  WriteIni(settings, "");
  // No application runs here, so the global profile is pointed at the test's file by hand.
  Profile().SetPath(settings.IniPath());
  ASSERT_TRUE(Strings().LoadFile(SourceFolder() + "/data/strings/A.txt"));
  enum Event { kStart, kExit };
  struct Step {
    Event event;
    bool unclean;  // what the start reports
    int stored;    // "SPUSTENO" afterwards
  };
  // A start stores 1 and a clean exit 2. A start that finds 1 knows the run before never ended,
  // reports it and stores 3. Finding 3 is also unclean, and 1 is stored again, so repeated crashes
  // alternate between the two. An empty file counts as clean.
  const Step steps[] = {
      {kStart, false, 1}, {kExit, false, 2},  {kStart, false, 1},  // a clean run
      {kStart, true, 3},                                           // the run before did not end
      {kStart, true, 1},                                           // nor did that one
      {kExit, false, 2},  {kStart, false, 1}, {kExit, false, 2},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    if (steps[i].event == kStart) {
      EXPECT_EQ(RecordProgramStart(), steps[i].unclean);
    } else {
      RecordCleanExit();
    }
    EXPECT_EQ(AppProfileInt("Translation", "SPUSTENO", 0), steps[i].stored);
  }
}

TEST(Settings, AlternativesCountIsKeptWithinItsRange) {
  IsolatedSettings settings;
  ASSERT_TRUE(Strings().LoadFile(SourceFolder() + "/data/strings/A.txt"));
  // The entry's name is itself a string of the loaded language, so the strings have to be loaded
  // before the key can be built.
  const std::string key = Strings().Get(45);
  // No entry gives 3. Numbers are drawn into 1 to 50, so -4 becomes 1 and 51 becomes 50, and text
  // that is no number ends at 1, as 0 does.
  const std::pair<std::string, int> cases[] = {{"", 3},
                                               {key + "=7\n", 7},
                                               {key + "=0\n", 1},
                                               {key + "=-4\n", 1},
                                               {key + "=51\n", 50},
                                               {key + "=50\n", 50},
                                               {key + "=abc\n", 1}};
  for (const auto& [line, expected] : cases) {
    WriteIni(settings, "[Translation]\n" + line);
    Profile().SetPath(settings.IniPath());
    EXPECT_EQ(LoadAlternativesCount(), expected) << line;
  }
}

TEST(ZylApp, VisualStyleIsStoredAndAnUnknownOneOnlyBeeps) {
  IsolatedSettings settings;
  RecordingMessageBoxes boxes;
  CZylApp app(&boxes);
  ASSERT_EQ(app.InitInstance({}), StartResult::kRun);
  EXPECT_EQ(app.m_nVisualStyle, 2);
  app.SetVisualStyle(4);
  // The style is in the profile right after the call, without waiting for ExitInstance. The
  // default of -1 could not be mistaken for a stored style.
  EXPECT_EQ(AppProfileInt("Translation", "SKIN", -1), 4);
  // One step past either end of the range: both calls leave the current and the stored style at 4.
  app.SetVisualStyle(5);
  app.SetVisualStyle(-1);
  EXPECT_EQ(app.m_nVisualStyle, 4);
  EXPECT_EQ(AppProfileInt("Translation", "SKIN", -1), 4);
  app.ExitInstance();
}

TEST(DesktopEntry, IsValid) {
  std::string out;
  EXPECT_EQ(RunCommand("desktop-file-validate " + SourceFolder() + "/7-front/app/desktop/zylan32.desktop", &out), 0)
      << out;
  // The validator can print hints and still exit with 0, so its output has to be empty as well.
  EXPECT_EQ(out, "");
}

TEST(ZylApp, PrintSwitchesPrintTheFileWithoutAWindow) {
  IsolatedSettings settings;
  RecordingMessageBoxes boxes;
  const std::string text = (settings.Dir() / "letter.txt").string();
  WriteFileBytes(text, "A letter to print.\n");
  struct Case {
    std::vector<std::string> args;
    StartResult result;
  };
  // "-p" takes just a file, "-pt" a file and a printer name. The missing file checks that a
  // failure is reported as kPrintFailed and not as a successful print.
  const Case cases[] = {
      {{"-p", text}, StartResult::kPrinted},
      {{"-pt", text, "Office Laser"}, StartResult::kPrinted},
      {{"-p", (settings.Dir() / "missing.txt").string()}, StartResult::kPrintFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const std::string pdf = (settings.Dir() / "printed.pdf").string();
    // The name is the same for all cases, so a file left by the one before would hide a failure to
    // print.
    fs::remove(pdf);
    CZylApp app(&boxes);
    // Stands in for the choice of a printer and sends the pages to a PDF file, whose text can be
    // read back. Returning true means the choice was confirmed.
    app.SetPrinterChooser([&pdf](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf));
      return true;
    });
    EXPECT_EQ(app.InitInstance(c.args), c.result);
    // Printing still creates the main frame but does not show it.
    ASSERT_NE(app.MainFrame(), nullptr);
    EXPECT_FALSE(app.MainFrame()->isVisible());
    if (c.result != StartResult::kPrinted) {
      EXPECT_FALSE(fs::exists(pdf));
      continue;
    }
    std::string printed;
    // The "-" makes pdftotext write to standard output, which RunCommand collects. The text is
    // searched for, not compared whole, since the page may hold more than the letter.
    ASSERT_EQ(RunCommand("pdftotext '" + pdf + "' -", &printed), 0) << printed;
    EXPECT_NE(printed.find("A letter to print."), std::string::npos);
    app.ExitInstance();
  }
}
