/*
 * Translates a plain text file or an HTML page into a new file in the program's code page. Both
 * routines read the whole input, convert it where its charset is known, walk it piece by piece
 * through the translator and the output conversion, and at the end rename a temporary file into
 * place. The text routine cuts sentences itself, while the HTML routine feeds small blocks to a
 * scanner that keeps its state between calls and copies the markup. With a null translator or a
 * closed dictionary the text is only copied. The result is 1 for a complete run and 0 after a stop
 * or a failure.
 */
#include "proofing/html/file_translation.h"

#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <boost/regex.hpp>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/trn_engine.h"
#include "foundation/code_page.h"
#include "foundation/czech_encoding.h"
#include "foundation/escape_check.h"
#include "foundation/messages.h"
#include "foundation/sort_keys.h"
#include "platform/ui/progress_sink.h"
#include "proofing/html/html_scanner.h"
#include "proofing/html/unicode_text.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStrInputMissing = 200;
constexpr int kStrOutputNotCreated = 201;
constexpr size_t kReadBlock = 254;
const char kCodePage[] = "CP1250";
const char kSentenceMarks[] = ".!?:;";
const char kCharsetHeader[] =
    "<HTML><HEAD><META content=\"text/html; charset=windows-1250\" http-equiv=Content-Type>";
const char kCharsetMeta[] = "<META content=\"text/html; charset=windows-1250\" http-equiv=Content-Type>";
// A one-character text is translated after a tag whose name starts with one of these.
const char kSignTagStarts[] = ".;'?!:_-=+|$&@#^*()/\\";

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::error_code error;
  if (path.empty() || !fs::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  // Only the input stream is tested: copying an empty file sets the fail bit of `out`, not the bad
  // bit of `in`, so an empty file counts as read.
  if (in.bad()) return false;
  bytes = out.str();
  return true;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // `equivalent` compares the files themselves, so a link to the input under another name is
  // caught. An output that does not exist yet has to be compared by its path below.
  if (fs::exists(b, error) && fs::equivalent(a, b, error)) return true;
  const fs::path ca = fs::weakly_canonical(a, error);
  const fs::path cb = fs::weakly_canonical(b, error);
  return !error && ca == cb;
}

// Bytes of a charset iconv knows, as UTF-8; false when iconv does not know
// it or the bytes do not fit it.
bool CharsetToUtf8(std::string_view bytes, const std::string& charset, std::string& utf8) {
  iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // Four output bytes for each input byte and 16 spare: 10 input bytes get a buffer of 56.
  utf8.assign(bytes.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* out = utf8.data();
  size_t outLeft = utf8.size();
  bool ok = true;
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
      // A full buffer is no failure: iconv has already moved `in` and `inLeft` past what it
      // converted, so the loop goes on from there. `out` must be worked out again from `used`,
      // since the resize may move the buffer.
      if (errno == E2BIG) {
        const size_t used = utf8.size() - outLeft;
        utf8.resize(utf8.size() * 2);
        out = utf8.data() + used;
        outLeft = utf8.size() - used;
        continue;
      }
      // Here the input holds a sequence that is invalid or cut short in this charset.
      ok = false;
      break;
    }
  }
  // `outLeft` is the part never written; without this cut the text would end in zero bytes.
  utf8.resize(utf8.size() - outLeft);
  iconv_close(cd);
  return ok;
}

// Changes only a to z, so bytes of national letters stay as they are and the locale plays no part.
std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string TrimSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsProgramCharset(const std::string& charset) {
  const std::string upper = UpperAscii(charset);
  return upper == "WINDOWS-1250" || upper == "CP1250" || upper == "X-CP1250";
}

