// Opening, closing and switching a language pair, and reloading its
// correction data.
#include <cstdlib>
#include <string_view>

#include "4-translation/engine/corrections/correction_loading.h"
#include "4-translation/engine/data_files.h"
#include "4-translation/engine/analysis_setting.h"
#include "4-translation/engine/engine_profile.h"
#include "4-translation/engine/pair_files.h"
#include "4-translation/engine/trn_engine.h"
#include "4-translation/engine/user_pair_copy.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/pair_target.h"
#include "2-foundation/path_helpers.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"
#include "4-translation/phrase/phrase_array.h"
#include "3-services/parser/dependency_parser.h"
#include "1-platform/ui/info_window.h"
#include "1-platform/ui/notifier.h"

namespace {

constexpr int kStrIndexExtension = 17;
constexpr int kStrMsgOpenError = 15;
constexpr int kStrMsgDbError = 16;
constexpr int kStrMsgIndexError = 18;
constexpr int kStrSectionOptions = 32;
constexpr int kStrMsgMorphologyFailed = 110;
constexpr int kStrListFile = 1006;
constexpr int kStrMainListFile = 61263;
constexpr int kStrMorphologyFiles = 2400;
constexpr uint32_t kListRecordSize = 136;

// The characters that keep a word from counting as untranslated, by default.
const char kUntranslatedNotContain[] = "0123456789+-/\\,;.?!:#@$%^&*(){}[]=|'\xB0\"~<>!\xB4\xA7";

std::string Str(int id) { return LoadResourceString(id); }

// Only text is folded, and only its ASCII letters, so word must be given in lower case. Null text
// answers false, which covers an environment variable that is not set.
bool EqualsNoCase(const char* text, std::string_view word) {
  if (text == nullptr) return false;
  std::string_view value(text);
  if (value.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(value[i]);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    if (c != static_cast<unsigned char>(word[i])) return false;
  }
  return true;
}

// An index file that exists but cannot be written makes the pair read-only.
bool IndexReadOnly(const std::string& path) { return FileExists(path) && IsFileReadOnly(path); }

}  // namespace

// Gives all correction tables and lists one shared context, whose message callback holds this
// engine, so the engine must outlive their use of it. The lists are created empty here and filled
// in place when a pair opens; that keeps the pointers in the look-up sources steady from one
// reload to the next.
void CTrnEngine::CreatePairMembers() {
  correctionContext_.programFolder = GetProgramDataFolder();
  correctionContext_.showMessage = [this](int id) { ShowMessage(id); };
  for (CCorrect* table : {static_cast<CCorrect*>(&correct_), static_cast<CCorrect*>(&phraseDict0_),
                          static_cast<CCorrect*>(&phraseDict1_), static_cast<CCorrect*>(&cor_),
                          static_cast<CCorrect*>(&names_)}) {
    table->SetContext(&correctionContext_);
  }
  frequency_.SetContext(&correctionContext_);
  mainList_ = CCorGrm::Create(kListRecordSize, 1, nullptr);
  fList_ = CCorGrmF::Create(kListRecordSize, 1, nullptr);
  xList_ = CCorGrm::Create(kListRecordSize, 1, nullptr);
  pjsList_ = CCorGrmPJS::Create(kListRecordSize, 1, nullptr);
  ruList_ = CCorGrmPJS::Create(kListRecordSize, 1, nullptr);
  numberList0_ = CCorGrm::Create(kListRecordSize, 1, nullptr);
  numberList1_ = CCorGrm::Create(kListRecordSize, 1, nullptr);
  endingList0_ = CCorGrm::Create(kListRecordSize, 1, nullptr);
  endingList1_ = CCorGrm::Create(kListRecordSize, 1, nullptr);
  for (CCorGrm* list : {mainList_.get(), static_cast<CCorGrm*>(fList_.get()), xList_.get(),
                        static_cast<CCorGrm*>(pjsList_.get()), static_cast<CCorGrm*>(ruList_.get()),
                        numberList0_.get(), numberList1_.get(), endingList0_.get(), endingList1_.get()}) {
    if (list == nullptr) continue;
    list->SetLoaderLock(loaderLock_);
    list->SetContext(&correctionContext_);
  }
}

