// The file classes: plain and OEM files, saving through a temporary file,
// converters, and the messages of failed opens and saves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "2-foundation/string_table.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_file_rights.h"
#include "5-models/converters/plain_text.h"
#include "5-models/converters/track_file.h"
#include "7-front/workspace/richedit/editor_doc.h"

namespace {

namespace fs = std::filesystem;

// Keeps the status texts in the order they were shown, so a test can tell what appeared when.
class RecordingProgress : public FileProgress {
 public:
  void SetMessageText(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// Fails with the given error once `limit` bytes are written.
class FailingFile : public CTrackFile {
 public:
  FailingFile(size_t limit, int error) : CTrackFile(nullptr), limit_(limit), error_(error) {}

 protected:
  // Lets blocks through while they fit under the limit. The block that would pass it is written
  // only up to the limit and then reported as failed, as on a disk that fills up. With a limit of
  // 5000 and blocks of 4096, the first block goes through and the second writes 904 bytes before
  // it fails.
  bool WriteBlock(int fd, const char* data, size_t size) override {
    if (written_ + size > limit_) {
      const size_t part = limit_ - written_;
      if (part > 0) CTrackFile::WriteBlock(fd, data, part);
      // From here on no room is left, so a further call would write nothing and fail again.
      written_ = limit_;
      // Set last, because the write just above can change errno, and the cause of the failure is
      // taken from it.
      errno = error_;
      return false;
    }
    written_ += size;
    return CTrackFile::WriteBlock(fd, data, size);
  }

 private:
  size_t limit_;
  int error_;
  size_t written_ = 0;
};

// Counts the direct entries of the folder, subfolders included, without going down into them. The
// tests use it to notice temporary files left beside the real one.
size_t FilesIn(const fs::path& folder) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

class FileClasses : public testing::Test {
 protected:
  // Converters and strings are shared by the whole process, so what one test installs must not
  // reach the next.
  void TearDown() override {
    RemoveConverters();
    Strings().Clear();
  }
  TempDir dir_;
};

TEST_F(FileClasses, PlainFileReadsAndWritesWholeWithProgress) {
  Strings().Set(115, "Read %d %%");
  Strings().Set(116, "All read");
  Strings().Set(117, "Writing");
  RecordingProgress progress;
  const std::string path = (dir_ / "a.txt").string();
  // In blocks of 4096 this takes three: 4096, 4096 and 1808 bytes.
  const std::string bytes(10000, 'x');
  {
    // The file object lives only in this inner scope and is gone before the recorded texts are
    // looked at.
    CTrackFile file(&progress);
    FileError error;
    ASSERT_TRUE(file.WriteAll(path, bytes, error));
    std::string back;
    ASSERT_TRUE(file.ReadAll(path, back, error));
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(file.ShownPercent(), 100);
  }
  // Three blocks written, then the percentages of the read.
  ASSERT_GE(progress.texts.size(), 6u);
  EXPECT_EQ(progress.texts[0], "Writing");
  // After the first block 4096 of 10000 bytes are read, 40.96 percent, and the fraction is
  // dropped.
  EXPECT_EQ(progress.texts[3], "Read 40 %");
  EXPECT_EQ(progress.texts[5], "All read");
  // Afterwards the status line is idle again.
  EXPECT_EQ(progress.texts.back(), "");
  // Only the file itself is left: no temporary file beside it.
  EXPECT_EQ(FilesIn(dir_.Path()), 1u);
}

TEST_F(FileClasses, AFailedWriteLeavesTheOldFileAsItWas) {
  struct Case {
    size_t limit;
    int error;
    int cause;
  };
  // The limits fail the write before the first byte, exactly between two blocks, inside the second
  // block and inside the first. A full disk and a used-up quota both count as diskFull.
  const Case cases[] = {
      {0, ENOSPC, FileError::diskFull},
      {4096, ENOSPC, FileError::diskFull},
      {5000, EIO, FileError::hardIO},
      {10, EDQUOT, FileError::diskFull},
  };
  const std::string path = (dir_ / "keep.txt").string();
  for (const Case& c : cases) {
    WriteFileBytes(path, "the old text");
    // A mode set on purpose, so that the check at the end can tell a kept mode from a default one.
    chmod(path.c_str(), 0640);
    FailingFile file(c.limit, c.error);
    FileError error;
    EXPECT_FALSE(file.WriteAll(path, std::string(9000, 'n'), error)) << c.limit;
    EXPECT_EQ(error.cause, c.cause) << c.limit;
    EXPECT_EQ(ReadFileBytes(path), "the old text") << c.limit;
    // The one entry is the old file; the partly written new one must have been removed.
    EXPECT_EQ(FilesIn(dir_.Path()), 1u) << "a temporary file was left behind";
  }
  // A write that succeeds keeps the old file's permissions.
  CTrackFile file(nullptr);
  FileError error;
  ASSERT_TRUE(file.WriteAll(path, "new", error));
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The new content is written to another file that takes the old one's place, so the mode has to
  // be carried over. The mask strips the file type bits from st_mode.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FileClasses, AReadOnlyFolderRefusesTheSaveAndKeepsTheFile) {
  const fs::path folder = dir_ / "locked";
  fs::create_directory(folder);
  const std::string path = (folder / "text.txt").string();
  WriteFileBytes(path, "kept");
  // Beside it, a writable folder with a read-only file.
  const fs::path open = dir_ / "open";
  fs::create_directory(open);
  const std::string readOnly = (open / "read-only.txt").string();
  WriteFileBytes(readOnly, "mine");
  // First everything is opened up, then the two calls below take rights away again. The folder
  // ends up readable but not writable, and the other folder stays writable with a read-only file
  // in it.
  OpenToEveryone({dir_.Path(), folder, open});
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Root is not held back by permission bits, so the saves have to run without such rights. The
  // lambda makes no gtest checks itself: it gathers what went wrong in a string, and an empty
  // string means that all went as expected.
  const std::string failures = RunWithoutFileRights([&] {
    std::string wrong;
    CTrackFile file(nullptr);
    FileError error;
    if (file.WriteAll(path, "replaced", error)) wrong += "the save succeeded; ";
    if (error.cause != FileError::accessDenied) wrong += "cause " + std::to_string(error.cause) + "; ";
    if (CEditorDoc::SaveLoadMessageId(error, true, kStrFailedToSave) != kStrAccessWrite) wrong += "wrong message; ";
    // A fresh error object, so that the accessDenied of the first save cannot pass for the result
    // of the second.
    FileError refused;
    // Replacing a file by a rename needs write access only to its folder, which is granted here.
    // The refusal therefore has to come from looking at the file itself.
    if (file.WriteAll(readOnly, "replaced", refused)) wrong += "a read-only file was replaced; ";
    if (refused.cause != FileError::accessDenied) wrong += "read-only cause " + std::to_string(refused.cause) + "; ";
    return wrong;
  });
  EXPECT_EQ(failures, "");
  // Write access comes back before the end of the test, because the entries of a folder cannot be
  // deleted without it.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(ReadFileBytes(path), "kept");
  EXPECT_EQ(FilesIn(folder), 1u);
  EXPECT_EQ(ReadFileBytes(readOnly), "mine");
  EXPECT_EQ(FilesIn(open), 1u);
}

TEST_F(FileClasses, ErrorsMapToTheMessagesOfFailedOpensAndSaves) {
  struct Case {
    int error;
    bool saving;
    int message;
  };
  // The same error can need another message depending on the direction: EACCES is an access
  // message for reading or for writing, and EIO likewise. An error of 0 has no message of its own
  // and gives the fallback that was passed in.
  const Case cases[] = {
      {ENOENT, false, kStrInvalidPath},   {ENOTDIR, true, kStrInvalidPath},     {EMFILE, false, kStrTooManyFiles},
      {EACCES, false, kStrAccessRead},    {EACCES, true, kStrAccessWrite},      {EPERM, true, kStrAccessWrite},
      {EROFS, true, kStrWriteProtected},  {EBUSY, true, kStrSharing},           {ENOSPC, true, kStrDiskFull},
      {EIO, false, kStrIoRead},           {EIO, true, kStrIoWrite},             {EISDIR, false, kStrIoRead},
      {EINVAL, true, kStrIoWrite},        {0, false, kStrFailedToOpen},
  };
  for (const Case& c : cases) {
    const FileError error = FileError::FromErrno(c.error);
    EXPECT_EQ(CEditorDoc::SaveLoadMessageId(error, c.saving, c.saving ? kStrFailedToSave : kStrFailedToOpen),
              c.message)
        << "errno " << c.error;
  }
  FileError other;
  other.cause = FileError::removeCurrentDir;
  // 777 is an arbitrary fallback. It comes back for a cause without its own message, while
  // directoryFull below wins over it.
  EXPECT_EQ(CEditorDoc::SaveLoadMessageId(other, true, 777), 777);
  other.cause = FileError::directoryFull;
  EXPECT_EQ(CEditorDoc::SaveLoadMessageId(other, true, 777), kStrDirectoryFull);
}

TEST_F(FileClasses, OemFilesAreReadAndWrittenInTheDosCodePage) {
  struct Case {
    const char* ansi;
    std::string oemBytes;   // as the file holds them
    std::string ansiBytes;  // as the pane's code page gives them
  };
  // Some literals are cut in two because a hex escape swallows each hex digit that follows:
  // "\x80a" would be read as a single escape.
  const Case cases[] = {
      // "Příliš žluťoučký kůň": CP852 and CP1250.
      {"CP1250",
       "P\xFD\xA1li\xE7 \xA7lu\x9C"
       "ou\x9F"
       "k\xEC k\x85\xE5",
       CP1250("Příliš žluťoučký kůň")},
      // "Съешь": CP866 and CP1251.
      {"CP1251", "\x91\xEA\xA5\xE8\xEC", "\xD1\xFA\xE5\xF8\xFC"},
      // "Ça été": CP850 and CP1252.
      {"CP1252",
       "\x80"
       "a \x82t\x82",
       "\xC7"
       "a \xE9t\xE9"},
  };
  const std::string path = (dir_ / "dos.txt").string();
  for (const Case& c : cases) {
    WriteFileBytes(path, c.oemBytes);
    // The DOS page is not named here but follows from the pane's code page: 1250 goes with 852,
    // 1251 with 866 and 1252 with 850.
    COEMFile file(nullptr, c.ansi);
    FileError error;
    std::string read;
    ASSERT_TRUE(file.ReadAll(path, read, error)) << c.ansi;
    EXPECT_EQ(read, c.ansiBytes) << c.ansi;
    ASSERT_TRUE(file.WriteAll(path, read, error)) << c.ansi;
    // Reading and writing back must give the same bytes, so the conversion loses nothing for these
    // words.
    EXPECT_EQ(ReadFileBytes(path), c.oemBytes) << c.ansi;
  }
  // A character the DOS page lacks becomes '?', without moving the rest.
  EXPECT_EQ(COEMFile::AnsiToOem("a\x80" "b", "CP1250"), "a?b");
}

// A converter that turns "FOREIGN:" files into rich text and back, and can
// be told to fail.
class FakeConverter : public TextConverter {
 public:
  // rfind with position 0 can match only at the very start, so this asks whether the file begins
  // with the mark.
  bool IsFormatCorrect(const std::string& path) override { return ReadFileBytes(path).rfind("FOREIGN:", 0) == 0; }
  bool ForeignToRtf(const std::string& path, std::string& rtf) override {
    // Counted before the failure check, so a failed attempt counts as a read too.
    ++reads;
    if (fail) return false;
    // Drops the eight characters of "FOREIGN:". A file shorter than that would make substr throw.
    rtf = "{\\rtf1 " + ReadFileBytes(path).substr(8) + "}";
    return true;
  }
  bool RtfToForeign(const std::string& path, const std::string& rtf) override {
    if (fail) {
      // Leaves a half-written file behind on purpose. If the caller let the converter write
      // straight to the real path, the old content would be gone.
      WriteFileBytes(path, "half");
      return false;
    }
    WriteFileBytes(path, "FOREIGN:" + rtf);
    return true;
  }
  bool fail = false;
  int reads = 0;
};

TEST_F(FileClasses, ConverterReadsAndWritesThroughTheInterface) {
  auto fake = std::make_shared<FakeConverter>();
  const std::string path = (dir_ / "w.doc").string();
  WriteFileBytes(path, "FOREIGN:words");
  {
    // No converter is installed under this name, so the object is inactive and refuses even a file
    // that the fake one would accept.
    CConverter none("NOT_THERE.WPC", nullptr);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsFormatCorrect(path));
  }
  InstallConverter("TEST.WPC", fake);
  // The converter is found by its name, so it has to be installed before this object is used and
  // under the same spelling.
  CConverter converter("TEST.WPC", nullptr);
  ASSERT_TRUE(converter.IsActive());
  EXPECT_TRUE(converter.IsFormatCorrect(path));
  std::string rtf;
  FileError error;
  ASSERT_TRUE(converter.ReadAll(path, rtf, error));
  EXPECT_EQ(rtf, "{\\rtf1 words}");
  ASSERT_TRUE(converter.WriteAll(path, "{\\rtf1 new}", error));
  EXPECT_EQ(ReadFileBytes(path), "FOREIGN:{\\rtf1 new}");
  // An empty file converts to nothing without asking the converter.
  const std::string empty = (dir_ / "empty.doc").string();
  WriteFileBytes(empty, "");
  const int reads = fake->reads;
  ASSERT_TRUE(converter.ReadAll(empty, rtf, error));
  // rtf still held the words of the earlier read, so this also shows that an empty file clears the
  // output string.
  EXPECT_EQ(rtf, "");
  EXPECT_EQ(fake->reads, reads);
  // A failing converter fails the read and leaves the old file on writing.
  fake->fail = true;
  EXPECT_FALSE(converter.ReadAll(path, rtf, error));
  EXPECT_EQ(error.cause, FileError::generic);
  EXPECT_FALSE(converter.WriteAll(path, "{\\rtf1 lost}", error));
  EXPECT_EQ(ReadFileBytes(path), "FOREIGN:{\\rtf1 new}");
  // The two are w.doc and empty.doc; the "half" file of the failed write is gone.
  EXPECT_EQ(FilesIn(dir_.Path()), 2u);
}

// The decoded text has plain line feeds, whatever the file used. The crlf field says which line
// end is put back on writing.
struct PlainCase {
  const char* name;
  std::string bytes;
  std::u16string text;
  PlainTextForm::Encoding encoding;
  bool crlf;
};

TEST_F(FileClasses, PlainTextIsUtf8WhenValidAndTheCodePageOtherwise) {
  const PlainCase cases[] = {
      {"utf-8", "Žluťoučký\n", u"Žluťoučký\n", PlainTextForm::kUtf8, false},
      {"utf-8 bom", "\xEF\xBB\xBF\xC5\xBD\r\nb", u"Ž\nb", PlainTextForm::kUtf8Bom, true},
      {"ascii", "plain\rold mac", u"plain\nold mac", PlainTextForm::kUtf8, false},
      {"cp1250", CP1250("Žluťoučký\r\n"), u"Žluťoučký\n", PlainTextForm::kCodePage, true},
      // An overlong form and a cut sequence are no UTF-8.
      {"overlong", "\xC0\xAF", u"ŔŻ", PlainTextForm::kCodePage, false},
      {"cut", "ab\xC5", u"abĹ", PlainTextForm::kCodePage, false},
      {"emoji", "\xF0\x9F\x98\x80", u"\U0001F600", PlainTextForm::kUtf8, false},
  };
  for (const PlainCase& c : cases) {
    std::u16string text;
    PlainTextForm form;
    // The code page matters only when the bytes are not valid UTF-8. Pure ASCII is valid in both
    // and is reported as UTF-8, while C0 AF is refused as UTF-8 and becomes two CP1250 letters.
    ASSERT_TRUE(DecodePlainText(c.bytes, "CP1250", text, form)) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(form.encoding, c.encoding) << c.name;
    EXPECT_EQ(form.crlf, c.crlf) << c.name;
    // Written back the same way, a file keeps its bytes (lone CRs become
    // the file's line end).
    if (std::string(c.name) != "ascii") {
      EXPECT_EQ(EncodePlainText(text, "CP1250", form), c.bytes) << c.name;
    }
  }
  std::u16string text;
  PlainTextForm form;
  // The length is given because the literal contains zero bytes. Without it the string would end
  // after "MZ", which is harmless text, and the refusal would not be tested.
  EXPECT_FALSE(DecodePlainText(std::string("MZ\0\0binary", 10), "CP1250", text, form));
}

}  // namespace
