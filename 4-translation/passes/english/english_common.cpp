/*
 * Gives the English passes their word tests and their way of changing a translation. A pass reads
 * variant 0 into a copy, alters the copy and hands it to WriteBack, which updates the phrase's
 * item and the target variant together; until that call the phrase keeps its old reading. The
 * tests on whole sentences only read the phrases, walking from a given word to the edges of its
 * clause, or from the end of the line backwards. No state is kept between calls.
 */
#include "4-translation/passes/english/english_common.h"

#include <algorithm>
#include <array>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/engine/analysis_setting.h"
#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/text_item.h"

namespace english {

// The bounds are tested before GetAt, so a caller may ask about a neighbour past either end of the
// sentence.
bool HasVariants(const CPhraseArray& phrases, int i) {
  return i >= 0 && i < phrases.GetSize() && phrases.GetAt(i).GetVariantCount() > 0;
}

// The empty string is static because a reference is returned: it has to outlive the call when the
// phrase has no tags.
const std::string& FirstReading(const CPhrase& phrase) {
  static const std::string none;
  return phrase.parseInfo.tags.empty() ? none : phrase.parseInfo.tags.front();
}

std::string Word(const CPhrase& phrase) {
  std::string word = phrase.codes[0];
  MakeLowerCase(word);
  return word;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool IngEnding(const std::string& word) {
  if (Contains(word, "ing ")) return true;
  const size_t at = word.find("ing");
  return at == std::string::npos ? word.size() < 3 : at + 3 == word.size();
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

// A text of blanks alone finds no last character and is erased from 0, giving an empty string.
std::string TrimRightCopy(std::string text) {
  const size_t end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

std::string TrimBoth(std::string text) {
  const size_t end = text.find_last_not_of(' ');
  if (end == std::string::npos) return std::string();
  // Cut in place: the caller's copy is the only one.
  text.erase(end + 1);
  // At least one character other than a blank is left here, so the search always finds a start.
  const size_t start = text.find_first_not_of(' ');
  if (start > 0) text.erase(0, start);
  return text;
}

// The cut comes before the trim, so the blank in front of the bracket goes too: "jet (autem)"
// gives "jet". A text that opens with the bracket comes back empty.
std::string CutTrim(std::string text) {
  const size_t open = text.find('(');
  if (open != std::string::npos) text.erase(open);
  return TrimBoth(std::move(text));
}

std::string RemoveChars(std::string text, std::string_view set) {
  std::string out;
  for (char c : text)
    if (set.find(c) == std::string_view::npos) out.push_back(c);
  return out;
}

// On failure the text is left as it was, so a caller such as ChooseMainVerbDo can ignore the
// result and keep the translation it had.
bool Refresh(CPhraseArray& phrases, int i, int record, std::string& text) {
  s_EntryLookup entry;
  if (!ReadEntry(GetWordServices(phrases.owner), record, phrases.GetAt(i).codes[0], entry)) return false;
  text = entry.target;
  return true;
}

void WriteBack(CPhraseArray& phrases, int i, const Variant& v, bool withCaseNote) {
  CPhrase& phrase = phrases.GetAt(i);
  std::string note;
  // The note has to be fetched before SetItem overwrites item 1, which holds variant 0. It is
  // joined only to the target text; the item gets the bare one.
  if (withCaseNote) phrase.GetCaseNote(1, note);
  phrase.SetItem(1, v.text, v.score, v.record, v.marks, v.classes);
  std::string joined;
  if (withCaseNote)
    JoinVariantText(v.text, note, joined);
  else
    joined = v.text;
  WriteTargetVariant0(phrases, i, joined, v.score, v.record, v.marks, v.classes);
}

// The parser counts as loaded only while the analysis is on (TOOLS/INFO
// other than 60): switched off, its readings never come and the fallbacks
// run, as in the selection passes.
bool ParserLoaded(const CPhraseArray& phrases) {
  return phrases.owner != nullptr && phrases.owner->Parser() != nullptr && SentenceAnalysisOn();
}

// Takes one "s" off and looks for the rest among the codes: "Sets" becomes "sets", then "set". A
// word in "-ss" such as "pass" is refused, as its last letter is no ending.
bool IsThirdPersonForm(const CPhrase& phrase) {
  std::string word = TrimRightCopy(phrase.codes[0]);
  MakeLowerCase(word);
  if (word.size() < 3 || !EndsWith(word, "s") || EndsWith(word, "ss")) return false;
  const std::string base = word.substr(0, word.size() - 1);
  for (const std::string& code : phrase.codes)
    if (code == base) return true;
  return false;
}

namespace {

// A mark counts only when it is the whole code; the opening words are compared in small letters.
bool EndsClauseForPlurals(const std::string& code) {
  std::string word = code;
  MakeLowerCase(word);
  return code == "," || code == ";" || code == ":" || code == "." || code == "!" || code == "?" ||
         OpensClauseWithItsOwnSubject(word);
}

// Another word of the clause around i reads as a finite verb: an
// auxiliary, or a verb sense not after "to".
bool ClauseHasAnotherVerb(const CPhraseArray& phrases, int i) {
  static constexpr std::array<std::string_view, 12> kFiniteAuxiliaries = {
      "are", "were", "have", "can", "could", "may", "might", "must", "should", "will", "would", "do"};
  // Stops right after the nearest mark or opener on the left: in "if it fails, names are kept" the
  // clause of "names" starts at "names" itself.
  int start = i;
  while (start > 0 && !EndsClauseForPlurals(phrases.GetAt(start - 1).codes[0])) --start;
  for (int k = start; k < phrases.GetSize() && !EndsClauseForPlurals(phrases.GetAt(k).codes[0]); ++k) {
    const CPhrase& other = phrases.GetAt(k);
    if (k == i || other.GetVariantCount() == 0) continue;
    std::string word = other.codes[0];
    MakeLowerCase(word);
    if (std::find(kFiniteAuxiliaries.begin(), kFiniteAuxiliaries.end(), word) != kFiniteAuxiliaries.end())
      return true;
    const bool afterTo = k > 0 && phrases.GetAt(k - 1).codes[0] == "to";
    // A verb sense counts only before the word in question; after it, only the listed auxiliaries
    // do.
    if (k < i && Contains(other.items.GetAt(1).classes, "C") && !afterTo) return true;
  }
  return false;
}

}  // namespace

bool IsPluralNounHeadword(const CPhraseArray& phrases, int i) {
  if (i < 0 || i >= phrases.GetSize()) return false;
  const CPhrase& phrase = phrases.GetAt(i);
  if (phrase.GetVariantCount() == 0 || phrase.fixed != 0 || !EndsWith(phrase.codes[0], "s")) return false;
  const CTextItem& chosen = phrase.items.GetAt(1);
  // Blanks alone count as no class, while a single class letter rules the word out.
  if (chosen.text.empty() || chosen.record <= 0 || chosen.classes.find_first_not_of(' ') != std::string::npos)
    return false;
  bool pluralNoun = false;
  for (int k = 0; k < phrase.features.GetCount(); ++k) {
    const uint32_t value = phrase.features.GetAt(k);
    // One reading that is both noun and plural is enough, whatever the other readings say.
    if ((value & feature::kClassMask) == feature::kNoun && (value & feature::kPlural) != 0) pluralNoun = true;
  }
  return pluralNoun && ClauseHasAnotherVerb(phrases, i);
}

bool OpensClauseWithItsOwnSubject(std::string_view word) {
  static constexpr std::array<std::string_view, 14> kOpeners = {
      "and",  "but",   "or",      "if",     "when",  "because", "although",
      "that", "which", "whether", "unless", "while", "since",   "so"};
  for (std::string_view opener : kOpeners)
    if (word == opener) return true;
  return false;
}

bool IsModalVerb(const CPhrase& phrase) {
  static const char* const kModals[] = {"can",   "could", "cannot", "must",  "may",  "might",
                                        "shall", "should", "will",  "would", "ought", nullptr};
  // Trimmed as well as lower-cased, because the list is compared for the whole word.
  const std::string word = TrimBoth(Word(phrase));
  for (const char* const* m = kModals; *m != nullptr; ++m)
    if (word == *m) return true;
  return false;
}

char OpeningVerbMark(const CPhraseArray& phrases) {
  // Read from the end, past empty codes and closing quotes, so the first real code decides: "."
  // gives the imperative's mark, a plain word or "?" the infinitive's.
  for (int i = phrases.GetSize() - 1; i >= 0; --i) {
    const std::string code = TrimBoth(phrases.GetAt(i).codes[0]);
    if (code.empty()) continue;
    // Closing quotes and brackets stand after the stop.
    if (code.find_first_not_of("\"')]\x94") == std::string::npos) continue;
    return code.find_first_of(".!:") == 0 ? '\xED' : '~';
  }
  // Reached only when no phrase holds more than blanks or closing marks; the imperative's mark is
  // the default.
  return '\xED';
}

namespace {

// English past participles not in -ed, -en or -wn.
constexpr std::array<std::string_view, 30> kIrregularParticiples = {
    "bought", "brought", "built", "caught", "cut",   "done",   "found", "held",    "hit",        "kept",
    "left",   "lit",     "made",  "meant",  "paid",  "put",    "read",  "run",     "said",       "sent",
    "set",    "shut",    "sold",  "spent",  "split", "taught", "told",  "thought", "understood", "won"};

}  // namespace

// Expects a lower-case word, as the endings and the list are compared letter by letter.
bool IsPastParticipleShape(const std::string& word) {
  // "used" is one, "red" and "need" are not.
  if (word.size() >= 4 && EndsWith(word, "ed") && !EndsWith(word, "eed")) return true;
  // The five-letter minimum lets "shown" through and keeps out short words such as "open" and
  // "when".
  if (word.size() >= 5 && (EndsWith(word, "en") || EndsWith(word, "wn"))) return true;
  for (std::string_view irregular : kIrregularParticiples) {
    if (word == irregular) return true;
  }
  return false;
}

}  // namespace english
