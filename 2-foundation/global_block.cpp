/*
 * Holds a zero-filled heap buffer whose lock flag blocks resizing, and lays a counted bit set over
 * it. Bit calls go through BitByte, which checks the bit against the header count and the block
 * size and hands back a locked address for its caller to unlock. One flag stands for all locks, so
 * a header or bit call that unlocks also ends a lock taken before it.
 */
#include "2-foundation/global_block.h"

#include <cstdlib>
#include <cstring>

GlobalBlock::GlobalBlock(size_t bytes) {
  // calloc(0) may answer null; a block always has at least one byte.
  memory_ = static_cast<unsigned char*>(std::calloc(bytes == 0 ? 1 : bytes, 1));
  if (memory_ != nullptr) size_ = bytes;
}

GlobalBlock::~GlobalBlock() { std::free(memory_); }

std::unique_ptr<GlobalBlock> GlobalBlock::Create(size_t bytes) {
  auto block = std::make_unique<GlobalBlock>(bytes);
  if (!block->Valid()) return nullptr;
  return block;
}

std::unique_ptr<GlobalBlock> GlobalBlock::FromBitSetImage(const void* image) {
  if (image == nullptr) return nullptr;
  uint32_t n;
  std::memcpy(&n, image, sizeof n);
  // The image must be readable for this many bytes: a count of 10 gives 10 / 8 + 5 = 6, four for
  // the header and two for bits.
  auto block = Create(BitSetBytes(n));
  if (block) std::memcpy(block->memory_, image, block->size_);
  return block;
}

unsigned char* GlobalBlock::Lock() {
  if (memory_ != nullptr) locked_ = true;
  return memory_;
}

int GlobalBlock::Resize(size_t bytes) {
  if (locked_ || memory_ == nullptr) return 0;
  auto* grown = static_cast<unsigned char*>(std::realloc(memory_, bytes == 0 ? 1 : bytes));
  // A failed realloc leaves the old memory valid, so memory_ is replaced only after this check.
  if (grown == nullptr) return 0;
  if (bytes > size_) std::memset(grown + size_, 0, bytes - size_);
  memory_ = grown;
  size_ = bytes;
  return 1;
}

void GlobalBlock::SetHeader(uint32_t value) {
  if (size_ < sizeof value) return;
  std::memcpy(Lock(), &value, sizeof value);
  Unlock();
}

uint32_t GlobalBlock::GetHeader() {
  uint32_t value = 0;
  if (size_ < sizeof value) return 0;
  std::memcpy(&value, Lock(), sizeof value);
  Unlock();
  return value;
}

unsigned char* GlobalBlock::BitByte(uint32_t k) {
  if (k >= GetHeader()) return nullptr;
  const size_t offset = 4 + static_cast<size_t>(k / 8);
  if (offset >= size_) return nullptr;
  // Only this path takes the lock; after a null answer there is nothing to unlock.
  return Lock() + offset;
}

int GlobalBlock::SetBit(int set, uint32_t k) {
  unsigned char* byte = BitByte(k);
  if (byte == nullptr) return 0;
  const unsigned char mask = static_cast<unsigned char>(1u << (k % 8));
  const int previous = (*byte & mask) != 0 ? 1 : 0;
  if (set)
    *byte |= mask;
  else
    *byte &= static_cast<unsigned char>(~mask);
  Unlock();
  return previous;
}

int GlobalBlock::TestBit(uint32_t k) {
  unsigned char* byte = BitByte(k);
  if (byte == nullptr) return 0;
  const int value = (*byte & (1u << (k % 8))) != 0 ? 1 : 0;
  Unlock();
  return value;
}

int TestMaskBit(uint32_t value, int position) {
  if (position < 1 || position > 8) return 0;
  // Value 6 gives 5, binary 101, so positions 1 and 3 answer 1. Value 0 wraps round to all ones,
  // so positions 1 to 8 all answer 1.
  return ((value - 1) & 0xFF & (1u << (position - 1))) != 0 ? 1 : 0;
}
