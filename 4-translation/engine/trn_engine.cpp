/*
 * Sets the engine up, takes it down and keeps its settings in the profile between runs. The
 * constructor reads the settings first, because the language name found there decides the
 * morphology option, the replacement list in use and the dictionary set to open; the destructor
 * writes them back while the lists they come from still exist. The engine's own messages pass
 * through one member that can hold them until they are delivered. The remaining members answer
 * questions about the current language and prepare text for the passes.
 */
#include "4-translation/engine/trn_engine.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "4-translation/engine/analysis_setting.h"
#include "4-translation/engine/engine_profile.h"
#include "2-foundation/dyn_prom.h"
#include "2-foundation/letters.h"
#include "2-foundation/messages.h"
#include "2-foundation/morphology.h"
#include "2-foundation/pair_target.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/sort_keys.h"
#include "2-foundation/string_table.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/engine_access.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_sentence.h"
#include "3-services/parser/sentence_analyser.h"
#include "1-platform/ui/info_window.h"

CTrnEngine* g_pTrnEngine = nullptr;
// Rows per token with the source row counted in: 4 means the source and up to three translations.
int g_nMaxVariants = 4;

namespace {

// String resources of the settings.
constexpr int kStrSectionLanguages = 10;
constexpr int kStrKeyPair = 11;
constexpr int kStrKeyLanguage = 13;
constexpr int kStrMsgOpenError = 15;
constexpr int kStrMsgDbError = 16;
constexpr int kStrKeyOptionWord = 28;
constexpr int kStrHomeLanguage = 29;
constexpr int kStrKeyDirection = 30;
constexpr int kStrSectionOptions = 32;
constexpr int kStrKeyViewOptions = 96;
constexpr int kStrMsgMorphologyFailed = 110;
constexpr int kStrMorphologyFiles = 2400;  // common file; + language index: the language's
constexpr int kStrPairNames = 2000;        // 2000..2014
constexpr int kPairNameCount = 15;
constexpr int kStrDataFileNames = 2101;  // 2101..2115

// A list record: running number, a short set to 1, the text (at most 29
// characters, zero-terminated).
constexpr uint32_t kListRecordSize = 36;
// The number takes bytes 0 to 3 and the short bytes 4 and 5. Text of 29 characters then ends at
// byte 34, which leaves byte 35 of the 36 for the closing zero.
constexpr std::size_t kListTextOffset = 6;
constexpr std::size_t kListTextLength = 29;

std::string Str(int id) { return LoadResourceString(id); }

// True when the pair name's data file exists; its path in path.
bool FindDataFile(const std::string& pairName, std::string& path) {
  path.clear();
  if (FindLanguageData(pairName, path) != 0 && !path.empty()) return true;
  // Cleared again so that a failed search leaves no path behind; GetLanguageDataPath ignores the
  // result and relies on this.
  path.clear();
  return false;
}

bool IsPairName(const std::string& name) {
  // An empty name must not match an empty resource string, and GetLanguageInitial reads the first
  // character of any name accepted here.
  if (name.empty()) return false;
  for (int id = kStrPairNames; id < kStrPairNames + kPairNameCount; ++id) {
    std::string pair;
    if (Strings().Lookup(id, pair) && pair == name) return true;
  }
  return false;
}

// Only text is folded, and only A to Z, so word has to be given in lower case.
bool EqualsNoCase(const char* text, std::string_view word) {
  if (std::strlen(text) != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    if (c != static_cast<unsigned char>(word[i])) return false;
  }
  return true;
}

}  // namespace

