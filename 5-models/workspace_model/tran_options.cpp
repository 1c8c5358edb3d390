/*
 * Moves the translation options between the profile, the CTranOptions record and the engine. Load
 * fills the record from the profile, and ApplyOptionsToEngine copies it into the engine, with the
 * OptionsCopy value deciding how much. ReadOptionsFromEngine goes the other way, so that the
 * record shows what the engine holds. The entry type functions stand for a type by the first
 * letter of its name and for a selection by a string of such letters.
 */
#include "5-models/workspace_model/tran_options.h"

#include <algorithm>

#include "4-translation/engine/analysis_setting.h"
#include "4-translation/engine/engine_profile.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrTranOptionsSectionTranslation = 32;
constexpr int kStrKeyOptionMask = 28;
constexpr int kStrKeyViewOptions = 96;
constexpr int kStrKeyAlternatives = 45;
constexpr int kStrKeyTypeCodes = 61221;
constexpr int kFirstTypeName = 50000;
constexpr int kTypeNames = 34;
constexpr int kMorphologyLanguages = 8;  // language indexes below it have full morphology

int Bit(int mask, int bit) { return (mask >> bit) & 1; }

std::string Section() { return LoadResourceString(kStrTranOptionsSectionTranslation); }

}  // namespace

void CTranOptions::Load() {
  const std::string section = Section();
  const int mask = EngineProfileInt(section, LoadResourceString(kStrKeyOptionMask), -1);
  // The value -1 means that no mask is stored. A stored mask replaces the defaults even where a
  // bit is clear: 4 sets morphology to 1 but capitalsOption to 0, although its default is 1.
  if (mask != -1) {
    untranslatedUpper = Bit(mask, 0);
    translateLines = Bit(mask, 1);
    morphology = Bit(mask, 2);
    autoInsert = Bit(mask, 3);
    commaEndsSentence = Bit(mask, 4);
    layoutOption = Bit(mask, 5);
    capitalsOption = Bit(mask, 6);
    noSynthesisAtStart = Bit(mask, 7);
    formatsTravel = Bit(mask, 8);
    formatFlags = formatsTravel ? 3 : 0;
    openOption = 0;
  }
  const int view = EngineProfileInt(section, LoadResourceString(kStrKeyViewOptions), -1);
  if (view != -1) {
    textOption1 = Bit(view, 0);
    textOption2 = 0;
  }
  focusTargetAfter = EngineProfileInt(section, "DOWN", 1) != 0 ? 1 : 0;
  // A number outside the dialog's range would make every token list huge.
  alternatives = std::clamp(EngineProfileInt(section, LoadResourceString(kStrKeyAlternatives), 3), 1, 50);
  sentenceAnalysis = SentenceAnalysisOn() ? 1 : 0;
}

// Also switches the "TOOLS" / "INFO" entry when it disagrees with sentenceAnalysis. The option
// mask, key 96 and "DOWN" are not written here.
void CTranOptions::SaveDialogKeys(const std::string& typeCodes) const {
  const std::string section = Section();
  WriteEngineProfileInt(section, LoadResourceString(kStrKeyAlternatives), alternatives);
  WriteEngineProfileString(section, LoadResourceString(kStrKeyTypeCodes), typeCodes);
  // Switched on, a diagnostic display chosen in the file stays chosen.
  const int info = AnalysisInfoSetting();
  if (sentenceAnalysis == 0 && info != kInfoAnalysisOff) WriteEngineProfileInt("TOOLS", "INFO", kInfoAnalysisOff);
  if (sentenceAnalysis != 0 && info == kInfoAnalysisOff) WriteEngineProfileInt("TOOLS", "INFO", 0);
}

void CTranOptions::NormalizeFormatFields() {
  formatFlags = formatsTravel ? 3 : 0;
  // This works one way only: switching formats on again does not bring textOption1 back.
  if (!formatsTravel) textOption1 = 0;
}

