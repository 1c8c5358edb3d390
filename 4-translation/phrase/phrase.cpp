/*
 * Holds one token of the sentence and its candidate translations while the passes work on it.
 * SetToken and AddSpacing take in the token and the blanks around it, the code methods keep the
 * forms to look up, and the variant methods read and reorder the list that AddVariant fills. That
 * list starts with the source entry, so a variant number is one below its item number and the two
 * must not be mixed. Some accessors throw on a bad index, others leave everything as it was.
 */
#include "4-translation/phrase/phrase.h"

#include "2-foundation/letters.h"
#include "2-foundation/morphology_helpers.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/phrase/index_error.h"

CPhrase::CPhrase(CTrnEngine* ownerEngine) : owner(ownerEngine) { Clear(); }

void CPhrase::Clear() {
  replaced = 0;
  headword.clear();
  items.DeleteAll();
  marks.fill(0);
  for (auto& code : codes) code.clear();
  features.RemoveAll();
  targetFeatures.RemoveAll();
  markLast = 0;
  fixed = 0;
  extra = 0;
}

void CPhrase::Reset(CTrnEngine* newOwner) {
  Clear();
  piece = 1;
  untranslated = 0;
  owner = newOwner;
  parseInfo.Reset();
  // The parse note's own Reset keeps this mark, so a reused phrase would otherwise carry over the
  // previous token's.
  parseInfo.mark.clear();
  links.clear();
  reserved = 0;
  run = -1;
  pendingCode.clear();
  kind = 0;
  codeScores.fill(0);
  for (auto& text : codeTexts1) text.clear();
  for (auto& text : codeTexts2) text.clear();
  spaceBefore.clear();
  spaceAfter.clear();
  unitLength = 0;
  unitLength2 = 0;
  unitCodes.fill(0);
}

void CPhrase::ClearCodes() {
  headword.clear();
  for (auto& code : codes) code.clear();
}

void CPhrase::SetToken(std::string_view text, int pieceFlag, int runIndex) {
  run = runIndex;
  piece = pieceFlag;
  constexpr size_t kWholeTokenLimit = 10;
  if (pieceFlag == 0 && text.size() > kWholeTokenLimit) {
    codes[0].assign(text.substr(0, kWholeTokenLimit));
    // A 13-character token leaves 10 in code 0 and puts its last 3 before any spacing already
    // there, so the two strings joined still spell the token.
    spaceAfter.insert(0, text.substr(kWholeTokenLimit));
  } else {
    codes[0].assign(text);
  }
}

void CPhrase::AddSpacing(int spacingKind, std::string_view text, int begin, int end) {
  if (begin < 0 || end < 0 || static_cast<size_t>(end) >= text.size() || begin >= end) return;
  std::string& target = spacingKind == 1 ? spaceBefore : spaceAfter;
  target.append(text.substr(begin, end - begin));
}

std::string& CPhrase::GetCode(int i) {
  CheckIndex(i, kCodeCount, "phrase code");
  return codes[i];
}

const std::string& CPhrase::GetCode(int i) const {
  CheckIndex(i, kCodeCount, "phrase code");
  return codes[i];
}

void CPhrase::SetCode(int i, std::string_view text) {
  if (i >= 0 && i < kCodeCount) codes[i].assign(text);
}

// With codes 0, 1 and 3 set, GetCodeCount answers 2; this fills code 2, and the count becomes 4.
void CPhrase::AddCode(std::string_view text) {
  for (auto& code : codes) {
    if (code.empty()) {
      code.assign(text);
      return;
    }
  }
}

int CPhrase::GetCodeCount() const {
  int count = 0;
  while (count < kCodeCount && !codes[count].empty()) ++count;
  return count;
}

int CPhrase::HasMarks() const {
  for (int mark : marks) {
    if (mark != 0) return 1;
  }
  return 0;
}


std::string& CPhrase::GetVariantText(int i) {
  CheckIndex(i, GetVariantCount(), "phrase variant");
  return items.GetAt(i + 1).text;
}

void CPhrase::GetVariantScore(int i, int& score, int& record) const {
  CheckIndex(i, GetVariantCount(), "phrase variant");
  const CTextItem& item = items.GetAt(i + 1);
  score = item.score;
  record = item.record;
}