CTrnEngine::CTrnEngine() {
  code4initLow(&connection_);
  lastDeleted_.fill(-1);
  analyser_ = MakeSentenceAnalyser();
  phraseArray_ = std::make_unique<CPhraseArray>(this);
  targetStructures_ = std::make_unique<CPhrArr>(this);

  CreatePairMembers();
  pairList_ = CLangArr::Create(kListRecordSize, 1, nullptr);
  languageList_ = CLangArr::Create(kListRecordSize, 1, nullptr);
  // The two lists have to exist by now, since LoadSettings skips a list that is null. It also
  // settles languageName_, from which the data path, the language index and the dictionary set
  // below are taken.
  LoadSettings();
  hasLoup_ = 0;
  g_pTrnEngine = this;

  connection_.lockAttempts = 5;
  const char* trnLan = std::getenv("TRNLAN");
  trnLanOff_ = trnLan != nullptr && EqualsNoCase(trnLan, "off") ? 1 : 0;

  options_ = EngineOptions{};
  std::string dataPath;
  GetLanguageDataPath(dataPath);
  // Has to follow the reset of options_, which would otherwise put the default back.
  if (GetCurrentLanguageIndex() >= 8) options_.fullMorphology = 0;

  for (int slot = 0; slot < kLoadedReplacementLists; ++slot) LoadReplacementList(slot, &replacements_[slot]);

  dictionary_.code = &connection_;
  // Going through the member ShowMessage lets dictionary errors be held back like the engine's
  // other messages.
  dictionary_.report = [this](int id) { ShowMessage(id); };

  languageIndex_ = GetCurrentLanguageIndex();
  OpenDictionarySet(languageName_, dataPath, directionPreference_, {});
}

CTrnEngine::~CTrnEngine() {
  for (int slot = 0; slot < kLoadedReplacementLists; ++slot) replacements_[slot].clear();
  if (phraseArray_) phraseArray_->DeleteAll();
  phraseArray_.reset();
  targetStructures_.reset();
  // Must come before pairList_ is released: the saved pair initials are rebuilt from its entries,
  // and without the list an empty string would be written over them.
  SaveSettings();
  pairList_.reset();
  languageList_.reset();
  DestroyPairMembers();
  SaveOptions();
  SaveDataPaths();
  if (infoWindow_ != nullptr) infoWindow_->Close();
  // Nothing may reach the engine once its document is gone: neither the
  // global pointer nor the word services the passes hold for it (a new
  // engine made at the same address would find them).
  SetWordServices(this, nullptr);
  // Another engine may have taken over the global pointer since; then it is left alone.
  if (g_pTrnEngine == this) g_pTrnEngine = nullptr;
}

void CTrnEngine::ShowMessage(int messageId) {
  if (holdMessages_) {
    pendingMessages_.push_back(messageId);
    return;
  }
  ShowResourceMessage(messageId);
}

// The hold is lifted and the list swapped out before anything is shown. A message raised meanwhile
// is therefore shown at once and does not alter the vector being walked.
void CTrnEngine::DeliverPendingMessages() {
  holdMessages_ = false;
  std::vector<int> pending;
  pending.swap(pendingMessages_);
  for (int id : pending) ShowResourceMessage(id);
}

// Only a negative errorCode is a failure; zero or a positive code gives 0. A message other than 0
// takes precedence over the choice between the open error and the general database error. The code
// is reset on both paths, so a later check does not report the same failure again.
int CheckCodeBaseError(CODE4* code, int message) {
  if (code->errorCode >= 0) {
    code->errorCode = 0;
    return 0;
  }
  int id = message != 0 ? message : code->errorCode == e4open ? kStrMsgOpenError : kStrMsgDbError;
  code->errorCode = 0;
  ShowResourceMessage(id);
  return 1;
}

// The same test on the engine's own connection, except that the message goes through the member
// ShowMessage and can be held back.
int CTrnEngine::CheckDbError(int message) {
  if (connection_.errorCode >= 0) {
    connection_.errorCode = 0;
    return 0;
  }
  int id = message != 0 ? message : connection_.errorCode == e4open ? kStrMsgOpenError : kStrMsgDbError;
  connection_.errorCode = 0;
  ShowMessage(id);
  return 1;
}

