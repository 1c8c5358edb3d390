#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/czech_aspect.h"
#include "2-foundation/gram_tags.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/engine/dictionary/unit_start_set.h"
#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/romance/romance_passes.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr char kPluralMark = '\xF8';    // "ř"
constexpr char kThroughForm = '\xE1';   // "á"
constexpr char kPastFormMark = '\xA7';  // "§"

// Written in capitals, as a placeholder or a heading is ("DATEI").
bool InCapitals(const std::string& word, int flag) {
  return word.size() >= 3 && word_rules::BeginsUpper(word, flag) &&
         IsUpperLetter(static_cast<unsigned char>(word[1]), flag);
}

// Every reading the morphology gave the word is a noun's.
bool OnlyNounReadings(const CFeatureSet& features) {
  if (features.GetCount() == 0) return false;
  for (int n = 0; n < features.GetCount(); ++n)
    if ((features.GetAt(n) & feature::kNoun) == 0 || (features.GetAt(n) & feature::kVerb) != 0) return false;
  return true;
}

class CodeLookup {
 public:
  CodeLookup(WordRuleState& state, CPhrase& phrase)
      : state_(state), phrases_(state.phrases), phrase_(phrase) {}

  void Run();

 private:
  bool Find(const std::string& word, int startScore) {
    entry_ = s_EntryLookup{};
    entry_.type = " ";
    entry_.clen = " ";
    entry_.score = startScore;
    return phrases_.FindEntryOfInflectedForm(word, entry_, formMark_) != 0;
  }
  bool Full() const {
    return phrase_.extra == 0 && phrase_.GetVariantCount() >= g_nVariantLimit && Subjects().empty();
  }
  const std::string& Subjects() const { return state_.services->SubjectCodes(); }
  // The entry for code k; the word becomes the headword when one is taken.
  void FindEntry(int k, std::string& word);
  void AddEntries(int k, const std::string& word);
  bool OffersLemmaVerbs(int k) const;
  bool RomanceParticipleWithoutVerb() const;
  bool RomanceParticipleAfterHave(const std::string& lemma) const;
  bool RomancePluralThroughLemma(int k, const std::string& lemma) const;
  bool ThirdPersonAfterSubject(const std::string& form) const;
  void AddLemmaVerbs(const std::string& word, bool verbFirst);
  void MarkMultiWord(int k, const std::string& word);
  void MarkNotFound(int k, const std::string& word);

  WordRuleState& state_;
  CPhraseArray& phrases_;
  CPhrase& phrase_;
  s_EntryLookup entry_;
  std::string formMark_;
};

// The first word of the sentence (only marks before it), written with a
// capital and small letters after it, and not followed by another such word
// that would make the two a name ("Bill Gates").
bool IsCapitalisedSentenceStart(CPhraseArray& phrases, int i, const std::string& word, int flag) {
  auto capitalised = [flag](const std::string& w) {
    return w.size() >= 1 && IsUpperLetter(static_cast<unsigned char>(w[0]), flag) &&
           (w.size() == 1 || !IsUpperLetter(static_cast<unsigned char>(w[1]), flag));
  };
  // The pronoun "I" has its capital everywhere.
  if (!capitalised(word) || word == "I") return false;
  for (int j = 0; j < i; ++j) {
    for (char ch : phrases.GetAt(j).codes[0]) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (IsUpperLetter(c, flag) || IsLowerLetter(c, flag) || (c >= '0' && c <= '9')) return false;
    }
  }
  if (i + 1 < phrases.GetSize()) {
    const std::string& next = phrases.GetAt(i + 1).codes[0];
    if (next != "I" && next.size() >= 2 && capitalised(next)) return false;
  }
  return true;
}