PhraseVariant CPhrase::ReadVariant(int i) const {
  PhraseVariant v;
  GetVariant(i, v.text, v.score, v.record, v.marks, v.classes);
  return v;
}

// The return value is i even when it is out of range, so it can't signal failure; ReadVariant
// relies on its untouched defaults instead.
int CPhrase::GetVariant(int i, std::string& text, int& score, int& record, std::string& sourceText,
                        std::string& classes) const {
  if (i < 0 || i >= GetVariantCount()) return i;
  const CTextItem& item = items.GetAt(i + 1);
  text = item.text;
  score = item.score;
  record = item.record;
  sourceText = item.sourceText;
  classes = item.classes;
  return i;
}

void CPhrase::GetSourceEntry(std::string& text, int& score, int& record, std::string& sourceText,
                             std::string& classes) const {
  const CTextItem& item = items.GetAt(0);
  text = item.text;
  score = item.score;
  record = item.record;
  sourceText = item.sourceText;
  classes = item.classes;
}

void CPhrase::GetCaseNote(int item, std::string& note) const {
  if (item >= 0 && item < items.GetSize()) note = items.GetAt(item).caseNote;
}

void CPhrase::SetCaseNote(int item, std::string_view note) {
  if (item < 0 || item >= items.GetSize()) return;
  std::string& kept = items.GetAt(item).caseNote;
  if (kept != note) kept.assign(note);
}

// A swap, not a shift: with variants A, B, C, item 3 gives C, B, A. Item 0 is refused because the
// source entry must stay in front.
void CPhrase::MakeVariantFirst(int item) {
  if (item >= 2 && item < items.GetSize()) items.Swap(item, 1);
}

void CPhrase::SettleOn(std::string_view text, int score, std::string_view classes) {
  AddVariant(text, score, 0, " ", classes);
  // The variant may have been updated in place or appended, so it is searched for; starting at 2
  // suffices, as item 1 is already first. Classes must match too, since the same text may stand
  // under others.
  for (int k = 2; k < items.GetSize(); ++k) {
    if (items.GetAt(k).text == text && items.GetAt(k).classes == classes) {
      MakeVariantFirst(k);
      break;
    }
  }
  ClearMarks();
  fixed = 1;
}

void CPhrase::DeleteVariants() {
  if (items.GetSize() > 1) items.Erase(1, -1);
}

void CPhrase::DeleteItems(int start, int count) {
  if (start < 1 || start >= items.GetSize() || count == 0) return;
  items.Erase(start, count);
}

void CPhrase::MarkPluralNoun(std::string_view word, std::string_view base) {
  if (features.GetCount() > 0 || word.empty()) return;
  size_t pos = 0;
  while (pos < word.size() && pos < base.size() && word[pos] == base[pos]) ++pos;
  if (pos == word.size()) return;
  const size_t baseLeft = base.size() - pos;
  // At most one letter of the base may be replaced: "cities" from "city" shares "cit" and tests
  // "ies", while "mice" from "mouse" leaves four letters and is refused.
  if (baseLeft > 1) return;
  if (IsLexiconNoun(word.substr(pos)) != 0) features.Add(0x401);  // plural noun
}

int CPhrase::IsCodeInList(const char* const* list, int i, int mode) const {
  if (i < 0 || i >= GetCodeCount()) return 0;
  // IsInSortedList folds case itself; lowering first would change neither
  // the comparison nor where the blanks are.
  const std::string_view code = codes[i];
  if (mode == 0) return IsInSortedList(code, list) ? 1 : 0;
  if (mode == 1) return IsInSortedList(code.substr(0, code.find(' ')), list) ? 1 : 0;
  size_t pos = 0;
  while (pos < code.size()) {
    while (pos < code.size() && code[pos] == ' ') ++pos;
    size_t end = code.find(' ', pos);
    if (end == std::string_view::npos) end = code.size();
    // For "give up" this tries "give", then "up". After trailing blanks end equals pos, so no
    // empty word is looked up.
    if (end > pos && IsInSortedList(code.substr(pos, end - pos), list)) return 1;
    pos = end;
  }
  return 0;
}

int IsWordInList(const char* const* list, std::string_view text, int firstWord) {
  return IsInSortedList(firstWord ? text.substr(0, text.find(' ')) : text, list) ? 1 : 0;
}
