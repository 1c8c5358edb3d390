#include "5-models/html/translation_input.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "2-foundation/code_page.h"
#include "2-foundation/iconv_run.h"
#include "5-models/html/html_charset.h"
#include "5-models/html/unicode_text.h"

namespace {

constexpr size_t kBlock = 64 * 1024;
constexpr size_t kHeadBytes = 4096;
const iconv_t kTranslationInputNoConverter = reinterpret_cast<iconv_t>(-1);

bool IsUtf8Name(const std::string& charset) { return SameCharset(charset, "UTF-8"); }

// The byte-order mark a charset's text may start with.
std::string_view InputMarkOf(const std::string& charset) {
  if (IsUtf8Name(charset)) return "\xEF\xBB\xBF";
  if (SameCharset(charset, "UTF-16LE")) return "\xFF\xFE";
  if (SameCharset(charset, "UTF-16BE")) return "\xFE\xFF";
  return {};
}

// Converts what iconv can of `in` to UTF-8, appended to `out`; answers the
// bytes taken. A sequence cut at the end stays untaken; with `strict` a
// unit that fits no character stops the conversion (errno EILSEQ), else it
// becomes one '?': a whole unit of `unitBytes` goes, so that a lone UTF-16
// surrogate leaves the text after it in step.
size_t IconvToUtf8(iconv_t cd, std::string_view in, std::string& out, bool strict, bool& failed,
                   size_t unitBytes = 1) {
  std::string_view rest = in;
  failed = false;
  while (!rest.empty()) {
    const int stop = IconvAppend(cd, rest, out);
    if (stop == 0 || stop == EINVAL) break;  // cut short: the rest comes with the next block
    if (strict) {
      failed = true;
      break;
    }
    out += '?';
    rest.remove_prefix(std::min(unitBytes, rest.size()));
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return in.size() - rest.size();
}

// A NUL would end the sentence the engine is given: it is read as a blank.
void BlankNuls(std::string& text, size_t from) {
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), '\0', ' ');
}

}  // namespace

TranslationInput::~TranslationInput() {
  if (iconv_ != nullptr) iconv_close(static_cast<iconv_t>(iconv_));
  if (fd_ >= 0) close(fd_);
}

bool TranslationInput::ReadBlock(std::string& block) {
  block.resize(kBlock);
  for (;;) {
    const ssize_t n = read(fd_, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = errno;
      block.clear();
      return false;
    }
    block.resize(static_cast<size_t>(n));
    read_ += static_cast<uint64_t>(n);
    return n > 0;
  }
}

bool TranslationInput::Rewind() {
  pending_.clear();
  read_ = bodyStart_;
  if (lseek(fd_, static_cast<off_t>(bodyStart_), SEEK_SET) < 0) {
    error_ = errno;
    return false;
  }
  return true;
}

bool TranslationInput::LooksLikeUtf8() {
  std::string block, carried;
  bool anyHigh = false;
  while (ReadBlock(block)) {
    anyHigh = anyHigh || std::any_of(block.begin(), block.end(), [](char c) { return (c & 0x80) != 0; });
    carried += block;
    const size_t complete = CompleteUtf8Length(carried);
    if (!IsValidUtf8(std::string_view(carried).substr(0, complete))) return false;
    carried.erase(0, complete);
  }
  ascii_ = error_ == 0 && !anyHigh;
  return error_ == 0 && anyHigh && carried.empty();
}

bool TranslationInput::AllBytesFit(const std::string& charset) {
  const iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == kTranslationInputNoConverter) return false;
  std::string block, carried, scratch;
  bool fits = true;
  while (fits && ReadBlock(block)) {
    carried += block;
    bool failed = false;
    scratch.clear();
    carried.erase(0, IconvToUtf8(cd, carried, scratch, true, failed));
    fits = !failed;
  }
  iconv_close(cd);
  return fits && error_ == 0 && carried.empty();
}

bool TranslationInput::Open(const std::string& path, bool html) { return Open(path, html, {}, "CP1250"); }

