#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/engine/dictionary/entry_lookup.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/phrase/phrase_array.h"

// A Czech word form with an entry of its own ("balíky", "selhal") lists the
// senses of the English words it translates, in no order of meaning
// ("bales", "bundles", "packages"); its dictionary form's first meaning
// ("balík": package) is what a reader expects of the form too.
namespace reverse_clause {

using english::EndsWith;
using english::StartsWith;
using english::TrimBoth;
using english::Word;

// The first English word of the dictionary form's first sense; empty when
// the dictionary has no entry of that very word. `noun` tells whether the
// sense is marked as a noun.
std::string FirstMeaningOf(WordServices& services, const std::string& lemma, bool* noun) {
  s_EntryLookup entry;
  services.LookupFirstEntry(lemma, entry);
  if (Lower(TrimBoth(entry.source)) != lemma) return {};
  const std::string meaning = TrimBoth(entry.target.substr(0, entry.target.find('(')));
  if (noun != nullptr) *noun = entry.clen.find('A') != std::string::npos;
  // A sense of several words is no single word a form's sense can be.
  if (meaning.empty() || meaning.find(' ') != std::string::npos) return {};
  return Lower(meaning);
}

namespace {

// Whether an English sense is a form of the word: the word itself, its
// plural, past or participle ("packages", "failed").
bool IsFormOf(const std::string& sense, const std::string& word) {
  const std::string text = Lower(TrimBoth(sense));
  if (text.empty() || text.find(' ') != std::string::npos) return false;
  return text == word || EnglishBase(text) == word || EnglishPlural(word) == text;
}

// Whether an English sense is a plural noun ("packets", not "news").
bool IsPluralSense(const std::string& word) { return HasEnglishTag(word, "S") && !HasEnglishTag(word, "0"); }

// A noun form whose own entry lists only other words ("složky":
// compounds, constituents; "sítì": meshes) reads as its dictionary
// form's first meaning ("folder", "network"), in the form's number. Answers
// whether the text changed.
bool TakeNounLemmaMeaning(CPhrase& phrase, const std::string& meaning) {
  if (!AnyReading(phrase, [](uint32_t v) { return (v & feature::kNoun) != 0; }) ||
      AnyReading(phrase, [](uint32_t v) {
        return (v & (feature::kVerb | feature::kAdjective | feature::kPreposition)) != 0;
      }))
    return false;
  const std::string chosen = TrimBoth(Text(phrase));
  // A phrase, a name or a word left as written keeps its text.
  if (chosen.empty() || chosen.find(' ') != std::string::npos || chosen != Lower(chosen)) return false;

  const bool singular = AllReadings(phrase, [](uint32_t v) { return (v & feature::kPlural) == 0; });
  const bool plural = AllReadings(phrase, [](uint32_t v) { return (v & feature::kSingular) == 0; });
  // A plural form whose own sense is singular is a word of its own that
  // Czech says in the plural only ("hodiny": clock, not hours).
  if (plural && !IsPluralSense(chosen)) return false;
  // A first meaning that is a plural already ("extents") stays as it is.
  const bool wantPlural = plural || (!singular && IsPluralSense(chosen));
  const std::string text = wantPlural && !IsPluralSense(meaning) ? EnglishPlural(meaning) : meaning;
  if (text.empty() || text == chosen) return false;
  const PhraseVariant top = phrase.ReadVariant(0);
  phrase.SetItem(1, text, top.score, top.record, top.marks, top.classes);
  return true;
}

// A passive participle ("zadán", "nalezeno"): its verb's past reading and
// a participle's ending; an active "-l" form is no such one.
bool ParticipleOfPassive(const CPhrase& phrase) {
  if (IsLParticiple(phrase)) return false;
  const std::string w = Lower(Word(phrase));
  bool ending = false;
  for (std::string_view e : {"n", "na", "no", "ny", "t", "ta", "to", "ty"})
    ending = ending || (w.size() > e.size() + 2 && EndsWith(w, e));
  return ending && AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
}

// The infinitive among the words the analysis names for the form.
std::string InfinitiveOf(const CPhrase& phrase) {
  const std::string form = Lower(phrase.codes[0]);
  for (size_t c = 1; c < phrase.codes.size(); ++c) {
    const std::string lemma = Lower(phrase.codes[c]);
    if (lemma != form && lemma.size() > 3 && (EndsWith(lemma, "t") || EndsWith(lemma, "ti"))) return lemma;
  }
  return {};
}

}  // namespace

int AgreeDemonstrativeNumber(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() < 2 || phrase.features.GetCount() == 0) continue;
    // "Toto jsou nástroje": a plural "být" after it makes it "these are".
    static constexpr std::array<std::string_view, 6> kPluralBeForms = {"jsou",  "nejsou", "byly",
                                                                       "nebyly", "budou", "nebudou"};
    const int next = NextWithText(phrases, i);
    const bool beforePluralBe = next >= 0 && IsOneOf(Lower(Word(phrases.GetAt(next))), kPluralBeForms);
    const bool singular =
        !beforePluralBe &&
        AllReadings(phrase, [](uint32_t v) { return (v & feature::kNumberMask) == feature::kSingular; });
    const bool plural =
        beforePluralBe ||
        AllReadings(phrase, [](uint32_t v) { return (v & feature::kNumberMask) == feature::kPlural; });
    const std::string chosen = Lower(TrimBoth(Text(phrase)));
    std::string wanted;
    if (singular && (chosen == "these" || chosen == "those")) wanted = chosen == "these" ? "this" : "that";
    // "that" may be the relative pronoun or the conjunction ("kteøí",
    // "že"), which have no plural.
    if (plural && chosen == "this") wanted = "these";
    if (wanted.empty()) continue;
    for (int k = 1; k < phrase.GetVariantCount(); ++k) {
      const PhraseVariant other = phrase.ReadVariant(k);
      if (Lower(TrimBoth(other.text)) != wanted) continue;
      const PhraseVariant top = phrase.ReadVariant(0);
      phrase.SetItem(1, other.text, top.score, other.record, other.marks, other.classes);
      phrase.SetItem(k + 1, top.text, other.score, top.record, top.marks, top.classes);
      changed = 1;
      break;
    }
  }
  return changed;
}

