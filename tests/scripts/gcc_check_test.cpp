// scripts/check_gcc over a small CMake tree of its own: one clean file and
// one with a planted fault. The check fails on a g++ error and on a
// warning, names the file, and passes a clean tree. Like this tree's, the
// planted one compiles for the diagnostics alone when asked to, and its
// files share one compiler run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/print_fields.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

const char* const kProject =
    "cmake_minimum_required(VERSION 3.25)\n"
    "project(planted CXX)\n"
    "add_compile_options(-Wall -Wextra)\n"
    "if(TRN_SYNTAX_ONLY)\n"
    "  add_compile_options(-fsyntax-only)\n"
    "endif()\n"
    "add_library(planted STATIC clean.cpp planted.cpp)\n";

struct PlantedCase {
  const char* name;
  const char* planted;  // planted.cpp
  int status;
  const char* said;  // part of what the check prints
};
TRN_PRINT_FIELDS(PlantedCase, 4)

class GccCheck : public ::testing::TestWithParam<PlantedCase> {};

TEST_P(GccCheck, JudgesTheTree) {
  const PlantedCase& c = GetParam();
  TempDir root;
  WriteFileBytes(root / "CMakeLists.txt", kProject);
  WriteFileBytes(root / "clean.cpp", "int Twice(int n) { return 2 * n; }\n");
  WriteFileBytes(root / "planted.cpp", c.planted);
  std::string out;
  const int status = RunCommand("JOBS=2 " + std::string(TRN_SOURCE_DIR) + "/scripts/check_gcc --source " +
                                    root.Path().string() + " " + (root / "build").string(),
                                &out);
  EXPECT_EQ(status, c.status) << out;
  EXPECT_NE(out.find(c.said), std::string::npos) << out;
}

// scripts/unity_clashes names both files of a clash from the check's log,
// and nothing from a clean one.
TEST(UnityClashes, NamesBothFilesOfAClash) {
  for (const bool clash : {true, false}) {
    TempDir root;
    WriteFileBytes(root / "CMakeLists.txt", kProject);
    WriteFileBytes(root / "clean.cpp", "int Twice(int n) { return 2 * n; }\n");
    WriteFileBytes(root / "planted.cpp", clash ? "int Twice(int n) { return n + n; }\n" : "int Half(int n) { return n / 2; }\n");
    const std::string build = (root / "build").string();
    std::string out;
    RunCommand("JOBS=2 " + std::string(TRN_SOURCE_DIR) + "/scripts/check_gcc --source " + root.Path().string() + " " +
                   build,
               &out);
    std::string listed;
    ASSERT_EQ(RunCommand(std::string(TRN_SOURCE_DIR) + "/scripts/unity_clashes " + build + "/check_gcc.log", &listed), 0)
        << listed;
    if (clash) {
      EXPECT_EQ(listed, (root / "clean.cpp").string() + "\n" + (root / "planted.cpp").string() + "\n") << out;
    } else {
      EXPECT_EQ(listed, "") << out;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GccCheck,
    ::testing::Values(
        PlantedCase{"Clean", "int Half(int n) { return n / 2; }\n", 0, "2 files compile with g++ without a warning"},
        PlantedCase{"Error", "int Half(int n) { return n / two; }\n", 1, "planted.cpp:1:"},
        // Only a warning: the file compiles, and still the check fails.
        PlantedCase{"Warning", "int Half(int n) { int unused = 0; return n / 2; }\n", 1,
                    "planted.cpp:1:23: warning: unused variable"},
        PlantedCase{"ExtraWarning", "bool Below(int a, unsigned b) { return a < b; }\n", 1, "-Wsign-compare"},
        // The files are compiled in one batch: a name both define clashes
        // (each alone would compile; cmake/unity_alone.txt is the mend).
        PlantedCase{"Clash", "int Twice(int n) { return n + n; }\n", 1, "redefinition of"},
        // Every problem counts, not only the first.
        PlantedCase{"ErrorAndWarning", "int Half(int n) { return n / two; }\nvoid F() { int unused; }\n", 1,
                    "2 errors or warnings"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