bool TranslationInput::Open(const std::string& path, bool html, const std::string& named,
                            const std::string& codePage) {
  html_ = html;
  codePage_ = codePage;
  if (path.empty()) return false;
  // Not waiting for a writer when the path is a pipe; only a regular file
  // is read.
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat info {};
  if (fd_ < 0 || fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  size_ = static_cast<uint64_t>(info.st_size);
  std::string head(kHeadBytes, '\0');
  const ssize_t n = pread(fd_, head.data(), head.size(), 0);
  if (n < 0) return false;
  head.resize(static_cast<size_t>(n));

  std::string charset = html ? DetectHtmlCharset(head) : std::string();
  if (!html && head.compare(0, 3, "\xEF\xBB\xBF") == 0) charset = "UTF-8";
  if (!html && head.compare(0, 2, "\xFF\xFE") == 0) charset = "UTF-16LE";
  if (!html && head.compare(0, 2, "\xFE\xFF") == 0) charset = "UTF-16BE";
  if (!named.empty()) charset = named;
  const std::string_view mark = InputMarkOf(charset);
  if (!mark.empty() && head.compare(0, mark.size(), mark) == 0) bodyStart_ = mark.size();
  // A byte-order mark decides like a named charset: a bad unit further on
  // costs one replacement, not the reading of the whole file.
  const bool decided = !named.empty() || bodyStart_ > 0;

  if (charset.empty()) {
    if (LooksLikeUtf8()) mode_ = Mode::kUtf8;
  } else if (IsUtf8Name(charset)) {
    mode_ = Mode::kUtf8;
  } else if (SameCharset(charset, codePage_)) {
    mode_ = Mode::kAsIs;
  } else if (Rewind() && (decided || AllBytesFit(charset))) {
    charset_ = charset;
    unitBytes_ = CharsetUnitBytes(charset);
    iconv_ = iconv_open("UTF-8", charset.c_str());
    if (iconv_ == kTranslationInputNoConverter) iconv_ = nullptr;
    mode_ = iconv_ != nullptr ? Mode::kIconv : Mode::kAsIs;
  }
  if (error_ != 0) return false;
  // Bytes read as they are start with the file's first byte.
  if (mode_ == Mode::kAsIs) bodyStart_ = 0;
  return Rewind();
}

std::string TranslationInput::Charset() const {
  switch (mode_) {
    case Mode::kUtf8:
      return "UTF-8";
    case Mode::kIconv:
      return charset_;
    default:
      return codePage_;
  }
}

void TranslationInput::Notice(InputNotice notice, bool& said) {
  if (!said) notices_(line_, notice);
  said = true;
}

// Tells the notice sink of the NULs and (with checkCharacters, in UTF-8)
// of the characters the code page lacks, with their lines.
void TranslationInput::NoteLines(std::string_view text, bool checkCharacters) {
  if (!notices_) return;
  size_t pos = 0;
  while (pos < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c == '\n') {
      ++line_;
      nulSaid_ = uncarriedSaid_ = false;
    } else if (c == 0) {
      Notice(InputNotice::kNul, nulSaid_);
    } else if (c >= 0x80 && checkCharacters) {
      unsigned char byte = 0;
      if (!CodePointToByte(NextUtf8(text, pos), codePage_.c_str(), byte))
        Notice(InputNotice::kUncarried, uncarriedSaid_);
      continue;
    }
    ++pos;
  }
}

void TranslationInput::DecodeUtf8Piece(std::string_view utf8, std::string& text) {
  NoteLines(utf8, true);
  const size_t start = text.size();
  text +=
      html_ ? Utf8ToCodePageWithReferences(utf8, codePage_.c_str()) : Utf8ToCodePage(utf8, codePage_.c_str());
  BlankNuls(text, start);
}

bool TranslationInput::Next(std::string& text) {
  if (ended_ || error_ != 0) return false;
  std::string block;
  if (!ReadBlock(block)) {
    ended_ = true;
    if (error_ != 0) return false;
    // What was left cut short at the end is decoded as it stands.
    if (!pending_.empty() && mode_ == Mode::kUtf8) DecodeUtf8Piece(pending_, text);
    if (!pending_.empty() && mode_ == Mode::kIconv) text += '?';
    pending_.clear();
    return false;
  }
  switch (mode_) {
    case Mode::kAsIs: {
      NoteLines(block, false);
      const size_t start = text.size();
      text += block;
      BlankNuls(text, start);
      break;
    }
    case Mode::kUtf8: {
      pending_ += block;
      const size_t complete = CompleteUtf8Length(pending_);
      DecodeUtf8Piece(std::string_view(pending_).substr(0, complete), text);
      pending_.erase(0, complete);
      break;
    }
    case Mode::kIconv: {
      pending_ += block;
      std::string utf8;
      bool failed = false;
      pending_.erase(0, IconvToUtf8(static_cast<iconv_t>(iconv_), pending_, utf8, false, failed, unitBytes_));
      DecodeUtf8Piece(utf8, text);
      break;
    }
  }
  return true;
}
