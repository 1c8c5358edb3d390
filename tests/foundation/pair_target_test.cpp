// The target language of the installed pairs: the file names of a pair
// into Slovak and the setting that chooses it.
#include "2-foundation/pair_target.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "tests/support/temp_dir.h"

namespace {

// The third and fourth letters give way to the target in capitals while the rest keeps its case,
// so "encz.dbf" becomes "enSK.dbf". SKCZ.DBF stays as it is for SK, and so does any name when the
// target is empty or not two letters long.
TEST(PairTarget, DataFileNamesForTheTarget) {
  const struct {
    const char* file;
    const char* target;
    const char* expected;
  } cases[] = {
      {"ENCZ.DBF", "SK", "ENSK.DBF"}, {"ENCZ.DBF", "sk", "ENSK.DBF"}, {"ENCZ.DBF", "CZ", "ENCZ.DBF"},
      {"encz.dbf", "SK", "enSK.dbf"}, {"SKCZ.DBF", "SK", "SKCZ.DBF"}, {"GRCZ.DBF", "SK", "GRSK.DBF"},
      {"ENC", "SK", "ENC"},           {"", "SK", ""},                 {"ENCZ.DBF", "", "ENCZ.DBF"},
      {"ENCZ.DBF", "SKX", "ENCZ.DBF"},
  };
  for (const auto& c : cases) EXPECT_EQ(DataFileForTarget(c.file, c.target), c.expected) << c.file << " " << c.target;
}

// A dictionary whose third and fourth letters are SK, in either case, turns the last two letters
// of the common name into SK. Only the dictionary's file name counts, so the folder in
// "/SKSK/ENCZ.DBF" has no effect, and neither does SKCZ, which merely begins with SK.
TEST(PairTarget, MorphologyFileOfADictionary) {
  const struct {
    const char* common;
    const char* dictionary;
    const char* expected;
  } cases[] = {
      {"MORPH.DAT", "/data/ENSK.DBF", "MORPH.DSK"}, {"MORPH.DAT", "/data/ENCZ.DBF", "MORPH.DAT"},
      {"MORPH.DAT", "ensk.dbf", "MORPH.DSK"},       {"MORPH.DAT", "/data/SKCZ.DBF", "MORPH.DAT"},
      {"MORPH.DAT", "/sk/ENC", "MORPH.DAT"},        {"MORPH.DAT", "", "MORPH.DAT"},
      {"M", "/data/ENSK.DBF", "M"},                 {"/d/MORPH.DAT", "/SKSK/ENCZ.DBF", "/d/MORPH.DAT"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MorphologyFileForDictionary(c.common, c.dictionary), c.expected) << c.dictionary;
}

// The setting chooses the files the pair's language finds: with "SK" the
// English pair is ENSK.DBF beside ENCZ.DBF.
TEST(PairTarget, SettingChoosesTheSlovakFiles) {
  TempDir data;
  WriteFileBytes(data.Path() / "ENCZ.DBF", "czech");
  WriteFileBytes(data.Path() / "ENSK.DBF", "slovak");
  const char* oldData = std::getenv("TRN_DATA_DIR");
  // The value is copied because setenv may invalidate the pointer from getenv. The optional keeps
  // an unset variable apart from an empty one.
  const std::optional<std::string> savedData = oldData ? std::optional<std::string>(oldData) : std::nullopt;
  setenv("TRN_DATA_DIR", data.Path().c_str(), 1);
  Strings().Clear();
  Strings().Set(10, "Languages");
  Strings().Set(2002, "English EN");
  Strings().Set(2103, "ENCZ.DBF");
  // Points the settings at the temporary folder, so that the codes written below go there.
  Profile().SetPath(data.Path() / "Zylan32.INI");

  const struct {
    const char* written;
    const char* code;
    // Small letters read back as capitals, and the unknown code PL falls back to CZ.
    const char* content;
  } cases[] = {{"SK", "SK", "slovak"}, {"CZ", "CZ", "czech"}, {"sk", "SK", "slovak"}, {"PL", "CZ", "czech"}};
  for (const auto& c : cases) {
    SetTargetLanguageCode(c.written);
    EXPECT_EQ(TargetLanguageCode(), c.code) << c.written;
    std::string path;
    ASSERT_EQ(FindLanguageData("English EN", path), 1) << c.written;
    // The two files differ in content, so the bytes show which one was found.
    EXPECT_EQ(ReadFileBytes(path), c.content) << c.written;
  }
  // Nothing written reads as Czech.
  Profile().WriteProfileString("Languages", "TARGET", "");
  EXPECT_EQ(TargetLanguageCode(), "CZ");

  // The profile, the strings and the environment are shared by the whole process, so each is put
  // back or emptied for later tests.
  Profile().SetPath({});
  Strings().Clear();
  if (savedData) {
    setenv("TRN_DATA_DIR", savedData->c_str(), 1);
  } else {
    unsetenv("TRN_DATA_DIR");
  }
}

}  // namespace
