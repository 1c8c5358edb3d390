#include "4-translation/passes/rules/noun_compounds.h"

#include <string>
#include <utility>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/engine/dictionary/pass_lookups.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/text_util.h"

namespace {

// Words the dictionary also gives a noun sense but which stand before a
// noun as determiners, quantifiers or pronouns ("this file", "no packages",
// "each line"), in ascending order (IsCodeInList searches it).
const char* const kNotModifiers[] = {
    "a",       "all",     "an",      "another", "any",     "anything", "both",    "each",     "either",
    "enough",  "every",   "few",     "first",   "her",     "his",      "it",      "its",      "last",
    "less",    "many",    "more",    "most",    "much",    "my",       "neither", "next",     "no",
    "nothing", "one",     "other",   "our",     "own",     "same",     "several", "some",     "something",
    "such",    "that",    "the",     "their",   "these",   "this",     "those",   "what",     "which",
    "whose",   "your",    nullptr};

// Words that open an object's noun phrase: after an -s form they make it a
// verb ("the book costs ten euros"), in ascending order.
const char* const kObjectOpeners[] = {"a",    "all",  "an",   "eight", "every", "five",  "four",  "her",
                                      "his",  "its",  "my",   "nine",  "no",    "one",   "our",   "seven",
                                      "six",  "some", "ten",  "that",  "the",   "their", "these", "this",
                                      "those", "three", "two", "your",  nullptr};

// A word in small letters only; the first letter may be a capital when the
// word opens the sentence. Names, headings and key names keep their place.
bool IsPlainWord(const std::string& word, bool opensSentence) {
  if (word.empty()) return false;
  const int flag = SourceLetterFlag();
  for (size_t k = 0; k < word.size(); ++k) {
    const unsigned char ch = static_cast<unsigned char>(word[k]);
    if (IsLowerLetter(ch, flag)) continue;
    if (k == 0 && opensSentence && IsUpperLetter(ch, flag)) continue;
    return false;
  }
  return true;
}

// The chosen sense of phrase i is a noun of an ordinary word.
bool IsPlainNoun(CPhraseArray& phrases, int i) {
  if (i < 0 || i >= phrases.GetSize()) return false;
  const CPhrase& phrase = phrases.GetAt(i);
  if (phrase.GetVariantCount() == 0 || phrase.fixed != 0) return false;
  const CTextItem& chosen = *phrase.VariantAt(0);
  if (chosen.text.empty() || chosen.classes.empty() || chosen.classes[0] != 'A') return false;
  if (Contains(chosen.classes, "@") || Contains(chosen.classes, "#")) return false;
  if (phrase.IsCodeInList(kNotModifiers, 0, 0)) return false;
  return IsPlainWord(phrase.codes[0], i == 0);
}

// Any noun, whatever its letters: a noun next to the pair makes a longer
// chain whose head is not known here.
bool IsNounAt(CPhraseArray& phrases, int i) {
  if (i < 0 || i >= phrases.GetSize()) return false;
  const CPhrase& phrase = phrases.GetAt(i);
  if (phrase.GetVariantCount() == 0) return false;
  const std::string& classes = phrase.VariantAt(0)->classes;
  return !classes.empty() && classes[0] == 'A' && !phrase.IsCodeInList(kNotModifiers, 0, 0);
}

// The phrase already moves or is moved to (X's Y found before).
bool TakesPartInAMove(const SwapPhraseList& moves, const CPhrase* phrase) {
  for (const s_SwapPhrase& move : moves) {
    if (move.moved == phrase || move.target == phrase) return true;
  }
  return false;
}

// Words that join a noun to itself in an adverbial ("line by line", "day
// after day"), in ascending order.
const char* const kRepeatJoiners[] = {"after", "by", "for", "to", nullptr};

// The head is not a noun after all, or belongs to a fixed turn of phrase.
bool HeadStandsApart(CPhraseArray& phrases, int head) {
  const CPhrase& noun = phrases.GetAt(head);
  const std::string& word = noun.codes[0];
  // "Error reading from server": an -ing form after a noun is a verb.
  if (word.size() > 4 && word.ends_with("ing")) return true;
  if (head + 1 >= phrases.GetSize()) return false;
  const CPhrase& next = phrases.GetAt(head + 1);
  if (english::IsThirdPersonForm(noun) &&
      (next.IsCodeInList(kObjectOpeners, 0, 0) || (!next.codes[0].empty() && next.codes[0][0] >= '0' &&
                                                   next.codes[0][0] <= '9')))
    return true;
  return head + 2 < phrases.GetSize() && next.IsCodeInList(kRepeatJoiners, 0, 0) &&
         CompareWordsNoCase(word, phrases.GetAt(head + 2).codes[0], -1, 0) == 0;
}

// The head at i takes the class "2": the noun after it is its genitive.
void MarkGenitiveHead(CPhraseArray& phrases, WordServices* services, int head) {
  CPhrase& noun = phrases.GetAt(head);
  PhraseVariant v = noun.ReadVariant(0);
  if (Contains(v.classes, "2")) return;
  v.classes += "2";
  s_EntryLookup entry;
  if (ReadEntry(services, v.record, noun.codes[0], entry)) v.text = entry.target;
  noun.SetItem(1, v.text, v.score, v.record, v.marks, v.classes);
  WriteTargetVariant0(phrases, head, v.text, v.score, v.record, v.marks, v.classes);
}

// The head opens the group now: it takes the blank and, at the sentence's
// start, the capital of the first modifier.
void OpenGroupWithHead(CPhrase& modifier, CPhrase& noun, bool opensSentence) {
  std::swap(modifier.spaceBefore, noun.spaceBefore);
  if (!opensSentence || modifier.items.GetSize() == 0 || noun.items.GetSize() == 0) return;
  std::string& first = modifier.items.GetAt(0).text;
  std::string& next = noun.items.GetAt(0).text;
  if (!first.empty() && !next.empty() && IsUpperChar(static_cast<unsigned char>(first[0]))) {
    first[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(first[0])));
    next[0] = static_cast<char>(ToUpperChar(static_cast<unsigned char>(next[0])));
  }
}

