// The settings dialogs driven without a modal run, About, the user guide,
// the information window and the progress dialog's Stop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>

#include "7-front/app/dialogs/about_dlg.h"
#include "7-front/app/dialogs/colors_dlg.h"
#include "7-front/app/dialogs/fonts_dlg.h"
#include "7-front/app/dialogs/settings_dialogs.h"
#include "7-front/app/dialogs/tran_dlg.h"
#include "7-front/app/help/help_viewer.h"
#include "7-front/workspace/document/settings_fonts.h"
#include "7-front/qt_kit/bar_dlg.h"
#include "7-front/qt_kit/info_dlg.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "tests/app/app_test_support.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"
#include "5-models/app_model/data_sources.h"
#include "5-models/workspace_model/type_colors.h"
#include "5-models/workspace_model/view_colors.h"

namespace {

using ShellDialogs = EnglishWindowTest;

// Follows one record through the dialog: the constructor fills the controls from it, clicks change
// the controls, and Options() builds a new record from their state.
TEST_F(ShellDialogs, OptionsDialogFollowsItsRecordAndItsRules) {
  // Two entry types; the list skips the names left empty.
  for (int id = 50000; id < 50034; ++id) Strings().Set(id, "");
  Strings().Set(50000, "A: agriculture");
  Strings().Set(50001, "M: mathematics");
  CTranOptions options;
  options.offerMorphology = 0;
  options.formatsTravel = 1;
  options.textOption1 = 1;
  options.alternatives = 12;
  // The "M" names the entry types to select at the start. It matches the letter before the colon
  // in the second name, so row 1 is selected and row 0 is not.
  CTranDlg dialog(options, "M", nullptr);
  EXPECT_FALSE(dialog.Check(CTranDlg::kMorphology)->isEnabled());
  EXPECT_TRUE(dialog.Check(CTranDlg::kColourUntranslated)->isChecked());
  EXPECT_EQ(dialog.Alternatives()->value(), 12);
  EXPECT_EQ(dialog.ShownTypeCodes().toStdString(), "M");
  ASSERT_EQ(dialog.Types()->count(), 2);
  EXPECT_FALSE(dialog.Types()->item(0)->isSelected());

  // Without formats there is no colouring of untranslated words.
  dialog.Check(CTranDlg::kFormatsTravel)->click();
  EXPECT_FALSE(dialog.Check(CTranDlg::kColourUntranslated)->isChecked());
  EXPECT_FALSE(dialog.Check(CTranDlg::kColourUntranslated)->isEnabled());
  dialog.Check(CTranDlg::kTranslateLines)->setChecked(true);
  dialog.Types()->item(0)->setSelected(true);
  // The letters come in row order, not in the order of selection: M was selected first, yet row 0
  // puts A in front.
  EXPECT_EQ(dialog.TypeCodes(), "AM");
  dialog.Alternatives()->setValue(80);  // the box keeps 1 to 50
  // The analysis is off in a new record, as in the settings template.
  EXPECT_FALSE(dialog.Check(CTranDlg::kSentenceAnalysis)->isChecked());
  dialog.Check(CTranDlg::kSentenceAnalysis)->click();
  const CTranOptions chosen = dialog.Options();
  EXPECT_EQ(chosen.sentenceAnalysis, 1);
  EXPECT_EQ(chosen.formatsTravel, 0);
  EXPECT_EQ(chosen.formatFlags, 0);
  EXPECT_EQ(chosen.textOption1, 0);
  EXPECT_EQ(chosen.translateLines, 1);
  // The 80 set above was clamped by the spin box to its upper limit, so 50 is what reaches the
  // record.
  EXPECT_EQ(chosen.alternatives, 50);
}

// A label shows its '&' as it stands unless it has a control to give the
// key to.
TEST_F(ShellDialogs, EveryLabelKeyReachesAControl) {
  CFontList fonts;
  fonts.Load();
  CViewColorSettings colours;
  CTypeColors typeColours;
  // The generic first parameter lets one function serve as both the font chooser and the colour
  // chooser. Returning false means that nothing was chosen.
  const auto noChoice = [](auto&, QWidget*) { return false; };
  std::vector<std::unique_ptr<QDialog>> dialogs;
  dialogs.push_back(std::make_unique<CTranDlg>(CTranOptions{}, "", nullptr));
  dialogs.push_back(std::make_unique<CFontsDlg>(fonts, noChoice, nullptr));
  dialogs.push_back(std::make_unique<CColorsDlg>(colours, noChoice, nullptr));
  dialogs.push_back(std::make_unique<CColorsDlgType>(typeColours, noChoice, nullptr));
  dialogs.push_back(std::make_unique<CAboutDlg>(nullptr));
  for (const auto& dialog : dialogs)
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      // A doubled ampersand is Qt's way to write a literal one, so those pairs are taken out first
      // and any '&' that remains marks a key. "Cut && &Paste" would still be checked, "Cut &&
      // Paste" would not. Rich text is left out because there '&' starts an HTML entity.
      const QString text = QString(label->text()).remove(QStringLiteral("&&"));
      if (label->textFormat() != Qt::RichText && text.contains(QLatin1Char('&'))) {
        EXPECT_NE(label->buddy(), nullptr) << dialog->objectName().toStdString() << ": " << text.toStdString();
      }
    }
}

