#include "5-models/html/file_translation.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "4-translation/engine/parse_ahead.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/czech_encoding.h"
#include "2-foundation/escape_check.h"
#include "2-foundation/messages.h"
#include "2-foundation/sort_keys.h"
#include "2-foundation/string_table.h"
#include "1-platform/files/replace_file.h"
#include "1-platform/ui/progress_sink.h"
#include "5-models/html/encoded_output.h"
#include "5-models/html/html_escape.h"
#include "5-models/html/html_scanner.h"
#include "5-models/html/translation_input.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStrInputMissing = 200;
constexpr int kStrOutputNotCreated = 201;
constexpr size_t kReadBlock = 254;
const char kSentenceMarks[] = ".!?:;";
// A one-character text is translated after a tag whose name starts with one of these.
const char kSignTagStarts[] = ".;'?!:_-=+|$&@#^*()/\\";
// The text held ahead of the sentence being cut: the longest sentence and
// the two marks after it.
constexpr size_t kTextWindow = kHtmlSentenceLimit + 2;
// Text already written goes from the window once there is this much of it.
constexpr size_t kDropWritten = 64 * 1024;

// The first mark at or after pos that ends a sentence, else npos: the ';'
// of a character reference ("&lt;") is none.
size_t FindSentenceMark(std::string_view text, size_t pos) {
  size_t mark = text.find_first_of(kSentenceMarks, pos);
  while (mark != std::string_view::npos && EndsCharacterReference(text, mark))
    mark = text.find_first_of(kSentenceMarks, mark + 1);
  return mark;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (fs::exists(b, error) && fs::equivalent(a, b, error)) return true;
  const fs::path ca = fs::weakly_canonical(a, error);
  const fs::path cb = fs::weakly_canonical(b, error);
  return !error && ca == cb;
}

// Whether the path is a link that leads through /proc to an open file
// descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N): what it names is
// this run's own output, however the shell set it up.
bool IsDescriptorLink(const std::string& path) {
  std::error_code error;
  fs::path at = fs::absolute(path, error).lexically_normal();
  if (error) return false;
  if (at.string().starts_with("/proc/") && fs::is_symlink(at, error)) return true;
  for (int hop = 0; hop < 40 && fs::is_symlink(at, error); ++hop) {
    fs::path next = fs::read_symlink(at, error);
    if (error) return false;
    if (next.is_relative()) next = at.parent_path() / next;
    if (next.lexically_normal().string().starts_with("/proc/")) return true;
    at = next;
  }
  return false;
}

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

// A message of the string table with the system's reason after it.
void ShowMessageWithReason(int id, int error) {
  std::string text = LoadResourceString(id);
  if (error != 0) text += "\n" + ErrorText(error);
  CurrentNotifier().ShowMessageBox({text, MessageButtons::kOk, MessageIcon::kError});
}

