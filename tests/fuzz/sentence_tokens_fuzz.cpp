// Cuts arbitrary bytes into phrases, with and without format runs taken from
// the input, then hands the phrases to the generation steps that need no
// target structure.
#include <cstdint>
#include <string>

#include "2-foundation/format_record.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/driver/tokenizer.h"
#include "4-translation/passes/generation/generation_steps.h"
#include "4-translation/phrase/phrase_array.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kCodes[] = {"EN", "GR", "FR", "RU"};
  g_pszLangCode = kCodes[data[0] % 4];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  CFormatArray runs;
  for (size_t k = 1; k + 1 < size && k < 9; k += 2) {
    s_Format run;
    run.start = static_cast<int8_t>(data[k]);
    run.end = run.start + static_cast<int8_t>(data[k + 1]);
    runs.Add(run);
  }
  CPhraseArray phrases;
  Tokenize(phrases, text, &runs, data[0] & 2);
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    IsSplittableToken(phrase.codes[0]);
    phrase.AddVariant(phrase.codes[0], 0, 0, "", "");
    phrase.AddVariant(phrase.codes[0], 1, 0, text.substr(0, 2), "AB");
  }
  VocalizePrepositions(phrases);
  GenerateAuxiliaryForms(phrases);
  MoveAdjectivesBeforeNouns(phrases);
  return 0;
}
