// HTML to RTF at 1x, 4x and 16x: a real page (a program's manual) and a
// hostile one (comments, scripts and tags that never end, long runs of
// blanks), which a sequence of regular-expression passes takes quadratic
// time for and one scanning pass linear time.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/real_text.h"
#include "5-models/html/html_to_rtf.h"

namespace {

std::string Hostile(size_t bytes) {
  const std::string unit = "<!--<SCRIPT x<TITLE><A h <P <FONT color=" + std::string(40, ' ') + "w ";
  std::string text;
  while (text.size() < bytes) text += unit;
  text.resize(bytes);
  return text;
}

void BM_RealPage(benchmark::State& state) {
  const std::string html = RealPage(size_t(state.range(0)) * 1024);
  for (auto _ : state) benchmark::DoNotOptimize(ConvertHtmlToRtf(html));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(html.size()));
}
BENCHMARK(BM_RealPage)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_HostilePage(benchmark::State& state) {
  const std::string html = Hostile(size_t(state.range(0)) * 1024);
  for (auto _ : state) benchmark::DoNotOptimize(ConvertHtmlToRtf(html));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(html.size()));
}
BENCHMARK(BM_HostilePage)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