class Progress {
 public:
  Progress(ProgressSink* sink, uint64_t total) : sink_(sink), total_(total) {
    if (sink_) sink_->SetPercent(0);
  }
  void Done(uint64_t done) {
    if (!sink_ || total_ == 0) return;
    const int percent = static_cast<int>(std::min<uint64_t>(100, done * 100 / total_));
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

bool Stopped(const Progress& progress) { return PumpMessageOrEscape(1) != 0 || progress.Cancelled(); }

void ConvertOutput(std::string& text, int mode, TextTranslator* translator) {
  if (text.empty()) return;
  if (mode == kOutputCp852) {
    ConvertCp1250ToCp852(text);
  } else if (mode == kOutputSortKey) {
    MakeSortKey(translator ? translator->LanguageIndex() : 0, text, true);
  }
}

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
    try {
      translator->ClearSentence();
    } catch (const std::exception&) {
    }
  }
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Writes a sentence: its leading and trailing blanks as they are, the rest
// translated and converted.
bool WriteTextSentence(EncodedOutput& out, const FileCharsets& pages, std::string_view sentence,
                       bool translate, int mode, TextTranslator* translator) {
  const char* source = pages.sourcePage.c_str();
  if (!translate) return out.Write(sentence, source);
  size_t first = 0;
  while (first < sentence.size() && IsBlank(sentence[first])) ++first;
  size_t last = sentence.size();
  while (last > first && IsBlank(sentence[last - 1])) --last;
  if (!out.Write(sentence.substr(0, first), source)) return false;
  if (last > first) {
    std::string translation;
    TranslateTextPiece(std::string(sentence.substr(first, last - first)), &translation, 1, translator);
    ConvertOutput(translation, mode, translator);
    if (!out.Write(translation, pages.targetPage.c_str())) return false;
  }
  return out.Write(sentence.substr(last), source);
}

// The end of the sentence that starts at pos: after its first mark (and
// one more mark right after it), or at most the length limit (cut at a
// blank where there is one), or the end of the text. Nothing beyond the
// limit and the mark after it is looked at, so cutting a text is linear
// however long it runs without a mark; `last` tells that the text ends
// where it ends (else it holds at least kTextWindow bytes from pos).
size_t SentenceEnd(std::string_view text, size_t pos, bool last) {
  const size_t limit = std::min(text.size(), pos + static_cast<size_t>(kHtmlSentenceLimit));
  const std::string_view ahead = text.substr(0, limit);
  const size_t mark = FindSentenceMark(ahead, pos);
  // A blank line ends a paragraph and with it the sentence (a title, a
  // list item without a mark); the blanks stay with the sentence before
  // (those beyond the window come as a sentence of blanks of their own).
  for (size_t k = ahead.find('\n', pos); k != std::string_view::npos && k < mark;
       k = ahead.find('\n', k + 1)) {
    size_t j = k + 1;
    while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\r')) ++j;
    if (j < text.size() && text[j] == '\n') {
      while (j < text.size() && IsBlank(text[j])) ++j;
      return j;
    }
  }
  if (mark != std::string_view::npos) {
    if (mark + 1 < text.size() && text[mark + 1] != '\0' &&
        std::strchr(kSentenceMarks, text[mark + 1]) != nullptr)
      return mark + 2;
    return mark + 1;
  }
  if (limit == text.size() && last) return limit;
  for (size_t k = limit; k > pos + 1; --k)
    if (IsBlank(text[k - 1])) return k;
  return limit;
}

// How far the input has come: the bytes read less what waits in the window
// (an estimate where the input is converted).
uint64_t Consumed(const TranslationInput& input, size_t waiting) {
  return input.BytesRead() > waiting ? input.BytesRead() - waiting : 0;
}

// Opens the input and the output beside its target (never over the input
// itself); says which of the two failed, and why the output failed.
bool OpenFiles(const std::string& inputPath, const std::string& outputPath, bool html,
               const FileCharsets* charsets, TranslationInput& input, FileReplacement& out) {
  const bool opened = charsets == nullptr
                          ? input.Open(inputPath, html)
                          : input.Open(inputPath, html, charsets->input, charsets->sourcePage);
  if (!opened) {
    ShowMessageWithReason(kStrInputMissing, input.Error());
    return false;
  }
  if (outputPath.empty() || SameFile(inputPath, outputPath)) {
    ShowMessageWithReason(kStrOutputNotCreated, 0);
    return false;
  }
  // A device or a pipe is written as a stream, and so is standard output
  // named as /dev/stdout even when the shell sent it to a file: replacing
  // the link by a file of its own would change the system's /dev. Any other
  // link is replaced, never written through (the file it names may not be
  // the user's to change).
  const bool outputOpened = IsDescriptorLink(outputPath)
                                ? out.OpenStream(outputPath)
                                : out.Open(outputPath, FileReplacement::SpecialTarget::kStream);
  if (!outputOpened) {
    ShowMessageWithReason(kStrOutputNotCreated, out.Error());
    return false;
  }
  return true;
}

// Puts the output in place unless a read or a write failed (a full disk),
// which is said with its reason; the result then is 0 and no output is left.
// A run stopped by Esc or the Stop button leaves no output either: half a
// page put in place of a good older file would pass for a finished one.
int Finish(FileReplacement& out, const TranslationInput& input, bool writeFailed, int result) {
  if (result == 0) {
    out.Abandon();
    return 0;
  }
  if (input.Error() != 0) {
    out.Abandon();
    ShowMessageWithReason(kStrInputMissing, input.Error());
    return 0;
  }
  if (writeFailed || !out.Commit()) {
    out.Abandon();
    ShowMessageWithReason(kStrOutputNotCreated, out.Error());
    return 0;
  }
  return result;
}

bool IsUnicodeName(const std::string& charset) { return SameCharset(charset.substr(0, 4), "UTF-"); }

// The charset the output is written in (empty: the bytes as they come),
// and whether it starts with a byte-order mark.
std::string OutputCharset(const TranslationInput& input, FileCharsets* charsets, bool& mark) {
  mark = false;
  if (charsets == nullptr) return {};
  std::string written = charsets->output;
  if (written.empty() && input.IsAscii()) written = "UTF-8";
  if (written.empty())
    written =
        !charsets->input.empty() || IsUnicodeName(input.Charset()) ? input.Charset() : charsets->targetPage;
  mark = charsets->output.empty() && input.HasMark() && SameCharset(written, input.Charset());
  charsets->written = written;
  return written;
}

const FileCharsets kProgramPages;

int TranslateText(const std::string& inputPath, const std::string& outputPath, int outputMode,
                  TextTranslator* translator, ProgressSink* progressSink, FileCharsets* charsets);
int TranslateHtml(const std::string& inputPath, const std::string& outputPath, int outputMode,
                  TextTranslator* translator, ProgressSink* progressSink, FileCharsets* charsets);

}  // namespace

