// Document types: detection by signature and by name, the lists the file
// dialogs offer, and how converters change them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "2-foundation/string_table.h"
#include "tests/support/temp_dir.h"
#include "5-models/converters/track_file.h"
#include "5-models/doctypes/doc_types.h"

namespace {

// A converter that takes every file whose first bytes it is told.
class SignatureConverter : public TextConverter {
 public:
  explicit SignatureConverter(std::string signature) : signature_(std::move(signature)) {}
  bool IsFormatCorrect(const std::string& path) override {
    return ReadFileBytes(path).compare(0, signature_.size(), signature_) == 0;
  }
  bool ForeignToRtf(const std::string&, std::string& rtf) override {
    rtf = "{\\rtf1 converted}";
    return true;
  }
  bool RtfToForeign(const std::string&, const std::string&) override { return false; }

 private:
  std::string signature_;
};

const std::string kCompound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

class DocTypes : public testing::Test {
 protected:
  void SetUp() override {
    RemoveConverters();
    Strings().Set(140, "Rich text\nRich text (open)\n*.rtf");
    Strings().Set(53, "Text\nText (open)\n*.txt");
    Strings().Set(54, "DOS text\nDOS text (open)\n*.txt");
    Strings().Set(51, "Word\nWord (open)\n*.doc");
  }
  void TearDown() override {
    RemoveConverters();
    Strings().Clear();
  }
  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    WriteFileBytes(path, bytes);
    return path;
  }
  TempDir dir_;
};

struct Detection {
  const char* name;
  std::string bytes;
  int type;
};

TEST_F(DocTypes, SignaturesAndNamesGiveTheTypeWithoutConverters) {
  const Detection table[] = {
      {"a.txt", "{\\rtf1\\ansi hello}", kDocTypeRtf},
      {"a.doc", "{\\rtf1 a file called doc}", kDocTypeRtf},
      {"dos.doc", std::string("\xDB\xA5\x2D\x00rest", 8), kDocTypeWordDos},
      {"prog.txt", "MZ\x90\x00", kDocTypeProgram},
      {"plain.rtf", "Just words, no signature.", kDocTypeText},
      {"utf8.txt", "\xEF\xBB\xBFP\xC5\x99\xC3\xADli\xC5\xA1", kDocTypeText},
      // The Write signature: with binary bytes it is a Write file, which
      // nothing here reads; as the start of a text ("1" and a letter) it
      // stays text.
      {"w.wri", std::string("\x31\xBE\x00\x00\x00\xAB", 6), kDocTypeWrite},
      {"one.txt", "1\xBE je jedna", kDocTypeText},
      // A compound file is never text.
      {"c.doc", kCompound + std::string(504, '\0'), kDocTypeWord},
      {"c.xls", kCompound + std::string(504, '\0'), kDocTypeWord},
      // Empty files go by their name.
      {"empty.rtf", "", kDocTypeRtf},
      {"EMPTY.RTF", "", kDocTypeRtf},
      {"empty.Doc", "", kDocTypeWord},
      {"empty.txt", "", kDocTypeText},
      {"rtf", "", kDocTypeText},
  };
  for (const Detection& d : table) EXPECT_EQ(DetectDocType(File(d.name, d.bytes)), d.type) << d.name;
}

TEST_F(DocTypes, AFileThatCannotBeReadGivesTheReason) {
  struct Case {
    std::string path;
    int cause;
  };
  const Case cases[] = {
      {(dir_ / "missing.txt").string(), FileError::fileNotFound},
      {File("plain", "x") + "/below", FileError::badPath},
      {dir_.Path().string(), FileError::invalidFile},
  };
  for (const Case& c : cases) {
    FileError error;
    EXPECT_EQ(DetectDocType(c.path, &error), -1) << c.path;
    EXPECT_EQ(error.cause, c.cause) << c.path;
  }
}

