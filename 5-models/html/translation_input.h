#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

// The input of a file translation, read in blocks and handed out in the
// engine's code page, so that a file of any size takes little memory. Its
// charset: a byte-order mark, or (a page) its charset declaration, or UTF-8
// when its bytes are well-formed UTF-8 and not all ASCII, else the
// program's own. UTF-8 becomes the code page, a character it lacks '?' in a
// text and a numeric reference in a page; a charset that iconv knows is
// read through UTF-8, unless some bytes do not fit it: then, as for a
// charset iconv does not know, the bytes are read as they are. A charset
// named by the caller is read as named.
//
// A NUL is read as a blank (it would end the sentence the engine is
// given), and both a NUL and a character the code page lacks are told to
// the notice sink with their line, once a line each.
enum class InputNotice { kNul, kUncarried };
using InputNoticeSink = std::function<void(long line, InputNotice notice)>;

class TranslationInput {
 public:
  TranslationInput() = default;
  ~TranslationInput();
  TranslationInput(const TranslationInput&) = delete;
  TranslationInput& operator=(const TranslationInput&) = delete;

  // Opens the file and settles its charset (reading it through once more
  // when that takes a look at all of it); false when it is not a regular
  // file that can be read.
  bool Open(const std::string& path, bool html);
  // The same with the charset given (empty: found as above) and the
  // engine's code page named (else CP1250).
  bool Open(const std::string& path, bool html, const std::string& charset, const std::string& codePage);
  void SetNoticeSink(InputNoticeSink sink) { notices_ = std::move(sink); }
  // Appends the next piece of text (a few KiB) to `text`; false at the end
  // of the input or after a failed read (then Error() is set).
  bool Next(std::string& text);

  // Whether the bytes are converted (a page then declares its new charset).
  bool Converted() const { return mode_ != Mode::kAsIs; }
  // The charset read: the code page when the bytes are read as they are.
  std::string Charset() const;
  // Whether the input starts with a byte-order mark.
  bool HasMark() const { return bodyStart_ > 0; }
  // Whether the input, found to be in no named charset, is plain ASCII.
  bool IsAscii() const { return ascii_; }
  std::uint64_t Size() const { return size_; }
  // The input bytes read so far, for the progress.
  std::uint64_t BytesRead() const { return read_; }
  int Error() const { return error_; }

 private:
  enum class Mode { kAsIs, kUtf8, kIconv };

  bool ReadBlock(std::string& block);
  bool Rewind();
  bool AllBytesFit(const std::string& charset);
  bool LooksLikeUtf8();
  void DecodeUtf8Piece(std::string_view utf8, std::string& text);
  void NoteLines(std::string_view utf8, bool checkCharacters);
  void Notice(InputNotice notice, bool& said);

  int fd_ = -1;
  bool html_ = false;
  Mode mode_ = Mode::kAsIs;
  std::string codePage_ = "CP1250";
  std::string charset_;  // the charset iconv reads
  size_t unitBytes_ = 1;  // the bytes of one of its units
  InputNoticeSink notices_;
  long line_ = 1;
  bool ascii_ = false;
  bool nulSaid_ = false, uncarriedSaid_ = false;
  void* iconv_ = nullptr;
  std::uint64_t size_ = 0;
  std::uint64_t bodyStart_ = 0;  // after a byte-order mark
  std::uint64_t read_ = 0;
  std::string pending_;  // input bytes of a character cut at the end of a block
  bool ended_ = false;
  int error_ = 0;
};