void CTrnEngine::DestroyPairMembers() {
  // The pair closes first, because the look-up sources point into the lists released below.
  CloseDictionarySet();
  // The main list's worker is stopped and joined before the list goes.
  if (mainList_) mainList_->Empty();
  mainList_.reset();
  xList_.reset();
  fList_.reset();
  pjsList_.reset();
  ruList_.reset();
  numberList0_.reset();
  numberList1_.reset();
  endingList0_.reset();
  endingList1_.reset();
}

// Also cleans up after a half-finished opening, so each handle is tested by itself. The error code
// is cleared on entry and on exit, so neither an old failure nor one from closing reaches the next
// user of the connection.
void CTrnEngine::ClosePairTables() {
  connection_.errorCode = 0;
  if (dictionary_.mainTable != nullptr) {
    d4flush(dictionary_.mainTable);
    // The indexes belong to the main table and are closed while it is still open.
    if (forwardIndex_ != nullptr) i4close(forwardIndex_);
    if (reverseIndex_ != nullptr) i4close(reverseIndex_);
    d4close(dictionary_.mainTable);
  }
  forwardIndex_ = nullptr;
  reverseIndex_ = nullptr;
  forwardIndexOpen_ = 0;
  reverseIndexOpen_ = 0;
  dictionary_.mainTable = nullptr;
  if (dictionary_.partTable != nullptr) {
    d4flush(dictionary_.partTable);
    d4close(dictionary_.partTable);
  }
  dictionary_.partTable = nullptr;
  partTableOpen_ = 0;
  dictionary_.NoteFields();
  connection_.errorCode = 0;
}

CTrnEngine::PairTablePaths CTrnEngine::TablePathsOf(const std::string& tablePath) {
  PairTablePaths paths;
  paths.table = tablePath;
  paths.forward = ResolveDataFile(ForwardIndexPath(tablePath, Str(kStrIndexExtension)));
  // When the name is too short for a reverse name, the path stays empty and OpenPairTables skips
  // that index.
  if (ReverseIndexPath(ForwardIndexPath(tablePath, Str(kStrIndexExtension)), paths.reverse))
    paths.reverse = ResolveDataFile(paths.reverse);
  paths.part = ResolveDataFile(PartTablePath(tablePath));
  return paths;
}

// Returns 0 when all is open, a positive message id for the caller to show, or -1 when the error
// has been shown already. SetTablesReadOnly must run first: it clears the error code tested here
// and sets the mode the tables open in. After a failure some handles may be open, so the caller
// must run ClosePairTables.
int CTrnEngine::OpenPairTables(const PairTablePaths& paths, int direction) {
  dictionary_.mainTable = d4open(&connection_, paths.table);
  if (connection_.errorCode < 0 || dictionary_.mainTable == nullptr)
    return connection_.errorCode == e4open ? kStrMsgOpenError : kStrMsgDbError;
  if (FileExists(paths.forward)) {
    forwardIndex_ = i4open(dictionary_.mainTable, paths.forward);
    if (connection_.errorCode < 0 || forwardIndex_ == nullptr) return kStrMsgIndexError;
    forwardIndexOpen_ = 1;
  }
  // Direction 0 needs the forward index and direction 1 the reverse one. A missing index for the
  // other direction is accepted here and is refused once that direction is asked for.
  if (direction == 0 && !forwardIndexOpen_) return kStrMsgIndexError;
  if (!paths.reverse.empty() && FileExists(paths.reverse)) {
    reverseIndex_ = i4open(dictionary_.mainTable, paths.reverse);
    if (connection_.errorCode < 0 || reverseIndex_ == nullptr) return kStrMsgIndexError;
    reverseIndexOpen_ = 1;
  }
  if (direction == 1 && !reverseIndexOpen_) return kStrMsgIndexError;
  if (FileExists(paths.part)) {
    dictionary_.partTable = d4open(&connection_, paths.part);
    if (connection_.errorCode < 0 || dictionary_.partTable == nullptr) {
      // A null handle without an error code gets the "cannot open" code, so that CheckDbError has
      // something to report.
      if (connection_.errorCode >= 0) connection_.errorCode = e4open;
      CheckDbError(0);
      return -1;
    }
    partTableOpen_ = 1;
  }
  return 0;
}

void CTrnEngine::SetTablesReadOnly(const PairTablePaths& paths) {
  // Every reason for read-only is known before the first table opens: a
  // table opened for writing would otherwise stay writable.
  connection_.errorCode = 0;
  connection_.readOnly = 0;
  // One reason is enough. A missing part table counts as one, though the pair still opens without
  // it.
  if (onShippedTables_ || IsFileReadOnly(paths.table) || IndexReadOnly(paths.forward) ||
      IndexReadOnly(paths.reverse) || EqualsNoCase(std::getenv("TRNLOCK"), "on") || !FileExists(paths.part)) {
    connection_.readOnly = 1;
  }
}

