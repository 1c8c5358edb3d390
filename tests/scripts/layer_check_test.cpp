// The layer check of scripts/check_layers over a small tree of its own: a
// guide that lists four libraries bottom up (two of them in one row, which
// may use each other) with the picture their link lines give, and one file
// per case that keeps to the layers or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/print_fields.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs scripts/check_layers on a temporary tree that keeps to its layers, after one file has been
// added or replaced, and compares the exit status and the printed text. The guide is put together
// from string macros, because neighbouring literals join at compile time and a case can then swap
// the picture's front line or the whole table and keep the rest. The table, the picture and the
// CMake files of the tree describe the same links, so changing one of them alone makes the check
// speak up.
#define LAYER_TABLE                                                 \
  "# Layers\n\n"                                                    \
  "## Libraries, bottom up\n\n"                                     \
  "| libraries | folders | Qt |\n"                                  \
  "| --- | --- | --- |\n"                                            \
  "| `base` | `1-base/` | no |\n"                                   \
  "| `left`, `right` | `2-mid/left/`, `2-mid/right/` | no |\n"       \
  "| `front` | `3-front/` | yes |\n"                                \
  "| tests | `tests/` | yes |\n\n"                                   \
  "## Next section\n\n"                                             \
  "| x | `elsewhere/` | no |\n\n"

// Opens the fenced block that LAYER_PICTURE_TAIL closes; the line for the front library goes
// between the two.
#define LAYER_PICTURE_HEAD "## The layers\n\nText.\n\n```\n"
#define LAYER_PICTURE_TAIL                                          \
  "2-mid          right  -> left base\n"                            \
  "               left   -> right base\n"                           \
  "1-base         base\n"                                           \
  "```\n"

const char* const kLayerGuide =
    LAYER_PICTURE_HEAD "3-front        front  -> left base\n" LAYER_PICTURE_TAIL LAYER_TABLE;

struct LayerCase {
  const char* name;
  // Relative to the root of the tree. A path the tree already has replaces that file; a new one is
  // added to it.
  const char* file;
  const char* text;
  int status;
  const char* said;  // part of what the check prints; empty when it passes
};
// The number is the count of fields in the struct, so it changes with them.
TRN_PRINT_FIELDS(LayerCase, 5)

class LayerCheck : public ::testing::TestWithParam<LayerCase> {};

// Builds the sound tree first and puts the case's file in last, so whatever the script reports
// comes from that one file.
TEST_P(LayerCheck, JudgesTheTree) {
  const LayerCase& c = GetParam();
  TempDir root;
  for (const char* folder : {"docs", "1-base", "2-mid/left", "2-mid/right", "3-front", "tests"})
    std::filesystem::create_directories(root.Path() / folder);
  WriteFileBytes(root / "docs/architecture.md", kLayerGuide);
  WriteFileBytes(root / "1-base/base.h", "#pragma once\n");
  WriteFileBytes(root / "1-base/CMakeLists.txt", "trn_add_library(base)\n");
  WriteFileBytes(root / "2-mid/left/left.h", "#pragma once\n#include \"1-base/base.h\"\n#include <string>\n");
  // The links stand here as base, right and in the picture as right, base: their order in a link
  // call makes no difference.
  WriteFileBytes(root / "2-mid/left/CMakeLists.txt", "trn_add_library(left)\ntrn_link(left base right)\n");
  WriteFileBytes(root / "2-mid/right/right.h", "#pragma once\n#include \"2-mid/left/left.h\"\n");
  // Together with the file of left this makes a circle inside one row, which is allowed. The line
  // starting with # must not be taken for a link.
  WriteFileBytes(root / "2-mid/right/CMakeLists.txt",
                 "# links the other of its row\ntrn_add_library(right)\ntrn_link(right left base)\n");
  WriteFileBytes(root / "3-front/window.cpp", "#include <QWidget>\n#include \"2-mid/right/right.h\"\n");
  // The link call runs over two lines and also names a Qt target, which the picture does not draw.
  // The check has to read both lines to find base.
  WriteFileBytes(root / "3-front/CMakeLists.txt",
                 "add_library(front STATIC window.cpp)\n"
                 "target_link_libraries(front PUBLIC left\n                      base Qt6::Widgets)\n");
  // Some cases use a folder the tree does not have, such as elsewhere/ or 3-front/tool/, and the
  // file could not be written without it.
  std::filesystem::create_directories((root.Path() / c.file).parent_path());
  WriteFileBytes(root.Path() / c.file, c.text);

  std::string out;
  const int status =
      RunCommand("/usr/bin/python3 " + std::string(TRN_SOURCE_DIR) + "/scripts/check_layers --root " +
                     root.Path().string(),
                 &out);
  EXPECT_EQ(status, c.status) << out;
  // Looks at the first character only: an empty text means that the check must pass without
  // printing anything.
  if (*c.said) {
    EXPECT_NE(out.find(c.said), std::string::npos) << out;
  } else {
    EXPECT_EQ(out, "");
  }
}

