// trntool morph over a container written by the test.
#include <gtest/gtest.h>

#include <string>

#include "2-foundation/packed_writer.h"
#include "tests/support/morph_container_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(MorphCommand, PrintsTheAnalysesOfEachWord) {
  TempDir dir;
  const std::string path = (dir / "morph.dat").string();
  // An ASSERT, since the later runs that expect analyses read this container.
  ASSERT_TRUE(WritePackedFile(path, EncodePackedContainer(EnglishCzechSubFiles())));

  std::string out;
  // A word without an analysis, such as "nothing", prints no line and still leaves the exit code
  // at 0.
  EXPECT_EQ(RunTrntool("morph " + path + " houses went nothing", &out), 0);
  EXPECT_EQ(out, "house0*Sp*house\nwent*D*-go*0*D*go\n");

  out.clear();  // Czech words come and go as UTF-8
  // With --reverse the word is looked up on the Czech side of the same container.
  EXPECT_EQ(RunTrntool("morph --reverse " + path + " ženy", &out), 0);
  EXPECT_EQ(out, "žen1*S1pf*žena,ženy\n");

  out.clear();
  // Exit code 1 means the container could not be set up; 2, below, means the command line itself
  // was incomplete, here a path without words.
  EXPECT_EQ(RunTrntool("morph " + (dir / "missing.dat").string() + " word", &out), 1);
  EXPECT_NE(out.find("cannot set up"), std::string::npos);
  out.clear();
  EXPECT_EQ(RunTrntool("morph " + path, &out), 2);
  EXPECT_NE(out.find("usage"), std::string::npos);
}

}  // namespace
