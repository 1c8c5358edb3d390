// trntool pack: writes packed data containers from sub-files, lists their
// directories and extracts sub-files, through the program's own reader.
#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <string>
#include <vector>

#include "2-foundation/packed_file.h"
#include "2-foundation/packed_writer.h"
#include "6-cli/command_registry.h"

namespace {

bool ReadWholeFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Stream buffer iterators take the bytes as they are, white space included. An empty file gives
  // empty data and still succeeds, so it can become a sub-file.
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

int BuildPack(const std::vector<std::string>& args) {
  PackedBlockKind kind = PackedBlockKind::Dynamic;
  size_t next = 1;
  // args[0] is "build", so just the argument after it can be an option; a second one would be
  // taken for OUT. "--dynamic" is accepted and leaves the default as it is.
  if (next < args.size() && args[next].rfind("--", 0) == 0) {
    const std::string& option = args[next++];
    if (option == "--stored") {
      kind = PackedBlockKind::Stored;
    } else if (option == "--fixed") {
      kind = PackedBlockKind::Fixed;
    } else if (option != "--dynamic") {
      std::fprintf(stderr, "trntool pack: unknown option '%s'\n", option.c_str());
      return 2;
    }
  }
  // OUT and at least one SUBFILE must be left: three arguments in all without an option, four with
  // one.
  if (args.size() < next + 2) {
    std::fprintf(stderr, "usage: trntool pack build [--stored|--fixed|--dynamic] OUT SUBFILE...\n");
    return 2;
  }
  const std::string& out = args[next++];
  std::vector<PackedSubFile> subFiles;
  // The order of the arguments gives the sub-files their numbers, from 0. All of them are read
  // into memory before OUT is written, so an unreadable input leaves an existing OUT as it was.
  for (; next < args.size(); ++next) {
    PackedSubFile subFile;
    subFile.kind = kind;
    if (!ReadWholeFile(args[next], &subFile.data)) {
      std::fprintf(stderr, "trntool pack: cannot read '%s'\n", args[next].c_str());
      return 1;
    }
    subFiles.push_back(std::move(subFile));
  }
  try {
    if (!WritePackedFile(out, EncodePackedContainer(subFiles))) {
      std::fprintf(stderr, "trntool pack: cannot write '%s'\n", out.c_str());
      return 1;
    }
  } catch (const std::length_error& error) {
    std::fprintf(stderr, "trntool pack: %s\n", error.what());
    return 1;
  }
  return 0;
}

// Number of sub-files in a container's table, from its last two bytes; -1
// with *why set when they cannot be read.
int SubFileCount(const std::string& path, std::string* why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *why = "cannot open it";
    return -1;
  }
  unsigned char tail[2];
  // Seeking two bytes back from the end fails in a file of fewer than two bytes, which therefore
  // ends here, an empty one included.
  if (!in.seekg(-2, std::ios::end) || !in.read(reinterpret_cast<char*>(tail), 2)) {
    *why = "it is too short for a sub-file table";
    return -1;
  }
  // The count is a signed 16-bit number with its low byte first: bytes 03 00 give 3, while FF FF
  // gives -1 and is refused below.
  const auto count = static_cast<int16_t>(tail[0] | (tail[1] << 8));
  if (count < 0) *why = "its sub-file table counts " + std::to_string(count) + " sub-files";
  return count < 0 ? -1 : count;
}

// Upper bound of the open sub-file's size, from the block globals: blocks of 3 and 2 units cover 5
// * g_nUnitSize bytes. The last unit may be only partly filled, so the true size comes from the
// counts ReadSubFile passes on. The sum is 64-bit because a directory can claim more than 32 bits
// hold.
int64_t CoveredBytes() {
  int64_t covered = 0;
  for (int b = 0; b < g_nPackedBlocks; ++b)
    covered += int64_t{g_PackedBlocks[static_cast<size_t>(b)].nUnits} * g_nUnitSize;
  return covered;
}

// Reads the open sub-file from the start; `sink` takes each run of bytes. False on
// a decoding failure, with *why set.
template <typename Sink>
bool ReadSubFile(Sink sink, std::string* why) {
  // The buffer is static and overwritten by the next read, so a sink must use or copy the bytes
  // before it returns.
  static char buffer[g_nUnitSize];
  const int64_t covered = CoveredBytes();
  for (int64_t position = 0; position < covered; position += g_nUnitSize) {
    // Positions are 32-bit: the directory claims more than can be read.
    if (position > INT32_MAX - g_nUnitSize) {
      *why = "the directory claims more than 2 GiB of data";
      return false;
    }
    uint16_t copied = 0;
    if (ReadPackedData(static_cast<int32_t>(position), g_nUnitSize, buffer, &copied) != 1) {
      *why = PackedReadError();
      return false;
    }
    if (!sink(buffer, copied)) {
      *why = "cannot write the data";
      return false;
    }
    // A run shorter than a unit is the end of the data, even where the directory covers more.
    if (copied < g_nUnitSize) break;
  }
  return true;
}