// Plain nouns from i to last, none moving yet, written apart from each
// other and from the word before.
bool IsFreeNounRun(CPhraseArray& phrases, const SwapPhraseList& moves, int i, int last) {
  if (i > 0 && phrases.GetAt(i).spaceBefore.empty()) return false;
  for (int k = i; k <= last; ++k) {
    const bool noun = IsPlainNoun(phrases, k) || (k == last && english::IsPluralNounHeadword(phrases, k) &&
                                                  IsPlainWord(phrases.GetAt(k).codes[0], k == 0));
    if (!noun || TakesPartInAMove(moves, &phrases.GetAt(k))) return false;
    if (k < last && (!phrases.GetAt(k).spaceAfter.empty() || phrases.GetAt(k + 1).spaceBefore.empty()))
      return false;
  }
  return true;
}

// Words after which the first of three nouns is a verb rather ("should
// first try man program"), and a hyphen that joins it to the word before
// ("shared-file hash table"), in ascending order.
const char* const kBeforeVerbs[] = {"-",   "also",   "can",    "could", "first", "may",  "might", "must",
                                    "not", "please", "should", "then",  "to",    "will", "would", nullptr};

// The three nouns from i stand on their own: no verb word or hyphen before,
// and no -ing form among them ("Skipping signature download": a verb).
bool ThreeNounsStandAlone(CPhraseArray& phrases, int i) {
  for (int k = i; k < i + 3 && k < phrases.GetSize(); ++k) {
    const std::string& word = phrases.GetAt(k).codes[0];
    if (word.size() > 4 && word.ends_with("ing")) return false;
  }
  if (i == 0) return true;
  const CPhrase& before = phrases.GetAt(i - 1);
  return !before.IsCodeInList(kBeforeVerbs, 0, 0) && !before.codes[0].ends_with("-");
}