int CTrnEngine::GetMaxVariants() const { return g_nMaxVariants - 1; }

// n counts translations only; the source row adds one, so 3 is stored as 4 and GetMaxVariants
// gives 3 again.
void CTrnEngine::SetMaxVariants(int n) { g_nMaxVariants = n + 1; }

// The option and the global switch are set together, so that the option word reports what the
// synthesis was told.
void CTrnEngine::SetNoSynthesis(int on) {
  options_.keepForms = on;
  ::SetNoSynthesis(on);
}

// Changes word in place and returns the length of the key. It uses the stored languageIndex_,
// whereas GetCurrentLanguageIndex works the index out from languageName_ at each call.
int CTrnEngine::ToSortKey(std::string& word, int flag) const {
  MakeSortKey(languageIndex_, word, flag != 0);
  return static_cast<int>(word.size());
}

int CTrnEngine::GetCurrentLanguageIndex() const { return ::GetLanguageIndex(languageName_); }

// The index is the distance from the first pair name: a home language equal to string 2003 gives
// 3. No match gives 0, the same as a match with string 2000.
int CTrnEngine::GetHomeLanguageIndex() const {
  std::string home;
  if (!Strings().Lookup(kStrHomeLanguage, home)) return 0;
  for (int i = 0; i < kPairNameCount; ++i) {
    std::string pair;
    if (Strings().Lookup(kStrPairNames + i, pair) && pair == home) return i;
  }
  return 0;
}

char CTrnEngine::GetLanguageInitial() const { return IsPairName(languageName_) ? languageName_[0] : 'X'; }

// An empty name is ignored. Only the name changes here; languageIndex_ and the open dictionaries
// stay as they are.
void CTrnEngine::SetLanguageName(const std::string& name) {
  if (!name.empty()) languageName_ = name;
}

void CTrnEngine::GetLanguageDataPath(std::string& path) const {
  path.clear();
  FindDataFile(languageName_, path);
}

void CTrnEngine::SetColors(const s_ViewColors& colors) {
  // Display slots and record fields are ordered differently: slot 1 takes colour 2 of the record
  // and slot 3 takes colour 1. GetColors holds the same table and applies it backwards, so the two
  // must be changed together.
  static constexpr int kFromRecord[7] = {0, 2, 4, 1, 3, 5, 6};
  for (int slot = 0; slot < 7; ++slot) displayColors_[slot] = colors.colors[kFromRecord[slot]];
}

void CTrnEngine::GetColors(s_ViewColors& colors) const {
  static constexpr int kFromRecord[7] = {0, 2, 4, 1, 3, 5, 6};
  for (int slot = 0; slot < 7; ++slot) colors.colors[kFromRecord[slot]] = displayColors_[slot];
}

// Each setting has a bit of its own, so the sum can be taken apart again: commaEndsSentence and
// keepForms alone give 16 + 128 = 144. The bit 256 comes from textEntryFlags_, not from the
// options.
int CTrnEngine::OptionWord() const {
  const EngineOptions& o = options_;
  return (o.capitalsForUntranslated ? 1 : 0) | (o.translateOptionB ? 2 : 0) | (o.optionBit2 ? 4 : 0) |
         (o.translateOptionC ? 8 : 0) | (o.commaEndsSentence ? 16 : 0) | (o.layoutOption ? 32 : 0) |
         (o.maskCapitals ? 64 : 0) | (o.keepForms ? 128 : 0) | (textEntryFlags_ != 0 ? 256 : 0);
}

void CTrnEngine::SaveOptions() {
  options_.savedKeepForms = options_.keepForms;
  const std::string section = Str(kStrSectionOptions);
  WriteEngineProfileInt(section, Str(kStrKeyOptionWord), OptionWord());
  // Two flags share this number: assemblyOption counts 1 and viewOptionA counts 2, so both
  // together are stored as 3.
  WriteEngineProfileInt(section, Str(kStrKeyViewOptions),
                        (options_.assemblyOption ? 1 : 0) + (options_.viewOptionA ? 2 : 0));
  WriteEngineProfileInt(section, "DOWN", options_.focusTarget ? 1 : 0);
}