void CodeLookup::FindEntry(int k, std::string& word) {
  const int i = state_.i;
  const int flag = state_.flag;
  const int start = phrase_.codeScores[k];
  const bool german = IsSourceLanguage("GR");
  // At the start of an English sentence the capital says nothing of the
  // word: "He came" is the pronoun, not the element, "A cat" the article;
  // the word as written stays when only it is a headword or the sentence
  // shows a name.
  const bool englishStart = IsSourceLanguage("EN") && !IsReverseDirection() && k == 0 &&
                            IsCapitalisedSentenceStart(phrases_, i, word, flag);
  // The case-folded codes of a word in capitals keep their own capital.
  const bool foldedCapitals = german && k > 0 && InCapitals(phrase_.codes[0], flag);
  if ((IsSourceLanguage("RU") || (german && i == 0 && !foldedCapitals) || englishStart) &&
      word_rules::BeginsUpper(word, flag)) {
    const std::string lowered = word_rules::WithInitial(word, false, flag);
    if (Find(lowered, start)) {
      if (CompareHeadwords(lowered, entry_.source) != 0 &&
          !(Find(word, start) && CompareHeadwords(word, entry_.source) == 0)) {
        Find(lowered, start);
      }
      word = entry_.source;
      return;
    }
  } else if (german && i > 0 && word_rules::BeginsLower(word, flag) &&
             phrases_.GetAt(i - 1).codes[0] == "-") {
    if (Find(word, start) || Find(word_rules::WithInitial(word, true, flag), start)) {
      word = entry_.source;
      return;
    }
  }
  if (phrase_.GetVariantCount() > 0) {
    if (Find(word, start)) word = entry_.source;
    return;
  }
  // The morphology gives a German noun's lemma in small letters ("wort" of
  // "Wörter"); the lexicon spells the noun with its capital, and a small
  // headword alike is another word ("buch" of "buchen", not "Buch").
  if (german && k > 0 && word_rules::BeginsLower(word, flag) &&
      word_rules::BeginsUpper(phrase_.codes[0], flag) && OnlyNounReadings(phrase_.features)) {
    const std::string capitalised = word_rules::WithInitial(word, true, flag);
    if (Find(capitalised, start) && CompareHeadwords(capitalised, entry_.source) == 0) {
      word = entry_.source;
      return;
    }
  }
  entry_ = s_EntryLookup{};
  entry_.type = " ";
  entry_.clen = " ";
  entry_.score = start;
  if (phrases_.LookupWordAnyCase(word, entry_, 1) != 0 || Find(word, start)) word = entry_.source;
}

void CodeLookup::AddEntries(int k, const std::string& word) {
  bool hasVariants = phrase_.GetVariantCount() - state_.auxiliaryCount > 0;
  if (IsSourceLanguage("EN")) {
    std::string lower = phrase_.codes[0];
    MakeLowerCase(lower);
    if (lower.find("not") != std::string::npos || lower.find("n't") != std::string::npos) hasVariants = false;
  }
  if (phrase_.extra == 0 && hasVariants && Subjects().empty()) {
    if (k > 0 && RomanceParticipleAfterHave(word)) {
      AddLemmaVerbs(word, true);
    } else if (OffersLemmaVerbs(k)) {
      AddLemmaVerbs(word, IsSourceLanguage("EN") && phrase_.codes[0].ends_with("s"));
    }
    return;
  }

  // A German plural noun found through its singular lemma ("Dateien" under
  // "Datei") is marked plural as a listed plural headword would be; so is
  // one whose other readings are verbs ("Teile"), where a noun sense was found.
  const bool pluralForm =
      IsSourceLanguage("GR") && phrase_.features.HasValue(0x401) != 0 &&
      (phrase_.features.GetCount() == 1 ||
       (phrase_.features.HasBits(0x201) == 0 && entry_.clen.find('A') != std::string::npos)) &&
      CompareHeadwords(word, phrase_.codes[0]) != 0;
  const bool plural = pluralForm || entry_.type.find(kPluralMark) != std::string::npos;
  const bool romancePlural = !plural && RomancePluralThroughLemma(k, word);
  int added = 0;
  for (int n = 0;; ++n) {
    if (HasInnerAuxiliaryVerb(entry_.target)) ++state_.auxiliaryCount;
    if (n == 0) phrase_.headword = entry_.source;
    if ((plural || (romancePlural && entry_.clen.find('A') != std::string::npos)) &&
        entry_.type.find(kPluralMark) == std::string::npos)
      entry_.type.push_back(kPluralMark);
    if (formMark_.find(kPastFormMark) != std::string::npos &&
        entry_.type.find(kThroughForm) == std::string::npos) {
      entry_.type.push_back(kThroughForm);
    }
    phrase_.AddVariant(entry_.target, entry_.score - n, entry_.record, entry_.type, entry_.clen);
    ++added;
    if (IsSourceLanguage("RU") && !IsReverseDirection() && phrase_.fixed == 0) {
      const std::string x = phrase_.GetVariantCount() > 0 ? phrase_.GetVariantText(0) : entry_.target;
      if (!phrase_.codes[0].empty() && !x.empty() && state_.services->ReplaceRuPrefix(phrase_.codes[0], x)) {
        phrase_.fixed = 1;
      }
    }
    if (Full()) break;
    entry_.score = phrase_.codeScores[k];
    state_.services->LookupNextEntry(entry_);
    if (entry_.source.empty() || CompareHeadwords(word, entry_.source) != 0) break;
  }
  if (added > 0 && phrase_.GetCodeCount() > 0 && word.size() > 2 &&
      word.compare(word.size() - 2, 2, "ly") == 0) {
    phrase_.extra = 0;
  }
}