std::vector<std::string> EntryTypeNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kTypeNames; ++i) {
    std::string name = LoadResourceString(kFirstTypeName + i);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

std::string LoadTypeCodes() {
  const std::string stored = EngineProfileString(Section(), LoadResourceString(kStrKeyTypeCodes));
  std::string codes;
  // The outer loop runs over the names, which gives the result its order: a stored "BA" comes back
  // as "AB" when the A type is listed first. Reading name[0] relies on EntryTypeNames dropping
  // empty names.
  for (const std::string& name : EntryTypeNames())
    for (char letter : stored)
      if (letter == name[0]) codes += letter;
  return codes;
}

std::string TypeCodesOfSelection(const std::vector<std::string>& names, const std::vector<bool>& selected) {
  std::string codes;
  // The shorter of the two lists ends the loop, so a surplus name or flag is ignored.
  for (size_t i = 0; i < names.size() && i < selected.size(); ++i)
    if (selected[i] && !names[i].empty()) codes += names[i][0];
  return codes;
}

OptionsApplied ApplyOptionsToEngine(const CTranOptions& o, CTrnEngine& engine, OptionsCopy which) {
  EngineOptions& e = engine.Options();
  OptionsApplied applied;
  // Read before fullMorphology is overwritten; the dialog branch needs the old value to report a
  // change.
  const int morphologyBefore = e.fullMorphology;
  const bool morphologyAllowed = engine.GetLanguageIndex() < kMorphologyLanguages;
  e.fullMorphology = morphologyAllowed ? o.morphology : 0;
  // Takes the option as chosen, even where the language index has just forced fullMorphology to 0.
  e.optionBit2 = o.morphology;
  e.commaEndsSentence = o.commaEndsSentence;
  if (!engine.IsPartTableOpen()) e.partTableOption = o.openOption;
  // Construction copies a smaller set and returns with both change flags false; the text entry
  // flags and the variant limit stay as the engine has them.
  if (which == OptionsCopy::kConstruction) {
    engine.SetNoSynthesis(o.noSynthesisAtStart);
    e.layoutOption = o.layoutOption;
    e.maskCapitals = o.capitalsOption;
    e.focusTarget = o.focusTargetAfter;
    return applied;
  }
  e.capitalsForUntranslated = o.untranslatedUpper;
  e.assemblyOption = o.textOption1;
  e.viewOptionA = o.textOption2;
  e.translateOptionB = o.translateLines;
  engine.TextEntryFlags() = o.formatFlags;
  e.translateOptionC = o.autoInsert;
  // A new document keeps the engine's focus, capitals, layout and variant limit, which only the
  // dialog copy sets from here on.
  if (which == OptionsCopy::kNewDocument) return applied;
  e.focusTarget = o.focusTargetAfter;
  e.maskCapitals = o.capitalsOption;
  // The comparison must come before the assignment below, or no layout change would ever be
  // reported.
  applied.layoutChanged = e.layoutOption != o.layoutOption;
  e.layoutOption = o.layoutOption;
  // Compared as on or off, so a change from one non-zero value to another does not count.
  applied.morphologyChanged = (morphologyBefore != 0) != (e.fullMorphology != 0);
  engine.SetMaxVariants(o.alternatives);
  return applied;
}

void ReadOptionsFromEngine(CTrnEngine& engine, CTranOptions& o) {
  const EngineOptions& e = engine.Options();
  o.untranslatedUpper = e.capitalsForUntranslated;
  o.textOption1 = e.assemblyOption;
  o.textOption2 = e.viewOptionA;
  o.translateLines = e.translateOptionB;
  o.formatFlags = engine.TextEntryFlags();
  o.formatsTravel = o.formatFlags != 0 ? 1 : 0;
  // From index 8 on, ApplyOptionsToEngine stores 0 in the engine; copying that back would lose the
  // morphology choice kept in the record.
  if (engine.GetLanguageIndex() < kMorphologyLanguages) o.morphology = e.fullMorphology;
  o.autoInsert = e.translateOptionC;
  o.commaEndsSentence = e.commaEndsSentence;
  o.focusTargetAfter = e.focusTarget;
  o.capitalsOption = e.maskCapitals;
  o.layoutOption = e.layoutOption;
  o.openOption = e.partTableOption;
  // The same limits as in Load, so the record holds 1 to 50 whichever side filled it.
  o.alternatives = std::clamp(engine.GetMaxVariants(), 1, 50);
}
