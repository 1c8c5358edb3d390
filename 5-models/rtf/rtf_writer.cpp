/*
 * Turns a document's text and format runs into one RTF string. Run decodes the UTF-8 text into
 * code points, notes for each the run that covers it, and builds the body paragraph by paragraph.
 * Writing the body is also what collects the fonts and colours, so both tables are produced
 * afterwards from the finished lists and placed in front of it. The positions in those lists are
 * the numbers the body refers to, so the lists may only grow. A Writer serves one Run, since the
 * decoded text is appended and never cleared.
 */
#include "5-models/rtf/rtf_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "5-models/rtf/code_page_table.h"
#include "5-models/rtf/format_flags.h"
#include "2-foundation/utf8.h"

namespace {

// Face names are decoded with this page and it is the fallback for character sets; the \ansicpg
// number in Run's header has to agree with it.
constexpr int kProgramCodePage = 1250;

struct FontKey {
  std::string face;
  int charSet;
  int pitchAndFamily;
  bool operator==(const FontKey& o) const {
    return std::tie(face, charSet, pitchAndFamily) == std::tie(o.face, o.charSet, o.pitchAndFamily);
  }
};

// The length is capped one short of the buffer, so a face that lacks its closing zero is still
// read within bounds.
FontKey KeyOf(const CCharFormat& f) {
  return {std::string(f.szFaceName, strnlen(f.szFaceName, CCharFormat::kFaceNameSize - 1)),
          f.bCharSet, f.bPitchAndFamily};
}

// The high four bits carry the family; the low two are the pitch, which WriteFontTable writes as
// \fprq.
const char* FamilyWord(int pitchAndFamily) {
  switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN: return "\\froman";
    case FF_SWISS: return "\\fswiss";
    case FF_MODERN: return "\\fmodern";
    case FF_SCRIPT: return "\\fscript";
    case FF_DECORATIVE: return "\\fdecor";
    default: return "\\fnil";
  }
}

void AppendNumber(std::string& out, const char* word, long long value) {
  out += word;
  out += std::to_string(value);
}

// Half points from twips, rounded to the nearest.
long long HalfPoints(int32_t twips) {
  // Adding 5 before dividing rounds halves away from zero: 244 gives 24, 245 gives 25, -245 gives
  // -25. Widening first keeps the negation of the smallest int32_t from overflowing.
  return twips >= 0 ? (static_cast<long long>(twips) + 5) / 10
                    : -((-static_cast<long long>(twips) + 5) / 10);
}

class Writer {
 public:
  explicit Writer(const RtfDocument& doc) : doc_(doc) {}
  std::string Run();

 private:
  const CTextFormat& FormatAt(size_t i) const {
    const int r = runOf_[i];
    return r >= 0 ? doc_.runs[r].format : defaultFormat_;
  }
  int FontIndex(const CCharFormat& f);
  int ColorIndex(const CCharFormat& f);
  void WriteFontTable(std::string& out) const;
  void WriteParagraph(std::string& out, const CParaFormat& p) const;
  void WriteChar(std::string& out, const CCharFormat& f);
  void WriteText(std::string& out, char32_t ch, const CCharFormat& f) const;

  // Held by reference, so the document must outlive the Writer.
  const RtfDocument& doc_;
  CTextFormat defaultFormat_;
  std::vector<char32_t> chars_;
  // Parallel to chars_: the index of the covering run, or -1 for text outside every run.
  std::vector<int> runOf_;
  std::vector<FontKey> fonts_;
  // Entry i is \cf number i + 1, because number 0 is the automatic colour.
  std::vector<uint32_t> colors_;
};

int Writer::FontIndex(const CCharFormat& f) {
  const FontKey key = KeyOf(f);
  auto it = std::find(fonts_.begin(), fonts_.end(), key);
  if (it != fonts_.end()) return static_cast<int>(it - fonts_.begin());
  fonts_.push_back(key);
  return static_cast<int>(fonts_.size() - 1);
}

