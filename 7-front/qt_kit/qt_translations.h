#pragma once

#include <QString>

// Installs Qt's own translation (the buttons of message boxes, the texts of
// the file dialog) for the interface language, named by the letter of its
// string table ('C' Czech, 'G' German, 'S' Slovak; English needs none), from
// the folder (Qt's translations when empty). It replaces the one installed
// before; false, and Qt's English, when the language has none there.
bool InstallQtTranslation(char tableLetter, const QString& folder = QString());
