#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CTrnEngine;

// One entry as a main-dictionary look-up delivers it: the headword found,
// its translation, the score, the record number and the TYPE and CLEN texts.
struct s_EntryLookup {
  std::string source;
  std::string target;
  int score = 0;
  int record = 0;
  std::string type;
  std::string clen;
};

// What the word passes ask of the engine that owns the phrase array: the
// main-dictionary look-ups, the number, ending and names lists, the
// inflected-forms table and the untranslated-word options. The engine
// registers its services when a pair is open; the passes only call them.
class WordServices {
 public:
  virtual ~WordServices() = default;

  // The first entry at or after the word (entries whose TYPE holds '/' are
  // passed over); the headword found need not equal the word. Score and
  // record start at 0; empty TYPE and CLEN come back as one blank.
  virtual void LookupFirstEntry(const std::string& word, s_EntryLookup& out) = 0;
  // The next candidate after the entry last read; the score is added to,
  // not reset. An empty source ends the walk.
  virtual void LookupNextEntry(s_EntryLookup& out) = 0;

  // List 0 or 1; number 1 singular, 2 plural, untouched without an entry.
  virtual int LookupNumberList(int list, std::string_view word, std::string& text, int16_t& number) = 0;
  virtual int LookupEndingList(int list, std::string_view word, std::string& text) = 0;
  // NAMES table: text and grammar code ("#" in front when not empty).
  virtual int LookupName(std::string_view word, std::string& text, std::string& code) = 0;
  // Inflected-forms table; the text found goes to text.
  virtual int IsCorLoaded() = 0;
  virtual int LookupCor(std::string_view word, std::string& text) = 0;
  virtual int ReplaceRuPrefix(std::string word, std::string text) = 0;

  // The X list's text for the word; 1 when the list holds it.
  virtual int LookupXList(std::string_view /*word*/, std::string& /*text*/) { return 0; }
  // Reads the entry of a record again; 1 when it was read.
  virtual int ReadTranslationEntry(int /*record*/, s_EntryLookup& /*out*/) { return 0; }

  // The code letters of the chosen subject areas.
  virtual const std::string& SubjectCodes() = 0;
  virtual int ShouldReplaceUntranslated(std::string_view word) = 0;
  virtual int GetUntranslatedUpper() = 0;
  virtual int GetCapitalsOption() = 0;
  // UNTRANSLATED REPLACE WITH; its first character masks untranslated words.
  virtual const std::string& UntranslatedReplaceWith() = 0;
};

// The services of an engine: those registered for it, else the engine's own
// dictionary, lists and options (made on first use and kept for the
// process); null only for a null engine without registered services.
// Registration and use happen on the user-interface thread; registered
// services are not owned.
WordServices* GetWordServices(CTrnEngine* engine);
void SetWordServices(const CTrnEngine* engine, WordServices* services);
