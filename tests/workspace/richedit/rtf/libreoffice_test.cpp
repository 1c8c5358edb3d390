// RTF exchanged with another Linux word processor: a document it saved (kept
// beside the tests, with the flat document it was converted from), and our
// own output opened by it when it is installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/cp1250_literal.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"
#include "5-models/rtf/format_flags.h"
#include "5-models/rtf/rtf_reader.h"
#include "5-models/rtf/rtf_writer.h"

namespace {

// The expected text is UTF-8, and each paragraph ends with a carriage return and a line feed, the
// form the reader produces.
const char kSampleText[] =
    "Dopis příteli\r\n"
    "The quick fox jumps over the lazy dog.\r\n"
    "Žluťoučký kůň úpěl ďábelské ódy. Съешь же ещё этих булок.\r\n";

// Finds the run that holds the character right after the given prefix. Utf8Length turns the prefix
// into a position in the units the runs use, and a run includes its start but not its end.
const s_Format& RunAt(const RtfDocument& doc, const std::string& utf8Prefix) {
  const int pos = Utf8Length(utf8Prefix);
  for (int i = 0; i < doc.runs.GetSize(); ++i)
    if (doc.runs[i].start <= pos && pos < doc.runs[i].end) return doc.runs[i];
  // Static, so that the reference returned for a missing run stays valid after the call. The
  // failure recorded below does not stop the test, which goes on with this empty format.
  static const s_Format none;
  ADD_FAILURE() << "no run at " << pos;
  return none;
}

TEST(LibreOfficeRtf, ReadsTextAndMainFormats) {
  const std::string rtf = ReadFileBytes(std::string(TRN_TEST_DATA_DIR) + "/libreoffice_sample.rtf");
  // Stops here when the sample is missing or unreadable, before the reader is blamed for it.
  ASSERT_FALSE(rtf.empty());
  RtfDocument doc;
  ASSERT_TRUE(ReadRtf(rtf, doc));
  EXPECT_EQ(kSampleText, doc.text);

  const s_Format& title = RunAt(doc, "Dopis");
  EXPECT_STREQ("DejaVu Sans", title.format.chr.szFaceName);
  // Heights are in twips, twenty to a point: 320 is 16 points, and the 240 expected below is 12.
  EXPECT_EQ(320, title.format.chr.yHeight);
  EXPECT_EQ(PFA_CENTER, title.format.para.wAlignment);

  const std::string line2 = "Dopis příteli\r\n";
  const s_Format& plain = RunAt(doc, line2);
  EXPECT_STREQ("DejaVu Serif", plain.format.chr.szFaceName);
  EXPECT_EQ(240, plain.format.chr.yHeight);
  EXPECT_EQ(PFA_LEFT, plain.format.para.wAlignment);
  EXPECT_EQ(0u, plain.format.chr.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE));

  // Each prefix ends right before a formatted word, and the mask of three effects makes sure the
  // word has its own effect and neither of the others.
  struct {
    const char* before;
    uint32_t effect;
  } const words[] = {{"The ", CFE_BOLD}, {"The quick fox ", CFE_ITALIC},
                     {"The quick fox jumps over the ", CFE_UNDERLINE}};
  for (const auto& w : words) {
    const s_Format& run = RunAt(doc, line2 + w.before);
    EXPECT_EQ(w.effect, run.format.chr.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE))
        << w.before;
  }
  const s_Format& red = RunAt(doc, line2 + "The quick fox jumps over the ");
  // The automatic colour has to be off for the text colour to count; red is in the lowest byte,
  // hence 0x0000FF.
  EXPECT_EQ(0u, red.format.chr.dwEffects & CFE_AUTOCOLOR);
  EXPECT_EQ(0x0000FFu, red.format.chr.crTextColor);
}

bool HaveOffice() {
  std::string out;
  // The shell's "command -v" exits with 0 only when it finds the program.
  return RunCommand("command -v soffice", &out) == 0;
}

TEST(LibreOfficeRtf, OpensOurOutputWithItsText) {
  if (!HaveOffice()) GTEST_SKIP() << "soffice is not installed";
  RtfDocument doc;
  doc.text = "Dobrý den, příteli.\r\nSecond paragraph\twith a tab.\r\nСъешь же ещё.\r\n";
  s_Format run;
  // The masks say which fields of the format hold a value, so they are set together with the
  // fields.
  run.format.para.dwMask = kParaMaskAll;
  run.format.para.wAlignment = PFA_LEFT;
  run.format.chr.dwMask = kCharMaskAll;
  run.format.chr.dwEffects = CFE_BOLD | CFE_AUTOCOLOR;
  run.format.chr.yHeight = 240;
  run.format.chr.bCharSet = EASTEUROPE_CHARSET;
  std::snprintf(run.format.chr.szFaceName, CCharFormat::kFaceNameSize, "%s", "DejaVu Sans");
  // A single run spans the whole text, measured in the same units as its positions.
  run.start = 0;
  run.end = Utf8Length(doc.text);
  doc.runs[doc.runs.Add(run)].format.chr.bCharSet = EASTEUROPE_CHARSET;

  TempDir dir("trn-soffice");
  WriteFileBytes(dir / "ours.rtf", WriteRtf(doc));
  std::string log;
  // The change of directory makes the converted file land in the temporary directory. A profile of
  // its own keeps the run apart from the user's settings and from an office already open. If the
  // conversion hangs, timeout ends it after 180 seconds with a code other than 0, and the check
  // below fails.
  const std::string command = "cd '" + dir.Path().string() +
                              "' && timeout 180 soffice -env:UserInstallation=file://" +
                              dir.Path().string() +
                              "/profile --headless --convert-to 'txt:Text (encoded):UTF8' "
                              "ours.rtf >/dev/null 2>&1";
  ASSERT_EQ(0, RunCommand(command, &log)) << log;
  std::string text = ReadFileBytes(dir / "ours.txt");
  // The text export may start with a byte-order mark and ends lines its own way.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::string normalised;
  // Dropping the carriage returns makes the comparison hold for either style of line end.
  for (char c : text)
    if (c != '\r') normalised += c;
  EXPECT_EQ("Dobrý den, příteli.\nSecond paragraph\twith a tab.\nСъешь же ещё.\n", normalised);
}

}  // namespace
