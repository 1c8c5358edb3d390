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

namespace {

// One block's scan: the scanner's state machine over the block's bytes,
// a method per state. `carried` says that the text in hand began in an
// earlier block and nothing of this one joined it yet.
class BlockScan {
 public:
  explicit BlockScan(CHtmlScanner* s)
      : s_(s), b_(s->block), n_(s->block == nullptr ? 0 : s->blockLength) {}

  void Run() {
    Resume();
    while (i_ < n_ && s_->state != 3) {
      switch (s_->state) {
        case 0:
          OutsideTags();
          break;
        case 1:
          InTag();
          break;
        case 2:
          InText();
          break;
        default:
          i_ = n_;
          break;
      }
    }
    Finish();
  }

 private:
  // Takes up where the block before left off.
  void Resume() {
    switch (s_->state) {
      case 3:
        s_->state = 2;
        carried_ = true;
        break;
      case 1:
        carried_ = !s_->text.empty();
        break;
      case 0:
        s_->tagNesting = 0;
        s_->styleDepth = 0;
        s_->readingTagName = 0;
        LeaveAttributes(s_);
        break;
      default:
        break;
    }
  }

  // Before the first tag: passes over everything up to a '<'.
  void OutsideTags() {
    const unsigned char c = b_[i_];
    if (c == '<') {
      s_->tagNesting = 1;
      StartTag(s_);
      ++i_;
    } else if (c == '>') {
      EvaluateTagName(s_);
      s_->readingTagName = 0;
      s_->tagNesting = 0;
      ++i_;
    } else if (c == ' ' || c == '!' || c == '.' || c == '?') {
      ++i_;
    } else {
      if (c < 0x20) s_->readingTagName = 0;
      ++i_;
      while (i_ < n_ && b_[i_] != '<' && b_[i_] != '>') ++i_;
    }
  }

  // Inside a tag: its name, its attributes, its end.
  void InTag() {
    const unsigned char c = b_[i_];
    if (s_->inAttributes && (s_->attributeQuote != 0 || (c != '<' && c != '>'))) {
      i_ = PassAttributes(s_, b_, i_, n_);  // on from the block before
    } else if (c == '<') {
      s_->tagName.clear();
      s_->readingTagName = 1;
      LeaveAttributes(s_);
      ++i_;
    } else if (c == ' ') {
      if (s_->readingTagName && !s_->tagName.empty()) {
        EvaluateTagName(s_);
        s_->inAttributes = true;
        i_ = PassAttributes(s_, b_, i_ + 1, n_);  // the tag's attributes
      } else {
        ++i_;
      }
    } else if (c == '>') {
      EndTag();
      ++i_;
    } else {
      if (c < 0x20)
        s_->readingTagName = 0;
      else if (s_->readingTagName)
        s_->tagName += static_cast<char>(c);
      ++i_;
    }
  }

  // The '>' of a tag: text starts after the outermost tag, outside scripts
  // and styles.
  void EndTag() {
    LeaveAttributes(s_);
    EvaluateTagName(s_);
    s_->readingTagName = 0;
    if (s_->tagNesting < 1) {
      s_->tagNesting = 0;
      s_->state = 0;
    } else if (--s_->tagNesting == 0 && s_->scriptDepth == 0 && s_->styleDepth == 0) {
      s_->state = 2;
      s_->textStart = s_->textEnd = i_ + 1;
      if (carried_)
        carried_ = false;
      else
        s_->text.clear();
    }
  }

  // In text: gathers the sentence up to its end mark, a tag or the limit.
  void InText() {
    const unsigned char c = b_[i_];
    if (c == '<') {
      if (s_->text.empty() || carried_) {
        s_->tagNesting = 1;
        StartTag(s_);
        ++i_;
      } else {
        s_->state = 3;  // the '<' is left for the next call
        if (i_ == 0) stoppedOnFirstLess_ = true;
      }
      return;
    }
    if (c == '!' || c == '?') {
      s_->text += static_cast<char>(c);
      carried_ = false;
      s_->state = 3;
      ++i_;
      return;
    }
    if (c == '.') {
      s_->text += '.';
      carried_ = false;
      if (i_ == n_ - 1 || b_[i_ + 1] <= 0x20) s_->state = 3;
      ++i_;
      return;
    }
    if (c <= 0x20 && s_->text.empty()) {
      int j = i_;
      while (j < n_ && b_[j] <= 0x20) ++j;
      // Blanks between sentences are markup: written as they are, up to
      // the block's end when no text follows in it.
      s_->textStart = s_->textEnd = j;
      i_ = j;
      return;
    }
    // A '>' inside a run of text is text (HTML allows it unescaped).
    if (c >= 0x20) {
      s_->text += static_cast<char>(c);
      carried_ = false;
    } else if (c == '\r' || c == '\n') {
      if (s_->text.back() != ' ') {
        s_->text += ' ';
        carried_ = false;
      }
    }
    ++i_;
    if (s_->text.size() > static_cast<size_t>(kHtmlSentenceLimit)) s_->state = 3;
  }

  // Decodes a finished sentence's entities and says where the text ends.
  void Finish() {
    if (s_->state == 3 && !s_->text.empty()) {
      DecodeNamedEntities(s_);
      DecodeNumericEntities(s_);
    }
    if (s_->state == 0 || s_->state == 1) {
      s_->textStart = s_->textEnd = n_;
    } else if (s_->state == 3 && stoppedOnFirstLess_) {
      s_->textEnd = -1;
    } else {
      s_->textEnd = i_ >= n_ ? n_ : i_ - 1;
    }
  }

  CHtmlScanner* s_;
  const unsigned char* b_;
  const int n_;
  int i_ = 0;
  bool carried_ = false;
  bool stoppedOnFirstLess_ = false;
};

}  // namespace

int ScanHtmlBlock(CHtmlScanner* s) {
  BlockScan(s).Run();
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
