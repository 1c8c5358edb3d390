// File paths in running text: how much of a text's start is one path.
#include "2-foundation/file_path_token.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FilePathToken, LengthAtTheStart) {
  const struct {
    const char* text;
    size_t length;
  } cases[] = {
      {"/etc/fstab", 10},
      {"/etc/fstab.", 10},
      {"/usr/share/doc,", 14},
      {"/home/user/", 11},
      {"~/.bashrc", 9},
      {"./configure", 11},
      {"../lib/libc-2.36.so)", 19},
      {"/dev/sda1:", 9},
      {"/etc", 4},
      // no path: no root, no letter, a bare or doubled slash, a fraction
      {"/", 0},
      {"//x", 0},
      {"/a//b", 0},
      {"/2/3", 0},
      {"and/or", 0},
      {"1/2", 0},
      {"~user", 0},
      {"", 0},
      {"/\xE8sky", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FilePathLength(c.text), c.length) << c.text;
}

TEST(FilePathToken, WholeTextIsOnePath) {
  EXPECT_TRUE(IsFilePath("/var/log/syslog"));
  EXPECT_TRUE(IsFilePath("~/.config/app.conf"));
  EXPECT_FALSE(IsFilePath("/etc."));
  EXPECT_FALSE(IsFilePath("www.debian.org/doc"));
  EXPECT_FALSE(IsFilePath(""));
}

}  // namespace
