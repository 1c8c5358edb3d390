#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class IniProfile;

// The application's profile functions over the user's settings file
// (Profile()). Section and key names come from the string tables in code
// page 1250, as do string values; the file itself is UTF-8.

int AppProfileInt(std::string_view section, std::string_view key, int defaultValue);
bool WriteAppProfileInt(std::string_view section, std::string_view key, int value);
std::string AppProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue = {});
bool WriteAppProfileString(std::string_view section, std::string_view key, std::string_view value);

// A block of bytes stored as hexadecimal digits followed by a one-byte
// checksum (the sum of the bytes), the classic form of binary settings.
// Reading fails, leaving the block untouched, when the key is missing, its
// length is not that of the block or the checksum does not match.
bool GetProfileBinary(const IniProfile& profile, std::string_view section, std::string_view key, void* data,
                      size_t size);
bool WriteProfileBinary(IniProfile& profile, std::string_view section, std::string_view key, const void* data,
                        size_t size);