// Moves an open pair from the shipped tables to the user's own copies and returns 1 when it now
// works on them. It returns 0 when there is nothing to move, when TRNLOCK is on, or when the
// copies cannot be made or opened.
int CTrnEngine::UseUserCopies() {
  if (!IsPairOpen() || !onShippedTables_ || EqualsNoCase(std::getenv("TRNLOCK"), "on")) return 0;
  const PairTablePaths shipped = TablePathsOf(dictionaryPath_);
  std::string why;
  // The main table is named last; the presence of its copy is what makes OpenPair choose the
  // copies next time.
  if (!MakeUserCopies({shipped.forward, shipped.reverse, shipped.part, shipped.table}, &why)) {
    CurrentNotifier().ShowMessageBox({"Your copy of the dictionary cannot be made: " + why, MessageButtons::kOk,
                                      MessageIcon::kError});
    return 0;
  }
  // The record number is read while the old table is still open, then used to return to the same
  // place in the newly opened one.
  const int record = GetRecNo();
  ClosePairTables();
  // The flag changes before SetTablesReadOnly runs, because that function forces read-only while
  // it is set.
  onShippedTables_ = false;
  PairTablePaths paths = TablePathsOf(UserCopyPath(dictionaryPath_));
  SetTablesReadOnly(paths);
  int message = OpenPairTables(paths, direction_);
  if (message != 0) {
    // The copies cannot be read: the shipped tables again, read-only.
    if (message > 0) ShowMessage(message);
    ClosePairTables();
    onShippedTables_ = true;
    paths = shipped;
    SetTablesReadOnly(paths);
    message = OpenPairTables(paths, direction_);
  }
  dictionary_.NoteFields();
  // Neither set could be opened, so the whole pair is closed instead of being left without its
  // tables.
  if (message != 0) {
    ShowMessage(message > 0 ? message : kStrMsgDbError);
    CloseDictionarySet();
    return 0;
  }
  SelectIndexTag(1);
  GoRecord(record);
  connection_.errorCode = 0;
  return onShippedTables_ ? 0 : 1;
}

