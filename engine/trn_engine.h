#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/dictionary/dictionary_entries.h"
#include "engine/replacement_list.h"
#include "foundation/format_record.h"
#include "platform/dbase/dbase.h"

class CLangArr;
class CPhraseArray;
class CPhrArr;
class SentenceAnalyser;

// The seven colours of the sentence display in the order the colour dialog
// edits them: text and background of row 0, of row 1, of the alternatives,
// then the pane's background.
struct s_ViewColors {
  std::array<uint32_t, 7> colors{};
};

// The translation options of the engine. The option word saved at
// destruction carries the bits named below.
struct EngineOptions {
  int split = 0;    // profile "SPLIT", read by the English word rules
  int hasType = 0;  // the main table has TYPE
  int hasClen = 0;  // the main table has CLEN
  int clenHidden = 0;
  int capitalsForUntranslated = 1;  // bit 0
  int viewOptionA = 0;              // bit 1 of key string 96
  int assemblyOption = 0;           // bit 0 of key string 96
  int translateOptionB = 0;         // bit 1
  int savedKeepForms = 0;           // bit 7 once saved
  int fullMorphology = 1;           // 0: the morphology loads endings only
  int translateOptionC = 1;         // bit 3
  int keepForms = 1;                // mirrored in g_bNoSynthesis
  int commaEndsSentence = 0;        // bit 4
  int layoutOption = 0;             // bit 5
  int maskCapitals = 1;             // bit 6
  int focusTarget = 0;              // profile "DOWN"
  int partTableOption = 0;
  std::string untranslatedNotContain;
  std::string untranslatedReplaceWith;
  int untranslatedMinimumChars = 2;
  int optionBit2 = 1;  // bit 2
};

// The translation context of one document: the database connection and the
// tables of the open language pair, the phrase array and target structures
// of the sentence being translated, the settings and lists read from the
// profile, the display colours and the translation options. The document
// builds it and destroys it; everything else reaches it through
// g_pTrnEngine or through the owner pointers of the phrase array and the
// target structures.
//
// All operations run on the user-interface thread. The loader lock is the
// one mutex the correction-list workers share with it.
//
// The engine never shows a window: messages go to the current notifier
// (platform/ui/notifier.h).
class CTrnEngine {
 public:
  static constexpr int kReplacementLists = 15;        // language indexes 2..16
  static constexpr int kLoadedReplacementLists = 12;  // language indexes 2..13

  CTrnEngine();
  ~CTrnEngine();
  CTrnEngine(const CTrnEngine&) = delete;
  CTrnEngine& operator=(const CTrnEngine&) = delete;

  // Messages by string number. They wait (those of the construction
  // among them) until the front, once up, calls DeliverPendingMessages;
  // from then on they are shown at once.
  void ShowMessage(int messageId);
  void DeliverPendingMessages();
  const std::vector<int>& PendingMessages() const { return pendingMessages_; }
  // The connection's error code as a message (string 15 for a file that
  // cannot be opened, 16 for others, unless a message is given); clears it.
  // 1 when there was an error.
  int CheckDbError(int message);

  // Small accessors.
  int GetMaxVariants() const;
  void SetMaxVariants(int n);
  void SetNoSynthesis(int on);
  // Replaces the word by its collation key for the engine's language index;
  // answers the key's length.
  int ToSortKey(std::string& word, int flag) const;
  int GetSplitOption() const { return options_.split; }
  int GetCurrentLanguageIndex() const;
  int GetSpellLanguageIndex() const { return GetCurrentLanguageIndex(); }
  int GetHomeLanguageIndex() const;
  char GetLanguageInitial() const;
  void GetLanguageName(std::string& name) const { name = languageName_; }
  void SetLanguageName(const std::string& name);
  void GetLanguageDataPath(std::string& path) const;
  void SetColors(const s_ViewColors& colors);
  void GetColors(s_ViewColors& colors) const;
  const std::array<uint32_t, 7>& DisplayColors() const { return displayColors_; }
  int HasClenField() const { return options_.hasClen && !options_.clenHidden ? 1 : 0; }
  void SetSpokenText(const std::string& text) { spokenText_ = text; }
  std::string GetSpokenText() const { return spokenText_; }

  // Settings and replacement lists.
  void LoadSettings();
  void SaveSettings();
  void LoadSearchOptions();
  void LoadReplacementList(int slot, CReplacement* list);
  void ReloadReplacementLists();
  void ApplyReplacements(std::string* text, CFormatArray* formats, int flags);

  // Dictionary entries of the open pair (the current record of the main
  // table).
  void ReadEntry(std::string& source, std::string& target, std::string& type, std::string& clen) {
    dictionary_.ReadEntry(source, target, type, clen);
  }
  int WriteEntry(std::string* source, std::string* target, std::string* type, std::string* clen) {
    return dictionary_.WriteEntry(source, target, type, clen);
  }
  int AppendEntry(int copy, const std::string& headword) { return dictionary_.AppendEntry(copy, headword); }
  int SwapEntries(long recordA, long recordB) { return dictionary_.SwapEntries(recordA, recordB); }
  void ReadPartHeaderCounter(long& counter) { dictionary_.ReadPartHeaderCounter(counter); }
  int WritePartHeader(const std::string& text) { return dictionary_.WritePartHeader(text); }
  DictionaryEntries& Dictionary() { return dictionary_; }

