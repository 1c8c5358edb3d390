// Reading a warm packed container: a random 2,048-byte unit by position, and
// the unit for a key, as the word look-up does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "2-foundation/packed_file.h"
#include "2-foundation/packed_writer.h"

namespace {

// Packs the four bytes after the line feed into a number, the first one highest, so that keys
// compare as the lines' beginnings do. "\nabcd*12" gives 0x61626364; a text that ends early is
// filled with zeros, "\nab" giving 0x61620000. Lines that agree in these four letters share a key.
uint32_t LineKey(std::string_view fromLineStart) {
  uint32_t key = 0;
  for (size_t i = 1; i <= 4; ++i)
    key = (key << 8) | (i < fromLineStart.size() ? static_cast<uint8_t>(fromLineStart[i]) : 0);
  return key;
}

// About 1 MB of sorted lexicon-like lines, written once per kind of block.
struct Container {
  // The seed is fixed, so each kind of block packs exactly the same lines and the timings differ
  // by the kind alone.
  explicit Container(PackedBlockKind kind) {
    std::mt19937 random(1);
    std::vector<std::string> lines;
    while (lines.size() < 60000) {
      std::string line = "\n";
      for (int i = 0; i < 4 + static_cast<int>(random() % 8); ++i)
        line += static_cast<char>('a' + random() % 26);
      line += '*';
      line += std::to_string(random() % 400);
      lines.push_back(line);
    }
    // Sorted before the keys are taken and the text is joined, so the keys rise along the data.
    // Plain byte order agrees with LineKey, which compares the same leading bytes.
    std::sort(lines.begin(), lines.end());
    PackedSubFile subFile;
    for (const std::string& line : lines) {
      keys.push_back(LineKey(line));
      subFile.data += line;
    }
    size = subFile.data.size();
    subFile.kind = kind;
    subFile.key = PackedLineKey(LineKey);
    path = std::filesystem::temp_directory_path() /
           ("trn-packed-bench-" + std::to_string(static_cast<int>(kind)));
    // An empty sub-file comes first, which puts the lines in sub-file 1, the number both
    // benchmarks open.
    WritePackedFile(path, EncodePackedContainer({PackedSubFile{}, subFile}));
  }
  ~Container() { std::filesystem::remove(path); }
  std::filesystem::path path;
  std::vector<uint32_t> keys;
  size_t size = 0;
};

void ReadRandomUnit(benchmark::State& state) {
  const Container container(static_cast<PackedBlockKind>(state.range(0)));
  if (OpenPackedSubFile(container.path.string(), 1) != 1) state.SkipWithError("open failed");
  std::mt19937 random(2);
  // The division drops an incomplete last unit, so each position drawn below has a full unit
  // behind it. With 2,048-byte units, 1,000,000 bytes would give 488 units and leave 576 bytes
  // unread.
  const size_t units = container.size / g_nUnitSize;
  std::vector<char> buffer(g_nUnitSize);
  for (auto _ : state) {
    // Drawn as a unit number and then multiplied, so a read starts on a unit boundary and never
    // straddles two units.
    const auto position = static_cast<int32_t>((random() % units) * g_nUnitSize);
    if (ReadPackedData(position, g_nUnitSize, buffer.data()) != 1) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * g_nUnitSize);
}

void ReadUnitByKey(benchmark::State& state) {
  const Container container(static_cast<PackedBlockKind>(state.range(0)));
  if (OpenPackedSubFile(container.path.string(), 1) != 1) state.SkipWithError("open failed");
  std::mt19937 random(3);
  std::vector<char> buffer(g_nUnitSize);
  int32_t position = 0;
  for (auto _ : state) {
    // Taken from the lines that were written, so the key exists and a failed read is a real error.
    // Keys shared by several lines are drawn more often.
    const uint32_t key = container.keys[random() % container.keys.size()];
    if (ReadPackedUnitByKey(key, &position, buffer.data()) != 1) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(buffer.data());
  }
}

// 0 stored, 1 fixed, 2 dynamic blocks
BENCHMARK(ReadRandomUnit)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadUnitByKey)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
