#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "2-foundation/format_record.h"
#include "3-services/parser/dependency_parser.h"
#include "4-translation/engine/corrections/cor_grm.h"
#include "4-translation/engine/corrections/correct.h"
#include "4-translation/engine/corrections/correct_tw.h"
#include "4-translation/engine/corrections/correction_context.h"
#include "4-translation/engine/dictionary/dictionary_cursor.h"
#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "4-translation/engine/dictionary/entry_lookup.h"
#include "4-translation/engine/dictionary/lookup_memo.h"
#include "4-translation/engine/dictionary/unit_start_set.h"
#include "4-translation/engine/lookup_sources.h"
#include "4-translation/engine/more_wrd.h"
#include "4-translation/engine/replacement_list.h"
#include "4-translation/engine/search_buffer.h"
#include "4-translation/engine/sentence.h"

class CLangArr;
class InfoWindow;
class CPhraseArray;
class CPhrArr;
class SentenceAnalyser;
class Painter;
class TextMeasurer;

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
// (1-platform/ui/notifier.h).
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
  // The SPELLDIC option: new dictionary entries are spell-checked.
  void SetSpellDic(int on) { spellDic_ = on != 0 ? 1 : 0; }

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
  // The code pages of the open pair's source and target text: the foreign
  // language's ("CP1251" for Russian) and Czech or Slovak's ("CP1250"),
  // as the direction orders them.
  const char* GetSourceCodePage() const;
  const char* GetTargetCodePage() const;
  int GetDirectionPreference() const { return directionPreference_; }
  // The direction the user picked; the next OpenDictionarySet tries it.
  void SetDirectionPreference(int direction) { directionPreference_ = direction != 0 ? 1 : 0; }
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
  // The main dictionary keeps capitalisation codes (field LOUP).
  int HasLoupField() const { return hasLoup_; }
  std::mutex& LoaderLock() { return loaderLock_; }
  // 1 when "TRNLAN" is "off" (in any case); nothing in the program reads it.
  int TrnLanOff() const { return trnLanOff_; }
  SentenceAnalyser& Analyser() { return *analyser_; }
  // Replaces the analyser (a back end linked into the program, or a test's
  // own); a new analyser may be created again.
  void SetAnalyser(std::unique_ptr<SentenceAnalyser> analyser);
  // 1 once the analysis pass tried to create the analyser.
  int& AnalyserCreationTried() { return analyserCreated_; }
  // Shows the text in the information window, in place of the text before,
  // when the "TOOLS" key "INFO" asks for the analysis display (57 to 59)
  // and no whole-text translation runs ("AUTO"); else nothing.
  void ShowInfo(const std::string& text, int mode);
  const std::string& InfoText() const { return infoText_; }
  // The window that shows the text (null: none); not owned.
  void SetInfoWindow(InfoWindow* window) { infoWindow_ = window; }
  CPhraseArray* PhraseArray() { return phraseArray_.get(); }
  CPhrArr* TargetStructures() { return targetStructures_.get(); }
  CFormatArray& SourceFormats() { return sourceFormats_; }
  CFormatArray& TargetFormats() { return targetFormats_; }
  short& TextEntryFlags() { return textEntryFlags_; }
  short& TranslationKind() { return translationKind_; }
  std::string& ExtraText() { return extraText_; }
  // The WORDNOTFOUND option: the dictionary window offers its word-not-found
  // dialog.
  int WordNotFound() const { return wordNotFound_; }
  void SetWordNotFound(int on) { wordNotFound_ = on != 0 ? 1 : 0; }
  int SpellDic() const { return spellDic_; }
  // The record the dictionary window deleted last in each language (index
  // 0..14); -1 when none. Outside 0..14 nothing is kept.
  int GetLastDeleted(int languageIndex) const {
    return languageIndex >= 0 && languageIndex < 15 ? lastDeleted_[static_cast<size_t>(languageIndex)] : -1;
  }
  void SetLastDeleted(int languageIndex, int record) {
    if (languageIndex >= 0 && languageIndex < 15) lastDeleted_[static_cast<size_t>(languageIndex)] = record;
  }
  int Speaker() const { return speaker_; }
  void SetSpeaker(int speaker) { speaker_ = speaker; }
  int& Tts() { return tts_; }
  int& Mixed() { return mixed_; }
  int& Born() { return born_; }
  int& Synt() { return synt_; }
  int Tts() const { return tts_; }
  int Mixed() const { return mixed_; }
  int Born() const { return born_; }
  int Synt() const { return synt_; }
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
  std::string infoText_;
  InfoWindow* infoWindow_ = nullptr;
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

  // The dictionary cursor, searches and scans: the cursor works on the
  // tables of dictionary_ with the engine's state copied in by Cursor().
 public:
  DictionaryCursor& Cursor();
  int GetRecNo() { return Cursor().GetRecNo(); }
  void GoRecord(int n) { Cursor().GoRecord(n); }
  double GetPosition() { return Cursor().GetPosition(); }
  int SkipRecords(int n) { return Cursor().SkipRecords(n); }
  int SkipEntries(int n) { return Cursor().SkipEntries(n); }
  int GoTop() { return Cursor().GoTop(); }
  int GoBottom() { return Cursor().GoBottom(); }
  int DeleteEntry() { return Cursor().DeleteEntry(); }
  int RecallRecord(int record) { return Cursor().RecallRecord(record); }
  void AddToDeleteCounter(int n) { Cursor().AddToDeleteCounter(n); }
  void SelectIndexTag(int flag) { Cursor().SelectIndexTag(flag); }
  int SetSequentialRead(int on, int unused = 0) { return Cursor().SetSequentialRead(on, unused); }
  int GetSequentialReadCount() { return Cursor().GetSequentialReadCount(); }
  int PollEscape() { return Cursor().PollEscape(); }
  int IsReadOnly() { return Cursor().IsReadOnly(); }
  int IsPartTableOpen() { return Cursor().IsPartTableOpen(); }
  int IsDictionaryOpen() { return Cursor().IsDictionaryOpen(); }
  int BuildGroup() { return Cursor().BuildGroup(); }
  int StepGroupMember(int n) { return Cursor().StepGroupMember(n); }
  int GoGroupStart() { return Cursor().GoGroupStart(); }
  int GoGroupRecord(int record) { return Cursor().GoGroupRecord(record); }
  void RenumberGroup() { Cursor().RenumberGroup(); }
  int GetUntranslatedUpper() const { return options_.capitalsForUntranslated; }
  int GetCapitalsOption() const { return options_.maskCapitals; }
  int SeekWord(std::string_view key, int acceptPrefix) { return Cursor().SeekWord(key, acceptPrefix); }
  void SeekEntry(const std::string& word) { Cursor().SeekEntry(word); }
  int NextCandidateEntry() { return Cursor().NextCandidateEntry(); }
  void FindHeadword(const std::string& word, int acceptPrefix) { Cursor().FindHeadword(word, acceptPrefix); }
  int FindWord(const std::string& word, int unused, int acceptPrefix) {
    return Cursor().FindWord(word, unused, acceptPrefix);
  }
  void FindEditorWord(const std::string& word) { Cursor().FindEditorWord(word); }
  int ScanFind(int restart, const std::string& s1, const std::string& s2, const std::string& s3,
               const std::string& s4, ProgressSink* progress) {
    return Cursor().ScanFind(restart, s1, s2, s3, s4, progress);
  }
  int ScanFindByType(int restart, const std::string& s1, const std::string& s2, const std::string& s3,
                     const std::string& s4, const std::string& typeFilter, ProgressSink* progress) {
    return Cursor().ScanFindByType(restart, s1, s2, s3, s4, typeFilter, progress);
  }

 private:
  DictionaryCursor cursor_{dictionary_};

  // ---- Look-ups of the passes, text entry, the sentence model and its
  // editing in the middle pane (pass_lookups, text_entry, sentence_editing,
  // token_access). ----
 public:
  // Where the look-ups read; the pair opening sets and clears them.
  LookupSources& Lookups() { return lookups_; }
  const LookupSources& Lookups() const { return lookups_; }
  // The main dictionary of the look-ups: the table set in Lookups(), else
  // the engine's own open dictionary; null when there is neither.
  PassLookupTable* LookupTable();

  // Entries prepared for the passes (no table: empty outputs).
  void LookupFirstEntry(const std::string& word, s_EntryLookup& entry);
  // False only when the installed dictionary's set of two-word beginnings
  // (4-translation/engine/dictionary/unit_start_set.h) rules the text out
  // as a multi-word headword's beginning; true when that is not known.
  bool MayStartMultiWordEntry(std::string_view text);
  // As MayStartMultiWordEntry for a text that ends at most
  // kUnitBeginningBytes after its first blank ("set u"): false only when no
  // headword begins with it.
  bool MayBeginMultiWordEntry(std::string_view text);
  // The set for the open pair and direction; null where it cannot serve
  // (no file, a damaged one, the user's copies, an outside table).
  const UnitStartSet* UnitStartsInUse();
  void LookupNextEntry(s_EntryLookup& entry);
  int ReadTranslationEntry(int recordToRead, s_EntryLookup& entry);

  // Text entry: one sentence through the sentence driver into the model.
  void TranslateSelection(std::string* text, CFormatArray* formats, CFormatArray* targetFormats, int flags,
                          int clear);
  void TranslateDocumentSentence(std::string* text, CFormatArray* formats, CFormatArray* targetFormats,
                                 int flags, int clear);
  void TranslateText(std::string* text, CFormatArray* formats, CFormatArray* targetFormats, int flags,
                     int clear);
  void NormalizeTypography(std::string& text) const;
  void RebaseFormatRuns(CFormatArray* formats, int flags) const;
  // Rebuilds the model for phrases first..last and assembles their source
  // sentence; -1 when there is nothing to assemble.
  short BuildSentenceModel(std::string* out, int first, int last);
  int IsSentenceEmpty() const;
  static int ShouldReplaceUntranslated(CTrnEngine* engine, const std::string& word);

  CSentence& Sentence() { return sentence_; }
  const CSentence& Sentence() const { return sentence_; }
  void GetCurrentTokenSource(std::string& out) const;
  void GetCurrentTokenTranslation(std::string& out) const;
  void SetTokenString(int token, int row, const std::string& text);

  // The middle pane.
  UiRect GetSentenceExtent() const { return sentence_.extent; }
  int GetSentenceLineHeight(TextMeasurer& measurer) const;
  void LayoutSentence(TextMeasurer& measurer, UiRect& repaint);
  void DrawSentence(Painter& painter) const;
  // The current cell's rectangle (empty when there is none); returns the row.
  int GetCurrentRowRect(UiRect& rect) const;
  int MoveSentenceCursor(int tokenMove, int rowMove);
  void ChooseCurrentRow();
  // The meanings pop-up: the dictionary's translations of the headword of a
  // token (the entry of its first variant that names a record), in the
  // dictionary's order, at most `limit`, each with its record.
  struct TokenMeaning {
    int record = 0;
    std::string translation;
  };
  std::vector<TokenMeaning> GetTokenMeanings(int token, int limit);
  // Puts the meaning of `record` in place of the token's first variant
  // (keeping its case note when the word classes agree) and regenerates the
  // sentence. False when the token, its variants or the entry are missing.
  bool ChooseTokenMeaning(int token, int record);
  void AddTranslationToToken(const std::string& text, int fixed);
  void OmitCurrentToken();
  int MovePhrase(int from, int to);
  void RebuildSentenceModel();
  void ResizeToken(int token, int rows);
  void TranslateString(std::string& text);

 private:
  // The sentence driver's result: 0 when a pass failed.
  int EnterSentence(std::string* text, CFormatArray* formats, CFormatArray* targetFormats, int flags,
                    int clear, short kind);
  void AppendPhraseTokens(int first, int last);
  PassLookupContext LookupContext();
  // What remembered look-ups hold for now.
  LookupMemo::Scope LookupScope() const;
  // Puts the cursor where the remembered look-ups stand, for anyone about
  // to use it.
  void CatchUpLookupCursor();

  LookupSources lookups_;
  std::unique_ptr<PassLookupTable> ownLookupTable_;
  // The set of two-word beginnings, read once for a table and direction.
  struct UnitStartsState {
    std::string path;
    int direction = -1;
    unsigned long changes = 0;  // d4changeCount() when last checked
    const void* table = nullptr;  // the main table then
    const unsigned char* checkedMap = nullptr;
    bool mapsKeepFold = false;
    UnitStartSet set;
  };
  UnitStartsState unitStarts_;
  // The look-ups of the sentences translated (EnterSentence), remembered.
  LookupMemo lookupMemo_;
  CSentence sentence_;

 public:
  // ---- The language pair: opening, closing, direction, correction data ----
  // Declared last, so that they close before the connection and the loader
  // lock go. A pair is open exactly when the dictionary path is not empty. Every
  // failed opening leaves nothing open. Implemented in 4-translation/engine/pair_opening.cpp.
  void OpenDictionarySet(const std::string& languageName, const std::string& dictionaryPath, int direction,
                         const std::string& subjectCodes);
  void OpenPair(const std::string& dictionaryPath, int direction);
  void CloseDictionarySet();
  // 1 when the direction changed.
  int SwitchDirection();
  void ReloadCorrections();
  int IsPairOpen() const { return dictionaryPath_.empty() ? 0 : 1; }
  const std::string& GetDictionaryPath() const { return dictionaryPath_; }
  // An installed pair opened on its shipped tables (read-only): the first
  // edit calls UseUserCopies, which copies the tables to the user's data
  // folder (4-translation/engine/user_pair_copy.h) and reopens them there,
  // writable, on the same record. 1 when the tables are now the user's; 0
  // when this is no such pair, or the copies cannot be made (said through
  // the notifier; the shipped tables stay open).
  int OnShippedTables() const { return onShippedTables_ ? 1 : 0; }
  int UseUserCopies();
  int IsForwardIndexOpen() const { return forwardIndexOpen_; }
  int IsReverseIndexOpen() const { return reverseIndexOpen_; }
  CSearchBuffer& SearchBuffer() { return searchBuffer_; }
  CMoreWrd& MoreWrd() { return moreWrd_; }
  CCorrect& GeneralCorrections() { return correct_; }
  CCorrectCZL& PhraseDictionary(int which) { return which == 0 ? phraseDict0_ : phraseDict1_; }
  CCorrectCOR& CorTable() { return cor_; }
  CCorrectNAMES& NamesTable() { return names_; }
  CCorrectTW& FrequencyTable() { return frequency_; }
  CCorGrm* MainList() { return mainList_.get(); }
  // The pronunciation line of a headword and whether a recorded sound
  // exists (4-translation/engine/word_info.h); the last answer is cached.
  void GetWordInfo(std::string headword, std::string classCode, std::string& line, int& sound);
  CCorGrm* XList() { return xList_.get(); }
  CCorGrmF* FList() { return fList_.get(); }
  CCorGrmPJS* PjsList() { return pjsList_.get(); }
  CCorGrmPJS* RuList() { return ruList_.get(); }
  CCorGrm* NumberList(int side) { return side == 0 ? numberList0_.get() : numberList1_.get(); }
  CCorGrm* EndingList(int side) { return side == 0 ? endingList0_.get() : endingList1_.get(); }
  DependencyParser* Parser() { return parser_.get(); }
  // Installs a parser as if the pair opening had loaded it (null unloads).
  void SetParser(std::unique_ptr<DependencyParser> parser);
  // Loads the parser of an open English pair, or releases it, as the
  // analysis setting ("TOOLS" / "INFO") now asks.
  void ApplyAnalysisSetting();
  // Opens the example corpus of the current language into the engine's
  // handles (the grammar window asks before its first search); 1 when ready.
  int OpenExampleTables();
  const std::string& GetSubjectCodes() const { return subjectCodes_; }
  // The entry types the look-ups prefer (the options dialog's choice).
  void SetSubjectCodes(const std::string& codes) {
    subjectCodes_ = codes;
    lastSubjectCodes_ = codes;
  }
  const std::string& GetLastDictionary() const { return lastDictionary_; }

 private:
  void CreatePairMembers();
  void DestroyPairMembers();
  void OpenCorrectionTables();
  void CloseCorrectionTables();
  void OpenCorrectionLists(bool reload);
  void StartMainList();
  void ClosePairTables();
  // The main table's files, found beside it.
  struct PairTablePaths {
    std::string table, forward, reverse, part;
  };
  PairTablePaths TablePathsOf(const std::string& tablePath);
  void SetTablesReadOnly(const PairTablePaths& paths);
  // 0 when the tables opened; else the message to show (-1: said already).
  int OpenPairTables(const PairTablePaths& paths, int direction);
  bool onShippedTables_ = false;

  CorrectionContext correctionContext_;
  CCorrect correct_;
  CCorrectCZL phraseDict0_;
  CCorrectCZL phraseDict1_;
  CCorrectCOR cor_;
  CCorrectNAMES names_;
  CCorrectTW frequency_;
  std::unique_ptr<CCorGrm> mainList_;
  std::unique_ptr<CCorGrmF> fList_;
  std::unique_ptr<CCorGrm> xList_;
  std::unique_ptr<CCorGrmPJS> pjsList_;
  std::unique_ptr<CCorGrmPJS> ruList_;
  std::unique_ptr<CCorGrm> numberList0_;
  std::unique_ptr<CCorGrm> numberList1_;
  std::unique_ptr<CCorGrm> endingList0_;
  std::unique_ptr<CCorGrm> endingList1_;
  CSearchBuffer searchBuffer_;
  CMoreWrd moreWrd_;
  std::unique_ptr<DependencyParser> parser_;
  INDEX4* forwardIndex_ = nullptr;
  INDEX4* reverseIndex_ = nullptr;
  DATA4* mainListTable_ = nullptr;
  INDEX4* mainListIndex_ = nullptr;
  DATA4* phraseDictTable_ = nullptr;
  INDEX4* phraseDictIndex_ = nullptr;
  std::array<DATA4*, 7> moreTables_{};
  std::array<INDEX4*, 6> moreIndexes_{};
  DATA4* corTable_ = nullptr;
  INDEX4* corIndex_ = nullptr;
  DATA4* namesTable_ = nullptr;
  INDEX4* namesIndex_ = nullptr;
  DATA4* frequencyTable_ = nullptr;
  INDEX4* frequencyIndex_ = nullptr;
  // ---- end of the language pair ----

  // ---- The pair's correction data for the dictionary window and the
  // passes: the main list's owner, saving the lists, word-pair frequencies.
  // Implemented in 4-translation/engine/pair_correction_data.cpp. ----
 public:
  // Hands the receiver of the main list's completion report to its loader
  // (parameter 0); an empty callback clears it, and once cleared the old one
  // is never called again. Nothing without a main list.
  void SetLoaderOwner(CCorGrm::CompletionCallback owner);
  // With a pair open, writes the main, X and F lists and number and ending
  // lists 0 and 1 back to their files (an empty list is skipped; a read-only
  // pair refuses). Answers how many lists could not be written.
  int SaveCorGrmLists();
  // How often the two words occur together (4-translation/engine/dictionary/pair_frequency.h)
  // through the pair's COR and word-frequency tables.
  int GetPairFrequency(const std::string& first, const std::string& second, std::string* outKey);

 private:
  // Points Lookups() at the open pair's table, names table and lists, or
  // clears it.
  void SetLookupSources();
  void ClearLookupSources();
};

// The engine of the open document; null when there is none.
extern CTrnEngine* g_pTrnEngine;
// Alternatives shown per token, plus one.
extern int g_nMaxVariants;

// The connection's error code as a message on any connection (see
// CTrnEngine::CheckDbError).
int CheckCodeBaseError(CODE4* code, int message);
