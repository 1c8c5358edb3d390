#include "5-models/html/html_scanner.h"

#include <string_view>
#include <utility>

#include "5-models/html/unicode_text.h"

namespace {

// The named references of the Latin-1 set, code points 161 to 255.
constexpr const char* kLatin1Names[95] = {
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",
    "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34",
    "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave",
    "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve",
    "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",
    "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",
    "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave", "uacute",
    "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// The code point of a named reference ("&eacute;"), or 0.
char32_t NamedCodePoint(std::string_view reference) {
  if (reference.size() < 3) return 0;
  const std::string_view name = reference.substr(1, reference.size() - 2);
  for (int i = 0; i < 95; ++i)
    if (name == kLatin1Names[i]) return static_cast<char32_t>(161 + i);
  // The markup characters a page must write as references: left as
  // references they would stand as words of their own, and "&lt;b&gt;"
  // would come back as "&lt; b &gt;". The text is escaped again when it is
  // written. The ampersand stays a reference: decoded, it could make the
  // text after it read as a reference it never was ("&amp;lt;").
  constexpr std::pair<std::string_view, char32_t> kMarkup[] = {{"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  for (const auto& [markup, code] : kMarkup)
    if (name == markup) return code;
  return 0;
}

void EvaluateTagName(CHtmlScanner* s) {
  if (s->readingTagName != 1 || s->tagName.empty()) return;
  s->readingTagName = 0;
  std::string name = s->tagName;
  size_t start = name.find_first_not_of(' ');
  size_t end = name.find_last_not_of(' ');
  name = start == std::string::npos ? std::string() : name.substr(start, end - start + 1);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  s->tagName = name;
  if (name == "SCRIPT" || name == "XSCRIPT") {
    ++s->scriptDepth;
  } else if (name == "/SCRIPT" || name == "\\/SCRIPT") {
    if (s->scriptDepth > 0 && --s->scriptDepth == 0) {
      s->tagNesting = 0;
      s->styleDepth = 0;
    }
  } else if (name == "STYLE") {
    ++s->styleDepth;
  } else if (name == "/STYLE") {
    if (s->styleDepth > 0 && --s->styleDepth == 0) s->tagNesting = 0;
  }
}

// Passes over a tag's attributes from i: up to a '>' or '<' outside a
// quoted value (not taken), or the block's end.
int PassAttributes(CHtmlScanner* s, const unsigned char* b, int i, int n) {
  for (; i < n; ++i) {
    const unsigned char c = b[i];
    if (s->attributeQuote != 0) {
      if (c == static_cast<unsigned char>(s->attributeQuote)) s->attributeQuote = 0;
      continue;
    }
    if (c == '>' || c == '<') break;
    if ((c == '"' || c == '\'') && s->afterEquals) {
      s->attributeQuote = static_cast<char>(c);
      s->afterEquals = false;
    } else if (c == '=') {
      s->afterEquals = true;
    } else if (c > 0x20) {
      s->afterEquals = false;
    }
  }
  return i;
}

void LeaveAttributes(CHtmlScanner* s) {
  s->inAttributes = false;
  s->attributeQuote = 0;
  s->afterEquals = false;
}

void StartTag(CHtmlScanner* s) {
  s->state = 1;
  s->tagName.clear();
  s->readingTagName = 1;
  LeaveAttributes(s);
}

}  // namespace

int ScanHtmlBlock(CHtmlScanner* s) {
  bool carried = false;
  switch (s->state) {
    case 3:
      s->state = 2;
      carried = true;
      break;
    case 1:
      carried = !s->text.empty();
      break;
    case 0:
      s->tagNesting = 0;
      s->styleDepth = 0;
      s->readingTagName = 0;
      LeaveAttributes(s);
      break;
    default:
      break;
  }
  const unsigned char* b = s->block;
  const int n = b == nullptr ? 0 : s->blockLength;
  bool stoppedOnFirstLess = false;
  int i = 0;
  while (i < n && s->state != 3) {
    const unsigned char c = b[i];
    switch (s->state) {
      case 0:
        if (c == '<') {
          s->tagNesting = 1;
          StartTag(s);
          ++i;
        } else if (c == '>') {
          EvaluateTagName(s);
          s->readingTagName = 0;
          s->tagNesting = 0;
          ++i;
        } else if (c == ' ' || c == '!' || c == '.' || c == '?') {
          ++i;
        } else {
          if (c < 0x20) s->readingTagName = 0;
          ++i;
          while (i < n && b[i] != '<' && b[i] != '>') ++i;
        }
        break;

      case 1:
        if (s->inAttributes && (s->attributeQuote != 0 || (c != '<' && c != '>'))) {
          i = PassAttributes(s, b, i, n);  // on from the block before
        } else if (c == '<') {
          s->tagName.clear();
          s->readingTagName = 1;
          LeaveAttributes(s);
          ++i;
        } else if (c == ' ') {
          if (s->readingTagName && !s->tagName.empty()) {
            EvaluateTagName(s);
            s->inAttributes = true;
            i = PassAttributes(s, b, i + 1, n);  // the tag's attributes
          } else {
            ++i;
          }
        } else if (c == '>') {
          LeaveAttributes(s);
          EvaluateTagName(s);
          s->readingTagName = 0;
          if (s->tagNesting < 1) {
            s->tagNesting = 0;
            s->state = 0;
          } else if (--s->tagNesting == 0 && s->scriptDepth == 0 && s->styleDepth == 0) {
            s->state = 2;
            s->textStart = s->textEnd = i + 1;
            if (carried)
              carried = false;
            else
              s->text.clear();
          }
          ++i;
        } else {
          if (c < 0x20)
            s->readingTagName = 0;
          else if (s->readingTagName)
            s->tagName += static_cast<char>(c);
          ++i;
        }
        break;

      case 2: {
        if (c == '<') {
          if (s->text.empty() || carried) {
            s->tagNesting = 1;
            StartTag(s);
            ++i;
          } else {
            s->state = 3;  // the '<' is left for the next call
            if (i == 0) stoppedOnFirstLess = true;
          }
          break;
        }
        if (c == '!' || c == '?') {
          s->text += static_cast<char>(c);
          carried = false;
          s->state = 3;
          ++i;
          break;
        }
        if (c == '.') {
          s->text += '.';
          carried = false;
          if (i == n - 1 || b[i + 1] <= 0x20) s->state = 3;
          ++i;
          break;
        }
        if (c <= 0x20 && s->text.empty()) {
          int j = i;
          while (j < n && b[j] <= 0x20) ++j;
          // Blanks between sentences are markup: written as they are, up to
          // the block's end when no text follows in it.
          s->textStart = s->textEnd = j;
          i = j;
          break;
        }
        // A '>' inside a run of text is text (HTML allows it unescaped).
        if (c >= 0x20) {
          s->text += static_cast<char>(c);
          carried = false;
        } else if (c == '\r' || c == '\n') {
          if (s->text.back() != ' ') {
            s->text += ' ';
            carried = false;
          }
        }
        ++i;
        if (s->text.size() > static_cast<size_t>(kHtmlSentenceLimit)) s->state = 3;
        break;
      }
      default:
        i = n;
        break;
    }
  }
  if (s->state == 3 && !s->text.empty()) {
    DecodeNamedEntities(s);
    DecodeNumericEntities(s);
  }
  if (s->state == 0 || s->state == 1) {
    s->textStart = s->textEnd = n;
  } else if (s->state == 3 && stoppedOnFirstLess) {
    s->textEnd = -1;
  } else {
    s->textEnd = i >= n ? n : i - 1;
  }
  return 1;
}

void DecodeNamedEntities(CHtmlScanner* s) {
  std::string& text = s->text;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t amp = text.find('&', pos);
    if (amp == std::string::npos) return;
    const size_t semi = text.find_first_of("&;", amp + 1);
    if (semi == std::string::npos) return;
    if (text[semi] == '&') {
      pos = semi;
      continue;
    }
    const char32_t code = NamedCodePoint(std::string_view(text).substr(amp, semi - amp + 1));
    unsigned char byte = 0;
    if (code != 0 && CodePointToByte(code, s->codePage, byte)) {
      text.replace(amp, semi - amp + 1, 1, static_cast<char>(byte));
      pos = amp + 1;
    } else {
      pos = semi + 1;  // unknown, or the code page has no such letter: left as it is
    }
  }
}

void DecodeNumericEntities(CHtmlScanner* s) {
  std::string& text = s->text;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t amp = text.find('&', pos);
    if (amp == std::string::npos) return;
    const size_t stop = text.find_first_of("; ", amp + 1);
    if (stop == std::string::npos) {
      pos = amp + 1;
      continue;
    }
    if (text[stop] == ' ') {
      pos = stop;
      continue;
    }
    const size_t semi = stop;
    if (semi > amp + 1 && text[amp + 1] == '#') {
      // Decimal, or hexadecimal after 'x'; leading digits only.
      size_t k = amp + 2;
      const bool hex = k < semi && (text[k] == 'x' || text[k] == 'X');
      if (hex) ++k;
      char32_t value = 0;
      for (; k < semi; ++k) {
        const char c = text[k];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) break;
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        if (value > 0x10FFFF) value = 0x110000;  // stays out of range
      }
      unsigned char byte = 0;
      if (value == 0) {
        text.erase(amp, semi - amp + 1);
        pos = amp;
        continue;
      }
      if (value <= 0x10FFFF && CodePointToByte(value, s->codePage, byte) && byte != 0) {
        text.replace(amp, semi - amp + 1, 1, static_cast<char>(byte));
        pos = amp;  // the new byte may itself start a reference
        if (byte == '&') pos = amp + 1;
        continue;
      }
      // A character the code page cannot hold stays a reference.
    }
    // Any other reference stands as a word of its own.
    size_t end = semi + 1;
    if (end >= text.size())
      text += ' ';
    else
      text.insert(end, 1, ' ');
    size_t start = amp;
    if (start == 0) {
      text.insert(0, 1, ' ');
    } else {
      text.insert(start, 1, ' ');
    }
    pos = end + 2;
  }
}