// Whether the first word of a Czech translation has a verb's reading.
bool IsCzechVerbForm(const std::string& text) {
  std::string word;
  GetNthWord(text, 1, word);
  if (word.empty()) return false;
  const int16_t mode = GetLexiconMode();
  SelectLexicon(1);
  std::array<char, 1024> buffer{};
  AnalyzeWord(word, buffer.data(), static_cast<int>(buffer.size()));
  RestoreLexicon(mode);
  // An analysis line ends in "*TAG*..."; a verb's tags start with 'V'.
  const std::string_view lines(buffer.data());
  for (size_t at = lines.find("*V"); at != std::string_view::npos; at = lines.find("*V", at + 1))
    if (at + 2 < lines.size() && (lines[at + 2] == '0' || (lines[at + 2] >= '1' && lines[at + 2] <= '3') ||
                                  lines[at + 2] == 's' || lines[at + 2] == 'p'))
      return true;
  return false;
}

// An "-s" form right after a subject pronoun is the verb ("it works",
// "which means"), before its noun senses.
bool CodeLookup::ThirdPersonAfterSubject(const std::string& form) const {
  if (form.size() < 4 || form.ends_with("ss") || form.ends_with("'s") || state_.i == 0) return false;
  static const char* const kSubjects[] = {"he", "it", "she", "that", "this", "which", "who", nullptr};
  std::string before = phrases_.GetAt(state_.i - 1).codes[0];
  MakeLowerCase(before);
  return IsInSortedList(before, kSubjects) != 0;
}

// An English form whose own entries hold no verb ("visited": navštívený,
// "picked": vybraný) may still be its lemma's verb; the parser's reading
// chooses between them later.
bool CodeLookup::OffersLemmaVerbs(int k) const {
  if (k == 0 || IsReverseDirection()) return false;
  if (CompareHeadwords(phrase_.codes[0], entry_.source) == 0) return false;
  if (IsSourceLanguage("FR") || IsSourceLanguage("SP") || IsSourceLanguage("IT")) return RomanceParticipleWithoutVerb();
  if (!IsSourceLanguage("EN")) return false;
  // Only a past form: an "-ing" or "-s" form keeps its noun, and after a
  // form of "be" a participle is the passive's.
  const std::string& form = phrase_.codes[0];
  if (form.ends_with("ing") || (form.ends_with("s") && !ThirdPersonAfterSubject(form))) return false;
  if (state_.i > 0) {
    static const char* const kBeForms[] = {"am", "are", "be", "been", "being", "is", "was", "were", nullptr};
    if (IsInSortedList(phrases_.GetAt(state_.i - 1).codes[0], kBeForms) != 0) return false;
  }
  for (int j = 0; j < phrase_.GetVariantCount(); ++j) {
    const PhraseVariant variant = phrase_.ReadVariant(j);
    if (variant.classes.find('C') != std::string::npos) return false;
    // An "-s" form translated by a Czech verb form has its verb ("sees":
    // vidí) whatever its class says.
    if (form.ends_with("s") && IsCzechVerbForm(variant.text)) return false;
  }
  return true;
}

