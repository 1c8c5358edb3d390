// Large blocks of keys and entries: huge-page aligned when large, usable
// whole at any size, through the vectors that hold them.
#include <gtest/gtest.h>

#include <cstdint>

#include "1-platform/dbase/table.h"

namespace {

TEST(LargeBytes, BlocksOfEverySizeHoldWhatIsWritten) {
  constexpr std::size_t kHugePage = std::size_t(2) << 20;
  for (const std::size_t bytes : {std::size_t(0), std::size_t(1), kHugePage - 1, kHugePage, 3 * kHugePage + 17}) {
    ByteVector block(bytes);
    for (std::size_t i = 0; i < bytes; ++i) block[i] = static_cast<char>(i * 7);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < bytes; ++i) sum += static_cast<unsigned char>(block[i]);
    std::uint64_t expected = 0;
    for (std::size_t i = 0; i < bytes; ++i) expected += static_cast<unsigned char>(i * 7);
    EXPECT_EQ(sum, expected) << bytes;
    if (bytes >= kHugePage) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.data()) % kHugePage, 0u) << bytes;
    }
  }
}

}  // namespace
