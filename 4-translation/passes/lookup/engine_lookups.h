#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "4-translation/engine/dictionary/entry_lookup.h"

class CTrnEngine;
class UnitStartSet;

// What the word passes ask of the engine that owns the phrase array: the
// main-dictionary look-ups, the number, ending and names lists, the
// inflected-forms table and the untranslated-word options. The engine
// registers its services when a pair is open; the passes only call them.
class WordServices {
 public:
  virtual ~WordServices() = default;

  // The first entry at or after the word (entries whose TYPE holds '/' are
  // passed over); the headword found need not equal the word. Score and
  // record start at 0; empty TYPE and CLEN come back as one blank. Every
  // field of out is set: nothing it held before survives.
  virtual void LookupFirstEntry(const std::string& word, s_EntryLookup& out) = 0;
  // The next candidate after the entry last read; the score is added to,
  // not reset. An empty source ends the walk.
  virtual void LookupNextEntry(s_EntryLookup& out) = 0;
  // False only when no multi-word headword can equal the text or begin
  // with it, however the look-ups compare them (only its first two words
  // count); true when that is not known.
  virtual bool MayStartMultiWordEntry(std::string_view /*text*/) { return true; }
  // False only where no headword begins with the text, a first word and at
  // most four bytes of the next ("set u"); true when that is not known.
  virtual bool MayBeginMultiWordEntry(std::string_view /*text*/) { return true; }
  // The set both answer from, for a pass that hashes its texts itself
  // (UnitStartHash) and asks it many times over: null when the two above
  // are to be asked. It holds while no table is written or opened.
  virtual const UnitStartSet* UnitStartsInUse() { return nullptr; }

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
  // Reads the entry of a record again: a main-dictionary record, or -154
  // for the names table, found by the word given in out.source; 1 when read.
  virtual int ReadTranslationEntry(int /*record*/, s_EntryLookup& /*out*/) { return 0; }

  // The code letters of the chosen subject areas.
  virtual const std::string& SubjectCodes() = 0;
  virtual int ShouldReplaceUntranslated(std::string_view word) = 0;
  virtual int GetUntranslatedUpper() = 0;
  virtual int GetCapitalsOption() = 0;
  // UNTRANSLATED REPLACE WITH; its first character masks untranslated words.
  virtual const std::string& UntranslatedReplaceWith() = 0;

  // Services of the rule passes. Without a pair (or in a fixture that does
  // not give them) each answers "nothing found".
  // Every F-list entry keyed by the selector and the word (lower-cased):
  // its collocate and its translation, appended in entry order; 1 when found.
  virtual int LookupFList(std::string_view /*selector*/, std::string_view /*word*/,
                          std::vector<std::string>& /*collocates*/, std::vector<std::string>& /*translations*/) {
    return 0;
  }
  // Phrase dictionary 0 or 1: 0 not loaded, 1 a table, 2 a text file.
  virtual int GetPhraseDictSource(int /*which*/) { return 0; }
  // The replacement of a run of target words; place 0 the sentence start, 1
  // its end, 2 inside. 1 when found.
  virtual int LookupPhraseDict(std::string_view /*text*/, std::string& /*out*/, int /*place*/, int /*which*/) {
    return 0;
  }
  // False only when no run of words that begins with the text can be found
  // in phrase dictionary 0 or 1.
  virtual bool PhraseDictMayBegin(std::string_view /*text*/, int /*which*/) { return true; }
  // The user's option to split unknown English words into two known ones.
  virtual int GetSplitOption() { return 0; }
  // One word of a translation: the longest leading part that is a key of the
  // PJS list replaced by its text (words ending in 'n' only); 1 when replaced.
  virtual int ReplacePjsPrefix(std::string& /*word*/) { return 0; }
  // 1 when the outside English dependency parser is loaded.
  virtual int HasDependencyParser() { return 0; }
  // How often the two texts occur together: above 0 a count, -154 when they
  // hold too many words, any other value not a known pair.
  virtual int GetPairFrequency(const std::string& /*first*/, const std::string& /*second*/) { return -1; }
};

// The services of an engine: those registered for it, else the engine's own
// dictionary, lists and options (made on first use and kept for the
// process); null only for a null engine without registered services.
// Registration and use happen on the user-interface thread; registered
// services are not owned. An engine's entry goes with the engine (its
// destructor sets null), so services never outlive the engine they serve.
WordServices* GetWordServices(CTrnEngine* engine);
void SetWordServices(const CTrnEngine* engine, WordServices* services);