// The framework's font dialog starts on the font's own slant and weight,
// also in a family whose upright style is not called "Normal" or "Regular";
// OK without a change gives the font back.
TEST_F(ShellDialogs, FontDialogStartsOnTheFontsOwnStyle) {
  // Pairs a family with a style; the same flags build the record and judge the font that the
  // dialog shows.
  struct Case {
    const char* family;
    bool bold, italic;
  } const cases[] = {{"DejaVu Sans", false, false}, {"DejaVu Sans", true, false},
                     {"DejaVu Sans", false, true},  {"DejaVu Serif", false, false},
                     {"DejaVu Serif", true, true}};
  for (const Case& c : cases) {
    FontRecord record;
    record.face = c.family;
    // A negative height gives the size in pixels, so this is a 13 pixel font.
    record.height = -13;
    record.weight = c.bold ? 700 : 400;
    record.italic = c.italic ? 1 : 0;
    QFontDialog dialog;
    // Only the preparation is run. The dialog is never shown, so its current font is what OK
    // without a change would return.
    CFontsDlg::PrepareFontDialog(dialog, FontFromRecord(record));
    const QFont shown = dialog.currentFont();
    EXPECT_EQ(shown.family(), QString::fromLatin1(c.family)) << c.family;
    EXPECT_EQ(shown.italic(), c.italic) << c.family << " " << shown.styleName().toStdString();
    EXPECT_EQ(shown.weight() >= QFont::Bold, c.bold) << c.family << " " << shown.styleName().toStdString();
    const FontRecord back = RecordFromFont(shown, 238);
    EXPECT_EQ(back.italic, record.italic) << c.family;
    // Weight is compared as bold or not, while slant must come back exactly, so a small shift
    // within the bold range is accepted.
    EXPECT_EQ(back.weight > 400, c.bold) << c.family;
  }
}

