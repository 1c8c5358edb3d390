// Rebuilding the target structure of a sentence, as the regeneration does
// after every pass and every user edit.
#include <benchmark/benchmark.h>

#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_sentence.h"

namespace {

// Each variant of a phrase gets its own text and numbers: with four variants the numbers run from
// 10000 down to 9997 and from 100 up to 103.
CPhraseArray SourceSentence(int phrases, int variants) {
  CPhraseArray sentence;
  for (int i = 0; i < phrases; ++i) {
    CPhrase& phrase = sentence.AddPhrase();
    phrase.SetToken("word" + std::to_string(i), 0, 0);
    phrase.AddVariant(phrase.GetCode(0), 0, 0, "", "");
    for (int v = 0; v < variants; ++v) {
      phrase.AddVariant("překlad " + std::to_string(v) + " slova", 10000 - v, 100 + v, "word=NH N", "A3");
    }
  }
  return sentence;
}

void BM_RebuildTargetSentence(benchmark::State& state) {
  // Built before the timed loop, so the time measured is that of filling the target, not of making
  // the source.
  const CPhraseArray source = SourceSentence(static_cast<int>(state.range(0)), 4);
  CPhrArr target;
  for (auto _ : state) {
    // Emptied on each pass, since the target would otherwise grow with the iterations; the
    // emptying is timed too.
    target.DeleteAll();
    for (int i = 0; i < source.GetSize(); ++i) {
      const CPhrase& phrase = source.GetAt(i);
      target.AddPhrase(phrase.targetFeatures);
      const int count = phrase.GetVariantCount();
      for (int v = 0; v < count; ++v) {
        // Item 0 is stepped over: variant v stands at index v + 1.
        const CTextItem& item = phrase.items.GetAt(v + 1);
        target.AddVariant(phrase.GetCode(0), item.text, item.score, item.record, item.sourceText,
                          item.classes, TargetAttributesOf(phrase, v, count));
      }
    }
    benchmark::DoNotOptimize(target.GetSize());
  }
  // Counts phrases, not variants: a pass over 40 phrases reports 40 items however many variants it
  // adds.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RebuildTargetSentence)->Arg(10)->Arg(40);

void BM_VariantText(benchmark::State& state) {
  const CVar variant(nullptr, "w", "velmi dlouhý překlad jednoho slova (2.p.)", 1, 0, "", "", 0, 0, 0,
                     nullptr);
  // Declared outside the loop so that the strings can reuse their storage from one call to the
  // next.
  std::string text, source, classes, notes;
  int score = 0, value = 0;
  for (auto _ : state) {
    variant.GetText(text, score, value, source, classes, notes);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_VariantText);

}  // namespace