int TakeVerbSensesOfParticiples(CPhraseArray& phrases) {
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr) return 0;
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() < 1 || phrase.codes.empty() || !ParticipleOfPassive(phrase)) continue;
    // Only a phrasal verb's participle of the form's own entry ("booked
    // up"), another verb's sense: any other sense may be an adjective or a
    // noun of its own ("ready for"; "jeden": one, "brána": gate), which the
    // verb's first meaning would lose.
    const std::string sense = Lower(TrimBoth(Text(phrase)));
    const std::string lastWord = LastWordOf(sense);
    static constexpr std::array<std::string_view, 10> kParticles = {"up",   "down", "out",  "off",  "in",
                                                                      "on",   "away", "back", "over", "through"};
    if (sense.find(' ') == std::string::npos || !IsOneOf(lastWord, kParticles)) continue;
    const std::string verb = InfinitiveOf(phrase);
    if (verb.empty()) continue;
    // A sense from the verb's own entry is the verb's already.
    s_EntryLookup entry;
    const int record = phrase.ReadVariant(0).record;
    if (IsReadableRecord(record) && ReadEntry(services, record, phrase.codes[0], entry) &&
        Lower(TrimBoth(entry.source)) == verb)
      continue;
    const std::string meaning = FirstMeaningOf(*services, verb);
    if (meaning.empty()) continue;
    // The English lexicon must know the participle as a form of that verb.
    const std::string participle = EnglishPastParticiple(meaning);
    bool known = false;
    for (const EnglishReading& r : AnalyseEnglish(participle))
      known = known || ((r.tag == "D" || r.tag == "Dp") && r.lemma == meaning);
    if (!known || participle == sense) continue;
    const PhraseVariant top = phrase.ReadVariant(0);
    phrase.SetItem(1, participle, top.score, top.record, top.marks, top.classes);
    changed = 1;
  }
  return changed;
}

