#include "2-foundation/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "2-foundation/code_page_tables.h"
#include "2-foundation/combining_marks.h"

namespace {

// Bytes to step over at a UTF-8 character that cannot be converted: its
// lead byte and the continuation bytes (10xxxxxx) after it, at most three.
std::size_t Utf8SkipLength(const char* text, std::size_t left) {
  std::size_t n = 1;
  while (n < left && n < 4 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return n;
}

// A converter from one code page to another, opened once per thread and
// put back in its first state for each use: opening one looks up and
// loads the conversion modules, dearer than most conversions.
class Converters {
 public:
  ~Converters() {
    for (auto& [names, cd] : open_)
      if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
  iconv_t Get(const char* from, const char* to) {
    auto key = std::make_pair(std::string(from), std::string(to));
    auto found = open_.find(key);
    if (found == open_.end()) found = open_.emplace(std::move(key), iconv_open(to, from)).first;
    iconv_t cd = found->second;
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return cd;
  }

 private:
  std::map<std::pair<std::string, std::string>, iconv_t> open_;
};

iconv_t Converter(const char* from, const char* to) {
  thread_local Converters converters;
  return converters.Get(from, to);
}

// Whether the charset writes ASCII as ASCII: the program's code pages, the
// ISO ones and UTF-8 do (UTF-16 and EBCDIC do not).
bool KeepsAscii(std::string_view name) {
  auto startsWith = [name](std::string_view prefix) {
    return name.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), name.begin(),
                      [](char p, char c) { return p == (c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c); });
  };
  return startsWith("CP125") || startsWith("WINDOWS-125") || startsWith("ISO-8859-") || startsWith("ISO8859-") ||
         ((startsWith("UTF-8") || startsWith("UTF8")) && name.size() <= 5);
}

bool AllAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Convert(std::string_view in, const char* from, const char* to, bool inIsUtf8) {
  // Most texts of the interface and of English input are ASCII: they read
  // the same in both charsets, and no converter need be looked up.
  if (AllAscii(in) && KeepsAscii(from) && KeepsAscii(to)) return std::string(in);
  std::string out;
  iconv_t cd = Converter(from, to);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // No converter: keep ASCII, mark the rest.
    out.reserve(in.size());
    for (unsigned char c : in) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
  }
  out.resize(in.size() * 4 + 16);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      const std::size_t used = out.size() - outLeft;
      out.resize(out.size() * 2);
      outPtr = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    // EILSEQ or a sequence cut short at the end: one '?' for it.
    std::size_t skip = inIsUtf8 ? Utf8SkipLength(inPtr, inLeft) : 1;
    if (errno == EINVAL) skip = inLeft;
    inPtr += skip;
    inLeft -= skip;
    if (outLeft == 0) {
      const std::size_t used = out.size();
      out.resize(out.size() * 2);
      outPtr = out.data() + used;
      outLeft = out.size() - used;
    }
    *outPtr++ = '?';
    --outLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string Utf8ToCodePage(std::string_view utf8, const char* codePage) {
  std::string out;
  if (HasCombiningMarks(utf8)) {
    const std::string composed = ComposeCombiningMarks(utf8);
    if (TableFromUtf8(composed, codePage, out)) return out;
    return Convert(composed, "UTF-8", codePage, true);
  }
  if (TableFromUtf8(utf8, codePage, out)) return out;
  return Convert(utf8, "UTF-8", codePage, true);
}

std::string CodePageToUtf8(std::string_view text, const char* codePage) {
  std::string out;
  if (TableToUtf8(text, codePage, out)) return out;
  return Convert(text, codePage, "UTF-8", false);
}

namespace {

// Length of the UTF-8 sequence a lead byte starts; 0 for a byte that
// starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes that may stand in for a character: unassigned in the code pages
// that have them and outside every letter table of the program.
constexpr unsigned char kStandInCandidates[] = {0x81, 0x90, 0x88, 0x98, 0x83};

}  // namespace

namespace {

// The UTF-8 form of each byte of a code page; "?" for an unassigned one.
void FillByteTable(const char* codePage, std::string (&table)[256]) {
  std::string none;
  if (TableToUtf8(std::string_view(), codePage, none)) {  // one of the program's own pages
    for (int b = 0; b < 0x100; ++b) {
      const char byte = static_cast<char>(b);
      TableToUtf8(std::string_view(&byte, 1), codePage, table[b]);
    }
    return;
  }
  for (int b = 0x80; b < 0x100; ++b) {
    iconv_t cd = Converter(codePage, "UTF-8");
    std::string utf8 = "?";
    if (cd != reinterpret_cast<iconv_t>(-1)) {
      char in[1] = {static_cast<char>(b)};
      char out[8];
      char* inPtr = in;
      char* outPtr = out;
      std::size_t inLeft = 1, outLeft = sizeof out;
      if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1))
        utf8.assign(out, static_cast<std::size_t>(outPtr - out));
    }
    table[b] = utf8;
  }
  for (int b = 0; b < 0x80; ++b) table[b] = std::string(1, static_cast<char>(b));
}

}  // namespace

