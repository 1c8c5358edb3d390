// Sizes a header claims are checked against the bytes the file holds before
// anything is allocated: six bytes of phrase-rule header that claim 60 MiB
// are refused without a large allocation.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "2-foundation/morphology.h"
#include "2-foundation/packed_writer.h"
#include "tests/support/morph_container_fixture.h"
#include "tests/support/sanitizers.h"
#include "tests/support/temp_dir.h"

#if TRN_ADDRESS_SANITIZER
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

constexpr size_t kAllowed = 4u << 20;  // far below the 60 MiB claimed

std::string SixByteRuleContainer(const TempDir& dir) {
  std::vector<PackedSubFile> subFiles = EnglishCzechSubFiles();
  std::string header = EncodePhraseRules({"a:b"}).substr(0, 6);
  header[2] = 0;
  header[3] = 0;
  header[4] = static_cast<char>(0xC0);
  header[5] = 0x03;  // 0x03C00000 bytes of rule text
  subFiles[5].data = header;
  const std::string path = (dir / "six.dat").string();
  EXPECT_TRUE(WritePackedFile(path, EncodePackedContainer(subFiles)));
  return path;
}

#if TRN_ADDRESS_SANITIZER
// The sanitizer's allocator reports every allocation: the largest one while
// the pair is set up is kept.
std::atomic<bool> g_watching{false};
std::atomic<size_t> g_largest{0};

void OnMalloc(const volatile void*, size_t size) {
  if (!g_watching.load()) return;
  size_t seen = g_largest.load();
  while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
  }
}
void OnFree(const volatile void*) {}

TEST(HeaderAllocation, SixByteRuleHeaderIsRefusedWithoutALargeAllocation) {
  TempDir dir;
  const std::string path = SixByteRuleContainer(dir);
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  ASSERT_TRUE(installed);
  g_largest = 0;
  g_watching = true;
  const int16_t status = InitMorphology("EN", path, 0);
  g_watching = false;
  EXPECT_EQ(status, 0);
  EXPECT_LT(g_largest.load(), kAllowed);
  EXPECT_NE(MorphologyError().find("claims more bytes"), std::string::npos) << MorphologyError();
  FreeMorphology();
}
#else
// Without the sanitizer the set-up runs in a child whose address space may
// grow by only a few megabytes.
TEST(HeaderAllocation, SixByteRuleHeaderIsRefusedWithoutALargeAllocation) {
  TempDir dir;
  const std::string path = SixByteRuleContainer(dir);
  const pid_t child = fork();
  if (child == 0) {
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + kAllowed;
    struct rlimit space = {limit, limit};
    if (pages == 0 || setrlimit(RLIMIT_AS, &space) != 0) _exit(3);
    const bool refused = InitMorphology("EN", path, 0) == 0 &&
                         MorphologyError().find("claims more bytes") != std::string::npos;
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the set-up died under the limit";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

}  // namespace