void CTrnEngine::SaveDataPaths() {
  const std::string section = Str(kStrSectionLanguages);
  for (int id = 2002; id <= 2014; ++id) {
    std::string name = Str(id);
    std::string path;
    // A language whose data file is not found is passed over, so its earlier profile entry is not
    // overwritten with an empty path.
    if (!name.empty() && FindDataFile(name, path)) WriteEngineProfileString(section, name, path, nullptr);
  }
}

void CTrnEngine::AddListEntry(CLangArr& list, const std::string& text) {
  // The zero fill also supplies the end of the text, since at most 29 characters are copied over
  // it.
  unsigned char record[kListRecordSize] = {};
  const int16_t one = 1;
  std::memcpy(record + 4, &one, sizeof one);
  // The record holds 29 characters; a longer entry is kept cut.
  std::memcpy(record + kListTextOffset, text.data(), std::min(text.size(), kListTextLength));
  list.AddNumbered(record);
}

namespace {

// Records are counted from 1. The length is bounded by the text field, and a missing record gives
// an empty string.
std::string ListText(CLangArr& list, uint32_t i) {
  const unsigned char* record = list.GetRecordPtr(list.CurrentLayer(), i);
  if (record == nullptr) return {};
  const char* text = reinterpret_cast<const char*>(record + kListTextOffset);
  return std::string(text, strnlen(text, kListTextLength));
}

}  // namespace

void CTrnEngine::LoadSettings() {
  const std::string options = Str(kStrSectionOptions);
  const std::string languages = Str(kStrSectionLanguages);
  const std::string pairKey = Str(kStrKeyPair);
  const std::string languageKey = Str(kStrKeyLanguage);
  wordNotFound_ = EngineProfileInt(options, "WORDNOTFOUND", 0);
  spellDic_ = EngineProfileInt(options, "SPELLDIC", 0);

  if (pairList_) {
    pairList_->RemoveAll();
    pairInitials_ = EngineProfileString(languages, pairKey);
    // The keys are the base key with 1, 2, 3 and so on added. The first empty value ends the list,
    // so an entry after a gap in the numbers is not read.
    for (int n = 1; n <= 99; ++n) {
      std::string value = EngineProfileString(languages, pairKey + std::to_string(n));
      if (value.empty()) break;
      AddListEntry(*pairList_, value);
      lastPairIndex_ = static_cast<int>(pairList_->GetCount()) - 1;
    }
  }
  if (languageList_) {
    languageList_->RemoveAll();
    for (int n = 1; n <= 29; ++n) {
      std::string value = EngineProfileString(languages, languageKey + std::to_string(n));
      if (value.empty()) break;
      std::string path;
      // Only languages with a data file enter the list, and the first of them becomes the language
      // if none is set yet.
      if (FindDataFile(value, path)) {
        AddListEntry(*languageList_, value);
        if (languageName_.empty()) languageName_ = value;
      }
    }
  }

  std::string saved = EngineProfileString(languages, languageKey);
  std::string path;
  // The saved language wins when its data file is found, or when there is no other name at all.
  // Otherwise the first of the names 2002 to 2014 with a data file is taken, even in place of one
  // set from the list above. If none has a file, an existing name stays and an empty one becomes
  // string 2002.
  if (!saved.empty() && (FindDataFile(saved, path) || languageName_.empty())) {
    languageName_ = saved;
  } else {
    bool found = false;
    for (int id = 2002; id <= 2014 && !found; ++id) {
      std::string name = Str(id);
      if (!name.empty() && FindDataFile(name, path)) {
        languageName_ = name;
        found = true;
      }
    }
    if (!found && languageName_.empty()) languageName_ = Str(2002);
  }

  // Positions count from 1, and -1 means that the language is not in the list.
  languageIndexInList_ = -1;
  if (languageList_) {
    for (uint32_t i = 1; i <= languageList_->GetCount(); ++i) {
      if (ListText(*languageList_, i) == languageName_) {
        languageIndexInList_ = static_cast<int>(i);
        break;
      }
    }
  }

  // The present value serves as the default, so a profile without this key leaves the preference
  // alone.
  directionPreference_ = EngineProfileInt(languages, Str(kStrKeyDirection), directionPreference_);
  speaker_ = EngineProfileInt(options, "SPEAKER", 0);
  tts_ = EngineProfileInt(options, "TTS", 0);
  mixed_ = EngineProfileInt(options, "MIXED", 0);
  born_ = EngineProfileInt(options, "BORN", 0);
  synt_ = EngineProfileInt(options, "SYNT", 0);
}

