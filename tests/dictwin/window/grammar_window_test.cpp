// The grammar window over lists built in the test: each side's text is
// drawn and copied in its own code page, the place and size kept within the
// screen, and a view with nothing selected copies nothing.
#include "7-front/dictwin/grammar/gram_dlg.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <string>

#include "5-models/dictwin_model/find_array.h"
#include "2-foundation/ini_profile.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/temp_dir.h"

namespace {

void AddPair(CFindArrayAll& all, const std::string& query, const std::string& other) {
  CFindArray list;
  const int none[5] = {-1, -1, -1, -1, -1};
  const int zero[5] = {};
  list.AddItem(query, none, zero, kExampleFile, nullptr, 0);
  list.AddItem(other, none, zero, kExampleFile, nullptr, 3);
  all.AddListCopy(list);
}

class GrammarWindowTest : public testing::Test {
 protected:
  TempDir folder_{"trn-grammar-window"};
  IniProfile profile_{folder_.Path() / "settings.ini"};
};

TEST_F(GrammarWindowTest, EachSideIsCopiedFromItsCodePage) {
  CFindArrayAll all;
  // Russian in code page 1251 on the query's side, Czech on the other.
  AddPair(all, "\xE1\xEE\xEB\xFC\xF8\xEE\xE9 \xE4\xEE\xEC", CP1250("velký dům"));
  CGramDlg window(&all, QFont(), "CP1251", QFont(), "CP1250", profile_);
  window.resize(900, 400);
  window.show();
  CDrawWnd& view = *window.View();
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(view.CopySelection());
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
  // A selection that starts and ends at one point selects nothing.
  view.SelectBetween(QPoint(5, 5), QPoint(5, 5));
  EXPECT_EQ(view.SelectedText(), "");
  view.SelectBetween(QPoint(view.width(), view.height()), QPoint(0, 0));
  EXPECT_TRUE(view.HandleKey(Qt::Key_Insert, Qt::ControlModifier));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("большой дом velký dům"));
  window.close();
}

TEST_F(GrammarWindowTest, APlaceOffTheScreenComesBackAndTheSizeFitsIt) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  profile_.WriteProfileInt("Screen Layout 3", "MainX3", screen.width() + 10);
  profile_.WriteProfileInt("Screen Layout 3", "MainY3", screen.height());
  profile_.WriteProfileInt("Screen Layout 3", "MainW3", screen.width() * 3);
  profile_.WriteProfileInt("Screen Layout 3", "MainH3", 300);
  CFindArrayAll all;
  AddPair(all, "house", CP1250("dům"));
  CGramDlg window(&all, QFont(), "CP1250", QFont(), "CP1250", profile_);
  EXPECT_EQ(window.pos(), QPoint(0, 0));
  EXPECT_LE(window.width(), screen.width());
  EXPECT_EQ(window.height(), 300);
}

}  // namespace
