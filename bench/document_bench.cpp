// The translation document translating a whole text offscreen, as the
// translate-all command does it: the source pane cut into sentences, each
// translated by the engine and inserted into the target pane. The text is
// the file named by TRN_BENCH_TEXT (UTF-8, a paragraph a line); the pair
// comes from the data folder (TRN_DATA_DIR). bench/document_speed.sh sets
// both and prints the figures beside trntool's. A second benchmark watches
// the window while it translates: the progress it is shown, the longest
// wait of its event loop, and how soon Stop ends the translation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <chrono>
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
#include "1-platform/ui/progress_sink.h"
#include "7-front/qt_kit/qt_event_pump.h"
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

// The benchmark text in the pane's form; empty (and the state told) when
// it cannot be read.
std::string BenchText(benchmark::State& state) {
  const char* path = std::getenv("TRN_BENCH_TEXT");
  std::ifstream in(path ? path : "");
  if (!in) {
    state.SkipWithError("set TRN_BENCH_TEXT to a text file");
    return {};
  }
  std::stringstream utf8;
  utf8 << in.rdbuf();
  std::string text = Utf8ToCodePage(utf8.str(), "CP1250");
  std::string joined;
  for (char c : text) {
    if (c == '\n') joined += "\r\n";
    else joined.push_back(c);
  }
  return joined;
}

// The application, settings of the benchmark's own naming the pair, and the
// strings; false (and the state told) on failure.
bool StartApplication(benchmark::State& state, const std::filesystem::path& settings) {
  static int argc = 1;
  static char name[] = "document_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  std::filesystem::create_directories(settings);
  Profile().SetPath(settings / "Zylan32.INI");
  setenv("TRNLOCK", "on", 1);
  std::string error;
  if (!LoadStringTable(GetProgramDataFolder(), 'A', &error)) {
    state.SkipWithError(("cannot load the strings: " + error).c_str());
    return false;
  }
  Profile().WriteProfileString(LoadResourceString(10), LoadResourceString(13), LoadResourceString(2002));
  return true;
}

std::filesystem::path BenchSettings() {
  return std::filesystem::temp_directory_path() / ("trn-document-bench-" + std::to_string(getpid()));
}

void DocumentTranslateAll(benchmark::State& state) {
  const std::string joined = BenchText(state);
  if (joined.empty()) return;
  const int words = CountWords(joined);
  const std::filesystem::path settings = BenchSettings();
  if (!StartApplication(state, settings)) return;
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

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The window as the document sees it during Translate All: the progress
// shown, and a Stop button that a timer presses through the event loop,
// as the user's click would come.
class WatchingFrame : public CTrnDocFrame, public ProgressSink {
 public:
  ProgressSink* BeginProgress(int) override { return this; }
  void SetPercent(int percent) override {
    ++updates;
    lastPercent = percent;
  }
  bool IsCancelled() override { return stopPressed; }

  int updates = 0;
  int lastPercent = 0;
  bool stopPressed = false;
  Clock::time_point pressedAt;
};

// The longest wait between two turns of the event loop, seen by a timer
// that asks for a turn every 5 ms.
class LoopWatch {
 public:
  LoopWatch() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const Clock::time_point now = Clock::now();
      longest = std::max(longest, now - last_);
      last_ = now;
    });
  }
  void Start() {
    longest = {};
    last_ = Clock::now();
    timer_.start();
  }
  // Stops watching; the wait from the last turn to now counts too.
  void Stop() {
    longest = std::max(longest, Clock::now() - last_);
    timer_.stop();
  }
  Clock::duration longest{};

 private:
  QTimer timer_;
  Clock::time_point last_;
};

// Time to the last sentence with the window answering all along; then a
// second run stopped half-way, timed from the press to the loop's end.
void DocumentTranslateAllAnswering(benchmark::State& state) {
  const std::string joined = BenchText(state);
  if (joined.empty()) return;
  const int words = CountWords(joined);
  const std::filesystem::path settings = BenchSettings();
  if (!StartApplication(state, settings)) return;
  QtEventPump pump;
  WatchingFrame frame;
  LoopWatch watch;
  double wholeMs = 0, stopMs = 0, stoppedAtPercent = 0;
  int updates = 0, percentAtEnd = 0;
  {
    CSrcEdit source;
    CDstEdit target;
    auto doc = std::make_unique<CTrnDoc>();
    doc->DeliverPendingMessages();
    if (!doc->Engine().IsPairOpen()) {
      state.SkipWithError("the English-Czech pair cannot be opened");
      return;
    }
    doc->SetFrame(&frame);
    doc->InitPanes(&source, &target);
    const auto translateAll = [&] {
      source.SetPaneText(joined);
      target.SetPaneText({});
      source.SetSel(0, 0);
      QApplication::processEvents();
      watch.Start();
      doc->OnTranslateAll();
      watch.Stop();
    };
    for (auto _ : state) {
      const Clock::time_point start = Clock::now();
      translateAll();
      wholeMs = Milliseconds(Clock::now() - start);
      updates = frame.updates;
      percentAtEnd = frame.lastPercent;
    }
    const Clock::duration longestWhole = watch.longest;
    // Stop pressed half-way.
    QTimer::singleShot(static_cast<int>(wholeMs / 2), [&] {
      frame.stopPressed = true;
      frame.pressedAt = Clock::now();
    });
    translateAll();
    stopMs = frame.stopPressed ? Milliseconds(Clock::now() - frame.pressedAt) : -1;
    stoppedAtPercent = frame.lastPercent;
    state.counters["longest_wait_ms"] = Milliseconds(std::max(longestWhole, watch.longest));
  }
  std::filesystem::remove_all(settings);
  state.counters["words"] = words;
  state.counters["to_last_sentence_s"] = wholeMs / 1000;
  state.counters["progress_updates"] = updates;
  state.counters["progress_at_end"] = percentAtEnd;
  state.counters["stop_ms"] = stopMs;
  state.counters["stopped_at_percent"] = stoppedAtPercent;
}

BENCHMARK(DocumentTranslateAll)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DocumentTranslateAllAnswering)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
