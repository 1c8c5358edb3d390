#include "5-models/html/html_to_rtf.h"

#include <boost/regex.hpp>
#include <cstdio>
#include <exception>
#include <map>
#include <unordered_map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "2-foundation/code_page.h"
#include "1-platform/ui/notifier.h"
#include "5-models/html/rtf_passes.h"
#include "5-models/html/unicode_text.h"

namespace {

std::string FontName(int font) { return "f" + std::to_string(font); }

// Colour names an attribute may give, in the order they are replaced.
constexpr std::pair<const char*, const char*> kNamedColours[] = {
    {"silver", "C0C0C0"}, {"gray", "808080"}, {"maroon", "800000"}, {"red", "FF0000"},   {"purple", "800080"},
    {"fuchsia", "FF00FF"}, {"green", "008000"}, {"lime", "00FF00"},  {"olive", "808000"}, {"navy", "000080"},
    {"blue", "0000FF"},   {"teal", "008080"},  {"aqua", "00FFFF"}};

// The default size in half-points that goes with the default font.
const char* DefaultSize(int font) {
  switch (font) {
    case kRtfFontVerdana:
      return "19";
    case kRtfFontArial:
      return "20";
    default:
      return "24";
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string LowerAsciiText(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Colour, size and face attributes turned into references of the RTF
// tables: "#RRGGBB" after "or=" into "@n" (n the colour's number in the
// table), "size=N" into "size=@half-points", "face=name" into "face=@font ".
// Each value found is replaced wherever it stands, as it is met from left to
// right, in one pass over the text (a colour's number also replaces its
// value where that stands earlier without "or=" before it).
class AttributeConversion {
 public:
  AttributeConversion(std::string& text, int defaultFont) : text_(text), defaultFont_(defaultFont) {
    out_.reserve(text.size());
  }

  void Run() {
    while (i_ < text_.size()) {
      // A value replaced before stays replaced.
      if (KnownColour() || KnownSize()) continue;
      // The scan looks at the places from the fifth to the eighth last.
      const bool inRange = out_.size() >= 4 && i_ + 7 < text_.size();
      if (inRange && text_[i_] == '#' && EndsWith("or=") && NewColour()) continue;
      if (inRange && text_[i_] == '=' && EndsWith("size") && NewSize()) continue;
      if (text_[i_] == '=' && i_ + 1 < text_.size() && text_[i_ + 1] != '@' && EndsWith("face") && Face(inRange))
        continue;
      out_ += text_[i_++];
    }
    EarlierColours();
    text_ = ReplaceLiteral(out_, "{colortbl;}", "{\\colortbl ;" + colours_ + "}");
  }

 private:
  struct Rule {
    std::string value, replacement;
  };

  bool EndsWith(std::string_view tail) const {
    return out_.size() >= tail.size() && out_.compare(out_.size() - tail.size(), tail.size(), tail) == 0;
  }

  bool KnownColour() {
    if (text_[i_] != '#' || i_ + 7 > text_.size()) return false;
    const auto rule = colourRules_.find(text_.substr(i_, 7));
    if (rule == colourRules_.end()) return false;
    out_ += rule->second;
    i_ += 7;
    return true;
  }

  bool KnownSize() {
    if (text_.compare(i_, 5, "size=") != 0) return false;
    const auto rule = std::find_if(sizeRules_.begin(), sizeRules_.end(), [&](const Rule& r) {
      return text_.compare(i_, r.value.size(), r.value) == 0;
    });
    if (rule == sizeRules_.end()) return false;
    out_ += rule->replacement;
    i_ += rule->value.size();
    return true;
  }

  // "#RRGGBB" after "or=": a new entry of the colour table.
  bool NewColour() {
    int rgb[3];
    bool ok = true;
    for (int k = 0; ok && k < 3; ++k) {
      const int high = HexDigit(text_[i_ + 1 + 2 * k]), low = HexDigit(text_[i_ + 2 + 2 * k]);
      ok = high >= 0 && low >= 0;
      rgb[k] = ok ? high * 16 + low : 0;
    }
    if (!ok) return false;
    ++counter_;
    char entry[64];
    std::snprintf(entry, sizeof entry, "\\red%u\\green%u\\blue%u;", static_cast<unsigned>(rgb[0]),
                  static_cast<unsigned>(rgb[1]), static_cast<unsigned>(rgb[2]));
    colours_ += entry;
    const std::string replacement = "@" + std::to_string(counter_);
    colourRules_.emplace(text_.substr(i_, 7), replacement);
    out_ += replacement;
    i_ += 7;
    return true;
  }

  // "size=N", N from 1 to 8 (a '+' before it allowed): the size in half points.
  bool NewSize() {
    static const int kHalfPoints[9] = {0, 19, 22, 26, 30, 35, 40, 45, 50};
    size_t end = i_ + 1;
    while (end < text_.size() && ((text_[end] >= '0' && text_[end] <= '9') || text_[end] == '+')) ++end;
    const std::string collected = text_.substr(i_ + 1, end - i_ - 1);
    std::string digits = collected;
    if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
    int number = 0;
    bool numeric = !digits.empty() && digits.size() < 4;
    // Read only while it can still be a size: a long run of digits would
    // overflow the number.
    for (char c : digits) {
      if (!numeric) break;
      if (c < '0' || c > '9') numeric = false;
      else number = number * 10 + (c - '0');
    }
    if (!numeric || number < 1 || number > 8) return false;
    // "size" is already written; the rule holds it too.
    const std::string replacement = "size=@" + std::to_string(kHalfPoints[number]);
    sizeRules_.push_back({"size=" + collected, replacement});
    out_ += replacement.substr(4);
    i_ = end;
    return true;
  }

  // "face=name" or face="name, ...": the font of the name.
  bool Face(bool inRange) {
    std::string name, attribute;
    if (text_[i_ + 1] == '"') {
      const size_t nameEnd = text_.find_first_of("\",", i_ + 2);
      const size_t close = text_.find('"', i_ + 2);
      if (nameEnd != std::string::npos && close != std::string::npos) {
        name = text_.substr(i_ + 2, nameEnd - i_ - 2);
        attribute = text_.substr(i_ + 1, close - i_);
      }
    } else {
      size_t nameEnd = text_.find_first_of(" ,>", i_ + 1);
      if (nameEnd == std::string::npos) nameEnd = text_.size();
      name = text_.substr(i_ + 1, nameEnd - i_ - 1);
      attribute = name;
    }
    auto rule = faceRules_.find(attribute);
    // A face met before is replaced wherever it stands; a new one only
    // where the scan looks.
    if (rule == faceRules_.end() && inRange && (!attribute.empty() || text_[i_ + 1] != '"')) {
      const std::string lower = LowerAsciiText(name);
      int font = defaultFont_;
      if (lower == "times new roman") font = kRtfFontTimes;
      else if (lower == "arial") font = kRtfFontArial;
      else if (lower == "verdana") font = kRtfFontVerdana;
      rule = faceRules_.emplace(attribute, "=@" + std::to_string(font) + " ").first;
    }
    if (rule == faceRules_.end()) return false;
    out_ += rule->second;
    i_ += 1 + attribute.size();
    return true;
  }

  // Colours that stood before their first "or=", replaced too.
  void EarlierColours() {
    if (colourRules_.empty()) return;
    std::string done;
    done.reserve(out_.size());
    for (size_t k = 0; k < out_.size();) {
      const auto rule =
          out_[k] == '#' && k + 7 <= out_.size() ? colourRules_.find(out_.substr(k, 7)) : colourRules_.end();
      if (rule != colourRules_.end()) {
        done += rule->second;
        k += 7;
      } else {
        done += out_[k++];
      }
    }
    out_.swap(done);
  }

  std::string& text_;
  const int defaultFont_;
  std::string out_;
  size_t i_ = 0;
  std::string colours_ = " \\red0\\green0\\blue125;";
  int counter_ = 1;
  std::unordered_map<std::string, std::string> colourRules_;  // "#RRGGBB" -> "@n"
  std::vector<Rule> sizeRules_;                                // few: sizes 1 to 8
  std::unordered_map<std::string, std::string> faceRules_;
};

void ConvertAttributes(std::string& text, int defaultFont) { AttributeConversion(text, defaultFont).Run(); }

// The UTF-8 text as UTF-16 units (characters beyond the first plane as
// surrogate pairs).
std::vector<uint16_t> ToUtf16(std::string_view utf8) {
  std::vector<uint16_t> units;
  units.reserve(utf8.size());
  for (char32_t code : DecodeUtf8(utf8)) {
    if (code >= 0x10000) {
      code -= 0x10000;
      units.push_back(static_cast<uint16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<uint16_t>(code));
    }
  }
  return units;
}

// Central European letters and their Windows-1250 bytes.
struct CentralLetter {
  uint16_t unit;
  uint8_t byte;
};
constexpr CentralLetter kCentralLetters[] = {
    {261, 185}, {263, 230}, {268, 200}, {269, 232}, {270, 207}, {271, 239}, {281, 234}, {282, 204}, {283, 236},
    {313, 197}, {314, 229}, {317, 188}, {318, 190}, {321, 163}, {322, 179}, {323, 209}, {324, 241}, {327, 210},
    {328, 242}, {340, 192}, {341, 224}, {344, 216}, {345, 248}, {346, 140}, {347, 156}, {352, 138}, {353, 154},
    {356, 141}, {357, 157}, {366, 217}, {367, 249}, {378, 159}, {379, 175}, {380, 191}, {381, 142}, {382, 158}};

bool CentralByte(uint16_t unit, uint8_t& byte) {
  for (const CentralLetter& letter : kCentralLetters)
    if (letter.unit == unit) {
      byte = letter.byte;
      return true;
    }
  return false;
}

// Signs above the Cyrillic block written as control words, and the ones
// that have a byte in the Cyrillic character set.
const char* SignWord(uint16_t unit) {
  switch (unit) {
    case 0x2013: return "\\endash ";
    case 0x2014: return "\\emdash ";
    case 0x2019: return "\\rquote ";
    case 0x2022: return "\\par\\bullet ";
    case 0x20AC: return "\\u8364? ";
    default: return nullptr;
  }
}

int CyrillicSetByte(uint16_t unit) {
  switch (unit) {
    case 0x0451: return 184;
    case 0x0456: return 179;
    case 0x2018: return 145;
    case 0x201C: return 147;
    case 0x201D: return 148;
    case 0x201E: return 132;
    case 0x2026: return 133;
    case 0x2116: return 185;
    case 0x2122: return 153;
    default: return -1;
  }
}

// A character the font table's character sets cannot show: RTF's Unicode
// escape (a signed 16-bit number) with '?' for readers without it.
std::string UnicodeEscape(uint16_t unit) {
  return "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?";
}

std::string HexByte(unsigned value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%x", value);
  return buffer;
}

}  // namespace

std::string RegexReplace(const char* pattern, const std::string& replacement, const std::string& text,
                         std::string* failure) {
  // The patterns are few and fixed: each is compiled once.
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const boost::regex>> compiled;
  try {
    std::shared_ptr<const boost::regex> expression;
    {
      std::lock_guard<std::mutex> lock(mutex);
      auto& slot = compiled[pattern];
      if (!slot) slot = std::make_shared<const boost::regex>(pattern, boost::regex::perl | boost::regex::icase);
      expression = slot;
    }
    return boost::regex_replace(text, *expression, replacement, boost::format_all);
  } catch (const std::exception& error) {
    // A broken pattern, or one the library gave up on (too complex for the
    // text): the caller is told, the text stays as it was.
    if (failure != nullptr) *failure = error.what();
    return text;
  }
}

std::string RtfHeader(int defaultFont) {
  const std::string separator = defaultFont == kRtfFontVerdana ? "\t\t\t\t\t" : "\t\t\t\t\t    ";
  return std::string("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl"
                     "{\\f10\\froman\\fcharset0 Times New Roman;}{\\f11\\froman\\fcharset204 Times New Roman;}"
                     "{\\f12\\froman\\fcharset238 Times New Roman;}") +
         separator +
         "{\\f20\\fswiss\\fcharset0{\\*\\fname Arial;}Arial CE;}{\\f21\\fswiss\\fcharset204{\\*\\fname Arial;}"
         "Arial CE;}{\\f22\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}" +
         separator +
         "{\\f30\\fswiss\\fcharset0 Verdana;}{\\f31\\fswiss\\fcharset204 Verdana;}"
         "{\\f32\\fswiss\\fcharset238 Verdana;}}\n{colortbl;}\n\\viewkind4\\%default_font \\fs" +
         DefaultSize(defaultFont) + " ";
}

std::string PrepareHtmlForRtf(const std::string& html, int* defaultFont) {
  int font = 0;
  std::string text = EscapeRtfBraces(html);
  if (text.find("SourceURL:http") != std::string::npos || text.find("SourceURL:file") != std::string::npos) {
    text = ReplaceTagsStartingWith(text, "<DIV", "\\par ", true);
    text = ReplaceSpacedTag(text, "DIV", true, "\\par ");
    font = kRtfFontArial;
  } else {
    font = kRtfFontTimes;
  }
  const size_t arial = text.find("Arial"), times = text.find("Times New Roman"), verdana = text.find("Verdana");
  const size_t none = std::string::npos;
  if (arial != none && times == none && verdana == none) {
    font = kRtfFontArial;
  } else if (verdana != none && arial == none && times == none) {
    font = kRtfFontVerdana;
  } else if (arial != none && times != none && verdana != none) {
    font = arial < times && arial < verdana ? kRtfFontArial : (times < verdana ? kRtfFontTimes : kRtfFontVerdana);
  }
  text = RemoveClipboardHeader(text);
  text = RtfHeader(font) + text;
  text = ReplaceLiteral(text, "%default_font ", FontName(font));
  // Line breaks and tabs of the HTML are blanks ('|' is text).
  text = ReplaceBytes(text, "\n\r\t", ' ');
  text = ReplaceLiteral(text, "<STRONG>", "<B>");
  text = ReplaceLiteral(text, "</STRONG>", "</B>");
  text = ReplaceLiteral(text, "<EM>", "<I>");
  text = ReplaceLiteral(text, "</EM>", "</I>");
  text = ReplaceLiteral(text, "&amp;", "&");
  if (defaultFont) *defaultFont = font;
  return text;
}

// Every pass of the conversion is linear in the text (5-models/html/rtf_passes.h),
// so a page of any shape takes time in proportion to its length, and no
// pass can be cut short by a regular-expression library's limits.
std::string ConvertHtmlToRtf(const std::string& html) {
  int font = kRtfFontTimes;
  std::string text = PrepareHtmlForRtf(html, &font);
  const std::string size = DefaultSize(font);
  text = RemoveComments(text);
  text = RemoveElements(text, "SCRIPT");
  text = ReplaceCellEnds(text, "TD", false);
  text = ReplaceCellEnds(text, "TH", true);
  text = ReplaceLiteral(text, "<BR>", "\\par ");
  text = ReplaceSpacedTagsStartingWith(text, "P", "\\par\\par ");
  text = ReplaceTagsStartingWith(text, "</P", "\\par ");
  text = ReplaceSpacedTag(text, "UL", false, "\\par\\par ");
  text = ReplaceLiteral(text, "</UL>", "\\par\\par ");
  text = ReplaceLiteral(text, "<LI>", "\\par\\bullet \\ ");  // "<LI>|<OL>": the two never overlap
  text = ReplaceLiteral(text, "<OL>", "\\par\\bullet \\ ");
  text = ReplaceTagsStartingWith(text, "<OPTION", "\\fs" + size + "  \\bullet  ");
  text = ReplaceSpacedTag(text, "DIV", true, "\\par ");
  text = ReplaceLiteral(text, "<HR>", "\\par{\\qc " + std::string(76, '_') + "}\\par");
  text = ReplaceLiteral(text, "<B>", " \\b1 ", true);
  text = ReplaceLiteral(text, "</B>", "\\b0 ");
  text = ReplaceLiteral(text, "<I>", "\\i1 ");
  text = ReplaceLiteral(text, "</I>", "\\i0 ");
  text = ReplaceLiteral(text, "<U>", "\\ul ");
  text = ReplaceLiteral(text, "</U>", "\\ul0 ");
  text = ReplaceLinkEnds(text);
  text = ReplaceLinkStarts(text);
  text = ReplaceLiteral(text, "<CENTER>", "\\qc  ");
  text = ReplaceLiteral(text, "</CENTER>", "\\par \\ql  ");
  text = RemoveTitle(text);
  text = RemoveHeadAndSource(text);
  text = RemoveElements(text, "STYLE");
  text = ClassToColor(text);
  text = ReplaceColorValue(text, "#FFFFFF", "");
  for (const auto& [name, hex] : kNamedColours) text = ReplaceColorValue(text, name, std::string(" color=#") + hex);
  text = ColouredCellsToFonts(text);

  ConvertAttributes(text, font);

  text = RemovePlainFontTags(text);
  text = ApplyFontAttribute(text, "size", "fs", false);
  text = ApplyFontAttribute(text, "face", "f", false);
  text = ApplyFontAttribute(text, "color", "cf", true);
  text = ReplaceSpacedTag(text, "FONT", true, "\\<SET_DEFAULT_FONT></FONT>");
  text = ReplaceLiteral(text, "<SET_DEFAULT_FONT>", FontName(font));
  text = ReplaceSpacedTag(text, "FONT", true, "\\cf0\\fs" + size + " ");
  text = ReplaceLiteral(text, "<H1>", "\\par\\b1\\fs35 ");
  text = ReplaceLiteral(text, "<H2>", "\\par\\b1\\fs30 ");
  text = ReplaceLiteral(text, "<H3>", "\\par\\b1\\fs26 ");
  text = ReplaceHeadingEnds(text, "\\par\\fs24\\b0 ");
  text = ReplaceLiteral(text, "</TR>", "\\par ");
  text = RemoveTags(text);
  text = ReplaceLiteral(text, "&lt;", "<");
  text = ReplaceLiteral(text, "&gt;", ">");
  text = ReplaceLiteral(text, "&nbsp;", " ");
  // Three paragraph marks with only blanks or tabs between become one.
  text = CollapseParagraphMarks(text);
  return EncodeRtfCharacters(text, font);
}

std::string ConvertPastedHtmlToRtf(const std::string& html) {
  if (html.size() > kHtmlPasteLimit) {
    CurrentNotifier().ShowMessageBox({Utf8ToCodePage("Kopírovaný text je příliš dlouhý !", "CP1250") + "\n" +
                                          Utf8ToCodePage("Chyba", "CP1250"),
                                      MessageButtons::kOk, MessageIcon::kError});
    return {};
  }
  return ConvertHtmlToRtf(html);
}

std::string EncodeRtfCharacters(const std::string& utf8, int defaultFont) {
  const std::vector<uint16_t> units = ToUtf16(utf8);
  const std::string name = FontName(defaultFont == 0 ? kRtfFontTimes : defaultFont);
  char family = name.size() > 1 ? name[1] : '1';
  std::string out;
  out.reserve(units.size() + units.size() / 4 + 8);
  auto unitAt = [&](size_t k) -> uint16_t {
    if (k >= units.size()) return 0;
    return units[k] == 160 ? ' ' : units[k];
  };
  for (size_t i = 0; i < units.size(); ++i) {
    const uint16_t unit = unitAt(i);
    // 7-bit units only: U+0080 as a raw byte would leave 8-bit text in the RTF.
    if (unit < 128) {
      if (unit == '\\' && unitAt(i + 1) == 'f' && unitAt(i + 2) >= '0' && unitAt(i + 2) <= '9')
        family = static_cast<char>(unitAt(i + 2));
      if (unit == ' ') {
        if (unitAt(i + 1) != ' ' || (i >= 3 && units[i - 3] == '\\')) out += ' ';
      } else {
        out += static_cast<char>(unit);
      }
      continue;
    }
    if (unit <= 848) {
      uint8_t byte = 0;
      if (CentralByte(unit, byte)) {
        out += std::string("\\f") + family + "2\\'" + HexByte(byte) + "\\f" + family + "0 ";
      } else if (unit <= 255 || unit == 339) {
        const unsigned value = unit == 339 ? 156 : unit;
        out += std::string("\\f") + family + "0\\'" + HexByte(value) + "\\f" + family + "0 ";
      } else {
        out += UnicodeEscape(unit);
      }
      continue;
    }
    if (const char* word = SignWord(unit)) {
      out += word;
      continue;
    }
    int byte = CyrillicSetByte(unit);
    if (byte < 0 && unit >= 0x0410 && unit <= 0x044F) byte = unit - 848;
    if (byte >= 0) {
      out += std::string("\\f") + family + "1\\'" + HexByte(static_cast<unsigned>(byte)) + "\\f" + family + "0 ";
    } else {
      out += UnicodeEscape(unit);
    }
  }
  out += " } \n";
  return out;
}

std::string ConvertUnicodeToRtfText(const uint16_t* units, int n) {
  std::string out;
  if (units == nullptr || n < 2) return out;
  const size_t count = static_cast<size_t>(n - 1);
  auto unitAt = [&](size_t k) -> uint16_t {
    if (k >= count) return 0;
    return units[k] == 160 ? ' ' : units[k];
  };
  // The Czech letters outside Latin-1 (small c with caron among them: its
  // low byte would be a carriage return).
  static const uint16_t kCzech[] = {268, 269, 270, 271, 282, 283, 327, 328, 344,
                                    345, 352, 353, 356, 357, 366, 367, 381, 382};
  for (size_t i = 0; i < count; ++i) {
    const uint16_t unit = unitAt(i);
    if (unit <= 128) {
      if (unit == ' ') {
        if (unitAt(i + 1) != ' ' || (i >= 3 && units[i - 3] == '\\')) out += ' ';
      } else if (unit != 0) {
        out += static_cast<char>(unit);
      }
      continue;
    }
    uint8_t byte = 0;
    bool czech = false;
    for (uint16_t letter : kCzech)
      if (letter == unit) czech = true;
    if (czech && CentralByte(unit, byte)) {
      out += static_cast<char>(byte);
      continue;
    }
    if (unit == 339) {
      out += static_cast<char>(156);
      continue;
    }
    if (const char* word = SignWord(unit)) {
      out += word;
      continue;
    }
    const int cyrillic = CyrillicSetByte(unit);
    if (cyrillic >= 0 && unit != 0x0451 && unit != 0x201E && unit != 0x2122) {
      out += static_cast<char>(cyrillic);
      continue;
    }
    const unsigned value = unit <= 848 ? unit & 0xFF : (unit - 848) & 0xFF;
    if (value != 0) out += static_cast<char>(value);
  }
  return out;
}
