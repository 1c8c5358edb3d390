#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// One block of zero-initialised memory that can be resized. New bytes,
// also those a resize adds, read as zero. The block is locked to get its
// address; a resize is refused while it is locked, so an address handed
// out stays valid until Unlock.
class GlobalBlock {
 public:
  // A block of the given size; Valid() tells whether the memory was had.
  explicit GlobalBlock(size_t bytes);
  // A bit-set block holding a copy of an image (header word n, then
  // BitSetBytes(n) bytes in all).
  static std::unique_ptr<GlobalBlock> FromBitSetImage(const void* image);
  ~GlobalBlock();
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;

  // A new block with its memory, or null.
  static std::unique_ptr<GlobalBlock> Create(size_t bytes);

  bool Valid() const { return memory_ != nullptr; }
  // The address; locking a locked block gives the same address again.
  unsigned char* Lock();
  // One unlock releases however many locks were taken.
  void Unlock() { locked_ = false; }
  bool IsLocked() const { return locked_; }
  size_t Size() const { return size_; }
  // 1 on success; 0 while locked or when the memory cannot be had (the old
  // contents then stay).
  int Resize(size_t bytes);

  // Bit set kept in the block: a 32-bit count n, then the bits from byte 4
  // on, bit k in byte 4 + k / 8 under the mask 1 << (k % 8).
  static constexpr size_t BitSetBytes(uint32_t n) { return n / 8 + 5; }
  void SetHeader(uint32_t value);
  uint32_t GetHeader();
  // Sets (set = 1) or clears bit k and returns its previous value; a bit
  // past the count or past the block is left alone and answers 0.
  int SetBit(int set, uint32_t k);
  int TestBit(uint32_t k);

 private:
  // Address of the byte holding bit k, or null when k is out of range.
  unsigned char* BitByte(uint32_t k);

  unsigned char* memory_ = nullptr;
  size_t size_ = 0;
  bool locked_ = false;
};

// Bit (position - 1) of the low byte of value - 1 for positions 1 to 8; 0
// for positions 9 to 32 and for any other position.
int TestMaskBit(uint32_t value, int position);
