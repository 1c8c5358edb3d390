// trntool morph over a container written by the test.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "foundation/packed_writer.h"
#include "tests/foundation/morph_container_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

int RunTrntool(const std::string& args, std::string* out) {
  const std::string command = std::string(TRN_BINARY_DIR) + "/tools/trntool " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out->append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MorphCommand, PrintsTheAnalysesOfEachWord) {
  TempDir dir;
  const std::string path = (dir / "morph.dat").string();
  ASSERT_TRUE(WritePackedFile(path, EncodePackedContainer(EnglishCzechSubFiles())));

  std::string out;
  EXPECT_EQ(RunTrntool("morph " + path + " houses went nothing", &out), 0);
  EXPECT_EQ(out, "house0*Sp*house\nwent*D*-go*0*D*go\n");

  out.clear();  // Czech words come and go as UTF-8
  EXPECT_EQ(RunTrntool("morph --reverse " + path +
                           " \xC5\xBE"
                           "eny",
                       &out),
            0);
  EXPECT_EQ(out,
            "\xC5\xBE"
            "en1*S1pf*\xC5\xBE"
            "ena,\xC5\xBE"
            "eny\n");

  out.clear();
  EXPECT_EQ(RunTrntool("morph " + (dir / "missing.dat").string() + " word", &out), 1);
  EXPECT_NE(out.find("cannot set up"), std::string::npos);
  out.clear();
  EXPECT_EQ(RunTrntool("morph " + path, &out), 2);
  EXPECT_NE(out.find("usage"), std::string::npos);
}

}  // namespace
