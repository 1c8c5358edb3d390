#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/rewriting/sentence_rewriting.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/text_item.h"

namespace {

// English verbs whose past form is their base form (sorted; looked up by
// the first word of the phrase). "come" is a participle of this kind only.
const char* const kPastEqualsBase[] = {"bet",   "bid",      "broadcast", "burst", "cast", "come",  "cost",
                                       "cut",   "forecast", "hit",       "hurt",  "let",  "put",   "quit",
                                       "set",   "shed",     "shred",     "shut",  "slit", "split", "spread",
                                       "sweat", "thrust",   "upset",     nullptr};

bool AnyReadingHolds(const CPhrase& phrase, const char* part) {
  return std::any_of(phrase.parseInfo.tags.begin(), phrase.parseInfo.tags.end(),
                     [part](const std::string& reading) { return reading.find(part) != std::string::npos; });
}

std::string TrimmedRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Asked of every variant of every phrase: the classes are read in place.
bool IsParticipleCandidate(const CPhrase& phrase, std::string_view classes) {
  const std::string_view trimmed = classes.substr(0, classes.find_last_not_of(' ') + 1);
  if (trimmed.find('B') != std::string_view::npos || trimmed.empty()) return true;
  if (AnyReadingHolds(phrase, "VP EN")) return true;
  return classes.find('C') != std::string_view::npos && AnyReadingHolds(phrase, ">N");
}

// Forms of "bÃ½t" (code page 1250): a short passive participle after one
// is the predicate ("byl vidÄ›n") and keeps its short form.
constexpr std::string_view kBeForms[] = {
    "je",     "jsou",   "jsem",   "jsi",    "jsme",   "jste",        "byl",     "byla",    "bylo",
    "byli",   "byly",   "b\xFDt", "bude",   "budou",  "budu",        "bude\x9A", "budeme",  "budete",
    "nen\xED", "nejsou", "nebyl",  "nebyla", "nebylo", "nebyli",      "nebyly",  "nebude",  "nebudou"};

// Compared lower-cased in place: it is asked before every word rewritten.
bool IsBeWord(std::string_view word) {
  const unsigned char* lower = SelectedLowerCaseMap();
  for (std::string_view form : kBeForms) {
    if (form.size() != word.size()) continue;
    size_t at = 0;
    while (at < form.size() &&
           lower[static_cast<unsigned char>(word[at])] == static_cast<unsigned char>(form[at]))
      ++at;
    if (at == form.size()) return true;
  }
  return false;
}

// The last word of the nearest phrase before i that has a translation.
std::string WordBefore(CPhraseArray& phrases, int i) {
  for (int k = i - 1; k >= 0; --k) {
    const CPhrase& before = phrases.GetAt(k);
    if (before.GetVariantCount() == 0) continue;
    std::string text = before.items.GetAt(1).text;
    CutAtParenthesis(text);
    text = TrimmedRight(text);
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    const size_t blank = text.rfind(' ');
    return blank == std::string::npos ? text : text.substr(blank + 1);
  }
  return {};
}

// The words before a note in brackets or an alternative after '/' go
// through the PJS list, except one after a form of "bÃ½t"; true when one of
// them was replaced.
bool RewriteWords(WordServices& services, std::string_view text, std::string_view previous,
                  std::string& out) {
  const size_t cut = text.find_first_of("(/");
  std::string_view wordPart = text.substr(0, cut);
  wordPart = wordPart.substr(0, wordPart.find_last_not_of(' ') + 1);
  const std::string_view rest = cut == std::string_view::npos ? std::string_view() : text.substr(cut);
  bool replaced = false;
  out.clear();
  std::string word;
  size_t pos = 0;
  for (;;) {
    pos = wordPart.find_first_not_of(' ', pos);
    if (pos == std::string_view::npos) break;
    const size_t end = std::min(wordPart.find(' ', pos), wordPart.size());
    const std::string_view written = wordPart.substr(pos, end - pos);
    word.assign(written);
    pos = end;
    if (!IsBeWord(previous) && services.ReplacePjsPrefix(word) != 0) replaced = true;
    previous = written;
    if (!out.empty()) out.push_back(' ');
    out += word;
  }
  if (!replaced) return false;
  if (!rest.empty()) {
    if (!out.empty()) out += ' ';
    out += rest;
  }
  return true;
}

void ReplaceFirstVariant(CPhraseArray& phrases, int i, const std::string& text, int score, const PhraseVariant& v) {
  CPhrase& phrase = phrases.GetAt(i);
  std::string note;
  phrase.GetCaseNote(1, note);
  phrase.SetItem(1, text, score, v.record, v.marks, v.classes);
  std::string joined;
  JoinVariantText(text, note, joined);
  WriteTargetVariant0(phrases, i, joined, score, v.record, v.marks, v.classes);
}

}  // namespace

int ApplyParticipleAndPastForms(CPhraseArray& phrases, int pass) {
  if (IsReverseDirection() || phrases.owner == nullptr) return 0;
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr) return 0;
  int changed = 0;
  // The Russian word rules settle a predicate's participle in the form its
  // copula asks for ("není nalezen", "je úspìnì pøerušen"): the list leaves it.
  const bool russian = IsSourceLanguage("RU");
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    int highest = INT_MIN;
    bool firstRewritten = false;
    PhraseVariant saved;
    // The word before is the same for every variant; it is found once.
    std::string before;
    bool beforeFound = false;
    std::string text;
    for (int k = 0; k < phrase.GetVariantCount(); ++k) {
      // Most variants are no candidates: they are read in place, not copied.
      const CTextItem& item = *phrase.VariantAt(k);
      highest = std::max(highest, item.score);
      if (!IsParticipleCandidate(phrase, item.classes) ||
          (russian && item.score >= 21000 && phrase.fixed != 0))
        continue;
      if (!beforeFound) {
        before = WordBefore(phrases, i);
        beforeFound = true;
      }
      if (!RewriteWords(*services, item.text, before, text)) continue;
      PhraseVariant v = phrase.ReadVariant(k);
      phrase.SetItem(k + 1, text, v.score, v.record, v.marks, v.classes);
      changed = 1;
      if (pass == 1 && k == 0) {
        firstRewritten = true;
        saved = v;
        saved.text = text;
      }
    }
    if (pass != 1) continue;
    if (firstRewritten) ReplaceFirstVariant(phrases, i, saved.text, highest, saved);

    // The past reading of "cut", "put", "set" asks for the past form; a
    // phrase without a variant has no translation to give that form.
    std::string word = phrase.codes[0];
    MakeLowerCase(word);
    if (phrase.parseInfo.tags.empty() || phrase.parseInfo.tags[0].find("PAST") == std::string::npos ||
        IsWordInList(kPastEqualsBase, word, 1) == 0 || phrase.GetVariantCount() == 0) {
      continue;
    }
    PhraseVariant v = phrase.ReadVariant(0);
    v.classes.erase(0, v.classes.find_first_not_of(' ') == std::string::npos
                           ? v.classes.size()
                           : v.classes.find_first_not_of(' '));
    s_EntryLookup entry;
    if (ReadEntry(services, v.record, phrase.codes[0], entry) && v.record > 0) v.text = entry.target;
    if (v.classes.find('\'') == std::string::npos) v.classes.insert(0, "'");
    if (!IsSourceLanguage("EN")) v.classes.push_back('C');
    ReplaceFirstVariant(phrases, i, v.text, 10000, v);
    changed = 1;
  }
  return changed;
}
