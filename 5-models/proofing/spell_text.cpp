/*
 * Searches a range of text for doubtful words and carries out the choices made in the spelling
 * dialog. CheckRange sets the range and finds the first such word; a session then offers
 * suggestions, and its actions go through ContinueCheck to the next one. They share the bounds of
 * the current word and the end of the range, kept as byte offsets into the target's text. A
 * replacement therefore has to move these offsets before the search goes on.
 */
#include "5-models/proofing/spell_text.h"

#include <algorithm>

#include "2-foundation/messages.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrDictionaryNotOpen = 69;
constexpr int kStrSpellTextLanguageFiles = 2101;  // "CZEN.DBF", then one per language index
constexpr int kMaxSuggestions = 10;
constexpr size_t kLongestWord = 63;  // longer words are never reported

bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

// Offsets outside the text or in reverse order are pulled into range instead of making std::string
// throw: on "abc", Replace(5, 9, "d") appends and gives "abcd".
void StringSpellTarget::Replace(int start, int end, std::string_view text) {
  const int size = static_cast<int>(text_.size());
  start = std::clamp(start, 0, size);
  end = std::clamp(end, start, size);
  text_.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), text);
}

void TSpeller::DictionaryPaths(bool homeLanguage, int languageIndex, std::string& mainPath, std::string& userPath) {
  mainPath.clear();
  userPath.clear();
  std::string base = LoadResourceString(kStrSpellTextLanguageFiles + (homeLanguage ? 0 : languageIndex));
  const size_t dot = base.rfind('.');
  if (dot == std::string::npos) return;
  base.erase(dot);
  if (base.empty()) return;
  mainPath = GetProgramDataFolder() + base + ".DIC";
  const std::string folder = GetSettingsFolder();
  // Without a settings folder the user path stays empty while the main path is still given.
  if (!folder.empty()) userPath = folder + base + ".USD";
}

bool TSpeller::OpenLanguage(bool homeLanguage, int languageIndex) {
  std::string mainPath, userPath;
  DictionaryPaths(homeLanguage, languageIndex, mainPath, userPath);
  // A language without a dictionary name fails silently; a dictionary that does not open is
  // reported.
  if (mainPath.empty()) return false;
  if (!speller_->Open(mainPath, userPath)) {
    CurrentNotifier().ShowMessageBox(
        {FormatMessageText(LoadResourceString(kStrDictionaryNotOpen), {mainPath}), MessageButtons::kOk,
         MessageIcon::kWarning});
    return false;
  }
  // Kept for AddWord, which names this file when a word cannot be stored.
  userPath_ = userPath;
  speller_->SetAlwaysSuggest(Profile().GetProfileInt("Tools", "AlwaysSuggest", 1) != 0);
  speller_->SetIgnoreWordsInUppercase(Profile().GetProfileInt("Tools", "IgnoreWordsInUppercase", 1) != 0);
  speller_->SetIgnoreWordsWithNumbers(Profile().GetProfileInt("Tools", "IgnoreWordsWithNumbers", 1) != 0);
  return true;
}

void TSpeller::AddWord(std::string_view word) {
  if (!speller_->AddWord(word)) ShowFileError(userPath_, 'w');
}

// ---- the scanner ----

bool TSpellText::IsWordChar(unsigned char ch) const {
  // The unsigned type keeps codes above 127 positive when they are widened.
  return speller_.Get().IsWordChar(static_cast<int16_t>(ch));
}

int TSpellText::CheckRange(int a, int b, SpellDialogService* dialog) {
  rangeStart_ = std::min(a, b);
  rangeEnd_ = std::max(a, b);
  if (rangeStart_ == rangeEnd_) return 1;
  wordStart_ = rangeStart_;
  wordEnd_ = rangeEnd_;
  if (!FindNextError()) return 1;
  // Without a dialog the answer is 1 as well, but the word found stays the current one.
  if (dialog == nullptr) return 1;
  TSpellSession session(*this);
  return dialog->Run(session) ? 1 : 0;
}

int TSpellText::FindWord(int pos, int& start, int& end) {
  const std::string text = target_.Text();
  const int n = static_cast<int>(text.size());
  if (pos < 0) pos = 0;
  if (pos >= n) return 0;
  auto at = [&](int i) { return static_cast<unsigned char>(text[static_cast<size_t>(i)]); };
  auto word = [&](int i) { return IsWordChar(at(i)); };
  // The word from s: word characters and apostrophes (and digits when the
  // word was met where it starts); a final apostrophe is not part of it.
  auto take = [&](int s, bool digits) {
    int e = s;
    while (e < n && (word(e) || at(e) == '\'' || (digits && IsDigit(at(e))))) ++e;
    while (e > s && at(e - 1) == '\'') --e;
    start = s;
    end = e;
    return 1;
  };

  int i = pos;
  if (word(i)) {
    if (i == 0 || (!word(i - 1) && at(i - 1) != '\\')) return take(i, true);
    if (word(i - 1)) {
      // The position lies inside a word, so the search goes back to its first letter; start can
      // thus be smaller than pos.
      int s = i;
      while (s > 0 && word(s - 1)) --s;
      if (s == 0 || at(s - 1) != '\\') return take(s, false);
      i = s;
    }
  }
  // Skipping ahead. A word right after a backslash is a control word of the
  // text, not language: it is passed over and the search goes on.
  for (;;) {
    while (i < n && word(i)) ++i;
    while (i < n && !word(i)) ++i;
    if (i >= n) return 0;
    // One of the two loops has moved by now, so i is at least 1. In "\par text" from 0 the first
    // stop is "par", right after the backslash; the next round stops at "text".
    if (at(i - 1) != '\\') return take(i, false);
  }
}