int TakeSingularOfPluralFormSenses(CPhraseArray& phrases) {
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr) return 0;
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() < 1 || phrase.codes.size() < 2 || phrase.untranslated != 0) continue;
    const bool singularNoun =
        AnyReading(phrase, [](uint32_t v) { return (v & feature::kNoun) != 0; }) &&
        AllReadings(phrase, [](uint32_t v) {
          return (v & feature::kNoun) != 0 && (v & feature::kPlural) == 0 && !IsVerbReading(v);
        });
    // The analysis may give a form's singular cases only; its paradigm
    // must spell no plural case alike ("øá""dkù", "položky").
    const std::string& word = phrase.codes[0];
    bool pluralSpelling = false;
    for (char caseDigit : {'1', '2', '3', '4', '6', '7'})
      pluralSpelling = pluralSpelling || NounFormHasPluralCase(Lower(word), caseDigit);
    if (!singularNoun || pluralSpelling) continue;
    std::string text = TrimBoth(Text(phrase));
    if (StartsWith(Lower(text), "the ")) text = TrimBoth(text.substr(4));
    if (text.empty() || text.find(' ') != std::string::npos || text != Lower(text) ||
        !HasEnglishTag(text, "S") || HasEnglishTag(text, "0"))
      continue;
    // Only the entry of another form of the same word, neither the form's
    // own nor its dictionary form's: a singular whose English is a plural
    // ("zelenina": vegetables) keeps it.
    s_EntryLookup entry;
    const int record = phrase.ReadVariant(0).record;
    if (!IsReadableRecord(record) || !ReadEntry(services, record, phrase.codes[0], entry)) continue;
    const std::string source = Lower(TrimBoth(entry.source));
    const std::string form = Lower(phrase.codes[0]);
    const std::string lemma = Lower(phrase.codes.back());
    const bool otherForm = source != form && source != lemma &&
                           std::any_of(phrase.codes.begin() + 1, phrase.codes.end(),
                                       [&source](const std::string& code) { return Lower(code) == source; });
    if (!otherForm) continue;
    const std::string singular = EnglishBase(text);
    if (singular.empty() || singular == text || AnalyseEnglish(singular).empty()) continue;
    const PhraseVariant top = phrase.ReadVariant(0);
    phrase.SetItem(1, singular, top.score, top.record, top.marks, top.classes);
    changed = 1;
  }
  return changed;
}

