// The per-phrase steps of the synthesis: word preparation, analysis and
// scoring, inflection of the chosen variant.
#include <algorithm>

#include "2-foundation/letters.h"
#include "3-services/parser/sentence_analyser.h"
#include "4-translation/engine/trn_engine.h"
#include "4-translation/phrase/synthesis/synthesis_text.h"
#include "4-translation/phrase/synthesis/target_phrase.h"
#include "4-translation/phrase/text_util.h"

namespace {

// A case note ("(2.p.)", "(2.p.,") but not the fixing note "(+.p.)"; one
// pass over the word, as every chosen word is tested at every synthesis.
bool IsNoteWord(const CWrd& word) {
  const std::string_view text = word.baseText;
  bool note = false;
  for (size_t at = text.find("p."); at != std::string_view::npos && at + 2 < text.size();
       at = text.find("p.", at + 1)) {
    const char after = text[at + 2];
    if (after == ')' && at >= 2 && text[at - 2] == '+' && text[at - 1] == '.') return false;
    if (after == ')' || after == ',') note = true;
  }
  return note;
}

void SetSingle(CFeatureSet& set, uint32_t value) {
  set.RemoveAll();
  set.Add(value);
}

// Word-class defaults of a one-word variant, from the first class letter
// found in this order.
void ApplyClassDefaults(CWrd& word, std::string_view classes) {
  CFeatureSet& own = word.ownFeatures;
  auto has = [&](char c) { return classes.find(c) != std::string_view::npos; };
  if (has('A')) {
    if (!own.HasBits(feature::kNoun)) SetSingle(own, feature::kNoun);
  } else if (has('B')) {
    if (!own.HasBits(feature::kAdjective)) SetSingle(own, feature::kAdjective);
  } else if (has('C')) {
    uint32_t form = 0;
    if (has('~')) {
      form = 0x800000;
    } else if (has(';')) {
      form = 0x20000000;
    } else if (has('\'')) {
      form = 0x10000000;
    } else if (has(':')) {
      return;
    }
    if (!own.HasBits(feature::kVerb) || form != 0) SetSingle(own, feature::kVerb | form);
  } else if (has('H') || has('O')) {
    if (!own.HasBits(feature::kPronoun) && !own.HasBits(feature::kNoun)) SetSingle(own, feature::kPronoun);
  } else if (has('I') || has('Q') || has('T') || has('W') || has('Y')) {
    SetSingle(own, feature::kPronoun);
  } else if (has('U')) {
    if (!own.HasBits(feature::kPronoun)) SetSingle(own, feature::kPronoun);
  } else if (has('P')) {
    SetSingle(own, feature::kAdverb);
  }
}

// "ř" in the source text: the noun is plural.
void ApplyPluralMark(CWrd& word, std::string_view sourceText) {
  CFeatureSet& own = word.ownFeatures;
  if (!Contains(sourceText, "\xF8") || !own.HasBits(feature::kNoun) || own.HasBits(feature::kPlural)) return;
  const bool singular = own.HasBits(feature::kSingular) != 0;
  CFeatureSet plural;
  for (int i = 0; i < own.GetCount(); ++i) {
    uint32_t v = own.GetAt(i);
    if (singular) {
      if (v & feature::kSingular) v = (v & ~feature::kSingular) | feature::kPlural;
    } else {
      v |= feature::kNoun | feature::kPlural;
    }
    plural.Add(v);
  }
  own = std::move(plural);
}

// The English parser whose readings choose the variants; the sentence
// analyser alone gives no readings.
bool IsParserLoaded(CTrnEngine* engine) { return engine != nullptr && engine->Parser() != nullptr; }

// True when the parser's reading names a word class of the phrase's set:
// the parser agrees with the rule that set it, so the rule's choice stands.
bool ReadingAgrees(std::string_view reading, const CFeatureSet& phraseSet) {
  auto has = [&](std::string_view tag) { return reading.find(tag) != std::string_view::npos; };
  const bool verb = has("VA ") || has(" V ") || (reading.size() >= 2 && reading.substr(reading.size() - 2) == " V");
  const bool noun = has(" N ") || has("NH N");
  const bool adjective = has(" A ");
  return (verb && phraseSet.HasBits(feature::kVerb)) || (noun && phraseSet.HasBits(feature::kNoun)) ||
         (adjective && phraseSet.HasBits(feature::kAdjective));
}

// The verb form a class string gives its verbs; false when it gives none.
bool VerbFormOfClasses(std::string_view classes, uint32_t& form) {
  auto has = [&](std::string_view c) { return classes.find(c) != std::string_view::npos; };
  if (has("\xFD")) {
    form = 0x8000000;
  } else if (has("~")) {
    form = 0x800000;
  } else if (has(";")) {
    form = 0x20000000;
  } else if (has("'") || has("#")) {
    form = 0x10000000;
  } else if (has(":")) {
    return false;
  } else if (has("\xEC")) {
    form = 0x4000000;
  } else if (has("\x9D")) {
    form = 0;
  } else {
    return false;
  }
  return true;
}

// "!" in a class string that is not one of "!a", "!c", "!t".
bool HasFixingMark(std::string_view classes) {
  for (size_t at = classes.find('!'); at != std::string_view::npos; at = classes.find('!', at + 1)) {
    if (at + 1 >= classes.size() || std::string_view("act").find(classes[at + 1]) == std::string_view::npos)
      return true;
  }
  return false;
}

}  // namespace

namespace {

bool VariantWordHasCapital(const std::string& text) {
  return !text.empty() && IsUpperLetter(static_cast<unsigned char>(text[0]), 0);
}

}  // namespace