bool TSpellText::PassedOver(const std::string& word) {
  Speller& speller = speller_.Get();
  // The empty test has to come first, since front() needs a character. The dictionary is asked
  // last, after the rules that need no look-up.
  if (word.empty() || word.front() == '_' || word.size() > kLongestWord) return true;
  if (std::all_of(word.begin(), word.end(), [](char c) { return IsDigit(static_cast<unsigned char>(c)); }))
    return true;
  if (speller.IgnoreWordsInUppercase() &&
      std::all_of(word.begin(), word.end(),
                  [&](char c) { return speller.IsCapital(static_cast<int16_t>(static_cast<unsigned char>(c))); }))
    return true;
  if (speller.IgnoreWordsWithNumbers() &&
      std::any_of(word.begin(), word.end(), [](char c) { return IsDigit(static_cast<unsigned char>(c)); }))
    return true;
  return speller.IsWordCorrect(word);
}

int TSpellText::FindNextError() {
  for (;;) {
    int start = 0, end = 0;
    if (!FindWord(wordStart_, start, end)) return 0;
    // The range end is the position after the range: a word starting there
    // lies outside it.
    if (start >= rangeEnd_) return 0;
    // The bounds are set before the word is judged because ReplaceCurrentWord works on them.
    wordStart_ = start;
    wordEnd_ = end;
    word_ = target_.Text().substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
    if (!PassedOver(word_)) {
      // A replacement the speller already holds is put in without asking, and the search goes on.
      const std::string replacement = speller_.GetReplacement(word_);
      if (replacement.empty()) return 1;
      ReplaceCurrentWord(replacement);
    }
    // After a replacement wordEnd_ is the end of the new text, so the search does not start inside
    // it.
    wordStart_ = wordEnd_;
    wordEnd_ = rangeEnd_;
    if (wordStart_ >= rangeEnd_) return 0;
  }
}

void TSpellText::SelectCurrentWord() { target_.Select(wordStart_, wordEnd_); }

int TSpellText::ContinueCheck() {
  wordStart_ = wordEnd_;
  wordEnd_ = rangeEnd_;
  // A word can begin inside the range and end beyond it; nothing is then left to check and the
  // answer is 0.
  return wordStart_ < wordEnd_ ? FindNextError() : 0;
}

void TSpellText::ReplaceCurrentWord(std::string_view text) {
  if (text.empty()) return;
  target_.Select(wordEnd_, wordStart_);
  target_.Replace(wordStart_, wordEnd_, text);
  const int length = static_cast<int>(text.size());
  // This needs the old wordEnd_, so it comes before the next line. Putting five letters in place
  // of the word at 4 to 7 in a range ending at 20 moves the range end to 22 and the word end to 9.
  rangeEnd_ += length - (wordEnd_ - wordStart_);
  wordEnd_ = wordStart_ + length;
}

// ---- the dialog's actions ----

void TSpellSession::FillSuggestions() {
  suggestions_.clear();
  for (int i = 0; i < kMaxSuggestions; ++i) {
    std::string suggestion = text_.SpellerCell().GetSuggestion(text_.Word(), i);
    // The first empty answer ends the list, so fewer than ten suggestions are normal.
    if (suggestion.empty()) break;
    suggestions_.push_back(std::move(suggestion));
  }
  noSuggestion_ = suggestions_.empty();
}

void TSpellSession::BuildSuggestions() {
  text_.SelectCurrentWord();
  suggestions_.clear();
  // False here means that no look-up has failed; with automatic suggestions off, the list stays
  // empty until Suggest is called.
  noSuggestion_ = false;
  if (text_.SpellerCell().Get().AlwaysSuggest()) FillSuggestions();
}

void TSpellSession::Suggest() { FillSuggestions(); }

bool TSpellSession::MoveOn() {
  // False tells the dialog that the range is finished.
  if (!text_.ContinueCheck()) return false;
  BuildSuggestions();
  return true;
}

bool TSpellSession::Ignore() { return MoveOn(); }

bool TSpellSession::IgnoreAll(std::string_view word) {
  // True without moving on keeps the dialog at the same word.
  if (word.empty()) return true;
  // The speller is told before the search continues, so that the next search already takes the
  // word into account.
  text_.SpellerCell().Get().IgnoreWord(word);
  return MoveOn();
}

bool TSpellSession::Change(std::string_view text) {
  if (text.empty()) return true;
  text_.ReplaceCurrentWord(text);
  return MoveOn();
}

bool TSpellSession::ChangeAll(std::string_view word, std::string_view replacement) {
  // Remembered before moving on, so that later occurrences can be replaced during the search.
  // Unlike Change, an empty text does not stop the move to the next word.
  if (!word.empty()) text_.SpellerCell().Get().RememberReplacement(word, replacement);
  if (!replacement.empty()) text_.ReplaceCurrentWord(replacement);
  return MoveOn();
}

bool TSpellSession::Add(std::string_view word) {
  if (word.empty()) return true;
  text_.SpellerCell().AddWord(word);
  return MoveOn();
}