TEST_F(ShellDialogs, FontsDialogTellsWhichFontChangedAndKeepsTheCharacterSet) {
  CFontList fonts;
  fonts.Load();
  ASSERT_GE(fonts.Defs().size(), 3u);
  QFont offered;
  // Stands in for the user: it notes the font that the dialog offers before replacing it, and true
  // means that the choice was confirmed.
  CFontsDlg dialog(fonts, [&offered](QFont& font, QWidget*) {
    offered = font;
    font = QFont(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(21);
    font.setItalic(true);
    return true;
  }, nullptr);
  EXPECT_EQ(dialog.List()->count(), static_cast<int>(fonts.Defs().size()));
  EXPECT_EQ(dialog.List()->item(1)->text().toStdString(), "English");
  dialog.List()->setCurrentRow(1);
  dialog.ChangeSelected();
  // The record's height is negative and the QFont's pixel size positive, so the sign turns on the
  // way out. It turns back on the way in, where 21 pixels become -21.
  EXPECT_EQ(offered.pixelSize(), -fonts.Defs()[1].font.height);
  // Row 0 is tracked apart from the other rows, so a change in row 1 sets only OtherChanged.
  // FirstChanged follows once row 0 is changed below.
  EXPECT_FALSE(dialog.FirstChanged());
  EXPECT_TRUE(dialog.OtherChanged());
  const FontRecord& english = dialog.Fonts().Defs()[1].font;
  EXPECT_EQ(english.face, "DejaVu Serif");
  EXPECT_EQ(english.height, -21);
  EXPECT_EQ(english.italic, 1);
  // The chooser's QFont is a new one that knows nothing of the record's character set, so the
  // dialog has to carry it over from the old record.
  EXPECT_EQ(english.charSet, fonts.Defs()[1].font.charSet);
  dialog.List()->setCurrentRow(0);
  dialog.ChangeSelected();
  EXPECT_TRUE(dialog.FirstChanged());
}

TEST_F(ShellDialogs, ColourListShowsTheChosenColourInItsSwatch) {
  CViewColorSettings colors;
  auto dialog = std::make_unique<CColorsDlg>(colors, [](ColorRef& colour, QWidget*) {
    // Green is the middle byte, so the value means the same colour whether red or blue comes
    // first.
    colour = 0x00FF00;  // green
    return true;
  }, nullptr);
  ASSERT_EQ(dialog->List()->count(), 7);
  EXPECT_EQ(dialog->List()->item(0)->text().toStdString(), "Words of the sentence");
  dialog->List()->setCurrentRow(3);
  dialog->ChangeSelected();
  EXPECT_TRUE(dialog->Changed());
  EXPECT_EQ(dialog->Colors()[3], 0x00FF00u);
  dialog->resize(400, 300);
  // A selected row is painted with a highlight, which could hide the swatch's own colour in the
  // picture.
  dialog->List()->clearSelection();
  dialog->show();
  // Lets the layout and painting caused by show() happen before the row's rectangle is measured.
  QApplication::processEvents();
  const QImage shot = dialog->List()->viewport()->grab().toImage();
  const QRect row = dialog->List()->visualItemRect(dialog->List()->item(3));
  // Six pixels in from the left edge, at half the row's height, is a point inside the swatch,
  // clear of the text.
  EXPECT_EQ(shot.pixelColor(row.left() + 6, row.center().y()), QColor(0, 255, 0));
  dialog->hide();
}

// The type dialog lists only the types that have a name; a changed row
// goes back to its own type.
TEST_F(ShellDialogs, TypeColourRowsGoBackToTheirTypes) {
  // Clears all 34 type names so that just the two set below are listed. A type's index is its
  // string id less 50000, so 50020 is type 20.
  for (int id = 50000; id < 50034; ++id) Strings().Set(id, "");
  Strings().Set(50002, "C: chemistry");
  Strings().Set(50020, "Z: zoology");
  CTypeColors colours;
  // An odd value that the chooser never gives, so a write to the wrong type would be noticed.
  colours.Colors()[2] = 0x010101;
  CColorsDlgType dialog(colours, [](ColorRef& colour, QWidget*) {
    colour = 0x00FF00;
    return true;
  }, nullptr);
  ASSERT_EQ(dialog.List()->count(), 2);
  // Rows and types are numbered apart: row 1 stands for type 20. This list is the map that ApplyTo
  // needs to put a row's colour back.
  EXPECT_EQ(dialog.TypeIndexes(), (std::vector<int>{2, 20}));
  EXPECT_EQ(dialog.List()->item(1)->text().toStdString(), "Z: zoology");
  dialog.List()->setCurrentRow(1);
  dialog.ChangeSelected();
  dialog.ApplyTo(colours);
  EXPECT_EQ(colours.Colors()[20], 0x00FF00u);
  EXPECT_EQ(colours.Colors()[2], 0x010101u);
  // The neighbour of the changed type is untouched, which rules out a shift by one.
  EXPECT_EQ(colours.Colors()[19], 0u);
}

TEST_F(ShellDialogs, SettingsDialogsTakeTheDialogsWorkOnlyOnOk) {
  CSettingsDialogs dialogs(nullptr);
  dialogs.SetFontChooser([](QFont& font, QWidget*) {
    font.setPixelSize(33);
    return true;
  });
  int answer = QDialog::Rejected;
  // Takes the place of the modal run. It changes the font whatever the answer is, so the cancelled
  // run below has real work to throw away. The answer is captured by reference, so setting it
  // later changes what the next run returns.
  dialogs.SetRunner([&answer](QDialog& dialog) {
    if (auto* fonts = dynamic_cast<CFontsDlg*>(&dialog)) fonts->ChangeSelected();
    return answer;
  });
  CFontList fonts;
  fonts.Load();
  const int before = fonts.GetFirstLogFont().height;
  bool first = false, other = false;
  EXPECT_FALSE(dialogs.RunFonts(fonts, first, other));
  EXPECT_EQ(fonts.GetFirstLogFont().height, before);  // cancelled: nothing kept
  answer = QDialog::Accepted;
  EXPECT_TRUE(dialogs.RunFonts(fonts, first, other));
  // The runner picked no row, so the change fell on the row that the dialog starts with, the first
  // font.
  EXPECT_TRUE(first);
  EXPECT_FALSE(other);
  EXPECT_EQ(fonts.GetFirstLogFont().height, -33);
}

TEST_F(ShellDialogs, AboutNamesTheVersionAndTheDatasLicences) {
  CAboutDlg about(nullptr);
  EXPECT_EQ(CAboutDlg::VersionText().toStdString(), std::string("Version ") + TRN_PROJECT_VERSION);
  // From the sources' file: every pair once, every source with its licence.
  TempDir dir;
  const std::string path = (dir.Path() / "data_sources.txt").string();
  // English-Czech stands in both blocks and must be listed once, at its first place. The angle
  // brackets and the ampersand are there to see that names and licences are escaped for HTML.
  std::ofstream(path) << "Source: Dictionary <one>\nPairs: English-Czech, Czech-English\nTakes: words\n"
                         "Licence: GPL & more\n\nSource: Checker\nPairs: English-Slovak, English-Czech\n"
                         "Licence: MPL\n";
  EXPECT_EQ(CAboutDlg::PairsText(path).toStdString(),
            "English \u2192 Czech, Czech \u2192 English, English \u2192 Slovak");
  const std::string licences = CAboutDlg::LicenceText(path).toStdString();
  for (const char* part : {"Dictionary &lt;one&gt;", "GPL &amp; more", "Checker", "MPL", "Licence"})
    EXPECT_NE(licences.find(part), std::string::npos) << part;
  const std::string missing = CAboutDlg::LicenceText((dir.Path() / "none.txt").string()).toStdString();
  // A missing file is reported by its name in the licence text, while the pairs text just stays
  // empty.
  EXPECT_NE(missing.find("none.txt"), std::string::npos);
  EXPECT_EQ(CAboutDlg::PairsText((dir.Path() / "none.txt").string()), QString());

  // The file the program ships: every block has its pairs and licence, and
  // the dialog shows them.
  std::vector<DataSource> shipped;
  // The tests above used a made-up file; this one fails if the shipped list cannot be read or has
  // a block without pairs or a licence.
  ASSERT_TRUE(ReadDataSources(CAboutDlg::SourcesPath(), shipped));
  ASSERT_FALSE(shipped.empty());
  for (const DataSource& source : shipped) {
    EXPECT_FALSE(source.pairs.empty()) << source.name;
    EXPECT_FALSE(source.licence.empty()) << source.name;
  }
  EXPECT_EQ(about.Pairs()->text(), CAboutDlg::PairsText(CAboutDlg::SourcesPath()));
  const QString shown = about.Licences()->toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("FreeDict"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Hunspell")));
}

// Without an opener of its own the guide shows in the program's window, so
// help needs no web browser; a second topic reuses the window.
TEST_F(ShellDialogs, TheGuideShowsInTheProgramsOwnWindow) {
  // The opener is shared by the whole class, so it is cleared here in case an earlier setting is
  // still in force.
  CHelpViewer::SetUrlOpener(nullptr);
  ASSERT_TRUE(CHelpViewer::ShowTopic(QStringLiteral("options")));
  QTextBrowser* window = CHelpViewer::Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->source().fragment(), QStringLiteral("options"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zylan32 user guide"));
  EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("Translation options")));
  ASSERT_TRUE(CHelpViewer::ShowTopic(QStringLiteral("fonts")));
  EXPECT_EQ(CHelpViewer::Window(), window);
  EXPECT_EQ(window->source().fragment(), QStringLiteral("fonts"));
  window->close();
  // Closing the window only schedules its deletion. The deferred deletes are sent by hand, since
  // no event loop runs here, and after that Window() must give null instead of a dangling pointer.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(CHelpViewer::Window(), nullptr);
}

TEST_F(ShellDialogs, HelpOpensTheLanguagesGuideOrTheEnglishOne) {
  namespace fs = std::filesystem;
  // The guide the program ships, in the test's data folder.
  const fs::path help = fs::path(GetProgramDataFolder()) / "help";
  std::vector<QUrl> opened;
  // Records each address instead of opening it. The function refers to a local vector and the
  // viewer keeps it beyond this scope, so it must be taken out again before the test ends.
  CHelpViewer::SetUrlOpener([&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  // Asked for 'G', the viewer answers with the guide of 'A', the fallback to English.
  EXPECT_EQ(CHelpViewer::GuideFile('G'), (help / "Zylan32A.html").string());
  EXPECT_TRUE(CHelpViewer::ShowTopic(QStringLiteral("options")));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].fragment(), QStringLiteral("options"));
  EXPECT_EQ(opened[0].toLocalFile().toStdString(), (help / "Zylan32A.html").string());
  // The options dialog's Help goes to its own topic.
  CTranDlg dialog(CTranOptions{}, "", nullptr);
  dialog.ShowHelp();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].fragment(), dialog.HelpTopic());
  CHelpViewer::SetUrlOpener(nullptr);
  // Every topic the program opens is in the guide.
  std::ifstream guide(help / "Zylan32A.html");
  const std::string page((std::istreambuf_iterator<char>(guide)), std::istreambuf_iterator<char>());
  // A topic becomes the fragment of the address, and a browser goes to the element with that id. A
  // topic without one would open the guide at its top.
  for (const char* topic : {"source", "target", "sentence", "options", "fonts", "colors"})
    EXPECT_NE(page.find(std::string("id=\"") + topic + "\""), std::string::npos) << topic;
}

