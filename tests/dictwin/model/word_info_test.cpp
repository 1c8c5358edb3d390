// The pronunciation line of a headword from the pronunciation list, the
// grammar notes by offset, and the notes look-up while the list loads.
#include "4-translation/engine/word_info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <string>

#include "5-models/dictwin_model/find_array.h"
#include "4-translation/engine/corrections/cor_grm.h"
#include "4-translation/engine/corrections/correction_context.h"
#include "4-translation/engine/search_buffer.h"
#include "2-foundation/phonetic.h"
#include "2-foundation/string_table.h"
#include "1-platform/dbase/dbase.h"
#include "tests/dictwin/model/grammar_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Looks up the pronunciation line of headwords through GetWordInfo, against notes and lists
// written for each test. The fixture writes three notes and a list of each word's offset in them,
// loads the list and points sources_ at it. Line asks with a fresh cache each time, while the
// caching test keeps one cache across calls. Later tests cover the conversion to and from IPA on
// its own and a list served from a dBASE table.
class WordInfoTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallNotesLookup();
    // Notes with the transcriptions; the list gives each word's offset.
    const std::string notes[] = {"house [haUs;haUz] a building", "apple [\xE6pl] a fruit",
                                 CP1250("Haus [haUs] das Gebäude")};
    std::string grm;
    std::string list;
    for (const std::string& note : notes) {
      // Plus one skips the \x01 byte set before each note. The first note is 28 bytes long, so the
      // first two offsets are 1 and 30.
      const std::size_t offset = grm.size() + 1;
      grm += "\x01" + note;
      list += note.substr(0, note.find(' ')) + "\\\\" + std::to_string(offset) + "\\\\\n";
    }
    files_.Write(1, grm);
    std::ofstream(files_.Folder() / "GRCZ.GRM", std::ios::binary) << grm;
    std::ofstream(files_.Folder() / "GRCZ.DBF") << "x";
    listPath_ = files_.Folder() / "main.lst";
    std::ofstream(listPath_) << list;
    ASSERT_EQ(list_.LoadNow(listPath_, 1), 1);
    sources_.list = &list_;
    sources_.lastLanguage = "English EN";
    sources_.buffer = &buffer_;
  }

  std::string Line(const std::string& headword, const std::string& classCode = "") {
    WordInfoCache cache;
    // The old text and the -1 show that GetWordInfo sets both outputs even when it finds no
    // transcription.
    std::string line = "old";
    int sound = -1;
    GetWordInfo(sources_, cache, headword, classCode, line, sound);
    EXPECT_EQ(sound, 0);
    return line;
  }

  GrammarFiles files_;
  std::filesystem::path listPath_;
  CCorGrm list_;
  CSearchBuffer buffer_;
  WordInfoSources sources_;
};

TEST_F(WordInfoTest, EnglishHeadwordsGiveTheirTranscriptionsInBrackets) {
  struct Case {
    std::string headword, line;
  };
  // A word missing from the list stands in capitals beside a found one, but when none is found the
  // line is a single space. The article's sound depends on the next word: one form before apple,
  // another before house.
  const Case cases[] = {
      {"house", " [haUs]"},  // only the part before ';'
      {"  house!  ", " [haUs]"},
      {"the apple", " [\xF7i: \xE6pl]"},
      {"The house", " [\xF7\xB6 haUs]"},
      {"house cat", " [haUs CAT]"},
      {"cat dog", " "},
  };
  for (const Case& c : cases) EXPECT_EQ(Line(c.headword), c.line) << c.headword;
}

TEST_F(WordInfoTest, AGermanHeadwordTakesItsArticleAndFirstWordOnly) {
  Strings().Set(2003, "German GR");
  sources_.languageIndex = 3;
  sources_.lastLanguage = "German GR";
  struct Case {
    std::string classCode, line;
  };
  // The codes s and r bring an article, x brings none. The second word is dropped, and German uses
  // round brackets.
  const Case cases[] = {{"s", " das Haus (haUs)"}, {"r", " der Haus (haUs)"}, {"x", " Haus (haUs)"}};
  for (const Case& c : cases) EXPECT_EQ(Line(CP1250("Haus Tür"), c.classCode), c.line) << c.classCode;
}

TEST_F(WordInfoTest, TheLastAnswerIsCachedAndAMissingListGivesNothing) {
  WordInfoCache cache;
  std::string line;
  int sound = 0;
  GetWordInfo(sources_, cache, "house", "", line, sound);
  EXPECT_EQ(line, " [haUs]");
  list_.Empty();  // not loaded now: only the cache can answer
  GetWordInfo(sources_, cache, " house ", "", line, sound);
  EXPECT_EQ(line, " [haUs]");
  // The word is neither cached nor loaded, so the line is emptied and the cached word cleared. An
  // unloaded list gives an empty line, unlike the single space for a word a loaded list lacks.
  GetWordInfo(sources_, cache, "apple", "", line, sound);
  EXPECT_EQ(line, "");
  EXPECT_EQ(cache.word, "");
  sources_.list = nullptr;
  GetWordInfo(sources_, cache, "apple", "", line, sound);
  EXPECT_EQ(line, "");
}

