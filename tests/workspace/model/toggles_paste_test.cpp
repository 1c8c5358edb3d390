// The document's option toggles in the settings, the paste decision over
// the clipboard's formats, and the options copied into the engine.
#include <gtest/gtest.h>

#include <string>

#include "4-translation/engine/trn_engine.h"
#include "tests/workspace/model/settings_fixture.h"
#include "5-models/workspace_model/doc_toggles.h"
#include "5-models/workspace_model/paste_rules.h"
#include "5-models/workspace_model/tran_options.h"

namespace {

using Toggles = SettingsTest;

TEST_F(Toggles, PersistAndRestore) {
  CDocToggles toggles;
  toggles.Load();
  // The settings file is still empty here, so each toggle has to show the default from its table
  // entry.
  for (const CDocToggles::Entry& entry : CDocToggles::Table())
    EXPECT_EQ(toggles.Value(entry.command), entry.defaultValue) << entry.key;
  EXPECT_TRUE(toggles.IsChecked(32913));  // STATUS starts on

  for (const CDocToggles::Entry& entry : CDocToggles::Table()) ASSERT_TRUE(toggles.Toggle(entry.command));
  // An unknown command is refused with false, unlike the toggles of the table, which all return
  // true above.
  EXPECT_FALSE(toggles.Toggle(32771));  // not a toggle
  for (const CDocToggles::Entry& entry : CDocToggles::Table())
    EXPECT_EQ(Stored("Translation", entry.key), entry.defaultValue ? "0" : "1") << entry.key;

  // A second object has no state from the first, so the flipped values can only come from the
  // settings.
  CDocToggles restored;
  restored.Load();
  for (const CDocToggles::Entry& entry : CDocToggles::Table()) {
    EXPECT_EQ(restored.Value(entry.command), entry.defaultValue ? 0 : 1) << entry.key;
    EXPECT_EQ(restored.IsChecked(entry.command), entry.defaultValue == 0) << entry.key;
  }
}

// Some toggles are read from the settings each time they are asked for, others only when loaded.
// STATUS, command 32913, is of the first kind and SCROLLING, command 32924, of the second.
TEST_F(Toggles, SharedTogglesFollowTheSettingsOthersWrite) {
  CDocToggles toggles;
  toggles.Load();
  // The dictionary window hides its status bar meanwhile.
  Profile().WriteProfileString("Translation", "STATUS", "0");
  EXPECT_FALSE(toggles.IsChecked(32913));
  // The flip starts from the stored 0 and gives 1; starting from the value loaded earlier, 1,
  // would have written 0 again.
  toggles.Toggle(32913);
  EXPECT_EQ(Stored("Translation", "STATUS"), "1");
  // A toggle of the document's own keeps its copy.
  Profile().WriteProfileString("Translation", "SCROLLING", "1");
  // The stored 1 is not seen, because this toggle answers from the copy made by Load.
  EXPECT_FALSE(toggles.IsChecked(32924));
}

// The three flags say which formats the clipboard offers, and the two texts are the contents the
// decision may look at.
struct PasteCase {
  const char* name;
  bool html, rich, text;
  std::string htmlText;
  const char* plain;
  PasteChoice expected;
};

TEST(PasteDecision, TheFormatsAndTheirContentsDecide) {
  // A text of exactly kHtmlConversionLimit bytes already counts as long and one byte less does
  // not, so the two strings test both sides of the limit.
  const std::string longHtml(kHtmlConversionLimit, 'a');
  const std::string almostLong(kHtmlConversionLimit - 1, 'a');
  const PasteCase cases[] = {
      {"no HTML", false, true, true, "", "text", PasteChoice::kNormal},
      {"only text", false, false, true, "", "text", PasteChoice::kNormal},
      {"all three, clean", true, true, true, "<p>x</p>", "text", PasteChoice::kNormal},
      {"all three, script", true, true, true, "<script>x</script>", "text", PasteChoice::kConvertHtml},
      {"all three, SCRIPT", true, true, true, "<SCRIPT>x</SCRIPT>", "text", PasteChoice::kConvertHtml},
      {"all three, long script", true, true, true, longHtml + "<script>", "text", PasteChoice::kConvertHtml},
      {"all three, lost letters", true, true, true, "<p>x</p>", "Pl?? text", PasteChoice::kConvertHtml},
      {"HTML and text", true, false, true, "<p>x</p>", "text", PasteChoice::kConvertHtml},
      {"HTML and text, long", true, false, true, longHtml, "text", PasteChoice::kConvertHtml},
      {"HTML and rich text", true, true, false, almostLong, "", PasteChoice::kConvertHtml},
      {"HTML and rich text, long", true, true, false, longHtml, "", PasteChoice::kNormal},
      {"HTML alone", true, false, false, "<p>x</p>", "", PasteChoice::kConvertHtml},
  };
  for (const PasteCase& c : cases) {
    PasteOffer offer;
    offer.hasHtml = c.html;
    offer.hasRichText = c.rich;
    offer.hasText = c.text;
    offer.html = c.htmlText;
    offer.text = c.plain;
    EXPECT_EQ(ChoosePaste(offer), c.expected) << c.name;
  }
}

// Each call takes away the best remaining source, so the order of preference shows step by step,
// down to nothing at all.
TEST(PasteDecision, NormalPasteTakesOurOwnThenRichThenPlainText) {
  EXPECT_EQ(ChooseNormalSource(true, true, true), PasteSource::kOwnRichText);
  EXPECT_EQ(ChooseNormalSource(false, true, true), PasteSource::kRichText);
  EXPECT_EQ(ChooseNormalSource(false, false, true), PasteSource::kPlainText);
  EXPECT_EQ(ChooseNormalSource(false, false, false), PasteSource::kNothing);
}

// The cut is made at the html tag, in either case of letters, and not at the StartHTML number: 1
// would be a wrong place in the second text. A text that does not begin with the header, or has no
// StartHTML in it, comes back whole.
TEST(PasteDecision, ClipboardHeaderIsCutBeforeTheDocument) {
  EXPECT_EQ(CutClipboardHeader("Version:0.9\r\nStartHTML:00097\r\n<html><b>x</b></html>"),
            "<html><b>x</b></html>");
  EXPECT_EQ(CutClipboardHeader("Version:0.9\r\nStartHTML:1\r\n<HTML>x"), "<HTML>x");
  EXPECT_EQ(CutClipboardHeader("<p>Version: StartHTML:</p>"), "<p>Version: StartHTML:</p>");
  EXPECT_EQ(CutClipboardHeader("Version:1 no start <html>"), "Version:1 no start <html>");
}

using EngineOptionsCopy = SettingsTest;

TEST_F(EngineOptionsCopy, TheDialogsOptionsGoIntoTheEngineAndBack) {
  CTrnEngine engine;
  CTranOptions o;
  o.untranslatedUpper = 1;
  o.translateLines = 1;
  o.autoInsert = 0;
  o.formatsTravel = 1;
  // Has to follow the change of formatsTravel, since it derives the format flags from it; the 3
  // expected from TextEntryFlags below is that result.
  o.NormalizeFormatFields();
  o.layoutOption = 1;
  o.alternatives = 9;
  o.focusTargetAfter = 0;
  o.morphology = 0;
  // The result tells the caller what to refresh: layout 1 and morphology 0 both differ from what a
  // new engine holds.
  const OptionsApplied applied = ApplyOptionsToEngine(o, engine, OptionsCopy::kDialog);
  EXPECT_TRUE(applied.layoutChanged);
  EXPECT_TRUE(applied.morphologyChanged);
  EXPECT_EQ(engine.Options().capitalsForUntranslated, 1);
  EXPECT_EQ(engine.Options().translateOptionB, 1);
  EXPECT_EQ(engine.Options().translateOptionC, 0);
  EXPECT_EQ(engine.TextEntryFlags(), 3);
  EXPECT_EQ(engine.Options().focusTarget, 0);
  EXPECT_EQ(engine.GetMaxVariants(), 9);

  CTranOptions back;
  // The record starts fresh, so the values checked next must have come through the engine and not
  // from o.
  ReadOptionsFromEngine(engine, back);
  EXPECT_EQ(back.untranslatedUpper, 1);
  EXPECT_EQ(back.translateLines, 1);
  EXPECT_EQ(back.formatsTravel, 1);
  EXPECT_EQ(back.layoutOption, 1);
  EXPECT_EQ(back.alternatives, 9);
  EXPECT_EQ(back.morphology, 0);
  // The same options again change nothing that needs a refresh.
  const OptionsApplied again = ApplyOptionsToEngine(back, engine, OptionsCopy::kDialog);
  EXPECT_FALSE(again.layoutChanged);
  EXPECT_FALSE(again.morphologyChanged);
}

}  // namespace