TEST_F(ShellDialogs, InformationWindowReplacesItsTextAndPrintsIt) {
  CInfoDlg info(nullptr);
  info.SetText(QStringLiteral("first\nline"), 1);
  // Mixes the two other line endings on purpose: both "\r\n" and a lone "\r" must come out as one
  // "\n".
  info.SetText(QStringLiteral("second\r\nanalysis\rlast"), 2);
  EXPECT_EQ(info.Text().toStdString(), "second\nanalysis\nlast");
  // The second argument sets the colour: 2 leaves the text red, and the following 0 takes it back.
  EXPECT_TRUE(info.IsRed());
  info.SetText(QStringLiteral("third"), 0);
  EXPECT_FALSE(info.IsRed());
  EXPECT_EQ(info.Text().toStdString(), "third");

  TempDir dir;
  const std::string pdf = (dir / "info.pdf").string();
  {
    // The inner scope destroys the writer, so the PDF is closed before another program reads it.
    QPdfWriter writer(QString::fromStdString(pdf));
    info.PrintTo(writer);
  }
  std::string printed;
  // The dash sends the extracted text to standard output, where RunCommand collects it. The
  // pdftotext tool has to be installed for this test.
  ASSERT_EQ(RunCommand("pdftotext '" + pdf + "' -", &printed), 0) << printed;
  EXPECT_NE(printed.find("third"), std::string::npos);
}