// Opens the tables, the morphology and the correction lists of a pair. The caller must have closed
// the earlier pair and set languageIndex_, which picks the morphology file. There is no return
// value: a failure is shown, undone by abandon, and leaves dictionaryPath_ as it was, so callers
// ask IsPairOpen.
void CTrnEngine::OpenPair(const std::string& dictionaryPath, int direction) {
  hasLoup_ = 0;
  notesWord_.clear();
  notesText_.clear();
  if (!FileExists(dictionaryPath)) {
    ShowMessage(kStrMsgOpenError);
    return;
  }
  // An installed pair is read from this user's copies once an edit made
  // them, and is itself never opened for writing.
  const bool shipped = IsShippedTable(dictionaryPath);
  const std::string copy = shipped ? UserCopyPath(dictionaryPath) : std::string();
  // The user's copy is taken when it exists. Only a shipped table without a copy sets
  // onShippedTables_, and with it read-only mode.
  const std::string tablePath = !copy.empty() && FileExists(copy) ? copy : dictionaryPath;
  onShippedTables_ = shipped && tablePath == dictionaryPath;
  const PairTablePaths paths = TablePathsOf(tablePath);
  SetTablesReadOnly(paths);
  bool morphologyLoaded = false;
  auto abandon = [&](int message) {
    // Minus one means that OpenPairTables has shown its own message.
    if (message > 0) ShowMessage(message);
    ClosePairTables();
    if (morphologyLoaded) FreeMorphology();
  };
  if (const int message = OpenPairTables(paths, direction); message != 0) return abandon(message);

  // One container serves every language; the language file's name gives the
  // source language code.
  const std::string folder = GetProgramDataFolder();
  const std::string commonFile =
      ResolveDataFile(folder + MorphologyFileForDictionary(Str(kStrMorphologyFiles), dictionaryPath));
  const std::string languageFile = folder + Str(kStrMorphologyFiles + languageIndex_);
  // The condition takes in both tests: endings only for language index 8 and up, or whenever full
  // morphology is switched off.
  const int16_t endingsOnly = languageIndex_ >= 8 || options_.fullMorphology == 0 ? 1 : 0;
  if (InitMorphology(languageFile, commonFile, endingsOnly) == 0) return abandon(kStrMsgMorphologyFailed);
  morphologyLoaded = true;

  const std::string section = Str(kStrSectionOptions);
  options_.split = EngineProfileInt(section, "SPLIT", 0);
  options_.untranslatedNotContain =
      EngineProfileString(section, "UNTRANSLATED NOT CONTAIN", std::string(kUntranslatedNotContain));
  options_.untranslatedMinimumChars = EngineProfileInt(section, "UNTRANSLATED MINIMUM CHARS", 2);
  std::string replaceWith = EngineProfileString(section, "UNTRANSLATED REPLACE WITH", {});
  TrimLeft(replaceWith);
  TrimRight(replaceWith);
  // Trimmed first, then cut to a single byte: " ** " becomes "*", and an empty setting stays
  // empty.
  if (replaceWith.size() > 1) replaceWith.resize(1);
  options_.untranslatedReplaceWith = replaceWith;

  dictionary_.code = &connection_;
  dictionary_.direction = direction;
  dictionary_.languageIndex = languageIndex_;
  dictionary_.NoteFields();
  // The path as requested is kept, even when the copy was opened. UseUserCopies derives the copy's
  // path from it, and OpenDictionarySet compares it with the next request. It must be set before
  // the lists load, since their names come from it.
  dictionaryPath_ = dictionaryPath;

  if (partTableOpen_) {
    long counter = 0;
    ReadPartHeaderCounter(counter);
    options_.partTableOption = 0;
  }

  StartMainList();
  OpenCorrectionLists(false);

  direction_ = direction;
  options_.hasType = dictionary_.HasType() ? 1 : 0;
  options_.hasClen = dictionary_.HasClen() ? 1 : 0;
  options_.clenHidden = options_.hasClen ? 0 : 1;
  // For language indexes 2 and 4 the field is hidden even when the table has it, unless the CLEN
  // setting is nonzero.
  if ((languageIndex_ == 2 || languageIndex_ == 4) && EngineProfileInt("TOOLS", "CLEN", 0) == 0) {
    options_.clenHidden = 1;
  }
  hasLoup_ = dictionary_.HasLoup() ? 1 : 0;
  LoadSearchOptions();
  d4goLow2(dictionary_.mainTable, 2);
  connection_.errorCode = 0;
}

// Fills the main list from its table when that opens, and otherwise from the text file in the
// background. The caller can go on before such a load ends.
void CTrnEngine::StartMainList() {
  if (!mainList_) return;
  // Loading is stopped before the table is closed and the list emptied, so a running load does not
  // add entries of the old pair afterwards.
  mainList_->StopLoading();
  mainList_->CloseTable();
  mainList_->Empty();
  CorrectionListNames names;
  if (!FormCorrectionListNames(dictionaryPath_, GetProgramDataFolder(), Str(kStrMainListFile),
                               Str(kStrListFile), names) ||
      names.mainTable.empty()) {
    return;
  }
  // The main list's files are looked for in the program's data folder only.
  if (!mainList_->OpenTable(ResolveDataFile(names.mainTable), ResolveDataFile(names.mainIndex), &connection_,
                            &mainListTable_, &mainListIndex_)) {
    // The failed table opening must not leave its error on the connection the pair's own tables
    // use.
    connection_.errorCode = 0;
    mainList_->StartBackgroundLoad(ResolveDataFile(names.mainText));
  }
}

// Loads the smaller lists at once, unlike the main list. Without reload they are emptied first, so
// a pair whose files have no names does not keep the entries of the pair before it.
void CTrnEngine::OpenCorrectionLists(bool reload) {
  CCorGrm* const lists[] = {fList_.get(),       xList_.get(),       pjsList_.get(),     ruList_.get(),
                            numberList0_.get(), endingList0_.get(), numberList1_.get(), endingList1_.get()};
  if (!reload) {
    for (CCorGrm* list : lists) {
      if (list != nullptr) list->Empty();
    }
  }
  CorrectionListNames names;
  if (!FormCorrectionListNames(dictionaryPath_, GetProgramDataFolder(), Str(kStrMainListFile),
                               Str(kStrListFile), names) ||
      names.fList.empty()) {
    return;
  }
  auto load = [](CCorGrm* list, const std::string& path) {
    if (list != nullptr) list->LoadNow(ResolveDataFile(path), 1);
  };
  load(fList_.get(), names.fList);
  load(xList_.get(), names.xList);
  load(pjsList_.get(), names.pjsList);
  load(ruList_.get(), names.ruList);
  load(numberList0_.get(), names.numberList0);
  load(endingList0_.get(), names.endingList0);
  // The second language's lists load only while they are empty. That holds after the emptying
  // above; on a reload, lists with entries are kept.
  if (numberList1_ && numberList1_->GetCount() == 0) load(numberList1_.get(), names.numberList1);
  if (endingList1_ && endingList1_->GetCount() == 0) load(endingList1_.get(), names.endingList1);
}