KeptCharacters::KeptCharacters(const char* codePage, const char* outputCodePage) : codePage_(codePage) {
  FillByteTable(outputCodePage != nullptr ? outputCodePage : codePage, toUtf8_);
  std::string input[256];
  if (outputCodePage != nullptr) FillByteTable(codePage, input);
  for (unsigned char candidate : kStandInCandidates) {
    // An assigned byte converts to something other than '?'.
    const bool free = toUtf8_[candidate] == "?" && (outputCodePage == nullptr || input[candidate] == "?");
    if (free) standIns_.push_back(static_cast<char>(candidate));
  }
}

unsigned char KeptCharacters::StandInFor(const std::string& utf8) {
  const auto found = standInOf_.find(utf8);
  if (found != standInOf_.end()) return found->second;
  const unsigned char standIn = static_cast<unsigned char>(standIns_[standInOf_.size() % standIns_.size()]);
  // Only the characters still waiting for their way back need a fixed
  // stand-in; the table is renewed when it grows large.
  if (standInOf_.size() > 4096 && kept_.empty()) standInOf_.clear();
  standInOf_.emplace(utf8, standIn);
  return standIn;
}

void KeptCharacters::EncodeCharacter(std::string_view sequence, std::uint64_t position, std::string& out) {
  // The typesetter's hyphens (U+2010, U+2011) join a word as '-' does, and
  // a soft hyphen (U+00AD) only marks where a line may break: the engine
  // splits and looks words up as they would be written without them.
  if (sequence == "\xE2\x80\x90" || sequence == "\xE2\x80\x91") {
    out.push_back('-');
    return;
  }
  if (sequence == "\xC2\xAD") return;
  const std::string key(sequence);
  auto found = converted_.find(key);
  if (found == converted_.end()) {
    const std::string converted = Utf8ToCodePage(sequence, codePage_.c_str());
    const int byte =
        converted.size() == 1 && converted != "?" ? static_cast<unsigned char>(converted[0]) : -1;
    if (converted_.size() > 4096) converted_.clear();
    found = converted_.emplace(key, byte).first;
  }
  if (found->second >= 0) {
    out.push_back(static_cast<char>(found->second));
    return;
  }
  ++uncarried_;
  if (standIns_.empty()) {
    out.push_back('?');
  } else {
    const unsigned char standIn = StandInFor(key);
    kept_.push_back(Kept{position, standIn, key});
    out.push_back(static_cast<char>(standIn));
  }
}

void KeptCharacters::Encode(std::string_view utf8, std::string& out) {
  const std::size_t before = out.size();
  std::string joined;
  if (!incomplete_.empty()) {
    joined = incomplete_ + std::string(utf8);
    incomplete_.clear();
    utf8 = joined;
  }
  // Accents written apart join their letters within the piece.
  if (HasCombiningMarks(utf8)) {
    joined = ComposeCombiningMarks(utf8);
    utf8 = joined;
  }
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const std::size_t length = SequenceLength(lead);
    std::size_t valid = 1;
    while (length > 0 && valid < length && i + valid < utf8.size() &&
           IsContinuation(static_cast<unsigned char>(utf8[i + valid])))
      ++valid;
    if (length > 0 && valid < length && i + valid == utf8.size()) {
      // Cut at the end of the piece: wait for the rest.
      incomplete_.assign(utf8.substr(i));
      break;
    }
    if (length == 0 || valid < length) {
      ++uncarried_;
      out.push_back('?');
      i += std::max<std::size_t>(valid, 1);
      continue;
    }
    EncodeCharacter(utf8.substr(i, length), position_ + (out.size() - before), out);
    i += length;
  }
  position_ += out.size() - before;
}

void KeptCharacters::Flush(std::string& out) {
  if (incomplete_.empty()) return;
  ++uncarried_;
  out.push_back('?');
  ++position_;
  incomplete_.clear();
}

std::string KeptCharacters::Decode(std::string_view text, std::uint64_t end) {
  // The characters kept before `end`, one queue per stand-in.
  std::vector<std::vector<const std::string*>> queues(256);
  std::size_t taken = 0;
  while (taken < kept_.size() && kept_[taken].position < end) {
    queues[kept_[taken].standIn].push_back(&kept_[taken].utf8);
    ++taken;
  }
  std::vector<std::size_t> next(256, 0);
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    const auto& queue = queues[c];
    if (!queue.empty()) {
      // A stand-in the translation repeats gives the last character again.
      const std::size_t k = std::min(next[c], queue.size() - 1);
      out += *queue[k];
      ++next[c];
    } else {
      out += toUtf8_[c];
    }
  }
  kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(taken));
  return out;
}