void CTrnEngine::SaveSettings() {
  const std::string languages = Str(kStrSectionLanguages);
  const std::string options = Str(kStrSectionOptions);
  // The initials are built anew from the first character of each pair entry: "English" and
  // "German" would give "EG".
  pairInitials_.clear();
  if (pairList_) {
    for (uint32_t i = 1; i <= pairList_->GetCount(); ++i) {
      std::string entry = ListText(*pairList_, i);
      if (!entry.empty()) pairInitials_ += entry[0];
    }
  }
  WriteEngineProfileString(languages, Str(kStrKeyPair), pairInitials_);
  WriteEngineProfileString(languages, Str(kStrKeyLanguage), languageName_);
  WriteEngineProfileInt(languages, Str(kStrKeyDirection), directionPreference_);
  WriteEngineProfileInt(options, "MIXED", mixed_);
  WriteEngineProfileInt(options, "BORN", born_);
  WriteEngineProfileInt(options, "SYNT", synt_);
  WriteEngineProfileInt(options, "TTS", tts_);
}

void CTrnEngine::LoadSearchOptions() {
  const std::string options = Str(kStrSectionOptions);
  searchOn_ = 1;
  searchPosition_ = 0;
  // -1 stands for a missing entry and gives a count of 20. A lower number turns the search off,
  // and zero or more is the count itself.
  int search = EngineProfileInt(options, "SEARCH", -1);
  if (search == -1) {
    searchCount_ = 20;
  } else if (search < -1) {
    searchOn_ = 0;
    searchCount_ = 20;
  } else {
    searchCount_ = search;
  }
  savedSearchCount_ = searchCount_;
  searchPosition_ = 0;
  savedSearchOn_ = searchOn_;
  // The saved values were taken just before, so SEARCHON changes only the working ones: with
  // SEARCH 5 and SEARCHON 1, searchCount_ becomes 0 while savedSearchCount_ stays 5. Without
  // hasLoup_ both the working and the saved switch go off, whatever the profile says.
  if (hasLoup_) {
    if (EngineProfileInt(options, "SEARCHON", 0) != 0) {
      searchOn_ = 1;
      searchCount_ = 0;
    }
  } else {
    searchOn_ = 0;
    savedSearchOn_ = 0;
  }
}

// In direction 0 the source is in the code page of the current language and the target in CP1250;
// any other direction swaps the two. GetTargetCodePage must stay the mirror of this.
const char* CTrnEngine::GetSourceCodePage() const {
  return direction_ == 0 ? CodePageOfLanguage(GetCurrentLanguageIndex()) : "CP1250";
}

const char* CTrnEngine::GetTargetCodePage() const {
  return direction_ == 0 ? "CP1250" : CodePageOfLanguage(GetCurrentLanguageIndex());
}