// Automatic colour never enters the list. The first real colour gets 1, and after a push the new
// size is already the one-based number.
int Writer::ColorIndex(const CCharFormat& f) {
  if (f.dwEffects & CFE_AUTOCOLOR) return 0;
  auto it = std::find(colors_.begin(), colors_.end(), f.crTextColor);
  if (it != colors_.end()) return static_cast<int>(it - colors_.begin()) + 1;
  colors_.push_back(f.crTextColor);
  return static_cast<int>(colors_.size());
}

void Writer::WriteFontTable(std::string& out) const {
  out += "{\\fonttbl";
  const CodePageTable& program = GetCodePageTable(kProgramCodePage);
  for (size_t i = 0; i < fonts_.size(); ++i) {
    const FontKey& font = fonts_[i];
    AppendNumber(out, "{\\f", static_cast<long long>(i));
    out += FamilyWord(font.pitchAndFamily);
    AppendNumber(out, "\\fprq", font.pitchAndFamily & 0x03);
    AppendNumber(out, "\\fcharset", font.charSet);
    out += ' ';
    const CodePageTable& fontPage =
        GetCodePageTable(CharSetCodePage(font.charSet, kProgramCodePage));
    for (unsigned char b : font.face) {
      // A semicolon ends a font table entry, so one inside a face name has to be dropped.
      if (b == ';') continue;
      if (b == '\\' || b == '{' || b == '}') {
        out += '\\';
        out += static_cast<char>(b);
      } else if (b >= 0x80 || b < 0x20) {
        // Readers take \'hh in the font's own character set, so the byte goes through Unicode from
        // the program's page to the font's. A result of 0 means no counterpart, as KeyOf stops at
        // the first zero byte.
        unsigned char inFont = b >= 0x80 ? fontPage.FromUnicode(program.ToUnicode(b)) : b;
        if (inFont == 0) inFont = '?';
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", inFont);
        out += hex;
      } else {
        out += static_cast<char>(b);
      }
    }
    out += ";}";
  }
  out += "}\r\n";
}

void Writer::WriteParagraph(std::string& out, const CParaFormat& p) const {
  out += "\\pard";
  switch (p.wAlignment) {
    case PFA_RIGHT: out += "\\qr"; break;
    case PFA_CENTER: out += "\\qc"; break;
    case PFA_JUSTIFY: out += "\\qj"; break;
    default: out += "\\ql"; break;
  }
  // RTF measures \li for the later lines and \fi for the first line relative to it. A start of 360
  // with an offset of 240 gives \li600\fi-240, which puts the first line back at 360.
  const long long li = static_cast<long long>(p.dxStartIndent) + p.dxOffset;
  if (li != 0) AppendNumber(out, "\\li", li);
  if (p.dxOffset != 0) AppendNumber(out, "\\fi", -static_cast<long long>(p.dxOffset));
  if (p.dxRightIndent != 0) AppendNumber(out, "\\ri", p.dxRightIndent);
  static constexpr const char* kKinds[] = {"", "\\tqc", "\\tqr", "\\tqdec"};
  static constexpr const char* kLeaders[] = {"", "\\tldot", "\\tlhyph", "\\tlul", "\\tlth", "\\tleq"};
  for (int t = 0; t < p.UsedTabCount(); ++t) {
    const int32_t tab = p.rgxTabs[t];
    const int kind = TabKind(tab), leader = TabLeader(tab);
    // Leader and kind words apply to the next tab position, so they must precede \tx or \tb. A
    // left tab (kind 0) needs no word.
    if (leader >= 1 && leader <= 5) out += kLeaders[leader];
    if (kind == 4) {
      AppendNumber(out, "\\tb", TabPosition(tab));
    } else {
      if (kind >= 1 && kind <= 3) out += kKinds[kind];
      AppendNumber(out, "\\tx", TabPosition(tab));
    }
  }
  static constexpr struct {
    uint16_t bit;
    const char* word;
  } kEffects[] = {{PFE_RTLPARA, "\\rtlpar"},         {PFE_KEEP, "\\keep"},
                  {PFE_KEEPNEXT, "\\keepn"},         {PFE_PAGEBREAKBEFORE, "\\pagebb"},
                  {PFE_NOLINENUMBER, "\\noline"},    {PFE_NOWIDOWCONTROL, "\\nowidctlpar"},
                  {PFE_DONOTHYPHEN, "\\hyphpar0"},   {PFE_SIDEBYSIDE, "\\sbys"}};
  for (const auto& e : kEffects)
    if (p.wReserved & e.bit) out += e.word;
  if (p.wNumbering != 0) {
    // Readers without \pn see the bullet or number as plain text.
    static constexpr const char* kStyles[] = {"", "", "\\pndec", "\\pnlcltr", "\\pnucltr",
                                              "\\pnlcrm", "\\pnucrm"};
    // Numbers past the last known style become bullets, which also keeps the index into kStyles
    // within the array.
    if (p.wNumbering == PFN_BULLET || p.wNumbering > PFN_UCROMAN) {
      out += "{\\pntext\\bullet\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\bullet}}";
    } else {
      out += "{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody";
      out += kStyles[p.wNumbering];
      out += "\\pnstart1\\pnindent0{\\pntxta .}}";
    }
    return;  // a group closed last: no delimiter wanted
  }
  // The space ends the last control word. When the character format carries over from the previous
  // paragraph no \plain follows, and without it \ql and the text "abc" would read as one word.
  out += ' ';
}

