/*
 * Reads and writes the target-language setting through the profile and derives data file names
 * from it. Whatever is stored or passed in comes down to one of two codes, so callers of the
 * getter need no third case.
 */
#include "2-foundation/pair_target.h"

#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrSectionLanguages = 10;
constexpr char kTargetKey[] = "TARGET";

bool IsCode(std::string_view text, std::string_view code) {
  // Clearing bit 0x20 turns 's' (0x73) into 'S' (0x53), so `code` must be given in capitals.
  return text.size() == 2 && (text[0] & 0xDF) == code[0] && (text[1] & 0xDF) == code[1];
}

}  // namespace

std::string TargetLanguageCode() {
  const std::string value = Profile().GetProfileString(LoadResourceString(kStrSectionLanguages), kTargetKey, "");
  return IsCode(value, "SK") ? "SK" : "CZ";
}

void SetTargetLanguageCode(std::string_view code) {
  Profile().WriteProfileString(LoadResourceString(kStrSectionLanguages), kTargetKey,
                               IsCode(code, "SK") ? "SK" : "CZ");
}

std::string DataFileForTarget(std::string fileName, std::string_view target) {
  const std::string_view name(fileName);
  // The size test comes first because substr throws when it starts past the end. Positions count
  // from the string's start, so a folder before the name would shift them.
  if (IsCode(target, "SK") && name.size() >= 4 && !IsCode(name.substr(0, 2), "SK") &&
      IsCode(name.substr(2, 2), "CZ")) {
    fileName[2] = 'S';
    fileName[3] = 'K';
  }
  return fileName;
}

std::string MorphologyFileForDictionary(std::string commonFile, std::string_view dictionaryFileName) {
  const size_t slash = dictionaryFileName.find_last_of('/');
  const std::string_view name =
      slash == std::string_view::npos ? dictionaryFileName : dictionaryFileName.substr(slash + 1);
  if (name.size() >= 4 && IsCode(name.substr(2, 2), "SK") && commonFile.size() >= 2) {
    commonFile[commonFile.size() - 2] = 'S';
    commonFile[commonFile.size() - 1] = 'K';
  }
  return commonFile;
}