// A French, Spanish or Italian past participle whose own entries hold
// neither a verb nor an adjective ("visto": poněvadž, "letto": postel) keeps
// them first; its lemma's verbs come after, for the compound past to choose
// ("L'ho visto").
bool CodeLookup::RomanceParticipleWithoutVerb() const {
  constexpr uint32_t kVerbReading = 0x10;
  constexpr uint32_t kParticipleReading = 0x400000;
  bool participle = false;
  for (int n = 0; n < phrase_.features.GetCount(); ++n) {
    const uint32_t reading = phrase_.features.GetAt(n);
    participle = participle || ((reading & kVerbReading) != 0 && (reading & kParticipleReading) != 0);
  }
  if (!participle) return false;
  // An adjective sense says the participle as well ("fermé": uzavřený). A
  // form found through another headword keeps its senses where they hold a
  // noun: a plural noun found through its singular ("dati": dato).
  const bool ownHeadword = CompareHeadwords(phrase_.codes[0], phrase_.headword) == 0;
  for (int j = 0; j < phrase_.GetVariantCount(); ++j) {
    const std::string& classes = phrase_.ReadVariant(j).classes;
    if (classes.find_first_of("BC") != std::string::npos) return false;
    if (!ownHeadword && classes.find('A') != std::string::npos) return false;
  }
  return true;
}

// The source language when it is French, Spanish or Italian.
bool RomanceSourceLanguage(romance::Language* language) {
  if (IsSourceLanguage("SP")) {
    *language = romance::Language::kSpanish;
  } else if (IsSourceLanguage("IT")) {
    *language = romance::Language::kItalian;
  } else if (IsSourceLanguage("FR")) {
    *language = romance::Language::kFrench;
  } else {
    return false;
  }
  return true;
}

// After a form of "have" a French, Spanish or Italian word is the compound
// past's participle: the verb whose participle the source analysis reads it
// as comes first ("Lo he visto": "ver", not "vestir", whose present
// "visto" also is).
bool CodeLookup::RomanceParticipleAfterHave(const std::string& lemma) const {
  romance::Language language;
  if (!RomanceSourceLanguage(&language)) return false;
  if (IsReverseDirection() || state_.i == 0 ||
      romance::PersonOfHave(language, word_rules::Lowered(phrases_.GetAt(state_.i - 1).codes[0])) == 0)
    return false;
  char buffer[1024];
  buffer[0] = '\0';
  const int lines = AnalyzeWord(word_rules::Lowered(phrase_.codes[0]), buffer, sizeof buffer);
  std::string_view rest(buffer);
  const std::string wanted = word_rules::Lowered(lemma);
  for (int n = 0; n < lines && !rest.empty(); ++n) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    // "form*tag*lemma*...": the participle's tag and the lemma found.
    const size_t tagStart = line.find('*');
    if (tagStart == std::string_view::npos) continue;
    const size_t lemmaStart = line.find('*', tagStart + 1);
    if (lemmaStart == std::string_view::npos) continue;
    const std::string_view tag = line.substr(tagStart + 1, lemmaStart - tagStart - 1);
    const std::string_view found = line.substr(lemmaStart + 1, line.find('*', lemmaStart + 1) - lemmaStart - 1);
    if (tag == "Dp" && found == wanted) return true;
  }
  return false;
}

// A French, Spanish or Italian plural noun whose own spelling is no
// headword, found through the singular the analysis names ("sesiones" under
// "sesi\xF3n", "journaux" under "journal"): its noun senses are plural as an
// ending stripped would have made them. Not a verb's infinitive named beside
// the noun ("funciones": "funcionar").
bool CodeLookup::RomancePluralThroughLemma(int k, const std::string& lemma) const {
  if (k == 0 || IsReverseDirection() || phrase_.features.HasValue(0x401) == 0 ||
      CompareHeadwords(lemma, phrase_.codes[0]) == 0)
    return false;
  romance::Language language;
  if (!RomanceSourceLanguage(&language)) return false;
  return romance::InfinitiveOfForm(language, phrase_) != word_rules::Lowered(lemma);
}

