#pragma once

// Reader of the packed language data files: the morphology tables, lexicons
// and phrase rules of every language pair.
//
// A packed file holds one or more sub-files. A sub-file is DEFLATE data
// (RFC 1951) cut into units of 2,048 uncompressed bytes; every unit starts on
// a byte boundary and decodes on its own with the Huffman tables of its block,
// so any byte range, or the unit that holds a key, costs only the units
// involved. Layout of one sub-file (integers little-endian, offsets from the
// start of the physical file):
//
//   blocks, each starting on a byte boundary:
//     N          uint16  unit count; FFFF marks a stored block (no unit index)
//     N x        uint16 compressed size of the unit, uint32 key of the unit
//                (keys ascend)
//     the DEFLATE block header (BFINAL, BTYPE, the dynamic code lengths),
//     padded to a byte; for a stored block LEN and NLEN
//     the units, each padded to a byte; every unit decodes to 2,048 bytes
//     except the block's last, which may be shorter and ends with code 256;
//     a unit never refers back before its own first byte. A stored block
//     holds LEN raw bytes taken as units by arithmetic.
//   A stored block may also stand behind a unit index (1 to 31 units, each
//   entry's size 2,048 but the last's, together LEN): its units are copied
//   as the index places them, the keys choosing the unit as for a coded one.
//   directory:   one PackedBlock record (10 bytes) per block, in block order
//   block count: int16 (at most 1,024)
//   total:       int32, loaded and not used (the writer stores the sub-file's
//                uncompressed size there)
//
// A single file is one sub-file whose trailer ends the file. A container
// holds sub-files one after another, then one int32 per sub-file (the offset
// just past that sub-file's total) and last an int16 with the number of
// sub-files. 2-foundation/packed_writer.h writes both.
//
// The reader is a set of free functions over module state: one sub-file is
// open at a time. The last container opened stays open, with the directory
// and the decoded units of each sub-file read so far; opening a sub-file
// checks the file's identity, size and modification time first and drops
// everything held when they changed (or when the file was written so
// recently that a change in the same clock tick could not show). Used from the user-interface thread
// only; nothing is locked. Every function answers 1 for success and 0 for
// failure; PackedReadError() then names the check that failed.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int g_nUnitSize = 2048;
inline constexpr int kPackedMaxBlocks = 1024;

// One record of a sub-file's block directory.
struct PackedBlock {
  int16_t nUnits = 0;   // units in the block; it covers nUnits x 2,048 bytes
  int32_t nOffset = 0;  // file offset of the block's unit count N
  uint32_t nKey = 0;    // key of the block's first unit
};

// Reader state of the open sub-file.
extern std::string g_szPackedPath;
extern int16_t g_nPackedBlocks;
extern std::array<PackedBlock, kPackedMaxBlocks> g_PackedBlocks;
extern int32_t g_nPackedTotal;
// Output window of the decoder: the last unit decoded.
extern std::array<uint8_t, g_nUnitSize> g_abUnpackWindow;

// Opens sub-file `index` of a container: remembers the path and loads the
// sub-file's directory. An index outside the container's table, a directory
// that does not fit in the file, more than 1,024 blocks or a block outside the
// sub-file fail and leave no sub-file open.
int16_t OpenPackedSubFile(const std::string& path, int16_t index);

// The same for a file that is one sub-file.
int16_t OpenPackedFile(const std::string& path);

// Copies `length` bytes of the open sub-file from uncompressed `position` to
// `destination`. A read that runs past the end of the data succeeds with the
// bytes that exist; `copied`, when given, receives how many were copied. A
// length of 0 succeeds at once.
int16_t ReadPackedData(int32_t position, uint16_t length, void* destination, uint16_t* copied = nullptr);

// Decodes the unit before the first unit whose key reaches `key` (the first
// unit of its block when none comes before it) into `destination`, which
// must hold 2,048 bytes, and stores the unit's uncompressed position. The
// caller scans forward from there and reads on by position. `decoded`, when
// given, receives how many bytes the unit holds.
int16_t ReadPackedUnitByKey(uint32_t key, int32_t* position, void* destination, uint16_t* decoded = nullptr);

// The uncompressed position of the unit ReadPackedUnitByKey would read for
// `key`, found from the unit index alone (no unit is decoded), when that
// unit's own key lies below `key`; fails otherwise and for a stored block.
// Every line before the unit's first line break then keys below `key` in
// sorted data: a reader walking forward through sorted lines leaps there
// over units that cannot hold what it seeks.
int16_t FindPackedUnitBelowKey(uint32_t key, int32_t* position);

// Frees the decoding tables of the last block read. What the container's
// cache holds stays for the next open.
int16_t ClosePackedFile();

// Why the last open or read failed; "" after a success.
const std::string& PackedReadError();

// Counts every time the data held for a container is dropped (the file
// changed, another file was opened, the cache was switched): callers that
// keep results derived from the data compare it to know theirs are stale.
uint32_t PackedDataGeneration();

// Switches the container cache; without it every read reopens the file and
// decodes its units again. On by default; tests compare both ways.
void SetPackedCacheEnabled(bool enabled);
bool PackedCacheEnabled();

// Decodes a whole sub-file from file offset 0, block by block, up to its
// final block, into `target`. The target is written only when all decoded.
int16_t UnpackPackedFile(const std::string& source, const std::string& target);

// Writes the first `count` bytes of the window to the file being unpacked and
// adds them to the running output total. Fails outside UnpackPackedFile.
int16_t FlushUnpackWindow(uint16_t count);
