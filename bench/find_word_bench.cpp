// FindWord over a main dictionary of 150,000 entries with its part table and
// both index tags: look-ups of words that are there, of capitalised words
// found through their lower-case form, and of words found only by
// shortening.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "4-translation/engine/dictionary/dictionary_cursor.h"
#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "4-translation/engine/dictionary/entry_codec.h"
#include "1-platform/dbase/dbase.h"

namespace {

constexpr int kEntries = 150000;

// The constructor writes the tables and the index to a new temporary folder, then reopens them
// read-only for the cursor; the destructor undoes this in reverse.
struct Dictionary {
  Dictionary() {
    char pattern[] = "/tmp/trn-find-word-XXXXXX";
    folder = mkdtemp(pattern);
    const std::string mainPath = folder + "/DICT.DBF";
    const std::string partPath = folder + "/DICT2.DBF";
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(4, 12);
    DATA4* main = d4create(&code, mainPath, MainDictionaryFields());
    FIELD4* angl = d4field(main, "ANGL");
    FIELD4* csky = d4field(main, "CSKY");
    for (int i = 0; i < kEntries; ++i) {
      std::string word(static_cast<std::size_t>(length(random)), ' ');
      for (char& c : word) c = static_cast<char>(letter(random));
      // Kept in memory so that the benchmarks can ask for words known to be in the table.
      words.push_back(word);
      d4appendStart(main, 0);
      d4blank(main);
      f4assign(angl, word);
      std::string czech = word;
      // Only the first letter differs from the English field: "house" is stored with "Bouse".
      czech[0] = 'B';
      f4assign(csky, czech);
      d4append(main);
    }
    d4close(main);
    // The part table holds a single blank record, enough for the cursor to have a table to open.
    DATA4* part = d4create(&code, partPath, {{"PART", 'C', 230, 0}});
    d4appendStart(part, 0);
    d4blank(part);
    d4append(part);
    d4close(part);
    // The index is made after the last append, so filling the table does not have to keep it up to
    // date.
    i4create(&code, folder + "/DICT.CDX", {{"ANGL", "ANGL"}, {"CSKY", "CSKY"}});
    // Set only now, because everything above has to write; the files opened below are just read.
    code.readOnly = 1;
    entries.code = &code;
    entries.mainTable = d4open(&code, mainPath);
    entries.partTable = d4open(&code, partPath);
    i4open(entries.mainTable, folder + "/DICT.CDX");
    entries.NoteFields();
    cursor = std::make_unique<DictionaryCursor>(entries);
    cursor->dictionaryOpen = true;
    cursor->SelectIndexTag(1);
  }
  // The cursor was built on entries, so it goes before the tables are closed, and the folder is
  // removed only after both tables are closed.
  ~Dictionary() {
    cursor.reset();
    d4close(entries.mainTable);
    d4close(entries.partTable);
    std::filesystem::remove_all(folder);
  }

  std::string folder;
  CODE4 code;
  DictionaryEntries entries;
  std::unique_ptr<DictionaryCursor> cursor;
  std::vector<std::string> words;
};

// Built on the first call and then shared by the three benchmarks, so the 150,000 records are
// written once. Each benchmark calls it ahead of its loop, which keeps the building out of the
// timing.
Dictionary& Shared() {
  static Dictionary dictionary;
  return dictionary;
}

void BM_FindWordPresent(benchmark::State& state) {
  Dictionary& d = Shared();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d.cursor->FindWord(d.words[i], 0, 0));
    // 7919 has no common factor with 150,000, so each word comes up once before the first repeats.
    // The index goes 0, 7919, ... 142542, then wraps to 461, and neighbouring records are not
    // asked for in a row.
    i = (i + 7919) % d.words.size();
  }
}
BENCHMARK(BM_FindWordPresent);

void BM_FindWordCapitalised(benchmark::State& state) {
  Dictionary& d = Shared();
  std::vector<std::string> capitalised;
  for (std::size_t i = 0; i < 1000; ++i) {
    std::string word = d.words[i * 131 % d.words.size()];
    // The words consist of a to z alone, so the shift by the ASCII distance is enough: 'h' becomes
    // 'H'.
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    capitalised.push_back(word);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d.cursor->FindWord(capitalised[i], 0, 0));
    i = (i + 1) % capitalised.size();
  }
}
BENCHMARK(BM_FindWordCapitalised);

void BM_FindWordByShortening(benchmark::State& state) {
  Dictionary& d = Shared();
  std::vector<std::string> longer;
  // Three letters are added to a stored word, so "house" is asked for as "houseqqq" and the
  // look-up has to drop them to reach the entry. The largest index is 999 * 131 = 130869, so the
  // 1000 words come from different records.
  for (std::size_t i = 0; i < 1000; ++i) longer.push_back(d.words[i * 131 % d.words.size()] + "qqq");
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d.cursor->FindWord(longer[i], 0, 0));
    i = (i + 1) % longer.size();
  }
}
BENCHMARK(BM_FindWordByShortening);

}  // namespace
