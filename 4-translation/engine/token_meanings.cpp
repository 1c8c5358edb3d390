// The meanings pop-up of the middle pane: a token's dictionary meanings and
// the user's choice of one. Apart from the other sentence edits because it
// reads the dictionary through the passes' word comparison.
#include <exception>

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/messages.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/sentence_driver.h"
#include "4-translation/phrase/phrase.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "4-translation/phrase/synthesis/target_variant.h"
#include "4-translation/phrase/text_item.h"

std::vector<CTrnEngine::TokenMeaning> CTrnEngine::GetTokenMeanings(int token, int limit) {
  std::vector<TokenMeaning> meanings;
  CPhraseArray* phrases = PhraseArray();
  if (phrases == nullptr || token < 0 || token >= phrases->GetSize() || token >= sentence_.GetSize())
    return meanings;
  const CPhrase& phrase = phrases->GetAt(token);
  int found = 0;
  for (int v = 0; v < phrase.GetVariantCount() && found <= 0; ++v) {
    std::string text, sourceText, classes;
    int score = 0, record = 0;
    phrase.GetVariant(v, text, score, record, sourceText, classes);
    if (record > 0) found = record;
  }
  s_EntryLookup entry;
  if (found <= 0 || !ReadTranslationEntry(found, entry) || entry.source.empty()) return meanings;
  const std::string word = entry.source;
  LookupFirstEntry(word, entry);
  while (static_cast<int>(meanings.size()) < limit && !entry.source.empty() &&
         CompareWordsNoCase(word, entry.source, -1, 0) == 0) {
    TrimRightSpaces(entry.target);
    if (entry.target.empty()) break;
    meanings.push_back({entry.record, entry.target});
    LookupNextEntry(entry);
  }
  return meanings;
}

bool CTrnEngine::ChooseTokenMeaning(int token, int record) {
  CPhraseArray* phrases = PhraseArray();
  if (phrases == nullptr || token < 0 || token >= phrases->GetSize()) return false;
  CPhrase& phrase = phrases->GetAt(token);
  if (phrase.GetVariantCount() < 1) return false;
  std::string text, sourceText, classes;
  int score = 0, variantRecord = 0;
  phrase.GetVariant(0, text, score, variantRecord, sourceText, classes);

  s_EntryLookup entry;
  if (!ReadTranslationEntry(record, entry)) return false;
  TrimRight(classes);
  TrimRight(entry.clen);
  bool done = true;
  try {
    // The case the sentence asked of the old meaning stays when the new
    // one is of the same word class.
    std::string caseNote;
    if (entry.clen.empty() || (!classes.empty() && entry.clen.find(classes[0]) != std::string::npos))
      phrase.GetCaseNote(1, caseNote);
    phrase.SetItem(1, entry.target, score, entry.record, entry.type, entry.clen);
    std::string translation = entry.target;
    if (!caseNote.empty()) JoinVariantText(entry.target, caseNote, translation);
    TargetVariantAttributes attrs = TargetAttributesOf(phrase, 0, phrase.GetVariantCount());
    attrs.fixed = phrase.fixed != 0 && phrase.GetVariantCount() == 1 ? 1 : 0;
    ReplaceTargetVariant(this, 0, token, phrase.codes[0], translation, entry.score, entry.record, entry.type,
                         entry.clen, attrs);
    EngineSentenceDriver().regenerateAfterChange(this);
  } catch (const std::exception& error) {
    // As for the other edits: the sentence stays as it was and the user is told.
    ::ShowMessage("The translation of the sentence could not be updated (%s): %s", {"meaning", error.what()});
    done = false;
  }
  RebuildSentenceModel();
  return done;
}
