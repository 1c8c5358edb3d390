#pragma once

#include <functional>
#include <string>
#include <vector>

#include "5-models/dictwin_model/dic_display_rules.h"

class CRecArray;
class CTrnEngine;

// One visible row of the dictionary window: the entry's record and its
// texts as read, the codes as the columns show them.
struct DicRow {
  int record = 0;
  std::string headword;
  std::string translation;
  std::string type;     // shown (display rules applied)
  std::string clen;     // shown
  std::string rawType;  // in capitals, before the rules
};

// The dictionary window's work on the engine's cursor: the engine's
// current record is the first visible row, and every look-up, move and
// read the window asks for goes through here, so the widgets hold no
// dictionary logic. Reads that move elsewhere put the cursor back.
//
// The rows are read anew by Fill; the other operations leave them as they
// are. User-interface thread only; the engine outlives the browser.
class CDicBrowser {
 public:
  // The base form of a word from the correction table of base forms; false
  // when the table has none.
  using BaseFormLookup = std::function<bool(const std::string& word, std::string& baseForm)>;

  explicit CDicBrowser(CTrnEngine& engine);

  CTrnEngine& Engine() { return engine_; }
  bool IsOpen() const;
  int LanguageIndex() const;
  int Direction() const;
  void SetBaseFormLookup(BaseFormLookup lookup) { baseForm_ = std::move(lookup); }
  // Reads the code display options of the profile again.
  void ReloadDisplayOptions();
  const CodeDisplayOptions& DisplayOptions() const { return display_; }

  // Reads up to rowCount entries from the current record on (none when
  // rowCount is 0 or less); the cursor stays on the first.
  void Fill(int rowCount);
  const std::vector<DicRow>& Rows() const { return rows_; }
  const DicRow* Row(int index) const;
  // The alphabet scale's position for the first row (0 without rows).
  int ScalePosition() const;
  int ScaleMaximum() const;
  int CurrentRecord();

  // Looks the typed word up; with baseWord an inexact find falls back to
  // the word's base form. The cursor stays on what was found (on a miss,
  // the nearest following entry). offerNotFound: nothing was found and the
  // nearest headword does not begin with the word either.
  struct LookUp {
    bool found = false;
    bool offerNotFound = false;
  };
  LookUp LookUpWord(const std::string& typed, bool addToHistory, bool baseWord);

  // Look-up while typing: beepOption asks for a beep when no headword
  // begins with the text; with moveOption the cursor stays on the entry
  // found (record = it), without it goes back.
  struct TypeAhead {
    bool beep = false;
    bool moved = false;
    int record = 0;
  };
  TypeAhead LookUpWhileTyping(const std::string& text, bool beepOption, bool moveOption);

  // Moves: true when the current record changed.
  bool Skip(int entries);
  bool GoTop();
  bool GoBottom();
  // The list to the first entry at or after the scale's mark at position.
  bool SeekScalePosition(int position);

  // Swaps the translation direction keeping the entry of the given row
  // (counted from the first) first; false, with the cursor back where it
  // was, when the engine cannot switch.
  bool SwitchDirectionAt(int row);

  // The cross look-up's word of a row: its translation trimmed and cut
  // before "(". Empty for no row.
  std::string CrossLookUpWord(int row) const;
  // The translation choose mode hands back; false for no row.
  bool ChosenTranslationOf(int row, std::string& out) const;
  // The pronunciation line of a row's foreign word and whether it has
  // further notes (4-translation/engine/word_info.h); empty for no row.
  void WordInfo(int row, std::string& pronunciation, int& notes);

  // The look-up history (5-models/dictwin_model/lookup_history.h) as the window
  // shows it: headwords of the first 30 entries, and the parallel list's
  // rows. Reading puts the cursor back.
  std::vector<std::string> HistoryHeadwords();
  void FillHistoryRows(CRecArray& rows);
  // The settings key prefix of this pair and direction's history.
  std::string HistoryKeyPrefix() const;

 private:
  bool ReadRecord(int record, std::string& headword, std::string& translation, std::string& type,
                  std::string& clen);
  bool TryBaseForm(const std::string& typed);

  CTrnEngine& engine_;
  CodeDisplayOptions display_;
  BaseFormLookup baseForm_;
  std::vector<DicRow> rows_;
};
