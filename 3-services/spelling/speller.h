#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The spelling library: one speller instance checks the words of one
// language against a main dictionary (Hunspell's, from the system's
// dictionary folder) and a user dictionary (a word list of ours).
//
// Words, paths and answers are 8-bit text in the language's code page
// (1250 for Czech, Slovak, English and German, 1251 for Russian, 1252 for
// French, Spanish and Italian); they are converted for Hunspell inside.
// A character is passed as a signed 16-bit code (a byte of that code page).
//
// The main dictionary path names the language by its file name: the first
// two letters of the name are the program's language code ("CZEN.DIC" and
// "CZ" Czech, "SKCZ.DIC" Slovak, "ENCZ.DIC" English, "GRCZ.DIC" German,
// "RUCZ.DIC" Russian, "FRCZ.DIC" French, "SPCZ.DIC" Spanish, "ITCZ.DIC"
// Italian). When a Hunspell pair (.aff and .dic) of the path's own base name
// lies beside the path, that pair serves instead. The user dictionary is a
// text file of one word a line in the language's code page; it may be
// missing (no words yet) and is created by the first added word.
//
// Ignored words and change-all pairs live as long as the instance; added
// words go to the user dictionary at once. The options start on.
class Speller {
 public:
  Speller();
  ~Speller();
  Speller(const Speller&) = delete;
  Speller& operator=(const Speller&) = delete;

  // Opens both dictionaries; false when either cannot be opened (the main
  // one is unknown or unreadable, the user one exists but cannot be read,
  // or its path is empty). A previous opening is closed first.
  bool Open(const std::string& mainPath, const std::string& userPath);
  // Closes the dictionaries; the lists of this instance are kept.
  void Close();
  bool IsOpen() const;
  // The code page of the open language ("CP1250" when none is open).
  const char* CodePage() const;

  // True when the word is correct, ignored, or added.
  bool IsWordCorrect(std::string_view word);
  // Remembers a change-all pair for the rest of the instance's life.
  void RememberReplacement(std::string_view word, std::string_view replacement);
  // The remembered replacement of the word; empty when none.
  std::string GetReplacement(std::string_view word) const;
  // Ignores the word from now on.
  void IgnoreWord(std::string_view word);
  // Suggestion number index (from 0) for the word; empty when there is none
  // at that index. The list of a word is computed once and kept.
  std::string GetSuggestion(std::string_view word, int index);
  // Adds the word to the user dictionary and writes the file through a
  // temporary file; false when the file could not be written (the word
  // still counts as correct in this instance).
  bool AddWord(std::string_view word);

  // Character classes of the open language (Czech when none is open).
  bool IsWordChar(int16_t ch) const;
  bool IsCapital(int16_t ch) const;

  bool AlwaysSuggest() const { return alwaysSuggest_; }
  void SetAlwaysSuggest(bool on) { alwaysSuggest_ = on; }
  bool IgnoreWordsInUppercase() const { return ignoreUppercase_; }
  void SetIgnoreWordsInUppercase(bool on) { ignoreUppercase_ = on; }
  bool IgnoreWordsWithNumbers() const { return ignoreNumbers_; }
  void SetIgnoreWordsWithNumbers(bool on) { ignoreNumbers_ = on; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool alwaysSuggest_ = true;
  bool ignoreUppercase_ = true;
  bool ignoreNumbers_ = true;
};

// Where the Hunspell dictionaries are looked for: $TRN_HUNSPELL_DIR when
// set, else the system's folder.
std::string GetHunspellFolder();