void Writer::WriteChar(std::string& out, const CCharFormat& f) {
  // \plain clears the previous character format, so only effects that are set need writing.
  out += "\\plain";
  AppendNumber(out, "\\f", FontIndex(f));
  AppendNumber(out, "\\fs", HalfPoints(f.yHeight));
  AppendNumber(out, "\\cf", ColorIndex(f));
  if (f.yOffset > 0) AppendNumber(out, "\\up", HalfPoints(f.yOffset));
  // \dn takes a positive amount: an offset of -60 twips becomes \dn6.
  if (f.yOffset < 0) AppendNumber(out, "\\dn", -HalfPoints(f.yOffset));
  if (f.dwEffects & CFE_BOLD) out += "\\b";
  if (f.dwEffects & CFE_ITALIC) out += "\\i";
  if (f.dwEffects & CFE_UNDERLINE) out += "\\ul";
  if (f.dwEffects & CFE_STRIKEOUT) out += "\\strike";
  if (f.dwEffects & CFE_PROTECTED) out += "\\protect";
  out += ' ';
}

void Writer::WriteText(std::string& out, char32_t ch, const CCharFormat& f) const {
  if (ch == '\\' || ch == '{' || ch == '}') {
    out += '\\';
    out += static_cast<char>(ch);
  } else if (ch == '\t') {
    out += "\\tab ";
  } else if (ch >= 0x20 && ch < 0x7F) {
    out += static_cast<char>(ch);
  } else if (ch >= 0x80) {
    const auto unicode = [&out](char32_t unit, unsigned char fallback) {
      const long long value = unit > 0x7FFF ? static_cast<long long>(unit) - 0x10000 : unit;
      AppendNumber(out, "\\u", value);
      if (fallback >= 0x80) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", fallback);
        out += hex;
      } else {
        out += static_cast<char>(fallback ? fallback : '?');
      }
    };
    // Beyond 16 bits a surrogate pair is needed, each half with its own fallback: U+1F600 becomes
    // 0xD83D and 0xDE00.
    if (ch > 0xFFFF) {
      const char32_t v = ch - 0x10000;
      unicode(0xD800 + (v >> 10), '?');
      unicode(0xDC00 + (v & 0x3FF), '?');
    } else {
      const int codePage = CharSetCodePage(f.bCharSet, kProgramCodePage);
      unicode(ch, GetCodePageTable(codePage).FromUnicode(ch));
    }
  }
  // Other control characters carry nothing a reader could use.
}

