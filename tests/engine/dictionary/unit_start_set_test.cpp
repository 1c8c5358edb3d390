// The set of two-word beginnings of multi-word headwords: its fold, its file
// and the fall-back when the file cannot be used.
#include "4-translation/engine/dictionary/unit_start_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "2-foundation/letters.h"
#include "tests/support/temp_dir.h"

namespace {

uint64_t HashOf(const std::string& text) {
  uint64_t hash = 0;
  EXPECT_TRUE(UnitStartHash(text, hash)) << text;
  return hash;
}

TEST(UnitStartHash, FoldsAsTheHeadwordComparisonsDo) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"take care", "Take Care", true},  // ASCII case
      {"take care", "TAKE CARE", true},  //
      {"stra\xDF"
       "e frei",
       "strasse frei", true},  // German sharp s and "ss" (code page 1252)
      {"stra\xDF"
       "e frei",
       "STRASSE frei", true},
      {"\xE5\xF9\xB8 \xF0\xE0\xE7", "\xE5\xF9\xE5 \xF0\xE0\xE7", true},  // Russian yo and ye (code page 1251)
      {"\xC5\xD9\xC5 \xF0\xE0\xE7", "\xE5\xF9\xE5 \xF0\xE0\xE7", true},  // Cyrillic capitals
      {"set up", "set up the table", true},                              // only the first two words count
      {"set up", "set upon", false},
      {"set up", "set", false},  // (no blank: asked below)
      {"log in", "log on", false},
      {"go on", "go  on", false},          // a blank is a word's end
      {"of course", "of course.", false},  // punctuation is kept
  };
  for (const Case& c : cases) {
    uint64_t a = 0;
    uint64_t b = 0;
    ASSERT_TRUE(UnitStartHash(c.a, a)) << c.a;
    const bool bHasBlank = UnitStartHash(c.b, b);
    EXPECT_EQ(bHasBlank && a == b, c.same) << c.a << " | " << c.b;
  }
}

// Folded in two parts, cut anywhere, a text has the hash folded whole: the
// look-ups fold a shared first word once.
TEST(UnitStartHash, FoldsInPartsAsWhole) {
  for (const std::string text : {"set up", "set up the table", "Set", "go  on",
                                 "stra\xDF\xDF"
                                 "e frei",
                                 "a \xE5\xB8 b", " lead", ""}) {
    uint64_t whole = 0;
    const bool wholeKnown = UnitStartHash(text, whole);
    for (size_t cut = 0; cut <= text.size(); ++cut) {
      UnitStartFold fold;
      FoldUnitStart(fold, std::string_view(text).substr(0, cut));
      FoldUnitStart(fold, std::string_view(text).substr(cut));
      uint64_t parts = 0;
      ASSERT_EQ(UnitStartHashOf(fold, parts), wholeKnown) << text << " cut " << cut;
      if (wholeKnown) {
        EXPECT_EQ(parts, whole) << text << " cut " << cut;
      }
    }
  }
}

// So does a beginning cut inside the second word.
TEST(UnitBeginningHash, FoldsInPartsAsWhole) {
  for (const std::string text : {"set u", "set up", "set up t", "Set", "look afte", "look after", "go  o",
                                 "stra\xDF\xDF"
                                 "e fr",
                                 "a \xE5\xB8\xB8\xB8 b", " lead", ""}) {
    uint64_t whole = 0;
    const bool wholeKnown = UnitBeginningHash(text, whole);
    for (size_t cut = 0; cut <= text.size(); ++cut) {
      UnitBeginningFold fold;
      FoldUnitBeginning(fold, std::string_view(text).substr(0, cut));
      FoldUnitBeginning(fold, std::string_view(text).substr(cut));
      uint64_t parts = 0;
      ASSERT_EQ(UnitBeginningHashOf(fold, parts), wholeKnown) << text << " cut " << cut;
      if (wholeKnown) {
        EXPECT_EQ(parts, whole) << text << " cut " << cut;
      }
    }
  }
}

TEST(UnitStartHash, SaysNothingOfSingleWords) {
  for (const char* word : {"", "word", "word.",
                           "stra\xDF"
                           "e"}) {
    uint64_t hash = 7;
    EXPECT_FALSE(UnitStartHash(word, hash)) << word;
    EXPECT_EQ(hash, 7u);
  }
}