// A sense is a verb by its class, or, without a class, by a Czech
// infinitive as its translation's first word.
bool IsVerbSense(const s_EntryLookup& entry) {
  if (entry.clen.find('C') != std::string::npos) return true;
  return entry.clen.find_first_not_of(' ') == std::string::npos &&
         IsCzechInfinitive(std::string_view(entry.target).substr(0, entry.target.find(' ')));
}

void CodeLookup::AddLemmaVerbs(const std::string& word, bool verbFirst) {
  // The form's own senses go after the verbs where the verb comes first,
  // else the verbs after them.
  std::vector<PhraseVariant> own;
  if (verbFirst) {
    for (int j = 0; j < phrase_.GetVariantCount(); ++j) own.push_back(phrase_.ReadVariant(j));
    phrase_.DeleteItems(1, phrase_.GetVariantCount());
  }
  // A Romance participle's own senses give up their last place to one verb.
  if (!IsSourceLanguage("EN") && Full()) phrase_.DeleteItems(phrase_.GetVariantCount(), 1);
  const int count = phrase_.GetVariantCount();
  int score = !own.empty() ? own.front().score : count > 0 ? phrase_.ReadVariant(count - 1).score - 1 : entry_.score;
  while (!Full()) {
    if (IsVerbSense(entry_)) phrase_.AddVariant(entry_.target, score--, entry_.record, entry_.type, entry_.clen);
    state_.services->LookupNextEntry(entry_);
    if (entry_.source.empty() || CompareHeadwords(word, entry_.source) != 0) break;
  }
  for (const PhraseVariant& variant : own) {
    if (Full()) break;
    phrase_.AddVariant(variant.text, score--, variant.record, variant.marks, variant.classes);
  }
}

void CodeLookup::MarkMultiWord(int k, const std::string& word) { MarkMultiWordCode(state_, k, word); }

void CodeLookup::MarkNotFound(int k, const std::string& word) {
  MarkNotFoundCode(phrase_, k, word, entry_.source);
}

void CodeLookup::Run() {
  const int codeCount = phrase_.GetCodeCount();
  state_.codeLimit = codeCount;
  state_.auxiliaryCount = 0;
  if (IsSourceLanguage("SK") && codeCount > 1) {
    std::string first = phrase_.codes[0];
    MakeLowerCase(first);
    int limit = 1;
    for (; limit < codeCount; ++limit) {
      std::string code = phrase_.codes[limit];
      MakeLowerCase(code);
      if (code != first) break;
    }
    state_.codeLimit = limit;
    state_.auxiliaryCount = limit;
  }

  const bool german = IsSourceLanguage("GR");
  bool capital = false;
  for (int k = 0; k < state_.codeLimit && k < CPhrase::kCodeCount; ++k) {
    std::string word = phrase_.codes[k];
    if (german && state_.i > 0 && !word.empty()) {
      if (k == 0) {
        capital = word_rules::BeginsUpper(word, state_.flag);
      } else if (!word_rules::BeginsUpper(word, state_.flag)) {
        if (phrase_.GetVariantCount() > 0 && capital) continue;
        if (phrase_.GetVariantCount() == 0) capital = false;
      }
    }
    // A word in capitals is looked up through its case-folded codes only,
    // so that the capitalised noun comes before the small-letter word.
    if (german && k == 0 && codeCount > 1 && InCapitals(word, state_.flag) && word != phrase_.codes[1] &&
        CompareWordsNoCase(word, phrase_.codes[1], -1, 0) == 0)
      continue;
    FindEntry(k, word);
    if (CompareHeadwords(word, entry_.source) != 0) {
      MarkNotFound(k, word);
      continue;
    }
    AddEntries(k, word);
    if (!state_.nextCodes.empty()) MarkMultiWord(k, word);
    if (k == 0 && german && phrase_.features.HasBits(0x401) && phrase_.GetCodeCount() == 2) {
      // The plural noun read into a headword of its own is dropped; a verb
      // reading stays ("anzeigen" is also "Anzeigen"): without it an
      // infinitive ending a command is never found.
      CFeatureSet verbReadings;
      for (int n = 0; n < phrase_.features.GetCount(); ++n)
        if ((phrase_.features.GetAt(n) & 0x10) != 0) verbReadings.Add(phrase_.features.GetAt(n));
      phrase_.features = verbReadings;
      phrase_.targetFeatures.RemoveAll();
      phrase_.codes[1].clear();
      break;
    }
  }
}

