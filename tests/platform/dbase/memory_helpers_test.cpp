// The small memory helpers the scans and callers use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "1-platform/dbase/dbase.h"

namespace {

// The size counts the terminator and the result does not: "house" into 5 bytes gives "hous" and
// returns 4. A null source acts like an empty string.
TEST(MemoryHelpers, CopyIsCutAndAlwaysTerminated) {
  struct Case {
    const char* from;
    unsigned size;
    const char* expected;
  };
  const Case cases[] = {{"house", 10, "house"}, {"house", 6, "house"}, {"house", 5, "hous"},
                        {"house", 1, ""},       {"", 4, ""},           {nullptr, 4, ""}};
  for (const Case& c : cases) {
    // Twelve bytes exceed the largest size tried, 10, so the byte just past the stated size can be
    // inspected.
    char to[12];
    std::fill(std::begin(to), std::end(to), 'x');
    EXPECT_EQ(u4ncpy(to, c.from, c.size), std::strlen(c.expected));
    EXPECT_STREQ(to, c.expected);
    EXPECT_EQ(to[c.size], 'x');  // nothing written past the buffer
  }
  EXPECT_EQ(u4ncpy(nullptr, "a", 3), 0u);
}

TEST(MemoryHelpers, ScanBufferComesZeroed) {
  // Memory from u4allocDefault goes back through u4freeDefault.
  auto* block = static_cast<unsigned char*>(u4allocDefault(32768));
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(std::all_of(block, block + 32768, [](unsigned char c) { return c == 0; }));
  u4freeDefault(block);
}

}  // namespace