// ---- the engine adapter ----

bool EngineTextTranslator::IsDictionaryOpen() { return engine_.IsDictionaryOpen() != 0; }
int EngineTextTranslator::Direction() { return engine_.GetDirection(); }
int EngineTextTranslator::LanguageIndex() { return engine_.GetLanguageIndex(); }
void EngineTextTranslator::TranslateString(std::string& text) { engine_.TranslateString(text); }
void EngineTextTranslator::ClearSentence() { engine_.Sentence().RemoveAll(); }
void EngineTextTranslator::TextAhead(std::string_view text) { ParseSentencesAhead(engine_, {text}); }

void TranslateTextPiece(const std::string& text, std::string* result, int /*plain*/,
                        TextTranslator* translator) {
  *result = text;
  if (translator == nullptr) return;
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t mark = FindSentenceMark(text, pos);
    const size_t end = mark == std::string::npos ? text.size() : mark + 1;
    std::string piece = text.substr(pos, end - pos);
    try {
      translator->TranslateString(piece);
    } catch (const std::exception&) {
      piece = text.substr(pos, end - pos);  // the piece stays as it was
    }
    out += piece;
    pos = end;
  }
  *result = out.empty() && !text.empty() ? text : out;
}

// ---- the routines ----

int TranslateTextFile(const std::string& inputPath, const std::string& outputPath, int outputMode,
                      TextTranslator* translator, ProgressSink* progressSink) {
  return TranslateText(inputPath, outputPath, outputMode, translator, progressSink, nullptr);
}

int TranslateTextFile(const std::string& inputPath, const std::string& outputPath, int outputMode,
                      TextTranslator* translator, ProgressSink* progressSink, FileCharsets& charsets) {
  return TranslateText(inputPath, outputPath, outputMode, translator, progressSink, &charsets);
}

int TranslateHtmlFile(const std::string& inputPath, const std::string& outputPath, int outputMode,
                      TextTranslator* translator, ProgressSink* progressSink) {
  return TranslateHtml(inputPath, outputPath, outputMode, translator, progressSink, nullptr);
}

int TranslateHtmlFile(const std::string& inputPath, const std::string& outputPath, int outputMode,
                      TextTranslator* translator, ProgressSink* progressSink, FileCharsets& charsets) {
  return TranslateHtml(inputPath, outputPath, outputMode, translator, progressSink, &charsets);
}

