#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Automatic correction while typing: a list of replacements for typed
// words, the words after which a sentence does not start (abbreviations),
// and four switches, per language.

// A word and its replacement; an exception is the pair (word, "1").
struct s_WordPair {
  std::string word;
  std::string replacement;
  bool operator==(const s_WordPair&) const = default;
};
using WordPairList = std::vector<s_WordPair>;

// The correction list file (.ACR), 8-bit text in the language's code page:
//   [ReplaceWith]
//   word=replacement          one line per replacement
//                             a blank line after at least one replacement
//   [FirstLetterExceptions]
//   word=1                    one line per exception
// Lines end in CR LF. Reading trims every line; a header line (in any case)
// switches the section, the first section being the replacements; any
// other line splits at its first '=' into the two trimmed halves (no '=':
// the whole line and an empty replacement); a line with both halves empty
// is skipped.
void ParseCorrectionList(std::string_view bytes, WordPairList& replacements, WordPairList& exceptions);
std::string FormatCorrectionList(const WordPairList& replacements, const WordPairList& exceptions);
// A missing file or a read error gives two empty lists and false.
bool ReadCorrectionList(const std::filesystem::path& path, WordPairList& replacements, WordPairList& exceptions);
// Writes through a temporary file and a rename; false (and the old file
// unchanged) when it cannot be written.
bool WriteCorrectionList(const std::filesystem::path& path, const WordPairList& replacements,
                         const WordPairList& exceptions);

// The four switches of section "AutoCorrect" of a language's options file.
struct AutoCorrectSwitches {
  bool correctTwoInitCaps = true;
  bool capitalizeSentence = true;
  bool correctCapsLock = true;
  bool replaceText = true;
};

// The editor's correction of one pane: opens the lists of the pane's
// language and answers the editor's three questions. The user's files live
// in the settings folder; until the user saves a list or the options, the
// shipped ones of the data folder are read.
//
// The whole feature is switched by the profile key "Tools"/"GlobalCorrect"
// (default 0, off); it is asked at every question, so the user's four
// switches stay as they were while the feature is off.
class TAutoCorrect {
 public:
  // targetList: the pane holds Czech or Slovak text (the general list);
  // otherwise the list of the language named (a pair name, "English EN").
  void Open(int targetList, const std::string& language);
  bool IsOpen() const { return open_; }
  int TargetList() const { return targetList_; }
  const std::string& Language() const { return language_; }

  // 1 when the first letter of a sentence is to be capitalised.
  int IsCapitalizeSentenceOn() const;
  // 1 when no capital follows the word (an abbreviation of the list). Case
  // does not count, and a final '.' may be on either side or on neither.
  int IsFirstLetterException(std::string_view word) const;
  // The replacement of the word, else the word itself (also without an
  // open list or with the feature off). A word typed with a capital first
  // letter, or in capitals, matches a listed word in small letters and gets
  // its replacement in the same form.
  std::string ReplaceWord(std::string_view word) const;
  // 1 when the feature is switched off as a whole. Writes nothing.
  int ApplyGlobalCorrect() const;

  // For the options dialogs: the files, the lists and the switches as they
  // are on disk now, and saving them. Saving reopens the lists; false when a
  // file could not be written.
  const std::string& ListPath() const { return listPath_; }
  const std::string& OptionsPath() const { return optionsPath_; }
  bool LoadLists(WordPairList& replacements, WordPairList& exceptions) const;
  AutoCorrectSwitches LoadSwitches() const;
  bool SaveLists(const WordPairList& replacements, const WordPairList& exceptions);
  bool SaveSwitches(const AutoCorrectSwitches& switches);

  // The base name of a language's files ("CZEN", "ENCZ"); empty when the
  // string resource gives none.
  static std::string BaseName(int targetList, const std::string& language);

 private:
  std::string ReadablePath(const std::string& userPath, const std::string& extension) const;
  bool GlobalOn() const;

  bool open_ = false;
  int targetList_ = 0;
  std::string language_;
  int caseIndex_ = 0;  // letter table of the list's language
  std::string base_;
  std::string listPath_;     // the user's list file
  std::string optionsPath_;  // the user's options file
  AutoCorrectSwitches switches_;
  std::map<std::string, std::string, std::less<>> replacements_;
  std::vector<std::string> exceptions_;  // lowered, without a final '.'
};