TEST_F(ShellDialogs, TheEnginesTextReachesTheWindowWhichGoesWithThePair) {
  Profile().WriteProfileString("TOOLS", "INFO", "58");
  CInfoWindowHost host(nullptr);
  CTrnEngine engine;
  // The engine is given a pointer to the host, not the dialog, so the dialog can come and go while
  // the engine keeps the same link.
  engine.SetInfoWindow(&host);
  EXPECT_EQ(host.Dialog(), nullptr);  // made on first use
  engine.ShowInfo("one\ntwo", 1);
  engine.ShowInfo("three", 1);
  ASSERT_NE(host.Dialog(), nullptr);
  EXPECT_EQ(host.Dialog()->Text().toStdString(), "three");
  EXPECT_EQ(engine.InfoText(), "three");
  host.Dialog()->setGeometry(33, 44, 300, 200);
  // Closing the dictionaries also destroys the window, which stores its place on the way.
  engine.CloseDictionarySet();
  EXPECT_EQ(host.Dialog(), nullptr);
  EXPECT_EQ(Profile().GetProfileInt("INFODLG", "POSX", 0), 33);
  // MAXX holds the width, 300, and not the right edge, which would be 333.
  EXPECT_EQ(Profile().GetProfileInt("INFODLG", "MAXX", 0), 300);
  // Unlinks the two while both still exist, so the engine holds no pointer to the host during the
  // clean-up.
  engine.SetInfoWindow(nullptr);
}

TEST_F(ShellDialogs, ProgressDialogStopsOnItsButtonAndOnEsc) {
  CBarDlg bar(nullptr);
  EXPECT_FALSE(bar.IsCancelled());
  // StopButton() gives a pointer to const, but click() changes the button.
  const_cast<QPushButton*>(bar.StopButton())->click();
  EXPECT_TRUE(bar.IsCancelled());
  CBarDlg other(nullptr);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Sent straight to the dialog, so the test does not depend on which window has the focus.
  QApplication::sendEvent(&other, &escape);
  EXPECT_TRUE(other.IsCancelled());
  // A plain QDialog would close on Esc. This one only notes the wish to stop, and it is visible
  // without a call to show() here because it shows itself when made.
  EXPECT_TRUE(other.isVisible());  // it stays until the work has stopped
}

}  // namespace