int DumpPack(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: trntool pack dump FILE\n");
    return 2;
  }
  std::string why;
  const int count = SubFileCount(args[1], &why);
  if (count < 0) {
    std::fprintf(stderr, "trntool pack: cannot read '%s': %s\n", args[1].c_str(), why.c_str());
    return 1;
  }
  std::printf("sub-files %d\n", count);
  // A broken sub-file sets the exit status to 1 but does not stop the listing, so the remaining
  // ones are still shown.
  int status = 0;
  for (int k = 0; k < count; ++k) {
    if (OpenPackedSubFile(args[1], static_cast<int16_t>(k)) != 1) {
      std::printf("sub-file %d: unreadable directory: %s\n", k, PackedReadError().c_str());
      status = 1;
      continue;
    }
    int64_t size = 0;
    // The sink only adds up lengths, yet every unit is decoded on the way, which is how damaged
    // data shows up in a dump.
    const bool readable = ReadSubFile(
        [&](const char*, uint16_t n) {
          size += n;
          return true;
        },
        &why);
    std::printf("sub-file %d: blocks %d, total %" PRId32 ", size ", k, g_nPackedBlocks, g_nPackedTotal);
    if (readable) {
      std::printf("%" PRId64 "\n", size);
    } else {
      std::printf("unreadable: %s\n", why.c_str());
      status = 1;
    }
    // The blocks are listed even when the data could not be read; they come from the directory,
    // which did open.
    for (int b = 0; b < g_nPackedBlocks; ++b) {
      const PackedBlock& block = g_PackedBlocks[static_cast<size_t>(b)];
      std::printf("  block %d: units %d, offset %" PRId32 ", key %08" PRIX32 "\n", b, block.nUnits,
                  block.nOffset, block.nKey);
    }
  }
  ClosePackedFile();
  return status;
}

int Extract(const std::vector<std::string>& args) {
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: trntool pack extract FILE K\n");
    return 2;
  }
  int index = -1;
  try {
    size_t used = 0;
    index = std::stoi(args[2], &used);
    // stoi stops at the first character that is no digit, so "3x" would pass as 3 without this
    // test. Text without a number, or one too large for an int, throws and also ends as -1.
    if (used != args[2].size()) index = -1;
  } catch (const std::exception&) {
    index = -1;
  }
  // OpenPackedSubFile takes a 16-bit index; 32768 would no longer fit the cast below.
  if (index < 0 || index > INT16_MAX) {
    std::fprintf(stderr, "trntool pack: '%s' is no sub-file number (0, 1, ...)\n", args[2].c_str());
    return 2;
  }
  // Say first what keeps the container itself from being read.
  if (std::FILE* file = std::fopen(args[1].c_str(), "rb")) {
    std::fclose(file);
  } else {
    std::fprintf(stderr, "trntool pack: cannot read '%s': %s\n", args[1].c_str(), std::strerror(errno));
    return 1;
  }
  std::string why;
  // With an error code file_size does not throw. On failure it returns a value other than 0, so
  // SubFileCount is asked and gives the reason.
  std::error_code sizeError;
  // An empty file is a container without sub-files.
  const int count = std::filesystem::file_size(args[1], sizeError) == 0 && !sizeError
                        ? 0
                        : SubFileCount(args[1], &why);
  if (count < 0) {
    std::fprintf(stderr, "trntool pack: cannot read '%s': %s\n", args[1].c_str(), why.c_str());
    return 1;
  }
  if (count <= index) {
    std::fprintf(stderr, "trntool pack: '%s' holds %d sub-file%s; there is no sub-file %d\n", args[1].c_str(),
                 count, count == 1 ? "" : "s", index);
    return 1;
  }
  if (OpenPackedSubFile(args[1], static_cast<int16_t>(index)) != 1) {
    std::fprintf(stderr, "trntool pack: sub-file %d of '%s' has a broken directory: %s\n", index,
                 args[1].c_str(), PackedReadError().c_str());
    return 1;
  }
  const bool ok = ReadSubFile(
      [](const char* bytes, uint16_t n) { return std::fwrite(bytes, 1, n, stdout) == n; }, &why);
  ClosePackedFile();
  // Output is buffered, so a full disk may show only at the flush. `why` is empty in that case,
  // hence the fixed text below.
  if (!ok || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "trntool pack: sub-file %d of '%s' cannot be read: %s\n", index, args[1].c_str(),
                 ok ? "cannot write the data" : why.c_str());
    return 1;
  }
  return 0;
}

int RunPack(const std::vector<std::string>& args) {
  // The handlers get the whole list, their own name included, so DumpPack expects two arguments
  // and Extract three.
  if (!args.empty() && args[0] == "build") return BuildPack(args);
  if (!args.empty() && args[0] == "dump") return DumpPack(args);
  if (!args.empty() && args[0] == "extract") return Extract(args);
  std::fprintf(stderr, "usage: trntool pack build|dump|extract ...\n");
  return 2;
}

}  // namespace

TRN_COMMAND(pack, "pack",
            "build [--stored|--fixed|--dynamic] OUT SUBFILE...   (sub-file k is the k-th SUBFILE)\n"
            "  pack dump FILE                                         (blocks, units, keys, sizes)\n"
            "  pack extract FILE K                                    (sub-file K to standard output)",
            RunPack);
