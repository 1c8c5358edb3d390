#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "5-models/html/html_charset.h"
#include "5-models/html/translation_input.h"

class CTrnEngine;
class ProgressSink;

// Translation of whole files from disk to disk: a plain text file, or an
// HTML page whose markup stays as it is and whose readable text is replaced
// by its translation. Esc (through the event pump) and the progress sink's
// cancel stop the work after the current sentence.

// What the file translation needs of the engine; the engine adapter below
// serves the program, tests give their own.
class TextTranslator {
 public:
  virtual ~TextTranslator() = default;
  virtual bool IsDictionaryOpen() = 0;
  // 0: into Czech or Slovak.
  virtual int Direction() = 0;
  virtual int LanguageIndex() = 0;
  // Translates one sentence in place (8-bit, the engine's code page).
  virtual void TranslateString(std::string& text) = 0;
  // Empties the sentence shown in the middle pane.
  virtual void ClearSentence() {}
  // Text about to be translated (8-bit, the engine's code page): the
  // translator may prepare its sentences ahead, on other threads. What it
  // translates does not change.
  virtual void TextAhead(std::string_view text) { (void)text; }
};

class EngineTextTranslator : public TextTranslator {
 public:
  explicit EngineTextTranslator(CTrnEngine& engine) : engine_(engine) {}
  bool IsDictionaryOpen() override;
  int Direction() override;
  int LanguageIndex() override;
  void TranslateString(std::string& text) override;
  void ClearSentence() override;
  void TextAhead(std::string_view text) override;

 private:
  CTrnEngine& engine_;
};

// How translated sentences are written: 1 as the engine gives them (code
// page 1250), 2 in code page 852, 3 as sort keys. Copied bytes are written
// as read.
inline constexpr int kOutputAsIs = 1;
inline constexpr int kOutputCp852 = 2;
inline constexpr int kOutputSortKey = 3;

// Both routines: 1 when the whole input was processed, 0 on an error (with
// a message and the system's reason: 200 the input cannot be read, 201 the
// output cannot be created or written, also when it is the input itself or
// a read-only file), on Esc and on cancel. Both read the input in blocks
// and write as they go, so a file of any size takes little memory; the
// output goes to a temporary file beside it (1-platform/files/replace_file.h),
// put in place at the end (nothing after Esc, cancel or a failed read or
// write: an older file of that name stays as it was); the input is never
// touched.
// Without a translator, or without an open dictionary, the file is copied.
// Input in UTF-8 or another charset named by a byte-order mark or (HTML) by
// its charset declaration is converted to the engine's code page first
// (5-models/html/translation_input.h); an HTML page then declares the
// charset of its output. Translated text is written into a page as text
// (5-models/html/html_escape.h): a reference the scanner decoded never
// becomes markup.
int TranslateTextFile(const std::string& inputPath, const std::string& outputPath, int outputMode,
                      TextTranslator* translator, ProgressSink* progress);
int TranslateHtmlFile(const std::string& inputPath, const std::string& outputPath, int outputMode,
                      TextTranslator* translator, ProgressSink* progress);

// The charsets of a file translation, for a caller that names them: the
// input's (empty: found from the file as above), the engine's code pages,
// and the output's (empty: the input's when it is Unicode or named, with
// its byte-order mark when it had one, else the target's code page). A
// page declares the charset it is written in. After the run `written`
// holds that charset and `lost` the characters it lacked.
struct FileCharsets {
  std::string input;
  std::string sourcePage = "CP1250";
  std::string targetPage = "CP1250";
  std::string output;
  InputNoticeSink notices;
  std::string written;
  std::uint64_t lost = 0;
};
int TranslateTextFile(const std::string& inputPath, const std::string& outputPath, int outputMode,
                      TextTranslator* translator, ProgressSink* progress, FileCharsets& charsets);
int TranslateHtmlFile(const std::string& inputPath, const std::string& outputPath, int outputMode,
                      TextTranslator* translator, ProgressSink* progress, FileCharsets& charsets);

// Translates a text of several sentences piece by piece (up to and
// including each of ". ! ? : ;"); the text itself when that gives nothing.
void TranslateTextPiece(const std::string& text, std::string* result, int plain, TextTranslator* translator);
