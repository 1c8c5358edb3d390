// Reading and rewriting dictionary entries through the main table and its
// part table, as the look-ups and the dictionary window do.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "4-translation/engine/dictionary/entry_codec.h"
#include "1-platform/dbase/dbase.h"

namespace {

constexpr long kEntries = 2000;

// A temporary dictionary of 2,000 entries, shared by the benchmarks below. The CODE4 is declared
// before the entries object that points to it, so it is destroyed after it.
struct BenchDictionary {
  BenchDictionary() {
    folder = std::filesystem::temp_directory_path() / ("trn-dict-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string mainPath = (folder / "DICT.DBF").string();
    const std::string partPath = (folder / "DICT2.DBF").string();
    DATA4* main = d4create(&code, mainPath, MainDictionaryFields());
    // Blank records come first, because the entries are written afterwards by going to records
    // that already exist.
    for (long i = 0; i < kEntries; ++i) {
      d4appendStart(main);
      d4blank(main);
      d4append(main);
    }
    DATA4* part = d4create(&code, partPath, {{"PART", 'C', 230, 0}});
    d4appendStart(part);
    d4blank(part);
    d4append(part);
    dictionary.code = &code;
    dictionary.mainTable = main;
    dictionary.partTable = part;
    // Takes no arguments, so the tables have to be set before this call.
    dictionary.NoteFields();
    for (long i = 1; i <= kEntries; ++i) {
      std::string source = "word" + std::to_string(i) + " (n) (informal)";
      std::string target = "slovo" + std::to_string(i) + " (hovorově)";
      std::string type = "n", clen = "";
      // WriteEntry gets no record number: the record the main table stands on is the one written.
      d4goLow2(main, i);
      dictionary.WriteEntry(&source, &target, &type, &clen);
    }
  }
  ~BenchDictionary() {
    // Both tables are closed before their folder is removed, and while the CODE4 they were created
    // with still exists.
    d4close(dictionary.mainTable);
    d4close(dictionary.partTable);
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  CODE4 code;
  DictionaryEntries dictionary;
};

BenchDictionary& Dictionary() {
  // The first caller pays for filling the tables, ahead of its timed loop.
  static BenchDictionary dictionary;
  return dictionary;
}

void BM_ReadEntry(benchmark::State& state) {
  BenchDictionary& bench = Dictionary();
  std::string source, target, type, clen;
  long record = 1;
  for (auto _ : state) {
    d4goLow2(bench.dictionary.mainTable, record);
    bench.dictionary.ReadEntry(source, target, type, clen);
    benchmark::DoNotOptimize(source.data());
    // Keeps the number within 1 to 2,000: 1 gives 2, 1999 gives 2000, and 2000 gives 1 again,
    // never 0.
    record = record % kEntries + 1;
  }
}
BENCHMARK(BM_ReadEntry);

// An unchanged rewrite: locks, finds its pieces already stored, flushes.
void BM_WriteEntryUnchanged(benchmark::State& state) {
  BenchDictionary& bench = Dictionary();
  long record = 1;
  for (auto _ : state) {
    // The same texts the constructor stored for this record; any difference would turn this into a
    // measurement of changed entries. They are built anew in each pass, since WriteEntry gets
    // pointers through which it could alter them.
    std::string source = "word" + std::to_string(record) + " (n) (informal)";
    std::string target = "slovo" + std::to_string(record) + " (hovorově)";
    std::string type = "n", clen = "";
    d4goLow2(bench.dictionary.mainTable, record);
    benchmark::DoNotOptimize(bench.dictionary.WriteEntry(&source, &target, &type, &clen));
    record = record % kEntries + 1;
  }
}
BENCHMARK(BM_WriteEntryUnchanged);

}  // namespace
