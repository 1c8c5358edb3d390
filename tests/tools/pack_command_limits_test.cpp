// trntool pack on hostile files: a directory that names one block over and
// over is refused at once with the check that failed, and a huge file is
// dumped from the few bytes that matter, not read whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "2-foundation/packed_file.h"
#include "2-foundation/packed_writer.h"
#include "tests/support/sanitizers.h"
#include "tests/support/temp_dir.h"

namespace {

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct ToolRun {
  int status = -1;
  long peakKb = 0;
  double seconds = 0;
};

// Runs `trntool pack ARGS` with its output in `out`; the exit status, the
// peak resident memory and the time taken.
ToolRun RunLimitedPack(const std::vector<std::string>& args, const std::filesystem::path& out) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) _exit(127);
    dup2(fd, 1);
    dup2(fd, 2);
    const std::string tool = std::string(TRN_BINARY_DIR) + "/bin/trntool";
    std::vector<const char*> argv = {tool.c_str(), "pack"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    execv(tool.c_str(), const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  ToolRun run;
  int status = 0;
  struct rusage usage {};
  if (child > 0 && wait4(child, &status, 0, &usage) == child) {
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKb = usage.ru_maxrss;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

TEST(PackCommandLimits, ADirectoryNamingOneBlockOverAndOverIsRefusedAtOnce) {
  // A container of one sub-file: a real two-unit block, then 1,024
  // directory records that all point at it.
  PackedSubFile subFile;
  subFile.data = std::string(2 * g_nUnitSize, 'z');
  subFile.unitsPerBlock = 2;
  std::string file = EncodePackedSubFile(subFile, 0);
  file.resize(file.size() - 16);
  for (int b = 0; b < kPackedMaxBlocks; ++b) {
    PutLe(file, 2, 2);
    PutLe(file, 0, 4);
    PutLe(file, 0, 4);
  }
  PutLe(file, kPackedMaxBlocks, 2);
  PutLe(file, 0, 4);
  PutLe(file, static_cast<uint32_t>(file.size()), 4);
  PutLe(file, 1, 2);
  TempDir dir;
  WriteFileBytes(dir / "same.dat", file);

  const ToolRun extract = RunLimitedPack({"extract", (dir / "same.dat").string(), "0"}, dir / "extract.txt");
  EXPECT_EQ(extract.status, 1);
  EXPECT_LT(extract.seconds, 10.0);
  const std::string said = ReadFileBytes(dir / "extract.txt");
  EXPECT_NE(said.find("broken directory: block 1 does not start after the block before it"), std::string::npos)
      << said;

  const ToolRun dump = RunLimitedPack({"dump", (dir / "same.dat").string()}, dir / "dump.txt");
  EXPECT_EQ(dump.status, 1);
  const std::string listed = ReadFileBytes(dir / "dump.txt");
  EXPECT_NE(listed.find("sub-file 0: unreadable directory: block 1 does not start after"), std::string::npos)
      << listed;
}

TEST(PackCommandLimits, DumpOfAGibibyteFileReadsOnlyWhatItNeeds) {
  TempDir dir;
  // The same small tail twice: after a few bytes and after a sparse
  // gibibyte. The tail names one sub-file, ending just before it, whose directory
  // lists no block.
  std::string tail(14, '\0');
  PutLe(tail, 14, 4);
  PutLe(tail, 1, 2);
  WriteFileBytes(dir / "small.dat", tail);
  const std::string huge = (dir / "huge.dat").string();
  {
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const off_t size = off_t{1} << 30;
    ASSERT_EQ(ftruncate(fd, size), 0);
    std::string hugeTail(14, '\0');
    PutLe(hugeTail, static_cast<uint32_t>(size - 6), 4);
    PutLe(hugeTail, 1, 2);
    ASSERT_EQ(pwrite(fd, hugeTail.data(), hugeTail.size(), size - off_t(hugeTail.size())),
              static_cast<ssize_t>(hugeTail.size()));
    ::close(fd);
  }
  const ToolRun small = RunLimitedPack({"dump", (dir / "small.dat").string()}, dir / "small.txt");
  const ToolRun big = RunLimitedPack({"dump", huge}, dir / "huge.txt");
  ASSERT_EQ(small.status, 0) << ReadFileBytes(dir / "small.txt");
  ASSERT_EQ(big.status, 0) << ReadFileBytes(dir / "huge.txt");
  EXPECT_NE(ReadFileBytes(dir / "huge.txt").find("sub-file 0: blocks 0"), std::string::npos)
      << ReadFileBytes(dir / "huge.txt");
  // What the big file costs beyond the small one, and what the program takes
  // in all without the sanitizers' own overhead.
  EXPECT_LT(big.peakKb - small.peakKb, 20 * 1024) << big.peakKb << " KB against " << small.peakKb;
#if !TRN_ADDRESS_SANITIZER
  EXPECT_LT(big.peakKb, 20 * 1024);
#endif
}

}  // namespace
