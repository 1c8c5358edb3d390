// Text and HTML file translation without the engine: the routines' own cost
// (reading, charset, cutting into sentences, scanning markup, writing) at
// 1x, 4x and 16x the input, with a translator that gives every piece back
// as it came. A text without sentence marks is cut at its length limit;
// looking for the marks only that far keeps it linear.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/real_text.h"
#include "5-models/html/file_translation.h"

namespace {

namespace fs = std::filesystem;

class SameText : public TextTranslator {
 public:
  bool IsDictionaryOpen() override { return true; }
  int Direction() override { return 0; }
  int LanguageIndex() override { return 0; }
  void TranslateString(std::string&) override {}
};

fs::path Write(const std::string& name, const std::string& bytes) {
  const fs::path path = fs::temp_directory_path() / ("trn-bench-" + std::to_string(getpid()) + "-" + name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

using Routine = int (*)(const std::string&, const std::string&, int, TextTranslator*, ProgressSink*);

void Run(benchmark::State& state, const std::string& input, const char* name, Routine routine) {
  const fs::path in = Write(name, input), out = Write(std::string(name) + ".out", "");
  SameText translator;
  for (auto _ : state)
    benchmark::DoNotOptimize(routine(in.string(), out.string(), kOutputAsIs, &translator, nullptr));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size()));
  fs::remove(in);
  fs::remove(out);
}

// Real prose with its sentence marks taken out: one sentence to the end.
void BM_TextWithoutMarks(benchmark::State& state) {
  std::string text = RealProse(size_t(state.range(0)) * 1024);
  std::replace_if(
      text.begin(), text.end(),
      [](char c) { return std::string_view(".!?:;").find(c) != std::string_view::npos; }, ' ');
  Run(state, text, "nomarks.txt", TranslateTextFile);
}
BENCHMARK(BM_TextWithoutMarks)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_Text(benchmark::State& state) {
  Run(state, RealProse(size_t(state.range(0)) * 1024), "prose.txt", TranslateTextFile);
}
BENCHMARK(BM_Text)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_HtmlPage(benchmark::State& state) {
  Run(state, RealPage(size_t(state.range(0)) * 1024), "page.html", TranslateHtmlFile);
}
BENCHMARK(BM_HtmlPage)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace
