#include "7-front/qt_kit/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/support/temp_dir.h"

// Message-box buttons take their texts from Qt's own translations.
QString YesButton() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

TEST(QtTranslation, ButtonsFollowTheInterfaceLanguage) {
  struct {
    char letter;
    bool installed;
    const char* yes;
  } const cases[] = {{'C', true, "&Ano"}, {'G', true, "&Ja"}, {'A', false, "&Yes"}, {'C', true, "&Ano"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letter);
    EXPECT_EQ(c.installed, InstallQtTranslation(c.letter));
    EXPECT_EQ(QString::fromUtf8(c.yes), YesButton());
  }
  // A folder without Qt's files leaves Qt's English.
  TempDir empty;
  EXPECT_FALSE(InstallQtTranslation('C', QString::fromStdString(empty.Path().string())));
  EXPECT_EQ(QStringLiteral("&Yes"), YesButton());
}
