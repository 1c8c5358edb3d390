// The synthesis of one sentence: the first generation (every word analysed)
// and a regeneration (analysis kept), over a small Czech lexicon.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "2-foundation/morphology.h"
#include "4-translation/phrase/synthesis/target_sentence.h"
#include "tests/support/morph_container_fixture.h"

namespace {

// Holds the morphology open for the life of a benchmark. InitMorphology and FreeMorphology take no
// handle and so work on shared state: two of these must not be alive at once.
class Lexicon {
 public:
  Lexicon() {
    path_ =
        std::filesystem::temp_directory_path() / ("synthesis_bench_" + std::to_string(::getpid()) + ".dat");
    WritePackedFile(path_, EncodePackedContainer(EnglishCzechSubFiles()));
    InitMorphology("EN", path_.string(), 0);
  }
  ~Lexicon() {
    // The morphology is released before the file it was set up from is removed.
    FreeMorphology();
    std::filesystem::remove(path_);
  }

 private:
  std::filesystem::path path_;
};

// "na mladou ženu, dělá hrad" and so on: prepositions, adjectives, nouns
// and verbs in turn.
void BuildSentence(CPhrArr& sentence, int groups) {
  // The timed loop fills the same sentence again and again; without this the groups would pile up
  // and each round would be longer than the last.
  sentence.DeleteAll();
  const TargetVariantAttributes attrs;
  // Numbers the variants through the whole sentence, six to a group: two groups use 1 to 12.
  int record = 1;
  for (int g = 0; g < groups; ++g) {
    sentence.AddPhrase(CFeatureSet());
    sentence.AddVariant("on", "na", 1000, record++, "4", "R", attrs);
    sentence.AddPhrase(CFeatureSet());
    sentence.AddVariant("young", "mlad\xFD", 1000, record++, "", "B", attrs);
    // Added without a new AddPhrase, so it is a second variant of the same phrase. A group thus
    // has six variants but five phrases.
    sentence.AddVariant("small", "mal\xFD", 900, record++, "", "B", attrs);
    sentence.AddPhrase(CFeatureSet());
    sentence.AddVariant("woman",
                        "\x9E"
                        "ena",
                        1000, record++, "", "A", attrs);
    sentence.AddPhrase(CFeatureSet().Add(0x8020210));
    sentence.AddVariant("makes",
                        "d\xECl"
                        "at",
                        1000, record++, "", "C", attrs);
    sentence.AddPhrase(CFeatureSet());
    sentence.AddVariant("castle", "hrad", 1000, record++, "", "A", attrs);
  }
}

void BM_GenerateSentence(benchmark::State& state) {
  Lexicon lexicon;
  CPhrArr sentence;
  for (auto _ : state) {
    // Building the sentence anew makes Generate analyse every word again, and the pause keeps the
    // building out of the figure.
    state.PauseTiming();
    BuildSentence(sentence, static_cast<int>(state.range(0)));
    state.ResumeTiming();
    sentence.Generate();
    benchmark::DoNotOptimize(sentence.words.data());
  }
  // Items are phrases, five to a group, so an argument of 2 counts 10 for each round. The factor
  // has to follow BuildSentence.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}
BENCHMARK(BM_GenerateSentence)->Arg(2)->Arg(8);

void BM_RegenerateSentence(benchmark::State& state) {
  // Declared before the sentence and so destroyed after it; the morphology stays open as long as
  // the sentence exists.
  Lexicon lexicon;
  CPhrArr sentence;
  BuildSentence(sentence, static_cast<int>(state.range(0)));
  // Done once ahead of the loop, so that the analysis is already there and only the regeneration
  // is timed.
  sentence.Generate();
  for (auto _ : state) {
    sentence.Regenerate();
    benchmark::DoNotOptimize(sentence.words.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}
BENCHMARK(BM_RegenerateSentence)->Arg(2)->Arg(8);

}  // namespace
