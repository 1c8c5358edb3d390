#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A five-byte reference to a text of 1 to 998 bytes in a companion byte file.
// Each byte minus 32 gives one group of the decimal number offset * 1000 +
// length, written in groups of 3-2-2-2-2 digits.
struct TextReference {
  std::uint64_t offset = 0;
  int length = 0;
};

// Nothing for a reference that is not exactly five bytes long.
std::optional<TextReference> DecodeTextReference(std::string_view reference);

// A reference is usable when it lies wholly inside the file, short of its
// last byte, with an offset of at least 1 and a length of 1 to 998.
bool IsUsableTextReference(const TextReference& reference, std::uint64_t fileSize);

// The referenced text up to its first zero byte; nothing when the reference is
// malformed or unusable or the file cannot be read.
std::optional<std::string> ReadReferencedText(const std::filesystem::path& file, std::string_view reference);
