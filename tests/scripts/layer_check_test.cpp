// The layer check of scripts/check_layers over a small tree of its own: a
// table of three libraries, and one source file per case that includes
// across a layer or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/print_fields.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

const char* const kTable =
    "# Layers\n\n"
    "## Libraries and what each may use\n\n"
    "| library | folders | Qt | may use |\n"
    "| --- | --- | --- | --- |\n"
    "| `base` | `base/` | no | - |\n"
    "| `core` | `core/`, `more/core/` | no | base |\n"
    "| `front` | `front/` | yes | base, core |\n"
    "| tests | `tests/` | yes | everything |\n\n"
    "## Next section\n\n"
    "| x | `elsewhere/` | no | - |\n";

struct LayerCase {
  const char* name;
  const char* file;
  const char* text;
  int status;
  const char* said;  // part of what the check prints; empty when it passes
};
TRN_PRINT_FIELDS(LayerCase, 5)

class LayerCheck : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerCheck, JudgesTheInclude) {
  const LayerCase& c = GetParam();
  TempDir root;
  std::filesystem::create_directories(root / "docs");
  WriteFileBytes(root / "docs/architecture.md", kTable);
  for (const char* folder : {"base", "core", "more/core", "front", "tests"})
    std::filesystem::create_directories(root.Path() / folder);
  WriteFileBytes(root / "base/base.h", "#pragma once\n");
  WriteFileBytes(root / "core/core.h", "#pragma once\n#include \"base/base.h\"\n#include <string>\n");
  WriteFileBytes(root / "front/window.cpp", "#include <QWidget>\n#include \"core/core.h\"\n");
  std::filesystem::create_directories((root.Path() / c.file).parent_path());
  WriteFileBytes(root.Path() / c.file, c.text);

  std::string out;
  const int status =
      RunCommand("/usr/bin/python3 " + std::string(TRN_SOURCE_DIR) + "/scripts/check_layers --root " +
                     root.Path().string(),
                 &out);
  EXPECT_EQ(status, c.status) << out;
  if (*c.said) {
    EXPECT_NE(out.find(c.said), std::string::npos) << out;
  } else {
    EXPECT_EQ(out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerCheck,
    ::testing::Values(
        LayerCase{"AllowedUse", "core/extra.cpp", "#include \"base/base.h\"\n", 0, ""},
        LayerCase{"SecondFolderOfALibrary", "more/core/x.cpp", "#include \"core/core.h\"\n", 0, ""},
        LayerCase{"TestsUseEverything", "tests/t.cpp", "#include \"front/w.h\"\n#include <QApplication>\n", 0,
                  ""},
        LayerCase{"UpwardInclude", "base/bad.cpp", "#include \"core/core.h\"\n", 1,
                  "base/bad.cpp: includes core/core.h, but base may not use core"},
        LayerCase{"CoreIncludesTheFront", "core/bad.h", "#pragma once\n#include \"front/window.h\"\n", 1,
                  "but core may not use front"},
        LayerCase{"QtInTheCore", "more/core/bad.cpp", "#include <QString>\n", 1,
                  "includes <QString>, but core is not a Qt library"},
        LayerCase{"FolderOfNoLibrary", "elsewhere/x.cpp", "int x;\n", 1,
                  "elsewhere/x.cpp: its folder belongs to no library of the table"}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

}  // namespace
