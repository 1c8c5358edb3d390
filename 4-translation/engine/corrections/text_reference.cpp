/*
 * Turns a five-byte reference into an offset and a length and fetches that stretch of a byte file.
 * DecodeTextReference checks nothing but the reference's size, so ReadReferencedText holds its
 * numbers against the file's size before it opens the file and seeks.
 */
#include "4-translation/engine/corrections/text_reference.h"

#include <cstring>
#include <fstream>
#include <system_error>

namespace {

// Decimal digits of a value, at least the given number of them.
void AppendPadded(std::string& digits, unsigned value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) digits.append(width - text.size(), '0');
  digits += text;
}

}  // namespace

std::optional<TextReference> DecodeTextReference(std::string_view reference) {
  if (reference.size() != 5) return std::nullopt;
  std::string digits;
  for (std::size_t i = 0; i < 5; ++i) {
    // Bytes 33, 55, 77, 92 and 44 give 1, 23, 45, 60 and 12, so the digits are 00123456012: offset
    // 123456, length 12. A byte below 32 wraps to 224 or more instead of going negative.
    const unsigned value = static_cast<unsigned char>(static_cast<unsigned char>(reference[i]) - 32);
    AppendPadded(digits, value, i == 0 ? 3 : 2);
  }
  // A group above 99 prints three digits; the last three digits are still
  // the length and the ones before them the offset.
  TextReference result;
  result.length = std::stoi(digits.substr(digits.size() - 3));
  const std::string offset = digits.substr(0, digits.size() - 3);
  result.offset = offset.empty() ? 0 : std::stoull(offset);
  return result;
}

bool IsUsableTextReference(const TextReference& reference, std::uint64_t fileSize) {
  if (reference.offset < 1 || reference.length < 1 || reference.length > 998) return false;
  // A size of 0 would wrap round in the subtractions below. With 100 bytes, offset 90 allows a
  // length of 9 but not 10.
  if (fileSize < 2) return false;
  return reference.offset < fileSize - 1 && reference.offset + reference.length <= fileSize - 1;
}

std::optional<std::string> ReadReferencedText(const std::filesystem::path& file, std::string_view reference) {
  const std::optional<TextReference> decoded = DecodeTextReference(reference);
  if (!decoded) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || !IsUsableTextReference(*decoded, size)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(static_cast<std::streamoff>(decoded->offset));
  std::string text(static_cast<std::size_t>(decoded->length), '\0');
  in.read(text.data(), decoded->length);
  const std::streamsize got = in.gcount();
  if (got <= 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(got));
  // A leading zero byte gives an empty text, which is still an answer; a short read keeps what
  // came.
  text.resize(std::strlen(text.c_str()));
  return text;
}