// A name the dictionary leaves as written or declines as a name ("the Meta
// key"), after an article: a capital and small letters only, not opening
// the sentence.
bool IsNameBeforeNoun(CPhraseArray& phrases, int i) {
  static const char* const kNameOpeners[] = {"the", nullptr};
  if (i < 1 || i + 1 >= phrases.GetSize() || !phrases.GetAt(i - 1).IsCodeInList(kNameOpeners, 0, 0))
    return false;
  const CPhrase& name = phrases.GetAt(i);
  const std::string& code = name.codes[0];
  if (code.size() < 2 || name.GetVariantCount() == 0 || name.fixed != 0 || !name.spaceAfter.empty() ||
      !IsUpperLetter(static_cast<unsigned char>(code[0]), SourceLetterFlag()) ||
      !IsPlainWord(code.substr(1), false))
    return false;
  const PhraseVariant chosen = name.ReadVariant(0);
  return chosen.record == kNamesTableRecord || (chosen.record <= 0 && chosen.text == code);
}

}  // namespace

int ResolveNounCompounds(CPhraseArray& phrases, SwapPhraseList& moves) {
  if (!IsSourceLanguage("EN") || IsReverseDirection() || phrases.owner == nullptr) return 0;
  WordServices* services = GetWordServices(phrases.owner);
  int result = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    // Three nouns ("package manager configuration"): the last is the head,
    // the middle one its genitive and the first the middle one's
    // ("konfigurace spr\xE1vce bal\xEDk\xF9").
    const int third = i + 2;
    if (third < phrases.GetSize() && ThreeNounsStandAlone(phrases, i) &&
        IsFreeNounRun(phrases, moves, i, third) && !IsNounAt(phrases, i - 1) &&
        !IsNounAt(phrases, third + 1) && !HeadStandsApart(phrases, third) &&
        !HeadStandsApart(phrases, i + 1)) {
      result = 1;
      CPhrase& first = phrases.GetAt(i);
      CPhrase& middle = phrases.GetAt(i + 1);
      CPhrase& noun = phrases.GetAt(third);
      // The first goes behind the head, then the middle one: head, middle, first.
      moves.push_back({&first, &noun, -1, -1});
      moves.push_back({&middle, &noun, -1, -1});
      OpenGroupWithHead(first, noun, i == 0);
      MarkGenitiveHead(phrases, services, third);
      MarkGenitiveHead(phrases, services, i + 1);
      i += 2;
      continue;
    }
    const int head = i + 1;
    // "the Meta key": the head first, the name after it as written (klávesa Meta).
    if (IsNameBeforeNoun(phrases, i) && IsFreeNounRun(phrases, moves, head, head) &&
        !phrases.GetAt(head).spaceBefore.empty() && !IsNounAt(phrases, head + 1) &&
        !HeadStandsApart(phrases, head)) {
      result = 1;
      CPhrase& name = phrases.GetAt(i);
      name.SetItem(1, name.codes[0], 20000, 0, "", "");
      name.fixed = 1;  // not declined: "klávesa Meta", "klávesy Meta"
      WriteTargetVariant0(phrases, i, name.codes[0], 20000, 0, "", "");
      moves.push_back({&name, &phrases.GetAt(head), -1, -1});
      OpenGroupWithHead(name, phrases.GetAt(head), false);
      ++i;
      continue;
    }
    if (!IsFreeNounRun(phrases, moves, i, head)) continue;
    if (IsNounAt(phrases, i - 1) || IsNounAt(phrases, head + 1) || HeadStandsApart(phrases, head)) continue;
    result = 1;
    CPhrase& modifier = phrases.GetAt(i);
    CPhrase& noun = phrases.GetAt(head);
    moves.push_back({&modifier, &noun, -1, -1});
    OpenGroupWithHead(modifier, noun, i == 0);
    MarkGenitiveHead(phrases, services, head);
    ++i;
  }
  return result;
}