void CTrnEngine::OpenCorrectionTables() {
  // The correction tables number languages one lower than the engine does: index 2 becomes 1.
  const int languageNumber = languageIndex_ - 1;
  OpenCorrect(languageNumber, nullptr, nullptr, nullptr, correct_);
  // Both calls share one table and one index handle; the 0 or 1 tells which of the two phrase
  // dictionaries is meant.
  OpenPhraseDict(languageNumber, &connection_, &phraseDictTable_, &phraseDictIndex_, 0, 0, phraseDict0_,
                 phraseDict1_);
  OpenPhraseDict(languageNumber, &connection_, &phraseDictTable_, &phraseDictIndex_, 1, 0, phraseDict0_,
                 phraseDict1_);
  OpenCor(languageNumber, &connection_, &corTable_, &corIndex_, cor_);
  OpenNames(languageNumber, &connection_, &namesTable_, &namesIndex_, names_);
  frequency_.Open(languageNumber, &connection_, &frequencyTable_, &frequencyIndex_);
  // Clears what a failed opening may have left, so a pair without one of these tables can still be
  // used.
  connection_.errorCode = 0;
}

void CTrnEngine::CloseCorrectionTables() {
  UnloadCorrect(correct_);
  UnloadPhraseDict(0, phraseDict0_, phraseDict1_);
  UnloadPhraseDict(1, phraseDict0_, phraseDict1_);
  UnloadCor(cor_);
  UnloadNames(names_);
  frequency_.Close();
  // The example corpus closes as well. OpenExampleTables opens it again on demand, which also
  // keeps it from staying on the previous language.
  moreWrd_.CloseAll();
}

// Works in two ways. A new path closes the present pair and opens the other; an empty or unchanged
// path keeps the tables and applies just the direction and subject codes, as SwitchDirection uses
// it. Either way an open pair gets its correction tables and look-up sources set up afresh.
void CTrnEngine::OpenDictionarySet(const std::string& languageName, const std::string& dictionaryPath,
                                   int direction, const std::string& subjectCodes) {
  searchBuffer_.FreeAll();
  searchBuffer_.SetSharedFiles(0);
  if (!dictionaryPath.empty() && dictionaryPath != dictionaryPath_) {
    lastLanguage_ = languageName;
    lastDictionary_ = dictionaryPath;
    lastDirection_ = direction;
    lastSubjectCodes_ = subjectCodes;
    if (IsPairOpen()) CloseDictionarySet();
    // The order matters: the name determines the current language index, and OpenPair reads that
    // index. A negative index is raised to 0.
    SetLanguageName(languageName);
    languageIndex_ = std::max(0, GetCurrentLanguageIndex());
    OpenPair(dictionaryPath, direction);
    SelectCaseAlphabet(languageIndex_);
  }
  if (IsPairOpen()) {
    lastDirection_ = direction;
    lastSubjectCodes_ = subjectCodes;
    direction_ = direction;
    dictionary_.direction = direction;
    subjectCodes_ = subjectCodes;
    // Matters for a pair that stayed open: OpenPair tested the index of the direction it was
    // opened in, not of the one asked for now.
    if ((direction == 0 && !forwardIndexOpen_) || (direction == 1 && !reverseIndexOpen_)) {
      ShowMessage(kStrMsgIndexError);
      CloseDictionarySet();
      return;
    }
    SelectIndexTag(1);
    d4goLow2(dictionary_.mainTable, 100);
    FindHeadword("A", 1);
    SetReverseDirection(static_cast<int16_t>(direction));
    // The old correction tables are closed before the same handle variables are used again. The
    // look-up sources follow last, so that they are taken from what is open by then.
    CloseCorrectionTables();
    OpenCorrectionTables();
    SetLookupSources();
    ApplyAnalysisSetting();
  }
  if (partTableOpen_) {
    long counter = 0;
    ReadPartHeaderCounter(counter);
  }
  // File sharing was switched off above, so 0 leaves it off, as does 1; another value, such as 2,
  // switches it on.
  const int net = GetDictIniInt("TOOLS", "NET", 0);
  if (net == 1) {
    searchBuffer_.SetSharedFiles(0);
  } else if (net != 0) {
    searchBuffer_.SetSharedFiles(1);
  }
  connection_.errorCode = 0;
}

