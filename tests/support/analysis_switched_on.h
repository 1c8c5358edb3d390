#pragma once

#include <filesystem>

#include "2-foundation/ini_profile.h"

// The English analysis switched on ("TOOLS"/"INFO" 0; without the key it is
// off) in settings kept in memory while the object lives: for tests that
// give an engine a parser and expect it to be asked. The profile's own file
// comes back when the object goes.
class AnalysisSwitchedOn {
 public:
  AnalysisSwitchedOn() : before_(Profile().Path()) {
    Profile().SetPathInMemory({});
    Profile().WriteProfileInt("TOOLS", "INFO", 0);
  }
  ~AnalysisSwitchedOn() { Profile().SetPath(before_); }
  AnalysisSwitchedOn(const AnalysisSwitchedOn&) = delete;
  AnalysisSwitchedOn& operator=(const AnalysisSwitchedOn&) = delete;

 private:
  std::filesystem::path before_;
};