std::string Writer::Run() {
  defaultFormat_.para.dwMask = kParaMaskAll;
  defaultFormat_.para.wAlignment = PFA_LEFT;
  defaultFormat_.chr.dwMask = kCharMaskAll;
  defaultFormat_.chr.dwEffects = CFE_AUTOCOLOR;
  defaultFormat_.chr.yHeight = 200;
  defaultFormat_.chr.bCharSet = EASTEUROPE_CHARSET;
  if (!doc_.runs.IsEmpty()) {
    defaultFormat_.para = doc_.runs[0].format.para;
    defaultFormat_.chr = doc_.runs[0].format.chr;
    defaultFormat_.chr.bCharSet = doc_.runs[0].format.chr.bCharSet;
  }

  for (size_t pos = 0; pos < doc_.text.size();) chars_.push_back(NextUtf8(doc_.text, pos));
  // Run bounds count code points, not bytes. They are clipped to the text, with the end exclusive,
  // and where runs overlap the later one wins: in a text of 4, a run 2 to 9 covers positions 2 and
  // 3.
  runOf_.assign(chars_.size(), -1);
  for (int r = 0; r < doc_.runs.GetSize(); ++r) {
    const s_Format& run = doc_.runs[r];
    const long long b = std::max(0, run.start);
    const long long e = std::min<long long>(run.end, static_cast<long long>(chars_.size()));
    for (long long i = b; i < e; ++i) runOf_[i] = r;
  }
  // Registering the default font first makes it number 0, as \deff0 says, and keeps the font table
  // from being empty for an empty text.
  FontIndex(defaultFormat_.chr);

  std::string body;
  bool paragraphStart = true;
  bool haveChar = false;
  CCharFormat current;
  for (size_t i = 0; i < chars_.size(); ++i) {
    const CTextFormat& format = FormatAt(i);
    if (paragraphStart) {
      WriteParagraph(body, format.para);
      paragraphStart = false;
    }
    // \pard leaves character formatting alone, so an unchanged format is not repeated across
    // paragraphs. A different character set alone forces a new \plain, since it selects another
    // font entry.
    if (!haveChar || !current.IsEqual(format.chr) || current.bCharSet != format.chr.bCharSet) {
      WriteChar(body, format.chr);
      current = format.chr;
      current.bCharSet = format.chr.bCharSet;
      haveChar = true;
    }
    const char32_t ch = chars_[i];
    if (ch == '\r' || ch == '\n' || ch == '\v') {
      // CR LF counts as one break, so the LF is skipped here. A line break (\v) also causes the
      // paragraph properties to be written again.
      if (ch == '\r' && i + 1 < chars_.size() && chars_[i + 1] == '\n') ++i;
      body += ch == '\v' ? "\\line\r\n" : "\\par\r\n";
      paragraphStart = true;
      continue;
    }
    WriteText(body, ch, format.chr);
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1";
  WriteFontTable(out);
  // The empty entry before the first semicolon is colour 0, the automatic one ColorIndex returns.
  out += "{\\colortbl ;";
  for (uint32_t c : colors_) {
    // Red sits in the lowest byte: 0x0000FF gives \red255\green0\blue0.
    AppendNumber(out, "\\red", c & 0xFF);
    AppendNumber(out, "\\green", (c >> 8) & 0xFF);
    AppendNumber(out, "\\blue", (c >> 16) & 0xFF);
    out += ';';
  }
  out += "}\r\n\\viewkind4";
  // The body is empty or begins with \pard, so \viewkind4 needs no space after it.
  out += body;
  out += "}\r\n";
  return out;
}

}  // namespace

std::string WriteRtf(const RtfDocument& document) { return Writer(document).Run(); }
