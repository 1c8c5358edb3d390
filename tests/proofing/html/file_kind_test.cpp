/*
 * FileKindForPath gives 1 for .htm, .html and .shtml in any case, 2 for other extensions, and the
 * current kind when the last path component has no extension or just a final dot.
 */
#include "5-models/html/file_kind.h"

#include <gtest/gtest.h>

namespace {

struct KindCase {
  const char* path;
  int current;
  int kind;
};

TEST(FileKind, TheExtensionPicksTheKindInAnyCase) {
  // Rows with an extension start from the other kind, so handing back the current one would fail.
  const KindCase cases[] = {
      {"/tmp/page.SHTML", 2, 1}, {"page.Htm", 2, 1},   {"page.html", 2, 1},       {"notes.txt", 1, 2},
      {"notes.TXT", 1, 2},       {"archive.tar.gz", 1, 2},
      // No extension: the kind stays as it was.
      {"README", 1, 1},          {"README", 2, 2},     {"/folder.d/README", 2, 2}, {"", 1, 1},
      {"name.", 2, 2},
  };
  for (const KindCase& c : cases) EXPECT_EQ(FileKindForPath(c.path, c.current), c.kind) << c.path;
}

}  // namespace