int PreferLemmaFirstMeanings(CPhraseArray& phrases) {
  // First meanings that are grammar: a form that may belong to such a
  // word ("má": has, my) keeps the choice the analysis made.
  static constexpr std::array<std::string_view, 21> kGrammarWords = {
      "the", "a",    "an",   "this", "that", "these", "those", "it",    "be",  "have", "do",
      "who", "which", "what", "my",  "your", "his",   "her",   "their", "our", "its"};
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr) return 0;
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() < 2 || phrase.codes.empty()) continue;
    // Pronouns and determiners ("toto", "který") have senses of grammar.
    if (AnyReading(phrase, [](uint32_t v) { return (v & feature::kPronoun) != 0; })) continue;
    // A noun in the nominative singular, or an infinitive, is its own
    // dictionary form: its senses are in order already.
    if (AnyReading(phrase, [](uint32_t v) {
          return ((v & feature::kNoun) && HasCase(v, 1) && (v & feature::kSingular)) ||
                 ((v & feature::kVerb) && (v & feature::kInfinitive));
        }))
      continue;
    const std::string form = Lower(phrase.codes[0]);
    const std::string chosen = TrimBoth(Text(phrase));
    // A sense spelled as one of the Czech words is the same loanword ("dat":
    // data), whatever another of its words means.
    if (std::any_of(phrase.codes.begin(), phrase.codes.end(),
                    [&chosen](const std::string& code) { return !code.empty() && Lower(code) == Lower(chosen); }))
      continue;
    // The other words the analysis names for the form; exactly one of them
    // must have a first meaning that one of the form's senses is a form of
    // ("sady": sad and sada both have one, and the choice stays).
    // The Czech headword of the entry the chosen sense comes from.
    std::string senseEntry;
    s_EntryLookup entry;
    const int record = phrase.ReadVariant(0).record;
    if (IsReadableRecord(record) && ReadEntry(services, record, phrase.codes[0], entry))
      senseEntry = Lower(TrimBoth(entry.source));
    const bool singular = AllReadings(phrase, [](uint32_t v) { return (v & feature::kPlural) == 0; });
    std::string meaning;
    int found = -1;
    bool ambiguous = false, grammar = false;
    // The one first meaning the form's words have, for a form none of whose
    // senses is a form of it.
    std::string onlyMeaning;
    int meanings = 0;
    bool formsEntrySkipped = false;
    for (size_t c = 1; c < phrase.codes.size() && !ambiguous; ++c) {
      const std::string lemma = Lower(phrase.codes[c]);
      if (lemma.empty() || lemma == form) continue;
      bool noun = false;
      const std::string first = FirstMeaningOf(*services, lemma, &noun);
      if (first.empty() || first == meaning) continue;
      if (IsOneOf(first, kGrammarWords)) {
        ambiguous = grammar = true;
        break;
      }
      // The entry whose senses these are is no other word for them
      // ("svazku" has the senses of the form entry "svazky").
      if (lemma != senseEntry && first != onlyMeaning) {
        onlyMeaning = noun ? first : std::string();
        ++meanings;
      }
      // A first meaning the chosen sense is a form of, or that is a form
      // of the chosen sense ("archives" beside "archive"), leaves it; but
      // a plural form's entry says nothing of a singular form's sense
      // ("službu" has the senses of "služby": favours, services).
      // A British spelling the English lexicon lacks ("favours") counts by
      // its ending.
      // Nor does the entry of another plural form stored on its own
      // ("balíèky": packets, packages) vouch for its first sense in the
      // other cases ("balíèkù"): the dictionary form's first meaning does.
      const bool formsEntry = lemma == senseEntry && !singular && IsPluralSense(first);
      formsEntrySkipped = formsEntrySkipped || formsEntry;
      const bool pluralsEntry =
          formsEntry || (lemma == senseEntry && singular &&
                         (IsPluralSense(first) ||
                          (EndsWith(first, "s") && !EndsWith(first, "ss") && AnalyseEnglish(first).empty())));
      if (!pluralsEntry && (IsFormOf(chosen, first) || IsFormOf(first, Lower(chosen)))) {
        ambiguous = true;
        break;
      }
      for (int k = 1; k < phrase.GetVariantCount(); ++k) {
        if (!IsFormOf(phrase.ReadVariant(k).text, first)) continue;
        ambiguous = found >= 0;
        found = k;
        meaning = first;
        break;
      }
    }
    if (found < 0 && !grammar && !formsEntrySkipped && meanings == 1 && !onlyMeaning.empty() &&
        !IsFormOf(chosen, onlyMeaning)) {
      changed |= TakeNounLemmaMeaning(phrase, onlyMeaning) ? 1 : 0;
      continue;
    }
    if (ambiguous || found < 0) continue;
    // Past a plural form's own entry, only the first meaning of a
    // dictionary form, a singular, that the form's senses offer: another
    // plural entry's ("letech": lety, flights, beside let, years) is no
    // better a choice.
    if (formsEntrySkipped && IsPluralSense(meaning)) continue;
    // The scores stay with the places: the first place keeps the best.
    const PhraseVariant top = phrase.ReadVariant(0);
    const PhraseVariant better = phrase.ReadVariant(found);
    phrase.SetItem(1, better.text, top.score, better.record, better.marks, better.classes);
    phrase.SetItem(found + 1, top.text, better.score, top.record, top.marks, top.classes);
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