// The input in the engine's code page. converted tells that its bytes
// changed (and an HTML page must declare its new charset).
std::string ToProgramCodePage(const std::string& bytes, const std::string& declared, bool html, bool& converted) {
  converted = false;
  std::string charset = declared;
  std::string_view body = bytes;
  if (charset == "UTF-8" && body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  // An undeclared input counts as UTF-8 only if it is valid and holds a byte from 0x80 up. "Caf"
  // with the bytes C3 A9 passes; "Caf" ending in E9 alone is not valid and stays as it is. Pure
  // ASCII reads the same either way and needs no conversion.
  if (charset.empty() && IsValidUtf8(body) &&
      std::any_of(body.begin(), body.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    charset = "UTF-8";
  // `converted` is still false here, so an HTML page is not given a new declaration on this
  // account.
  if (charset.empty() || IsProgramCharset(charset)) return bytes;
  std::string utf8;
  if (UpperAscii(charset) == "UTF-8" || UpperAscii(charset) == "UTF8") {
    utf8 = std::string(body);
  } else if (!CharsetToUtf8(body, charset, utf8)) {
    return bytes;  // unknown charset: read as the program's own
  }
  converted = true;
  return html ? Utf8ToCodePageWithReferences(utf8, kCodePage) : Utf8ToCodePage(utf8, kCodePage);
}

// The output, written through a temporary file beside it.
class OutputFile {
 public:
  bool Create(const std::string& path) {
    path_ = path;
    // The temporary file lies in the folder of the output, so the rename in Commit stays within
    // one file system. The process id keeps two running programs from writing to the same one. An
    // older output stays untouched until Commit.
    temp_ = path + ".tmp" + std::to_string(getpid());
    out_.open(temp_, std::ios::binary | std::ios::trunc);
    return out_.is_open();
  }
  bool Write(std::string_view bytes) {
    // The first failure sticks: later writes do nothing, and Commit refuses the file even if a
    // caller ignored the result.
    if (!ok_) return false;
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ok_ = static_cast<bool>(out_);
    return ok_;
  }
  // Puts the file in place; false (and no file) after a failed write.
  bool Commit() {
    // Flushed before the test, so that an error which shows only when the buffered bytes are
    // written out still prevents the rename.
    out_.flush();
    ok_ = ok_ && static_cast<bool>(out_);
    out_.close();
    std::error_code error;
    if (ok_) fs::rename(temp_, path_, error);
    if (!ok_ || error) {
      fs::remove(temp_, error);
      return false;
    }
    return true;
  }
  bool Ok() const { return ok_; }

 private:
  std::string path_, temp_;
  std::ofstream out_;
  bool ok_ = true;
};

class Progress {
 public:
  Progress(ProgressSink* sink, uint64_t total) : sink_(sink), total_(total) {
    if (sink_) sink_->SetPercent(0);
  }
  void Done(uint64_t done) {
    // An empty input has a total of 0, which would otherwise be divided by.
    if (!sink_ || total_ == 0) return;
    // 508 of 1000 bytes give 50, since the division drops the fraction.
    const int percent = static_cast<int>(std::min<uint64_t>(100, done * 100 / total_));
    // The sink hears only of rising values; the 0 was already sent by the constructor.
    if (percent > last_) {
      last_ = percent;
      sink_->SetPercent(percent);
    }
  }
  bool Cancelled() const { return sink_ && sink_->IsCancelled(); }

 private:
  ProgressSink* sink_;
  uint64_t total_;
  int last_ = 0;
};

// The message pump comes first in the condition, so it runs at each check, even without a sink.
bool Stopped(const Progress& progress) { return PumpMessageOrEscape(1) != 0 || progress.Cancelled(); }

// Converts in place. A mode other than the two tested leaves the text alone, and a sort key
// without a translator uses language 0.
void ConvertOutput(std::string& text, int mode, TextTranslator* translator) {
  if (text.empty()) return;
  if (mode == kOutputCp852) {
    ConvertCp1250ToCp852(text);
  } else if (mode == kOutputSortKey) {
    MakeSortKey(translator ? translator->LanguageIndex() : 0, text, true);
  }
}

// A translator that throws here counts as one with a closed dictionary. The routines ask once per
// file, before their loops.
bool Translating(TextTranslator* translator) {
  try {
    return translator != nullptr && translator->IsDictionaryOpen();
  } catch (const std::exception&) {
    return false;
  }
}

// Ends every routine: the last sentence does not stay in the middle pane.
struct SentenceCleaner {
  TextTranslator* translator;
  ~SentenceCleaner() {
    if (translator == nullptr) return;
    // A destructor must not let an exception out: the program would be terminated.
    try {
      translator->ClearSentence();
    } catch (const std::exception&) {
    }
  }
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Writes a sentence: its leading and trailing blanks as they are, the rest
// translated and converted.
bool WriteTextSentence(OutputFile& out, const std::string& sentence, bool translate, int mode,
                       TextTranslator* translator) {
  if (!translate) return out.Write(sentence);
  // For two spaces, "Ahoj." and a CR LF, `first` becomes 2 and `last` 7, so only "Ahoj." is
  // translated. In a sentence of blanks alone `first` reaches the end, the first write takes
  // everything and the last one is empty.
  size_t first = 0;
  while (first < sentence.size() && IsBlank(sentence[first])) ++first;
  size_t last = sentence.size();
  while (last > first && IsBlank(sentence[last - 1])) --last;
  if (!out.Write(std::string_view(sentence).substr(0, first))) return false;
  if (last > first) {
    std::string translation;
    TranslateTextPiece(sentence.substr(first, last - first), &translation, 1, translator);
    ConvertOutput(translation, mode, translator);
    if (!out.Write(translation)) return false;
  }
  return out.Write(std::string_view(sentence).substr(last));
}

// The end of the sentence that starts at pos: after its first mark (and
// one more mark right after it), or at most the length limit (cut at a
// blank where there is one), or the end of the text.
size_t SentenceEnd(const std::string& text, size_t pos) {
  const size_t limit = std::min(text.size(), pos + static_cast<size_t>(kHtmlSentenceLimit));
  // Without a mark this is npos, the largest size_t, so the comparison `k < mark` below holds for
  // each line break.
  size_t mark = text.find_first_of(kSentenceMarks, pos);
  // A blank line ends a paragraph and with it the sentence (a title, a
  // list item without a mark); the blanks stay with the sentence before.
  for (size_t k = text.find('\n', pos); k != std::string::npos && k < limit && k < mark; k = text.find('\n', k + 1)) {
    // In "Title", two line breaks and "Text.", k is 5 and the second break is found at 6, so the
    // sentence ends at 7, where "Text." begins. The run of blanks is not cut, so the end may lie
    // past the limit.
    size_t j = k + 1;
    while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\r')) ++j;
    if (j < text.size() && text[j] == '\n') {
      while (j < text.size() && IsBlank(text[j])) ++j;
      return j;
    }
  }
  if (mark != std::string::npos && mark < limit) {
    // Only one further mark is taken: "Wait..." ends after its second dot, and the third starts
    // the next sentence.
    if (mark + 1 < text.size() && std::strchr(kSentenceMarks, text[mark + 1]) != nullptr) ++mark;
    return mark + 1;
  }
  if (limit == text.size()) return limit;
  // Searches backwards from the limit and cuts after the blank, which stays with this sentence. A
  // stretch without a blank is cut at the limit, in the middle of a word.
  for (size_t k = limit; k > pos + 1; --k)
    if (IsBlank(text[k - 1])) return k;
  return limit;
}

}  // namespace

// ---- the engine adapter ----

bool EngineTextTranslator::IsDictionaryOpen() { return engine_.IsDictionaryOpen() != 0; }
int EngineTextTranslator::Direction() { return engine_.GetDirection(); }
int EngineTextTranslator::LanguageIndex() { return engine_.GetLanguageIndex(); }
void EngineTextTranslator::TranslateString(std::string& text) { engine_.TranslateString(text); }
void EngineTextTranslator::ClearSentence() { engine_.Sentence().RemoveAll(); }

// ---- pieces and charsets ----

void TranslateTextPiece(const std::string& text, std::string* result, int /*plain*/, TextTranslator* translator) {
  *result = text;
  // The result already holds the source text, so without a translator it comes back unchanged.
  if (translator == nullptr) return;
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    // A mark stays with the piece before it: "Yes. No" is translated as "Yes." and then " No".
    // Since each piece goes alone, a failure in one leaves the others translated.
    const size_t mark = text.find_first_of(kSentenceMarks, pos);
    const size_t end = mark == std::string::npos ? text.size() : mark + 1;
    std::string piece = text.substr(pos, end - pos);
    try {
      translator->TranslateString(piece);
    } catch (const std::exception&) {
      // Taken from the source again, because the call may have changed `piece` before it threw.
      piece = text.substr(pos, end - pos);  // the piece stays as it was
    }
    out += piece;
    pos = end;
  }
  *result = out.empty() && !text.empty() ? text : out;
}

// A byte order mark wins over a declaration in the page. An empty result means that nothing was
// declared, and ToProgramCodePage then tests for UTF-8 itself.
std::string DetectHtmlCharset(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return "UTF-8";
  if (bytes.substr(0, 2) == "\xFF\xFE") return "UTF-16LE";
  if (bytes.substr(0, 2) == "\xFE\xFF") return "UTF-16BE";
  // Finds the charset both as an attribute of its own and inside a content attribute, in any
  // letter case, but does not look past the end of the meta tag. The quotation mark before the
  // name is skipped: charset="utf-8" gives utf-8.
  static const boost::regex meta(R"(<meta\b[^>]*?charset\s*=\s*["']?\s*([A-Za-z0-9_:.\-]+))", boost::regex::icase);
  // Only the first 4096 bytes are searched; a declaration further down is not seen.
  const std::string head(bytes.substr(0, 4096));
  boost::smatch match;
  if (boost::regex_search(head, match, meta)) return match[1].str();
  return {};
}

std::string DeclareHtmlCharset(const std::string& page) {
  // The first group holds everything before the name and is put back, so only the name changes:
  // charset="utf-8" becomes charset="windows-1250". The replacement reaches every such meta tag in
  // the page.
  static const boost::regex meta(R"((<meta\b[^>]*?charset\s*=\s*["']?\s*)([A-Za-z0-9_:.\-]+))", boost::regex::icase);
  if (boost::regex_search(page, meta))
    return boost::regex_replace(page, meta, "${1}windows-1250", boost::format_perl);
  // The word boundary keeps a header tag from being taken for the head tag.
  static const boost::regex headTag(R"(<head\b[^>]*>)", boost::regex::icase);
  boost::smatch match;
  if (boost::regex_search(page, match, headTag)) {
    const size_t after = static_cast<size_t>(match.position(static_cast<boost::smatch::size_type>(0)) + match.length(0));
    return page.substr(0, after) + kCharsetMeta + page.substr(after);
  }
  return kCharsetHeader + page;
}

// ---- the routines ----

namespace {

// Reads the input whole and creates the output beside it (never over the
// input itself); says which of the two failed.
bool OpenFiles(const std::string& inputPath, const std::string& outputPath, std::string& bytes, OutputFile& out) {
  // The input is read first, so a missing one leaves no trace of an output.
  if (!ReadWholeFile(inputPath, bytes)) {
    ShowResourceMessage(kStrInputMissing);
    return false;
  }
  // The order matters: Create runs only once the path is known to be another file, because Commit
  // would later replace whatever lies there.
  if (outputPath.empty() || SameFile(inputPath, outputPath) || !out.Create(outputPath)) {
    ShowResourceMessage(kStrOutputNotCreated);
    return false;
  }
  return true;
}

}  // namespace

int TranslateTextFile(const std::string& inputPath, const std::string& outputPath, int outputMode,
                      TextTranslator* translator, ProgressSink* progressSink) {
  SentenceCleaner cleaner{translator};
  std::string bytes;
  OutputFile out;
  if (!OpenFiles(inputPath, outputPath, bytes, out)) return 0;
  std::string declared;
  // Plain text has only the byte order mark to declare its charset; otherwise ToProgramCodePage
  // decides from the bytes.
  if (std::string_view(bytes).substr(0, 3) == "\xEF\xBB\xBF") declared = "UTF-8";
  bool converted = false;
  const std::string text = ToProgramCodePage(bytes, declared, false, converted);
  const bool translate = Translating(translator);
  Progress progress(progressSink, text.size());
  int result = 1;
  size_t pos = 0;
  while (pos < text.size()) {
    if (Stopped(progress)) {
      // A stop only leaves the loop. Commit below still puts the part written so far in place, and
      // the result 0 tells that it is not the whole text.
      result = 0;
      break;
    }
    const size_t end = SentenceEnd(text, pos);
    // `result` stays 1 after a failed write, but the output remembers the failure, so Commit
    // returns false and the routine 0.
    if (!WriteTextSentence(out, text.substr(pos, end - pos), translate, outputMode, translator)) break;
    pos = end;
    progress.Done(pos);
  }
  if (!out.Commit()) return 0;
  return result;
}

int TranslateHtmlFile(const std::string& inputPath, const std::string& outputPath, int outputMode,
                      TextTranslator* translator, ProgressSink* progressSink) {
  SentenceCleaner cleaner{translator};
  std::string bytes;
  OutputFile out;
  if (!OpenFiles(inputPath, outputPath, bytes, out)) return 0;
  bool converted = false;
  std::string page = ToProgramCodePage(bytes, DetectHtmlCharset(bytes), true, converted);
  const bool translate = Translating(translator);
  // The declaration must match the bytes written: it changes after a conversion, and also for a
  // translation in direction 0, even where the input's bytes stayed the same.
  if (converted || (translate && translator->Direction() == 0)) page = DeclareHtmlCharset(page);

  Progress progress(progressSink, page.size());
  // One scanner serves the whole page, so a sentence that runs over the end of a block goes on
  // gathering in its `text` with the next one.
  CHtmlScanner scanner;
  scanner.codePage = kCodePage;
  int result = 1;

  // Translates the scanner's sentence, or writes it as it is when it is
  // too short to be one; either way nothing of it is lost.
  auto writeSentence = [&]() {
    // Leading spaces are left out only for measuring the length; the text that is translated or
    // written keeps them.
    const size_t first = scanner.text.find_first_not_of(' ');
    const std::string s = first == std::string::npos ? std::string() : scanner.text.substr(first);
    const std::string tag = UpperAscii(TrimSpaces(scanner.tagName));
    // One character alone is worth translating if it is 0x95, the bullet of windows-1250, or if
    // the tag before it is a link or begins with one of the listed signs.
    bool worth = s.size() >= 2 || (s.size() == 1 && static_cast<unsigned char>(s[0]) == 0x95);
    if (s.size() == 1 && (tag == "A" || tag == "HREF" || (!tag.empty() && std::strchr(kSignTagStarts, tag[0]))))
      worth = true;
    if (!worth) {
      const bool ok = out.Write(scanner.text);
      scanner.text.clear();
      return ok;
    }
    // Full stops and slashes inside words (abbreviations, numbers,
    // addresses, paths) must not cut the text into sentences.
    std::string text = scanner.text;
    // The first and last characters are not looked at, so `k + 1` stays inside the text and a
    // closing full stop survives. In "Version 1.5 is out." only the dot in 1.5 is masked; 0x93 and
    // 0x94 are curly quotation marks, before which a dot still ends a sentence.
    for (size_t k = 1; k + 1 < text.size(); ++k) {
      const unsigned char next = static_cast<unsigned char>(text[k + 1]);
      if (text[k] == '.' && next != ' ' && next != '"' && next != 0x93 && next != 0x94) text[k] = '\x1F';
      if (text[k] == '/' && next != ' ') text[k] = '\x1E';
    }
    TranslateTextPiece(text, &scanner.translation, 1, translator);
    std::string& translation = scanner.translation;
    // Wherever the engine moved them, they become what they were.
    for (char& c : translation) {
      if (c == '\x1F') c = '.';
      if (c == '\x1E') c = '/';
    }
    // Must follow the loop above, which finds the masked characters by their byte values; a
    // conversion could change those.
    ConvertOutput(translation, outputMode, translator);
    scanner.text.clear();
    return out.Write(translation);
  };

  size_t pos = 0;
  bool failed = false;
  while (pos < page.size() && result == 1 && !failed) {
    const size_t blockLength = std::min(kReadBlock, page.size() - pos);
    const unsigned char* block = reinterpret_cast<const unsigned char*>(page.data() + pos);
    // Counts the block as done before it is handled, so the sink may be up to one block ahead.
    progress.Done(pos + blockLength);
    if (!translate) {
      failed = !out.Write(std::string_view(page).substr(pos, blockLength));
      pos += blockLength;
      if (Stopped(progress)) result = 0;
      continue;
    }
    // Offset of the part of the block not yet scanned. The scanner's own offsets count from there,
    // not from the start of the block.
    int p = 0;
    while (p < static_cast<int>(blockLength)) {
      if (Stopped(progress)) {
        result = 0;
        break;
      }
      scanner.block = block + p;
      scanner.blockLength = static_cast<int>(blockLength) - p;
      // Cleared before each call so that offsets of the previous call are not applied to the new
      // part.
      scanner.textStart = scanner.textEnd = 0;
      ScanHtmlBlock(&scanner);
      // The bytes before `textStart` are not sentence text and go out unchanged, ahead of the
      // sentence, which keeps the page in order.
      if (scanner.textStart > 0 &&
          !out.Write(std::string_view(reinterpret_cast<const char*>(block + p), scanner.textStart))) {
        failed = true;
        break;
      }
      // In state 3 a sentence is complete; in other states the text stays in the scanner for a
      // later call.
      if (scanner.state == 3 && !writeSentence()) {
        failed = true;
        break;
      }
      // `textEnd` is the last byte used up: with p at 10 and `textEnd` 4 the next call starts at
      // 15. The added 1 moves the loop on even when `textEnd` is 0.
      p += scanner.textEnd + 1;
    }
    pos += blockLength;
  }
  // Text the page ends with, without a mark or a tag after it.
  if (result == 1 && !failed && translate && !scanner.text.empty() && scanner.state >= 2) {
    // This text did not reach state 3, so its references are decoded here, before writeSentence
    // translates and clears it.
    DecodeNamedEntities(&scanner);
    DecodeNumericEntities(&scanner);
    failed = !writeSentence();
  }
  // Commit comes first in the condition because it must run after a failure too: it then removes
  // the temporary file.
  if (!out.Commit() || failed) return 0;
  return result;
}
