// The packed reader keeps the container open with what it decoded, and word
// analyses are kept: a container another process replaces or rewrites is
// read anew after the change check that selecting a lexicon makes, and
// analyses made before it are not answered again.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "2-foundation/ini_profile.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_file.h"
#include "2-foundation/packed_writer.h"
#include "tests/support/morph_container_fixture.h"
#include "tests/support/print_fields.h"
#include "tests/support/temp_dir.h"

namespace {

template <typename Fn>
bool InAnotherProcess(Fn fn) {
  const pid_t child = fork();
  if (child == 0) _exit(fn() ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Writes the bytes over the file in place: the same file, a new size.
bool Overwrite(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

// Moves the file's modification time an hour back: a file written just now
// is read anew at every open, one written before is kept.
void Age(const std::string& path) {
  struct timespec times[2] = {};
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 3600;
  times[1] = times[0];
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::string CachedAnalyze(const std::string& word) {
  char out[1024] = "x";
  AnalyzeWord(word, out, sizeof out);
  return out;
}

std::string ReadAllCached() {
  std::string text(3 * g_nUnitSize, '\0');
  uint16_t copied = 0;
  if (ReadPackedData(0, static_cast<uint16_t>(text.size()), text.data(), &copied) != 1) return "(unreadable)";
  text.resize(copied);
  return text;
}

PackedSubFile CachedSubFile(std::string data) {
  PackedSubFile subFile;
  subFile.data = std::move(data);
  return subFile;
}

struct Change {
  const char* name;
  bool replace;  // a new file renamed over the old one, else written in place
};
TRN_PRINT_FIELDS(Change, 2)

class ContainerChange : public testing::TestWithParam<Change> {
 protected:
  void TearDown() override {
    FreeMorphology();
    SetPackedCacheEnabled(true);
    SetWordAnalysisMemoEnabled(true);
  }
  bool Rewrite(const std::string& bytes) {
    return InAnotherProcess([&] { return GetParam().replace ? WritePackedFile(path_, bytes) : Overwrite(path_, bytes); });
  }
  TempDir dir_;
  std::string path_ = (dir_ / "morph.dat").string();
};

TEST_P(ContainerChange, SubFileIsReadAnewAfterTheChangeCheck) {
  const std::string before(5000, 'a');
  // Longer even packed: the file written in place grows.
  std::string after;
  for (int i = 0; after.size() < 6000; ++i) after += std::to_string(i * 7919 % 10007) + ' ';
  ASSERT_TRUE(WritePackedFile(path_, EncodePackedContainer({CachedSubFile("zero"), CachedSubFile(before)})));
  Age(path_);
  ASSERT_EQ(OpenPackedSubFile(path_, 1), 1);
  ASSERT_EQ(ReadAllCached(), before);
  const uint32_t generation = PackedDataGeneration();
  ASSERT_EQ(OpenPackedSubFile(path_, 1), 1);
  EXPECT_EQ(PackedDataGeneration(), generation) << "nothing changed, nothing dropped";

  ASSERT_TRUE(Rewrite(EncodePackedContainer({CachedSubFile("zero"), CachedSubFile(after)})));
  ASSERT_EQ(OpenPackedSubFile(path_, 1), 1);
  EXPECT_NE(PackedDataGeneration(), generation);
  EXPECT_EQ(ReadAllCached(), after);
  EXPECT_EQ(g_nPackedTotal, static_cast<int32_t>(after.size()));
}

TEST_P(ContainerChange, WithinOneReadRunTheFileIsLookedAtOnce) {
  // A sentence's translation opens the lexicons hundreds of times: within
  // its settings read run the file is taken as it was at the first open,
  // and the next run sees the change.
  const std::string before(5000, 'b');
  std::string after;
  for (int i = 0; after.size() < 6000; ++i) after += std::to_string(i * 104729 % 10007) + ' ';
  ASSERT_TRUE(WritePackedFile(path_, EncodePackedContainer({CachedSubFile("zero"), CachedSubFile(before)})));
  Age(path_);
  uint32_t generation = 0;
  {
    IniProfile::ReadRun sentence;
    ASSERT_EQ(OpenPackedSubFile(path_, 1), 1);
    ASSERT_EQ(ReadAllCached(), before);
    generation = PackedDataGeneration();
    ASSERT_TRUE(Rewrite(EncodePackedContainer({CachedSubFile("zero"), CachedSubFile(after)})));
    ASSERT_EQ(OpenPackedSubFile(path_, 1), 1);
    EXPECT_EQ(PackedDataGeneration(), generation);
    EXPECT_EQ(ReadAllCached(), before);
  }
  IniProfile::ReadRun next;
  ASSERT_EQ(OpenPackedSubFile(path_, 1), 1);
  EXPECT_NE(PackedDataGeneration(), generation);
  EXPECT_EQ(ReadAllCached(), after);
}

TEST_P(ContainerChange, AnalysesMadeBeforeTheChangeAreNotAnsweredAgain) {
  MorphLanguageData english = EnglishMorphData();
  const MorphLanguageData czech = CzechMorphData();
  auto container = [&] {
    return EncodePackedContainer({TablesSubFile(czech), LexiconSubFile(czech), RulesSubFile(czech),
                                  TablesSubFile(english), LexiconSubFile(english), RulesSubFile(english)});
  };
  ASSERT_TRUE(WritePackedFile(path_, container()));
  Age(path_);
  ASSERT_EQ(InitMorphology("EN", path_, 0), 1);
  ASSERT_EQ(SelectLexicon(2), 1);
  const std::string houses = CachedAnalyze("houses");
  ASSERT_NE(houses, "");
  EXPECT_EQ(CachedAnalyze("houses"), houses);

  // The new lexicon knows "house" as a verb only, and one word more.
  for (std::string& line : english.lexicon)
    if (line == "house0") line = "house1";
  english.lexicon.push_back("housing*S");
  ASSERT_TRUE(Rewrite(container()));
  ASSERT_EQ(SelectLexicon(1), 1);
  ASSERT_EQ(SelectLexicon(2), 1);
  const std::string changed = CachedAnalyze("houses");
  EXPECT_NE(changed, houses);
  EXPECT_NE(changed.find("house1*V3*"), std::string::npos) << changed;

  // What the kept analyses answer is what a fresh look-up gives.
  SetWordAnalysisMemoEnabled(false);
  SetPackedCacheEnabled(false);
  ASSERT_EQ(InitMorphology("EN", path_, 0), 1);
  ASSERT_EQ(SelectLexicon(2), 1);
  EXPECT_EQ(CachedAnalyze("houses"), changed);
}

// Kept analyses answer as a fresh look-up does under the lexicon and the
// room they were asked with: the same words asked under each in turn, twice
// over, give what they give with nothing kept.
TEST(KeptAnalyses, AnswerForTheirLexiconAndRoomOnly) {
  TempDir dir;
  const std::string path = (dir / "morph.dat").string();
  const MorphLanguageData czech = CzechMorphData();
  const MorphLanguageData english = EnglishMorphData();
  ASSERT_TRUE(WritePackedFile(path, EncodePackedContainer({TablesSubFile(czech), LexiconSubFile(czech),
                                                           RulesSubFile(czech), TablesSubFile(english),
                                                           LexiconSubFile(english), RulesSubFile(english)})));
  ASSERT_EQ(InitMorphology("EN", path, 0), 1);
  struct Ask {
    int lexicon;
    int room;
    const char* word;
  };
  std::vector<Ask> asks = {{2, 1024, "houses"}, {2, 12, "houses"}, {1, 1024, "houses"}, {1, 1024, "hrad"},
                           {2, 1024, "hrad"},   {1, 6, "hrad"},    {2, 1024, "went"},   {2, 1024, "Houses"},
                           {2, 12, "HOUSES"},   {1, 1024, "HRAD"}};
  // More rooms than the memo keeps tables for: it starts again, still right.
  for (int room = 40; room < 80; room += 2) asks.push_back({2, room, "houses"});
  asks.push_back({2, 12, "houses"});
  auto answers = [&] {
    std::vector<std::string> seen;
    for (int round = 0; round < 2; ++round) {
      for (const Ask& ask : asks) {
        EXPECT_EQ(SelectLexicon(static_cast<int16_t>(ask.lexicon)), 1);
        std::vector<char> out(static_cast<size_t>(ask.room), 'x');
        const int lines = AnalyzeWord(ask.word, out.data(), ask.room);
        seen.push_back(std::to_string(lines) + ":" + out.data());
      }
    }
    return seen;
  };
  const std::vector<std::string> kept = answers();
  SetWordAnalysisMemoEnabled(false);
  const std::vector<std::string> fresh = answers();
  SetWordAnalysisMemoEnabled(true);
  FreeMorphology();
  EXPECT_EQ(kept, fresh);
  // The asks differ in their answers: a memo keyed by the word alone fails.
  EXPECT_NE(fresh[0], fresh[1]);
  EXPECT_NE(fresh[0], fresh[2]);
  EXPECT_NE(fresh[3], fresh[4]);
  EXPECT_NE(fresh[3], fresh[5]);
}

// The Czech and English test languages in one container.
std::string EnglishCzechContainer() {
  const MorphLanguageData czech = CzechMorphData();
  const MorphLanguageData english = EnglishMorphData();
  return EncodePackedContainer({TablesSubFile(czech), LexiconSubFile(czech), RulesSubFile(czech),
                                TablesSubFile(english), LexiconSubFile(english), RulesSubFile(english)});
}

// The memo keeps at most its limit of answers: when full it starts again,
// and what it answers stays what a fresh look-up gives.
TEST(KeptAnalyses, StayWithinTheirLimit) {
  TempDir dir;
  const std::string path = (dir / "morph.dat").string();
  ASSERT_TRUE(WritePackedFile(path, EnglishCzechContainer()));
  ASSERT_EQ(InitMorphology("EN", path, 0), 1);
  ASSERT_EQ(SelectLexicon(2), 1);
  const std::vector<std::string> words = {"houses", "went",   "left",  "walked",
                                          "house",  "leaves", "going", "walks"};
  SetWordAnalysisMemoEnabled(false);
  std::vector<std::string> fresh;
  for (const std::string& word : words) fresh.push_back(CachedAnalyze(word));
  SetWordAnalysisMemoEnabled(true);

  constexpr size_t kLimit = 3;
  SetWordAnalysisMemoLimit(kLimit);
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < words.size(); ++i) {
      SCOPED_TRACE(words[i]);
      EXPECT_EQ(CachedAnalyze(words[i]), fresh[i]);
      EXPECT_GE(KeptWordAnalyses(), 1u);
      EXPECT_LE(KeptWordAnalyses(), kLimit);
    }
  }
  SetWordAnalysisMemoLimit(0);
  EXPECT_EQ(KeptWordAnalyses(), 0u);
  FreeMorphology();
}

// A look-up that could not read its lexicon's data answers nothing, and
// that is not kept: once the data can be read again, the word is found.
TEST(KeptAnalyses, AnAnswerCutShortByUnreadableDataIsNotKept) {
  TempDir dir;
  const std::string path = (dir / "morph.dat").string();
  const std::string container = EnglishCzechContainer();
  ASSERT_TRUE(WritePackedFile(path, container));
  Age(path);
  ASSERT_EQ(InitMorphology("EN", path, 0), 1);
  ASSERT_EQ(SelectLexicon(2), 1);
  // The open container is cut to nothing: no unit of the lexicon is read.
  ASSERT_EQ(truncate(path.c_str(), 0), 0);
  EXPECT_EQ(CachedAnalyze("houses"), "");
  EXPECT_EQ(KeptWordAnalyses(), 0u);

  // Written back in place, with no new open to notice it.
  ASSERT_TRUE(Overwrite(path, container));
  const std::string found = CachedAnalyze("houses");
  EXPECT_NE(found, "");
  EXPECT_EQ(KeptWordAnalyses(), 1u);

  SetWordAnalysisMemoEnabled(false);
  SetPackedCacheEnabled(false);
  ASSERT_EQ(InitMorphology("EN", path, 0), 1);
  ASSERT_EQ(SelectLexicon(2), 1);
  EXPECT_EQ(CachedAnalyze("houses"), found);
  SetPackedCacheEnabled(true);
  SetWordAnalysisMemoEnabled(true);
  FreeMorphology();
}

INSTANTIATE_TEST_SUITE_P(Ways, ContainerChange, testing::Values(Change{"Replaced", true}, Change{"Rewritten", false}),
                         [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
