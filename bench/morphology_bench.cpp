// Cost of one word analysis (key, one unit decoded, scan) and of a sort key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "2-foundation/morphology.h"
#include "2-foundation/packed_writer.h"
#include "2-foundation/sort_keys.h"

namespace {

// Appends the low 16 bits of v, low byte first: 300 (0x012C) becomes 2C 01.
void Put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

// One paradigm "", "y", "em" over a lexicon of about 20,000 stems.
std::string Container(std::vector<std::string>& words) {
  // The length is given because the text contains zero bytes; without it the string would end
  // after the first five characters. It must be corrected whenever the endings change.
  const std::string endings = std::string("*S1sw\0em*S7sw\0y*S1pw\0", 21);  // sorted backwards
  std::string tables;
  Put16(tables, static_cast<unsigned>(endings.size()));
  Put16(tables, 7);
  Put16(tables, 1);
  tables += endings;
  tables += std::string("\x01\x01\x0F\x01\x07\x01\x00", 7);
  Put16(tables, 0);
  std::vector<std::string> lines;
  // With the loops below this makes 20 * 5 * 20 * 6 = 12,000 different five-letter stems ending in
  // 'r', such as "babar".
  const char* letters = "abcdeghiklmnoprstuvz";
  for (const char* a = letters; *a; ++a)
    for (const char* b = "aeiou"; *b; ++b)
      for (const char* c = letters; *c; ++c)
        for (const char* d = "aeiouy"; *d; ++d) lines.push_back(std::string{*a, *b, *c, *d, 'r'});
  // The stems are written in the order of the lexicon's own comparison, not in whatever order the
  // loops produce, and they are sorted before the text is joined and the test words are picked.
  std::sort(lines.begin(), lines.end(),
            [](const std::string& x, const std::string& y) { return CompareLexiconTextExact(x, y) < 0; });
  std::string lexicon;
  for (const std::string& line : lines) lexicon += "\n" + line + "0";
  // Every 97th stem gives 124 test words spread over the whole lexicon. As 97 is odd, the endings
  // alternate: stem 0 takes "y", stem 97 "em", stem 194 "y".
  for (size_t i = 0; i < lines.size(); i += 97) words.push_back(lines[i] + (i % 2 ? "em" : "y"));
  std::string rules;
  Put16(rules, 0);
  rules += std::string(4, '\0');
  std::vector<PackedSubFile> subFiles(3);
  subFiles[0].data = tables;
  subFiles[1].data = lexicon;
  // Only the lexicon gets a key function. It passes on at most 64 bytes, however long the text it
  // is handed.
  subFiles[1].key = PackedLineKey([](std::string_view text) {
    return LexiconKey(text.data(), static_cast<int>(std::min<size_t>(text.size(), 64)));
  });
  subFiles[2].data = rules;
  return EncodePackedContainer(subFiles);
}

void BM_AnalyzeWord(benchmark::State& state) {
  std::vector<std::string> words;
  const std::string path = (std::filesystem::temp_directory_path() / "trn-morph-bench.dat").string();
  WritePackedFile(path, Container(words));
  // The container must be on disk before this line, and the lexicon is selected only once the
  // set-up has succeeded.
  if (!InitMorphology("XX", path, 0) || !SelectLexicon(2)) {
    state.SkipWithError("set-up failed");
    return;
  }
  char out[1024];
  size_t i = 0;
  for (auto _ : state) {
    AnalyzeWord(words[i++ % words.size()], out, sizeof out);
    benchmark::DoNotOptimize(out);
  }
  FreeMorphology();
  std::filesystem::remove(path);
}
BENCHMARK(BM_AnalyzeWord);

void BM_MakeSortKey(benchmark::State& state) {
  const std::string word =
      "p\xF8"
      "ekvapiv\xE9 chv\xEDle";
  for (auto _ : state) {
    // MakeSortKey replaces the text with its key, so each round starts from the word again; the
    // copy is timed too.
    std::string key = word;
    MakeSortKey(0, key, true);
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_MakeSortKey);

}  // namespace
