// The dictionary window offscreen on the starter pair, with look-up while
// typing on: each iteration is one keystroke into the word line (the
// engine's search, the columns read anew and the table model replaced),
// the words typed letter by letter as they come in real prose. A second
// benchmark measures the same look-up and refill without the window, and
// a third a look-up with Enter. The text is the file named by
// TRN_BENCH_TEXT (UTF-8); the pair comes from the data folder
// (TRN_DATA_DIR). bench/dictionary_window_speed.sh sets both.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "7-front/dictwin/controls/edit_line.h"
#include "5-models/dictwin_model/dic_browser.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "7-front/dictwin/window/dic_services.h"
#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

// What the word line holds before and after one keystroke.
struct Keystroke {
  QString before;
  QChar key;
};

// The words of the text in lower case, letters only, typed in order.
std::vector<Keystroke> KeystrokesOf(const std::string& utf8) {
  std::vector<Keystroke> keys;
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  QString word;
  auto flush = [&] {
    for (qsizetype i = 0; i < word.size(); ++i) keys.push_back({word.left(i), word[i]});
    word.clear();
  };
  for (const QChar c : text) {
    if (c.isLetter() && c.unicode() < 128) {
      word += c.toLower();
    } else {
      flush();
    }
  }
  flush();
  return keys;
}

class NoTimers : public CDicTimers {
 public:
  void Start(int, int) override {}
  void Stop(int) override {}
  bool IsRunning(int) const override { return true; }
};

QApplication& Application() {
  static int argc = 1;
  static char name[] = "dictionary_window_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept to the end of the process: destroyed among the static objects,
  // after windows were shown, it would outlive parts of Qt it needs.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// The starter pair opened for one benchmark, the window as large as a
// user's (the more rows, the more each keystroke reads), and the text's
// keystrokes. Everything goes before the program ends: the code page
// converters the engine's last settings need go with the main thread.
struct Setting {
  Setting() {
    Application();
    const char* path = std::getenv("TRN_BENCH_TEXT");
    std::ifstream in(path ? path : "");
    std::stringstream utf8;
    utf8 << in.rdbuf();
    keys = KeystrokesOf(utf8.str());
    settings = std::filesystem::temp_directory_path() / ("trn-dicwin-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(settings);
    Profile().SetPath(settings / "Zylan32.INI");
    Profile().SetSyncWrites(false);
    setenv("TRNLOCK", "on", 1);
    std::string failure;
    if (!LoadStringTable(GetProgramDataFolder(), 'A', &failure)) {
      error = "cannot load the strings: " + failure;
      return;
    }
    Profile().WriteProfileString(LoadResourceString(10), LoadResourceString(13), LoadResourceString(2002));
    Profile().WriteProfileInt(LoadResourceString(10), LoadResourceString(134), 1);
    Profile().WriteProfileInt("Dictionary Layout", "DicW", 700);
    Profile().WriteProfileInt("Dictionary Layout", "DicH", 560);
    document = std::make_unique<CTrnDoc>();
    document->DeliverPendingMessages();
    if (!document->Engine().IsPairOpen()) error = "the English-Czech pair cannot be opened";
    if (keys.empty()) error = "set TRN_BENCH_TEXT to a text file";
  }
  ~Setting() {
    document.reset();
    Profile().SetPath({});
    std::filesystem::remove_all(settings);
  }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;

  std::filesystem::path settings;
  std::unique_ptr<CTrnDoc> document;
  std::vector<Keystroke> keys;
  std::string error;
};

std::unique_ptr<CDicDlg> OpenWindow(Setting& setting) {
  auto window = std::make_unique<CDicDlg>(setting.document.get(), nullptr, 0, 0);
  window->SetTimers(std::make_unique<NoTimers>());
  window->show();
  return window;
}

void Report(benchmark::State& state, std::vector<double>& ms, int rows) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  state.counters["rows"] = rows;
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
}

void DictionaryWindowKeystroke(benchmark::State& state) {
  Setting setting;
  if (!setting.error.empty()) {
    state.SkipWithError(setting.error.c_str());
    return;
  }
  auto window = OpenWindow(setting);
  CEditLine* line = window->WordLine();
  // Typing must move the list, or nothing is measured.
  line->setText(QStringLiteral("hous"));
  QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("e"));
  QApplication::sendEvent(line, &typed);
  if (window->Browser().Rows().empty() || window->Browser().Rows().front().headword != "house") {
    state.SkipWithError("typing does not move the list");
    return;
  }
  std::vector<double> ms;
  size_t next = 0;
  for (auto _ : state) {
    const Keystroke& key = setting.keys[next++ % setting.keys.size()];
    state.PauseTiming();
    line->setText(key.before);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key.key));
    QApplication::sendEvent(line, &press);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  Report(state, ms, window->VisibleRows());
}

void DictionaryBrowserKeystroke(benchmark::State& state) {
  Setting setting;
  if (!setting.error.empty()) {
    state.SkipWithError(setting.error.c_str());
    return;
  }
  CDicBrowser browser(setting.document->Engine());
  std::vector<double> ms;
  size_t next = 0;
  for (auto _ : state) {
    const Keystroke& key = setting.keys[next++ % setting.keys.size()];
    const std::string text = (key.before + key.key).toStdString();
    const auto start = std::chrono::steady_clock::now();
    browser.LookUpWhileTyping(text, false, true);
    browser.Fill(20);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  Report(state, ms, 20);
}

void DictionaryWindowEnter(benchmark::State& state) {
  Setting setting;
  if (!setting.error.empty()) {
    state.SkipWithError(setting.error.c_str());
    return;
  }
  auto window = OpenWindow(setting);
  CEditLine* line = window->WordLine();
  std::vector<double> ms;
  size_t next = 0;
  for (auto _ : state) {
    // The next whole word of the text.
    while (setting.keys[next % setting.keys.size()].before.size() != 0) ++next;
    QString word(setting.keys[next % setting.keys.size()].key);
    for (++next; setting.keys[next % setting.keys.size()].before.size() != 0; ++next)
      word += setting.keys[next % setting.keys.size()].key;
    state.PauseTiming();
    line->setText(word);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(line, &press);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  Report(state, ms, window->VisibleRows());
}

// One run each, over about 15,000 keystrokes (3,000 words) and 3,000 words.
BENCHMARK(DictionaryWindowKeystroke)->Unit(benchmark::kMillisecond)->Iterations(15000);
BENCHMARK(DictionaryBrowserKeystroke)->Unit(benchmark::kMillisecond)->Iterations(15000);
BENCHMARK(DictionaryWindowEnter)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