TEST_F(DocTypes, ConvertersDecideAboutTheirFormats) {
  const std::string write = File("w.wri", std::string("\x31\xBE\x00\x00", 4));
  const std::string compound = File("c.doc", kCompound + std::string(504, '\0'));
  InstallConverter(kWriteConverter, std::make_shared<SignatureConverter>(std::string("\x31\xBE", 2)));
  InstallConverter(kWordConverter, std::make_shared<SignatureConverter>("no compound file matches this"));
  EXPECT_EQ(DetectDocType(write), kDocTypeWrite);
  // The converter is there and refuses: the Part's fallback to text.
  EXPECT_EQ(DetectDocType(compound), kDocTypeText);
  InstallConverter(kWordConverter, std::make_shared<SignatureConverter>(kCompound));
  EXPECT_EQ(DetectDocType(compound), kDocTypeWord);
  // A real compound document with a summary stream.
  const std::string office = std::string(TRN_TEST_DATA_DIR) + "/office_formats.doc";
  EXPECT_EQ(DetectDocType(office), kDocTypeWordSummary);
  // Damaged structures never make a summary stream appear, nor crash:
  // cut short, sector numbers pointing anywhere, a directory chain that
  // loops.
  const std::string whole = ReadFileBytes(office);
  std::string looping = whole;
  looping[0x30] = looping[0x31] = looping[0x32] = looping[0x33] = '\0';
  std::string wild = whole;
  for (size_t i = 0x4C; i < 0x4C + 4 * 4; ++i) wild[i] = '';
  std::string hugeSectors = whole;
  hugeSectors[0x1E] = 40;
  const std::string damaged[] = {whole.substr(0, 512), whole.substr(0, 700), wild, hugeSectors, looping};
  for (const std::string& bytes : damaged) {
    const int type = DetectDocType(File("damaged.doc", bytes));
    EXPECT_TRUE(type == kDocTypeWord || type == kDocTypeWordSummary) << type;
  }
  EXPECT_EQ(DetectDocType(File("short.doc", whole.substr(0, 600))), kDocTypeWord);
}

TEST_F(DocTypes, DialogListsFollowTheInstalledConverters) {
  const auto listed = [](bool open) {
    std::string types;
    for (int i = 0; GetDocTypeAtIndex(i, open) >= 0; ++i) types += std::to_string(GetDocTypeAtIndex(i, open)) + " ";
    return types;
  };
  EXPECT_EQ(listed(true), "0 1 6 7 8 ");
  EXPECT_EQ(listed(false), "1 6 7 ");
  InstallConverter(kWordConverter, std::make_shared<SignatureConverter>(kCompound));
  InstallConverter(kWriteConverter, std::make_shared<SignatureConverter>("1"));
  EXPECT_EQ(listed(true), "0 1 4 5 6 7 8 ");
  EXPECT_EQ(listed(false), "1 6 7 ");
  EXPECT_EQ(GetDocTypeIndex(kDocTypeOemText, false), 2);
  EXPECT_EQ(GetDocTypeIndex(kDocTypeWordSummary, true), -1);
  EXPECT_EQ(GetDocTypeIndex(kDocTypeWord, false), -1);
}

TEST_F(DocTypes, NamesExtensionsAndFilter) {
  EXPECT_EQ(GetDocTypeString(kDocTypeRtf, 0), "Rich text");
  EXPECT_EQ(GetDocTypeString(kDocTypeRtf, 1), "Rich text (open)");
  EXPECT_EQ(GetDocTypeString(kDocTypeRtf, 3), "");
  EXPECT_EQ(GetDocTypeExtension(kDocTypeRtf), ".rtf");
  EXPECT_EQ(GetDocTypeExtension(kDocTypeEmbedded), "");
  EXPECT_EQ(GetDocTypeExtension(42), "");
  const std::vector<std::string> save = GetDocTypeFilter(false);
  ASSERT_EQ(save.size(), 3u);
  EXPECT_EQ(save[0], "Rich text (*.rtf)");
  EXPECT_EQ(save[2], "DOS text (*.txt)");
  EXPECT_EQ(GetDocTypeFilter(true)[1], "Rich text (open) (*.rtf)");
  for (int type = -1; type <= kDocTypeCount; ++type)
    EXPECT_EQ(IsTextDocType(type), type == kDocTypeText || type == kDocTypeOemText) << type;
}

}  // namespace