  // Frees and loads the morphology of the current language again.
  void LoadMorphology();

  // State read by the document and the dictionary window.
  CODE4& Connection() { return connection_; }
  int GetDirection() const { return direction_; }
  int GetDirectionPreference() const { return directionPreference_; }
  int GetLanguageIndex() const { return languageIndex_; }
  int GetLanguageIndexInList() const { return languageIndexInList_; }
  EngineOptions& Options() { return options_; }
  const EngineOptions& Options() const { return options_; }
  const CReplacement& ReplacementList(int languageIndex) const { return replacements_[languageIndex - 2]; }
  CLangArr* PairList() { return pairList_.get(); }
  CLangArr* LanguageList() { return languageList_.get(); }
  int SearchOn() const { return searchOn_; }
  int SearchCount() const { return searchCount_; }
  int SavedSearchOn() const { return savedSearchOn_; }
  int SavedSearchCount() const { return savedSearchCount_; }
  void SetHasLoup(int hasLoup) { hasLoup_ = hasLoup; }
  std::mutex& LoaderLock() { return loaderLock_; }
  // 1 when "TRNLAN" is "off" (in any case); nothing in the program reads it.
  int TrnLanOff() const { return trnLanOff_; }
  SentenceAnalyser& Analyser() { return *analyser_; }
  CPhraseArray* PhraseArray() { return phraseArray_.get(); }
  CPhrArr* TargetStructures() { return targetStructures_.get(); }
  CFormatArray& SourceFormats() { return sourceFormats_; }
  CFormatArray& TargetFormats() { return targetFormats_; }
  short& TextEntryFlags() { return textEntryFlags_; }
  short& TranslationKind() { return translationKind_; }
  std::string& ExtraText() { return extraText_; }
  int WordNotFound() const { return wordNotFound_; }
  int SpellDic() const { return spellDic_; }
  int Speaker() const { return speaker_; }
  int& Tts() { return tts_; }
  int& Mixed() { return mixed_; }
  int& Born() { return born_; }
  int& Synt() { return synt_; }
  int WordFlag() const { return wordFlag_; }
  // The option word saved at destruction.
  int OptionWord() const;

 private:
  void AddListEntry(CLangArr& list, const std::string& text);
  void SaveOptions();
  void SaveDataPaths();

  bool holdMessages_ = true;
  std::vector<int> pendingMessages_;
  int trnLanOff_ = 0;

  int replacementsOn_ = 1;
  int mixed_ = 0;
  int born_ = 0;
  int synt_ = 0;
  std::string spokenText_;
  std::string pairInitials_;
  int directionPreference_ = 0;
  int lastPairIndex_ = 0;
  int languageIndexInList_ = -1;
  std::unique_ptr<CLangArr> pairList_;
  std::unique_ptr<CLangArr> languageList_;
  std::string dictionaryPath_;
  int direction_ = 0;
  int forwardIndexOpen_ = 0;
  int reverseIndexOpen_ = 0;
  int hasLoup_ = 0;
  int searchPosition_ = 0;
  int searchOn_ = 1;
  int searchCount_ = 20;
  int savedSearchOn_ = 1;
  int savedSearchCount_ = 20;
  std::string lastLanguage_;
  std::string lastDictionary_;
  int lastDirection_ = 0;
  std::string lastSubjectCodes_;
  int partTableOpen_ = 0;
  std::unique_ptr<SentenceAnalyser> analyser_;
  int analyserCreated_ = 0;
  std::string extraText_;
  int languageIndex_ = 2;
  CFormatArray sourceFormats_;
  CFormatArray targetFormats_;
  short textEntryFlags_ = 0;
  std::array<char, 239> partTableHeader_{};
  std::string languageName_;
  int wordFlag_ = 0;
  std::unique_ptr<CPhraseArray> phraseArray_;
  std::unique_ptr<CPhrArr> targetStructures_;
  std::array<int, 15> lastDeleted_;
  int wordNotFound_ = 0;
  int spellDic_ = 0;
  CODE4 connection_;
  DictionaryEntries dictionary_;
  std::string notesWord_;
  std::string notesText_;
  int notesResult_ = 0;
  int speaker_ = 0;
  int tts_ = 0;
  std::string subjectCodes_;
  std::array<uint32_t, 7> displayColors_{};
  EngineOptions options_;
  std::array<CReplacement, kReplacementLists> replacements_;
  short translationKind_ = 0;
  std::mutex loaderLock_;
};

// The engine of the open document; null when there is none.
extern CTrnEngine* g_pTrnEngine;
// Alternatives shown per token, plus one.
extern int g_nMaxVariants;

// The connection's error code as a message on any connection (see
// CTrnEngine::CheckDbError).
int CheckCodeBaseError(CODE4* code, int message);