// The beginnings set's answer for a text folded up to FOLD and going on
// with REST, as MayBeginMultiWordEntry gives it.
bool CodeLookupMayBeginWith(const UnitStartSet& starts, UnitBeginningFold fold, std::string_view rest) {
  FoldUnitBeginning(fold, rest);
  uint64_t hash = 0;
  return !UnitBeginningHashOf(fold, hash) || starts.Holds(hash);
}

}  // namespace

void MarkMultiWordCode(WordRuleState& state, int k, const std::string& word) {
  if (k < 0 || k >= CPhrase::kCodeCount || state.services == nullptr) return;
  const int nextCount =
      state.i + 1 < state.phrases.GetSize() ? state.phrases.GetAt(state.i + 1).GetCodeCount() : 0;
  const int pairs = std::min(nextCount, static_cast<int>(state.nextCodes.size()));
  // Every pair begins with the word or its capitalised form: where the
  // beginnings set can be asked itself, the two are folded once.
  const UnitStartSet* starts = pairs > 0 && !word.empty() ? state.services->UnitStartsInUse() : nullptr;
  UnitBeginningFold wordFold;
  UnitBeginningFold capitalFold;
  bool capitalDiffers = false;
  if (starts != nullptr) {
    FoldUnitBeginning(wordFold, word);
    const std::string capital = word_rules::WithInitial(word, true, 0);
    capitalDiffers = capital != word;
    if (capitalDiffers) FoldUnitBeginning(capitalFold, capital);
  }
  for (int m = 0; m < pairs; ++m) {
    // Most pairs begin no headword: the beginnings set answers without a
    // look-up.
    if (starts != nullptr) {
      if (!CodeLookupMayBeginWith(*starts, wordFold, state.nextCodes[m]) &&
          (!capitalDiffers || !CodeLookupMayBeginWith(*starts, capitalFold, state.nextCodes[m])))
        continue;
    }
    const std::string t = word + state.nextCodes[m];
    const std::string u = word_rules::WithInitial(t, true, 0);
    if (starts == nullptr && !state.services->MayBeginMultiWordEntry(t) &&
        (u == t || !state.services->MayBeginMultiWordEntry(u)))
      continue;
    s_EntryLookup probe;
    state.services->LookupFirstEntry(t, probe);
    const std::string& h = probe.source;
    if (h.size() >= t.size() && (h.compare(0, t.size(), t) == 0 || h.compare(0, u.size(), u) == 0)) {
      state.phrases.GetAt(state.i).marks[k] = 1;
      return;
    }
  }
}

// A word the dictionary lacks may still begin a headword of several words.
void MarkNotFoundCode(CPhrase& phrase, int k, const std::string& word, const std::string& h) {
  if (k < 0 || k >= CPhrase::kCodeCount) return;
  if (h.size() > word.size() && CompareWordsNoCase(word, h, static_cast<int>(word.size()), 1) == 0 &&
      h[word.size()] == ' ') {
    phrase.marks[k] = 1;
  } else if (CompareHeadwords(word_rules::WithInitial(word, false, 0), h) == 0) {
    phrase.marks[k] = 1;
  }
}

void BuildNextCodes(WordRuleState& state, int length) {
  state.nextCodes.clear();
  if (state.i + 1 >= state.phrases.GetSize()) return;
  const CPhrase& next = state.phrases.GetAt(state.i + 1);
  for (int m = 0; m < next.GetCodeCount(); ++m)
    state.nextCodes.push_back(" " + next.codes[m].substr(0, length));
}

void LookupPhraseCodes(WordRuleState& state) {
  if (state.services == nullptr) return;
  CodeLookup lookup(state, state.phrases.GetAt(state.i));
  lookup.Run();
}
