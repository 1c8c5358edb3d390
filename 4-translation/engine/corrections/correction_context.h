#pragma once

#include <filesystem>
#include <functional>
#include <string>

// What the correction stores need of their owner (the engine): where the
// program's data files lie and a way to show a message. The owner keeps it
// alive as long as the stores that point at it.
struct CorrectionContext {
  // Folder of the program's data files.
  std::filesystem::path programFolder;
  // Shows a message box with an OK button by string resource number.
  std::function<void(int messageId)> showMessage;
};

// String resources that the stores read.
inline constexpr int kGeneralCorrectionNameId = 1006;  // base name of the general table
inline constexpr int kLanguageCodeBaseId = 2102;       // + language number: per-language codes
inline constexpr int kOpenFailedMessageId = 15;        // a table file could not be opened
inline constexpr int kDatabaseErrorMessageId = 16;     // any other database error