void CVar::PrepareWords(std::vector<CWrd*>& sentenceWords, bool wordsRefreshed) {
  for (auto& w : words_) {
    CWrd& word = *w;
    if (IsNoteWord(word)) {
      sentenceWords.push_back(&word);
      continue;
    }
    if (!wordsRefreshed) {
      word.classes = classes;
      word.SetSourceText(sourceText);
    }
    if (GetSize() == 1) {
      ApplyClassDefaults(word, classes);
      ApplyPluralMark(word, sourceText);
    }
    sentenceWords.push_back(&word);
  }
}

void CVar::RefreshWords() {
  for (auto& w : words_) {
    w->classes = classes;
    w->SetSourceText(sourceText);
  }
}

int CVar::AnalyzeWords(const CFeatureSet& phraseSet, int& hits) {
  int bonus = 0;
  const CFeatureSet none{};
  const int count = GetSize();
  for (int i = 0; i < count; ++i) {
    CWrd& word = *words_[i];
    word.Analyze(i < 2 ? phraseSet : none);
    // A preposition inside a phrase keeps itself and what follows as written.
    if (count > 1 && marked == 0 && word.ownFeatures.HasBits(feature::kPreposition)) {
      for (int k = i; k < count; ++k) words_[k]->fixed = 1;
    }
    // A name after a term's head keeps its form: "klávesa Enter", "klávesu Enter".
    if (i > 0 && VariantWordHasCapital(word.baseText) && !VariantWordHasCapital(words_[0]->baseText))
      word.fixed = 1;
    if (extra) {
      if (i < 2 && marked == 0 && score > 800 && word.ownFeatures.SharesWordClass(phraseSet)) {
        // The parser's readings stand in for the bonus only where they
        // were given and name another class.
        if (hits == 0 && (!IsParserLoaded(owner) || reading.empty() || ReadingAgrees(reading, phraseSet))) {
          bonus += 3000;
          score += 3000;
        }
        hits = count == 1 ? 2 : 1;
      }
    } else if (count == 1 && phraseSet.GetCount() == 1 && phraseSet.GetAt(0) == feature::kAdjective &&
               word.ownFeatures.HasBits(feature::kVerb) && score > 2000) {
      SetSingle(word.ownFeatures, feature::kAdjective);
      score += 100;
      hits = 1;
    }
  }
  return bonus;
}

void CVar::InflectWords(CFeatureSet& agreementOut, const CFeatureSet& phraseSet) {
  agreementOut.RemoveAll();
  const std::string_view trimmed = TrimLeftBlanks(classes);
  const bool english = IsSourceLanguage("EN");
  for (auto& w : words_) {
    CWrd& word = *w;
    const bool verbClass =
        Contains(trimmed, "C") || (!english && trimmed.empty() && EndsWith(word.baseText, "t"));
    uint32_t form = 0;
    if (verbClass && word.fixed <= 0 && VerbFormOfClasses(trimmed, form) &&
        word.agreement.HasBits(feature::kVerb)) {
      const uint32_t verb = feature::kVerb;
      uint32_t value = word.agreement.GetGender(verb) | word.agreement.GetNumber(verb) |
                       word.agreement.GetPerson(verb) | form | feature::kVerb;
      if (word.agreement.HasBits(0x100) || Contains(trimmed, "\x9D")) value |= 0x100;
      SetSingle(word.agreement, value);
    }
    if (GetSize() == 1) agreementOut = word.agreement;
    word.Inflect(word.agreement, phraseSet);
  }
}

void CPhr::PruneVariants() { PruneVariants(owner != nullptr ? owner->GetMaxVariants() : g_nMaxVariants - 1); }

void CPhr::SortByScore() {
  std::stable_sort(
      variants_.begin(), variants_.end(),
      [](const std::unique_ptr<CVar>& a, const std::unique_ptr<CVar>& b) { return a->score > b->score; });
}

void CPhr::ScoreVariants(std::string_view previousWord, std::string_view previousText,
                         std::string_view previousClasses, int sort) {
  (void)previousWord;  // the order of the words before is read from the texts and classes
  if (sort) SortByScore();
  const bool afterInfinitive = Contains(previousText, "~");
  bool infinitive = afterInfinitive;
  int hits = 0;
  int scored = 0;
  for (int i = 0; i < GetSize(); ++i) {
    CVar& variant = *variants_[i];
    if (afterInfinitive || HasFixingMark(previousClasses)) {
      for (int k = 0; k < variant.GetSize(); ++k) variant.GetAt(k).fixed = 2;
    }
    variant.AnalyzeWords(features, hits);
    if (afterInfinitive && features.HasBits(feature::kVerb)) {
      variant.score += 5000;
      infinitive = false;
    } else if (Contains(previousText, "^") && features.HasBits(feature::kNoun)) {
      variant.score += 5000;
    }
    ++scored;
    if (!(hits < 2 && sort && (variant.extra || infinitive))) break;
  }
  if (sort && hits > 0 && scored > 1) SortByScore();
}

void CPhr::InflectVariants() {
  if (GetSize() == 0) return;
  CFeatureSet agreement;
  variants_[0]->InflectWords(agreement, features);
}

void CPhr::PrepareFirstVariant(std::vector<CWrd*>& sentenceWords) {
  if (GetSize() > 0) variants_[0]->PrepareWords(sentenceWords);
}

void CPhr::RefreshFirstVariant() {
  if (GetSize() > 0) variants_[0]->RefreshWords();
}
