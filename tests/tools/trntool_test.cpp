// The command-line tool's dispatch: unknown commands fail, known ones run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

std::string Trntool() { return std::string(TRN_BINARY_DIR) + "/tools/trntool"; }

int RunTrntool(const std::string& args, std::string* out) {
  FILE* pipe = popen((Trntool() + " " + args + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out->append(buffer, n);
  int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Trntool, DispatchesKnownCommandsAndRefusesUnknownOnes) {
  std::string out;
  EXPECT_EQ(RunTrntool("version", &out), 0);
  EXPECT_NE(out.find("trntool"), std::string::npos);
  out.clear();
  EXPECT_EQ(RunTrntool("no-such-command", &out), 2);
  EXPECT_NE(out.find("unknown command"), std::string::npos);
  out.clear();
  EXPECT_EQ(RunTrntool("--help", &out), 0);
  EXPECT_NE(out.find("version"), std::string::npos);
}

}  // namespace
