// Windows metafiles: the placeable header, reading with every bound
// checked, the stored form, the fitting of the picture into a rectangle
// and the walk over the records.
#include "5-models/app_model/meta_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/app/model/meta_file_builder.h"

namespace {

// Parameters stand in the file in the reverse order of the drawing call, so the rectangle reads
// bottom, right, top, left. The brush takes a style, the low and high words of the colour and a
// hatch; red is the lowest byte, hence 0x00FF then 0. The brush is the first object created, so it
// takes slot 0, which the select record names.
MetaFileBuilder RedSquare() {
  MetaFileBuilder builder;
  builder.Record(0x020C, {100, 100})             // window extent 100 x 100
      .Record(0x02FC, {0, 0x00FF, 0x0000, 0})    // red solid brush
      .Record(0x012D, {0})                       // select it
      .Record(0x041B, {80, 80, 20, 20});         // rectangle 20,20 - 80,80
  return builder;
}

TEST(MetaFile, ReadsAPlaceableMetafileAndKeepsItsHeader) {
  const std::string bytes = RedSquare().Placeable(0, 0, 1440, 720, 1440).Build();
  CMetaFile metafile;
  ASSERT_TRUE(metafile.Load(bytes));
  EXPECT_TRUE(metafile.HasPlaceableHeader());
  EXPECT_EQ(metafile.UnitsPerInch(), 1440);
  EXPECT_EQ(metafile.BoundingBox().right, 1440);
  EXPECT_EQ(metafile.BoundingBox().bottom, 720);
  // The kept data begin at the standard header; the placeable header is held apart.
  EXPECT_EQ(metafile.Data(), bytes.substr(CMetaFile::kPlaceableSize));
  std::vector<uint16_t> functions;
  // The end record, function 0, closes the walk without reaching the callback, so only the four
  // drawing records are listed.
  EXPECT_TRUE(metafile.ForEachRecord([&](uint16_t f, const uint16_t*, size_t) { functions.push_back(f); }));
  EXPECT_EQ(functions, (std::vector<uint16_t>{0x020C, 0x02FC, 0x012D, 0x041B}));
}

TEST(MetaFile, AMetafileWithoutPlaceableHeaderHasAZeroHeader) {
  CMetaFile metafile;
  ASSERT_TRUE(metafile.Load(RedSquare().Build()));
  EXPECT_FALSE(metafile.HasPlaceableHeader());
  for (const uint8_t byte : metafile.PlaceableHeader()) EXPECT_EQ(byte, 0);
}

// Each case breaks one condition of loading, and a refused file must leave the object empty as
// well as return false.
TEST(MetaFile, BadOrShortFilesAreNotLoaded) {
  const std::string good = RedSquare().Placeable(0, 0, 100, 100, 96).Build();
  std::string wrongType = good;
  // The first word of the standard header is its type, 1 for memory or 2 for disk; 3 is neither.
  wrongType[CMetaFile::kPlaceableSize] = 3;
  std::string sizePastEnd = good;
  // The total size is a double word at offset 6, counted in words, low byte first. Setting its
  // first and third bytes turns the true 35 words (9 of header, 26 of records) into 0x7F00FF, over
  // eight million.
  sizePastEnd[CMetaFile::kPlaceableSize + 6] = static_cast<char>(0xFF);
  sizePastEnd[CMetaFile::kPlaceableSize + 8] = static_cast<char>(0x7F);
  const std::string cases[] = {"",
                               good.substr(0, 10),                               // inside the placeable header
                               good.substr(0, CMetaFile::kPlaceableSize + 17),   // header cut short
                               good.substr(0, good.size() - 4),                  // records cut short
                               wrongType, sizePastEnd, "GIF89a and some more bytes than eighteen"};
  for (const std::string& bytes : cases) {
    CMetaFile metafile;
    EXPECT_FALSE(metafile.Load(bytes)) << bytes.size();
    EXPECT_TRUE(metafile.IsEmpty());
  }
}

// Loading compares only the total size in the header with the data, and that is still right here,
// so the load succeeds. The false record size comes to light in the walk, which must check it
// before handing the parameters to the callback.
TEST(MetaFile, ARecordRunningPastTheDataEndsTheWalk) {
  MetaFileBuilder builder;
  builder.Record(0x0213, {1, 2});
  std::string bytes = builder.Build();
  // The line's size says 1000 words.
  bytes[CMetaFile::kHeaderSize] = static_cast<char>(0xE8);
  // With the byte before it this makes 0x03E8, replacing the builder's 5 (three words of record
  // head and two parameters) in data of only 17 words.
  bytes[CMetaFile::kHeaderSize + 1] = 0x03;
  CMetaFile metafile;
  ASSERT_TRUE(metafile.Load(bytes));
  int visited = 0;
  EXPECT_FALSE(metafile.ForEachRecord([&](uint16_t, const uint16_t*, size_t) { ++visited; }));
  EXPECT_EQ(visited, 0);
}

TEST(MetaFile, StoredFormRoundTrips) {
  CMetaFile metafile;
  ASSERT_TRUE(metafile.Load(RedSquare().Placeable(-10, -20, 300, 200, 720).Build()));
  const std::string stored = metafile.Serialize();
  // The stored form is the placeable header, a four-byte count and the data, in that order.
  EXPECT_EQ(stored.size(), CMetaFile::kPlaceableSize + 4 + metafile.Data().size());
  CMetaFile back;
  ASSERT_TRUE(back.Deserialize(stored));
  EXPECT_EQ(back.PlaceableHeader(), metafile.PlaceableHeader());
  EXPECT_EQ(back.Data(), metafile.Data());
  // An empty picture is the header and a zero count.
  CMetaFile empty;
  EXPECT_EQ(empty.Serialize(), std::string(CMetaFile::kPlaceableSize + 4, '\0'));
  // The target still holds the red square, so this also shows that reading an empty picture
  // replaces the earlier one.
  EXPECT_TRUE(back.Deserialize(empty.Serialize()));
  EXPECT_TRUE(back.IsEmpty());
  // A count past the end.
  EXPECT_FALSE(back.Deserialize(stored.substr(0, stored.size() - 1)));
}

struct FitCase {
  int alignment;
  MetaRect expected;
};

// The picture is 254 x 127 in a 1000 x 500 rectangle. Centring leaves (1000 - 254) / 2 = 373 on
// the left and (500 - 127) / 2 = 186, rounded down, above; right alignment starts at 1000 - 254 =
// 746, bottom alignment at 500 - 127 = 373. Alignments 0, 10 and 11 fill this rectangle, which has
// the picture's own 2:1 proportions.
TEST(MetaFile, FitsThePictureByTheAlignment) {
  CMetaFile metafile;
  // One inch by half an inch: 254 x 127 tenths of a millimetre.
  ASSERT_TRUE(metafile.Load(RedSquare().Placeable(0, 0, 1440, 720, 1440).Build()));
  const MetaRect rect{0, 0, 1000, 500};
  const FitCase cases[] = {
      {0, {0, 0, 1000, 500}},       {10, {0, 0, 1000, 500}},      {1, {0, 0, 254, 127}},
      {2, {373, 0, 627, 127}},      {3, {746, 0, 1000, 127}},     {4, {0, 186, 254, 313}},
      {5, {373, 186, 627, 313}},    {9, {746, 373, 1000, 500}},   {11, {0, 0, 1000, 500}},
  };
  for (const FitCase& c : cases) {
    const MetaRect got = metafile.FitRect(rect, c.alignment);
    EXPECT_EQ(got.left, c.expected.left) << c.alignment;
    EXPECT_EQ(got.top, c.expected.top) << c.alignment;
    EXPECT_EQ(got.right, c.expected.right) << c.alignment;
    EXPECT_EQ(got.bottom, c.expected.bottom) << c.alignment;
  }
  // 11 keeps the proportions in a tall rectangle; a smaller rectangle
  // clips the picture.
  const MetaRect tall = metafile.FitRect({0, 0, 100, 400}, 11);
  // The full width of 100 allows a height of 50 at 2:1, and centring puts the top at (400 - 50) /
  // 2 = 175.
  EXPECT_EQ(tall.Width(), 100);
  EXPECT_EQ(tall.Height(), 50);
  EXPECT_EQ(tall.top, 175);
  const MetaRect small = metafile.FitRect({0, 0, 100, 100}, 5);
  EXPECT_EQ(small.Width(), 100);
  EXPECT_EQ(small.Height(), 100);
}

// Without units per inch the box has no physical size to divide out, so even the centring
// alignment 5 gives back the rectangle itself.
TEST(MetaFile, UnitsPerInchZeroStretchesToTheRectangle) {
  CMetaFile metafile;
  ASSERT_TRUE(metafile.Load(RedSquare().Placeable(0, 0, 1440, 720, 0).Build()));
  const MetaRect got = metafile.FitRect({5, 6, 300, 200}, 5);
  EXPECT_EQ(got.left, 5);
  EXPECT_EQ(got.bottom, 200);
}

}  // namespace