TEST_F(WordInfoTest, WhileTheListLoadsTheNotesAnswer) {
  std::mutex loader;
  list_.SetLoaderLock(loader);
  // Taken before the load starts, so the load cannot finish before the look-ups below have run.
  std::unique_lock<std::mutex> hold(loader);  // the worker waits for it
  list_.StartBackgroundLoad(listPath_);
  ASSERT_TRUE(list_.IsLoading());
  EXPECT_EQ(Line("house"), " [haUs]");
  EXPECT_EQ(Line("apples"), " ");
  // Released before StopLoading, or a stop that waits for the worker would never return. The stop
  // comes before loader goes out of scope, since list_ outlives it.
  hold.unlock();
  list_.StopLoading();
}

TEST(Phonetic, BytesShowAsIpaAndIpaIsWrittenBack) {
  struct Case {
    std::string bytes, ipa;
  };
  // The conversion cannot be undone byte for byte: \xF7 and \xF0 both give the same IPA letter.
  const Case cases[] = {
      {CP1250("haús"), "ha\xCA\x8As"},
      {"\xF7i:", "\xC3\xB0i\xCB\x90"},
      {"\xF0\xEA", "\xC3\xB0\xC9\x99"},
      {"'\xE6pl", "\xCB\x88\xC3\xA6pl"},
  };
  for (const Case& c : cases) EXPECT_EQ(PhoneticToIpa(c.bytes), c.ipa) << c.bytes;
  EXPECT_EQ(IpaToPhonetic("h\xCB\x88\xC9\x99\xCA\x8A"), "h'\xEA\xFA");
  EXPECT_EQ(IpaToPhonetic("\xC9\xB9\xC9\x9A\xE2\x80\xBF"), "r\xEAr");  // near sounds; an unknown mark goes
  EXPECT_EQ(PhoneticToIpa("\x80"), "?");
}

}  // namespace

namespace {

// The list served from a table: the GRAM field is a five-byte reference
// into PRONEN.DAT, SOUND names a recording.
TEST(WordInfoTable, ReferencesIntoThePronunciationFileAndTheSoundFlag) {
  GrammarFiles files;
  std::ofstream(files.Folder() / "PRONEN.DAT", std::ios::binary) << "XhaUsaIskri:m.";
  CODE4 code;
  const std::string tablePath = (files.Folder() / "MAIN.DBF").string();
  DATA4* table = d4create(&code, tablePath, {{"ORIG", 'C', 12, 0}, {"GRAM", 'C', 5, 0}, {"SOUND", 'C', 8, 0}});
  ASSERT_NE(table, nullptr);
  // Offset * 1000 + length in digit groups 3-2-2-2-2, each byte 32 + group.
  const std::vector<std::vector<std::string>> rows = {
      {"house", "   *$", "hs.wav"}, {"ice", "   R#", ""}, {"cream", "   p%", ""}, {"broken", "   ~~", "x.wav"}};
  // For house the bytes 32, 32, 32, 42, 36 give the groups 0, 0, 0, 10, 4, so 1004: offset 1,
  // length 4, "haUs". The two tildes of broken give 9494, offset 9 and length 494, which runs past
  // the 14-byte file.
  for (const auto& row : rows) {
    ASSERT_EQ(d4appendStart(table), 0);
    d4blank(table);
    f4assign(d4field(table, "ORIG"), row[0]);
    f4assign(d4field(table, "GRAM"), row[1]);
    f4assign(d4field(table, "SOUND"), row[2]);
    ASSERT_EQ(d4append(table), 0);
  }
  d4close(table);
  ASSERT_EQ(i4create(&code, (files.Folder() / "MAIN.CDX").string(), {{"ORIG", "ORIG"}}), 0);
  CorrectionContext context;
  CCorGrm list;
  list.SetContext(&context);
  CODE4 connection;
  DATA4* slot = nullptr;
  INDEX4* index = nullptr;
  ASSERT_EQ(list.OpenTable(files.Folder() / "MAIN.DBF", files.Folder() / "MAIN.CDX", &connection, &slot, &index), 1);
  WordInfoSources sources;
  sources.list = &list;
  sources.lastLanguage = "English EN";
  struct Case {
    std::string headword, line;
    int sound;
  };
  // The sound flag does not depend on the transcription: broken keeps 1 without one. The
  // hyphenated word has no row of its own and its parts name no recording, so it gets 0.
  const Case cases[] = {
      {"house", " [haUs]", 1},
      {"ice-cream", " [aIs kri:m]", 0},  // split at the hyphen, both parts found
      {"broken", " ", 1},                // an unusable reference gives no transcription
  };
  for (const Case& c : cases) {
    WordInfoCache cache;
    std::string line;
    int sound = -1;
    GetWordInfo(sources, cache, c.headword, "", line, sound);
    EXPECT_EQ(line, c.line) << c.headword;
    EXPECT_EQ(sound, c.sound) << c.headword;
  }
  // The connection, slot and index are declared after list and so are destroyed before it; the
  // table is closed while they still exist.
  list.CloseTable();
}

}  // namespace