// The search buffer and phrase array are emptied even when no pair is open. For an open pair the
// look-up sources go first, so that nothing reads through them while tables and lists close, and
// the main list's table goes before the pair's own.
void CTrnEngine::CloseDictionarySet() {
  // The information window spoke of the pair that closes.
  if (infoWindow_ != nullptr) infoWindow_->Close();
  searchBuffer_.FreeAll();
  if (phraseArray_) phraseArray_->DeleteAll();
  if (!IsPairOpen()) return;
  ClearLookupSources();
  if (mainList_) mainList_->CloseTable();
  // The direction, subject codes and path are remembered before the path is cleared below.
  lastDirection_ = direction_;
  lastSubjectCodes_ = subjectCodes_;
  lastDictionary_ = dictionaryPath_;
  if (dictionary_.mainTable != nullptr) d4optimize(dictionary_.mainTable, 0);
  ClosePairTables();
  FreeMorphology();
  hasLoup_ = 0;
  CloseCorrectionTables();
  // With the path empty, a request for the same dictionary counts as new and opens it again.
  dictionaryPath_.clear();
  if (parser_) {
    parser_->Parse("I love you");
    parser_.reset();
  }
}

// Tests the index of the opposite direction before anything is closed, so a refusal leaves the
// pair working as it was.
int CTrnEngine::SwitchDirection() {
  if ((direction_ == 0 && !reverseIndexOpen_) || (direction_ == 1 && !forwardIndexOpen_)) {
    ShowMessage(kStrMsgIndexError);
    return 0;
  }
  const int oldDirection = direction_;
  CloseCorrectionTables();
  // A copy is passed on, because OpenDictionarySet takes the codes by reference and writes to this
  // very member.
  const std::string codes = subjectCodes_;
  OpenDictionarySet({}, {}, oldDirection == 0 ? 1 : 0, codes);
  // The direction itself is compared, since OpenDictionarySet returns nothing.
  return direction_ != oldDirection ? 1 : 0;
}

// Refreshes the correction data and leaves the dictionary tables open. SetLookupSources is not
// repeated for the lists, because they are refilled in the same objects.
void CTrnEngine::ReloadCorrections() {
  if (dictionary_.mainTable == nullptr || !IsPairOpen()) return;
  StartMainList();
  OpenCorrectionLists(true);
  CloseCorrectionTables();
  OpenCorrectionTables();
  ReloadReplacementLists();
}

// The handle variables are members, as CMoreWrd keeps their addresses after this call; the local
// arrays merely carry those addresses. Success is judged by IsReady, so a missing form or synonym
// table still gives 1.
int CTrnEngine::OpenExampleTables() {
  if (moreWrd_.IsReady()) return 1;
  std::array<DATA4**, 7> tables{};
  for (std::size_t i = 0; i < tables.size(); ++i) tables[i] = &moreTables_[i];
  std::array<INDEX4**, 6> indexes{};
  for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = &moreIndexes_[i];
  moreWrd_.Open(GetCurrentLanguageIndex(), &connection_, tables, indexes);
  return moreWrd_.IsReady();
}

void CTrnEngine::SetParser(std::unique_ptr<DependencyParser> parser) { parser_ = std::move(parser); }

void CTrnEngine::ApplyAnalysisSetting() {
  // With the analysis off the parser is never asked, and loading its
  // dictionaries would be most of the start-up time.
  const int info = AnalysisInfoSetting();
  if (info == kInfoParserOff || info == kInfoAnalysisOff) {
    parser_.reset();
    return;
  }
  // The parser loads just for an open pair with language code "en" in either case. One that is
  // already loaded is kept, so a change of direction does not load it again.
  if (IsPairOpen() && g_pszLangCode != nullptr && EqualsNoCase(g_pszLangCode, "en") && !parser_)
    parser_ = LoadDependencyParser();
}
