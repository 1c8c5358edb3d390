// The guide check of scripts/check_docs over a small tree of its own: a
// README with runnable commands, a guide that names paths and functions,
// and a build folder whose bin/ holds a small program the commands call.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/print_fields.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

struct DocsCase {
  const char* name;
  const char* readme;
  const char* guide;
  int status;
  const char* said;  // part of what the check prints; empty when it passes
};
TRN_PRINT_FIELDS(DocsCase, 5)

const char* const kGuide = "# Guide\n\n`1-core/add.h` holds `AddUp` and `Counter::Step`.\n";

class DocsCheck : public ::testing::TestWithParam<DocsCase> {};

TEST_P(DocsCheck, JudgesTheGuides) {
  const DocsCase& c = GetParam();
  TempDir root;
  for (const char* folder : {"docs", "1-core", "out/bin"}) std::filesystem::create_directories(root.Path() / folder);
  WriteFileBytes(root / "1-core/add.h", "int AddUp(int a, int b);\nstruct Counter { void Step(); };\n");
  // The program the commands run: it prints its arguments a line each, and
  // fails on "fail"; it reads the settings folder the check gives it.
  WriteFileBytes(root / "out/bin/tool",
                 "#!/bin/sh\nfor a in \"$@\"; do [ \"$a\" = fail ] && exit 4; echo \"$a\"; done\n"
                 "[ -n \"$XDG_CONFIG_HOME\" ] || echo 'no settings folder'\n");
  std::filesystem::permissions(root / "out/bin/tool", std::filesystem::perms::owner_all);
  WriteFileBytes(root / "README.md", c.readme);
  WriteFileBytes(root / "docs/guide.md", c.guide);

  std::string out;
  const int status = RunCommand("/usr/bin/python3 " + std::string(TRN_SOURCE_DIR) + "/scripts/check_docs --root " +
                                    root.Path().string() + " --build " + (root / "out").string(),
                                &out);
  EXPECT_EQ(status, c.status) << out;
  if (*c.said) {
    EXPECT_NE(out.find(c.said), std::string::npos) << out;
  } else {
    EXPECT_EQ(out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocsCheck,
    ::testing::Values(
        DocsCase{"OutputAsShown", "# Tool\n\n```console\n$ build/bin/tool one two\none\ntwo\n```\n", kGuide, 0, ""},
        DocsCase{"SeveralCommandsInABlock",
                 "```console\n$ build/bin/tool a\na\n$ echo x | tr x y\ny\n$ build/bin/tool\n```\n", kGuide, 0,
                 ""},
        DocsCase{"WrongOutput", "```console\n$ build/bin/tool one two\none\nthree\n```\n", kGuide, 1,
                 "README.md: `build/bin/tool one two` prints\none\ntwo\nwhere the guide shows\none\nthree"},
        DocsCase{"OutputOfTheWrongCommandInAGuide", "",
                 "Run it:\n\n```console\n$ build/bin/tool b\na\n```\n", 1,
                 "docs/guide.md: `build/bin/tool b` prints\nb\nwhere the guide shows\na"},
        DocsCase{"CommandThatFails", "```console\n$ build/bin/tool fail\n```\n", kGuide, 1,
                 "README.md: `build/bin/tool fail` exits with 4"},
        DocsCase{"MissingProgram", "```console\n$ build/bin/nothing\n```\n", kGuide, 1,
                 "README.md: `build/bin/nothing` exits with 127"},
        DocsCase{"UnmarkedBlockIsAPicture", "```\n$ build/bin/tool fail\nwrong\n```\n", kGuide, 0, ""},
        DocsCase{"MissingPath", "", "`1-core/gone.h` is gone.\n", 1, "missing docs/guide.md: path 1-core/gone.h"},
        DocsCase{"MissingFunction", "", "`Counter::Leap` does not exist.\n", 1,
                 "missing docs/guide.md: name Counter::Leap"}),
    [](const ::testing::TestParamInfo<DocsCase>& info) { return std::string(info.param.name); });

}  // namespace
