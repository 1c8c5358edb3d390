#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "4-translation/engine/trn_engine.h"
#include "5-models/dictwin_model/entry_commands.h"

// The English-Czech pair of DATAFOLDER opened as the user whose home is HOME
// (data folder HOME/data, settings HOME/Zylan32.INI), with the strings of
// DATAFOLDER: TRN_DATA_DIR and XDG_DATA_HOME are set for it, the caller puts
// them back. Null when the strings cannot be read.
std::unique_ptr<CTrnEngine> OpenPairAsUser(const std::filesystem::path& dataFolder,
                                           const std::filesystem::path& home);

// Whether the dictionary shows HEADWORD as an entry of its own.
bool DictionaryShows(CTrnEngine& engine, const std::string& headword);

// Adds HEADWORD (translated "slovo") through the dictionary window's New.
CEntryCommands::Status AddEntry(CTrnEngine& engine, const std::string& headword);
