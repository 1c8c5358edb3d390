// The translation document translating a whole text offscreen, as the
// translate-all command does it: the source pane cut into sentences, each
// translated by the engine and inserted into the target pane. The text is
// the file named by TRN_BENCH_TEXT (UTF-8, a paragraph a line); the pair
// comes from the data folder (TRN_DATA_DIR). bench/document_speed.sh sets
// both and prints the figures beside trntool's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

int CountWords(const std::string& text) {
  int words = 0;
  bool inWord = false;
  for (char c : text) {
    const bool blank = static_cast<unsigned char>(c) <= 32;
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

void DocumentTranslateAll(benchmark::State& state) {
  const char* path = std::getenv("TRN_BENCH_TEXT");
  std::ifstream in(path ? path : "");
  if (!in) {
    state.SkipWithError("set TRN_BENCH_TEXT to a text file");
    return;
  }
  std::stringstream utf8;
  utf8 << in.rdbuf();
  std::string text = Utf8ToCodePage(utf8.str(), "CP1250");
  std::string joined;
  for (char c : text) {
    if (c == '\n') joined += "\r\n";
    else joined.push_back(c);
  }
  const int words = CountWords(joined);

  static int argc = 1;
  static char name[] = "document_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);

  const std::filesystem::path settings =
      std::filesystem::temp_directory_path() / ("trn-document-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(settings);
  Profile().SetPath(settings / "Zylan32.INI");
  setenv("TRNLOCK", "on", 1);
  std::string error;
  if (!LoadStringTable(GetProgramDataFolder(), 'A', &error)) {
    state.SkipWithError(("cannot load the strings: " + error).c_str());
    return;
  }
  Profile().WriteProfileString(LoadResourceString(10), LoadResourceString(13), LoadResourceString(2002));
  int translated = 0;
  {
    CSrcEdit source;
    CDstEdit target;
    auto doc = std::make_unique<CTrnDoc>();
    doc->DeliverPendingMessages();
    if (!doc->Engine().IsPairOpen()) {
      state.SkipWithError("the English-Czech pair cannot be opened");
      return;
    }
    doc->InitPanes(&source, &target);
    for (auto _ : state) {
      state.PauseTiming();
      source.SetPaneText(joined);
      target.SetPaneText({});
      source.SetSel(0, 0);
      state.ResumeTiming();
      doc->OnTranslateAll();
      translated = target.document()->blockCount();
    }
  }
  std::filesystem::remove_all(settings);
  state.counters["words"] = words;
  state.counters["paragraphs_out"] = translated;
  state.counters["words_per_s"] = benchmark::Counter(words, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(DocumentTranslateAll)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