// Two cases test the picture from both sides. In one the guide draws front -> right left base
// while CMake links only left and base, so the line is "drawn, not built"; in the other CMake
// links right as well and the guide lacks it, so it is "built, not drawn". LinkWrittenTwice names
// left and base in three calls that add up to the drawn "right -> left base", so repeats count
// once. The names become part of the test names and must be unique, made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerCheck,
    ::testing::Values(
        LayerCase{"IncludeFromBelow", "3-front/extra.cpp", "#include \"1-base/base.h\"\n#include <QLabel>\n", 0,
                  ""},
        LayerCase{"IncludeWithinTheRow", "2-mid/left/x.cpp", "#include \"2-mid/right/right.h\"\n", 0, ""},
        LayerCase{"TestsUseEverything", "tests/t.cpp", "#include \"3-front/w.h\"\n#include <QApplication>\n", 0,
                  ""},
        LayerCase{"UpwardInclude", "1-base/bad.cpp", "#include \"2-mid/left/left.h\"\n", 1,
                  "1-base/bad.cpp: includes 2-mid/left/left.h, but left stands above base"},
        LayerCase{"MiddleIncludesTheFront", "2-mid/right/bad.h", "#pragma once\n#include \"3-front/window.h\"\n",
                  1, "but front stands above right"},
        LayerCase{"QtBelowTheFront", "2-mid/left/bad.cpp", "#include <QString>\n", 1,
                  "includes <QString>, but left is not a Qt library"},
        LayerCase{"FolderOfNoLibrary", "elsewhere/x.cpp", "int x;\n", 1,
                  "elsewhere/x.cpp: its folder belongs to no library of the table"},
        LayerCase{"UpwardLink", "1-base/CMakeLists.txt", "trn_add_library(base)\ntrn_link(base ZLIB::ZLIB left)\n",
                  1, "1-base/CMakeLists.txt: base links left, which stands above it"},
        LayerCase{"LibraryTheTableLacks", "3-front/tool/CMakeLists.txt", "add_executable(tool main.cpp)\n", 1,
                  "3-front/tool/CMakeLists.txt: defines tool, which the table lacks"},
        LayerCase{"PictureWithAnEdgeNotBuilt", "docs/architecture.md",
                  LAYER_PICTURE_HEAD "3-front        front  -> right left base\n" LAYER_PICTURE_TAIL LAYER_TABLE, 1,
                  "drawn, not built: 3-front        front  -> right left base"},
        LayerCase{"LinkWrittenTwice", "2-mid/right/CMakeLists.txt",
                  "trn_add_library(right)\ntrn_link(right left base)\ntrn_link(right base)\n"
                  "target_link_libraries(right PRIVATE left)\n",
                  0, ""},
        LayerCase{"LinkTheGuideDoesNotDraw", "3-front/CMakeLists.txt",
                  "add_library(front STATIC window.cpp)\ntarget_link_libraries(front PUBLIC right left base)\n", 1,
                  "built, not drawn: 3-front        front  -> right left base"},
        LayerCase{"QtRowBelowTheTop", "docs/architecture.md",
                  LAYER_PICTURE_HEAD "3-front        front  -> left base\n" LAYER_PICTURE_TAIL
                  "## Libraries, bottom up\n\n| libraries | folders | Qt |\n| --- | --- | --- |\n"
                  "| `base` | `1-base/` | yes |\n| `left`, `right` | `2-mid/left/`, `2-mid/right/` | no |\n"
                  "| `front` | `3-front/` | yes |\n| tests | `tests/` | yes |\n",
                  1, "base may include Qt but stands below the top layer"}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

}  // namespace
