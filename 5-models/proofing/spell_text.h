#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "3-services/spelling/speller.h"

// The text a spelling check runs over: an editor pane of the front, a plain
// edit field, or a string in a test. Positions are byte offsets of Text();
// Text() is read again after every Replace.
class SpellTarget {
 public:
  virtual ~SpellTarget() = default;
  virtual std::string Text() = 0;
  // Shows the word being asked about.
  virtual void Select(int start, int end) = 0;
  // Replaces start..end (end exclusive) by the text, without undo.
  virtual void Replace(int start, int end, std::string_view text) = 0;
};

// A spelling target over a string of its own.
class StringSpellTarget : public SpellTarget {
 public:
  explicit StringSpellTarget(std::string text) : text_(std::move(text)) {}
  std::string Text() override { return text_; }
  void Select(int start, int end) override {
    selStart = start;
    selEnd = end;
  }
  void Replace(int start, int end, std::string_view text) override;
  const std::string& Value() const { return text_; }

  int selStart = 0, selEnd = 0;

 private:
  std::string text_;
};

// The cell that holds the speller of a document or a dictionary field. The
// document makes a fresh one after every check, so that ignored words and
// change-all pairs last for one check.
class TSpeller {
 public:
  TSpeller() : speller_(std::make_unique<Speller>()) {}
  Speller& Get() { return *speller_; }
  // Opens the dictionaries of a language: the home language's (homeLanguage
  // set: Czech or Slovak text) or that of language index. The main
  // dictionary is named in the program's data folder, the user's list lives
  // in the settings folder. The profile's three options ("Tools") are then
  // handed to the speller. On failure message 69 names the main dictionary.
  bool OpenLanguage(bool homeLanguage, int languageIndex);
  // The paths OpenLanguage uses; both empty when the name gives nothing.
  static void DictionaryPaths(bool homeLanguage, int languageIndex, std::string& mainPath, std::string& userPath);
  std::string GetReplacement(std::string_view word) const { return speller_->GetReplacement(word); }
  std::string GetSuggestion(std::string_view word, int index) { return speller_->GetSuggestion(word, index); }
  // Adds the word to the user's list; a failed write is reported (string
  // 2027 with the list's path).
  void AddWord(std::string_view word);

 private:
  std::unique_ptr<Speller> speller_;
  std::string userPath_;
};

// What a check asks of the user about one unknown word: the front shows its
// spelling dialog, tests answer from a script. Run returns true when the
// dialog ended with OK (the check went to its end), false on cancel; it
// drives the session it is given.
class TSpellSession;
class SpellDialogService {
 public:
  virtual ~SpellDialogService() = default;
  virtual bool Run(TSpellSession& session) = 0;
};

// Steps through the unknown words of a range of the target.
class TSpellText {
 public:
  TSpellText(SpellTarget& target, TSpeller& speller) : target_(target), speller_(speller) {}

  int languageIndex = 0;  // chooses the dialog's fonts

  // Checks positions a..b (either order). 1 when the range was checked to
  // its end, 0 when the user cancelled. Without a dialog service every
  // unknown word is passed over.
  int CheckRange(int a, int b, SpellDialogService* dialog);
  // Finds the next unknown word from the word start; 1 with the word
  // current, 0 when the range holds no more.
  int FindNextError();
  // Finds the word at or after pos; 1 with its start and end (exclusive).
  int FindWord(int pos, int& start, int& end);
  void SelectCurrentWord();
  int ContinueCheck();
  void ReplaceCurrentWord(std::string_view text);

  int RangeStart() const { return rangeStart_; }
  int RangeEnd() const { return rangeEnd_; }
  int WordStart() const { return wordStart_; }
  int WordEnd() const { return wordEnd_; }
  const std::string& Word() const { return word_; }
  TSpeller& SpellerCell() { return speller_; }

 private:
  bool IsWordChar(unsigned char ch) const;
  bool PassedOver(const std::string& word);

  SpellTarget& target_;
  TSpeller& speller_;
  int rangeStart_ = 0, rangeEnd_ = 0;
  int wordStart_ = 0, wordEnd_ = 0;
  std::string word_;
};

// The spelling dialog's work without its window: the current word, its
// suggestions and the actions of the dialog's buttons. Each action that
// moves on returns false when the check has no more unknown words (the
// dialog then ends with OK).
class TSpellSession {
 public:
  explicit TSpellSession(TSpellText& text) : text_(text) { BuildSuggestions(); }

  const std::string& Word() const { return text_.Word(); }
  // The scanner: its speller, its language (the dialog's fonts).
  TSpellText& Text() { return text_; }
  // Up to 10 suggestions; empty when the AlwaysSuggest option is off.
  const std::vector<std::string>& Suggestions() const { return suggestions_; }
  // Suggestions were asked for and none was found (the dialog then shows
  // string 2030 in the home font).
  bool NoSuggestion() const { return noSuggestion_; }

  bool Ignore();
  bool IgnoreAll(std::string_view word);
  bool Change(std::string_view text);
  bool ChangeAll(std::string_view word, std::string_view replacement);
  bool Add(std::string_view word);
  // Refills the suggestions for the current word (the Suggest button).
  void Suggest();

 private:
  bool MoveOn();
  void BuildSuggestions();
  void FillSuggestions();

  TSpellText& text_;
  std::vector<std::string> suggestions_;
  bool noSuggestion_ = false;
};