// Slot 0 belongs to language index 2 and takes its name from string 2103. The first two letters of
// that name with a running number form the key, so a name starting with "EN" reads EN1, EN2 and so
// on up to the first entry that does not parse. The list is emptied first, so a reload drops
// entries removed from the profile, and a name under two letters leaves it empty.
void CTrnEngine::LoadReplacementList(int slot, CReplacement* list) {
  list->clear();
  std::string name = Str(kStrDataFileNames + 2 + slot);
  if (name.size() < 2) return;
  const std::string prefix = name.substr(0, 2);
  const char* codePage = CodePageOfLanguage(slot + 2);
  for (int n = 1; n <= 1000; ++n) {
    std::string value = EngineProfileString("REPLACE", prefix + std::to_string(n), {}, codePage);
    std::optional<s_Replacement> pair = ParseReplacementEntry(value);
    if (!pair) break;
    list->push_back(std::move(*pair));
  }
}

void CTrnEngine::ReloadReplacementLists() {
  for (int slot = 0; slot < kLoadedReplacementLists; ++slot) LoadReplacementList(slot, &replacements_[slot]);
}

void CTrnEngine::ApplyReplacements(std::string* text, CFormatArray* formats, int flags) {
  if (!replacementsOn_ || text == nullptr) return;
  // Undoes the offset used in loading: language index 4 uses slot 2, and indexes below 2 have no
  // list.
  int slot = GetCurrentLanguageIndex() - 2;
  if (slot < 0 || slot >= kReplacementLists) return;
  const bool moveRuns = (flags & 2) != 0 && formats != nullptr && formats->GetSize() > 0;
  // The pairs run in list order over the same text, so a later pair also sees what an earlier one
  // has put in. When the text carries format runs, they are shifted at each replacement to stay on
  // their characters.
  for (const s_Replacement& pair : replacements_[slot]) {
    ReplaceAll(*text, pair, [&](int at, int fromLength, int toLength) {
      if (moveRuns) ShiftFormatRuns(*formats, at, fromLength, toLength);
    });
  }
}

// dictionaryPath_ and languageName_ must be set before the call, as they select the common file
// and the language's file; language index 3 takes string 2403. The old tables are released first,
// so after a failure they are not there to fall back on.
void CTrnEngine::LoadMorphology() {
  FreeMorphology();
  const std::string folder = GetProgramDataFolder();
  const std::string commonFile = folder + MorphologyFileForDictionary(Str(kStrMorphologyFiles), dictionaryPath_);
  const std::string languageFile = folder + Str(kStrMorphologyFiles + ::GetLanguageIndex(languageName_));
  const int16_t endingsOnly = options_.fullMorphology == 0 ? 1 : 0;
  if (InitMorphology(languageFile, commonFile, endingsOnly) == 0) ShowMessage(kStrMsgMorphologyFailed);
}

// There is no test for null here: the engine must exist, and the reference is good only until its
// destructor releases the array.
CPhraseArray& EnginePhraseArray(CTrnEngine* engine) { return *engine->PhraseArray(); }

CPhrArr& EngineTargetSentence(CTrnEngine* engine) { return *engine->TargetStructures(); }

void CTrnEngine::SetAnalyser(std::unique_ptr<SentenceAnalyser> analyser) {
  // A null argument is replaced by the null analyser, so that analyser_ always holds an object.
  analyser_ = analyser ? std::move(analyser) : MakeNullSentenceAnalyser();
  analyserCreated_ = 0;
}

void CTrnEngine::ShowInfo(const std::string& text, int mode) {
  const int info = AnalysisInfoSetting();
  // Unless the setting is 57, 58 or 59 and AUTO is 0, the text is dropped and infoText_ keeps its
  // old value. Once past both tests the text is stored even when no window is open.
  if (info < 57 || info > 59) return;
  if (EngineProfileInt(Str(kStrSectionOptions), "AUTO", 0) != 0) return;
  infoText_ = text;
  if (infoWindow_ != nullptr) infoWindow_->SetText(text, mode);
}