namespace {

int TranslateText(const std::string& inputPath, const std::string& outputPath, int outputMode,
                  TextTranslator* translator, ProgressSink* progressSink, FileCharsets* charsets) {
  SentenceCleaner cleaner{translator};
  TranslationInput input;
  if (charsets != nullptr) input.SetNoticeSink(charsets->notices);
  FileReplacement out;
  if (!OpenFiles(inputPath, outputPath, false, charsets, input, out)) return 0;
  bool mark = false;
  const std::string written = OutputCharset(input, charsets, mark);
  EncodedOutput writer(out, written, mark, false);
  const FileCharsets& pages = charsets != nullptr ? *charsets : kProgramPages;
  const bool translate = Translating(translator);
  Progress progress(progressSink, input.Size());
  int result = 1;
  bool writeFailed = false;
  // The text from pos on is what is still to be written.
  std::string text;
  size_t pos = 0;
  // Whole lines from here on have not been handed to the translator ahead.
  size_t ahead = 0;
  bool more = true;
  for (;;) {
    while (more && text.size() - pos < kTextWindow) more = input.Next(text);
    if (translate) {
      const size_t lineEnd = more ? text.rfind('\n') : text.size() - 1;
      if (lineEnd != std::string::npos && lineEnd + 1 > ahead) {
        translator->TextAhead(std::string_view(text).substr(ahead, lineEnd + 1 - ahead));
        ahead = lineEnd + 1;
      }
    }
    if (pos >= text.size()) break;
    if (Stopped(progress)) {
      result = 0;
      break;
    }
    const size_t end = SentenceEnd(text, pos, !more);
    if (!WriteTextSentence(writer, pages, std::string_view(text).substr(pos, end - pos), translate,
                           outputMode, translator)) {
      writeFailed = true;
      break;
    }
    pos = end;
    progress.Done(Consumed(input, text.size() - pos));
    if (pos >= kDropWritten) {
      text.erase(0, pos);
      ahead -= std::min(ahead, pos);
      pos = 0;
    }
  }
  if (charsets != nullptr) charsets->lost = writer.Lost();
  return Finish(out, input, writeFailed, result);
}

int TranslateHtml(const std::string& inputPath, const std::string& outputPath, int outputMode,
                  TextTranslator* translator, ProgressSink* progressSink, FileCharsets* charsets) {
  SentenceCleaner cleaner{translator};
  TranslationInput input;
  if (charsets != nullptr) input.SetNoticeSink(charsets->notices);
  FileReplacement out;
  if (!OpenFiles(inputPath, outputPath, true, charsets, input, out)) return 0;
  bool mark = false;
  const std::string written = OutputCharset(input, charsets, mark);
  EncodedOutput writer(out, written, mark, true);
  const char* source = charsets != nullptr ? charsets->sourcePage.c_str() : "CP1250";
  const char* target = charsets != nullptr ? charsets->targetPage.c_str() : "CP1250";
  const bool translate = Translating(translator);
  const bool declare = !written.empty() || input.Converted() || (translate && translator->Direction() == 0);

  Progress progress(progressSink, input.Size());
  CHtmlScanner scanner;
  scanner.codePage = source;
  int result = 1;

  // Translates the scanner's sentence, or writes it as it is when it is
  // too short to be one; either way nothing of it is lost, and what the
  // scanner decoded is written as text, never as markup.
  auto writeSentence = [&]() {
    const size_t first = scanner.text.find_first_not_of(' ');
    const std::string s = first == std::string::npos ? std::string() : scanner.text.substr(first);
    const std::string tag = UpperAscii(TrimSpaces(scanner.tagName));
    bool worth = s.size() >= 2 || (s.size() == 1 && static_cast<unsigned char>(s[0]) == 0x95);
    if (s.size() == 1 &&
        (tag == "A" || tag == "HREF" || (!tag.empty() && std::strchr(kSignTagStarts, tag[0]))))
      worth = true;
    if (!worth) {
      const bool ok = writer.Write(EscapeHtmlText(scanner.text), source);
      scanner.text.clear();
      return ok;
    }
    // Full stops and slashes inside words (abbreviations, numbers,
    // addresses, paths) must not cut the text into sentences.
    std::string text = scanner.text;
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
    ConvertOutput(translation, outputMode, translator);
    scanner.text.clear();
    return writer.Write(EscapeHtmlText(translation), target);
  };

  // The page from pos on is still to be scanned; it is read ahead a block
  // at a time.
  std::string page, piece;
  size_t pos = 0;
  bool more = true;
  CharsetDeclarer declarer(written.empty() ? std::string("windows-1250") : HtmlCharsetName(written));
  bool failed = false;
  for (;;) {
    while (more && page.size() - pos < kReadBlock) {
      piece.clear();
      more = input.Next(piece);
      if (declare)
        declarer.Add(piece, !more, page);
      else
        page += piece;
    }
    if (pos >= page.size() || result != 1 || failed) break;
    const size_t blockLength = std::min(kReadBlock, page.size() - pos);
    const unsigned char* block = reinterpret_cast<const unsigned char*>(page.data() + pos);
    progress.Done(Consumed(input, page.size() - pos - blockLength));
    if (!translate) {
      failed = !writer.Write(std::string_view(page).substr(pos, blockLength), source);
      pos += blockLength;
      if (Stopped(progress)) result = 0;
      continue;
    }
    int p = 0;
    while (p < static_cast<int>(blockLength)) {
      if (Stopped(progress)) {
        result = 0;
        break;
      }
      scanner.block = block + p;
      scanner.blockLength = static_cast<int>(blockLength) - p;
      scanner.textStart = scanner.textEnd = 0;
      ScanHtmlBlock(&scanner);
      if (scanner.textStart > 0 &&
          !writer.Write(std::string_view(reinterpret_cast<const char*>(block + p), scanner.textStart),
                        source)) {
        failed = true;
        break;
      }
      if (scanner.state == 3 && !writeSentence()) {
        failed = true;
        break;
      }
      p += scanner.textEnd + 1;
    }
    pos += blockLength;
    if (pos >= kDropWritten) {
      page.erase(0, pos);
      pos = 0;
    }
  }
  // Text the page ends with, without a mark or a tag after it.
  if (result == 1 && !failed && translate && !scanner.text.empty() && scanner.state >= 2) {
    DecodeNamedEntities(&scanner);
    DecodeNumericEntities(&scanner);
    failed = !writeSentence();
  }
  if (charsets != nullptr) charsets->lost = writer.Lost();
  return Finish(out, input, failed, result);
}

}  // namespace
