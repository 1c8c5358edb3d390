#pragma once

#include <string>
#include <string_view>

// File-name parts, folders and file copies. Paths are plain 8-bit strings
// with '/' as the folder separator; no path has a fixed length.

// Full path of the running program (as it was at the first call); empty
// when it cannot be read.
void GetProgramPath(std::string& out);
// The part up to and including the last '/'; empty when there is none.
void GetFileFolder(std::string_view path, std::string& out);
// The part after the folder; empty when shorter than two characters.
void GetFileNamePart(std::string_view path, std::string& out);
// The text after the last '.' of the file name; empty when it has none.
void GetFileExtension(std::string_view path, std::string& out);
// The path without the extension of its file name; the path itself when
// the name has none (a name starting with '.' has none).
std::string RemoveFileExtension(std::string_view path);
// A non-empty path that does not end in '/' gets one.
void AddBackslash(std::string& path);
// Trims spaces at both ends, then as AddBackslash.
void NormalizeFolderPath(std::string& path);

bool IsDirectory(const std::string& path);
// Creates the folder and any missing parents; true when it exists after.
bool EnsureFolder(const std::string& path);
// Creates every missing folder of the path one level at a time (failures
// are passed over) and leaves the path ending in '/'.
void CreateFolderPath(std::string& path);
bool FileExists(const std::string& path);
// False only when the file exists and can be opened for writing.
bool IsFileReadOnly(const std::string& path);

// Copies a file byte for byte; true on success. The target is written
// under a temporary name and renamed, so a failed copy leaves no partial
// target behind.
bool CopyFileData(const std::string& source, const std::string& target);
// Copies the source when it exists; 1 when at least one byte was copied.
int CopyFileIfExists(const std::string& source, const std::string& target);

// The path of a file in the folder whose name matches without regard to
// ASCII case ("ZYLDCTM.INI" finds "zyldctm.ini"); the exact name first.
// Empty when there is none.
std::string FindFileNoCase(const std::string& folder, std::string_view name);
