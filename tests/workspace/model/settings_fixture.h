/*
 * Gives settings tests a known start by pointing the global profile at a file in a temporary
 * directory and filling the global string table with the ids that name sections, keys and default
 * fonts. Test files use it under their own suite names through aliases.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "tests/support/temp_dir.h"

// A settings file of the test's own and the string names the settings use;
// both are put back afterwards.
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    Profile().SetPath(dir_ / "Zylan32.INI");
    Profile().SetSyncWrites(false);
    Strings().Clear();
    Strings().Set(10, "Languages");
    Strings().Set(13, "Language");
    Strings().Set(28, "Options");
    Strings().Set(29, "Czech");
    Strings().Set(31, "Colors");
    Strings().Set(32, "Translation");
    Strings().Set(38, "Fonts");
    Strings().Set(39, "DejaVu Sans,13,0,0,238");
    Strings().Set(40, "DejaVu Sans,13,0,0,0");
    Strings().Set(45, "Number of alternatives");
    Strings().Set(96, "View");
    Strings().Set(132, "Type Colors");
    Strings().Set(3000, "DejaVu Sans,13,0,0,204");
    Strings().Set(61221, "Entry types");
  }
  void TearDown() override {
    Profile().SetSyncWrites(true);
    // The path is dropped while the directory still exists, since dir_ is destroyed only after
    // TearDown has run.
    Profile().SetPath({});
    Strings().Clear();
  }
  std::string Stored(const std::string& section, const std::string& key) {
    return Profile().GetProfileString(section, key, "<none>");
  }

  TempDir dir_;
};
