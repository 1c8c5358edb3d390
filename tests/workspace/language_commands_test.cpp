// The language, direction and speech commands: their rules, and the
// document carrying them out with no language data installed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/document/language_commands.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

// Zero is the answer for an id outside the group asked about, so callers can use one lookup both
// to recognise a command and to get its value.
TEST(LanguageCommands, CommandsLanguagesAndSpeeds) {
  EXPECT_EQ(LanguageStringOfCommand(32811), 2002);
  EXPECT_EQ(LanguageStringOfCommand(32814), 2006);  // not in the order of the ids
  EXPECT_EQ(LanguageStringOfCommand(32815), 2005);
  EXPECT_EQ(LanguageStringOfCommand(32850), 2014);
  EXPECT_EQ(LanguageStringOfCommand(32818), 0);
  // The first eleven speeds go up by one and the last three by five, so the value cannot be worked
  // out from the id by a single step.
  const int speeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 21, 26};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(TtsValueOfCommand(ID_TTS_FIRST + i), speeds[i]) << i;
  EXPECT_EQ(TtsValueOfCommand(ID_TTS_LAST + 1), 0);
  for (int id : {32811, 32850, ID_DIRECTION_SWAP, ID_SPEECH_BORN, ID_SPEAKER_4, ID_TTS_LAST})
    EXPECT_TRUE(IsLanguageDirectionOrSpeechCommand(id)) << id;
  for (int id : {32810, 32908, ID_SPEAKER_4 + 1, 32776}) EXPECT_FALSE(IsLanguageDirectionOrSpeechCommand(id)) << id;
}

TEST(LanguageCommands, SpeechModesStayExclusiveAndSpeedsToggle) {
  SpeechModes modes;
  // The same modes object goes through all the toggles, so each check depends on the calls before
  // it.
  ToggleSpeechMode(modes, ID_SPEECH_BORN);
  EXPECT_TRUE(IsSpeechModeMarked(modes, ID_SPEECH_BORN));
  ToggleSpeechMode(modes, ID_SPEECH_MIXED);  // MIXED while BORN: only MIXED
  EXPECT_EQ(modes.mixed, 1);
  EXPECT_EQ(modes.born, 0);
  EXPECT_EQ(modes.synt, 0);
  ToggleSpeechMode(modes, ID_SPEECH_MIXED);  // again: off, all three off
  EXPECT_EQ(modes.mixed + modes.born + modes.synt, 0);
  // Modes read from an edited settings file may both be on: neither marked.
  const SpeechModes both{1, 1, 0};
  // A mark needs the other modes to be off, not just its own flag to be set.
  EXPECT_FALSE(IsSpeechModeMarked(both, ID_SPEECH_MIXED));
  EXPECT_FALSE(IsSpeechModeMarked(both, ID_SPEECH_BORN));

  // The first argument is the current speed and the second the chosen one; 0 stands for no speed,
  // both as input and as result.
  EXPECT_EQ(ChosenTts(16, 16), 0);  // the speed already set: none
  EXPECT_EQ(ChosenTts(0, 21), 21);
  EXPECT_EQ(ChosenTts(21, 26), 26);
}

class DocumentLanguageCommands : public testing::Test {
 protected:
  // The profile path and the strings are set before the document is created, so anything it reads
  // while being built comes from the temporary folder and these texts.
  void SetUp() override {
    Profile().SetPath(dir_ / "Zylan32.INI");
    Profile().SetSyncWrites(false);
    Strings().Set(29, "Czech");
    Strings().Set(32, "Translation");
    Strings().Set(2002, "English EN");
    Strings().Set(2003, "German GR");
    doc_ = std::make_unique<CTrnDoc>();
  }
  void TearDown() override {
    // The document goes first, while the profile still points into the temporary folder. The
    // strings and profile settings outlive the fixture, so they are put back for later tests; dir_
    // itself lasts until the fixture is destroyed.
    doc_.reset();
    Strings().Clear();
    Profile().SetSyncWrites(true);
    Profile().SetPath({});
  }
  // The default text tells a key that was never written from one stored as "0".
  std::string Stored(const char* key) { return Profile().GetProfileString("Translation", key, "<none>"); }

  TempDir dir_;
  std::unique_ptr<CTrnDoc> doc_;
};

TEST_F(DocumentLanguageCommands, ALanguageWithoutDataIsGreyAndNeverMarked) {
  EXPECT_FALSE(doc_->IsCommandEnabled(32812));  // German: no data here
  EXPECT_FALSE(doc_->IsCommandChecked(32812));
  EXPECT_FALSE(doc_->IsCommandChecked(32811));
  EXPECT_TRUE(doc_->OnCommand(32812));  // taken, and nothing switched
  std::string language;
  // The comparison works because SetUp gave string 2003 the text "German GR"; without it, the name
  // could differ for the wrong reason.
  doc_->Engine().GetLanguageName(language);
  EXPECT_NE(language, "German GR");
}

TEST_F(DocumentLanguageCommands, SpeechSettingsFollowTheirCommandsAndAreSaved) {
  ASSERT_TRUE(doc_->OnCommand(ID_SPEECH_BORN));
  ASSERT_TRUE(doc_->OnCommand(ID_SPEECH_MIXED));
  EXPECT_TRUE(doc_->IsCommandChecked(ID_SPEECH_MIXED));
  EXPECT_FALSE(doc_->IsCommandChecked(ID_SPEECH_BORN));
  EXPECT_TRUE(doc_->IsCommandEnabled(ID_SPEECH_SYNT));

  // The stored speaker number counts from one, so the third command, ID_SPEAKER_1 + 2, is saved as
  // "3".
  ASSERT_TRUE(doc_->OnCommand(ID_SPEAKER_1 + 2));
  EXPECT_TRUE(doc_->IsCommandChecked(ID_SPEAKER_1 + 2));
  EXPECT_FALSE(doc_->IsCommandChecked(ID_SPEAKER_1));
  EXPECT_EQ(Stored("SPEAKER"), "3");

  // Offset 11 is the first speed after the run of single steps, the value 16. Choosing it twice
  // takes the path ChosenTts(16, 16) = 0, which is saved as "0" and not removed.
  const int speed16 = ID_TTS_FIRST + 11;
  ASSERT_TRUE(doc_->OnCommand(speed16));
  EXPECT_TRUE(doc_->IsCommandChecked(speed16));
  EXPECT_EQ(Stored("TTS"), "16");
  ASSERT_TRUE(doc_->OnCommand(speed16));  // chosen again: no speed
  EXPECT_FALSE(doc_->IsCommandChecked(speed16));
  EXPECT_EQ(Stored("TTS"), "0");
}

TEST_F(DocumentLanguageCommands, SwappingTwiceComesBackToTheFirstDirection) {
  // The starting direction is read, not assumed, so the test holds whichever one the document
  // begins with. Exactly one of the two direction commands must be marked.
  const bool reverseFirst = doc_->IsCommandChecked(ID_DIRECTION_1);
  EXPECT_NE(doc_->IsCommandChecked(ID_DIRECTION_0), reverseFirst);
  ASSERT_TRUE(doc_->OnCommand(ID_DIRECTION_SWAP));
  EXPECT_NE(doc_->IsCommandChecked(ID_DIRECTION_1), reverseFirst);
  ASSERT_TRUE(doc_->OnCommand(ID_DIRECTION_SWAP));
  EXPECT_EQ(doc_->IsCommandChecked(ID_DIRECTION_1), reverseFirst);
  EXPECT_EQ(doc_->SwitchLanguage("", 1), 0);  // no name: nothing done
}

}  // namespace
