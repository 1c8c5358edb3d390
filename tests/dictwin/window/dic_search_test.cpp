// The dictionary window's search lists on the fixture pair: the list,
// field and type searches, a stored result shown again and choosing the
// right entry, and stored results dropped after an entry command.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <algorithm>
#include <filesystem>

#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/entries/dic_edit.h"
#include "5-models/dictwin_model/rec_array.h"
#include "5-models/dictwin_model/search_lists.h"
#include "7-front/dictwin/search/find_type_dlg.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "2-foundation/code_page.h"
#include "2-foundation/settings_paths.h"
#include "tests/dictwin/window/dic_window_fixture.h"
#include "tests/support/recording_notifier.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

namespace fs = std::filesystem;
using Model = CDicRowsModel;

class DicSearchTest : public DicWindowTest {
 protected:
  void SetUp() override {
    for (const char* name : {"ENCZ.DBF", "ENCZ2.DBF"}) saved_.push_back(ReadFileBytes(Table(name)));
    ClearStoredSearchResults();
    DicWindowTest::SetUp();
  }
  void TearDown() override {
    DicWindowTest::TearDown();
    ClearStoredSearchResults();
    WriteFileBytes(Table("ENCZ.DBF"), saved_[0]);
    WriteFileBytes(Table("ENCZ2.DBF"), saved_[1]);
  }
  static fs::path Table(const char* name) { return fs::path(GetProgramDataFolder()) / name; }

  // Headword and translation (UTF-8) of every row of a result list.
  static std::vector<std::string> Rows(int list) {
    std::vector<std::string> rows;
    const CRecArray& result = g_CrossLists[static_cast<size_t>(list)];
    for (int i = 0; i < result.GetSize(); ++i) {
      std::string headword, translation, type, clen;
      result.GetRow(i, headword, translation, type, clen);
      rows.push_back(headword + "|" + CodePageToUtf8(translation, "CP1250"));
    }
    return rows;
  }

  // Types the word and runs a command.
  static void Search(CDicDlg& window, const char* word, void (CDicDlg::*command)()) {
    window.WordLine()->setText(QString::fromUtf8(word));
    (window.*command)();
  }

  std::vector<std::string> saved_;
  RecordingNotifier notifier_;
};

TEST_F(DicSearchTest, FieldSearchFindsHeadwordsHoldingTheWord) {
  std::string word = "apple";
  auto window = OpenWindow(&word);
  struct Case {
    const char* word;
    std::vector<std::string> rows;
  } cases[] = {
      {"cat", {"cat|kočka", "house cat|kočka domácí"}},
      {" cat", {"cat|kočka", "house cat|kočka domácí"}},
      {"ee", {"green|zelený", "street|ulice", "tree|strom"}},
      {" ee", {}},  // a leading blank: the word must start a word
  };
  for (const Case& c : cases) {
    notifier_.messages.clear();
    Search(*window, c.word, &CDicDlg::OnFieldSearch);
    if (c.rows.empty()) {
      EXPECT_EQ(notifier_.messages.size(), 1u) << c.word;  // nothing found
    } else {
      EXPECT_EQ(Rows(1), c.rows) << '"' << c.word << '"';
    }
  }
}

TEST_F(DicSearchTest, AStoredResultIsShownAgainAndChoosesItsOwnEntry) {
  std::string word = "apple";
  auto window = OpenWindow(&word);
  services_.chooseRow = 1;
  Search(*window, "cat", &CDicDlg::OnFieldSearch);
  EXPECT_EQ(services_.crossDialogs, 1);
  EXPECT_EQ(Headword(*window, 0), "house cat");

  // A list search in between makes a result of its own.
  services_.chooseRow = -1;
  Search(*window, "dog", &CDicDlg::OnListSearch);
  EXPECT_EQ(services_.crossDialogs, 2);
  EXPECT_FALSE(Rows(0).empty());

  // The same word again: the stored rows, each with its own entry.
  services_.chooseRow = 0;
  Search(*window, "cat", &CDicDlg::OnFieldSearch);
  EXPECT_EQ(services_.crossDialogs, 3);
  EXPECT_EQ(Headword(*window, 0), "cat");

  // An entry command makes the stored rows stale: the next search reads
  // the dictionary again and sees the change.
  services_.onEntryEditor = [](CDicEdit& editor) {
    editor.Field(1)->setText(QStringLiteral("catkin"));
    return static_cast<int>(QDialog::Accepted);
  };
  window->OnEditEntry();
  services_.chooseRow = -1;
  Search(*window, "cat", &CDicDlg::OnFieldSearch);
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"catkin|kočka", "house cat|kočka domácí"}));
}

TEST_F(DicSearchTest, ListSearchGathersTheWordAndItsTranslationsWords) {
  std::string word = "apple";
  auto window = OpenWindow(&word);
  Search(*window, "cat", &CDicDlg::OnListSearch);
  EXPECT_EQ(services_.crossDialogs, 1);
  const std::vector<std::string> rows = Rows(0);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], "cat|kočka");
  // Shown again without reading the dictionary: the same rows.
  Search(*window, "cat", &CDicDlg::OnListSearch);
  EXPECT_EQ(services_.crossDialogs, 2);
  EXPECT_EQ(Rows(0), rows);
  // A word the dictionary lacks shows nothing.
  Search(*window, "zebra", &CDicDlg::OnListSearch);
  EXPECT_EQ(services_.crossDialogs, 2);
}

TEST_F(DicSearchTest, TypeSearchListsTheChosenTypes) {
  std::string word = "apple";
  auto window = OpenWindow(&word);
  services_.onFindTypeDialog = [](CFindTypeDlg& dialog) {
    dialog.SetChoices("G", false, false, false);
    dialog.accept();
    return static_cast<int>(QDialog::Accepted);
  };
  Search(*window, "", &CDicDlg::SearchByType);
  EXPECT_EQ(services_.findTypeDialogs, 1);
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"island|ostrov", "lake|jezero", "river|řeka"}));

  // With a word, only its headwords among them.
  Search(*window, "la", &CDicDlg::SearchByType);
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"island|ostrov", "lake|jezero"}));

  // Cancel in the dialog searches nothing.
  services_.onFindTypeDialog = nullptr;
  const int shown = services_.crossDialogs;
  Search(*window, "la", &CDicDlg::SearchByType);
  EXPECT_EQ(services_.crossDialogs, shown);
}

}  // namespace

TEST_F(DicSearchTest, TickingSearchListsKeepsTheWindowOpenAndDropsTheStoredRows) {
  std::string word = "apple";
  auto window = OpenWindow(&word);
  Search(*window, "cat", &CDicDlg::OnListSearch);
  ASSERT_EQ(services_.crossDialogs, 1);
  // A row the dictionary never gave: shown again only if the stored rows are.
  g_CrossLists[0].AddRow("planted", "zasazený", "", "");
  const std::vector<std::string> stored = Rows(0);

  ASSERT_TRUE(document_->IsOptionCommandEnabled(ID_SEARCHON));
  const bool ticked = document_->IsOptionChecked(ID_SEARCHON);
  EXPECT_TRUE(document_->OnCommand(ID_SEARCHON));
  EXPECT_NE(document_->IsOptionChecked(ID_SEARCHON), ticked);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->result(), 0);

  Search(*window, "cat", &CDicDlg::OnListSearch);
  EXPECT_EQ(services_.crossDialogs, 2);
  const std::vector<std::string> again = Rows(0);
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again[0], "cat|kočka");
  EXPECT_EQ(std::count(again.begin(), again.end(), "planted|zasazený"), 0);
  EXPECT_EQ(again.size() + 1, stored.size());
}
