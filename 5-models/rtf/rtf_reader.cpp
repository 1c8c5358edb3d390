/*
 * Turns RTF bytes into UTF-8 text and format runs. ReadRtf checks the header and gives the input
 * to a Parser, whose Run splits it into braces, control words, control symbols and text bytes.
 * Braces push and pop a stack of Group states, so a format set inside a group ends with it.
 * Characters go through Emit, which appends them and collects runs in pending_; FlushParagraph
 * later adds the paragraph format, as the one in force at the paragraph's end holds for all of it.
 * Fonts and colours are looked up while a character is emitted, so their tables have to come
 * before the text.
 */
#include "5-models/rtf/rtf_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "5-models/rtf/code_page_table.h"
#include "5-models/rtf/format_flags.h"
#include "2-foundation/utf8.h"

namespace {

// Groups nested deeper than this are still counted so the braces balance,
// but they keep their parent's state.
constexpr int kMaxDepth = 256;
// Bound of the indents in either direction; sums and differences of two such values still fit an
// int32_t.
constexpr int32_t kMaxTwips = 0x7FFFFF;
constexpr int32_t kMaxHeight = 32760;  // twips, as the editors allow

// Where the bytes of a group go: into the text, into one of the two tables, or nowhere (Numbering
// and Skip). Numbering still obeys its own control words, Skip obeys none but \bin.
enum class Dest { Text, FontTable, ColorTable, Numbering, Skip };

// Character state as the control words set it. Font and colour stay numbers here and are resolved
// by CurrentCharFormat.
struct CharProps {
  uint32_t effects = 0;  // bold .. protected; the colour decides auto
  int32_t height = 240;  // twips: RTF's default 12 points
  int32_t offset = 0;
  int64_t font = -1;  // -1: the document's default font
  int64_t color = 0;
  int uc = 1;
};

// The state a brace pair saves and restores. An inner group starts as a copy of its parent, so a
// skipped destination also covers the groups nested in it.
struct Group {
  CharProps chr;
  CParaFormat para;
  int tabKind = 0;
  int tabLeader = 0;
  Dest dest = Dest::Text;
  size_t numberingOwner = 0;  // the group a \pn group sets the bullets of
};

// One font table entry. The name stays in the font's own code page until a format is made, since
// \fcharset decides how its bytes are read.
struct Font {
  std::string name;  // raw bytes of the name
  int charSet = ANSI_CHARSET;
  uint8_t pitchAndFamily = 0;
};

// One colour table entry. It stays automatic until a red, green or blue word arrives, which tells
// an empty entry from explicit black.
struct Color {
  bool automatic = true;
  int red = 0, green = 0, blue = 0;
};

// A stretch of equal character format, end exclusive, that waits for the paragraph format it will
// be stored with.
struct PendingRun {
  CCharFormat chr;
  int start;
  int end;
};

// What a control word means to the reader. Several words may share one value: all the underline
// styles, for example, end up as plain Underline.
enum class Kw {
  // destinations
  Rtf, FontTable, ColorTable, Numbering, NumberingText, SkipDest, Field, FieldResult,
  // document
  AnsiCodePage, DefaultFont, Bin, UnicodeSkip, Unicode,
  // font table
  FontFamilyNil, FontFamilyRoman, FontFamilySwiss, FontFamilyModern, FontFamilyScript,
  FontFamilyDecor, FontFamilyTech, FontCharSet, FontPitch,
  // colour table
  Red, Green, Blue,
  // characters
  Plain, Bold, Italic, Underline, UnderlineNone, Strike, Protect, FontSize, FontNumber, Colour,
  Up, Down,
  // paragraphs
  Pard, AlignLeft, AlignRight, AlignCenter, AlignJustify, LeftIndent, RightIndent, FirstIndent,
  TabStop, BarTab, TabCenter, TabRight, TabDecimal, LeaderDot, LeaderHyphen, LeaderUnderline,
  LeaderThick, LeaderEqual, RtlPara, LtrPara, Keep, KeepNext, PageBreakBefore, NoLine,
  NoWidowControl, WidowControl, Hyphenate, SideBySide,
  // bullets and numbers of \pn
  PnBullet, PnDecimal, PnLowerLetter, PnUpperLetter, PnLowerRoman, PnUpperRoman,
  // special characters
  Par, Line, Tab, Cell, Row, EmDash, EnDash, Bullet, LQuote, RQuote, LDblQuote, RDblQuote,
  EmSpace, EnSpace,
};

// Maps control words, case-sensitively, to their meaning. The table is built on the first call,
// and its string_view keys point at literals, which live as long as the program.
const std::unordered_map<std::string_view, Kw>& Keywords() {
  static const std::unordered_map<std::string_view, Kw> table = {
      {"rtf", Kw::Rtf}, {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColorTable},
      {"pn", Kw::Numbering}, {"pntext", Kw::NumberingText}, {"listtext", Kw::NumberingText},
      {"field", Kw::Field}, {"fldrslt", Kw::FieldResult},
      // Destinations whose content is no text of the document.
      {"stylesheet", Kw::SkipDest}, {"info", Kw::SkipDest}, {"pict", Kw::SkipDest},
      {"object", Kw::SkipDest}, {"objdata", Kw::SkipDest}, {"header", Kw::SkipDest},
      {"headerl", Kw::SkipDest}, {"headerr", Kw::SkipDest}, {"headerf", Kw::SkipDest},
      {"footer", Kw::SkipDest}, {"footerl", Kw::SkipDest}, {"footerr", Kw::SkipDest},
      {"footerf", Kw::SkipDest}, {"footnote", Kw::SkipDest}, {"annotation", Kw::SkipDest},
      {"atnid", Kw::SkipDest}, {"atnauthor", Kw::SkipDest}, {"fldinst", Kw::SkipDest},
      {"listtable", Kw::SkipDest}, {"listoverridetable", Kw::SkipDest},
      {"rsidtbl", Kw::SkipDest}, {"generator", Kw::SkipDest}, {"xmlnstbl", Kw::SkipDest},
      {"themedata", Kw::SkipDest}, {"colorschememapping", Kw::SkipDest},
      {"latentstyles", Kw::SkipDest}, {"datastore", Kw::SkipDest}, {"revtbl", Kw::SkipDest},
      {"filetbl", Kw::SkipDest}, {"template", Kw::SkipDest}, {"userprops", Kw::SkipDest},
      {"docvar", Kw::SkipDest}, {"bkmkstart", Kw::SkipDest}, {"bkmkend", Kw::SkipDest},
      {"txe", Kw::SkipDest}, {"xe", Kw::SkipDest}, {"tc", Kw::SkipDest},
      {"shp", Kw::SkipDest}, {"shppict", Kw::SkipDest}, {"nonshppict", Kw::SkipDest},
      {"pgdsctbl", Kw::SkipDest}, {"pntxtb", Kw::SkipDest}, {"pntxta", Kw::SkipDest},
      {"mmathPr", Kw::SkipDest}, {"ftnsep", Kw::SkipDest}, {"ftnsepc", Kw::SkipDest},
      {"aftnsep", Kw::SkipDest}, {"aftnsepc", Kw::SkipDest},
      {"ansicpg", Kw::AnsiCodePage}, {"deff", Kw::DefaultFont}, {"bin", Kw::Bin},
      {"uc", Kw::UnicodeSkip}, {"u", Kw::Unicode},
      {"fnil", Kw::FontFamilyNil}, {"froman", Kw::FontFamilyRoman},
      {"fswiss", Kw::FontFamilySwiss}, {"fmodern", Kw::FontFamilyModern},
      {"fscript", Kw::FontFamilyScript}, {"fdecor", Kw::FontFamilyDecor},
      {"ftech", Kw::FontFamilyTech}, {"fbidi", Kw::FontFamilyNil},
      {"fcharset", Kw::FontCharSet}, {"fprq", Kw::FontPitch},
      {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
      {"plain", Kw::Plain}, {"b", Kw::Bold}, {"i", Kw::Italic}, {"ul", Kw::Underline},
      {"uld", Kw::Underline}, {"uldb", Kw::Underline}, {"ulw", Kw::Underline},
      {"uldash", Kw::Underline}, {"uldashd", Kw::Underline}, {"uldashdd", Kw::Underline},
      {"ulth", Kw::Underline}, {"ulwave", Kw::Underline}, {"ulhwave", Kw::Underline},
      {"ululdbwave", Kw::Underline}, {"ulldash", Kw::Underline}, {"ulthd", Kw::Underline},
      {"ulthdash", Kw::Underline}, {"ulnone", Kw::UnderlineNone}, {"strike", Kw::Strike},
      {"striked", Kw::Strike}, {"protect", Kw::Protect}, {"fs", Kw::FontSize},
      {"f", Kw::FontNumber}, {"cf", Kw::Colour}, {"up", Kw::Up}, {"dn", Kw::Down},
      {"pard", Kw::Pard}, {"ql", Kw::AlignLeft}, {"qr", Kw::AlignRight},
      {"qc", Kw::AlignCenter}, {"qj", Kw::AlignJustify}, {"qd", Kw::AlignJustify},
      {"li", Kw::LeftIndent}, {"ri", Kw::RightIndent}, {"fi", Kw::FirstIndent},
      {"tx", Kw::TabStop}, {"tb", Kw::BarTab}, {"tqc", Kw::TabCenter}, {"tqr", Kw::TabRight},
      {"tqdec", Kw::TabDecimal}, {"tldot", Kw::LeaderDot}, {"tlhyph", Kw::LeaderHyphen},
      {"tlul", Kw::LeaderUnderline}, {"tlth", Kw::LeaderThick}, {"tleq", Kw::LeaderEqual},
      {"rtlpar", Kw::RtlPara}, {"ltrpar", Kw::LtrPara}, {"keep", Kw::Keep},
      {"keepn", Kw::KeepNext}, {"pagebb", Kw::PageBreakBefore}, {"noline", Kw::NoLine},
      {"nowidctlpar", Kw::NoWidowControl}, {"widctlpar", Kw::WidowControl},
      {"hyphpar", Kw::Hyphenate}, {"sbys", Kw::SideBySide},
      {"pnlvlblt", Kw::PnBullet}, {"pndec", Kw::PnDecimal}, {"pnlcltr", Kw::PnLowerLetter},
      {"pnucltr", Kw::PnUpperLetter}, {"pnlcrm", Kw::PnLowerRoman},
      {"pnucrm", Kw::PnUpperRoman},
      {"par", Kw::Par}, {"line", Kw::Line}, {"tab", Kw::Tab}, {"cell", Kw::Cell},
      {"row", Kw::Row}, {"emdash", Kw::EmDash}, {"endash", Kw::EnDash},
      {"bullet", Kw::Bullet}, {"lquote", Kw::LQuote}, {"rquote", Kw::RQuote},
      {"ldblquote", Kw::LDblQuote}, {"rdblquote", Kw::RDblQuote},
      {"emspace", Kw::EmSpace}, {"enspace", Kw::EnSpace},
  };
  return table;
}

// Bounds the value while it is still 64 bits wide, so a huge parameter saturates instead of
// wrapping when it is narrowed. The bounds themselves must fit an int32_t.
int32_t Clamp(int64_t value, int64_t low, int64_t high) {
  return static_cast<int32_t>(std::clamp(value, low, high));
}

// Code pages accepted from \ansicpg; with another number, or none, the parser keeps the code page
// it had.
bool KnownCodePage(int64_t cp) {
  return cp == 874 || (cp >= 1250 && cp <= 1258) || cp == 437 || cp == 850 || cp == 852 ||
         cp == 866;
}

// Holds the state of one pass over one input; ReadRtf makes a new one for each document. Top()
// needs a non-empty stack, so the handlers test for that first.
class Parser {
 public:
  Parser(std::string_view in, RtfDocument& out) : in_(in), out_(out) {}

  void Run();

 private:
  Group& Top() { return stack_.back(); }
  bool InText() { return !stack_.empty() && Top().dest == Dest::Text; }

  void OpenGroup();
  void CloseGroup();
  void ControlWord(std::string_view word, bool hasParam, int64_t param);
  void ControlSymbol(char c);
  void Destination(Dest dest);
  void TextByte(unsigned char byte);
  void Emit(char32_t ch);
  void EmitBreak();
  void FlushParagraph();
  CCharFormat CurrentCharFormat();
  int CurrentCodePage();
  void AddTab(int32_t position, int kind);
  // A character that \uN's fallback count may swallow.
  bool Swallowed() {
    if (skip_ > 0) {
      --skip_;
      return true;
    }
    return false;
  }

  std::string_view in_;
  size_t pos_ = 0;
  RtfDocument& out_;
  std::vector<Group> stack_;
  int overflow_ = 0;  // groups opened beyond kMaxDepth
  bool ignorable_ = false;  // the last control was \*
  int skip_ = 0;
  // First half of a surrogate pair that waits for its second half; 0 when none is waiting.
  char32_t highSurrogate_ = 0;
  int ansiCodePage_ = 1252;
  int64_t defaultFont_ = 0;
  std::map<int64_t, Font> fonts_;
  // Number of the font table entry that names and font words currently go to; changed by \fN
  // inside the table.
  int64_t fontEntry_ = 0;
  std::vector<Color> colors_;
  // Colour being collected; the next ';' moves it into colors_.
  Color color_;
  int length_ = 0;  // characters of out_.text
  std::vector<PendingRun> pending_;
  std::string fontNameBytes_;
};

// Reads until the brace that closes the document's group, so anything behind that brace is
// ignored, or until the input ends. pos_ is moved past a character or control word before its
// handler runs, because \' and \bin read on from pos_ themselves.
void Parser::Run() {
  while (pos_ < in_.size()) {
    const char c = in_[pos_++];
    if (c == '{') {
      OpenGroup();
    } else if (c == '}') {
      CloseGroup();
      if (stack_.empty() && overflow_ == 0) break;  // the document's group is closed
    } else if (c == '\\') {
      if (pos_ >= in_.size()) break;
      const char d = in_[pos_];
      if ((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z')) {
        const size_t start = pos_;
        while (pos_ < in_.size() && ((in_[pos_] >= 'a' && in_[pos_] <= 'z') ||
                                     (in_[pos_] >= 'A' && in_[pos_] <= 'Z')))
          ++pos_;
        std::string_view word = in_.substr(start, pos_ - start);
        bool negative = false, hasParam = false;
        int64_t param = 0;
        if (pos_ < in_.size() && in_[pos_] == '-') {
          negative = true;
          ++pos_;
        }
        // The value grows to eleven digits at most, so neither the negation below nor a later
        // multiplication by ten can overflow 64 bits.
        while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
          // Past ten digits the value only saturates.
          if (param < 10000000000LL) param = param * 10 + (in_[pos_] - '0');
          hasParam = true;
          ++pos_;
        }
        if (negative) param = -param;
        // One space after a control word only ends it and is no text: "\b  x" with two spaces
        // gives one space before the x.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        // All keywords are shorter than this, so a cut word is simply treated as unknown.
        if (word.size() > 32) word = word.substr(0, 32);
        ControlWord(word, hasParam, param);
      } else {
        ++pos_;
        ControlSymbol(d);
      }
    } else if (c == '\r' || c == '\n') {
      // Line breaks of the file carry no meaning.
    } else {
      TextByte(static_cast<unsigned char>(c));
    }
  }
  // Whatever is left open still counts: its paragraph is the last one.
  if (!stack_.empty()) FlushParagraph();
}

// Pushes a copy of the current state. Beyond kMaxDepth it only counts, and CloseGroup uses up that
// count first, so each closing brace still meets its own opening one.
void Parser::OpenGroup() {
  skip_ = 0;
  if (stack_.empty()) {
    // Only the first group is the document; the caller checked "{\rtf".
    Group g;
    // The default paragraph format marks all its fields as present; inner groups inherit this mask
    // by copying.
    g.para.dwMask = kParaMaskAll;
    g.para.wAlignment = PFA_LEFT;
    stack_.push_back(g);
    return;
  }
  if (static_cast<int>(stack_.size()) >= kMaxDepth) {
    ++overflow_;
    return;
  }
  Group g = Top();
  stack_.push_back(g);
  // A \* with no control word before the brace must not mark the first word of the inner group.
  ignorable_ = false;
}

// Undoes OpenGroup. Groups counted in overflow_ are the innermost ones, so they are taken off
// before the stack is touched.
void Parser::CloseGroup() {
  skip_ = 0;
  if (overflow_ > 0) {
    --overflow_;
    return;
  }
  if (stack_.empty()) return;
  const Dest dest = Top().dest;
  if (dest == Dest::FontTable && !fontNameBytes_.empty()) {
    // An entry closed without its ';'.
    fonts_[fontEntry_].name = fontNameBytes_;
    fontNameBytes_.clear();
  }
  // The last paragraph may lack its \par. It has to be flushed before the pop, because
  // FlushParagraph reads the paragraph format from Top().
  if (stack_.size() == 1) FlushParagraph();
  stack_.pop_back();
}

// Changes the current group only; its closing brace brings back the parent's destination.
void Parser::Destination(Dest dest) {
  if (stack_.empty()) return;
  Top().dest = dest;
  if (dest == Dest::FontTable) fontNameBytes_.clear();
}

// Code page for the text bytes at this point: that of the current font's character set, else that
// of \ansicpg. With a font of character set 204 it is 1251, so byte C0 is read as U+0410. A font
// number missing from the table also falls back to \ansicpg.
int Parser::CurrentCodePage() {
  int64_t id = Top().chr.font < 0 ? defaultFont_ : Top().chr.font;
  auto it = fonts_.find(id);
  if (it == fonts_.end()) return ansiCodePage_;
  return CharSetCodePage(it->second.charSet, ansiCodePage_);
}

// Builds the complete format record for the next character from the group's numbers and the two
// tables. It is called for each emitted character, so later changes to the tables do not alter
// runs already made.
CCharFormat Parser::CurrentCharFormat() {
  const CharProps& p = Top().chr;
  CCharFormat f;
  f.dwMask = kCharMaskAll;
  f.dwEffects = p.effects;
  f.yHeight = p.height;
  f.yOffset = p.offset;
  // Colour 0, a number outside the table and an entry without components all give the automatic
  // colour.
  if (p.color > 0 && p.color < static_cast<int64_t>(colors_.size()) &&
      !colors_[p.color].automatic) {
    const Color& c = colors_[p.color];
    // Red goes into the low byte: red 255, green 128, blue 0 gives 0x0080FF.
    f.crTextColor = static_cast<uint32_t>(c.red) | static_cast<uint32_t>(c.green) << 8 |
                    static_cast<uint32_t>(c.blue) << 16;
  } else {
    f.dwEffects |= CFE_AUTOCOLOR;
  }
  const int64_t id = p.font < 0 ? defaultFont_ : p.font;
  auto it = fonts_.find(id);
  if (it != fonts_.end()) {
    const Font& font = it->second;
    f.bCharSet = static_cast<uint8_t>(font.charSet);
    f.bPitchAndFamily = font.pitchAndFamily;
    // Face names are held in the program's code page.
    const CodePageTable& from = GetCodePageTable(CharSetCodePage(font.charSet, ansiCodePage_));
    const CodePageTable& to = GetCodePageTable(1250);
    size_t n = 0;
    for (unsigned char b : font.name) {
      // Writes at most kFaceNameSize - 1 bytes, so the array's last place keeps the value
      // CCharFormat gave it.
      if (n + 1 >= CCharFormat::kFaceNameSize) break;
      unsigned char outByte = b;
      if (b >= 0x80) {
        // Goes through Unicode from the font's code page to 1250. FromUnicode answers 0 for a
        // character 1250 lacks, and a 0 inside the name would end it early, hence the '?'.
        outByte = to.FromUnicode(from.ToUnicode(b));
        if (outByte == 0) outByte = '?';
      }
      f.szFaceName[n++] = static_cast<char>(outByte);
    }
  } else {
    // With no font entry, the character set follows the code page the bytes were read with: 1250
    // gives 238.
    f.bCharSet = static_cast<uint8_t>(CodePageCharSet(ansiCodePage_));
  }
  return f;
}

void Parser::Emit(char32_t ch) {
  if (ch == 0x7F) return;  // DEL is a control character, no text (the writer has no form for it)
  if (highSurrogate_ != 0) {
    const char32_t high = highSurrogate_;
    // Cleared before the recursive call below, which would otherwise find the same half again and
    // not end.
    highSurrogate_ = 0;
    if (ch >= 0xDC00 && ch <= 0xDFFF) {
      ch = 0x10000 + ((high - 0xD800) << 10) + (ch - 0xDC00);
    } else {
      Emit(0xFFFD);
    }
  }
  if (ch >= 0xD800 && ch <= 0xDBFF) {
    highSurrogate_ = ch;
    return;
  }
  if (ch >= 0xDC00 && ch <= 0xDFFF) ch = 0xFFFD;
  AppendUtf8(out_.text, ch);
  const CCharFormat f = CurrentCharFormat();
  // The character set is compared besides IsEqual, so that a change of character set alone also
  // starts a new run.
  if (!pending_.empty() && pending_.back().end == length_ && pending_.back().chr.IsEqual(f) &&
      pending_.back().chr.bCharSet == f.bCharSet) {
    ++pending_.back().end;
  } else {
    // Positions count code points, so a character takes one place however many UTF-8 bytes it has.
    pending_.push_back({f, length_, length_ + 1});
  }
  ++length_;
}

// The CR LF takes two positions and belongs to the paragraph it ends, so both are emitted before
// the flush.
void Parser::EmitBreak() {
  Emit('\r');
  Emit('\n');
  FlushParagraph();
}

// Stores the pending runs with the paragraph format now in force. In "abc\qc\par" the text is
// centred although \qc comes after it. The stack must not be empty while runs are pending.
void Parser::FlushParagraph() {
  if (pending_.empty()) return;
  const CParaFormat& para = Top().para;
  for (const PendingRun& run : pending_) {
    const int n = out_.runs.GetSize();
    if (n > 0) {
      s_Format& last = out_.runs[n - 1];
      // Joins a run to the stored one before it when they touch and agree in paragraph format,
      // character format and character set. This keeps neighbours different, as RtfDocument
      // promises, even across paragraph borders.
      if (last.end == run.start && last.format.para.IsEqual(para) &&
          last.format.chr.IsEqual(run.chr) && last.format.chr.bCharSet == run.chr.bCharSet) {
        last.end = run.end;
        continue;
      }
    }
    s_Format f;
    f.format.para = para;
    f.format.chr = run.chr;
    f.start = run.start;
    f.end = run.end;
    // The array's assignment leaves the character set alone.
    out_.runs[out_.runs.Add(f)].format.chr.bCharSet = run.chr.bCharSet;
  }
  pending_.clear();
}

// Handles one plain byte according to the group's destination. ControlSymbol also sends escaped
// braces and backslashes here when the group is not text.
void Parser::TextByte(unsigned char byte) {
  if (stack_.empty()) return;
  Group& g = Top();
  switch (g.dest) {
    case Dest::FontTable:
      if (byte == ';') {
        Font& font = fonts_[fontEntry_];
        // Names end at ';'; spaces around them are the writer's layout.
        size_t b = fontNameBytes_.find_first_not_of(' ');
        size_t e = fontNameBytes_.find_last_not_of(' ');
        font.name = b == std::string::npos ? "" : fontNameBytes_.substr(b, e - b + 1);
        fontNameBytes_.clear();
      } else if (fontNameBytes_.size() < 256) {
        fontNameBytes_.push_back(static_cast<char>(byte));
      }
      return;
    case Dest::ColorTable:
      if (byte == ';') {
        // Each ';' completes an entry, even an empty one. "\colortbl;\red255\green0\blue0;" gives
        // entry 0 automatic and entry 1 red, so \cf1 means red.
        colors_.push_back(color_);
        color_ = Color();
      }
      return;
    case Dest::Text:
      // Comes before the test for control bytes, so a dropped control byte still uses up one
      // fallback character.
      if (Swallowed()) return;
      if (byte == '\t') {
        Emit('\t');
      } else if (byte >= 0x20) {
        Emit(GetCodePageTable(CurrentCodePage()).ToUnicode(byte));
      }
      return;
    default:
      return;
  }
}

// Handles a backslash followed by a character that is no letter; pos_ already stands behind that
// character.
void Parser::ControlSymbol(char c) {
  if (c == '*') {
    ignorable_ = true;
    return;
  }
  if (c == '\'') {
    // Two hexadecimal digits; a truncated escape takes what is there.
    int value = 0, digits = 0;
    while (digits < 2 && pos_ < in_.size()) {
      const char h = in_[pos_];
      int v = -1;
      if (h >= '0' && h <= '9') v = h - '0';
      else if (h >= 'a' && h <= 'f') v = h - 'a' + 10;
      else if (h >= 'A' && h <= 'F') v = h - 'A' + 10;
      // The character that is no hexadecimal digit is not consumed; Run reads it next as ordinary
      // input.
      if (v < 0) break;
      // \'e8 gives 14 * 16 + 8 = 232, which code page 1250 reads as U+010D.
      value = value * 16 + v;
      ++digits;
      ++pos_;
    }
    if (digits == 0 || stack_.empty()) return;
    if (Top().dest == Dest::FontTable) {
      // Kept as a raw byte, since the entry's character set is applied only when a format is
      // built.
      if (fontNameBytes_.size() < 256) fontNameBytes_.push_back(static_cast<char>(value));
      return;
    }
    if (Top().dest != Dest::Text || Swallowed()) return;
    if (value < 0x20 && value != '\t') return;  // control characters are no text
    Emit(GetCodePageTable(CurrentCodePage()).ToUnicode(static_cast<unsigned char>(value)));
    return;
  }
  if (!InText()) {
    // An escaped brace or backslash may be part of a font name; TextByte sorts that out by
    // destination.
    if (!stack_.empty() && (c == '\\' || c == '{' || c == '}')) TextByte(static_cast<unsigned char>(c));
    return;
  }
  switch (c) {
    case '\\': case '{': case '}':
      if (!Swallowed()) Emit(static_cast<unsigned char>(c));
      break;
    case '~':
      if (!Swallowed()) Emit(0x00A0);
      break;
    // The non-breaking hyphen is reduced to a plain one, while \~ above keeps its own character,
    // U+00A0.
    case '_':
      if (!Swallowed()) Emit('-');
      break;
    // A backslash at a line's end works like \par. With CR LF only the CR makes the break, as Run
    // ignores the LF that follows.
    case '\r': case '\n':
      if (!Swallowed()) EmitBreak();
      break;
    case '\t':
      if (!Swallowed()) Emit('\t');
      break;
    default:
      // \- (optional hyphen), \| and \: carry nothing for the text.
      Swallowed();
      break;
  }
}

// Adds a tab stop with the leader chosen by the words before it, then resets kind and leader,
// which hold for one tab only. \tqr\tldot\tx9000 gives kind 2, leader 1 and position 0x2328,
// stored as 0x12002328. When the record is full the tab is dropped, but the reset still happens.
void Parser::AddTab(int32_t position, int kind) {
  Group& g = Top();
  CParaFormat& p = g.para;
  if (p.cTabCount < CParaFormat::kMaxTabStops) {
    p.rgxTabs[p.cTabCount++] = MakeTab(position, kind, g.tabLeader);
  }
  g.tabKind = 0;
  g.tabLeader = 0;
}

// Works in stages: \bin, skipped groups, unknown words, destinations and document settings, the
// words of the tables and of \pn, formatting, and last the words that stand for characters. The
// order matters, because a word such as \f means one thing in the font table and another in text.
void Parser::ControlWord(std::string_view word, bool hasParam, int64_t param) {
  if (stack_.empty()) return;
  const bool ignorable = ignorable_;
  // \* applies to the very next control word only, so the flag is used up here whatever the word
  // is.
  ignorable_ = false;
  // Tested before the Skip return, because a skipped picture may hold raw bytes that look like
  // braces and would upset the group count.
  if (word == "bin") {
    // Binary data: its bytes are stepped over whatever the destination.
    const int64_t n = hasParam ? std::max<int64_t>(param, 0) : 0;
    // Limited to what is left of the input, so a length that is too large just ends the reading.
    pos_ += static_cast<size_t>(std::min<int64_t>(n, static_cast<int64_t>(in_.size() - pos_)));
    if (InText()) Swallowed();
    return;
  }
  Group& g = Top();
  if (g.dest == Dest::Skip) return;

  auto it = Keywords().find(word);
  if (it == Keywords().end()) {
    // \* before an unknown word means that its group may be dropped whole. Without it only the
    // word is ignored and the group's text is kept.
    if (ignorable) Destination(Dest::Skip);
    else if (InText()) Swallowed();
    return;
  }
  const Kw kw = it->second;
  // For on/off words: \b and \b1 switch on, \b0 switches off.
  const int on = hasParam ? (param != 0) : 1;

  // Destinations and what works in any of them.
  switch (kw) {
    case Kw::Rtf: return;
    case Kw::FontTable: Destination(Dest::FontTable); return;
    case Kw::ColorTable:
      Destination(Dest::ColorTable);
      // A new colour table replaces the former one, so \cfN counts from its first entry.
      colors_.clear();
      color_ = Color();
      return;
    case Kw::Numbering:
      // The bullets belong to the paragraph around the \pn group and would be lost with the group
      // at its closing brace. With five groups open, \pn runs in index 4 and its owner is index 3.
      // Groups nested inside inherit this index by copying.
      g.numberingOwner = stack_.size() >= 2 ? stack_.size() - 2 : 0;
      Destination(Dest::Numbering);
      return;
    case Kw::NumberingText:
    case Kw::SkipDest: Destination(Dest::Skip); return;
    // A field leaves the destination as it is, so its result is read as text, while its
    // instruction (\fldinst) is skipped.
    case Kw::Field: case Kw::FieldResult: return;
    case Kw::AnsiCodePage:
      if (KnownCodePage(param)) ansiCodePage_ = static_cast<int>(param);
      return;
    case Kw::DefaultFont: defaultFont_ = param; return;
    case Kw::UnicodeSkip: g.chr.uc = Clamp(param, 0, 8); return;
    default: break;
  }

  if (g.dest == Dest::FontTable) {
    Font& font = fonts_[fontEntry_];
    switch (kw) {
      case Kw::FontNumber:
        fontEntry_ = param;
        fontNameBytes_.clear();
        // Creates the entry with default values, so the number is known even when no name follows.
        fonts_[fontEntry_];
        return;
      // The family replaces the high four bits and \fprq the low ones, so they may come in either
      // order: \fswiss with \fprq2 gives 0x22.
      case Kw::FontFamilyNil: font.pitchAndFamily = (font.pitchAndFamily & 0x0F) | FF_DONTCARE; return;
      case Kw::FontFamilyRoman: font.pitchAndFamily = (font.pitchAndFamily & 0x0F) | FF_ROMAN; return;
      case Kw::FontFamilySwiss: font.pitchAndFamily = (font.pitchAndFamily & 0x0F) | FF_SWISS; return;
      case Kw::FontFamilyModern: font.pitchAndFamily = (font.pitchAndFamily & 0x0F) | FF_MODERN; return;
      case Kw::FontFamilyScript: font.pitchAndFamily = (font.pitchAndFamily & 0x0F) | FF_SCRIPT; return;
      case Kw::FontFamilyDecor:
      case Kw::FontFamilyTech: font.pitchAndFamily = (font.pitchAndFamily & 0x0F) | FF_DECORATIVE; return;
      case Kw::FontCharSet: font.charSet = Clamp(param, 0, 255); return;
      case Kw::FontPitch: font.pitchAndFamily = (font.pitchAndFamily & 0xF0) | Clamp(param, 0, 2); return;
      default: return;
    }
  }
  if (g.dest == Dest::ColorTable) {
    const int value = Clamp(param, 0, 255);
    // Any component ends the automatic state, even with value 0, so \red0\green0\blue0 is a fixed
    // black.
    if (kw == Kw::Red) color_.red = value, color_.automatic = false;
    if (kw == Kw::Green) color_.green = value, color_.automatic = false;
    if (kw == Kw::Blue) color_.blue = value, color_.automatic = false;
    return;
  }
  if (g.dest == Dest::Numbering) {
    // \pn changes the owner's format while its group is still open; the flush at the paragraph's
    // end then picks it up.
    CParaFormat& owner = stack_[std::min(g.numberingOwner, stack_.size() - 1)].para;
    switch (kw) {
      case Kw::PnBullet: owner.wNumbering = PFN_BULLET; return;
      case Kw::PnDecimal: owner.wNumbering = PFN_ARABIC; return;
      case Kw::PnLowerLetter: owner.wNumbering = 3; return;
      case Kw::PnUpperLetter: owner.wNumbering = 4; return;
      case Kw::PnLowerRoman: owner.wNumbering = 5; return;
      case Kw::PnUpperRoman: owner.wNumbering = PFN_UCROMAN; return;
      default: return;
    }
  }

  CharProps& c = g.chr;
  CParaFormat& p = g.para;
  const auto setEffect = [&](uint32_t bit) { c.effects = on ? (c.effects | bit) : (c.effects & ~bit); };
  const auto setParaEffect = [&](uint16_t bit, bool set) {
    p.wReserved = set ? (p.wReserved | bit) : (p.wReserved & ~bit);
  };
  switch (kw) {
    case Kw::Unicode: {
      // \uN is a signed 16-bit value; the next uc characters are its
      // fallback for older readers.
      int64_t v = param;
      if (v < 0) v += 65536;
      v = std::clamp<int64_t>(v, 0, 0xFFFF);
      if (!Swallowed() && (v >= 0x20 || v == '\t')) Emit(static_cast<char32_t>(v));
      skip_ = c.uc;
      return;
    }
    // Resets the character format but keeps uc, which says how to read the input and is no format.
    case Kw::Plain: {
      const int uc = c.uc;
      c = CharProps();
      c.uc = uc;
      return;
    }
    case Kw::Bold: setEffect(CFE_BOLD); return;
    case Kw::Italic: setEffect(CFE_ITALIC); return;
    case Kw::Underline: setEffect(CFE_UNDERLINE); return;
    case Kw::UnderlineNone: c.effects &= ~CFE_UNDERLINE; return;
    case Kw::Strike: setEffect(CFE_STRIKEOUT); return;
    case Kw::Protect: setEffect(CFE_PROTECTED); return;
    // \fs counts half points, each of 10 twips: \fs24 gives 240, the same as \fs without a number.
    case Kw::FontSize: c.height = Clamp(hasParam ? param * 10 : 240, 0, kMaxHeight); return;
    case Kw::FontNumber: c.font = param; return;
    case Kw::Colour: c.color = param; return;
    case Kw::Up: c.offset = Clamp((hasParam ? param : 6) * 10, -kMaxHeight, kMaxHeight); return;
    case Kw::Down: c.offset = Clamp(-(hasParam ? param : 6) * 10, -kMaxHeight, kMaxHeight); return;
    // Resets the paragraph format and any tab kind or leader still waiting for its \tx; the
    // character format is left alone.
    case Kw::Pard:
      p = CParaFormat();
      p.dwMask = kParaMaskAll;
      p.wAlignment = PFA_LEFT;
      g.tabKind = g.tabLeader = 0;
      return;
    case Kw::AlignLeft: p.wAlignment = PFA_LEFT; return;
    case Kw::AlignRight: p.wAlignment = PFA_RIGHT; return;
    case Kw::AlignCenter: p.wAlignment = PFA_CENTER; return;
    case Kw::AlignJustify: p.wAlignment = PFA_JUSTIFY; return;
    case Kw::LeftIndent: {
      // \li is the indent of the lines after the first; the record keeps the
      // first line's indent and the offset of the others from it.
      const int32_t fi = -p.dxOffset;
      const int32_t li = Clamp(param, -kMaxTwips, kMaxTwips);
      p.dxStartIndent = Clamp(static_cast<int64_t>(li) + fi, -kMaxTwips, kMaxTwips);
      // Taken from the bounded start, so that start plus offset is still li even when the sum was
      // cut.
      p.dxOffset = li - p.dxStartIndent;
      return;
    }
    // Recovers \li from the record, so the two words may come in either order. After \li720,
    // \fi-360 gives start 360 and offset 360; with \fi-360 first, start is -360 and offset 360,
    // and \li720 then leads to the same result.
    case Kw::FirstIndent: {
      const int32_t li = p.dxStartIndent + p.dxOffset;
      const int32_t fi = Clamp(param, -kMaxTwips, kMaxTwips);
      p.dxStartIndent = Clamp(static_cast<int64_t>(li) + fi, -kMaxTwips, kMaxTwips);
      p.dxOffset = li - p.dxStartIndent;
      return;
    }
    case Kw::RightIndent: p.dxRightIndent = Clamp(param, -kMaxTwips, kMaxTwips); return;
    // The position is held within 24 bits so that it cannot run into the bits of kind and leader.
    case Kw::TabStop: AddTab(Clamp(param, 0, kTabPositionMask), g.tabKind); return;
    // A bar tab has the fixed kind 4 and disregards a kind set before it, which AddTab clears all
    // the same.
    case Kw::BarTab: AddTab(Clamp(param, 0, kTabPositionMask), 4); return;
    case Kw::TabCenter: g.tabKind = 1; return;
    case Kw::TabRight: g.tabKind = 2; return;
    case Kw::TabDecimal: g.tabKind = 3; return;
    case Kw::LeaderDot: g.tabLeader = 1; return;
    case Kw::LeaderHyphen: g.tabLeader = 2; return;
    case Kw::LeaderUnderline: g.tabLeader = 3; return;
    case Kw::LeaderThick: g.tabLeader = 4; return;
    case Kw::LeaderEqual: g.tabLeader = 5; return;
    case Kw::RtlPara: setParaEffect(PFE_RTLPARA, true); return;
    case Kw::LtrPara: setParaEffect(PFE_RTLPARA, false); return;
    case Kw::Keep: setParaEffect(PFE_KEEP, on); return;
    case Kw::KeepNext: setParaEffect(PFE_KEEPNEXT, on); return;
    case Kw::PageBreakBefore: setParaEffect(PFE_PAGEBREAKBEFORE, on); return;
    case Kw::NoLine: setParaEffect(PFE_NOLINENUMBER, true); return;
    case Kw::NoWidowControl: setParaEffect(PFE_NOWIDOWCONTROL, true); return;
    case Kw::WidowControl: setParaEffect(PFE_NOWIDOWCONTROL, false); return;
    // The stored bit means "do not hyphenate", hence the reversal: \hyphpar0 sets it, \hyphpar
    // clears it.
    case Kw::Hyphenate: setParaEffect(PFE_DONOTHYPHEN, !on); return;
    case Kw::SideBySide: setParaEffect(PFE_SIDEBYSIDE, true); return;
    default: break;
  }

  if (g.dest != Dest::Text) return;
  if (Swallowed()) return;
  switch (kw) {
    // The text knows one kind of break, so a line break and the end of a table row become
    // paragraph ends too. With \cell as a tab, "a\cell b\cell\row" reads as a, tab, b, tab, CR LF.
    case Kw::Par: case Kw::Line: case Kw::Row: EmitBreak(); return;
    case Kw::Tab: case Kw::Cell: Emit('\t'); return;
    case Kw::EmDash: Emit(0x2014); return;
    case Kw::EnDash: Emit(0x2013); return;
    case Kw::Bullet: Emit(0x2022); return;
    case Kw::LQuote: Emit(0x2018); return;
    case Kw::RQuote: Emit(0x2019); return;
    case Kw::LDblQuote: Emit(0x201C); return;
    case Kw::RDblQuote: Emit(0x201D); return;
    case Kw::EmSpace: case Kw::EnSpace: Emit(' '); return;
    default: return;
  }
}

}  // namespace

// Returns false, with out emptied, when the input does not start with "{\rtf" after white space.
// Past that test the answer is true even for input that breaks off, and out holds what was read up
// to there.
bool ReadRtf(std::string_view rtf, RtfDocument& out) {
  out.text.clear();
  out.runs.RemoveAll();
  size_t start = 0;
  while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' ||
                                rtf[start] == '\n'))
    ++start;
  // For blank input start equals the size, which substr allows; the empty view then fails the
  // comparison. The test also ensures that the parser meets an opening brace before any control
  // word.
  if (rtf.substr(start, 5) != "{\\rtf") return false;
  Parser parser(rtf.substr(start), out);
  parser.Run();
  return true;
}
