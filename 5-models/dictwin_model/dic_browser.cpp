/*
 * Drives the engine's cursor for the dictionary window and turns entries into display rows.
 * Look-ups, skips, seeks and direction switches move the cursor but leave the rows alone, so Fill
 * has to follow them before Row, ScalePosition and the per-row queries match the new place.
 * Methods that only read elsewhere note the record number first and return to it at the end. The
 * display options are cached, and read again after a direction switch.
 */
#include "5-models/dictwin_model/dic_browser.h"

#include "5-models/dictwin_model/alphabet_scale.h"
#include "5-models/dictwin_model/dic_lookup_rules.h"
#include "5-models/dictwin_model/lookup_history.h"
#include "5-models/dictwin_model/rec_array.h"
#include "4-translation/engine/corrections/correction_lookups.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0 && text.size() >= prefix.size();
}

}  // namespace

CDicBrowser::CDicBrowser(CTrnEngine& engine) : engine_(engine) {
  // The default look-up captures this and asks for the correction table at each call, so it uses
  // whatever table the engine has then. Only a result of 1 counts as a base form.
  baseForm_ = [this](const std::string& word, std::string& base) {
    return LookupCor(word, base, 0, engine_.CorTable()) == 1;
  };
  ReloadDisplayOptions();
}

bool CDicBrowser::IsOpen() const { return engine_.IsDictionaryOpen() != 0; }

int CDicBrowser::LanguageIndex() const { return engine_.GetCurrentLanguageIndex(); }

int CDicBrowser::Direction() const { return engine_.GetDirection(); }

void CDicBrowser::ReloadDisplayOptions() { display_ = ReadCodeDisplayOptions(Profile(), LanguageIndex()); }

const DicRow* CDicBrowser::Row(int index) const {
  return index >= 0 && index < static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(index)] : nullptr;
}

int CDicBrowser::CurrentRecord() { return engine_.GetRecNo(); }

void CDicBrowser::Fill(int rowCount) {
  rows_.clear();
  if (rowCount <= 0 || !IsOpen()) return;
  engine_.SkipEntries(0);  // the current entry may have gone
  // Taken after the zero skip, so the cursor returns to the entry that really became the first
  // row.
  const int first = engine_.GetRecNo();
  for (int i = 0; i < rowCount; ++i) {
    DicRow row;
    row.record = engine_.GetRecNo();
    std::string type;
    engine_.ReadEntry(row.headword, row.translation, type, row.clen);
    TrimRight(row.headword);
    TrimRight(row.translation);
    TrimRight(type);
    TrimRight(row.clen);
    row.type = DisplayedTypeCode(type, display_, CodeView::kDictionaryWindow);
    // Kept apart from the shown type, which the display rules may have emptied.
    row.rawType = type;
    MakeUpperCase(row.rawType);
    row.clen = DisplayedClenCode(row.clen, display_, CodeView::kDictionaryWindow);
    rows_.push_back(std::move(row));
    // Near the end of the dictionary there are fewer rows than asked for: with 3 entries left and
    // rowCount 20, three rows are stored.
    if (!engine_.SkipEntries(1)) break;
  }
  engine_.GoRecord(first);
}

// Works from the first stored row, not from the cursor, so after a move it gives the old position
// until Fill has run.
int CDicBrowser::ScalePosition() const {
  if (rows_.empty()) return 0;
  return ScalePositionOfHeadword(rows_.front().headword, LanguageIndex(), Direction());
}

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// arguments.
int CDicBrowser::ScaleMaximum() const { return ::ScaleMaximum(LanguageIndex(), Direction()); }

CDicBrowser::LookUp CDicBrowser::LookUpWord(const std::string& typed, bool addToHistory, bool baseWord) {
  LookUp result;
  if (!IsOpen() || typed.empty()) return result;
  result.found = engine_.FindWord(typed, 1, 0) != 0;
  std::string headword, translation, type, clen;
  // An inexact find also tries the base form. If that fails, the first find still stands, because
  // TryBaseForm has put the cursor back on it and found stays true.
  if (baseWord) {
    bool exact = false;
    if (result.found) {
      engine_.ReadEntry(headword, translation, type, clen);
      exact = IsExactLookup(headword, typed);
    }
    if (!exact && TryBaseForm(typed)) result.found = true;
  }
  // Added after the base form step, so the history gets the entry finally shown. A miss is added
  // too, with the entry the cursor stopped on.
  if (addToHistory) LookupHistory().Add(engine_.GetRecNo());
  if (!result.found) {
    engine_.ReadEntry(headword, translation, type, clen);
    result.offerNotFound = ShouldShowWordNotFound(typed, headword);
  }
  return result;
}

// On success the cursor stays on the base form's entry; on every failure it returns to the record
// it had on entry, which LookUpWord relies on when it reads the nearest headword after a miss.
bool CDicBrowser::TryBaseForm(const std::string& typed) {
  const int record = engine_.GetRecNo();
  std::string corText;
  if (baseForm_ && baseForm_(typed, corText)) {
    const BaseForm base = CleanBaseForm(corText);
    if (!base.text.empty() && engine_.FindWord(base.text, 1, 0)) {
      std::string headword, translation, type, clen;
      engine_.ReadEntry(headword, translation, type, clen);
      // Finding the base form is not enough: the headword reached must also pass BaseFormStands,
      // or the move is undone below.
      if (BaseFormStands(headword, base)) return true;
    }
  }
  engine_.GoRecord(record);
  return false;
}

