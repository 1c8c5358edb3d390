/*
 * Switches the language of Qt's own texts. At most one translator is installed here at a time, and
 * each call removes the previous one before trying the next.
 */
#include "7-front/qt_kit/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Qt does not take ownership of an installed translator, so it is kept alive here.
std::unique_ptr<QTranslator> g_installed;

// The ISO code of Qt's translation file for a table letter; empty for none.
QString QtLanguageCode(char tableLetter) {
  switch (tableLetter) {
    case 'C':
      return QStringLiteral("cs");
    case 'G':
      return QStringLiteral("de");
    case 'S':
      return QStringLiteral("sk");
    default:
      return {};
  }
}

}  // namespace

bool InstallQtTranslation(char tableLetter, const QString& folder) {
  // Removal comes first, so after a false return no translation from here is in force.
  if (g_installed) {
    QCoreApplication::removeTranslator(g_installed.get());
    g_installed.reset();
  }
  const QString code = QtLanguageCode(tableLetter);
  if (code.isEmpty()) return false;
  auto translator = std::make_unique<QTranslator>();
  const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  // 'G' loads "qtbase_de". A failed load frees the new translator before it is installed.
  if (!translator->load(QStringLiteral("qtbase_") + code, from)) return false;
  QCoreApplication::installTranslator(translator.get());
  g_installed = std::move(translator);
  return true;
}
