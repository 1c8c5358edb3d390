#pragma once

#include <string>
#include <vector>

class CTrnEngine;

// The translation options as the options dialog edits them and the settings
// keep them: the option mask (section string 32, key string 28), the
// assembly options (key string 96), "DOWN", the number of alternatives (key
// string 45) and the selected entry types (key string 61221). The engine
// holds the options while it translates; the document copies them between
// the two.
struct CTranOptions {
  int focusTargetAfter = 1;     // "DOWN": the target pane gets the focus after a sentence
  int offerMorphology = 1;      // enables the morphology check box
  int noSynthesisAtStart = 0;   // mask bit 7
  int untranslatedUpper = 0;    // bit 0: capitals of untranslated words
  int textOption2 = 0;          // assembly option 2 (not read back)
  int textOption1 = 0;          // key 96 bit 0: assembly option 1
  int translateLines = 0;       // bit 1: whole lines are the units
  int morphology = 1;           // bit 2
  int autoInsert = 0;           // bit 3: sentences go into the target at once
  int commaEndsSentence = 0;    // bit 4
  int layoutOption = 0;         // bit 5: layout of the sentence display
  int capitalsOption = 1;       // bit 6
  int alternatives = 3;         // key 45, 1 to 50
  short formatFlags = 0;        // 3 while formats travel with the text
  int formatsTravel = 0;        // bit 8
  int sentenceAnalysis = 0;     // "TOOLS" / "INFO" not 60: English sentences are analysed
  int openOption = 0;           // the pair-opening option

  // Reads the settings over the defaults; a missing mask or key 96 leaves
  // the defaults.
  void Load();
  // What the dialog's OK stores: the number of alternatives and the types.
  void SaveDialogKeys(const std::string& typeCodes) const;
  // Field 14 follows field 15; without formats assembly option 1 is off.
  void NormalizeFormatFields();
};

// The entry types the options list: the non-empty names of strings 50000
// onward, in order.
std::vector<std::string> EntryTypeNames();
// The stored letters kept in the order of the type list (each stored letter
// that begins a type, as often as it is stored).
std::string LoadTypeCodes();
// The first letters of the selected names, in list order.
std::string TypeCodesOfSelection(const std::vector<std::string>& names, const std::vector<bool>& selected);

// Which options the document copies: at its construction, for every new
// document, and after the options dialog's OK.
enum class OptionsCopy { kConstruction, kNewDocument, kDialog };

struct OptionsApplied {
  bool layoutChanged = false;
  bool morphologyChanged = false;  // the morphology is to be loaded again
};

// Options into the engine. The morphology option takes effect only below
// language index 8; the pair-opening option only while the part table is
// closed.
OptionsApplied ApplyOptionsToEngine(const CTranOptions& options, CTrnEngine& engine, OptionsCopy which);
// The engine's options into the record before the dialog runs.
void ReadOptionsFromEngine(CTrnEngine& engine, CTranOptions& options);
