// The two drivers of the target-sentence synthesis.
#include "2-foundation/morphology.h"
#include "4-translation/phrase/synthesis/synthesis_text.h"
#include "4-translation/phrase/synthesis/target_sentence.h"
#include "4-translation/phrase/text_util.h"

namespace {

// Runs the per-phrase steps, the assembly and the inflection. A phrase
// without variants (which the passes should never leave) is passed over,
// so the rest of the sentence is still inflected.
void Synthesize(CPhrArr& sentence, bool regeneration) {
  if (g_bReverseDirection || g_bSourceOnly) return;
  SelectLexicon(1);
  sentence.words.clear();
  // The texts of the variant chosen before: it stays where it is while the
  // later phrases are scored.
  std::string_view previousWord;
  std::string_view previousText;
  std::string_view previousClasses;
  for (int i = 0; i < sentence.GetSize(); ++i) {
    CPhr& phrase = sentence.GetAt(i);
    if (phrase.GetSize() == 0) continue;
    CVar& refreshed = phrase.GetAt(0);
    if (regeneration) refreshed.ClearAgreement();
    refreshed.RefreshWords();
    phrase.ScoreVariants(previousWord, previousText, regeneration ? previousClasses : std::string_view(),
                         regeneration ? 0 : 1);
    CVar& chosen = phrase.GetAt(0);
    if (regeneration || !Contains(chosen.classes, "P")) {
      previousWord = chosen.sourceWord;
      previousText = chosen.sourceText;
      previousClasses = chosen.classes;
    }
    // The scoring leaves classes and source texts alone: a variant it kept
    // first has them from the refresh already.
    chosen.PrepareWords(sentence.words, &chosen == &refreshed);
  }
  sentence.AssembleSentence();
  bool emptied = false;
  for (int i = 0; i < sentence.GetSize(); ++i) {
    CPhr& phrase = sentence.GetAt(i);
    phrase.InflectVariants();
    phrase.PruneVariants();
    if (phrase.GetSize() == 0) emptied = true;
  }
  // The word list must not outlive a chosen variant that pruning deleted.
  if (emptied) sentence.words.clear();
}

}  // namespace

void CPhrArr::Generate() { Synthesize(*this, false); }

void CPhrArr::Regenerate() { Synthesize(*this, true); }

void CPhrArr::AssembleSentence() {
  if (IsSourceLanguage("GR")) {
    AssembleGerman();
  } else {
    Assemble();
  }
}