// The beginnings cut inside the second word: every one a headword has is
// found, and no two-word hash stands for one.
TEST(UnitBeginningHash, FindsTheBeginningsOfTheHeadwordsOnly) {
  std::vector<uint64_t> kept;
  for (const char* headword : {"set up the table", "look after",
                               "stra\xDF"
                               "e frei"})
    AddUnitBeginningHashes(headword, kept);
  uint64_t twoWords = 0;
  ASSERT_TRUE(UnitStartHash("look after", twoWords));
  kept.push_back(twoWords);
  UnitStartSet set;
  ASSERT_TRUE(set.Parse(UnitStartFileBytes(kept, UnitStartStamp{}), UnitStartStamp{}));
  struct Case {
    const char* text;
    bool known;  // the hash can be asked for
    bool held;
  };
  const Case cases[] = {
      {"set ", true, true},
      {"set u", true, true},
      {"set up", true, true},
      {"Set Up", true, true},
      {"set up t", true, true},
      {"set a", true, false},
      {"set upon", true, false},
      {"sit u", true, false},
      {"look", false, false},
      {"look after", false, false},  // more than four bytes after the blank
      {"look afte", true, true},
      {"go on", true, false},
      {"strasse f", true, true},
      {"stra\xDF"
       "e fr",
       true, true},
  };
  for (const Case& c : cases) {
    uint64_t hash = 0;
    EXPECT_EQ(UnitBeginningHash(c.text, hash), c.known) << c.text;
    if (c.known) {
      EXPECT_EQ(set.Holds(hash), c.held) << c.text;
    }
  }
  // A beginning is marked apart from the same text's two-word hash.
  uint64_t beginning = 0;
  ASSERT_TRUE(UnitBeginningHash("go on", beginning));
  uint64_t start = 0;
  ASSERT_TRUE(UnitStartHash("go on", start));
  EXPECT_NE(beginning, start);
}

TEST(UnitStartHash, TheCaseMapsOfEveryLanguageKeepTheFold) {
  for (int language = 0; language < kLanguageCount; ++language) {
    SelectCaseAlphabet(language);
    EXPECT_TRUE(CaseMapsKeepUnitStartFold()) << language;
  }
  SelectCaseAlphabet(kLangEnglish);
}

TEST(UnitStartFilePath, NamesEachDirectionAsItsIndex) {
  EXPECT_EQ(UnitStartFilePath("/data/ENCZ.DBF", 0), "/data/ENCZ.UST");
  EXPECT_EQ(UnitStartFilePath("/data/ENCZ.DBF", 1), "/data/CZEN.UST");
  EXPECT_EQ(UnitStartFilePath("/data/SPCZ.DBF", 1), "/data/CZSP.UST");
  EXPECT_EQ(UnitStartFilePath("D.DBF", 1), "D.UST");  // a name too short to turn stays
}

class UnitStartFile : public testing::Test {
 protected:
  UnitStartFile() {
    stamp_.languageIndex = 2;
    stamp_.direction = 1;
    stamp_.records = 40;
    hashes_ = {HashOf("look after"), HashOf("look up"), HashOf("give up"), HashOf("look up")};
  }
  UnitStartStamp stamp_;
  std::vector<uint64_t> hashes_;
};

TEST_F(UnitStartFile, HoldsWhatWasWrittenAndNothingElse) {
  UnitStartSet set;
  ASSERT_TRUE(set.Parse(UnitStartFileBytes(hashes_, stamp_), stamp_));
  EXPECT_TRUE(set.Loaded());
  for (const char* held : {"look after", "Look Up", "give up it", "GIVE UP"})
    EXPECT_TRUE(set.Holds(HashOf(held))) << held;
  for (const char* missing : {"look down", "give in", "up look"})
    EXPECT_FALSE(set.Holds(HashOf(missing))) << missing;
}