CDicBrowser::TypeAhead CDicBrowser::LookUpWhileTyping(const std::string& text, bool beepOption, bool moveOption) {
  TypeAhead result;
  if (!IsOpen() || text.empty()) return result;
  const int record = engine_.GetRecNo();
  std::string headword, translation, type, clen;
  engine_.FindWord(text, 1, 0);
  engine_.ReadEntry(headword, translation, type, clen);
  // This cheap, case-sensitive prefix test settles the usual case; only when it fails are the
  // second search and the looser comparison needed.
  if (!StartsWith(headword, text)) {
    // The entry after the text's own place, should the search have stopped
    // before it.
    engine_.FindWord(text + "!", 1, 0);
    engine_.ReadEntry(headword, translation, type, clen);
    if (!HeadwordBeginsWithTyped(headword, text, engine_.HasLoupField() != 0, LanguageIndex(), Direction() == 0))
      result.beep = beepOption;
  }
  // The move is reported even when no headword matched or the cursor ended on the same record.
  // Without the option, record stays 0.
  if (moveOption) {
    result.moved = true;
    result.record = engine_.GetRecNo();
  } else {
    engine_.GoRecord(record);
  }
  return result;
}

// Success is judged by comparing record numbers, so a skip cut short by the end of the dictionary
// still counts as a move if it got anywhere.
bool CDicBrowser::Skip(int entries) {
  if (!IsOpen()) return false;
  const int record = engine_.GetRecNo();
  engine_.SkipEntries(entries);
  return engine_.GetRecNo() != record;
}

bool CDicBrowser::GoTop() {
  if (!IsOpen()) return false;
  const int record = engine_.GetRecNo();
  engine_.GoTop();
  return engine_.GetRecNo() != record;
}

bool CDicBrowser::GoBottom() {
  if (!IsOpen()) return false;
  const int record = engine_.GetRecNo();
  engine_.GoBottom();
  return engine_.GetRecNo() != record;
}

bool CDicBrowser::SeekScalePosition(int position) {
  if (!IsOpen()) return false;
  const int record = engine_.GetRecNo();
  // The search result is ignored because a mark need not be a headword; what counts is where the
  // cursor lands. Position 200 gives mark index 199 / 80 = 2.
  engine_.FindWord(SeekMarkText(position, LanguageIndex(), Direction()), 1, 0);
  return engine_.GetRecNo() != record;
}

bool CDicBrowser::SwitchDirectionAt(int row) {
  if (!IsOpen()) return false;
  const int original = engine_.GetRecNo();
  if (row > 0) engine_.SkipEntries(row);
  // Noted before the switch, so that the same record can be made current again in the other
  // direction.
  const int record = engine_.GetRecNo();
  if (!engine_.SwitchDirection()) {
    engine_.GoRecord(original);
    return false;
  }
  // The options carry the language index, so they are read only once the switch has succeeded.
  ReloadDisplayOptions();
  engine_.GoRecord(record);
  return true;
}

std::string CDicBrowser::CrossLookUpWord(int row) const {
  const DicRow* entry = Row(row);
  if (entry == nullptr) return {};
  std::string word = entry->translation;
  TrimRight(word);
  word = GetTextBeforeParenthesis(word);
  return word;
}

bool CDicBrowser::ChosenTranslationOf(int row, std::string& out) const {
  const DicRow* entry = Row(row);
  if (entry == nullptr) return false;
  out = ChosenTranslation(entry->translation);
  return true;
}

void CDicBrowser::WordInfo(int row, std::string& pronunciation, int& notes) {
  pronunciation.clear();
  notes = 0;
  const DicRow* entry = Row(row);
  if (entry == nullptr) return;
  // In direction 0 the foreign word is the headword, otherwise the translation.
  const std::string& foreign = Direction() == 0 ? entry->headword : entry->translation;
  engine_.GetWordInfo(WordForPronunciation(foreign), entry->clen, pronunciation, notes);
}

// Leaves the cursor on the record it read, so callers must save and restore their own place. A
// number of 0 or less is refused without moving.
bool CDicBrowser::ReadRecord(int record, std::string& headword, std::string& translation, std::string& type,
                             std::string& clen) {
  if (record <= 0) return false;
  engine_.GoRecord(record);
  engine_.ReadEntry(headword, translation, type, clen);
  return true;
}

std::vector<std::string> CDicBrowser::HistoryHeadwords() {
  std::vector<std::string> headwords;
  if (!IsOpen()) return headwords;
  const CLookupHistory& history = LookupHistory();
  const int current = engine_.GetRecNo();
  for (int i = 0; i < history.Count(); ++i) {
    std::string headword, translation, type, clen;
    // Refused records are left out, so the list can be shorter than the history and its indexes
    // need not match the history's.
    if (!ReadRecord(history.At(i), headword, translation, type, clen)) continue;
    TrimLeft(headword);
    TrimRight(headword);
    headwords.push_back(headword);
  }
  engine_.GoRecord(current);
  return headwords;
}

void CDicBrowser::FillHistoryRows(CRecArray& rows) {
  rows.RemoveAll();
  if (!IsOpen()) return;
  const CLookupHistory& history = LookupHistory();
  const int current = engine_.GetRecNo();
  for (int i = 0; i < history.Count(); ++i) {
    std::string headword, translation, type, clen;
    if (!ReadRecord(history.At(i), headword, translation, type, clen)) continue;
    for (std::string* text : {&headword, &translation, &type, &clen}) TrimRight(*text);
    rows.AddRow(headword, translation, type, clen);
  }
  engine_.GoRecord(current);
}

std::string CDicBrowser::HistoryKeyPrefix() const {
  std::string name;
  engine_.GetLanguageName(name);
  return ::HistoryKeyPrefix(name, Direction());
}
