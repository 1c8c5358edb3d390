// A settings file of many sections at 1x, 4x and 16x: reading a key of
// every section, and writing one key. An index of the sections keeps each
// read independent of the file's length, so reading them all is linear; a
// write rewrites the file once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "2-foundation/ini_profile.h"

namespace {

namespace fs = std::filesystem;

// Sections as the program's dictionaries and windows write them, each with
// a few keys.
fs::path SettingsFile(int sections) {
  const fs::path path = fs::temp_directory_path() / ("trn-ini-bench-" + std::to_string(getpid()) + ".ini");
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < sections; ++i)
    out << "[Dictionary " << i << "]\r\nPath=/home/user/dictionaries/user" << i
        << ".dbf\r\nReadOnly=0\r\nLastWord=house\r\nWindow=10,20,640,480\r\n\r\n";
  return path;
}

void BM_ReadEverySection(benchmark::State& state) {
  const int sections = int(state.range(0));
  const fs::path path = SettingsFile(sections);
  for (auto _ : state) {
    IniProfile profile(path);
    for (int i = 0; i < sections; ++i)
      benchmark::DoNotOptimize(profile.GetProfileString("Dictionary " + std::to_string(i), "LastWord", ""));
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * sections);
  fs::remove(path);
}
BENCHMARK(BM_ReadEverySection)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_WriteOneKey(benchmark::State& state) {
  const int sections = int(state.range(0));
  const fs::path path = SettingsFile(sections);
  IniProfile profile(path);
  profile.SetSyncWrites(false);  // the file system's speed is not measured here
  int value = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(profile.WriteProfileString("Dictionary " + std::to_string(sections / 2),
                                                        "LastWord", std::to_string(++value)));
  fs::remove(path);
}
BENCHMARK(BM_WriteOneKey)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
