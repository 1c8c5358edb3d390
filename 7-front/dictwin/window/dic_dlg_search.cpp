// The dictionary window's search lists and the export to the vocabulary
// trainer. The searching and the lesson tables are 5-models/dictwin_model's
// (CDicSearch, CLessonTables); the window runs the dialogs around them.
#include <QApplication>
#include <QCursor>

#include "7-front/qt_kit/bar_dlg.h"
#include "7-front/qt_kit/qt_text.h"
#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/crosslist/cross_dlg.h"
#include "5-models/dictwin_model/rec_array.h"
#include "5-models/dictwin_model/trainer_export.h"
#include "7-front/dictwin/search/find_type_dlg.h"
#include "7-front/dictwin/trainer/dorvane_dlg.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "7-front/dictwin/window/dic_services.h"
#include "4-translation/engine/engine_profile.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/messages.h"
#include "2-foundation/path_helpers.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"
#include "1-platform/ui/notifier.h"
#include "5-models/keyboard/keyboard_emulation.h"

namespace {

constexpr int kStrSectionTranslation = 32;
constexpr int kStrSearching = 1001;
constexpr int kStrSearchingText = 1002;
constexpr int kStrNothingFound = 1003;
constexpr int kStrFieldResult = 1004;
constexpr int kStrListResult = 1005;
constexpr int kStrLessonTitle = 61259;
constexpr int kStrLessonsFull = 10063;

// The wait cursor while a search reads the dictionary.
class WaitCursor {
 public:
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the restore
  // to the destructor gives it on every way out of the block.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time and take away an override set by someone else.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// A message with a path in it, as the lesson tables report.
void ShowPathMessage(int id, const std::string& path, MessageIcon icon) {
  CurrentNotifier().ShowMessageBox({FormatMessageText(LoadResourceString(id), {path}), MessageButtons::kOk, icon});
}

}  // namespace

CDicSearch::Options CDicDlg::SearchOptions() const {
  const std::string section = LoadResourceString(kStrSectionTranslation);
  CDicSearch::Options options;
  options.capacity = EngineProfileInt(section, "NUMLIST", 1000);
  // A value outside 1000 to 10000 is replaced, not clamped to the nearer limit: 20000 gives 1000,
  // just as 500 does.
  if (options.capacity < 1000 || options.capacity > 10000) options.capacity = 1000;
  options.sortLength = EngineProfileInt(section, "SORTLISTNUM", 0);
  options.searchOn = EngineProfileInt(section, "SEARCHON", 0) != 0;
  return options;
}

// List 0 holds the result of the list search and list 1 that of a field or type scan. The record
// passed in is the fallback: it comes back unless the user accepts a row that has a usable record
// of its own.
int CDicDlg::ShowSearchResult(int list, int returnRecord) {
  const int rows = g_CrossLists[static_cast<size_t>(list)].GetSize();
  CCrossDlg dialog(list, m_pDocument, this);
  // Only list 1 remembers its selection between openings. It is stored again after the dialog
  // closes, whether or not a row was accepted.
  if (list == 1) dialog.SetSelection(g_CrossListPosition[1]);
  dialog.SetTitle(ResourceText(list == 0 ? kStrListResult : kStrFieldResult) +
                  QStringLiteral(" (%1x)").arg(rows));
  const int result = services_->RunCrossDialog(dialog);
  const int row = dialog.ChosenRow();
  // The row is checked against the dialog's own count, so accepting with nothing chosen does not
  // index the result.
  if (result == QDialog::Accepted && row >= 0 && row < dialog.RowCount()) {
    // The record was kept with its row when the result was made.
    const int record = SearchRowRecord(list, row);
    // A record of 0 or less does not name an entry, so the fallback stays.
    if (record > 0) returnRecord = record;
  }
  if (list == 1) g_CrossListPosition[1] = dialog.Selection();
  return returnRecord;
}

void CDicDlg::OnListSearch() {
  if (!browser_.IsOpen()) return;
  search_.SetOptions(SearchOptions());
  CDicSearch::Run run;
  {
    // The inner block ends the wait cursor before the result dialog opens; otherwise the user
    // would choose a row under an hourglass.
    WaitCursor wait;
    run = search_.ListSearch(wordLine_->WordText());
  }
  int record = run.returnRecord;
  if (run.show) record = ShowSearchResult(0, record);
  // The engine is placed on a record also when no list was shown or the dialog was cancelled. The
  // redraw must come after this, as the search has been reading through the dictionary.
  browser_.Engine().GoRecord(record);
  SelectRow(0);
  Refresh();
  wordLine_->setFocus(Qt::OtherFocusReason);
}

// Field search and type search share RunScan; the flag decides whether types are asked for and
// which search runs.
void CDicDlg::OnFieldSearch() { RunScan(false); }

void CDicDlg::SearchByType() { RunScan(true); }

void CDicDlg::RunScan(bool byType) {
  if (!browser_.IsOpen()) return;
  CTrnEngine& engine = browser_.Engine();
  // Remembered now because the redraw at the end may change the selection; it is put back when no
  // other entry was chosen.
  const int selection = SelectedRow();
  std::string typeSet;
  bool changed = false;
  // A dictionary without types skips the dialog, and the type search then runs with an empty set
  // and no change reported.
  if (byType && engine.Options().hasType) {
    IniProfile& ini = Profile();
    const std::string typed = ini.GetProfileString("Tools", "Types", "");
    const int groups[3] = {ini.GetProfileInt("Tools", "Check1", 0), ini.GetProfileInt("Tools", "Check2", 0),
                           ini.GetProfileInt("Tools", "Check3", 0)};
    CFindTypeDlg dialog(this);
    dialog.SetChoices(typed, groups[0] != 0, groups[1] != 0, groups[2] != 0);
    // Keyboard emulation is off while the dialog runs and gets its former state back before the
    // result is tested, so a cancel restores it too.
    const int emulation = EnableKeyboardEmulation(0);
    const int result = services_->RunFindTypeDialog(dialog);
    EnableKeyboardEmulation(emulation);
    if (result != QDialog::Accepted) {
      wordLine_->setFocus(Qt::OtherFocusReason);
      return;
    }
    ini.WriteProfileString("Tools", "Types", dialog.Typed());
    // The comparison uses the choices as read before the dialog. The search is told whether they
    // differ from last time.
    changed = dialog.Typed() != typed;
    for (int i = 0; i < 3; ++i) {
      const int ticked = dialog.Group(i + 1) ? 1 : 0;
      ini.WriteProfileInt("Tools", ("Check" + std::to_string(i + 1)).c_str(), ticked);
      // The stored number is reduced to 0 or 1 first, so a stored 5 and a ticked box do not count
      // as a change.
      changed = changed || ticked != (groups[i] != 0 ? 1 : 0);
    }
    typeSet = dialog.Result();
  }
  search_.SetOptions(SearchOptions());
  const std::string word = wordLine_->WordText();
  CDicSearch::Run run;
  {
    WaitCursor wait;
    // The search holds a pointer to this dialog and a callback that refers to it, so both are used
    // only inside this block. Leaving the block removes the progress dialog before the result list
    // appears.
    CBarDlg progress(this);
    progress.SetTexts(LoadResourceString(kStrSearchingText).c_str(), LoadResourceString(kStrSearching).c_str());
    progress.show();
    const auto count = [&progress](int hits) { progress.SetCount(hits); };
    run = byType ? search_.TypeSearch(word, typeSet, changed, &progress, count)
                 : search_.FieldSearch(word, &progress, count);
  }
  int record = run.returnRecord;
  bool chosen = false;
  if (run.show) {
    record = ShowSearchResult(1, record);
    // Chosen means that the record differs from the fallback; a cancelled dialog returns the
    // fallback and so leaves this false.
    chosen = record != run.returnRecord;
  } else if (run.nothingFound) {
    engine.ShowMessage(kStrNothingFound);
  }
  engine.GoRecord(record);
  Refresh();
  const int rows = static_cast<int>(browser_.Rows().size());
  // A newly chosen entry selects row 0, as does a scan begun with no selection. Otherwise the old
  // row is selected again if it still exists: row 4 is not restored when only 3 rows are left.
  if (chosen || selection < 0)
    SelectRow(0);
  else if (selection > 0 && selection < rows)
    SelectRow(selection);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

// A negative row means the selected one. The three texts are cleared first, so a missing row gives
// empty strings and not what the caller had in them. Source is the foreign side in both
// directions: the headword when the direction is 0, otherwise the translation.
void CDicDlg::GetRowTexts(std::string& source, std::string& translation, std::string& clen, int row) const {
  source.clear();
  translation.clear();
  clen.clear();
  const DicRow* entry = browser_.Row(row < 0 ? SelectedRow() : row);
  if (entry == nullptr) return;
  const bool forward = browser_.Direction() == 0;
  source = forward ? entry->headword : entry->translation;
  translation = forward ? entry->translation : entry->headword;
  clen = entry->clen;
  for (std::string* text : {&source, &translation, &clen}) {
    TrimLeft(*text);
    TrimRight(*text);
  }
}

void CDicDlg::ExportToTrainer() {
  const int language = browser_.LanguageIndex();
  const char letter = LessonLetter(language);
  // A letter of 0 means that this language has no lessons, and the command ends without a message.
  if (letter == 0) return;
  std::string foreign, czech, clen;
  GetRowTexts(foreign, czech, clen, -1);
  TrainerPair pair = PrepareTrainerPair(foreign, czech, clen, m_strPronunciation, language);
  if (pair.Empty()) return;

  IniProfile& ini = Profile();
  std::string folder = ini.GetProfileString("Tools", "Dorvane", "");
  TrimLeft(folder);
  TrimRight(folder);
  // The folder comes from the profile, then from the place of the dictionary, and last from the
  // documents folder. It is only a proposal, since the dialog always opens once before anything is
  // exported.
  if (folder.empty()) GetFileFolder(browser_.Engine().GetDictionaryPath(), folder);
  if (folder.empty()) folder = services_->DocumentsFolder() + "/DORVANE";
  const bool showKeep = language == kLangEnglish;
  // Works on folder and pair by reference and returns false on a cancel, which leaves both as they
  // were. The first call passes 1 and may cut the bracketed part; the repeat passes 0, so the pair
  // is not cut a second time.
  auto askFolder = [&](int flag) {
    CDorvaneDlg dialog(flag, this);
    dialog.m_strFolder = folder;
    dialog.m_bKeepBrackets = ini.GetProfileInt("Tools", "DorvaneCheck", 1) != 0 ? 1 : 0;
    dialog.m_bShowKeepBrackets = showKeep ? 1 : 0;
    const int emulation = EnableKeyboardEmulation(0);
    const int result = services_->RunTrainerDialog(dialog);
    EnableKeyboardEmulation(emulation);
    if (result != QDialog::Accepted) return false;
    if (flag == 1) CutBracketedPart(pair, dialog.m_bKeepBrackets != 0, language);
    folder = dialog.m_strFolder;
    TrimLeft(folder);
    TrimRight(folder);
    ini.WriteProfileString("Tools", "Dorvane", folder);
    return true;
  };
  if (!askFolder(1)) return;

  CLessonTables tables;
  tables.report = [](int id, const std::string& path) {
    // Only the message about an added pair is information; every other report from the tables is
    // shown as an error.
    ShowPathMessage(id, path, id == CLessonTables::kMsgPairAdded ? MessageIcon::kInformation : MessageIcon::kError);
  };
  const std::string title = LoadResourceString(kStrLessonTitle);
  for (;;) {
    // The user can accept an empty or blank folder, which trimming leaves empty. That ends the
    // export before a path is built from it.
    if (folder.empty()) return;
    AddBackslash(folder);
    tables.confirmAdded = ini.GetProfileInt("Tools", "DorvCheck", 1) != 0;
    const std::string lessons = LessonFolder(folder, services_->DocumentsFolder());
    // Only a missing lesson goes round the loop again, with the folder newly asked for. The other
    // outcomes return, so the user can leave by cancelling the dialog.
    switch (tables.ExportPair(folder, lessons, letter, pair, title)) {
      case CLessonTables::Export::kAdded:
      case CLessonTables::Export::kFailed:
        return;
      case CLessonTables::Export::kLessonsFull:
        ShowPathMessage(kStrLessonsFull, LessonPath(lessons, kLastLesson, letter), MessageIcon::kWarning);
        return;
      case CLessonTables::Export::kNoLesson:
        // Neither a lesson nor the template: the folder is asked for again.
        if (!askFolder(0)) return;
        break;
    }
  }
}