TEST_F(UnitStartFile, FindsEveryHashOfALargeSetAndNoOther) {
  // Enough hashes for many buckets, some of them empty, and the extremes.
  std::mt19937_64 random(85);
  std::vector<uint64_t> kept = {0, ~uint64_t{0}}, left;
  for (int i = 0; i < 6000; ++i) (i % 3 == 0 ? left : kept).push_back(random() >> (i % 2 == 0 ? 0 : 20));
  // Hashes a bit away from kept ones share their top bits: the index's
  // quick test lets them through, the search must still refuse them.
  for (size_t i = 0; i < kept.size(); i += 7) {
    if (std::find(kept.begin(), kept.end(), kept[i] ^ 1) == kept.end()) left.push_back(kept[i] ^ 1);
  }
  TempDir dir;
  const std::string path = (dir / "ENCZ.UST").string();
  WriteFileBytes(path, UnitStartFileBytes(kept, stamp_));
  UnitStartSet parsed, loaded;
  ASSERT_TRUE(parsed.Parse(UnitStartFileBytes(kept, stamp_), stamp_));
  ASSERT_TRUE(loaded.Load(path, stamp_));
  for (const UnitStartSet* set : {&parsed, &loaded}) {
    for (const uint64_t hash : kept) EXPECT_TRUE(set->Holds(hash)) << hash;
    for (const uint64_t hash : left) EXPECT_FALSE(set->Holds(hash)) << hash;
  }
  // A set's first probes search all its hashes, later ones its index: each
  // way meets hashes kept and left.
  UnitStartSet leftFirst;
  ASSERT_TRUE(leftFirst.Load(path, stamp_));
  for (const uint64_t hash : left) EXPECT_FALSE(leftFirst.Holds(hash)) << hash;
  for (const uint64_t hash : kept) EXPECT_TRUE(leftFirst.Holds(hash)) << hash;
}

TEST_F(UnitStartFile, RefusesDamagedOrForeignBytes) {
  const std::string good = UnitStartFileBytes(hashes_, stamp_);
  std::string badMagic = good;
  badMagic[0] = 'X';
  std::string unsorted = good;  // the first two hashes exchanged
  unsorted.replace(32, 16, good.substr(40, 8) + good.substr(32, 8));
  std::string repeated = good;  // the first hash twice
  repeated.replace(40, 8, good.substr(32, 8));
  std::string countTooLarge = good;
  countTooLarge[24] = static_cast<char>(countTooLarge[24] + 1);
  UnitStartStamp otherRecords = stamp_;
  otherRecords.records = 41;
  UnitStartStamp otherDirection = stamp_;
  otherDirection.direction = 0;
  UnitStartStamp otherLanguage = stamp_;
  otherLanguage.languageIndex = 3;
  struct Case {
    const char* what;
    std::string bytes;
    UnitStartStamp expected;
  };
  const Case cases[] = {
      {"empty", "", stamp_},
      {"header cut short", good.substr(0, 20), stamp_},
      {"hash cut short", good.substr(0, good.size() - 3), stamp_},
      {"last hash missing", good.substr(0, good.size() - 8), stamp_},
      {"bad magic", badMagic, stamp_},
      {"not ascending", unsorted, stamp_},
      {"a hash twice", repeated, stamp_},
      {"count too large", countTooLarge, stamp_},
      {"other table", good, otherRecords},
      {"other direction", good, otherDirection},
      {"other language", good, otherLanguage},
  };
  // Refused alike from bytes and from a file, whose hashes are read apart
  // from its header.
  TempDir dir;
  const std::string path = (dir / "ENCZ.UST").string();
  for (const Case& c : cases) {
    UnitStartSet set;
    ASSERT_TRUE(set.Parse(good, stamp_));
    EXPECT_FALSE(set.Parse(c.bytes, c.expected)) << c.what;
    EXPECT_FALSE(set.Loaded()) << c.what;
    EXPECT_FALSE(set.Holds(HashOf("look up"))) << c.what;
    WriteFileBytes(path, good);
    ASSERT_TRUE(set.Load(path, stamp_));
    WriteFileBytes(path, c.bytes);
    EXPECT_FALSE(set.Load(path, c.expected)) << c.what;
    EXPECT_FALSE(set.Loaded()) << c.what;
    EXPECT_FALSE(set.Holds(HashOf("look up"))) << c.what;
  }
}

TEST_F(UnitStartFile, LoadsFromAFileAndFallsBackWithoutOne) {
  TempDir dir;
  const std::string path = (dir / "ENCZ.UST").string();
  UnitStartSet set;
  EXPECT_FALSE(set.Load(path, stamp_));  // missing
  const std::string good = UnitStartFileBytes(hashes_, stamp_);
  WriteFileBytes(path, good);
  ASSERT_TRUE(set.Load(path, stamp_));
  EXPECT_TRUE(set.Holds(HashOf("look after")));
  WriteFileBytes(path, good.substr(0, good.size() - 5));  // truncated
  EXPECT_FALSE(set.Load(path, stamp_));
  EXPECT_FALSE(set.Holds(HashOf("look after")));
  EXPECT_FALSE(set.Load(dir.Path().string(), stamp_));  // a folder, not a file
}

}  // namespace
