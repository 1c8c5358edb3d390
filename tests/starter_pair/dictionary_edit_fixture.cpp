/*
 * Opens a dictionary pair for a chosen data folder and home, then looks up and inserts headwords
 * through its engine. The engine's constructor takes no arguments, so the environment, settings
 * path and strings are set before it runs.
 */
#include "tests/starter_pair/dictionary_edit_fixture.h"

#include <cstdlib>

#include "2-foundation/ini_profile.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"

std::unique_ptr<CTrnEngine> OpenPairAsUser(const std::filesystem::path& dataFolder,
                                           const std::filesystem::path& home) {
  setenv("TRN_DATA_DIR", (dataFolder.string() + "/").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  Profile().SetPath(home / "Zylan32.INI");
  Strings().Clear();
  std::string error;
  if (!LoadStringTable(dataFolder, 'A', &error)) return nullptr;
  // Section, key and value all come from the string table, so this write must follow the load.
  Profile().WriteProfileString(LoadResourceString(10), LoadResourceString(13), LoadResourceString(2002));
  return std::make_unique<CTrnEngine>();
}

bool DictionaryShows(CTrnEngine& engine, const std::string& headword) {
  engine.FindHeadword(headword, 0);
  std::string source, target, type, clen;
  engine.ReadEntry(source, target, type, clen);
  TrimRightSpaces(source);
  // The entry actually read back decides: landing on "houses" when asked for "house" gives false.
  return source == headword;
}

CEntryCommands::Status AddEntry(CTrnEngine& engine, const std::string& headword) {
  CEntryCommands entries(engine);
  CEntryCommands::Session session;
  const CEntryCommands::Status begun = entries.BeginInsertTyped(headword, session);
  if (begun != CEntryCommands::Status::kDone) return begun;
  // Starting from the shown texts keeps the fields not replaced below.
  EntryTexts edited = session.shown;
  edited.headword = headword;
  edited.translation = "slovo";
  return entries.Commit(session, edited);
}
